/*
 * Defines the #16 recording page wholly as data: the template, the photo font set, ten captions
 * and a help string for each go to CTrackedPage, and the class adds no handlers of its own.
 */
#include "pages/ri16/CDlgFrameA2.h"

#include "pages_ids.h"

namespace {

SettingsPageConfig Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsPhoto;
  c.nHoverTimerId = 2;
  // Only visible captions count as hover hits.
  c.nHitTest = kCaptionVisibleOnly;
  c.arrCaptions = {IDC_R16_LOOP_CAPTION,      IDC_R16_RECLED_CAPTION, IDC_R16_CLIP_CAPTION, IDC_R16_VIDRES_CAPTION,
                   IDC_R16_DATARATE_CAPTION,  IDC_R16_AUDIO_CAPTION,  IDC_R16_FLIP_CAPTION, IDC_R16_FPS_CAPTION,
                   IDC_R16_PHOTOSIZE_CAPTION, IDC_R16_TL_CAPTION};
  // Each pair maps a caption to its help string; every caption in arrCaptions has exactly one pair
  // here.
  c.arrHover = {
      {IDC_R16_LOOP_CAPTION, IDS_HELP_R16_LOOP},
      {IDC_R16_RECLED_CAPTION, IDS_HELP_REC_LED},
      {IDC_R16_FLIP_CAPTION, IDS_HELP_R16_FLIP},
      {IDC_R16_AUDIO_CAPTION, IDS_HELP_F1_AUDIO},
      {IDC_R16_CLIP_CAPTION, IDS_HELP_R16_CLIP},
      {IDC_R16_VIDRES_CAPTION, IDS_HELP_RESOLUTION},
      {IDC_R16_DATARATE_CAPTION, IDS_HELP_DATA_RATE},
      {IDC_R16_FPS_CAPTION, IDS_HELP_FRAME_RATE},
      {IDC_R16_PHOTOSIZE_CAPTION, IDS_HELP_R16_PHOTO_SIZE},
      {IDC_R16_TL_CAPTION, IDS_HELP_R16_TIME_LAPSE},
  };
  return c;
}

}  // namespace

CDlgFrameA2::CDlgFrameA2(const PageContext& ctx) : CTrackedPage(ctx, IDD_R16_RECORDING, Config()) {}
