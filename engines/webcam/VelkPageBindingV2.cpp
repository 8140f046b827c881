// The Velk engine and the pages of its second set (firmware 2033 and later): every video
// mode has its own pages, image values are signed, and the custom white-balance gains are
// edited on a page of their own and copied into the image pages.
#include <iterator>

#include "engines/webcam/CMySettingsVelk.h"
#include "engines/webcam/PageControls.h"
#include "pages_ids.h"
#include "ui/controls/KavrinMessages.h"
#include "ui/pages/velk_b/CDlgVelkV2CustomWB.h"
#include "ui/pages/velk_b/CDlgVelkV2Frame1.h"
#include "ui/pages/velk_b/CDlgVelkV2Frame2.h"
#include "ui/pages/velk_b/CDlgVelkV2Photo1.h"
#include "ui/pages/velk_b/CDlgVelkV2Photo2.h"
#include "ui/pages/velk_b/CDlgVelkV2Vid1.h"
#include "ui/pages/velk_b/CDlgVelkV2Vid2.h"

using namespace pagectl;

namespace {

// The pages of the set; VID1 and VID2 exist once per video mode.
enum Page { FRAME1, FRAME2, VID1, VID2, PHOTO1, PHOTO2, CUSTOM };

using R = ProfileRecord;

// A radio group; on a mode page the first field belongs to mode 1, the second to mode 2.
struct Group {
  Page page;
  int R::*pField1;
  int R::*pField2;
  int anIds[10];  // ends at the first 0
  int nDefault;   // shown for values without a button, read while none is checked
};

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
    {VID1,
     &R::VideoResolution1,
     &R::VideoResolution2,
     {IDC_V2_RES_4K, IDC_V2_RES_2K7, IDC_V2_RES_1440P, IDC_V2_RES_1080P, IDC_V2_RES_720P, IDC_V2_RES_WVGA},
     0},
    {VID1,
     &R::VideoFrameRate1,
     &R::VideoFrameRate2,
     {IDC_V2_FPS_240, IDC_V2_FPS_120, IDC_V2_FPS_60, IDC_V2_FPS_30, IDC_V2_FPS_100, IDC_V2_FPS_50, IDC_V2_FPS_48,
      IDC_V2_FPS_25, IDC_V2_FPS_24},
     3},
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
// show, and read back as, 0.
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

// The custom gains in the order of the image pages' arrays: red, green, blue of sets 1 to 3.
struct CustomGain {
  int nEdit;
  int R::*pField;
};
const CustomGain kGains[3][3] = {
    {{IDC_V2_CWB1_RED_EDIT, &R::ImgWhiteBalRed1},
     {IDC_V2_CWB2_RED_EDIT, &R::ImgWhiteBalRed2},
     {IDC_V2_CWB3_RED_EDIT, &R::ImgWhiteBalRed3}},
    {{IDC_V2_CWB1_GREEN_EDIT, &R::ImgWhiteBalGreen1},
     {IDC_V2_CWB2_GREEN_EDIT, &R::ImgWhiteBalGreen2},
     {IDC_V2_CWB3_GREEN_EDIT, &R::ImgWhiteBalGreen3}},
    {{IDC_V2_CWB1_BLUE_EDIT, &R::ImgWhiteBalBlue1},
     {IDC_V2_CWB2_BLUE_EDIT, &R::ImgWhiteBalBlue2},
     {IDC_V2_CWB3_BLUE_EDIT, &R::ImgWhiteBalBlue3}},
};

const int kRotateIds[] = {IDC_V2_ROTATE_NO, IDC_V2_ROTATE_INVERTED, IDC_V2_ROTATE_MIRROR_H, IDC_V2_ROTATE_MIRROR_V};
const int kPowerOffTimes[] = {IDC_V2_DISCONNECT_2S,  IDC_V2_DISCONNECT_5S,  IDC_V2_DISCONNECT_10S,
                              IDC_V2_DISCONNECT_30S, IDC_V2_DISCONNECT_60S, IDC_V2_DISCONNECT_2M,
                              IDC_V2_DISCONNECT_5M,  IDC_V2_DISCONNECT_10M};

// Frame rates a resolution offers, by frame-rate index.
struct FrameRateRow {
  int nResolution;
  int anRates[8];  // ends at -1
};
const FrameRateRow kRates[] = {
    {VELK_RES_4K, {VELK_FPS_24, -1}},
    {VELK_RES_2K7, {VELK_FPS_30, -1}},
    {VELK_RES_1440P, {VELK_FPS_30, -1}},
    {VELK_RES_1080P, {VELK_FPS_60, VELK_FPS_50, VELK_FPS_48, VELK_FPS_30, VELK_FPS_25, VELK_FPS_24, -1}},
    {VELK_RES_720P, {VELK_FPS_120, VELK_FPS_100, VELK_FPS_60, VELK_FPS_50, VELK_FPS_30, VELK_FPS_25, VELK_FPS_24, -1}},
    {VELK_RES_WVGA, {VELK_FPS_240, -1}},
};

bool RateOffered(int nResolution, int nRate) {
  for (const FrameRateRow& row : kRates) {
    if (row.nResolution != nResolution) continue;
    for (int n : row.anRates) {
      if (n < 0) break;  // the rest of the row is zero, which is 240 fps
      if (n == nRate) return true;
    }
    return false;
  }
  return true;
}

// The stabilizer cannot run at these resolutions.
bool IsLargeResolution(int nResolution) { return nResolution == VELK_RES_4K || nResolution == VELK_RES_2K7; }

int R::*ModeField(int R::*pField1, int R::*pField2, int nMode) { return nMode == 0 ? pField1 : pField2; }

int Position(const CWnd* pPage, int nId) {
  return static_cast<int>(::SendMessageW(Ctrl(pPage, nId), TBM_GETPOS, 0, 0));
}

}  // namespace

CWnd* CMySettingsVelk::SecondSetPage(int nPage, int nMode) const {
  CWnd* p = nullptr;
  switch (nPage) {
    case FRAME1:
      p = m_pVelkV2Frame1;
      break;
    case FRAME2:
      p = m_pVelkV2Frame2;
      break;
    case VID1:
      p = nMode == 0 ? m_pVelkV2Vid1Mode1 : m_pVelkV2Vid1Mode2;
      break;
    case VID2:
      p = nMode == 0 ? m_pVelkV2Vid2Mode1 : m_pVelkV2Vid2Mode2;
      break;
    case PHOTO1:
      p = m_pVelkV2Photo1;
      break;
    case PHOTO2:
      p = m_pVelkV2Photo2;
      break;
    case CUSTOM:
      p = m_pVelkV2CustomWB;
      break;
    default:
      break;
  }
  return IsPage(p) ? p : nullptr;
}

void CMySettingsVelk::SetSecondSetScreen(const ProfileRecord& p, BOOL bRemember) {
  for (const Group& g : kGroups)
    for (int nMode = 0; nMode < (g.pField2 ? 2 : 1); ++nMode) {
      CWnd* pPage = SecondSetPage(g.page, nMode);
      UncheckGroup(pPage, g.anIds);
      ShowGroup(pPage, g.anIds, p.*ModeField(g.pField1, g.pField2, nMode), g.nDefault);
    }

  if (CWnd* pPage = SecondSetPage(FRAME1, 0)) {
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
    auto* pPage = static_cast<CDlgVelkV2Vid1*>(SecondSetPage(VID1, nMode));
    if (!pPage) continue;
    const int nLed = nMode == 0 ? p.Video1_Recording_LED : p.Video2_Recording_LED;
    const bool bKnown = nLed >= 1 && nLed <= 3;
    Check(pPage, IDC_V2_LED_REAR, bKnown && (nLed & 1));
    Check(pPage, IDC_V2_LED_TOP, bKnown && (nLed & 2));
    Check(pPage, IDC_V2_LED_OFF, !bKnown);

    const int nFlip = nMode == 0 ? p.FlipVideo1 : p.FlipVideo2;
    const int nAuto = nMode == 0 ? p.AutoFlip1 : p.Video2_Auto_Flip;
    for (int nId : kRotateIds) Check(pPage, nId, false);
    Check(pPage, IDC_V2_ROTATE_AUTO, nAuto == 1);
    if (nAuto != 1) Check(pPage, kRotateIds[nFlip >= 0 && nFlip <= 3 ? nFlip : 0], true);
    pPage->m_nStartupMarker = nFlip;
    pPage->SetStartupMarker();
  }

  ShowSecondSetGains(p, bRemember);
  ShowSecondSetSliders(p);
}

void CMySettingsVelk::ShowSecondSetGains(const ProfileRecord& p, BOOL bRemember) {
  if (auto* pCustom = static_cast<CDlgVelkV2CustomWB*>(SecondSetPage(CUSTOM, 0))) {
    for (const auto& colour : kGains)
      for (const CustomGain& gain : colour) {
        CString strText;
        strText.Format(L"%d", p.*gain.pField);
        ::SetWindowTextW(Ctrl(pCustom, gain.nEdit), strText);
      }
    if (bRemember) pCustom->SetOriginalValues();
  }
  for (CWnd* pWnd : {SecondSetPage(VID2, 0), SecondSetPage(VID2, 1), SecondSetPage(PHOTO2, 0)}) {
    auto* pPage = static_cast<CVelkImagePage*>(pWnd);
    if (!pPage) continue;
    for (int k = 0; k < 3; ++k) {
      pPage->m_nCustomGainR[k] = p.*kGains[0][k].pField;
      pPage->m_nCustomGainG[k] = p.*kGains[1][k].pField;
      pPage->m_nCustomGainB[k] = p.*kGains[2][k].pField;
    }
  }
}

void CMySettingsVelk::ShowSecondSetSliders(const ProfileRecord& p) {
  for (int nPage = 0; nPage < 3; ++nPage) {
    auto* pPage = static_cast<CVelkImagePage*>(nPage < 2 ? SecondSetPage(VID2, nPage) : SecondSetPage(PHOTO2, 0));
    if (!pPage) continue;
    for (const Slider& s : kSliders) {
      const int nValue = p.*(nPage == 0 ? s.pMode1 : nPage == 1 ? s.pMode2 : s.pPhoto);
      SetSlider(pPage, s.nId, nValue >= s.nMin && nValue <= s.nMax ? nValue : 0);
    }
    if (nPage < 2)
      ShowLocks(pPage, IDC_V2_LOCK_EXPOSURE, IDC_V2_LOCK_WB, nPage == 0 ? p.Video1_AE_AWB_Lock : p.Video2_AE_AWB_Lock);
    pPage->ShowScrollValues(nullptr);
  }
}

void CMySettingsVelk::GetSecondSetScreen(ProfileRecord& p) {
  for (const Group& g : kGroups)
    for (int nMode = 0; nMode < (g.pField2 ? 2 : 1); ++nMode) {
      CWnd* pPage = SecondSetPage(g.page, nMode);
      if (!pPage) continue;
      p.*ModeField(g.pField1, g.pField2, nMode) = ReadGroup(pPage, g.anIds, g.nDefault);
    }

  if (CWnd* pPage = SecondSetPage(FRAME1, 0)) {
    if (Checked(pPage, IDC_V2_DISCONNECT_BATTERY)) {
      p.PowerOffExtDelay = 2;  // the time stays
    } else {
      p.PowerOffExtDelay = 0;
      for (int i = 0; i < static_cast<int>(std::size(kPowerOffTimes)); ++i)
        if (Checked(pPage, kPowerOffTimes[i])) {
          p.PowerOffExtDelay = 1;
          p.PowerOffExtDelayTime = i;
        }
    }
  }

  for (int nMode = 0; nMode < 2; ++nMode) {
    auto* pPage = static_cast<CDlgVelkV2Vid1*>(SecondSetPage(VID1, nMode));
    if (!pPage) continue;
    const int nLed = (Checked(pPage, IDC_V2_LED_REAR) ? 1 : 0) | (Checked(pPage, IDC_V2_LED_TOP) ? 2 : 0);
    int nFlip = 0, nAuto = 0;
    if (Checked(pPage, IDC_V2_ROTATE_AUTO)) {
      nAuto = 1;
      nFlip = pPage->GetStartupMarkerIndex();
    } else {
      for (int i = 1; i < 4; ++i)
        if (Checked(pPage, kRotateIds[i])) nFlip = i;
    }
    (nMode == 0 ? p.Video1_Recording_LED : p.Video2_Recording_LED) = nLed;
    (nMode == 0 ? p.FlipVideo1 : p.FlipVideo2) = nFlip;
    (nMode == 0 ? p.AutoFlip1 : p.Video2_Auto_Flip) = nAuto;
  }

  if (CWnd* pCustom = SecondSetPage(CUSTOM, 0))
    for (const auto& colour : kGains)
      for (const CustomGain& gain : colour) p.*gain.pField = EditNumber(pCustom, gain.nEdit);
  ReadSecondSetSliders(p);
}

void CMySettingsVelk::ReadSecondSetSliders(ProfileRecord& p) const {
  for (int nPage = 0; nPage < 3; ++nPage) {
    CWnd* pPage = nPage < 2 ? SecondSetPage(VID2, nPage) : SecondSetPage(PHOTO2, 0);
    if (!pPage) continue;
    for (const Slider& s : kSliders) {
      const int nPos = Position(pPage, s.nId);
      p.*(nPage == 0 ? s.pMode1 : nPage == 1 ? s.pMode2 : s.pPhoto) = nPos >= s.nMin && nPos <= s.nMax ? nPos : 0;
    }
    if (nPage < 2)
      (nPage == 0 ? p.Video1_AE_AWB_Lock : p.Video2_AE_AWB_Lock) =
          ReadLocks(pPage, IDC_V2_LOCK_EXPOSURE, IDC_V2_LOCK_WB);
  }
}

void CMySettingsVelk::UpdateCustomWBValues() {
  CWnd* pCustom = SecondSetPage(CUSTOM, 0);
  if (!pCustom) return;
  for (CWnd* pWnd : {SecondSetPage(VID2, 0), SecondSetPage(VID2, 1), SecondSetPage(PHOTO2, 0)}) {
    auto* pPage = static_cast<CVelkImagePage*>(pWnd);
    if (!pPage) continue;
    for (int k = 0; k < 3; ++k) {
      pPage->m_nCustomGainR[k] = EditNumber(pCustom, kGains[0][k].nEdit);
      pPage->m_nCustomGainG[k] = EditNumber(pCustom, kGains[1][k].nEdit);
      pPage->m_nCustomGainB[k] = EditNumber(pCustom, kGains[2][k].nEdit);
    }
  }
}

void CMySettingsVelk::EnableSecondSet(BOOL bEnable) {
  for (int nPage = FRAME1; nPage <= CUSTOM; ++nPage)
    for (int nMode = 0; nMode < 2; ++nMode)
      if (nMode == 0 || nPage == VID1 || nPage == VID2) EnableChildren(SecondSetPage(nPage, nMode), bEnable != FALSE);
}

void CMySettingsVelk::EnableDisableSecondSet() {
  if (!m_pCameraInfo || !m_pCameraInfo->nCameraType) return;
  if (m_pVelkV2Frame1 && !IsPage(m_pVelkV2Frame1)) return;
  m_hLastFocus = ::GetFocus();
  ProfileRecord p;
  GetSecondSetScreen(p);
  const ProfileRecord before = p;

  // Per mode: a frame rate the resolution does not offer becomes its first one; the
  // stabilizer cannot run at 4K or 2.7K, and a running stabilizer takes the time stamp off.
  const VideoSizeTable& sizes = GetVelkVideoSizes(kVelkSecondSetFirmware);
  bool bLocked[2][2] = {};  // [mode][0 stabilizer, 1 time stamp]
  for (int nMode = 0; nMode < 2; ++nMode) {
    const int nResolution = nMode == 0 ? p.VideoResolution1 : p.VideoResolution2;
    int& nRate = nMode == 0 ? p.VideoFrameRate1 : p.VideoFrameRate2;
    int& nStabilizer = nMode == 0 ? p.Video1_Stabilizer : p.Video2_Stabilizer;
    int& nStamp = nMode == 0 ? p.TimeStamp1 : p.TimeStamp2;
    if (sizes.MakeVideoSizeCode(nResolution, nRate, false) < 0) nRate = sizes.GetDefaultFrameRate(nResolution);
    if (IsLargeResolution(nResolution)) {
      nStabilizer = 0;
      bLocked[nMode][0] = true;
    }
    if (nStabilizer == 1) {
      nStamp = 0;
      bLocked[nMode][1] = true;
    }
  }
  SetSecondSetScreen(p, FALSE);

  if (CWnd* pPage = SecondSetPage(FRAME2, 0)) {
    for (const Group& g : kGroups)
      if (g.pField1 == &R::MotionSensitivity || g.pField1 == &R::MotionTimeout)
        EnableGroup(pPage, g.anIds, p.MotionDetect >= 1);
    for (int nId :
         {IDC_V2_GSENSOR_CAPTION, IDC_V2_GSENSOR_OFF, IDC_V2_GSENSOR_LOW, IDC_V2_GSENSOR_MEDIUM, IDC_V2_GSENSOR_HIGH})
      Enable(pPage, nId, p.LoopRecord1 == 1);
  }
  for (int nMode = 0; nMode < 2; ++nMode) {
    const bool bStabilizerChanged = (nMode == 0 ? before.Video1_Stabilizer != p.Video1_Stabilizer
                                                : before.Video2_Stabilizer != p.Video2_Stabilizer);
    const bool bStampChanged = nMode == 0 ? before.TimeStamp1 != p.TimeStamp1 : before.TimeStamp2 != p.TimeStamp2;
    auto* pPage = static_cast<CDlgVelkV2Vid1*>(SecondSetPage(VID1, nMode));
    if (!pPage) continue;
    EnableSecondSetVideoMode(nMode, p, bLocked);
    const int nResolution = nMode == 0 ? p.VideoResolution1 : p.VideoResolution2;
    const bool bStabilizerOn = (nMode == 0 ? p.Video1_Stabilizer : p.Video2_Stabilizer) == 1;
    auto saved = [&](int nId) { return ::SendMessageW(Ctrl(pPage, nId), WM_TRACK_CHANGES, TRACK_GET_SAVED, 0) != 0; };
    int nCode = 0;
    if ((saved(IDC_V2_STAB_ON) && IsLargeResolution(nResolution)) || bStabilizerChanged) nCode |= 1;
    if (bStabilizerOn && (!saved(IDC_V2_STAMP_OFF) || bStampChanged)) nCode |= 2;
    pPage->m_nStabilizerWarnings = nCode;
    Show(pPage, IDC_V2_STAB_WARNING, (nCode & 1) != 0);
    Show(pPage, IDC_V2_STAMP_WARNING, (nCode & 2) != 0);
  }
}

void CMySettingsVelk::EnableSecondSetVideoMode(int nMode, const ProfileRecord& p, const bool (&bLocked)[2][2]) {
  CWnd* pPage = SecondSetPage(VID1, nMode);
  const int nResolution = nMode == 0 ? p.VideoResolution1 : p.VideoResolution2;
  for (const Group& g : kGroups) {
    if (g.pField1 == &R::VideoFrameRate1)
      for (int i = 0; i < GroupSize(g.anIds); ++i) Enable(pPage, g.anIds[i], RateOffered(nResolution, i));
    if (g.pField1 == &R::Video1_Stabilizer) EnableGroup(pPage, g.anIds, !bLocked[nMode][0]);
    if (g.pField1 == &R::TimeStamp1) EnableGroup(pPage, g.anIds, !bLocked[nMode][1]);
  }
}
