// The Velk 4K profile to and from its seven pages. Radio groups and sliders are tables; a
// group whose buttons stand for other values on other firmware has one row per scale.
#include <iterator>

#include "engines/webcam/CMySettingsVelk4K.h"
#include "engines/webcam/PageControls.h"
#include "pages_ids.h"
#include "pages/velk4k/CDlgVelk4K_Adv.h"
#include "pages/velk4k/CDlgVelk4K_Frame1.h"
#include "pages/velk4k/CDlgVelk4K_Photo1.h"
#include "pages/velk4k/CDlgVelk4K_Vid1.h"
#include "pages/velk4k/CDlgVelk4K_Vid2.h"

using namespace velk4k;
using namespace pagectl;

namespace {

using R = ProfileRecord;
// The default nBelow and nFrom, so a row that sets neither applies to every revision.
constexpr long long kAny = 0x7FFFFFFFFFFFFFFFLL;
constexpr long long kNone = -0x7FFFFFFFFFFFFFFFLL - 1;

// A button and the value it stands for; the values need not follow the button order.
struct Choice {
  int nId;
  int nValue;
};

// The fields of a mode page's group for modes 1 and 2; page-wide groups use the first.
struct RadioGroup {
  PageKind page;
  // Used for mode 1 and for single pages; ModeCount gives those pages one mode, so their null
  // pField2 is never read.
  int ProfileRecord::*pField1;
  int ProfileRecord::*pField2;
  // Eleven slots fit the longest row, the eleven frame rates of the later scale.
  Choice choices[11];       // ends at the first id 0
  // E.g. the frame-rate rows check the 30 fps button for a value they lack.
  int nOtherId;             // checked for a value no button stands for
  // E.g. a file type with no button checked reads as 1.
  int nNoneValue;           // read while no button is checked
  // nFrom is inclusive and nBelow exclusive (see Applies); the two rows that split a field's scale
  // share one bound, so each revision gets exactly one of them.
  long long nFrom = kNone;  // the profile firmware range of this scale
  long long nBelow = kAny;
};

// Resolution and frame rate have two rows each. A stored resolution 2 checks 1080p below
// kFirmware2048 and 1440p from it on; a frame rate 7 below kFirmware2508 has no button and checks
// 30 fps, and from it on checks 60 fps.
const RadioGroup kGroups[] = {
    {kFrame1, &R::TimeSync, nullptr, {{IDC_4K_SYNC_NO, 0}, {IDC_4K_SYNC_YES, 1}}, IDC_4K_SYNC_YES, 1},
    {kFrame1,
     &R::DateFormat,
     nullptr,
     {{IDC_4K_DATEFMT_YMD, 0}, {IDC_4K_DATEFMT_MDY, 1}, {IDC_4K_DATEFMT_DMY, 2}},
     IDC_4K_DATEFMT_YMD,
     0},
    {kFrame1, &R::Frequency, nullptr, {{IDC_4K_FREQ_50, 0}, {IDC_4K_FREQ_60, 1}}, IDC_4K_FREQ_50, 0},
    {kFrame1, &R::VideoOut, nullptr, {{IDC_4K_TVOUT_NTSC, 0}, {IDC_4K_TVOUT_PAL, 1}}, IDC_4K_TVOUT_NTSC, 0},
    {kFrame1,
     &R::PowerOff,
     nullptr,
     {{IDC_4K_STANDBY_OFF, 0}, {IDC_4K_STANDBY_1M, 1}, {IDC_4K_STANDBY_30S, 2}},
     IDC_4K_STANDBY_OFF,
     0},
    {kFrame1,
     &R::PowerOnRecordExt,
     nullptr,
     {{IDC_4K_AUTOREC_OFF, 0}, {IDC_4K_AUTOREC_BUTTON, 1}, {IDC_4K_AUTOREC_EXTERNAL, 2}, {IDC_4K_AUTOREC_BOTH, 3}},
     IDC_4K_AUTOREC_OFF,
     0},
    {kFrame1,
     &R::OSDLanguage,
     nullptr,
     {{IDC_4K_LANG_EN, 0}, {IDC_4K_LANG_SC, 1}, {IDC_4K_LANG_TC, 2}},
     IDC_4K_LANG_EN,
     0},
    {kFrame1,
     &R::GSensor1,
     nullptr,
     {{IDC_4K_GSENSOR_OFF, 0}, {IDC_4K_GSENSOR_LOW, 1}, {IDC_4K_GSENSOR_MEDIUM, 2}, {IDC_4K_GSENSOR_HIGH, 3}},
     IDC_4K_GSENSOR_OFF,
     0},
    {kFrame1,
     &R::Beeper,
     nullptr,
     {{IDC_4K_BEEPER_OFF, 0}, {IDC_4K_BEEPER_LOW, 1}, {IDC_4K_BEEPER_MIDDLE, 2}, {IDC_4K_BEEPER_HIGH, 3}},
     IDC_4K_BEEPER_OFF,
     0},
    {kFrame1, &R::ResetWiFi, nullptr, {{IDC_4K_WIFIRESET_NO, 0}, {IDC_4K_WIFIRESET_YES, 1}}, IDC_4K_WIFIRESET_NO, 0},

    {kVideo,
     &R::TimeStamp1,
     &R::TimeStamp2,
     {{IDC_4K_STAMP_OFF, 0}, {IDC_4K_STAMP_DATE, 1}, {IDC_4K_STAMP_DATETIME, 2}},
     IDC_4K_STAMP_OFF,
     0},
    {kVideo,
     &R::Video1_Recording_LED,
     &R::Video2_Recording_LED,
     {{IDC_4K_LED_OFF, 0}, {IDC_4K_LED_ON, 1}},
     IDC_4K_LED_OFF,
     0},
    {kVideo,
     &R::FlipVideo1,
     &R::FlipVideo2,
     {{IDC_4K_ROTATE_NO, 0}, {IDC_4K_ROTATE_INVERTED, 1}, {IDC_4K_ROTATE_AUTO, 2}},
     IDC_4K_ROTATE_NO,
     0},
    {kVideo,
     &R::AudioVolume1,
     &R::AudioVolume2,
     {{IDC_4K_AUDIO_OFF, 0}, {IDC_4K_AUDIO_25, 1}, {IDC_4K_AUDIO_50, 2}, {IDC_4K_AUDIO_75, 3}, {IDC_4K_AUDIO_100, 4}},
     IDC_4K_AUDIO_OFF,
     0},
    {kVideo,
     &R::Video1_Seamless,
     &R::Video2_Seamless,
     {{IDC_4K_SEAMLESS_OFF, 0}, {IDC_4K_SEAMLESS_ON, 1}},
     IDC_4K_SEAMLESS_OFF,
     0},
    {kVideo, &R::LoopRecord1, &R::LoopRecord2, {{IDC_4K_LOOP_OFF, 0}, {IDC_4K_LOOP_ON, 1}}, IDC_4K_LOOP_OFF, 0},
    {kVideo,
     &R::VideoFormat1,
     &R::VideoFormat2,
     {{IDC_4K_FILETYPE_MOV, 0}, {IDC_4K_FILETYPE_MP4, 1}},
     IDC_4K_FILETYPE_MP4,
     1},
    {kVideo,
     &R::VideoAOV1,
     &R::VideoAOV2,
     {{IDC_4K_FOV_WIDE, 0}, {IDC_4K_FOV_MEDIUM, 1}, {IDC_4K_FOV_NARROW, 2}},
     IDC_4K_FOV_WIDE,
     0},
    {kVideo, &R::MovieWDR1, &R::MovieWDR2, {{IDC_4K_WDR_OFF, 0}, {IDC_4K_WDR_ON, 1}}, IDC_4K_WDR_OFF, 0},
    {kVideo,
     &R::VideoResolution1,
     &R::VideoResolution2,
     {{IDC_4K_RES_4K, 0}, {IDC_4K_RES_1440P, 1}, {IDC_4K_RES_1080P, 2}, {IDC_4K_RES_720P, 3}},
     IDC_4K_RES_4K,
     0,
     kNone,
     kFirmware2048},
    {kVideo,
     &R::VideoResolution1,
     &R::VideoResolution2,
     {{IDC_4K_RES_4K, 0},
      {IDC_4K_RES_2K7, 1},
      {IDC_4K_RES_1440P, 2},
      {IDC_4K_RES_1080P, 3},
      {IDC_4K_RES_720P, 4},
      {IDC_4K_RES_WVGA, 5}},
     IDC_4K_RES_4K,
     0,
     kFirmware2048},
    {kVideo,
     &R::VideoFrameRate1,
     &R::VideoFrameRate2,
     {{IDC_4K_FPS_240, 0}, {IDC_4K_FPS_120, 1}, {IDC_4K_FPS_60, 2}, {IDC_4K_FPS_30, 3}},
     IDC_4K_FPS_30,
     3,
     kNone,
     kFirmware2508},
    {kVideo,
     &R::VideoFrameRate1,
     &R::VideoFrameRate2,
     {{IDC_4K_FPS_5, 0},
      {IDC_4K_FPS_10, 1},
      {IDC_4K_FPS_15, 2},
      {IDC_4K_FPS_20, 3},
      {IDC_4K_FPS_25, 4},
      {IDC_4K_FPS_30, 5},
      {IDC_4K_FPS_50, 6},
      {IDC_4K_FPS_60, 7},
      {IDC_4K_FPS_100, 8},
      {IDC_4K_FPS_120, 9},
      {IDC_4K_FPS_240, 10}},
     IDC_4K_FPS_30,
     5,
     kFirmware2508},
    {kVideo,
     &R::VideoQuality1,
     &R::VideoQuality2,
     {{IDC_4K_QUALITY_HIGH, 0}, {IDC_4K_QUALITY_MEDIUM, 1}, {IDC_4K_QUALITY_LOW, 2}},
     IDC_4K_QUALITY_MEDIUM,
     1},
    {kVideo,
     &R::VideoLength1,
     &R::VideoLength2,
     {{IDC_4K_CLIP_MAX, 0}, {IDC_4K_CLIP_1M, 1}, {IDC_4K_CLIP_3M, 2}, {IDC_4K_CLIP_5M, 3}, {IDC_4K_CLIP_10M, 4}},
     IDC_4K_CLIP_MAX,
     0},

    {kVideoPlus,
     &R::Video1_LowLight,
     &R::Video2_LowLight,
     {{IDC_4K_LOWLIGHT_OFF, 0}, {IDC_4K_LOWLIGHT_ON, 1}},
     IDC_4K_LOWLIGHT_OFF,
     0},
    {kVideoPlus,
     &R::VideoTimeLapse1,
     &R::VideoTimeLapse2,
     {{IDC_4K_VTL_OFF, 0},
      {IDC_4K_VTL_1S, 1},
      {IDC_4K_VTL_3S, 2},
      {IDC_4K_VTL_5S, 3},
      {IDC_4K_VTL_10S, 4},
      {IDC_4K_VTL_30S, 5},
      {IDC_4K_VTL_1M, 6}},
     IDC_4K_VTL_OFF,
     0},
    {kVideoPlus,
     &R::Video1_SlowMotion,
     &R::Video2_SlowMotion,
     {{IDC_4K_SLOMO_OFF, 0}, {IDC_4K_SLOMO_ON, 1}},
     IDC_4K_SLOMO_OFF,
     0},
    {kVideoPlus,
     &R::VideoLDC1,
     &R::VideoLDC2,
     {{IDC_4K_LDC_DISABLE, 0}, {IDC_4K_LDC_ENABLE, 1}},
     IDC_4K_LDC_DISABLE,
     0},
    {kVideoPlus,
     &R::Video1_Stabilizer,
     &R::Video2_Stabilizer,
     {{IDC_4K_EIS_OFF, 0}, {IDC_4K_EIS_ON, 1}},
     IDC_4K_EIS_OFF,
     0},
    {kVideoPlus,
     &R::Video1_VideoSaveGyro,
     &R::Video2_VideoSaveGyro,
     {{IDC_4K_GYRO_OFF, 0}, {IDC_4K_GYRO_ON, 1}},
     IDC_4K_GYRO_OFF,
     0},
    {kVideoPlus,
     &R::Video1_MotionDetect,
     &R::Video2_MotionDetect,
     {{IDC_4K_MOTION_OFF, 0}, {IDC_4K_MOTION_ON, 1}},
     IDC_4K_MOTION_OFF,
     0},
    {kVideoPlus,
     &R::Video1_MotionSensitivity,
     &R::Video2_MotionSensitivity,
     {{IDC_4K_SENS_HIGH, 0}, {IDC_4K_SENS_NORMAL, 1}, {IDC_4K_SENS_LOW, 2}},
     IDC_4K_SENS_NORMAL,
     1},
    {kVideoPlus,
     &R::Video1_MotionTimeout,
     &R::Video2_MotionTimeout,
     {{IDC_4K_TIMEOUT_5S, 0}, {IDC_4K_TIMEOUT_15S, 1}, {IDC_4K_TIMEOUT_30S, 2}, {IDC_4K_TIMEOUT_60S, 3}},
     IDC_4K_TIMEOUT_30S,
     2},

    {kPhoto,
     &R::PhotoStamp,
     nullptr,
     {{IDC_4K_STAMP_OFF, 0}, {IDC_4K_STAMP_DATE, 1}, {IDC_4K_STAMP_DATETIME, 2}},
     IDC_4K_STAMP_OFF,
     0},
    {kPhoto,
     &R::PhotoFlip,
     nullptr,
     {{IDC_4K_PROTATE_NO, 0}, {IDC_4K_PROTATE_INVERTED, 1}, {IDC_4K_PROTATE_AUTO, 2}},
     IDC_4K_PROTATE_NO,
     0},
    {kPhoto,
     &R::PhotoSize,
     nullptr,
     {{IDC_4K_PSIZE_14MP, 0},
      {IDC_4K_PSIZE_10MP, 1},
      {IDC_4K_PSIZE_8MP, 2},
      {IDC_4K_PSIZE_5MP, 3},
      {IDC_4K_PSIZE_2MP, 4}},
     IDC_4K_PSIZE_14MP,
     0},
    {kPhoto,
     &R::TimeLapse,
     nullptr,
     {{IDC_4K_PTL_OFF, 0},
      {IDC_4K_PTL_3S, 1},
      {IDC_4K_PTL_5S, 2},
      {IDC_4K_PTL_10S, 3},
      {IDC_4K_PTL_30S, 4},
      {IDC_4K_PTL_1M, 5}},
     IDC_4K_PTL_OFF,
     0},
    {kPhoto,
     &R::PhotoBurst,
     nullptr,
     {{IDC_4K_BURST_OFF, 0}, {IDC_4K_BURST_3, 1}, {IDC_4K_BURST_7, 2}, {IDC_4K_BURST_15, 3}, {IDC_4K_BURST_30, 4}},
     IDC_4K_BURST_OFF,
     0},
    {kPhoto,
     &R::PhotoLongExpose,
     nullptr,
     {{IDC_4K_LONGEXP_OFF, 0},
      {IDC_4K_LONGEXP_1S, 1},
      {IDC_4K_LONGEXP_2S, 2},
      {IDC_4K_LONGEXP_5S, 3},
      {IDC_4K_LONGEXP_8S, 4},
      {IDC_4K_LONGEXP_30S, 5},
      {IDC_4K_LONGEXP_1M, 6}},
     IDC_4K_LONGEXP_OFF,
     0},
    {kPhoto,
     &R::ShutterMode,
     nullptr,
     {{IDC_4K_DELAY_OFF, 0}, {IDC_4K_DELAY_2S, 1}, {IDC_4K_DELAY_10S, 2}},
     IDC_4K_DELAY_OFF,
     0},

    {kAdvanced,
     &R::Metering,
     nullptr,
     {{IDC_4K_METERING_CENTER, 0}, {IDC_4K_METERING_MULTI, 1}, {IDC_4K_METERING_SPOT, 2}},
     IDC_4K_METERING_CENTER,
     0},
};

// A slider shows its value as its position; a value outside its range shows, and reads
// back as, the fallback.
struct SliderBinding {
  PageKind page;
  int nId;
  int ProfileRecord::*pField1;
  int ProfileRecord::*pField2;
  // Highest value shown and read as a position.
  int nMax;
  // Shown for a value outside 0 to nMax, and read for a position outside that range.
  int nFallback;
};

// The AE slider id appears on the video-plus pages and on the photo page; each row addresses its
// own page, and ScaleFor rescales both.
const SliderBinding kSliders[] = {
    {kAdvanced, IDC_4K_SHARP_SLIDER, &R::ImgSharpness, nullptr, 8, 4},
    {kAdvanced, IDC_4K_CONTRAST_SLIDER, &R::ImgContrast, nullptr, 8, 4},
    {kAdvanced, IDC_4K_SATURATION_SLIDER, &R::ImgSaturation, nullptr, 8, 4},
    {kAdvanced, IDC_4K_COLOR_SLIDER, &R::ImgColorSetting, nullptr, 5, 0},
    {kAdvanced, IDC_4K_WB_SLIDER, &R::ImgWhiteBal, nullptr, 5, 0},
    {kVideoPlus, IDC_4K_AE_SLIDER, &R::Video1_AutoExpose, &R::Video2_AutoExpose, 8, 4},
    {kPhoto, IDC_4K_AE_SLIDER, &R::PhotoAutoExpose, nullptr, 8, 4},
};

// A half-open range: nFrom is inclusive and nBelow exclusive.
bool Applies(const RadioGroup& g, long long nRevision) { return nRevision >= g.nFrom && nRevision < g.nBelow; }

// The AE slider follows the profile's firmware: five whole steps before nine half steps.
SliderBinding ScaleFor(const SliderBinding& s, long long nRevision) {
  SliderBinding scaled = s;
  // E.g. below kFirmware2004 an exposure of 6 lies outside 0 to 4, so it shows, and reads back, as
  // 2.
  if (s.nId == IDC_4K_AE_SLIDER && nRevision < kFirmware2004) {
    scaled.nMax = 4;
    scaled.nFallback = 2;
  }
  return scaled;
}

// Video and video-plus pages exist once per mode; every other kind has a single page.
int ModeCount(PageKind page) { return page == kVideo || page == kVideoPlus ? 2 : 1; }

}  // namespace

CWnd* CMySettingsVelk4K::VideoPage(int nMode) const {
  // Any mode other than 1 selects the mode 2 page.
  CWnd* p = nMode == 1 ? static_cast<CWnd*>(m_pVid1Mode1) : static_cast<CWnd*>(m_pVid1Mode2);
  return IsPage(p) ? p : nullptr;
}

CWnd* CMySettingsVelk4K::VideoPlusPage(int nMode) const {
  CWnd* p = nMode == 1 ? static_cast<CWnd*>(m_pVid2Mode1) : static_cast<CWnd*>(m_pVid2Mode2);
  return IsPage(p) ? p : nullptr;
}

// nMode matters only for the video kinds; an unknown kind, or a pointer that IsPage rejects, gives
// null.
CWnd* CMySettingsVelk4K::Page(PageKind kind, int nMode) const {
  CWnd* p = nullptr;
  switch (kind) {
    case kFrame1:
      p = m_pFrame1;
      break;
    case kVideo:
      return VideoPage(nMode);
    case kVideoPlus:
      return VideoPlusPage(nMode);
    case kPhoto:
      p = m_pPhoto1;
      break;
    case kAdvanced:
      p = m_pAdv;
      break;
  }
  return IsPage(p) ? p : nullptr;
}

std::vector<CWnd*> CMySettingsVelk4K::Pages() const {
  std::vector<CWnd*> pages;
  // Fixed order; missing pages are left out, so fewer than seven may come back.
  for (CWnd* p : {Page(kFrame1, 1), Page(kVideo, 1), Page(kVideo, 2), Page(kVideoPlus, 1), Page(kVideoPlus, 2),
                  Page(kPhoto, 1), Page(kAdvanced, 1)})
    if (p) pages.push_back(p);
  return pages;
}

void CMySettingsVelk4K::SetScreenDataFromProfile(const ProfileRecord* pProfile) {
  if (!pProfile) return;
  const ProfileRecord& p = *pProfile;
  // Every button of every row is unchecked on each mode page, whether the row applies or not,
  // before any is checked; otherwise a button that only the other scale has, such as 2K7 or WVGA,
  // could stay checked.
  for (const RadioGroup& g : kGroups)
    for (int nMode = 1; nMode <= ModeCount(g.page); ++nMode)
      for (const Choice& c : g.choices)
        if (c.nId) Check(Page(g.page, nMode), c.nId, false);
  for (const RadioGroup& g : kGroups) {
    // Gated by the profile's own revision, not the camera's.
    if (!Applies(g, p.FirmwareRevision)) continue;
    for (int nMode = 1; nMode <= ModeCount(g.page); ++nMode) {
      const int nValue = p.*(nMode == 1 ? g.pField1 : g.pField2);
      int nId = g.nOtherId;
      for (const Choice& c : g.choices)
        if (c.nId && c.nValue == nValue) nId = c.nId;
      Check(Page(g.page, nMode), nId, true);
    }
  }
  for (const SliderBinding& row : kSliders) {
    const SliderBinding s = ScaleFor(row, p.FirmwareRevision);
    for (int nMode = 1; nMode <= ModeCount(s.page); ++nMode) {
      const int nValue = p.*(nMode == 1 ? s.pField1 : s.pField2);
      SetSlider(Page(s.page, nMode), s.nId, s.nFallback);
      SetSlider(Page(s.page, nMode), s.nId, nValue >= 0 && nValue <= s.nMax ? nValue : s.nFallback);
    }
  }
  // The scroll-value displays are refreshed only on pages that are present.
  for (int nMode = 1; nMode <= 2; ++nMode)
    if (VideoPlusPage(nMode)) (nMode == 1 ? m_pVid2Mode1 : m_pVid2Mode2)->ShowScrollValues(nullptr, 0);
  if (Page(kPhoto, 1)) m_pPhoto1->ShowScrollValues(nullptr, 0);
  if (Page(kAdvanced, 1)) m_pAdv->ShowScrollValues(nullptr);
}

// The profile passed in must already carry FirmwareRevision, because it picks the scale; fields
// whose page is missing are left untouched.
void CMySettingsVelk4K::GetScreenDataFromProfile(ProfileRecord* pProfile) {
  if (!pProfile) return;
  ProfileRecord& p = *pProfile;
  for (const RadioGroup& g : kGroups) {
    if (!Applies(g, p.FirmwareRevision)) continue;
    for (int nMode = 1; nMode <= ModeCount(g.page); ++nMode) {
      CWnd* pPage = Page(g.page, nMode);
      if (!pPage) continue;
      // The last checked choice wins; with none checked the field gets nNoneValue.
      int nValue = g.nNoneValue;
      for (const Choice& c : g.choices)
        if (c.nId && Checked(pPage, c.nId)) nValue = c.nValue;
      p.*(nMode == 1 ? g.pField1 : g.pField2) = nValue;
    }
  }
  for (const SliderBinding& row : kSliders) {
    const SliderBinding s = ScaleFor(row, p.FirmwareRevision);
    for (int nMode = 1; nMode <= ModeCount(s.page); ++nMode) {
      CWnd* pPage = Page(s.page, nMode);
      if (!pPage) continue;
      const int nPos = SliderPos(pPage, s.nId);
      // E.g. from kFirmware2004 on, an AE position of 9 exceeds the maximum of 8 and reads as 4.
      p.*(nMode == 1 ? s.pField1 : s.pField2) = nPos >= 0 && nPos <= s.nMax ? nPos : s.nFallback;
    }
  }
  // The G-sensor has one group, on the first page, so mode 2 takes mode 1's value.
  p.GSensor2 = p.GSensor1;
}

int CMySettingsVelk4K::GetDateFormatChoice() const {
  // The MDY and DMY button ids decide the choice.
  return DateFormatChoice(Page(kFrame1, 1), IDC_4K_DATEFMT_MDY, IDC_4K_DATEFMT_DMY);
}
