/*
 * Moves Velk 5M profile values to and from the controls of the engine's pages through two tables.
 * kGroups ties each radio group to a page and a profile field; a video row has one field per video
 * page. kSliders ties each trackbar to a field with a range and a substitute value. ShowControls
 * clears a group and checks the button whose value matches; ReadControls takes the first checked
 * button in table order. The two lock check boxes form one table row, coded 0 to 3 by ShowLock and
 * ReadLock. ForEachPage and Pages::Window skip any page that has no live window.
 */
#include "engines/syscfg/Velk5MBinding.h"

#include <commctrl.h>

#include <vector>

#include "platform/CWnd.h"
#include "res/pages_ids.h"

namespace velk5m {
namespace {

using P = ProfileRecord;
using Field = int P::*;

// A button id and the profile value it stands for.
struct Choice {
  int nId;
  int nValue;
};

// A group: the button of each value, the button any other value checks, and the value
// read when no button is checked. Video groups name the field of each mode.
struct RadioGroup {
  // A kPageVideo1 row is applied to both video pages, field1 on the first and field2 on the
  // second.
  int nPage;  // kPageFrame1, kPageVideo1 (both video pages), kPagePhoto, kPageAdvanced
  // field2 is used only for video rows; other pages take field1 alone and leave field2 null.
  Field field1, field2;
  // Order matters when reading: the first checked button in this order gives the value.
  std::vector<Choice> choices;
  // Checked when the profile value matches no choice. For example, PowerOff 7 checks
  // IDC_V5M_POWEROFF_OFF.
  int nOtherId;
  // Read when no button of the group is checked, and it may differ from the other button's value.
  // For example, PowerOff reads 1 while its other button is the 0 button.
  int nNoneValue;
};

// clang-format off
const RadioGroup kGroups[] = {
    {kPageFrame1, &P::TimeSync, nullptr, {{IDC_V5M_SYNC_NO, 0}, {IDC_V5M_SYNC_YES, 1}}, IDC_V5M_SYNC_YES, 1},
    {kPageFrame1, &P::DateFormat, nullptr,
     {{IDC_V5M_DATEFMT_YMD, 0}, {IDC_V5M_DATEFMT_MDY, 1}, {IDC_V5M_DATEFMT_DMY, 2}}, IDC_V5M_DATEFMT_YMD, 0},
    {kPageFrame1, &P::PowerOnMode, nullptr,
     {{IDC_V5M_POWERON_MODE1, 0}, {IDC_V5M_POWERON_MODE2, 1}, {IDC_V5M_POWERON_PHOTO, 2}}, IDC_V5M_POWERON_MODE1, 0},
    {kPageFrame1, &P::PowerOff, nullptr,
     {{IDC_V5M_POWEROFF_OFF, 0}, {IDC_V5M_POWEROFF_30S, 1}, {IDC_V5M_POWEROFF_1M, 2}, {IDC_V5M_POWEROFF_2M, 3}},
     IDC_V5M_POWEROFF_OFF, 1},
    {kPageFrame1, &P::PowerOnRecordExt, nullptr, {{IDC_V5M_EXTREC_OFF, 0}, {IDC_V5M_EXTREC_ON, 1}}, IDC_V5M_EXTREC_OFF, 0},
    {kPageFrame1, &P::Frequency, nullptr, {{IDC_V5M_FREQ_50, 0}, {IDC_V5M_FREQ_60, 1}}, IDC_V5M_FREQ_50, 0},
    {kPageFrame1, &P::VideoOut, nullptr, {{IDC_V5M_TVOUT_NTSC, 0}, {IDC_V5M_TVOUT_PAL, 1}}, IDC_V5M_TVOUT_NTSC, 0},
    {kPageVideo1, &P::VideoResolution1, &P::VideoResolution2,
     {{IDC_V5M_RES_1080, 0}, {IDC_V5M_RES_1440, 1}, {IDC_V5M_RES_1920, 2}}, IDC_V5M_RES_1080, 0},
    {kPageVideo1, &P::VideoFrameRate1, &P::VideoFrameRate2,
     {{IDC_V5M_FPS_60, 2}, {IDC_V5M_FPS_50, 3}, {IDC_V5M_FPS_30, 0}, {IDC_V5M_FPS_25, 1}}, IDC_V5M_FPS_30, 0},
    {kPageVideo1, &P::Video1_Stabilizer, &P::Video2_Stabilizer, {{IDC_V5M_STAB_OFF, 0}, {IDC_V5M_STAB_ON, 1}},
     IDC_V5M_STAB_OFF, 0},
    {kPageVideo1, &P::AudioVolume1, &P::AudioVolume2,
     {{IDC_V5M_AUDIO_OFF, 0}, {IDC_V5M_AUDIO_LOW, 1}, {IDC_V5M_AUDIO_MEDIUM, 2}, {IDC_V5M_AUDIO_HIGH, 3}},
     IDC_V5M_AUDIO_OFF, 0},
    {kPageVideo1, &P::VideoLength1, &P::VideoLength2,
     {{IDC_V5M_CLIP_3M, 0}, {IDC_V5M_CLIP_5M, 1}, {IDC_V5M_CLIP_10M, 2}, {IDC_V5M_CLIP_MAX, 3}}, IDC_V5M_CLIP_3M, 0},
    {kPageVideo1, &P::LoopRecord1, &P::LoopRecord2, {{IDC_V5M_LOOP_OFF, 0}, {IDC_V5M_LOOP_ON, 1}}, IDC_V5M_LOOP_OFF, 0},
    {kPageVideo1, &P::VideoTimeLapse1, &P::VideoTimeLapse2,
     {{IDC_V5M_TLAPSE_OFF, 0}, {IDC_V5M_TLAPSE_1S, 1}, {IDC_V5M_TLAPSE_5S, 2}, {IDC_V5M_TLAPSE_10S, 3},
      {IDC_V5M_TLAPSE_30S, 4}, {IDC_V5M_TLAPSE_1M, 5}, {IDC_V5M_TLAPSE_10M, 6}, {IDC_V5M_TLAPSE_60M, 7}},
     IDC_V5M_TLAPSE_OFF, 0},
    {kPageVideo1, &P::FlipVideo1, &P::FlipVideo2, {{IDC_V5M_ROTATE_NO, 0}, {IDC_V5M_ROTATE_INVERTED, 1}},
     IDC_V5M_ROTATE_NO, 0},
    {kPageVideo1, &P::TimeStamp1, &P::TimeStamp2, {{IDC_V5M_STAMP_OFF, 0}, {IDC_V5M_STAMP_ON, 1}}, IDC_V5M_STAMP_ON, 1},
    {kPageVideo1, &P::VideoCodec1, &P::VideoCodec2, {{IDC_V5M_CODEC_H264, 0}, {IDC_V5M_CODEC_H265, 1}},
     IDC_V5M_CODEC_H264, 0},
    {kPagePhoto, &P::PhotoSize, nullptr,
     {{IDC_V5M_PHOTOSIZE_2560, 0}, {IDC_V5M_PHOTOSIZE_1920, 1}, {IDC_V5M_PHOTOSIZE_2560X1920, 2}},
     IDC_V5M_PHOTOSIZE_2560, 0},
    {kPagePhoto, &P::PhotoStamp, nullptr, {{IDC_V5M_STAMP_OFF, 0}, {IDC_V5M_STAMP_ON, 1}}, IDC_V5M_STAMP_OFF, 0},
    {kPagePhoto, &P::PhotoFlip, nullptr, {{IDC_V5M_PHOTOFLIP_NO, 0}, {IDC_V5M_PHOTOFLIP_INVERTED, 1}},
     IDC_V5M_PHOTOFLIP_NO, 0},
    {kPagePhoto, &P::TimeLapse, nullptr,
     {{IDC_V5M_PHOTOLAPSE_OFF, 0}, {IDC_V5M_PHOTOLAPSE_3S, 1}, {IDC_V5M_PHOTOLAPSE_5S, 2}, {IDC_V5M_PHOTOLAPSE_10S, 3},
      {IDC_V5M_PHOTOLAPSE_30S, 4}, {IDC_V5M_PHOTOLAPSE_1M, 5}},
     IDC_V5M_PHOTOLAPSE_OFF, 0},
    {kPageAdvanced, &P::ImgExposurePriority, nullptr, {{IDC_V5M_PRIORITY_HIGH, 0}, {IDC_V5M_PRIORITY_LOW, 1}},
     IDC_V5M_PRIORITY_HIGH, 0},
    {kPageAdvanced, &P::Metering, nullptr,
     {{IDC_V5M_METERING_CENTER, 0}, {IDC_V5M_METERING_SPOT, 1}, {IDC_V5M_METERING_MULTI, 2},
      {IDC_V5M_METERING_UPPER, 3}, {IDC_V5M_METERING_LOWER, 4}},
     IDC_V5M_METERING_SPOT, 1},
    // The two lock boxes as one group: 1 both, 2 exposure only, 3 white balance only.
    {kPageAdvanced, &P::AEAWBLock, nullptr, {{IDC_V5M_LOCK_EXPOSURE, 2}, {IDC_V5M_LOCK_WB, 3}}, 0, 0},
};

// A slider shows and reads its value within the range, the substitute outside it.
struct Slider {
  int nId;
  Field field;
  // Inclusive upper bound; values are compared as unsigned, so any negative value is also out of
  // range.
  unsigned nMax;
  // Used both when showing and when reading a value outside 0 to nMax. For example, sharpness -1
  // or 101 becomes 50.
  int nSubstitute;
};
// The four tone sliders run 0 to 100 with 50 as the substitute; colour setting runs 0 to 6 and
// white balance 0 to 9, both with 0.
const Slider kSliders[] = {
    {IDC_V5M_SHARP_SLIDER, &P::ImgSharpness, 100, 50},  {IDC_V5M_EXPO_SLIDER, &P::ImgExposure, 100, 50},
    {IDC_V5M_CONTRAST_SLIDER, &P::ImgContrast, 100, 50}, {IDC_V5M_SATUR_SLIDER, &P::ImgSaturation, 100, 50},
    {IDC_V5M_COLOR_SLIDER, &P::ImgColorSetting, 6, 0},   {IDC_V5M_WB_SLIDER, &P::ImgWhiteBal, 9, 0},
};
// clang-format on

int InRange(int nValue, const Slider& s) { return static_cast<unsigned>(nValue) <= s.nMax ? nValue : s.nSubstitute; }

// BM_SETCHECK sets the state directly, so a radio button checked here does not uncheck its
// neighbours; callers clear the group first.
void Check(HWND hPage, int nId, bool bCheck) {
  ::SendDlgItemMessageW(hPage, nId, BM_SETCHECK, bCheck ? BST_CHECKED : BST_UNCHECKED, 0);
}
// Only BST_CHECKED counts; an indeterminate state reads as unchecked.
bool IsChecked(HWND hPage, int nId) { return ::IsDlgButtonChecked(hPage, nId) == BST_CHECKED; }

// 1 checks both boxes, 2 exposure only, 3 white balance only; 0 or any other value clears both.
void ShowLock(HWND hPage, int nValue) {
  Check(hPage, IDC_V5M_LOCK_EXPOSURE, nValue == 1 || nValue == 2);
  Check(hPage, IDC_V5M_LOCK_WB, nValue == 1 || nValue == 3);
}

int ReadLock(HWND hPage) {
  const bool bExposure = IsChecked(hPage, IDC_V5M_LOCK_EXPOSURE), bWb = IsChecked(hPage, IDC_V5M_LOCK_WB);
  // The inverse of ShowLock: both boxes give 1, exposure 2, white balance 3, neither 0.
  return bExposure && bWb ? 1 : bExposure ? 2 : bWb ? 3 : 0;
}

// The windows a group's row stands for: one page, or both video pages with their fields.
template <typename Fn>
void ForEachPage(const Pages& pages, const RadioGroup& g, Fn fn) {
  // A video row writes to both video pages, so one kGroups row serves two windows with different
  // fields.
  if (g.nPage == kPageVideo1) {
    if (HWND h = pages.Window(kPageVideo1)) fn(h, g.field1);
    if (HWND h = pages.Window(kPageVideo2)) fn(h, g.field2);
  } else if (HWND h = pages.Window(g.nPage)) {
    // Every other page takes the row's single field.
    fn(h, g.field1);
  }
}

}  // namespace

// Order: red of sets 1 to 3, then green 1 to 3, then blue 1 to 3.
const CustomGain kCustomGains[9] = {
    {IDC_V5M_CWB_RED1, &P::ImgWhiteBalRed1},     {IDC_V5M_CWB_RED2, &P::ImgWhiteBalRed2},
    {IDC_V5M_CWB_RED3, &P::ImgWhiteBalRed3},     {IDC_V5M_CWB_GREEN1, &P::ImgWhiteBalGreen1},
    {IDC_V5M_CWB_GREEN2, &P::ImgWhiteBalGreen2}, {IDC_V5M_CWB_GREEN3, &P::ImgWhiteBalGreen3},
    {IDC_V5M_CWB_BLUE1, &P::ImgWhiteBalBlue1},   {IDC_V5M_CWB_BLUE2, &P::ImgWhiteBalBlue2},
    {IDC_V5M_CWB_BLUE3, &P::ImgWhiteBalBlue3},
};

HWND Pages::Window(int slot) const {
  // Returns null for a slot out of range, an unset page, or a page whose window is gone, so
  // callers skip that page.
  return slot >= 0 && slot < kPageCount && p[slot] && ::IsWindow(p[slot]->m_hWnd) ? p[slot]->m_hWnd : nullptr;
}

void ShowControls(const Pages& pages, const ProfileRecord& profile) {
  for (const RadioGroup& g : kGroups) {
    ForEachPage(pages, g, [&](HWND h, Field field) {
      // The value comes from the field of the page being shown, so each video page gets its own
      // mode's value.
      const int nValue = profile.*field;
      // The lock row is coded by ShowLock rather than by its choices.
      if (field == &P::AEAWBLock) return ShowLock(h, nValue);
      // Clearing every button first keeps a button checked by an earlier profile from staying on
      // next to the new one.
      for (const Choice& c : g.choices) Check(h, c.nId, false);
      // The other button is the fallback, and a matching choice overrides it. For example, frame
      // rate 3 checks IDC_V5M_FPS_50, while 7 checks IDC_V5M_FPS_30.
      int nId = g.nOtherId;
      for (const Choice& c : g.choices)
        if (c.nValue == nValue) nId = c.nId;
      // Exactly one button of the group ends up checked.
      Check(h, nId, true);
    });
  }
  // Sliders exist only on the advanced page; TBM_SETPOS redraws at once, and an out-of-range value
  // shows as the substitute.
  if (HWND h = pages.Window(kPageAdvanced))
    for (const Slider& s : kSliders) ::SendDlgItemMessageW(h, s.nId, TBM_SETPOS, TRUE, InRange(profile.*s.field, s));
}

void ReadControls(const Pages& pages, ProfileRecord* pProfile) {
  for (const RadioGroup& g : kGroups) {
    ForEachPage(pages, g, [&](HWND h, Field field) {
      // The lock boxes are read as a pair by ReadLock, ignoring the row's choices and none value.
      if (field == &P::AEAWBLock) {
        pProfile->*field = ReadLock(h);
        return;
      }
      // With no button checked, the group's none value is stored.
      int nValue = g.nNoneValue;
      // Walking from the last choice back, each checked button overwrites the value, so the first
      // checked one in table order wins. For example, with both sync buttons checked, TimeSync
      // reads 0.
      for (auto it = g.choices.rbegin(); it != g.choices.rend(); ++it)
        if (IsChecked(h, it->nId)) nValue = it->nValue;
      // The result goes to the field of the page being read, so each video page fills its own
      // mode.
      pProfile->*field = nValue;
    });
  }
  // A position the trackbar reports outside the slider's range is stored as the substitute.
  if (HWND h = pages.Window(kPageAdvanced))
    for (const Slider& s : kSliders)
      pProfile->*s.field = InRange(static_cast<int>(::SendDlgItemMessageW(h, s.nId, TBM_GETPOS, 0, 0)), s);
}

}  // namespace velk5m
