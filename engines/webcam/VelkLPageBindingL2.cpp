// The Velk Plus engine and the pages of its later set (firmware 2012 and later): every
// video mode has its own pages, image values are signed, and the custom white-balance gains
// are edited on a page of their own and copied into the image pages.
#include <iterator>

#include "engines/webcam/CMySettingsVelkL.h"
#include "engines/webcam/RadioGroups.h"
#include "pages_ids.h"
#include "ui/controls/KavrinMessages.h"
#include "ui/pages/velk_b/CDlgVelkL2CustomWB.h"
#include "ui/pages/velk_b/CDlgVelkL2Frame1.h"
#include "ui/pages/velk_b/CDlgVelkL2Frame2.h"
#include "ui/pages/velk_b/CDlgVelkL2Photo1.h"
#include "ui/pages/velk_b/CDlgVelkL2Photo2.h"
#include "ui/pages/velk_b/CDlgVelkL2Vid1.h"
#include "ui/pages/velk_b/CDlgVelkL2Vid2.h"

using namespace pagectl;
using radiogroups::Group;

namespace {

// The pages of the set; VID1 and VID2 exist once per video mode.
enum Page { FRAME1, FRAME2, VID1, VID2, PHOTO1, PHOTO2, CUSTOM };

using R = ProfileRecord;

const Group kGroups[] = {
    {FRAME1, &R::TimeSync, nullptr, {IDC_V2_SYNC_NO, IDC_V2_SYNC_YES}, 1},
    {FRAME1, &R::Frequency, nullptr, {IDC_V2_FREQ_50, IDC_V2_FREQ_60}, 0},
    {FRAME1, &R::VideoOut, nullptr, {IDC_V2_TVOUT_NTSC, IDC_V2_TVOUT_PAL}, 0},
    {FRAME1, &R::VideoOutFullScreen, nullptr, {IDC_V2_TVFULL_NORMAL, IDC_V2_TVFULL_FULL}, 0},
    {FRAME1, &R::DateFormat, nullptr, {IDC_V2_DATEFMT_YMD, IDC_V2_DATEFMT_MDY, IDC_V2_DATEFMT_DMY}, 0},
    {FRAME1,
     &R::PowerOff,
     nullptr,
     {IDC_V2_STANDBY_OFF, IDC_V2_STANDBY_30S, IDC_V2_STANDBY_1M, IDC_V2_STANDBY_3M, IDC_V2_STANDBY_5M},
     0},
    {FRAME1, &R::PowerOnRecordExt, nullptr, {IDC_V2_AUTOREC_OFF, IDC_V2_AUTOREC_ON}, 0},
    {FRAME1,
     &R::OSDLanguage,
     nullptr,
     {IDC_V2_LANG_EN, IDC_V2_LANG_DE, IDC_V2_LANG_FR, IDC_V2_LANG_ES, IDC_V2_LANG_IT, IDC_V2_LANG_RU},
     0},
    {FRAME1, &R::VideoOSD, nullptr, {IDC_V2_VIDOSD_OFF, IDC_V2_VIDOSD_ON}, 0},
    {FRAME1, &R::PhotoOSD, nullptr, {IDC_V2_PHOTOOSD_OFF, IDC_V2_PHOTOOSD_ON}, 0},
    {FRAME2, &R::MotionDetect, nullptr, {IDC_V2_MOTION_OFF, IDC_V2_MOTION_ON}, 0},
    {FRAME2,
     &R::MotionSensitivity,
     nullptr,
     {IDC_V2_SENSITIVITY_HIGH, IDC_V2_SENSITIVITY_NORMAL, IDC_V2_SENSITIVITY_LOW},
     1},
    {FRAME2,
     &R::MotionTimeout,
     nullptr,
     {IDC_V2_TIMEOUT_5S, IDC_V2_TIMEOUT_15S, IDC_V2_TIMEOUT_30S, IDC_V2_TIMEOUT_60S, IDC_V2_TIMEOUT_3M,
      IDC_V2_TIMEOUT_5M},
     2},
    {FRAME2,
     &R::GSensor1,
     nullptr,
     {IDC_V2_GSENSOR_OFF, IDC_V2_GSENSOR_LOW, IDC_V2_GSENSOR_MEDIUM, IDC_V2_GSENSOR_HIGH},
     0},
    {FRAME2, &R::WiFiAuto1, nullptr, {IDC_V2_WIFIAUTO_OFF, IDC_V2_WIFIAUTO_ON}, 0},
    {FRAME2, &R::WiFiKeepConnect1, nullptr, {IDC_V2_WIFIKEEP_OFF, IDC_V2_WIFIKEEP_ON}, 0},
    {FRAME2, &R::Beeper, nullptr, {IDC_V2_BEEPER_OFF, IDC_V2_BEEPER_ON}, 0},
    {VID1,
     &R::AudioOnly1,
     &R::AudioOnly2,
     {IDC_V2_AUDIO_OFF, IDC_V2_AUDIO_LOW, IDC_V2_AUDIO_MEDIUM, IDC_V2_AUDIO_HIGH},
     2},
    {VID1, &R::Video1_Stabilizer, &R::Video2_Stabilizer, {IDC_V2_STAB_OFF, IDC_V2_STAB_ON}, 0},
    {VID1, &R::LoopRecord1, &R::LoopRecord2, {IDC_V2_LOOP_OFF, IDC_V2_LOOP_ON}, 0},
    {VID1, &R::Video1_Ext_Mic, &R::Video2_Ext_Mic, {IDC_V2_EXTMIC_DISABLE, IDC_V2_EXTMIC_ENABLE}, 0},
    {VID1, &R::VideoFormat1, &R::VideoFormat2, {IDC_V2_FILETYPE_MOV, IDC_V2_FILETYPE_MP4}, 1},
    {VID1, &R::VideoResolution1, &R::VideoResolution2, {IDC_L2_RES_1080P, IDC_L2_RES_720P}, 0},
    {VID1,
     &R::VideoFrameRate1,
     &R::VideoFrameRate2,
     {IDC_L2_FPS_120, IDC_L2_FPS_60, IDC_L2_FPS_30, IDC_L2_FPS_100, IDC_L2_FPS_50, IDC_L2_FPS_48, IDC_L2_FPS_25,
      IDC_L2_FPS_24},
     VELKL_FPS_30,
     VELKL_FPS_100},
    {VID1,
     &R::VideoQuality1,
     &R::VideoQuality2,
     {IDC_V2_VIDQ_SUPER, IDC_V2_VIDQ_FINE, IDC_V2_VIDQ_NORMAL, IDC_V2_VIDQ_EXTREME},
     2},
    {VID1,
     &R::VideoLength1,
     &R::VideoLength2,
     {IDC_V2_CLIP_1M, IDC_V2_CLIP_3M, IDC_V2_CLIP_5M, IDC_V2_CLIP_10M, IDC_V2_CLIP_15M, IDC_V2_CLIP_MAX},
     5},
    {VID1, &R::VideoAOV1, &R::VideoAOV2, {IDC_V2_FOV_WIDE, IDC_V2_FOV_NARROW}, 0},
    {VID1, &R::TimeStamp1, &R::TimeStamp2, {IDC_V2_STAMP_OFF, IDC_V2_STAMP_DATE, IDC_V2_STAMP_DATETIME}, 0},
    {VID1, &R::MovieWDR1, &R::MovieWDR2, {IDC_L2_WDR_OFF, IDC_L2_WDR_ON}, 0},
    {VID2,
     &R::Video1_AE_Metering,
     &R::Video2_AE_Metering,
     {IDC_V2_METERING_CENTER, IDC_V2_METERING_MULTI, IDC_V2_METERING_SPOT, IDC_V2_METERING_UPPER, IDC_V2_METERING_LOWER,
      IDC_V2_METERING_HIGHLIGHT, IDC_V2_METERING_LOWLIGHT},
     1},
    {PHOTO1, &R::PhotoStamp, nullptr, {IDC_V2_STAMP_OFF, IDC_V2_STAMP_DATE, IDC_V2_STAMP_DATETIME}, 0},
    {PHOTO1,
     &R::PhotoSize,
     nullptr,
     {IDC_V2_PHOTOSIZE_2704, IDC_V2_PHOTOSIZE_2048, IDC_V2_PHOTOSIZE_1600, IDC_V2_PHOTOSIZE_1920,
      IDC_V2_PHOTOSIZE_1280},
     3},
    {PHOTO1, &R::PhotoQuality, nullptr, {IDC_V2_PHOTOQ_SUPER, IDC_V2_PHOTOQ_FINE, IDC_V2_PHOTOQ_NORMAL}, 2},
    {PHOTO1,
     &R::TimeLapse,
     nullptr,
     {IDC_V2_TLAPSE_OFF, IDC_V2_TLAPSE_3S, IDC_V2_TLAPSE_5S, IDC_V2_TLAPSE_10S, IDC_V2_TLAPSE_30S, IDC_V2_TLAPSE_1M},
     0},
    {PHOTO1,
     &R::TimeLapseLength,
     nullptr,
     {IDC_V2_TLDUR_UNLIMITED, IDC_V2_TLDUR_5M, IDC_V2_TLDUR_10M, IDC_V2_TLDUR_15M, IDC_V2_TLDUR_20M, IDC_V2_TLDUR_30M,
      IDC_V2_TLDUR_60M},
     0},
    {PHOTO1, &R::PowerBurst, nullptr, {IDC_V2_BURST_OFF, IDC_V2_BURST_3, IDC_V2_BURST_5, IDC_V2_BURST_10}, 0},
    {PHOTO1,
     &R::ShutterMode,
     nullptr,
     {IDC_V2_SHUTTER_OFF, IDC_V2_SHUTTER_2S, IDC_V2_SHUTTER_10S, IDC_V2_SHUTTER_DOUBLE},
     0},
    {PHOTO2,
     &R::Metering,
     nullptr,
     {IDC_V2_METERING_CENTER, IDC_V2_METERING_MULTI, IDC_V2_METERING_SPOT, IDC_V2_METERING_UPPER, IDC_V2_METERING_LOWER,
      IDC_V2_METERING_HIGHLIGHT, IDC_V2_METERING_LOWLIGHT},
     1},
};

// A slider of the image pages: mode 1, mode 2 and photo fields; values outside the range
// show 0.
struct Slider {
  int nId;
  int R::*pMode1;
  int R::*pMode2;
  int R::*pPhoto;
  int nMin, nMax;
};
const Slider kSliders[] = {
    {IDC_V2_SHARP_SLIDER, &R::Video1_Sharpness, &R::Video2_Sharpness, &R::ImgSharpness, -128, 127},
    {IDC_V2_CONTRAST_SLIDER, &R::Video1_Contrast, &R::Video2_Contrast, &R::ImgContrast, -128, 127},
    {IDC_V2_EXPOSURE_SLIDER, &R::Video1_Exposure, &R::Video2_Exposure, &R::ImgExposure, -128, 127},
    {IDC_V2_SATURATION_SLIDER, &R::Video1_Saturation, &R::Video2_Saturation, &R::ImgSaturation, -128, 127},
    {IDC_V2_WB_SLIDER, &R::Video1_White_Balance, &R::Video2_White_Balance, &R::ImgWhiteBal, 0, 8},
    {IDC_V2_COLOR_SLIDER, &R::Video1_Effect, &R::Video2_Effect, &R::ImgColorSetting, 0, 7},
};

// The custom gains in the order of the image pages' arrays: red, green, blue of sets 1 to 3,
// each with its edit and the value label that shows the remembered gain.
struct CustomGain {
  int nEdit, nLabel;
  int R::*pField;
};
const CustomGain kGains[3][3] = {
    {{IDC_V2_CWB1_RED_EDIT, IDC_V2_CWB1_RED_VALUE, &R::ImgWhiteBalRed1},
     {IDC_V2_CWB2_RED_EDIT, IDC_V2_CWB2_RED_VALUE, &R::ImgWhiteBalRed2},
     {IDC_V2_CWB3_RED_EDIT, IDC_V2_CWB3_RED_VALUE, &R::ImgWhiteBalRed3}},
    {{IDC_V2_CWB1_GREEN_EDIT, IDC_V2_CWB1_GREEN_VALUE, &R::ImgWhiteBalGreen1},
     {IDC_V2_CWB2_GREEN_EDIT, IDC_V2_CWB2_GREEN_VALUE, &R::ImgWhiteBalGreen2},
     {IDC_V2_CWB3_GREEN_EDIT, IDC_V2_CWB3_GREEN_VALUE, &R::ImgWhiteBalGreen3}},
    {{IDC_V2_CWB1_BLUE_EDIT, IDC_V2_CWB1_BLUE_VALUE, &R::ImgWhiteBalBlue1},
     {IDC_V2_CWB2_BLUE_EDIT, IDC_V2_CWB2_BLUE_VALUE, &R::ImgWhiteBalBlue2},
     {IDC_V2_CWB3_BLUE_EDIT, IDC_V2_CWB3_BLUE_VALUE, &R::ImgWhiteBalBlue3}},
};

const int kRotateIds[] = {IDC_V2_ROTATE_NO, IDC_V2_ROTATE_INVERTED, IDC_V2_ROTATE_MIRROR_H, IDC_V2_ROTATE_MIRROR_V};
const int kPowerOffTimes[] = {IDC_V2_DISCONNECT_2S,  IDC_V2_DISCONNECT_5S,  IDC_V2_DISCONNECT_10S,
                              IDC_V2_DISCONNECT_30S, IDC_V2_DISCONNECT_60S, IDC_V2_DISCONNECT_2M,
                              IDC_V2_DISCONNECT_5M,  IDC_V2_DISCONNECT_10M};

// The frame rates a resolution offers; any other resolution offers all.
bool RateOffered(int nResolution, int nRate) {
  if (nResolution == VELKL_RES_1080P) return nRate != VELKL_FPS_120 && nRate != VELKL_FPS_100;
  if (nResolution == VELKL_RES_720P) return nRate != VELKL_FPS_48;
  return true;
}

// Which image page a slider pass works on: mode 1, mode 2, photos.
int R::*SliderField(const Slider& s, int nPage) { return nPage == 0 ? s.pMode1 : nPage == 1 ? s.pMode2 : s.pPhoto; }

int& Mode(ProfileRecord& p, int R::*pMode1, int R::*pMode2, int nMode) { return p.*(nMode == 0 ? pMode1 : pMode2); }

}  // namespace

CWnd* CMySettingsVelkL::LaterSetPage(int nPage, int nMode) const {
  CWnd* const pages[][2] = {
      {m_pVelkL2Frame1, nullptr},
      {m_pVelkL2Frame2, nullptr},
      {m_pVelkL2Vid1Mode1, m_pVelkL2Vid1Mode2},
      {m_pVelkL2Vid2Mode1, m_pVelkL2Vid2Mode2},
      {m_pVelkL2Photo1, nullptr},
      {m_pVelkL2Photo2, nullptr},
      {m_pVelkL2CustomWB, nullptr},
  };
  CWnd* p = nPage >= 0 && nPage <= CUSTOM && (nMode == 0 || nMode == 1) ? pages[nPage][nMode] : nullptr;
  return IsPage(p) ? p : nullptr;
}

void CMySettingsVelkL::SetLaterSetScreen(const ProfileRecord& p, BOOL bRemember) {
  for (const Group& g : kGroups)
    for (int nMode = 0; nMode < g.Modes(); ++nMode) {
      CWnd* pPage = LaterSetPage(g.nPage, nMode);
      radiogroups::Clear(pPage, g);
      radiogroups::Show(pPage, g, p.*g.Field(nMode));
    }

  if (CWnd* pPage = LaterSetPage(FRAME1, 0)) {
    for (int nId : kPowerOffTimes) Check(pPage, nId, false);
    for (int nId : {IDC_V2_DISCONNECT_IMMEDIATE, IDC_V2_DISCONNECT_BATTERY}) Check(pPage, nId, false);
    const int nTime = p.PowerOffExtDelayTime;
    int nId = IDC_V2_DISCONNECT_IMMEDIATE;
    if (p.PowerOffExtDelay == 2) nId = IDC_V2_DISCONNECT_BATTERY;
    if (p.PowerOffExtDelay == 1 && nTime >= 0 && nTime < static_cast<int>(std::size(kPowerOffTimes)))
      nId = kPowerOffTimes[nTime];
    Check(pPage, nId, true);
  }

  for (int nMode = 0; nMode < 2; ++nMode) {
    auto* pPage = static_cast<CDlgVelkL2Vid1*>(LaterSetPage(VID1, nMode));
    if (!pPage) continue;
    ShowTwoLeds(pPage, IDC_V2_LED_REAR, IDC_V2_LED_TOP, IDC_V2_LED_OFF,
                nMode == 0 ? p.Video1_Recording_LED : p.Video2_Recording_LED);

    const int nFlip = nMode == 0 ? p.FlipVideo1 : p.FlipVideo2;
    const int nAuto = nMode == 0 ? p.AutoFlip1 : p.Video2_Auto_Flip;
    for (int nId : kRotateIds) Check(pPage, nId, false);
    Check(pPage, IDC_V2_ROTATE_AUTO, nAuto == 1);
    if (nAuto != 1) Check(pPage, kRotateIds[nFlip >= 0 && nFlip <= 3 ? nFlip : 0], true);
    pPage->m_nStartupMarker = nFlip;
    pPage->SetStartupMarker();
  }

  ShowLaterSetSliders(p);
  ShowLaterSetGains(p, bRemember);
}

void CMySettingsVelkL::ShowLaterSetGains(const ProfileRecord& p, BOOL bRemember) {
  for (CWnd* pWnd : {LaterSetPage(VID2, 0), LaterSetPage(VID2, 1), LaterSetPage(PHOTO2, 0)}) {
    auto* pPage = static_cast<CVelkImagePage*>(pWnd);
    if (!pPage) continue;
    for (int k = 0; k < 3; ++k) {
      pPage->m_nCustomGainR[k] = p.*kGains[0][k].pField;
      pPage->m_nCustomGainG[k] = p.*kGains[1][k].pField;
      pPage->m_nCustomGainB[k] = p.*kGains[2][k].pField;
    }
    pPage->ShowScrollValues(nullptr);
  }
  // The custom page comes last; its change handlers wait while it is being filled.
  auto* pCustom = static_cast<CDlgVelkL2CustomWB*>(LaterSetPage(CUSTOM, 0));
  if (!pCustom) return;
  pCustom->m_bFilling = 1;
  for (const auto& colour : kGains)
    for (const CustomGain& gain : colour) {
      ::SetWindowTextW(Ctrl(pCustom, gain.nLabel), L"");
      CString strText;
      strText.Format(L"%d", p.*gain.pField);
      ::SetWindowTextW(Ctrl(pCustom, gain.nEdit), strText);
    }
  pCustom->m_bFilling = 0;
  if (bRemember) pCustom->SetOriginalValues();
}

void CMySettingsVelkL::ShowLaterSetSliders(const ProfileRecord& p) {
  for (int nPage = 0; nPage < 3; ++nPage) {
    CWnd* pPage = nPage < 2 ? LaterSetPage(VID2, nPage) : LaterSetPage(PHOTO2, 0);
    if (!pPage) continue;
    for (const Slider& s : kSliders) ShowSlider(pPage, s.nId, p.*SliderField(s, nPage), s.nMin, s.nMax, 0);
    if (nPage < 2)
      ShowLocks(pPage, IDC_V2_LOCK_EXPOSURE, IDC_V2_LOCK_WB, nPage == 0 ? p.Video1_AE_AWB_Lock : p.Video2_AE_AWB_Lock);
  }
}

void CMySettingsVelkL::GetLaterSetScreen(ProfileRecord& p) {
  for (const Group& g : kGroups)
    for (int nMode = 0; nMode < g.Modes(); ++nMode)
      if (CWnd* pPage = LaterSetPage(g.nPage, nMode)) p.*g.Field(nMode) = radiogroups::Read(pPage, g);

  if (CWnd* pPage = LaterSetPage(FRAME1, 0)) {
    if (Checked(pPage, IDC_V2_DISCONNECT_BATTERY)) {
      p.PowerOffExtDelay = 2;  // the time stays
    } else {
      p.PowerOffExtDelay = 0;  // "Immediate" keeps the time too
      for (int i = 0; i < static_cast<int>(std::size(kPowerOffTimes)); ++i)
        if (Checked(pPage, kPowerOffTimes[i])) {
          p.PowerOffExtDelay = 1;
          p.PowerOffExtDelayTime = i;
        }
    }
  }

  for (int nMode = 0; nMode < 2; ++nMode) {
    auto* pPage = static_cast<CDlgVelkL2Vid1*>(LaterSetPage(VID1, nMode));
    if (!pPage) continue;
    Mode(p, &R::Video1_Recording_LED, &R::Video2_Recording_LED, nMode) =
        ReadTwoLeds(pPage, IDC_V2_LED_REAR, IDC_V2_LED_TOP);
    int nFlip = 0, nAuto = 0;
    if (Checked(pPage, IDC_V2_ROTATE_AUTO)) {
      nAuto = 1;
      nFlip = pPage->GetStartupMarkerIndex();
    } else {
      for (int i = 1; i < 4; ++i)
        if (Checked(pPage, kRotateIds[i])) nFlip = i;
    }
    Mode(p, &R::FlipVideo1, &R::FlipVideo2, nMode) = nFlip;
    Mode(p, &R::AutoFlip1, &R::Video2_Auto_Flip, nMode) = nAuto;
  }

  if (CWnd* pCustom = LaterSetPage(CUSTOM, 0)) {
    for (const auto& colour : kGains)
      for (const CustomGain& gain : colour) p.*gain.pField = EditNumber(pCustom, gain.nEdit);
  } else if (auto* pImage = static_cast<CVelkImagePage*>(LaterSetPage(VID2, 0))) {
    // Without the custom page the image pages keep the gains last shown.
    for (int k = 0; k < 3; ++k) {
      p.*kGains[0][k].pField = pImage->m_nCustomGainR[k];
      p.*kGains[1][k].pField = pImage->m_nCustomGainG[k];
      p.*kGains[2][k].pField = pImage->m_nCustomGainB[k];
    }
  }
  ReadLaterSetSliders(p);
}

void CMySettingsVelkL::ReadLaterSetSliders(ProfileRecord& p) const {
  for (int nPage = 0; nPage < 3; ++nPage) {
    CWnd* pPage = nPage < 2 ? LaterSetPage(VID2, nPage) : LaterSetPage(PHOTO2, 0);
    if (!pPage) continue;
    for (const Slider& s : kSliders) p.*SliderField(s, nPage) = ReadSlider(pPage, s.nId, s.nMin, s.nMax, 0);
    if (nPage < 2)
      Mode(p, &R::Video1_AE_AWB_Lock, &R::Video2_AE_AWB_Lock, nPage) =
          ReadLocks(pPage, IDC_V2_LOCK_EXPOSURE, IDC_V2_LOCK_WB);
  }
}

void CMySettingsVelkL::UpdateCustomWBValues() {
  CWnd* pCustom = LaterSetPage(CUSTOM, 0);
  if (!pCustom) return;
  for (CWnd* pWnd : {LaterSetPage(VID2, 0), LaterSetPage(VID2, 1), LaterSetPage(PHOTO2, 0)}) {
    auto* pPage = static_cast<CVelkImagePage*>(pWnd);
    if (!pPage) continue;
    for (int k = 0; k < 3; ++k) {
      pPage->m_nCustomGainR[k] = EditNumber(pCustom, kGains[0][k].nEdit);
      pPage->m_nCustomGainG[k] = EditNumber(pCustom, kGains[1][k].nEdit);
      pPage->m_nCustomGainB[k] = EditNumber(pCustom, kGains[2][k].nEdit);
    }
  }
}

void CMySettingsVelkL::EnableLaterSet(BOOL bEnable) {
  for (int nPage = FRAME1; nPage <= CUSTOM; ++nPage)
    for (int nMode = 0; nMode < 2; ++nMode) EnableChildren(LaterSetPage(nPage, nMode), bEnable != FALSE);
}

void CMySettingsVelkL::EnableDisableLaterSet() {
  if (!m_pCameraInfo || !m_pCameraInfo->nCameraType) return;
  if (m_pVelkL2Frame1 && !IsPage(m_pVelkL2Frame1)) return;
  m_hLastFocus = ::GetFocus();
  ProfileRecord p;
  GetScreenDataFromProfile(&p);
  const ProfileRecord before = p;

  // Per mode: a frame rate the resolution does not offer becomes its first one, and a
  // running stabilizer takes the time stamp off.
  const VideoSizeTable& sizes = GetVelkLVideoSizes(GetSizeTable());
  for (int nMode = 0; nMode < 2; ++nMode) {
    const int nResolution = Mode(p, &R::VideoResolution1, &R::VideoResolution2, nMode);
    int& nRate = Mode(p, &R::VideoFrameRate1, &R::VideoFrameRate2, nMode);
    if (sizes.MakeVideoSizeCode(nResolution, nRate, false) < 0) nRate = sizes.GetDefaultFrameRate(nResolution);
    if (Mode(p, &R::Video1_Stabilizer, &R::Video2_Stabilizer, nMode) == 1)
      Mode(p, &R::TimeStamp1, &R::TimeStamp2, nMode) = 0;
  }
  SetScreenDataFromProfile(&p, FALSE);

  if (CWnd* pPage = LaterSetPage(FRAME2, 0)) {
    for (auto pField : {&R::MotionSensitivity, &R::MotionTimeout})
      radiogroups::Enable(pPage, radiogroups::Find(kGroups, pField), p.MotionDetect >= 1);
    Enable(pPage, IDC_V2_GSENSOR_CAPTION, p.LoopRecord1 == 1);
    radiogroups::Enable(pPage, radiogroups::Find(kGroups, &R::GSensor1), p.LoopRecord1 == 1);
  }
  for (int nMode = 0; nMode < 2; ++nMode) {
    auto* pPage = static_cast<CDlgVelkL2Vid1*>(LaterSetPage(VID1, nMode));
    if (!pPage) continue;
    const int nResolution = Mode(p, &R::VideoResolution1, &R::VideoResolution2, nMode);
    const Group& rates = radiogroups::Find(kGroups, &R::VideoFrameRate1);
    for (int i = 0; i < rates.Size(); ++i) Enable(pPage, rates.anIds[i], RateOffered(nResolution, i));
    const bool bStabilizer = Mode(p, &R::Video1_Stabilizer, &R::Video2_Stabilizer, nMode) == 1;
    radiogroups::Enable(pPage, radiogroups::Find(kGroups, &R::TimeStamp1), !bStabilizer);

    const int nStampBefore = nMode == 0 ? before.TimeStamp1 : before.TimeStamp2;
    const int nStampAfter = Mode(p, &R::TimeStamp1, &R::TimeStamp2, nMode);
    const bool bSavedOff = ::SendMessageW(Ctrl(pPage, IDC_V2_STAMP_OFF), WM_TRACK_CHANGES, TRACK_GET_SAVED, 0) != 0;
    const bool bStabilizerSet = Mode(p, &R::Video1_Stabilizer, &R::Video2_Stabilizer, nMode) > 0;
    const int nCode = bStabilizerSet && (!bSavedOff || nStampBefore != nStampAfter) ? 2 : 0;
    pPage->m_nStabilizerWarnings = nCode;
    Show(pPage, IDC_V2_STAB_WARNING, false);
    Show(pPage, IDC_V2_STAMP_WARNING, (nCode & 2) != 0);
  }
}
