/*
 * Moves a ProfileRecord to and from the dialog pages of the #32 settings screen by walking tables
 * instead of handling each control in its own code. Each radio-group row names its page slot and
 * profile field. It also lists the button each known value checks, a fallback button for any other
 * value, and the buttons read back in order. Sliders and the two lock boxes sit on the advanced
 * page. ShowControls writes the profile into the controls and ReadControls reads it back; both
 * skip any page without a window, so fields of an absent page keep their old values. FlagsFor
 * turns a firmware number and the shown motion setting into EnableFlags, which ApplyFlags applies
 * to whole groups of controls.
 */
#include "engines/syscfg/Ra32Binding.h"

#include <commctrl.h>

#include <initializer_list>
#include <vector>

#include "engines/syscfg/Ra32Config.h"
#include "platform/CWnd.h"
#include "res/pages_ids.h"

namespace ra32 {
namespace {

using P = ProfileRecord;

// One radio button and the field value it stands for, used both to pick the button to check and to
// turn a checked button back into a value.
struct Choice {
  int nId;
  int nValue;
};

// A group: the button of each value and the one any other value checks; reading asks the
// buttons of `ask` in order and gives nNoneValue when none of them is checked.
struct RadioGroup {
  int nPage;
  int P::*field;
  std::vector<Choice> choices;
  // Checked when the value matches no entry in choices; reading finds it only if it also appears
  // in ask, otherwise through nNoneValue.
  int nOtherId;
  std::vector<Choice> ask;
  // Usually the value nOtherId stands for: TimeSync shows SYNC_YES for any value but 0 and reads
  // back 1 whenever SYNC_NO is unchecked.
  int nNoneValue;
};

// clang-format off
const RadioGroup kGroups[] = {
    {kPageFrame1, &P::TimeSync, {{IDC_R32_SYNC_NO, 0}}, IDC_R32_SYNC_YES, {{IDC_R32_SYNC_NO, 0}}, 1},
    {kPageFrame1, &P::DateFormat, {{IDC_R32_DATEFMT_DMY, 1}, {IDC_R32_DATEFMT_MDY, 2}}, IDC_R32_DATEFMT_YMD,
     {{IDC_R32_DATEFMT_MDY, 2}, {IDC_R32_DATEFMT_DMY, 1}}, 0},
    {kPageFrame1, &P::RecordLED, {{IDC_R32_LED_OFF, 0}}, IDC_R32_LED_ON, {{IDC_R32_LED_OFF, 0}}, 1},
    {kPageFrame1, &P::PowerOnMode, {{IDC_R32_POWERON_PHOTO, 1}}, IDC_R32_POWERON_VIDEO,
     {{IDC_R32_POWERON_VIDEO, 0}, {IDC_R32_POWERON_PHOTO, 1}}, 0},
    {kPageFrame1, &P::PowerOnRecordExt, {{IDC_R32_AUTOREC_ENABLE, 1}}, IDC_R32_AUTOREC_DISABLE,
     {{IDC_R32_AUTOREC_ENABLE, 1}}, 0},
    {kPageFrame1, &P::PowerOff, {{IDC_R32_POWEROFF_30S, 1}, {IDC_R32_POWEROFF_1M, 2}, {IDC_R32_POWEROFF_2M, 3}},
     IDC_R32_POWEROFF_OFF,
     {{IDC_R32_POWEROFF_OFF, 0}, {IDC_R32_POWEROFF_30S, 1}, {IDC_R32_POWEROFF_1M, 2}, {IDC_R32_POWEROFF_2M, 3}}, 0},
    {kPageFrame1, &P::Frequency, {{IDC_R32_FREQ_60, 1}}, IDC_R32_FREQ_50, {{IDC_R32_FREQ_60, 1}}, 0},
    {kPageFrame1, &P::VideoOut, {{IDC_R32_TVOUT_PAL, 1}}, IDC_R32_TVOUT_NTSC, {{IDC_R32_TVOUT_PAL, 1}}, 0},
    {kPageFrame1, &P::LensType, {{IDC_R32_LENS_D, 1}}, IDC_R32_LENS_A, {{IDC_R32_LENS_D, 1}}, 0},
    {kPageFrame1, &P::MotionDetect, {{IDC_R32_MOTION_ON, 1}}, IDC_R32_MOTION_OFF, {{IDC_R32_MOTION_ON, 1}}, 0},
    {kPageFrame1, &P::MotionSensitivity, {{IDC_R32_MSENS_NORMAL, 1}, {IDC_R32_MSENS_LOW, 2}}, IDC_R32_MSENS_HIGH,
     {{IDC_R32_MSENS_HIGH, 0}, {IDC_R32_MSENS_NORMAL, 1}, {IDC_R32_MSENS_LOW, 2}}, 1},
    {kPageFrame1, &P::MotionTimeout, {{IDC_R32_MTIME_15S, 1}, {IDC_R32_MTIME_30S, 2}, {IDC_R32_MTIME_60S, 3}},
     IDC_R32_MTIME_5S,
     {{IDC_R32_MTIME_5S, 0}, {IDC_R32_MTIME_15S, 1}, {IDC_R32_MTIME_30S, 2}, {IDC_R32_MTIME_60S, 3}}, 0},
    {kPagePhoto, &P::PhotoStamp, {{IDC_R32_PSTAMP_ON, 1}}, IDC_R32_PSTAMP_OFF, {{IDC_R32_PSTAMP_ON, 1}}, 0},
    {kPagePhoto, &P::PhotoFlip, {{IDC_R32_PFLIP_INVERTED, 1}}, IDC_R32_PFLIP_NO, {{IDC_R32_PFLIP_INVERTED, 1}}, 0},
    {kPagePhoto, &P::PhotoSize, {{IDC_R32_PSIZE_720, 1}}, IDC_R32_PSIZE_1080, {{IDC_R32_PSIZE_720, 1}}, 0},
    {kPagePhoto, &P::TimeLapse,
     {{IDC_R32_PLAPSE_025S, 1}, {IDC_R32_PLAPSE_05S, 2}, {IDC_R32_PLAPSE_1S, 3}, {IDC_R32_PLAPSE_2S, 4},
      {IDC_R32_PLAPSE_5S, 5}, {IDC_R32_PLAPSE_10S, 6}, {IDC_R32_PLAPSE_30S, 7}, {IDC_R32_PLAPSE_60S, 8}},
     IDC_R32_PLAPSE_OFF,
     {{IDC_R32_PLAPSE_025S, 1}, {IDC_R32_PLAPSE_05S, 2}, {IDC_R32_PLAPSE_1S, 3}, {IDC_R32_PLAPSE_2S, 4},
      {IDC_R32_PLAPSE_5S, 5}, {IDC_R32_PLAPSE_10S, 6}, {IDC_R32_PLAPSE_30S, 7}, {IDC_R32_PLAPSE_60S, 8}}, 0},
    {kPageVideo, &P::AudioVolume1, {{IDC_R32_AUDIO_LOW, 1}, {IDC_R32_AUDIO_MEDIUM, 2}, {IDC_R32_AUDIO_HIGH, 3}},
     IDC_R32_AUDIO_OFF, {{IDC_R32_AUDIO_LOW, 1}, {IDC_R32_AUDIO_MEDIUM, 2}, {IDC_R32_AUDIO_HIGH, 3}}, 0},
    {kPageVideo, &P::TimeStamp1, {{IDC_R32_VSTAMP_OFF, 0}}, IDC_R32_VSTAMP_ON, {{IDC_R32_VSTAMP_OFF, 0}}, 1},
    {kPageVideo, &P::VideoResolution1, {{IDC_R32_RES_720, 1}}, IDC_R32_RES_1080, {{IDC_R32_RES_720, 1}}, 0},
    {kPageVideo, &P::VideoFrameRate1, {{IDC_R32_FPS_25, 1}}, IDC_R32_FPS_30, {{IDC_R32_FPS_30, 0}, {IDC_R32_FPS_25, 1}},
     0},
    {kPageVideo, &P::VideoTimeLapse1,
     {{IDC_R32_VTLAPSE_1S, 1}, {IDC_R32_VTLAPSE_5S, 2}, {IDC_R32_VTLAPSE_10S, 3}, {IDC_R32_VTLAPSE_30S, 4},
      {IDC_R32_VTLAPSE_1M, 5}, {IDC_R32_VTLAPSE_10M, 6}, {IDC_R32_VTLAPSE_60M, 7}},
     IDC_R32_VTLAPSE_OFF,
     {{IDC_R32_VTLAPSE_1S, 1}, {IDC_R32_VTLAPSE_5S, 2}, {IDC_R32_VTLAPSE_10S, 3}, {IDC_R32_VTLAPSE_30S, 4},
      {IDC_R32_VTLAPSE_1M, 5}, {IDC_R32_VTLAPSE_10M, 6}, {IDC_R32_VTLAPSE_60M, 7}}, 0},
    {kPageVideo, &P::FlipVideo1, {{IDC_R32_ROTATE_INVERTED, 1}}, IDC_R32_ROTATE_NO, {{IDC_R32_ROTATE_INVERTED, 1}}, 0},
    {kPageVideo, &P::VideoCodec1, {{IDC_R32_CODEC_H264, 0}}, IDC_R32_CODEC_H265, {{IDC_R32_CODEC_H264, 0}}, 1},
    {kPageVideo, &P::LoopRecord1, {{IDC_R32_LOOP_ON, 1}}, IDC_R32_LOOP_OFF, {{IDC_R32_LOOP_ON, 1}}, 0},
    {kPageVideo, &P::VideoLength1, {{IDC_R32_CLIP_5M, 1}, {IDC_R32_CLIP_10M, 2}, {IDC_R32_CLIP_MAX, 3}},
     IDC_R32_CLIP_3M, {{IDC_R32_CLIP_3M, 0}, {IDC_R32_CLIP_5M, 1}, {IDC_R32_CLIP_10M, 2}, {IDC_R32_CLIP_MAX, 3}}, 0},
    {kPageAdvanced, &P::Metering,
     {{IDC_RA32_METERING_CENTER, 0}, {IDC_RA32_METERING_SPOT, 1}, {IDC_RA32_METERING_MULTI, 2},
      {IDC_RA32_METERING_UPPER, 3}, {IDC_RA32_METERING_LOWER, 4}},
     IDC_RA32_METERING_MULTI,
     {{IDC_RA32_METERING_CENTER, 0}, {IDC_RA32_METERING_MULTI, 2}, {IDC_RA32_METERING_SPOT, 1},
      {IDC_RA32_METERING_UPPER, 3}, {IDC_RA32_METERING_LOWER, 4}}, 0},
    {kPageAdvanced, &P::ImgExposurePriority, {{IDC_RA32_PRIORITY_LOW, 1}}, IDC_RA32_PRIORITY_HIGH,
     {{IDC_RA32_PRIORITY_LOW, 1}}, 0},
};
// clang-format on

// A slider shows values up to nMax (anything else at nShown) and reads a position above
// nMax as nRead.
struct Slider {
  int nId;
  int P::*field;
  // A value outside 0 to nMax is shown at nShown; a position above nMax, possible only if the
  // control's range goes past nMax, reads as nRead.
  int nMax, nShown, nRead;
};
// Exposure reads an out-of-range position as 6 but shows out-of-range values at 50; colour and
// white balance use 0 for both. A stored sharpness of 150 shows at 50 and reads back as 50, so the
// next read replaces it.
const Slider kSliders[] = {
    {IDC_P2_SHARP_SLIDER, &P::ImgSharpness, 100, 50, 50},  {IDC_P2_EXPO_SLIDER, &P::ImgExposure, 100, 50, 6},
    {IDC_P2_SATUR_SLIDER, &P::ImgSaturation, 100, 50, 50}, {IDC_P2_CONTRAST_SLIDER, &P::ImgContrast, 100, 50, 50},
    {IDC_P2_COLOR_SLIDER, &P::ImgColorSetting, 7, 0, 0},   {IDC_P2_WB_SLIDER, &P::ImgWhiteBal, 9, 0, 0},
};

void SetCheck(HWND hPage, int nId, bool bCheck) {
  ::SendDlgItemMessageW(hPage, nId, BM_SETCHECK, bCheck ? BST_CHECKED : BST_UNCHECKED, 0);
}
// Only BST_CHECKED counts, so an indeterminate box reads as unchecked.
bool IsChecked(HWND hPage, int nId) { return ::SendDlgItemMessageW(hPage, nId, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// Lock boxes: 1 both, 2 exposure, 3 white balance, anything else none.
void ShowLock(HWND h, int nLock) {
  SetCheck(h, IDC_P2_LOCK_EXPOSURE, nLock == 1 || nLock == 2);
  SetCheck(h, IDC_P2_LOCK_WB, nLock == 1 || nLock == 3);
}
int ReadLock(HWND h) {
  const bool bExposure = IsChecked(h, IDC_P2_LOCK_EXPOSURE), bWb = IsChecked(h, IDC_P2_LOCK_WB);
  // Inverse of ShowLock for 0 to 3: both boxes give 1, exposure alone 2, white balance alone 3,
  // neither 0. A stored lock of 5 shows no box and reads back as 0.
  return bExposure && bWb ? 1 : bExposure ? 2 : bWb ? 3 : 0;
}

void EnableIds(HWND hPage, std::initializer_list<int> ids, bool bEnable) {
  for (int nId : ids) ::EnableWindow(::GetDlgItem(hPage, nId), bEnable);
}

}  // namespace

HWND Pages::Window(int slot) const {
  const CWnd* pPage = p[slot];
  // Gives null for an empty slot or for a CWnd whose window is gone; ShowControls, ReadControls
  // and ApplyFlags all take null as a page to skip.
  return pPage && ::IsWindow(pPage->m_hWnd) ? pPage->m_hWnd : nullptr;
}

void ShowControls(const Pages& pages, const ProfileRecord& profile) {
  for (const RadioGroup& g : kGroups) {
    const HWND h = pages.Window(g.nPage);
    if (!h) continue;
    const int nValue = profile.*g.field;
    // Starts at the fallback button, and a later choice with the same value would win. The
    // metering group lists MULTI both as a choice and as the fallback, so an unknown metering
    // value also shows MULTI.
    int nCheck = g.nOtherId;
    for (const Choice& c : g.choices)
      if (c.nValue == nValue) nCheck = c.nId;
    // Every button of the group is cleared before one is checked, since BM_SETCHECK does not
    // uncheck the other buttons of a group; the fallback is cleared even when a choice matches.
    SetCheck(h, g.nOtherId, false);
    for (const Choice& c : g.choices) SetCheck(h, c.nId, false);
    SetCheck(h, nCheck, true);
  }
  // Sliders and lock boxes are set only when the advanced page has a window.
  if (const HWND h = pages.Window(kPageAdvanced)) {
    for (const Slider& s : kSliders) {
      // TBM_SETPOS with TRUE redraws the slider; a value outside 0 to nMax is placed at nShown
      // instead.
      const int nValue = profile.*s.field;
      ::SendDlgItemMessageW(h, s.nId, TBM_SETPOS, TRUE, nValue >= 0 && nValue <= s.nMax ? nValue : s.nShown);
    }
    ShowLock(h, profile.AEAWBLock);
  }
}

void ReadControls(const Pages& pages, ProfileRecord* pProfile) {
  for (const RadioGroup& g : kGroups) {
    const HWND h = pages.Window(g.nPage);
    if (!h) continue;
    int nValue = g.nNoneValue;
    // The first checked button in ask order wins. DateFormat asks MDY, then DMY, and gives 0 when
    // neither is checked, which covers both YMD and no button at all.
    for (const Choice& c : g.ask) {
      if (IsChecked(h, c.nId)) {
        nValue = c.nValue;
        break;
      }
    }
    // The field is written for every page present, even with no button checked, so a fully cleared
    // group stores nNoneValue.
    pProfile->*g.field = nValue;
  }
  if (const HWND h = pages.Window(kPageAdvanced)) {
    for (const Slider& s : kSliders) {
      const int nPos = static_cast<int>(::SendDlgItemMessageW(h, s.nId, TBM_GETPOS, 0, 0));
      // Positions up to nMax are stored as they stand, including a negative one.
      pProfile->*s.field = nPos > s.nMax ? s.nRead : nPos;
    }
    pProfile->AEAWBLock = ReadLock(h);
  }
}

EnableFlags FlagsFor(long long v, bool bHasAdvanced, const ProfileRecord& shown) {
  EnableFlags f;
  // Firmware from 1 up to below kMotionFirmware has no motion detection, so both motion groups go
  // off; a number of 0 or less is treated like current firmware.
  if (v >= 1 && v < kMotionFirmware) {
    f.bMotion = f.bMotionOptions = false;
  } else {
    // bMotion stays on, and the motion options follow the shown detect setting. For example,
    // firmware 1000016 with MotionDetect 0 enables only the on/off buttons and their captions.
    f.bMotionOptions = shown.MotionDetect >= 1;
  }
  // Only when the advanced page exists: firmware from 1 up to below kImageFirmware, such as
  // 1000017, turns off sharpness, saturation, contrast, the lock boxes and the upper and lower
  // metering buttons.
  if (bHasAdvanced && v >= 1 && v < kImageFirmware)
    f.bSharpness = f.bSaturation = f.bContrast = f.bLock = f.bMeteringOptions = false;
  return f;
}

// Controls not listed here, such as the exposure slider and the other metering buttons, are never
// switched and keep whatever state they had.
void ApplyFlags(const Pages& pages, const EnableFlags& f) {
  if (const HWND h = pages.Window(kPageFrame1)) {
    EnableIds(
        h,
        {IDC_R32_MOTION_CAPTION, IDC_R32_MSENS_CAPTION, IDC_R32_MTIME_CAPTION, IDC_R32_MOTION_OFF, IDC_R32_MOTION_ON},
        f.bMotion);
    EnableIds(h,
              {IDC_R32_MSENS_HIGH, IDC_R32_MSENS_NORMAL, IDC_R32_MSENS_LOW, IDC_R32_MTIME_5S, IDC_R32_MTIME_15S,
               IDC_R32_MTIME_30S, IDC_R32_MTIME_60S},
              f.bMotionOptions);
  }
  if (const HWND h = pages.Window(kPageAdvanced)) {
    EnableIds(h,
              {IDC_P2_SHARP_CAPTION, IDC_P2_SHARP_SLIDER, IDC_AI_SHARP_STOP1, IDC_AI_SHARP_STOP2, IDC_AI_SHARP_STOP3,
               IDC_AI_SHARP_STOP4, IDC_AI_SHARP_STOP5},
              f.bSharpness);
    EnableIds(h,
              {IDC_P2_SATUR_CAPTION, IDC_P2_SATUR_SLIDER, IDC_P2_SATUR_VALUE, IDC_P2_SATUR_LOWEST, IDC_P2_SATUR_LOW,
               IDC_P2_SATUR_NORMAL, IDC_P2_SATUR_HIGH, IDC_P2_SATUR_HIGHEST},
              f.bSaturation);
    EnableIds(h,
              {IDC_P2_CONTRAST_CAPTION, IDC_P2_CONTRAST_SLIDER, IDC_P2_CONTRAST_VALUE, IDC_P2_CONTRAST_LOWEST,
               IDC_P2_CONTRAST_LOW, IDC_P2_CONTRAST_NORMAL, IDC_P2_CONTRAST_HIGH, IDC_P2_CONTRAST_HIGHEST},
              f.bContrast);
    EnableIds(h, {IDC_P2_LOCK_CAPTION, IDC_P2_LOCK_EXPOSURE, IDC_P2_LOCK_WB}, f.bLock);
    // Only the upper and lower metering buttons depend on firmware; center, spot and multi are not
    // switched here.
    EnableIds(h, {IDC_RA32_METERING_UPPER, IDC_RA32_METERING_LOWER}, f.bMeteringOptions);
  }
}

}  // namespace ra32
