// The Velk engine and the pages of its first set: profile values to the controls and back,
// and the rules that enable, show and move controls by firmware and by other values.
#include <iterator>

#include "engines/webcam/CMySettingsVelk.h"
#include "engines/webcam/PageControls.h"
#include "engines/webcam/VelkFirstPages.h"
#include "pages_ids.h"
#include "pages/velk/CDlgVelk1Adv.h"
#include "pages/velk/CDlgVelk1Frame1.h"
#include "pages/velk/CDlgVelk1Frame2.h"
#include "pages/velk/CDlgVelk1Photo.h"
#include "pages/velk/CDlgVelk1Vid1.h"

using namespace pagectl;
using namespace velkfirst;

namespace {

// The order must match the pointer array in FirstSetPage, and EnableAllFields walks FRAME1 through
// ADV as a range.
enum Page { FRAME1, FRAME2, VID1, PHOTO, ADV };

// A radio group: the buttons in value order and the button of values without one, which
// also gives the value read while none is checked.
struct RadioGroup {
  // The page of the first set that holds the buttons; it is resolved through FirstSetPage.
  Page page;
  int ProfileRecord::*pField;
  int anIds[10];  // ends at the first 0
  int nDefault;
};

using R = ProfileRecord;
// A button's position in anIds is the stored value. Resolution buttons follow VelkResolution and
// frame-rate buttons follow VelkFrameRate, so VideoFrameRate1 value 2 checks IDC_V1_FPS1_60.
// EnableVideoModes depends on that order.
const RadioGroup kRadioGroups[] = {
    {FRAME1, &R::TimeSync, {IDC_V1_SYNC_NO, IDC_V1_SYNC_YES}, 1},
    {FRAME1, &R::TimeStamp1, {IDC_V1_STAMP_OFF, IDC_V1_STAMP_DATE, IDC_V1_STAMP_DATETIME}, 0},
    {FRAME1, &R::Frequency, {IDC_V1_FREQ_50, IDC_V1_FREQ_60}, 0},
    {FRAME1, &R::VideoOut, {IDC_V1_TVOUT_NTSC, IDC_V1_TVOUT_PAL}, 0},
    {FRAME1, &R::VideoOutFullScreen, {IDC_V1_TVFULL_NORMAL, IDC_V1_TVFULL_FULL}, 0},
    {FRAME1, &R::DateFormat, {IDC_V1_DATEFMT_YMD, IDC_V1_DATEFMT_MDY, IDC_V1_DATEFMT_DMY}, 0},
    {FRAME1,
     &R::PowerOff,
     {IDC_V1_STANDBY_OFF, IDC_V1_STANDBY_30S, IDC_V1_STANDBY_1M, IDC_V1_STANDBY_3M, IDC_V1_STANDBY_5M},
     0},
    {FRAME1, &R::PowerOnRecordExt, {IDC_V1_AUTOREC_OFF, IDC_V1_AUTOREC_ON}, 0},
    {FRAME1,
     &R::OSDLanguage,
     {IDC_V1_LANG_EN, IDC_V1_LANG_DE, IDC_V1_LANG_FR, IDC_V1_LANG_ES, IDC_V1_LANG_IT, IDC_V1_LANG_RU},
     0},
    {FRAME2, &R::MotionDetect, {IDC_V1_MOTION_OFF, IDC_V1_MOTION_ON}, 0},
    {FRAME2, &R::MotionSensitivity, {IDC_V1_SENSITIVITY_HIGH, IDC_V1_SENSITIVITY_NORMAL, IDC_V1_SENSITIVITY_LOW}, 1},
    {FRAME2,
     &R::MotionTimeout,
     {IDC_V1_TIMEOUT_5S, IDC_V1_TIMEOUT_15S, IDC_V1_TIMEOUT_30S, IDC_V1_TIMEOUT_60S, IDC_V1_TIMEOUT_3M,
      IDC_V1_TIMEOUT_5M},
     2},
    {FRAME2, &R::GSensor1, {IDC_V1_GSENSOR_OFF, IDC_V1_GSENSOR_LOW, IDC_V1_GSENSOR_MEDIUM, IDC_V1_GSENSOR_HIGH}, 0},
    {FRAME2, &R::WiFiAuto1, {IDC_V1_WIFIAUTO_OFF, IDC_V1_WIFIAUTO_ON}, 0},
    {FRAME2, &R::WiFiKeepConnect1, {IDC_V1_WIFIKEEP_OFF, IDC_V1_WIFIKEEP_ON}, 0},
    {FRAME2, &R::Beeper, {IDC_V1_BEEPER_OFF, IDC_V1_BEEPER_ON}, 0},
    {FRAME2, &R::ExternalMic, {IDC_V1_EXTMIC_DISABLE, IDC_V1_EXTMIC_ENABLE}, 0},
    {VID1, &R::AudioOnly1, {IDC_V1_AUDIO_OFF, IDC_V1_AUDIO_LOW, IDC_V1_AUDIO_MEDIUM, IDC_V1_AUDIO_HIGH}, 2},
    {VID1, &R::ImageStabilizer, {IDC_V1_STAB_OFF, IDC_V1_STAB_ON}, 0},
    {VID1, &R::LoopRecord1, {IDC_V1_LOOP_OFF, IDC_V1_LOOP_ON}, 0},
    {VID1, &R::VideoOSD, {IDC_V1_VIDOSD_OFF, IDC_V1_VIDOSD_ON}, 0},
    {VID1, &R::VideoFormat1, {IDC_V1_FILETYPE_MOV, IDC_V1_FILETYPE_MP4}, 1},
    {VID1,
     &R::VideoResolution1,
     {IDC_V1_RES1_4K, IDC_V1_RES1_2K7, IDC_V1_RES1_1440P, IDC_V1_RES1_1080P, IDC_V1_RES1_720P, IDC_V1_RES1_WVGA},
     0},
    {VID1,
     &R::VideoFrameRate1,
     {IDC_V1_FPS1_240, IDC_V1_FPS1_120, IDC_V1_FPS1_60, IDC_V1_FPS1_30, IDC_V1_FPS1_100, IDC_V1_FPS1_50, IDC_V1_FPS1_48,
      IDC_V1_FPS1_25, IDC_V1_FPS1_24},
     3},
    {VID1,
     &R::VideoResolution2,
     {IDC_V1_RES2_4K, IDC_V1_RES2_2K7, IDC_V1_RES2_1440P, IDC_V1_RES2_1080P, IDC_V1_RES2_720P, IDC_V1_RES2_WVGA},
     0},
    {VID1,
     &R::VideoFrameRate2,
     {IDC_V1_FPS2_240, IDC_V1_FPS2_120, IDC_V1_FPS2_60, IDC_V1_FPS2_30, IDC_V1_FPS2_100, IDC_V1_FPS2_50, IDC_V1_FPS2_48,
      IDC_V1_FPS2_25, IDC_V1_FPS2_24},
     3},
    {VID1, &R::VideoQuality1, {IDC_V1_VIDQ_SUPER, IDC_V1_VIDQ_FINE, IDC_V1_VIDQ_NORMAL, IDC_V1_VIDQ_EXTREME}, 2},
    {VID1,
     &R::VideoLength1,
     {IDC_V1_CLIP_1M, IDC_V1_CLIP_3M, IDC_V1_CLIP_5M, IDC_V1_CLIP_10M, IDC_V1_CLIP_15M, IDC_V1_CLIP_MAX},
     5},
    {VID1, &R::VideoAOV1, {IDC_V1_FOV_WIDE, IDC_V1_FOV_NARROW}, 0},
    {PHOTO,
     &R::PhotoSize,
     {IDC_V1_PHOTOSIZE_2704, IDC_V1_PHOTOSIZE_2048, IDC_V1_PHOTOSIZE_1600, IDC_V1_PHOTOSIZE_1920,
      IDC_V1_PHOTOSIZE_1280},
     3},
    {PHOTO, &R::PhotoQuality, {IDC_V1_PHOTOQ_SUPER, IDC_V1_PHOTOQ_FINE, IDC_V1_PHOTOQ_NORMAL}, 2},
    {PHOTO,
     &R::TimeLapse,
     {IDC_V1_TLAPSE_OFF, IDC_V1_TLAPSE_3S, IDC_V1_TLAPSE_5S, IDC_V1_TLAPSE_10S, IDC_V1_TLAPSE_30S, IDC_V1_TLAPSE_1M},
     0},
    {PHOTO,
     &R::TimeLapseLength,
     {IDC_V1_TLDUR_UNLIMITED, IDC_V1_TLDUR_5M, IDC_V1_TLDUR_10M, IDC_V1_TLDUR_15M, IDC_V1_TLDUR_20M, IDC_V1_TLDUR_30M,
      IDC_V1_TLDUR_60M},
     0},
    {PHOTO, &R::PowerBurst, {IDC_V1_BURST_OFF, IDC_V1_BURST_3, IDC_V1_BURST_5, IDC_V1_BURST_10}, 0},
    {PHOTO, &R::ShutterMode, {IDC_V1_SHUTTER_OFF, IDC_V1_SHUTTER_2S, IDC_V1_SHUTTER_10S, IDC_V1_SHUTTER_WAIT}, 0},
    {PHOTO, &R::PhotoOSD, {IDC_V1_PHOTOOSD_OFF, IDC_V1_PHOTOOSD_ON}, 0},
    {ADV,
     &R::Metering,
     {IDC_V1_METERING_CENTER, IDC_V1_METERING_MULTI, IDC_V1_METERING_SPOT, IDC_V1_METERING_UPPER,
      IDC_V1_METERING_LOWER},
     1},
};

// A slider shows its value as its position; values outside its range show the fallback.
struct SliderBinding {
  int nId;
  int ProfileRecord::*pField;
  // The highest stored value shown as it is; larger or negative values are shown at nFallback.
  int nMax;
  int nReadMax;  // a position above this reads as the fallback
  int nFallback;
};
// White balance shows only 0 to 4 but reads positions up to 12. So a stored 6 is shown at position
// 0, while a slider position of 6 reads back as 6. Sharpness shows and reads 0 to 4, with 2 used
// for anything else.
const SliderBinding kSliders[] = {
    {IDC_V1_SHARP_SLIDER, &R::ImgSharpness, 4, 4, 2},
    {IDC_V1_EXPOSURE_SLIDER, &R::ImgExposure, 12, 12, 6},
    {IDC_V1_SATURATION_SLIDER, &R::ImgSaturation, 12, 12, 6},
    {IDC_V1_WB_SLIDER, &R::ImgWhiteBal, 4, 12, 0},
};

// Choices the rules of the first set name beyond the radio groups.
const int kOtherChoices[] = {IDC_V1_LED_OFF,
                             IDC_V1_LED_ON,
                             IDC_V1_LED_TOP,
                             IDC_V1_LED_REAR,
                             IDC_V1_ROTATE_NO,
                             IDC_V1_ROTATE_INVERTED,
                             IDC_V1_ROTATE_AUTO,
                             IDC_V1_ROTATE_MIRROR_H,
                             IDC_V1_ROTATE_MIRROR_V,
                             IDC_V1_DISCONNECT_IMMEDIATE,
                             IDC_V1_DISCONNECT_BATTERY,
                             IDC_V1_DISCONNECT_TIMEOUT};

// Below this firmware the record light is a single on/off pair; from it on there are two lights,
// rear and top. Firmware 0 falls below and gets the single pair.
constexpr LONGLONG kTwoLedFirmware = 1087;
// From this firmware on, the disconnect row uses the eight time buttons unless the page asks for
// the legacy row.
constexpr LONGLONG kTimeButtonFirmware = 1055;
// Firmware 1 to 2015 offers only no rotation and inverted; firmware 0 and 2016 onward offer all
// four choices.
constexpr LONGLONG kMirrorFirmware = 2016;
// Firmware 1 to 1064 uses the early frame-rate table and disables 4K and 2.7K; firmware 0 counts
// as late.
constexpr LONGLONG kLateFrameRatesFirmware = 1065;

// Frame rates a resolution offers, by frame-rate index; a resolution without a row offers all.
struct FrameRateRow {
  int nResolution;
  // Rates are VelkFrameRate indexes in any order.
  int anRates[7];  // ends at -1
};
// 4K and 2.7K have no row here, so every rate would pass. Those resolutions are disabled on early
// firmware anyway.
const FrameRateRow kRatesEarly[] = {
    {VELK_RES_1440P, {VELK_FPS_30, -1}},
    {VELK_RES_1080P, {VELK_FPS_60, VELK_FPS_50, VELK_FPS_48, VELK_FPS_30, VELK_FPS_25, VELK_FPS_24, -1}},
    {VELK_RES_720P, {VELK_FPS_120, VELK_FPS_100, VELK_FPS_60, VELK_FPS_50, -1}},
    {VELK_RES_WVGA, {VELK_FPS_240, -1}},
};
const FrameRateRow kRatesLate[] = {
    {VELK_RES_4K, {VELK_FPS_24, -1}},
    {VELK_RES_2K7, {VELK_FPS_30, -1}},
    {VELK_RES_1440P, {VELK_FPS_30, -1}},
    {VELK_RES_1080P, {VELK_FPS_60, VELK_FPS_50, VELK_FPS_48, VELK_FPS_30, VELK_FPS_25, VELK_FPS_24, -1}},
    {VELK_RES_720P, {VELK_FPS_120, VELK_FPS_100, VELK_FPS_60, VELK_FPS_50, -1}},
    {VELK_RES_WVGA, {VELK_FPS_240, -1}},
};

// The first row for the resolution decides: the rate is offered only if it appears before the -1.
// A resolution without a row offers every rate. For example, firmware 2000 uses the late table,
// and 720p with VELK_FPS_30 is not in its row, so the result is false.
bool RateOffered(long long nFirmware, int nResolution, int nRate) {
  const bool bEarly = nFirmware >= 1 && nFirmware < kLateFrameRatesFirmware;
  const FrameRateRow* pBegin = bEarly ? std::begin(kRatesEarly) : std::begin(kRatesLate);
  const FrameRateRow* pEnd = bEarly ? std::end(kRatesEarly) : std::end(kRatesLate);
  for (const FrameRateRow* p = pBegin; p != pEnd; ++p) {
    if (p->nResolution != nResolution) continue;
    for (int n : p->anRates) {
      if (n < 0) break;  // the rest of the row is zero, which is 240 fps
      if (n == nRate) return true;
    }
    return false;
  }
  return true;
}

}  // namespace

// Maps a Page value to its member pointer. It gives null for an index outside 0 to 4 or for a page
// that is not shown.
CVelkPage* CMySettingsVelk::FirstSetPage(int nPage) const {
  CVelkPage* const pages[] = {m_pVelk1Frame1, m_pVelk1Frame2, m_pVelk1Vid1, m_pVelk1Photo, m_pVelk1Adv};
  CVelkPage* p = nPage >= 0 && nPage < 5 ? pages[nPage] : nullptr;
  return IsPage(p) ? p : nullptr;
}

// Every group is unchecked before any is shown, together with the LED, rotation and disconnect
// choices and the time buttons. ShowRotation and ShowPowerOffDisconnect only check a button and
// rely on this clearing. Groups are shown with their nDefault button for values that have none.
void CMySettingsVelk::SetScreenDataFromProfile(const ProfileRecord* pProfile, BOOL bRemember) {
  if (!pProfile) return;
  if (UsesSecondSet()) return SetSecondSetScreen(*pProfile, bRemember);
  const ProfileRecord& p = *pProfile;
  for (const RadioGroup& g : kRadioGroups) UncheckGroup(FirstSetPage(g.page), g.anIds);
  for (int nId : kOtherChoices) Check(m_pVelk1Frame1, nId, false);
  for (int nId : kPowerOffTimes) Check(m_pVelk1Frame1, nId, false);
  for (const RadioGroup& g : kRadioGroups) ShowGroup(FirstSetPage(g.page), g.anIds, p.*g.pField, g.nDefault);
  ShowRecordLed(p);
  ShowRotation(p);
  ShowPowerOffDisconnect(p);
  ShowSliders(p);
}

// Reads the screen into pProfile. Groups on pages that are not shown are skipped and keep their
// values. The lights, rotation and disconnect row are read only when the basic page exists,
// because their readers do not check for it.
void CMySettingsVelk::GetScreenDataFromProfile(ProfileRecord* pProfile) {
  if (!pProfile) return;
  if (UsesSecondSet()) return GetSecondSetScreen(*pProfile);
  ProfileRecord& p = *pProfile;
  for (const RadioGroup& g : kRadioGroups)
    if (FirstSetPage(g.page)) p.*g.pField = ReadGroup(FirstSetPage(g.page), g.anIds, g.nDefault);
  if (FirstSetPage(FRAME1)) {
    p.RecordLED = ReadRecordLed();
    ReadRotation(p);
    ReadPowerOffDisconnect(p);
  }
  ReadSliders(p);
}

// On single-LED firmware, any nonzero RecordLED checks on.
void CMySettingsVelk::ShowRecordLed(const ProfileRecord& p) {
  if (Firmware() < kTwoLedFirmware) {
    Check(m_pVelk1Frame1, p.RecordLED ? IDC_V1_LED_ON : IDC_V1_LED_OFF, true);
    return;
  }
  ShowTwoLeds(m_pVelk1Frame1, IDC_V1_LED_REAR, IDC_V1_LED_TOP, IDC_V1_LED_OFF, p.RecordLED);
}

// On single-LED firmware, the value is 0 only when off is checked; with nothing checked it reads
// as 1.
int CMySettingsVelk::ReadRecordLed() const {
  if (Firmware() < kTwoLedFirmware) return Checked(m_pVelk1Frame1, IDC_V1_LED_OFF) ? 0 : 1;
  return ReadTwoLeds(m_pVelk1Frame1, IDC_V1_LED_REAR, IDC_V1_LED_TOP);
}

// On two-choice firmware, flip 1 checks inverted and any other value checks no rotation. On other
// firmware, values 0 to 3 pick their button and anything else picks no rotation. The marker always
// gets FlipVideo1 as stored.
void CMySettingsVelk::ShowRotation(const ProfileRecord& p) {
  CDlgVelk1Frame1* pPage = m_pVelk1Frame1;
  if (!IsPage(pPage)) return;
  const long long nFirmware = Firmware();
  const bool bTwoChoices = nFirmware >= 1 && nFirmware < kMirrorFirmware;
  if (p.AutoFlip1 == 1) {
    Check(pPage, IDC_V1_ROTATE_AUTO, true);
  } else if (bTwoChoices) {
    Check(pPage, p.FlipVideo1 == 1 ? IDC_V1_ROTATE_INVERTED : IDC_V1_ROTATE_NO, true);
  } else {
    Check(pPage, kRotateIds[p.FlipVideo1 >= 0 && p.FlipVideo1 <= 3 ? p.FlipVideo1 : 0], true);
  }
  pPage->m_nStartupMarker = p.FlipVideo1;
  pPage->SetStartupMarker();
}

// With auto off, the flip value starts at 0. Only the buttons this firmware offers are scanned,
// and the last checked one wins; on two-choice firmware that is only inverted.
void CMySettingsVelk::ReadRotation(ProfileRecord& p) const {
  const long long nFirmware = Firmware();
  if (Checked(m_pVelk1Frame1, IDC_V1_ROTATE_AUTO)) {
    p.AutoFlip1 = 1;
    p.FlipVideo1 = m_pVelk1Frame1->GetStartupMarkerIndex();
    return;
  }
  p.AutoFlip1 = 0;
  p.FlipVideo1 = 0;
  const int nChoices = nFirmware >= 1 && nFirmware < kMirrorFirmware ? 2 : 4;
  for (int i = 1; i < nChoices; ++i)
    if (Checked(m_pVelk1Frame1, kRotateIds[i])) p.FlipVideo1 = i;
}

// False for firmware below 1055, firmware 0 included. It is also false when the shown basic page
// sets m_bLegacyPowerOff.
bool CMySettingsVelk::PowerOffTimeButtons() const {
  return Firmware() >= kTimeButtonFirmware && !(IsPage(m_pVelk1Frame1) && m_pVelk1Frame1->m_bLegacyPowerOff);
}

// A delay of 1 checks the single timeout button where there are no time buttons. Otherwise it
// checks the time button at that index, or immediate when the index is outside 0 to 7. The spin
// control always gets the raw stored time, for example 4 both as the index of kPowerOffTimes[4]
// and as a count.
void CMySettingsVelk::ShowPowerOffDisconnect(const ProfileRecord& p) {
  CWnd* pPage = m_pVelk1Frame1;
  if (!IsPage(pPage)) return;
  int nId = IDC_V1_DISCONNECT_IMMEDIATE;
  if (p.PowerOffExtDelay == 2) {
    nId = IDC_V1_DISCONNECT_BATTERY;
  } else if (p.PowerOffExtDelay == 1) {
    const int nTime = p.PowerOffExtDelayTime;
    if (!PowerOffTimeButtons()) {
      nId = IDC_V1_DISCONNECT_TIMEOUT;
    } else if (nTime >= 0 && nTime < static_cast<int>(std::size(kPowerOffTimes))) {
      nId = kPowerOffTimes[nTime];
    }
  }
  Check(pPage, nId, true);
  if (HWND h = Ctrl(pPage, IDC_V1_DISCONNECT_SPIN)) ::SendMessageW(h, UDM_SETPOS32, 0, p.PowerOffExtDelayTime);
}

// With time buttons, the first checked button sets delay 1 and its index as the time, and returns
// without reading the seconds edit. With no time button checked, or on the legacy row, the time
// comes from the seconds edit. The caller must make sure the basic page exists.
void CMySettingsVelk::ReadPowerOffDisconnect(ProfileRecord& p) const {
  CWnd* pPage = m_pVelk1Frame1;
  if (Checked(pPage, IDC_V1_DISCONNECT_BATTERY)) {
    p.PowerOffExtDelay = 2;  // the time stays
    return;
  }
  if (PowerOffTimeButtons()) {
    for (int i = 0; i < static_cast<int>(std::size(kPowerOffTimes)); ++i) {
      if (!Checked(pPage, kPowerOffTimes[i])) continue;
      p.PowerOffExtDelay = 1;
      p.PowerOffExtDelayTime = i;
      return;
    }
    p.PowerOffExtDelay = 0;
  } else {
    p.PowerOffExtDelay = Checked(pPage, IDC_V1_DISCONNECT_TIMEOUT) ? 1 : 0;
  }
  p.PowerOffExtDelayTime = EditNumber(pPage, IDC_V1_DISCONNECT_SECONDS);
}

// The sharpness slider is rescaled before any position is set when its maximum is not 4, since
// sharpness is shown on 0 to 4.
void CMySettingsVelk::ShowSliders(const ProfileRecord& p) {
  CDlgVelk1Adv* pPage = m_pVelk1Adv;
  if (!IsPage(pPage)) return;
  if (::SendMessageW(Ctrl(pPage, IDC_V1_SHARP_SLIDER), TBM_GETRANGEMAX, 0, 0) != 4) pPage->SetSharpnessScale();
  for (const SliderBinding& s : kSliders) {
    const int nValue = p.*s.pField;
    SetSlider(pPage, s.nId, nValue >= 0 && nValue <= s.nMax ? nValue : s.nFallback);
  }
  ShowLocks(pPage, IDC_V1_LOCK_EXPOSURE, IDC_V1_LOCK_WB, p.AEAWBLock);
  pPage->ShowScrollValues(nullptr);
}

// The position is stored as it is up to nReadMax, and anything above becomes nFallback; for
// example, white-balance position 13 reads as 0.
void CMySettingsVelk::ReadSliders(ProfileRecord& p) const {
  CWnd* pPage = m_pVelk1Adv;
  if (!IsPage(pPage)) return;
  for (const SliderBinding& s : kSliders) {
    const int nPos = static_cast<int>(::SendMessageW(Ctrl(pPage, s.nId), TBM_GETPOS, 0, 0));
    p.*s.pField = nPos > s.nReadMax ? s.nFallback : nPos;
  }
  p.AEAWBLock = ReadLocks(pPage, IDC_V1_LOCK_EXPOSURE, IDC_V1_LOCK_WB);
}

int CMySettingsVelk::GetDateFormatChoice() const {
  // Both basic pages carry the three choices under the same ids.
  const CWnd* pPage = UsesSecondSet() ? SecondSetPage(0, 0) : m_pVelk1Frame1;  // page 0: the basic page
  // The MDY and DMY ids are passed in; any other state is left to DateFormatChoice.
  return DateFormatChoice(pPage, IDC_V1_DATEFMT_MDY, IDC_V1_DATEFMT_DMY);
}

// Enabling reruns EnableDisableFields, so controls that depend on other values are disabled again
// after everything is switched on. Disabling needs no rules.
void CMySettingsVelk::EnableAllFields(BOOL bEnable, BOOL bResetFocus) {
  if (bResetFocus) m_hLastFocus = nullptr;
  if (UsesSecondSet()) {
    EnableSecondSet(bEnable);
    if (bEnable) EnableDisableFields();
    return;
  }
  for (int n = FRAME1; n <= ADV; ++n) EnableChildren(FirstSetPage(n), bEnable);
  if (bEnable) EnableDisableFields();
}

// Nothing happens without the basic page or a camera type. The screen makes a round trip through a
// temporary profile: it is read, the frame rates are fitted, and it is written back without
// remembering. The rules then act on the fitted values, so they must run after
// SetScreenDataFromProfile.
void CMySettingsVelk::EnableDisableFields() {
  if (UsesSecondSet()) return EnableDisableSecondSet();
  if (!IsPage(m_pVelk1Frame1) || !m_pCameraInfo || !m_pCameraInfo->nCameraType) return;
  m_hLastFocus = ::GetFocus();
  ProfileRecord p;
  GetScreenDataFromProfile(&p);
  // A frame rate the chosen resolution does not offer becomes the resolution's first one.
  GetVelkVideoSizes(Firmware()).FitFrameRates(p);
  SetScreenDataFromProfile(&p, FALSE);
  // Each rule reads the fitted profile, not the controls.
  ArrangePowerOffRow(p);
  EnableFrame2(p);
  EnableVideoModes(p);
  SetWarningMarks(p);
}

// Passes the same time-button decision that the show and read paths use, so the row's layout
// matches how its values are read.
void CMySettingsVelk::ArrangePowerOffRow(const ProfileRecord& p) {
  velkfirst::ArrangePowerOffRow(m_pVelk1Frame1, PowerOffTimeButtons(), p);
}

// The two motion groups are found by scanning the table for their fields. On firmware 2016 to 2022
// inclusive, the WiFi auto choices are enabled only when PowerOnRecordExt is 1; on other firmware
// they are always enabled.
void CMySettingsVelk::EnableFrame2(const ProfileRecord& p) {
  CWnd* pPage = m_pVelk1Frame2;
  if (!IsPage(pPage)) return;
  for (const RadioGroup& g : kRadioGroups) {
    const bool bMotion = g.pField == &R::MotionSensitivity || g.pField == &R::MotionTimeout;
    if (bMotion) EnableGroup(pPage, g.anIds, p.MotionDetect >= 1);
  }
  for (int nId :
       {IDC_V1_GSENSOR_CAPTION, IDC_V1_GSENSOR_OFF, IDC_V1_GSENSOR_LOW, IDC_V1_GSENSOR_MEDIUM, IDC_V1_GSENSOR_HIGH})
    Enable(pPage, nId, p.LoopRecord1 == 1);
  // On these firmware versions recording on external power takes the WiFi start over.
  const bool bWiFiRule = Firmware() >= 2016 && Firmware() <= 2022;
  for (int nId : {IDC_V1_WIFIAUTO_CAPTION, IDC_V1_WIFIAUTO_OFF, IDC_V1_WIFIAUTO_ON})
    Enable(pPage, nId, !bWiFiRule || p.PowerOnRecordExt == 1);
}

// Button index i is passed to RateOffered as a rate index, which works because anIds follows
// VelkFrameRate. For example, late firmware with 4K enables only button 8 (24 fps). Extreme
// quality is always shown. The 4K and 2.7K buttons of both modes are disabled only on firmware 1
// to 1064.
void CMySettingsVelk::EnableVideoModes(const ProfileRecord& p) {
  CWnd* pPage = m_pVelk1Vid1;
  if (!IsPage(pPage)) return;
  const long long nFirmware = Firmware();
  for (const RadioGroup& g : kRadioGroups) {
    const bool bMode1 = g.pField == &R::VideoFrameRate1, bMode2 = g.pField == &R::VideoFrameRate2;
    if (!bMode1 && !bMode2) continue;
    const int nResolution = bMode1 ? p.VideoResolution1 : p.VideoResolution2;
    for (int i = 0; i < GroupSize(g.anIds); ++i) Enable(pPage, g.anIds[i], RateOffered(nFirmware, nResolution, i));
  }
  Show(pPage, IDC_V1_VIDQ_EXTREME, true);
  const bool bLargeSizes = !(nFirmware >= 1 && nFirmware < kLateFrameRatesFirmware);
  for (int nId : {IDC_V1_RES1_4K, IDC_V1_RES1_2K7, IDC_V1_RES2_4K, IDC_V1_RES2_2K7}) Enable(pPage, nId, bLargeSizes);
}

// Bit 1 is set when the stabilizer is on and either mode uses 4K or 2.7K. Bit 2 is set when the
// stabilizer is on, the time stamp is on and either mode uses 1440p or smaller. For example, 4K
// and 1080p with a date stamp give 3. The video page gets the whole code, while the basic page
// gets and shows only bit 2.
void CMySettingsVelk::SetWarningMarks(const ProfileRecord& p) {
  int nCode = 0;
  if (p.ImageStabilizer == 1) {
    const bool bLarge = p.VideoResolution1 <= VELK_RES_2K7 || p.VideoResolution2 <= VELK_RES_2K7;
    const bool bSmaller = p.VideoResolution1 >= VELK_RES_1440P || p.VideoResolution2 >= VELK_RES_1440P;
    if (bLarge) nCode |= 1;
    if (p.TimeStamp1 > 0 && bSmaller) nCode |= 2;
  }
  if (IsPage(m_pVelk1Vid1)) {
    m_pVelk1Vid1->m_nStabilizerWarnings = nCode;
    Show(m_pVelk1Vid1, IDC_V1_VID1_WARNING, nCode != 0);
  }
  if (IsPage(m_pVelk1Frame1)) {
    m_pVelk1Frame1->m_nWarningFlags = (nCode & 2) ? 2 : 0;
    Show(m_pVelk1Frame1, IDC_V1_FRAME1_WARNING, (nCode & 2) != 0);
  }
}
