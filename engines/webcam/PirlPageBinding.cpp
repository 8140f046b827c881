// The Pirl engine and its pages: profile values to the controls and back, and the rules that
// enable, show and hide controls by firmware and by other values.
#include <climits>
#include <iterator>

#include "engines/webcam/CMySettingsPirl1.h"
#include "engines/webcam/PageControls.h"
#include "pages_ids.h"
#include "pages/pirl/CDlgPirl1Adv.h"
#include "pages/pirl/CDlgPirl1Frame1.h"
#include "pages/pirl/CDlgPirl1Frame2.h"
#include "pages/pirl/CDlgPirl1Photo.h"
#include "pages/pirl/CDlgPirl1Vid1.h"

using namespace pagectl;

namespace {

// Indexes into the page array that Page() builds, in the same order; PAGES is both the array size
// and the loop bound in EnableAllFields.
enum Page { FRAME1, FRAME2, VID1, PHOTO, ADV, PAGES };

// Firmware numbers at which the pages change.
constexpr long long kAviFirmware = 52;
// From this firmware on, kEnableRules enables the sharpness, saturation, lock and upper/lower
// metering controls; below it they are disabled.
constexpr long long kNewSettingsFirmware = 52;
constexpr long long kFieldOfViewFirmware = 53;
// At this firmware the sharpness slider goes from three positions (0 to 2) to five (0 to 4), both
// in kSliders and in the range check of ShowSliders.
constexpr long long kFiveStepFirmware = 67;
// Motion sensitivity and timeout choices are enabled only from here on, and then only while motion
// detection is on.
constexpr long long kMotionFirmware = 75;
constexpr long long kExtremeFirmware = 75;
// Below this firmware the audio group has two buttons; from it on, four.
constexpr long long kVolumeFirmware = 82;
constexpr long long kLateFirmware = 90;

using Firmware = bool (*)(long long);
// Each predicate pair splits the firmware numbers so that, for any number, exactly one of a
// field's two table rows applies, and the field is written once when the pages are read.
bool VolumeOnOff(long long v) { return v < kVolumeFirmware; }
bool VolumeLevels(long long v) { return v >= kVolumeFirmware; }
// Only firmware 52 itself gets the three-button file-type row, where a stored 1 means MOV; every
// other firmware reads 1 as MP4 from the two-button row.
bool WithAvi(long long v) { return v == kAviFirmware; }
bool WithoutAvi(long long v) { return v != kAviFirmware; }
bool WithoutExtreme(long long v) { return v < kExtremeFirmware; }
bool WithExtreme(long long v) { return v >= kExtremeFirmware; }

// A radio group: the buttons in value order and the value whose button shows every value
// without one, which is also the value read while none is checked. A group with a firmware
// rule applies only where the rule holds.
struct RadioGroup {
  // The page whose Page() result holds the buttons; a missing page makes the group skipped on
  // read.
  Page page;
  // Member pointer into the profile; the stored value is the checked button's index in anIds.
  int ProfileRecord::*pField;
  int anIds[10];  // ends at the first 0
  // An index into anIds; e.g. MotionTimeout's 2 checks the 30 s button for a stored value beyond
  // its six buttons.
  int nDefault;
  // Null makes the row apply on every firmware (see Applies).
  Firmware applies = nullptr;
};

using R = ProfileRecord;
// Rows sharing a field and button ids (audio, file type, video quality) differ only in their
// firmware rule and button count, and their rules never overlap.
const RadioGroup kRadioGroups[] = {
    {FRAME1, &R::TimeSync, {IDC_P1_SYNC_NO, IDC_P1_SYNC_YES}, 1},
    {FRAME1, &R::RecordLED, {IDC_P1_LED_OFF, IDC_P1_LED_ON}, 1},
    {FRAME1, &R::TimeStamp1, {IDC_P1_STAMP_OFF, IDC_P1_STAMP_DATE, IDC_P1_STAMP_DATETIME}, 0},
    {FRAME1, &R::FlipVideo1, {IDC_P1_ROTATE_NO, IDC_P1_ROTATE_INVERTED}, 0},
    {FRAME1, &R::Frequency, {IDC_P1_FREQ_50, IDC_P1_FREQ_60}, 0},
    {FRAME1, &R::VideoOut, {IDC_P1_TVOUT_NTSC, IDC_P1_TVOUT_PAL}, 0},
    {FRAME1, &R::VideoOutFullScreen, {IDC_P1_TVFULL_NORMAL, IDC_P1_TVFULL_FULL}, 0},
    {FRAME1, &R::DateFormat, {IDC_P1_DATEFMT_YMD, IDC_P1_DATEFMT_MDY, IDC_P1_DATEFMT_DMY}, 0},
    {FRAME1,
     &R::PowerOff,
     {IDC_P1_STANDBY_OFF, IDC_P1_STANDBY_30S, IDC_P1_STANDBY_1M, IDC_P1_STANDBY_3M, IDC_P1_STANDBY_5M},
     0},
    {FRAME1, &R::PowerOnRecordExt, {IDC_P1_AUTOREC_OFF, IDC_P1_AUTOREC_ON}, 0},
    {FRAME1,
     &R::OSDLanguage,
     {IDC_P1_LANG_EN, IDC_P1_LANG_DE, IDC_P1_LANG_FR, IDC_P1_LANG_ES, IDC_P1_LANG_IT, IDC_P1_LANG_RU},
     0},
    {FRAME2, &R::MotionDetect, {IDC_P1_MOTION_OFF, IDC_P1_MOTION_ON}, 0},
    {FRAME2, &R::MotionSensitivity, {IDC_P1_SENSITIVITY_HIGH, IDC_P1_SENSITIVITY_NORMAL, IDC_P1_SENSITIVITY_LOW}, 1},
    {FRAME2,
     &R::MotionTimeout,
     {IDC_P1_TIMEOUT_5S, IDC_P1_TIMEOUT_15S, IDC_P1_TIMEOUT_30S, IDC_P1_TIMEOUT_60S, IDC_P1_TIMEOUT_3M,
      IDC_P1_TIMEOUT_5M},
     2},
    {FRAME2, &R::ExternalMic, {IDC_P1_EXTMIC_DISABLE, IDC_P1_EXTMIC_ENABLE}, 0},
    {VID1, &R::AudioOnly1, {IDC_P1_AUDIO_OFF, IDC_P1_AUDIO_LOW}, 0, VolumeOnOff},
    {VID1,
     &R::AudioOnly1,
     {IDC_P1_AUDIO_OFF, IDC_P1_AUDIO_LOW, IDC_P1_AUDIO_MEDIUM, IDC_P1_AUDIO_HIGH},
     2,
     VolumeLevels},
    {VID1, &R::ImageStabilizer, {IDC_P1_STAB_OFF, IDC_P1_STAB_ON}, 0},
    {VID1, &R::LoopRecord1, {IDC_P1_LOOP_OFF, IDC_P1_LOOP_ON}, 0},
    {VID1, &R::VideoOSD, {IDC_P1_VIDOSD_OFF, IDC_P1_VIDOSD_ON}, 0},
    {VID1, &R::VideoFormat1, {IDC_P1_FILETYPE_AVI, IDC_P1_FILETYPE_MOV, IDC_P1_FILETYPE_MP4}, 2, WithAvi},
    {VID1, &R::VideoFormat1, {IDC_P1_FILETYPE_MOV, IDC_P1_FILETYPE_MP4}, 1, WithoutAvi},
    {VID1, &R::VideoResolution1, {IDC_P1_RES1_1440P, IDC_P1_RES1_1080P, IDC_P1_RES1_720P, IDC_P1_RES1_WVGA}, 0},
    {VID1,
     &R::VideoFrameRate1,
     {IDC_P1_FPS1_240, IDC_P1_FPS1_120, IDC_P1_FPS1_60, IDC_P1_FPS1_30, IDC_P1_FPS1_100, IDC_P1_FPS1_50, IDC_P1_FPS1_48,
      IDC_P1_FPS1_25, IDC_P1_FPS1_24},
     3},
    {VID1, &R::VideoResolution2, {IDC_P1_RES2_1440P, IDC_P1_RES2_1080P, IDC_P1_RES2_720P, IDC_P1_RES2_WVGA}, 0},
    {VID1,
     &R::VideoFrameRate2,
     {IDC_P1_FPS2_240, IDC_P1_FPS2_120, IDC_P1_FPS2_60, IDC_P1_FPS2_30, IDC_P1_FPS2_100, IDC_P1_FPS2_50, IDC_P1_FPS2_48,
      IDC_P1_FPS2_25, IDC_P1_FPS2_24},
     3},
    {VID1, &R::VideoQuality1, {IDC_P1_VIDQ_SUPER, IDC_P1_VIDQ_FINE, IDC_P1_VIDQ_NORMAL}, 2, WithoutExtreme},
    {VID1,
     &R::VideoQuality1,
     {IDC_P1_VIDQ_SUPER, IDC_P1_VIDQ_FINE, IDC_P1_VIDQ_NORMAL, IDC_P1_VIDQ_EXTREME},
     2,
     WithExtreme},
    {VID1,
     &R::VideoLength1,
     {IDC_P1_CLIP_1M, IDC_P1_CLIP_3M, IDC_P1_CLIP_5M, IDC_P1_CLIP_10M, IDC_P1_CLIP_15M, IDC_P1_CLIP_MAX},
     5},
    {VID1, &R::VideoAOV1, {IDC_P1_FOV_WIDE, IDC_P1_FOV_NARROW}, 0},
    {PHOTO,
     &R::PhotoSize,
     {IDC_P1_PHOTOSIZE_2688, IDC_P1_PHOTOSIZE_2048, IDC_P1_PHOTOSIZE_1600, IDC_P1_PHOTOSIZE_1920,
      IDC_P1_PHOTOSIZE_1280},
     3},
    {PHOTO, &R::PhotoQuality, {IDC_P1_PHOTOQ_SUPER, IDC_P1_PHOTOQ_FINE, IDC_P1_PHOTOQ_NORMAL}, 2},
    {PHOTO,
     &R::TimeLapse,
     {IDC_P1_TLAPSE_OFF, IDC_P1_TLAPSE_3S, IDC_P1_TLAPSE_5S, IDC_P1_TLAPSE_10S, IDC_P1_TLAPSE_30S, IDC_P1_TLAPSE_1M},
     0},
    {PHOTO,
     &R::TimeLapseLength,
     {IDC_P1_TLDUR_UNLIMITED, IDC_P1_TLDUR_5M, IDC_P1_TLDUR_10M, IDC_P1_TLDUR_15M, IDC_P1_TLDUR_20M, IDC_P1_TLDUR_30M,
      IDC_P1_TLDUR_60M},
     0},
    {PHOTO, &R::PowerBurst, {IDC_P1_BURST_OFF, IDC_P1_BURST_3, IDC_P1_BURST_5, IDC_P1_BURST_10}, 0},
    {PHOTO, &R::ShutterMode, {IDC_P1_SHUTTER_OFF, IDC_P1_SHUTTER_2S, IDC_P1_SHUTTER_10S, IDC_P1_SHUTTER_WAIT}, 0},
    {PHOTO, &R::PhotoOSD, {IDC_P1_PHOTOOSD_OFF, IDC_P1_PHOTOOSD_ON}, 0},
    {ADV,
     &R::Metering,
     {IDC_P1_METERING_CENTER, IDC_P1_METERING_MULTI, IDC_P1_METERING_SPOT, IDC_P1_METERING_UPPER,
      IDC_P1_METERING_LOWER},
     1},
};

// A slider shows its value as its position; values outside its range show the fallback.
struct SliderBinding {
  int nId;
  int ProfileRecord::*pField;
  // Highest stored value shown as a position; larger or negative values show nFallback.
  int nMax;
  // Kept apart from nMax so a row can accept positions on read that it would not show; the
  // white-balance row uses INT_MAX, so any non-negative position is read as is.
  int nReadMax;  // a position above this reads as the fallback
  int nFallback;
  Firmware applies = nullptr;
};
// The two sharpness rows split at firmware 67: three steps with fallback 1 below it, five steps
// with fallback 2 from it on.
bool ThreeSteps(long long v) { return v < kFiveStepFirmware; }
bool FiveSteps(long long v) { return v >= kFiveStepFirmware; }
// E.g. an exposure of 15 exceeds nMax 12 and shows at 6; a sharpness of 3 shows as 3 on firmware
// 70 but as 1 on firmware 60.
const SliderBinding kSliders[] = {
    {IDC_P1_SHARP_SLIDER, &R::ImgSharpness, 2, 2, 1, ThreeSteps},
    {IDC_P1_SHARP_SLIDER, &R::ImgSharpness, 4, 4, 2, FiveSteps},
    {IDC_P1_EXPOSURE_SLIDER, &R::ImgExposure, 12, 12, 6},
    {IDC_P1_SATURATION_SLIDER, &R::ImgSaturation, 12, 12, 6},
    {IDC_P1_WB_SLIDER, &R::ImgWhiteBal, 4, INT_MAX, 0},
};

// Controls enabled (or shown) only from a firmware on, and the settings older firmware lacks.
struct FirmwareRule {
  Page page;
  int anIds[12];  // ends at the first 0
  // The controls are enabled when the firmware is at least this number and disabled below it.
  long long nFrom;
};
// ApplyEnableRules runs each row; the AVI button is enabled here from 52, but its visibility is
// set separately, for firmware 52 only.
const FirmwareRule kEnableRules[] = {
    {FRAME1, {IDC_P1_TVFULL_NORMAL, IDC_P1_TVFULL_FULL}, kLateFirmware},
    {FRAME2, {IDC_P1_SENSITIVITY_CAPTION, IDC_P1_TIMEOUT_CAPTION}, kMotionFirmware},
    {VID1, {IDC_P1_FILETYPE_CAPTION, IDC_P1_FILETYPE_MOV, IDC_P1_FILETYPE_MP4, IDC_P1_FILETYPE_AVI}, kAviFirmware},
    {VID1, {IDC_P1_FOV_CAPTION, IDC_P1_FOV_WIDE, IDC_P1_FOV_NARROW}, kFieldOfViewFirmware},
    {ADV,
     {IDC_P1_SHARP_CAPTION, IDC_P1_SHARP_SLIDER, IDC_P1_SHARP_STOP0, IDC_P1_SHARP_STOP1, IDC_P1_SHARP_STOP2,
      IDC_P1_SHARP_STOP3, IDC_P1_SHARP_STOP4},
     kNewSettingsFirmware},
    {ADV,
     {IDC_P1_SATURATION_CAPTION, IDC_P1_SATURATION_SLIDER, IDC_P1_SATURATION_VALUE, IDC_P1_SATURATION_STOP0,
      IDC_P1_SATURATION_STOP1, IDC_P1_SATURATION_STOP2, IDC_P1_SATURATION_STOP3, IDC_P1_SATURATION_STOP4},
     kNewSettingsFirmware},
    {ADV, {IDC_P1_LOCK_CAPTION, IDC_P1_LOCK_EXPOSURE, IDC_P1_LOCK_WB}, kNewSettingsFirmware},
    {ADV, {IDC_P1_METERING_UPPER, IDC_P1_METERING_LOWER}, kNewSettingsFirmware},
};
// Unlike their captions in kEnableRules, these buttons also depend on the motion-detect value.
const int kMotionChoices[] = {IDC_P1_SENSITIVITY_HIGH, IDC_P1_SENSITIVITY_NORMAL, IDC_P1_SENSITIVITY_LOW,
                              IDC_P1_TIMEOUT_5S,       IDC_P1_TIMEOUT_15S,        IDC_P1_TIMEOUT_30S,
                              IDC_P1_TIMEOUT_60S,      IDC_P1_TIMEOUT_3M,         IDC_P1_TIMEOUT_5M};

// A null rule applies to every firmware.
bool Applies(Firmware applies, long long v) { return !applies || applies(v); }

// The rows of a resolution's frame rates: any resolution the table lacks offers wvga's.
int OfferedResolution(int nResolution) {
  // E.g. 2 (720p) stays 2, while -1 or 7 become 3 (wvga).
  return nResolution >= PIRL_RES_1440P && nResolution <= PIRL_RES_WVGA ? nResolution : PIRL_RES_WVGA;
}

}  // namespace

// Returns null for an index outside 0 to PAGES-1 or for a pointer that IsPage rejects.
CVelkPage* CMySettingsPirl1::Page(int nPage) const {
  CVelkPage* const pages[PAGES] = {m_pPirl1Frame1, m_pPirl1Frame2, m_pPirl1Vid1, m_pPirl1Photo, m_pPirl1Adv};
  CVelkPage* p = nPage >= 0 && nPage < PAGES ? pages[nPage] : nullptr;
  return IsPage(p) ? p : nullptr;
}

// Does nothing for a null profile.
void CMySettingsPirl1::SetScreenDataFromProfile(const ProfileRecord* pProfile) {
  if (!pProfile) return;
  const long long v = Firmware();
  // Every row is cleared before any is checked because rows of one field share button ids;
  // clearing and checking in one loop would let a non-applying row uncheck a button that an
  // applying row had just checked.
  for (const RadioGroup& g : kRadioGroups) UncheckGroup(Page(g.page), g.anIds);
  // Only rows whose firmware rule holds check a button, so a field with two rows shows on one
  // scale only.
  for (const RadioGroup& g : kRadioGroups)
    if (Applies(g.applies, v)) ShowGroup(Page(g.page), g.anIds, pProfile->*g.pField, g.nDefault);
  ShowSliders(*pProfile);
}

// Fields whose page is missing, and rows whose rule fails, keep the profile's existing value.
void CMySettingsPirl1::GetScreenDataFromProfile(ProfileRecord* pProfile) {
  if (!pProfile) return;
  const long long v = Firmware();
  for (const RadioGroup& g : kRadioGroups)
    if (Page(g.page) && Applies(g.applies, v)) pProfile->*g.pField = ReadGroup(Page(g.page), g.anIds, g.nDefault);
  ReadSliders(*pProfile);
}

void CMySettingsPirl1::ShowSliders(const ProfileRecord& p) {
  CDlgPirl1Adv* pPage = m_pPirl1Adv;
  if (!IsPage(pPage)) return;
  const long long v = Firmware();
  // The slider's current maximum is compared with the firmware's step count (4 from 67 on,
  // otherwise 2), and the page rescales the slider before any position is set.
  const LRESULT nMax = ::SendMessageW(Ctrl(pPage, IDC_P1_SHARP_SLIDER), TBM_GETRANGEMAX, 0, 0);
  if (nMax != (v >= kFiveStepFirmware ? 4 : 2)) pPage->SetSharpnessScale();
  for (const SliderBinding& s : kSliders) {
    if (!Applies(s.applies, v)) continue;
    const int nValue = p.*s.pField;
    // E.g. under five steps a sharpness of 7 shows 2, and a white balance of -1 shows 0.
    SetSlider(pPage, s.nId, nValue >= 0 && nValue <= s.nMax ? nValue : s.nFallback);
  }
  ShowLocks(pPage, IDC_P1_LOCK_EXPOSURE, IDC_P1_LOCK_WB, p.AEAWBLock);
  // Called only after every position is set.
  pPage->ShowScrollValues(nullptr);
}

void CMySettingsPirl1::ReadSliders(ProfileRecord& p) const {
  // Reads through Page(ADV), so a page that IsPage rejects leaves the profile's slider fields and
  // lock value untouched.
  CWnd* pPage = Page(ADV);
  if (!pPage) return;
  const long long v = Firmware();
  for (const SliderBinding& s : kSliders) {
    if (!Applies(s.applies, v)) continue;
    const int nPos = static_cast<int>(::SendMessageW(Ctrl(pPage, s.nId), TBM_GETPOS, 0, 0));
    // E.g. under three steps a position of 3 reads as the fallback 1.
    p.*s.pField = nPos < 0 || nPos > s.nReadMax ? s.nFallback : nPos;
  }
  p.AEAWBLock = ReadLocks(pPage, IDC_P1_LOCK_EXPOSURE, IDC_P1_LOCK_WB);
}

int CMySettingsPirl1::GetDateFormatChoice() const {
  return DateFormatChoice(Page(FRAME1), IDC_P1_DATEFMT_MDY, IDC_P1_DATEFMT_DMY);
}

void CMySettingsPirl1::EnableAllFields(BOOL bEnable, BOOL bResetFocus) {
  // The focus window is saved again by EnableDisableFields.
  if (bResetFocus) m_hLastFocus = nullptr;
  // Each page's children get bEnable first; on every call the AVI button is then hidden.
  for (int n = FRAME1; n < PAGES; ++n) EnableChildren(Page(n), bEnable);
  // "AVI" shows only for the one firmware that records it, which the rules below decide.
  Show(Page(VID1), IDC_P1_FILETYPE_AVI, false);
  // The firmware rules run only when enabling, and they may disable or hide again some of the
  // controls just enabled.
  if (bEnable) EnableDisableFields();
}

void CMySettingsPirl1::EnableDisableFields() {
  // Returns early without camera info, without the first page, or for a camera type of 0.
  if (!m_pCameraInfo || !Page(FRAME1) || !m_pCameraInfo->nCameraType) return;
  // The focus window is taken before any control changes state.
  m_hLastFocus = ::GetFocus();
  ProfileRecord p;
  // The screen is read into a scratch profile, adjusted and written back before the enable rules
  // run, so the rules and the frame-rate check see the values the pages now show.
  GetScreenDataFromProfile(&p);
  // A frame rate the chosen resolution does not offer becomes the resolution's first one.
  GetPirlVideoSizes(GetParamLayout()).FitFrameRates(p);
  SetScreenDataFromProfile(&p);
  ApplyEnableRules(p);
  EnableFrameRates(p);
}

void CMySettingsPirl1::ApplyEnableRules(const ProfileRecord& p) {
  const long long v = Firmware();
  // Each rule enables its group at or above nFrom and disables it below.
  for (const FirmwareRule& rule : kEnableRules) EnableGroup(Page(rule.page), rule.anIds, v >= rule.nFrom);
  // Italian menus came with the late firmware; a camera without a version keeps the choice.
  Enable(Page(FRAME1), IDC_P1_LANG_IT, v == 0 || v >= kLateFirmware);
  // E.g. firmware 80 with motion detection off disables all nine choices, while kEnableRules keeps
  // their captions enabled.
  for (int nId : kMotionChoices) Enable(Page(FRAME2), nId, v >= kMotionFirmware && p.MotionDetect >= 1);
  Show(Page(VID1), IDC_P1_FILETYPE_AVI, v == kAviFirmware);
  // Extreme quality shows from 75 on, matching the four-button quality row.
  Show(Page(VID1), IDC_P1_VIDQ_EXTREME, v >= kExtremeFirmware);
}

void CMySettingsPirl1::EnableFrameRates(const ProfileRecord& p) {
  CWnd* pPage = Page(VID1);
  if (!pPage) return;
  // The frame rates of a mode are the rows of the firmware's video-size table.
  const VideoSizeTable& sizes = GetPirlVideoSizes(GetParamLayout());
  for (const RadioGroup& g : kRadioGroups) {
    // Only the two frame-rate rows are handled: mode 1 follows VideoResolution1 and mode 2 follows
    // VideoResolution2.
    const bool bMode1 = g.pField == &R::VideoFrameRate1, bMode2 = g.pField == &R::VideoFrameRate2;
    if (!bMode1 && !bMode2) continue;
    const int nResolution = OfferedResolution(bMode1 ? p.VideoResolution1 : p.VideoResolution2);
    for (int i = 0; i < GroupSize(g.anIds); ++i)
      Enable(pPage, g.anIds[i], sizes.MakeVideoSizeCode(nResolution, i, false) >= 0);
  }
}
