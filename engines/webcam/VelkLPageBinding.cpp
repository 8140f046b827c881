// The Velk Plus engine and the pages of its first set (firmware 2011 and below): profile
// values to the controls and back, and the rules that enable, show and move controls by
// firmware and by other values. The first set's photo page also serves the later set of
// firmware 2012 and 2013.
#include <windows.h>

#include <commctrl.h>

#include <climits>
#include <iterator>
#include <utility>

#include "engines/webcam/CMySettingsVelkL.h"
#include "engines/webcam/RadioGroups.h"
#include "engines/webcam/VelkFirstPages.h"
#include "pages_ids.h"
#include "pages/velk/CDlgVelkL1Adv.h"
#include "pages/velk/CDlgVelkL1Frame1.h"
#include "pages/velk/CDlgVelkL1Frame2.h"
#include "pages/velk/CDlgVelkL1Photo.h"
#include "pages/velk/CDlgVelkL1Vid1.h"

using namespace pagectl;
using namespace velkfirst;
using radiogroups::Group;

namespace {

// Page indexes used by kGroups and FirstSetPage. Their order must match the pages array in
// FirstSetPage, where index 0 is the basic page and index 4 the advanced one.
enum Page { FRAME1, FRAME2, VID1, PHOTO, ADV };

using R = ProfileRecord;

// Each row ties one profile field to its radio buttons on one page. The second field is null
// because the first set has one video mode. Show checks a button from the field's value and Read
// turns the checked button back into a value. In the two frame-rate groups, each id's position
// must equal its VelkFrameRate value, because EnableFirstSetVideoModes passes the position to
// RateOffered as the rate.
const Group kGroups[] = {
    {FRAME1, &R::TimeSync, nullptr, {IDC_V1_SYNC_NO, IDC_V1_SYNC_YES}, 1},
    {FRAME1, &R::TimeStamp1, nullptr, {IDC_V1_STAMP_OFF, IDC_V1_STAMP_DATE, IDC_V1_STAMP_DATETIME}, 0},
    {FRAME1, &R::Frequency, nullptr, {IDC_V1_FREQ_50, IDC_V1_FREQ_60}, 0},
    {FRAME1, &R::VideoOut, nullptr, {IDC_V1_TVOUT_NTSC, IDC_V1_TVOUT_PAL}, 0},
    {FRAME1, &R::VideoOutFullScreen, nullptr, {IDC_V1_TVFULL_NORMAL, IDC_V1_TVFULL_FULL}, 0},
    {FRAME1, &R::DateFormat, nullptr, {IDC_V1_DATEFMT_YMD, IDC_V1_DATEFMT_MDY, IDC_V1_DATEFMT_DMY}, 0},
    {FRAME1,
     &R::PowerOff,
     nullptr,
     {IDC_V1_STANDBY_OFF, IDC_V1_STANDBY_30S, IDC_V1_STANDBY_1M, IDC_V1_STANDBY_3M, IDC_V1_STANDBY_5M},
     0},
    {FRAME1, &R::PowerOnRecordExt, nullptr, {IDC_V1_AUTOREC_OFF, IDC_V1_AUTOREC_ON}, 0},
    {FRAME1,
     &R::OSDLanguage,
     nullptr,
     {IDC_V1_LANG_EN, IDC_V1_LANG_DE, IDC_V1_LANG_FR, IDC_V1_LANG_ES, IDC_V1_LANG_IT, IDC_V1_LANG_RU},
     0},
    {FRAME2, &R::MotionDetect, nullptr, {IDC_V1_MOTION_OFF, IDC_V1_MOTION_ON}, 0},
    {FRAME2,
     &R::MotionSensitivity,
     nullptr,
     {IDC_V1_SENSITIVITY_HIGH, IDC_V1_SENSITIVITY_NORMAL, IDC_V1_SENSITIVITY_LOW},
     1},
    {FRAME2,
     &R::MotionTimeout,
     nullptr,
     {IDC_V1_TIMEOUT_5S, IDC_V1_TIMEOUT_15S, IDC_V1_TIMEOUT_30S, IDC_V1_TIMEOUT_60S, IDC_V1_TIMEOUT_3M,
      IDC_V1_TIMEOUT_5M},
     2},
    {FRAME2,
     &R::GSensor1,
     nullptr,
     {IDC_V1_GSENSOR_OFF, IDC_V1_GSENSOR_LOW, IDC_V1_GSENSOR_MEDIUM, IDC_V1_GSENSOR_HIGH},
     0},
    {FRAME2, &R::WiFiAuto1, nullptr, {IDC_V1_WIFIAUTO_OFF, IDC_V1_WIFIAUTO_ON}, 0},
    {FRAME2, &R::WiFiKeepConnect1, nullptr, {IDC_V1_WIFIKEEP_OFF, IDC_V1_WIFIKEEP_ON}, 0},
    {FRAME2, &R::Beeper, nullptr, {IDC_V1_BEEPER_OFF, IDC_V1_BEEPER_ON}, 0},
    {FRAME2, &R::ExternalMic, nullptr, {IDC_V1_EXTMIC_DISABLE, IDC_V1_EXTMIC_ENABLE}, 0},
    {VID1, &R::AudioOnly1, nullptr, {IDC_V1_AUDIO_OFF, IDC_V1_AUDIO_LOW, IDC_V1_AUDIO_MEDIUM, IDC_V1_AUDIO_HIGH}, 2},
    {VID1, &R::ImageStabilizer, nullptr, {IDC_V1_STAB_OFF, IDC_V1_STAB_ON}, 0},
    {VID1, &R::LoopRecord1, nullptr, {IDC_V1_LOOP_OFF, IDC_V1_LOOP_ON}, 0},
    {VID1, &R::VideoOSD, nullptr, {IDC_V1_VIDOSD_OFF, IDC_V1_VIDOSD_ON}, 0},
    {VID1, &R::VideoFormat1, nullptr, {IDC_V1_FILETYPE_MOV, IDC_V1_FILETYPE_MP4}, 1},
    {VID1, &R::VideoResolution1, nullptr, {IDC_L1_RES1_1080P, IDC_L1_RES1_720P, IDC_L1_RES1_WVGA}, 0},
    {VID1,
     &R::VideoFrameRate1,
     nullptr,
     {IDC_V1_FPS1_240, IDC_V1_FPS1_120, IDC_V1_FPS1_60, IDC_V1_FPS1_30, IDC_V1_FPS1_100, IDC_V1_FPS1_50, IDC_V1_FPS1_48,
      IDC_V1_FPS1_25, IDC_V1_FPS1_24},
     3},
    {VID1, &R::VideoResolution2, nullptr, {IDC_L1_RES2_1080P, IDC_L1_RES2_720P, IDC_L1_RES2_WVGA}, 0},
    {VID1,
     &R::VideoFrameRate2,
     nullptr,
     {IDC_V1_FPS2_240, IDC_V1_FPS2_120, IDC_V1_FPS2_60, IDC_V1_FPS2_30, IDC_V1_FPS2_100, IDC_V1_FPS2_50, IDC_V1_FPS2_48,
      IDC_V1_FPS2_25, IDC_V1_FPS2_24},
     3},
    {VID1,
     &R::VideoQuality1,
     nullptr,
     {IDC_V1_VIDQ_SUPER, IDC_V1_VIDQ_FINE, IDC_V1_VIDQ_NORMAL, IDC_V1_VIDQ_EXTREME},
     2},
    {VID1,
     &R::VideoLength1,
     nullptr,
     {IDC_V1_CLIP_1M, IDC_V1_CLIP_3M, IDC_V1_CLIP_5M, IDC_V1_CLIP_10M, IDC_V1_CLIP_15M, IDC_V1_CLIP_MAX},
     5},
    {VID1, &R::VideoAOV1, nullptr, {IDC_V1_FOV_WIDE, IDC_V1_FOV_NARROW}, 0},
    {PHOTO,
     &R::PhotoSize,
     nullptr,
     {IDC_V1_PHOTOSIZE_2704, IDC_V1_PHOTOSIZE_2048, IDC_V1_PHOTOSIZE_1600, IDC_V1_PHOTOSIZE_1920,
      IDC_V1_PHOTOSIZE_1280},
     3},
    {PHOTO, &R::PhotoQuality, nullptr, {IDC_V1_PHOTOQ_SUPER, IDC_V1_PHOTOQ_FINE, IDC_V1_PHOTOQ_NORMAL}, 2},
    {PHOTO,
     &R::TimeLapse,
     nullptr,
     {IDC_V1_TLAPSE_OFF, IDC_V1_TLAPSE_3S, IDC_V1_TLAPSE_5S, IDC_V1_TLAPSE_10S, IDC_V1_TLAPSE_30S, IDC_V1_TLAPSE_1M},
     0},
    {PHOTO,
     &R::TimeLapseLength,
     nullptr,
     {IDC_V1_TLDUR_UNLIMITED, IDC_V1_TLDUR_5M, IDC_V1_TLDUR_10M, IDC_V1_TLDUR_15M, IDC_V1_TLDUR_20M, IDC_V1_TLDUR_30M,
      IDC_V1_TLDUR_60M},
     0},
    {PHOTO, &R::PowerBurst, nullptr, {IDC_V1_BURST_OFF, IDC_V1_BURST_3, IDC_V1_BURST_5, IDC_V1_BURST_10}, 0},
    {PHOTO,
     &R::ShutterMode,
     nullptr,
     {IDC_V1_SHUTTER_OFF, IDC_V1_SHUTTER_2S, IDC_V1_SHUTTER_10S, IDC_V1_SHUTTER_WAIT},
     0},
    {PHOTO, &R::PhotoOSD, nullptr, {IDC_V1_PHOTOOSD_OFF, IDC_V1_PHOTOOSD_ON}, 0},
    {ADV,
     &R::Metering,
     nullptr,
     {IDC_V1_METERING_CENTER, IDC_V1_METERING_MULTI, IDC_V1_METERING_SPOT, IDC_V1_METERING_UPPER, IDC_V1_METERING_LOWER,
      IDC_L1_METERING_HIGHLIGHT, IDC_L1_METERING_LOWLIGHT},
     1},
};

// A slider shows its value as its position; values outside its range show the fallback.
struct SliderBinding {
  // The slider's control id on the advanced page.
  int nId;
  int R::*pField;
  int nMax;
  // For the white-balance slider, positions 0 to 4 are shown but reads accept up to 12. A read of
  // 9 stays 9, while 13 becomes the fallback 0.
  int nReadMax;  // a position above this reads as the fallback
  int nFallback;
};
// Each slider's range starts at 0. Sharpness shows 0 to 4 and falls back to 2; exposure and
// saturation show 0 to 12 and fall back to 6.
const SliderBinding kSliders[] = {
    {IDC_V1_SHARP_SLIDER, &R::ImgSharpness, 4, 4, 2},
    {IDC_V1_EXPOSURE_SLIDER, &R::ImgExposure, 12, 12, 6},
    {IDC_V1_SATURATION_SLIDER, &R::ImgSaturation, 12, 12, 6},
    {IDC_V1_WB_SLIDER, &R::ImgWhiteBal, 4, 12, 0},
};

// Basic-page choices outside any group. SetFirstSetScreen unchecks them before ShowRecordLed,
// ShowRotation and ShowPowerOffDisconnect check the ones the profile calls for.
const int kOtherChoices[] = {
    IDC_V1_LED_OFF,           IDC_V1_LED_TOP, IDC_V1_LED_REAR, IDC_V1_ROTATE_AUTO, IDC_V1_DISCONNECT_IMMEDIATE,
    IDC_V1_DISCONNECT_BATTERY};

// The frame rates a resolution offers in each table family (nine-rate numbering); a
// resolution without a row offers all.
struct FrameRateRow {
  VelkLSizeTable family;
  int nResolution;
  // Nine slots hold at most eight rates and the -1 end mark.
  int anRates[9];  // ends at -1
};
// No row exists for WVGA in families B and C, so RateOffered offers every rate there.
const FrameRateRow kRates[] = {
    {VelkLSizeTable::A,
     VELKL_RES_1080P,
     {VELK_FPS_60, VELK_FPS_50, VELK_FPS_48, VELK_FPS_30, VELK_FPS_25, VELK_FPS_24, -1}},
    {VelkLSizeTable::A, VELKL_RES_720P, {VELK_FPS_120, VELK_FPS_100, VELK_FPS_60, VELK_FPS_50, -1}},
    {VelkLSizeTable::A, VELKL_RES_WVGA, {VELK_FPS_240, -1}},
    {VelkLSizeTable::B,
     VELKL_RES_1080P,
     {VELK_FPS_60, VELK_FPS_50, VELK_FPS_48, VELK_FPS_30, VELK_FPS_25, VELK_FPS_24, -1}},
    {VelkLSizeTable::B,
     VELKL_RES_720P,
     {VELK_FPS_120, VELK_FPS_100, VELK_FPS_60, VELK_FPS_50, VELK_FPS_30, VELK_FPS_25, VELK_FPS_24, -1}},
    {VelkLSizeTable::C,
     VELKL_RES_1080P,
     {VELK_FPS_240, VELK_FPS_60, VELK_FPS_50, VELK_FPS_48, VELK_FPS_30, VELK_FPS_25, VELK_FPS_24, -1}},
    {VelkLSizeTable::C,
     VELKL_RES_720P,
     {VELK_FPS_240, VELK_FPS_120, VELK_FPS_100, VELK_FPS_60, VELK_FPS_50, VELK_FPS_30, VELK_FPS_25, VELK_FPS_24, -1}},
};

// The first row matching both family and resolution decides, and the scan stops at -1. For family
// A at 720p, VELK_FPS_30 is not in the row, so it is not offered; a pair with no row offers every
// rate.
bool RateOffered(VelkLSizeTable family, int nResolution, int nRate) {
  for (const FrameRateRow& row : kRates) {
    if (row.family != family || row.nResolution != nResolution) continue;
    for (int n : row.anRates) {
      if (n < 0) break;
      if (n == nRate) return true;
    }
    return false;
  }
  return true;
}

}  // namespace

// An index outside 0 to 4, or a pointer that IsPage does not accept, gives null. This lets callers
// skip pages that are not created.
CWnd* CMySettingsVelkL::FirstSetPage(int nPage) const {
  CWnd* const pages[] = {m_pVelkL1Frame1, m_pVelkL1Frame2, m_pVelkL1Vid1, m_pVelkL1Photo, m_pVelkL1Adv};
  CWnd* p = nPage >= 0 && nPage < static_cast<int>(std::size(pages)) ? pages[nPage] : nullptr;
  return IsPage(p) ? p : nullptr;
}

void CMySettingsVelkL::SetFirstSetScreen(const ProfileRecord& p) {
  // Every group and extra choice is cleared before anything is checked, so a button checked for
  // the previous profile cannot stay on beside the new one. The disconnect spin also restarts at
  // 0.
  for (const Group& g : kGroups) radiogroups::Clear(FirstSetPage(g.nPage), g);
  for (int nId : kOtherChoices) Check(FirstSetPage(FRAME1), nId, false);
  for (int nId : kPowerOffTimes) Check(FirstSetPage(FRAME1), nId, false);
  if (HWND h = Ctrl(FirstSetPage(FRAME1), IDC_V1_DISCONNECT_SPIN)) ::SendMessageW(h, UDM_SETPOS32, 0, 0);
  for (const Group& g : kGroups) radiogroups::Show(FirstSetPage(g.nPage), g, p.*g.pField1);
  // These run after the groups, since the record LED, rotation, disconnect and slider controls are
  // not in kGroups.
  ShowRecordLed(p);
  ShowRotation(p);
  ShowPowerOffDisconnect(p);
  ShowSliders(p);
}

void CMySettingsVelkL::GetFirstSetScreen(ProfileRecord& p) {
  // Groups on pages that do not exist leave their fields as they were in p.
  for (const Group& g : kGroups)
    if (CWnd* pPage = FirstSetPage(g.nPage)) p.*g.pField1 = radiogroups::Read(pPage, g);
  // ReadRotation and ReadPowerOffDisconnect fetch the basic page again without a null check, so
  // they are only called inside this test.
  if (CWnd* pPage = FirstSetPage(FRAME1)) {
    p.RecordLED = ReadTwoLeds(pPage, IDC_V1_LED_REAR, IDC_V1_LED_TOP);
    ReadRotation(p);
    ReadPowerOffDisconnect(p);
  }
  ReadSliders(p);
}

void CMySettingsVelkL::ShowRecordLed(const ProfileRecord& p) {
  CWnd* pPage = FirstSetPage(FRAME1);
  ShowTwoLeds(pPage, IDC_V1_LED_REAR, IDC_V1_LED_TOP, IDC_V1_LED_OFF, p.RecordLED);
}

void CMySettingsVelkL::ShowRotation(const ProfileRecord& p) {
  auto* pPage = static_cast<CDlgVelkL1Frame1*>(FirstSetPage(FRAME1));
  if (!pPage) return;
  // The auto button wins over the flip value. A flip value outside 0 to 3 checks the first rotate
  // button.
  if (p.AutoFlip1 == 1)
    Check(pPage, IDC_V1_ROTATE_AUTO, true);
  else
    Check(pPage, kRotateIds[p.FlipVideo1 >= 0 && p.FlipVideo1 <= 3 ? p.FlipVideo1 : 0], true);
  // The flip value is stored as the startup marker even when auto is checked; ReadRotation takes
  // it back from there in that case.
  pPage->m_nStartupMarker = p.FlipVideo1;
  pPage->SetStartupMarker();
}

void CMySettingsVelkL::ReadRotation(ProfileRecord& p) const {
  auto* pPage = static_cast<CDlgVelkL1Frame1*>(FirstSetPage(FRAME1));
  // With auto checked, the rotate buttons are ignored and the flip value comes back from the
  // startup marker.
  if (Checked(pPage, IDC_V1_ROTATE_AUTO)) {
    p.AutoFlip1 = 1;
    p.FlipVideo1 = pPage->GetStartupMarkerIndex();
    return;
  }
  p.AutoFlip1 = 0;
  p.FlipVideo1 = 0;
  // When several rotate buttons are checked the highest index wins; when none is checked the value
  // stays 0.
  for (int i = 1; i < 4; ++i)
    if (Checked(pPage, kRotateIds[i])) p.FlipVideo1 = i;
}

void CMySettingsVelkL::ShowPowerOffDisconnect(const ProfileRecord& p) {
  CWnd* pPage = FirstSetPage(FRAME1);
  if (!pPage) return;
  int nId = IDC_V1_DISCONNECT_IMMEDIATE;
  const int nTime = p.PowerOffExtDelayTime;
  // The immediate button is the default. Delay 2 picks the battery button, and delay 1 with a time
  // of 0 to 7 picks that time's button; for example, time 3 picks kPowerOffTimes[3]. Delay 1 with
  // an out-of-range time falls back to the immediate button.
  if (p.PowerOffExtDelay == 2) nId = IDC_V1_DISCONNECT_BATTERY;
  if (p.PowerOffExtDelay == 1 && nTime >= 0 && nTime < static_cast<int>(std::size(kPowerOffTimes)))
    nId = kPowerOffTimes[nTime];
  Check(pPage, nId, true);
  // The spin takes the raw time for every delay value, so with delay 0 it shows the stored
  // seconds.
  if (HWND h = Ctrl(pPage, IDC_V1_DISCONNECT_SPIN)) ::SendMessageW(h, UDM_SETPOS32, 0, nTime);
}

void CMySettingsVelkL::ReadPowerOffDisconnect(ProfileRecord& p) const {
  CWnd* pPage = FirstSetPage(FRAME1);
  if (Checked(pPage, IDC_V1_DISCONNECT_BATTERY)) {
    // Only the mode is written, so PowerOffExtDelayTime keeps whatever the profile held.
    p.PowerOffExtDelay = 2;  // the time stays
    return;
  }
  for (int i = 0; i < static_cast<int>(std::size(kPowerOffTimes)); ++i) {
    if (!Checked(pPage, kPowerOffTimes[i])) continue;
    p.PowerOffExtDelay = 1;
    p.PowerOffExtDelayTime = i;
    return;
  }
  // With neither battery nor a time button checked, the mode is 0 and the time comes from the
  // seconds edit.
  p.PowerOffExtDelay = 0;
  p.PowerOffExtDelayTime = EditNumber(pPage, IDC_V1_DISCONNECT_SECONDS);
}

void CMySettingsVelkL::ShowSliders(const ProfileRecord& p) {
  auto* pPage = static_cast<CDlgVelkL1Adv*>(FirstSetPage(ADV));
  if (!pPage) return;
  // The sharpness scale is set before any value is shown whenever the slider's maximum is not yet
  // 4; otherwise ShowSlider would place the value on a different range.
  if (::SendMessageW(Ctrl(pPage, IDC_V1_SHARP_SLIDER), TBM_GETRANGEMAX, 0, 0) != 4) pPage->SetSharpnessScale();
  for (const SliderBinding& s : kSliders) ShowSlider(pPage, s.nId, p.*s.pField, 0, s.nMax, s.nFallback);
  ShowLocks(pPage, IDC_V1_LOCK_EXPOSURE, IDC_V1_LOCK_WB, p.AEAWBLock);
  pPage->ShowScrollValues(nullptr);
}

void CMySettingsVelkL::ReadSliders(ProfileRecord& p) const {
  CWnd* pPage = FirstSetPage(ADV);
  if (!pPage) return;
  // Reads use nReadMax, not nMax, so the white-balance slider accepts positions up to 12.
  for (const SliderBinding& s : kSliders) p.*s.pField = ReadSlider(pPage, s.nId, 0, s.nReadMax, s.nFallback);
  p.AEAWBLock = ReadLocks(pPage, IDC_V1_LOCK_EXPOSURE, IDC_V1_LOCK_WB);
}

void CMySettingsVelkL::EnableDisableFirstSet() {
  // Without camera information or a camera type there is nothing to judge firmware by, and a basic
  // page that exists but is not a live page stops the pass.
  if (!m_pCameraInfo || !m_pCameraInfo->nCameraType) return;
  if (m_pVelkL1Frame1 && !IsPage(m_pVelkL1Frame1)) return;
  m_hLastFocus = ::GetFocus();
  ProfileRecord p;
  // Reading, fitting and writing back come before the enable steps. They all work on the fitted p,
  // so a resolution change moves the frame rate before the rate buttons are enabled.
  GetScreenDataFromProfile(&p);
  // A frame rate the chosen resolution does not offer becomes the resolution's first one.
  GetVelkLVideoSizes(GetSizeTable()).FitFrameRates(p);
  SetScreenDataFromProfile(&p, FALSE);
  ArrangePowerOffRow(p);
  EnableFrame2(p);
  EnableFirstSetVideoModes(p);
  SetWarningMarks(p);
  for (int nId : {IDC_L1_METERING_HIGHLIGHT, IDC_L1_METERING_LOWLIGHT})
    Enable(FirstSetPage(ADV), nId, !FirmwareIn(1, 2004));
}

void CMySettingsVelkL::ArrangePowerOffRow(const ProfileRecord& p) {
  // Every firmware of the first set has the eight time buttons.
  if (CWnd* pPage = FirstSetPage(FRAME1)) velkfirst::ArrangePowerOffRow(pPage, true, p);
}

void CMySettingsVelkL::EnableFrame2(const ProfileRecord& p) {
  CWnd* pPage = FirstSetPage(FRAME2);
  if (!pPage) return;
  // Sensitivity and timeout are enabled for any MotionDetect value of 1 or more. The G-sensor
  // caption and group are enabled only when LoopRecord1 is exactly 1.
  for (auto pField : {&R::MotionSensitivity, &R::MotionTimeout})
    radiogroups::Enable(pPage, radiogroups::Find(kGroups, pField), p.MotionDetect >= 1);
  Enable(pPage, IDC_V1_GSENSOR_CAPTION, p.LoopRecord1 == 1);
  radiogroups::Enable(pPage, radiogroups::Find(kGroups, &R::GSensor1), p.LoopRecord1 == 1);
  Enable(pPage, IDC_V1_WIFIAUTO_CAPTION, true);
  radiogroups::Enable(pPage, radiogroups::Find(kGroups, &R::WiFiAuto1), true);
}

void CMySettingsVelkL::EnableFirstSetVideoModes(const ProfileRecord& p) {
  CWnd* pPage = FirstSetPage(VID1);
  if (!pPage) return;
  const VelkLSizeTable family = GetSizeTable();
  for (auto [pRate, nResolution] :
       {std::pair{&R::VideoFrameRate1, p.VideoResolution1}, std::pair{&R::VideoFrameRate2, p.VideoResolution2}}) {
    const Group& g = radiogroups::Find(kGroups, pRate);
    // Button i is enabled when RateOffered accepts i as a rate for the mode's resolution, in the
    // family that GetSizeTable reports.
    for (int i = 0; i < g.Size(); ++i) Enable(pPage, g.anIds[i], RateOffered(family, nResolution, i));
  }
  Show(pPage, IDC_V1_VIDQ_EXTREME, true);
  // WVGA buttons show only while FirmwareIn(2005, LLONG_MAX) does not hold, that is, for firmware
  // below 2005 by that test.
  const bool bWvga = !FirmwareIn(2005, LLONG_MAX);
  for (int nId : {IDC_L1_RES1_WVGA, IDC_L1_RES2_WVGA}) Show(pPage, nId, bWvga);
}

void CMySettingsVelkL::SetWarningMarks(const ProfileRecord& p) {
  // Code 2 when the stabilizer is 1 and the time stamp is above 0; for example, stabilizer 1 with
  // stamp 2 gives 2, and stabilizer 0 gives 0. Both pages get the same code and show their warning
  // only when it is nonzero.
  const int nCode = p.ImageStabilizer == 1 && p.TimeStamp1 > 0 ? 2 : 0;
  if (auto* pVid = static_cast<CDlgVelkL1Vid1*>(FirstSetPage(VID1))) {
    pVid->m_nStabilizerWarnings = nCode;
    Show(pVid, IDC_V1_VID1_WARNING, nCode != 0);
  }
  if (auto* pFrame = static_cast<CDlgVelkL1Frame1*>(FirstSetPage(FRAME1))) {
    pFrame->m_nWarningFlags = nCode;
    Show(pFrame, IDC_V1_FRAME1_WARNING, nCode != 0);
  }
}
