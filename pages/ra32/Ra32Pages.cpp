/*
 * Builds the ra32pages tables as plain data. Each ...Config fills a SettingsPageConfig with a font
 * set, hover timer id, hit-test flags, caption list and caption-to-help entries. Each ...Buttons
 * lists that page's choice ids. QualityRow packs the bit-rate row's controls, range and log name
 * into a QualityRowLayout. The functions keep no state and build fresh values on every call, so
 * pages can take them by move.
 */
#include "pages/ra32/Ra32Pages.h"

#include "pages_ids.h"

namespace ra32pages {

// The basic page uses timer 1 and hit-tests visible captions only. The TV-out caption and note are
// left out of arrCaptions and listed as kept captions with their own fonts instead.
SettingsPageConfig BasicConfig() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsBasic;
  c.nHoverTimerId = 1;
  c.nHitTest = kCaptionVisibleOnly;
  c.arrCaptions = {IDC_R32_SYNC_CAPTION,    IDC_R32_FREQ_CAPTION,     IDC_R32_LED_CAPTION,     IDC_R32_MOTION_CAPTION,
                   IDC_R32_MSENS_CAPTION,   IDC_R32_MTIME_CAPTION,    IDC_R32_DATEFMT_CAPTION, IDC_R32_LENS_CAPTION,
                   IDC_R32_POWERON_CAPTION, IDC_R32_POWEROFF_CAPTION, IDC_R32_AUTOREC_CAPTION};
  // The TV-out row keeps its place on a small font, its note level with the choices.
  c.arrKeptCaptions = {IDC_R32_TVOUT_CAPTION, IDC_R32_TVOUT_NOTE};
  // Gives the TV-out caption the title font and its note the small font.
  c.arrFonts = {{IDC_R32_TVOUT_CAPTION, kPageFontTitle}, {IDC_R32_TVOUT_NOTE, kPageFontSmall}};
  // The two auto-record choices explain themselves on their text, never on the circle.
  c.arrHover = {{IDC_R32_DATEFMT_CAPTION, IDS_HELP_DATE_FORMAT},
                {IDC_R32_SYNC_CAPTION, IDS_HELP_SYNC},
                {IDC_R32_LED_CAPTION, IDS_HELP_REC_LED},
                {IDC_R32_POWERON_CAPTION, IDS_HELP_POWER_ON_MODE},
                {IDC_R32_POWEROFF_CAPTION, IDS_HELP_STANDBY},
                {IDC_R32_AUTOREC_CAPTION, IDS_R32_HELP_AUTOREC},
                {IDC_R32_AUTOREC_DISABLE, IDS_HELP_AUTOREC_DISABLE, 0, 0, 0, nullptr, TRUE},
                {IDC_R32_AUTOREC_ENABLE, IDS_HELP_AUTOREC_ENABLE, 0, 0, 0, nullptr, TRUE},
                {IDC_R32_LENS_CAPTION, IDS_R32_HELP_LENS, IDS_HELP_LENS_MORE},
                {IDC_R32_FREQ_CAPTION, IDS_HELP_FREQUENCY},
                {IDC_R32_TVOUT_CAPTION, IDS_HELP_TV_OUT},
                {IDC_R32_TVOUT_NOTE, IDS_HELP_TV_STANDARD},
                {IDC_R32_MOTION_CAPTION, IDS_HELP_MOTION_DETECT},
                {IDC_R32_MSENS_CAPTION, IDS_HELP_MOTION_SENS},
                {IDC_R32_MTIME_CAPTION, IDS_HELP_MOTION_TIMEOUT}};
  return c;
}

// Thirty choice ids, with each row's options in sequence. The order follows the caption list, with
// the TV-out pair inserted after the recording-light pair.
std::vector<int> BasicButtons() {
  return {IDC_R32_SYNC_NO,         IDC_R32_SYNC_YES,      IDC_R32_FREQ_50,       IDC_R32_FREQ_60,
          IDC_R32_LED_OFF,         IDC_R32_LED_ON,        IDC_R32_TVOUT_NTSC,    IDC_R32_TVOUT_PAL,
          IDC_R32_MOTION_OFF,      IDC_R32_MOTION_ON,     IDC_R32_MSENS_HIGH,    IDC_R32_MSENS_NORMAL,
          IDC_R32_MSENS_LOW,       IDC_R32_MTIME_5S,      IDC_R32_MTIME_15S,     IDC_R32_MTIME_30S,
          IDC_R32_MTIME_60S,       IDC_R32_DATEFMT_YMD,   IDC_R32_DATEFMT_DMY,   IDC_R32_DATEFMT_MDY,
          IDC_R32_LENS_A,          IDC_R32_LENS_D,        IDC_R32_POWERON_VIDEO, IDC_R32_POWERON_PHOTO,
          IDC_R32_POWEROFF_OFF,    IDC_R32_POWEROFF_30S,  IDC_R32_POWEROFF_1M,   IDC_R32_POWEROFF_2M,
          IDC_R32_AUTOREC_DISABLE, IDC_R32_AUTOREC_ENABLE};
}

// The video page uses timer 2 and hit-tests lowered, visible captions only. It has no kept
// captions or font overrides, and only the quality, clip and loop entries name a second or
// distinct help id.
SettingsPageConfig VideoConfig() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsVideo;
  c.nHoverTimerId = 2;
  c.nHitTest = kCaptionLowered | kCaptionVisibleOnly;
  c.arrCaptions = {IDC_R32_AUDIO_CAPTION,   IDC_R32_VSTAMP_CAPTION, IDC_R32_ROTATE_CAPTION, IDC_R32_LOOP_CAPTION,
                   IDC_R32_CODEC_CAPTION,   IDC_R32_CLIP_CAPTION,   IDC_R32_RES_CAPTION,    IDC_R32_FPS_CAPTION,
                   IDC_R32_QUALITY_CAPTION, IDC_R32_VTLAPSE_CAPTION};
  c.arrHover = {{IDC_R32_AUDIO_CAPTION, IDS_O2_HELP_AUDIO},
                {IDC_R32_VSTAMP_CAPTION, IDS_HELP_VIDEO_STAMP},
                {IDC_R32_ROTATE_CAPTION, IDS_HELP_VIDEO_FLIP},
                {IDC_R32_CODEC_CAPTION, IDS_HELP_CODEC},
                {IDC_R32_LOOP_CAPTION, IDS_HELP_LOOP_2035},
                {IDC_R32_QUALITY_CAPTION, IDS_O2_HELP_DATA_RATE, IDS_R32_HELP_QUALITY},
                {IDC_R32_CLIP_CAPTION, IDS_HELP_CLIP_LENGTH, IDS_HELP_CLIP_2035_2},
                {IDC_R32_RES_CAPTION, IDS_HELP_RESOLUTION},
                {IDC_R32_FPS_CAPTION, IDS_HELP_FRAME_RATE},
                {IDC_R32_VTLAPSE_CAPTION, IDS_HELP_VIDEO_TL_2035}};
  return c;
}

// Twenty-eight choice ids. The quality row's Default box is among them; its edit and slider are
// not, since the row handles those itself.
std::vector<int> VideoButtons() {
  return {
      IDC_R32_AUDIO_OFF,       IDC_R32_AUDIO_LOW,   IDC_R32_AUDIO_MEDIUM,    IDC_R32_AUDIO_HIGH, IDC_R32_VSTAMP_OFF,
      IDC_R32_VSTAMP_ON,       IDC_R32_ROTATE_NO,   IDC_R32_ROTATE_INVERTED, IDC_R32_LOOP_OFF,   IDC_R32_LOOP_ON,
      IDC_R32_CODEC_H265,      IDC_R32_CODEC_H264,  IDC_R32_CLIP_3M,         IDC_R32_CLIP_5M,    IDC_R32_CLIP_10M,
      IDC_R32_CLIP_MAX,        IDC_R32_RES_1080,    IDC_R32_RES_720,         IDC_R32_FPS_30,     IDC_R32_FPS_25,
      IDC_R32_QUALITY_DEFAULT, IDC_R32_VTLAPSE_OFF, IDC_R32_VTLAPSE_1S,      IDC_R32_VTLAPSE_5S, IDC_R32_VTLAPSE_10S,
      IDC_R32_VTLAPSE_30S,     IDC_R32_VTLAPSE_1M,  IDC_R32_VTLAPSE_10M,     IDC_R32_VTLAPSE_60M};
}

// The photo page uses the photo fonts, timer 2 and the same hit-test flags as the video page, with
// four captions that each have one help id.
SettingsPageConfig PhotoConfig() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsPhoto;
  c.nHoverTimerId = 2;
  c.nHitTest = kCaptionLowered | kCaptionVisibleOnly;
  c.arrCaptions = {IDC_R32_PSTAMP_CAPTION, IDC_R32_PFLIP_CAPTION, IDC_R32_PSIZE_CAPTION, IDC_R32_PLAPSE_CAPTION};
  c.arrHover = {{IDC_R32_PSTAMP_CAPTION, IDS_HELP_PHOTO_STAMP},
                {IDC_R32_PFLIP_CAPTION, IDS_HELP_PHOTO_FLIP},
                {IDC_R32_PSIZE_CAPTION, IDS_O2_HELP_PHOTO_SIZE},
                {IDC_R32_PLAPSE_CAPTION, IDS_HELP_TIME_LAPSE}};
  return c;
}

// Fifteen choice ids: two for stamp, two for flip, two for size and nine time-lapse steps.
std::vector<int> PhotoButtons() {
  return {IDC_R32_PSTAMP_OFF, IDC_R32_PSTAMP_ON,  IDC_R32_PFLIP_NO,    IDC_R32_PFLIP_INVERTED, IDC_R32_PSIZE_1080,
          IDC_R32_PSIZE_720,  IDC_R32_PLAPSE_OFF, IDC_R32_PLAPSE_025S, IDC_R32_PLAPSE_05S,     IDC_R32_PLAPSE_1S,
          IDC_R32_PLAPSE_2S,  IDC_R32_PLAPSE_5S,  IDC_R32_PLAPSE_10S,  IDC_R32_PLAPSE_30S,     IDC_R32_PLAPSE_60S};
}

// Filled in aggregate order, so the values must follow QualityRowLayout's declaration: Default
// box, edit, slider, then 1 and nMax, -1, nFallback and the log name. Logging is then switched on.
// For example, QualityRow(name, 20, 10) gives rates 1 to 20 and 10 for an emptied edit.
QualityRowLayout QualityRow(const wchar_t* pszLogName, int nMax, int nFallback) {
  QualityRowLayout row = {
      IDC_R32_QUALITY_DEFAULT, IDC_R32_QUALITY_EDIT, IDC_R32_QUALITY_SLIDER, 1, nMax, -1, nFallback, pszLogName};
  row.bLogEnabled = true;
  return row;
}

}  // namespace ra32pages
