/*
 * Builds what a Velk video mode page hands to CVelkVideoModePage: the control ids the base reads,
 * the caption list, the button list and the hover rows. Each builder takes bPlus and returns the
 * Plus variant's lists when it is set, so both constructors share one path. The public constructor
 * passes the base template and false; the protected one lets the twin pass its own template and
 * true. The Plus variant swaps the resolution and frame-rate buttons, adds the wide dynamic range
 * caption and buttons, and drops the stabilizer mark's hover row.
 */
#include "pages/velk/CDlgVelkV2Vid1.h"

#include "pages_ids.h"

namespace {

using H = VideoModeHover;

// Aggregate order follows the member order of VideoModeControls: rotation choices, auto rotate,
// the three recording-light choices, the three audio levels, then the caption and mark pairs of
// stabilizer and stamp, the narrow view choice and the resolution caption.
const VideoModeControls kControls = {
    {IDC_V2_ROTATE_NO, IDC_V2_ROTATE_INVERTED, IDC_V2_ROTATE_MIRROR_H, IDC_V2_ROTATE_MIRROR_V},
    IDC_V2_ROTATE_AUTO,
    {IDC_V2_LED_OFF, IDC_V2_LED_TOP, IDC_V2_LED_REAR},
    IDC_V2_AUDIO_LOW,
    IDC_V2_AUDIO_MEDIUM,
    IDC_V2_AUDIO_HIGH,
    IDC_V2_STAB_CAPTION,
    IDC_V2_STAB_WARNING,
    IDC_V2_STAMP_CAPTION,
    IDC_V2_STAMP_WARNING,
    IDC_V2_FOV_NARROW,
    IDC_V2_RES_CAPTION,
};

// The Plus twin has no 4K or 2.7K and so no stabilizer mark of its own.
std::vector<VideoModeHover> Hover(bool bPlus) {
  // Zero leaves the slot empty, and JoinStrings skips zero ids, so on the Plus twin the stabilizer
  // help simply ends without the 4K note.
  const UINT nNoStabilizer = bPlus ? 0 : IDS_V1_TIP_NO_STABILIZER_4K;
  // Each row gives the hit-test kind, the control, and up to four string ids. FindHoverTip tries
  // the rows top to bottom and stops at the first hit, so order matters where hit rectangles
  // overlap.
  std::vector<VideoModeHover> rows = {
      {H::kCaption, IDC_V2_STAMP_CAPTION, {IDS_HELP_VIDEO_STAMP}},
      {H::kCaption, IDC_V2_AUDIO_CAPTION, {IDS_O2_HELP_AUDIO}},
      {H::kCaption, IDC_V2_EXTMIC_CAPTION, {IDS_V2_HELP_EXT_MIC}},
      {H::kCaption, IDC_V2_STAB_CAPTION, {IDS_V2_HELP_STABILIZER, IDS_V2_HELP_STABILIZER_STAMP, nNoStabilizer}},
      {H::kWholeWindow, IDC_V2_STAB_WARNING, {IDS_V1_TIP_WARNING, nNoStabilizer}},
      {H::kWholeWindow, IDC_V2_STAMP_WARNING, {IDS_V1_TIP_WARNING, IDS_V2_TIP_STAMP_OFF}},
      {H::kCaption, IDC_V2_LOOP_CAPTION, {IDS_HELP_LOOP_2035, IDS_V2_HELP_LOOP_GSENSOR}},
      {H::kCaption, IDC_V2_VIDQ_CAPTION, {IDS_V2_HELP_VIDEO_QUALITY, IDS_V2_HELP_EXTREME}},
      {H::kChoiceTrimmed, IDC_V2_VIDQ_EXTREME, {IDS_V2_HELP_EXTREME}},
      {H::kCaption, IDC_V2_CLIP_CAPTION, {IDS_HELP_CLIP_LENGTH, IDS_HELP_CLIP_2035_2}},
      {H::kCaption, IDC_V2_FOV_CAPTION, {IDS_V2_HELP_FOV}},
      {H::kCaption, IDC_V2_LED_CAPTION, {IDS_V2_HELP_RECORD_LED}},
      {H::kCaption,
       IDC_V2_ROTATE_CAPTION,
       {IDS_V2_HELP_ROTATE, IDS_V2_HELP_ROTATE_AUTO, IDS_V2_HELP_ROTATE_STARTUP, IDS_V2_HELP_ROTATE_MOUNTED}},
      {H::kRotateChoice, IDC_V2_ROTATE_NO, {}},
      {H::kRotateChoice, IDC_V2_ROTATE_INVERTED, {}},
      {H::kRotateChoice, IDC_V2_ROTATE_MIRROR_H, {}},
      {H::kRotateChoice, IDC_V2_ROTATE_MIRROR_V, {}},
      {H::kNarrow, IDC_V2_FOV_NARROW, {}},
      {H::kResolution, IDC_V2_RES_CAPTION, {IDS_HELP_RESOLUTION, IDS_V2_HELP_RESOLUTION_SHORT}},
      {H::kCaption, IDC_V2_FPS_CAPTION, {IDS_HELP_FRAME_RATE, IDS_V2_HELP_FRAME_RATE_DISABLED}},
      {H::kCaption, IDC_V2_FILETYPE_CAPTION, {IDS_V2_HELP_FILE_TYPE}},
  };
  // Index 4 is the IDC_V2_STAB_WARNING row; inserting or reordering rows above it would make this
  // erase a different row.
  if (bPlus) rows.erase(rows.begin() + 4);  // the stabilizer mark's row
  return rows;
}

// Hover timer 2 and visible-only caption hit testing; the Plus twin also lists its wide dynamic
// range caption.
SettingsPageConfig Vid1Config(bool bPlus) {
  SettingsPageConfig c;
  c.nFonts = kPageFontsBasic;
  c.nHoverTimerId = 2;
  c.nHitTest = kCaptionVisibleOnly;
  c.arrCaptions = {IDC_V2_STAMP_CAPTION, IDC_V2_AUDIO_CAPTION,    IDC_V2_EXTMIC_CAPTION, IDC_V2_STAB_CAPTION,
                   IDC_V2_LOOP_CAPTION,  IDC_V2_FILETYPE_CAPTION, IDC_V2_RES_CAPTION,    IDC_V2_FPS_CAPTION,
                   IDC_V2_VIDQ_CAPTION,  IDC_V2_CLIP_CAPTION,     IDC_V2_FOV_CAPTION,    IDC_V2_LED_CAPTION,
                   IDC_V2_ROTATE_CAPTION};
  if (bPlus) c.arrCaptions.push_back(IDC_L2_WDR_CAPTION);
  return c;
}

// Buttons shared by both variants come first. The Plus twin then adds two resolutions, eight frame
// rates and the wide dynamic range switch; the base page adds six resolutions and nine frame
// rates.
std::vector<int> Vid1Buttons(bool bPlus) {
  std::vector<int> buttons = {
      IDC_V2_STAMP_OFF,    IDC_V2_STAMP_DATE,      IDC_V2_STAMP_DATETIME,  IDC_V2_LED_OFF,      IDC_V2_LED_TOP,
      IDC_V2_LED_REAR,     IDC_V2_EXTMIC_DISABLE,  IDC_V2_EXTMIC_ENABLE,   IDC_V2_AUDIO_OFF,    IDC_V2_AUDIO_LOW,
      IDC_V2_AUDIO_MEDIUM, IDC_V2_AUDIO_HIGH,      IDC_V2_STAB_OFF,        IDC_V2_STAB_ON,      IDC_V2_LOOP_OFF,
      IDC_V2_LOOP_ON,      IDC_V2_FILETYPE_MOV,    IDC_V2_FILETYPE_MP4,    IDC_V2_ROTATE_NO,    IDC_V2_ROTATE_INVERTED,
      IDC_V2_ROTATE_AUTO,  IDC_V2_ROTATE_MIRROR_H, IDC_V2_ROTATE_MIRROR_V, IDC_V2_FOV_WIDE,     IDC_V2_FOV_NARROW,
      IDC_V2_VIDQ_NORMAL,  IDC_V2_VIDQ_FINE,       IDC_V2_VIDQ_SUPER,      IDC_V2_VIDQ_EXTREME, IDC_V2_CLIP_1M,
      IDC_V2_CLIP_3M,      IDC_V2_CLIP_5M,         IDC_V2_CLIP_10M,        IDC_V2_CLIP_15M,     IDC_V2_CLIP_MAX};
  if (bPlus) {
    buttons.insert(buttons.end(),
                   {IDC_L2_RES_1080P, IDC_L2_RES_720P, IDC_L2_FPS_120, IDC_L2_FPS_60, IDC_L2_FPS_30, IDC_L2_FPS_100,
                    IDC_L2_FPS_50, IDC_L2_FPS_48, IDC_L2_FPS_25, IDC_L2_FPS_24, IDC_L2_WDR_OFF, IDC_L2_WDR_ON});
  } else {
    buttons.insert(buttons.end(), {IDC_V2_RES_4K, IDC_V2_RES_2K7, IDC_V2_RES_1440P, IDC_V2_RES_1080P, IDC_V2_RES_720P,
                                   IDC_V2_RES_WVGA, IDC_V2_FPS_240, IDC_V2_FPS_120, IDC_V2_FPS_60, IDC_V2_FPS_30,
                                   IDC_V2_FPS_100, IDC_V2_FPS_50, IDC_V2_FPS_48, IDC_V2_FPS_25, IDC_V2_FPS_24});
  }
  return buttons;
}

}  // namespace

CDlgVelkV2Vid1::CDlgVelkV2Vid1(const PageContext& ctx) : CDlgVelkV2Vid1(ctx, IDD_VELKV2_VID1, false) {}

// All three builders get the same bPlus, so the WDR caption, the WDR buttons and the missing
// stabilizer-mark row always come together.
CDlgVelkV2Vid1::CDlgVelkV2Vid1(const PageContext& ctx, UINT nIdTemplate, bool bPlus)
    : CVelkVideoModePage(ctx, nIdTemplate, Vid1Config(bPlus), Vid1Buttons(bPlus), kControls, Hover(bPlus)) {}
