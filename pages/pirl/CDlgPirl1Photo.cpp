/*
 * Builds the Pirl photo page on CVelkPage: PhotoConfig names the captions and their help string
 * ids, and the constructor binds every radio choice of size, quality, time-lapse, its length,
 * burst, shutter delay and OSD.
 */
#include "pages/pirl/CDlgPirl1Photo.h"

#include "pages_ids.h"

namespace {

SettingsPageConfig PhotoConfig() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsPhoto;
  c.nHoverTimerId = 2;
  c.nHitTest = kCaptionVisibleOnly;
  c.arrCaptions = {IDC_P1_PHOTOSIZE_CAPTION, IDC_P1_PHOTOQ_CAPTION,  IDC_P1_TLAPSE_CAPTION,  IDC_P1_TLDUR_CAPTION,
                   IDC_P1_BURST_CAPTION,     IDC_P1_SHUTTER_CAPTION, IDC_P1_PHOTOOSD_CAPTION};
  // Only the OSD entry carries a second string id after its main help.
  c.arrHover = {
      {IDC_P1_PHOTOSIZE_CAPTION, IDS_O2_HELP_PHOTO_SIZE},
      {IDC_P1_PHOTOQ_CAPTION, IDS_P1_HELP_PHOTO_QUALITY},
      {IDC_P1_TLAPSE_CAPTION, IDS_P1_HELP_TIME_LAPSE},
      {IDC_P1_TLDUR_CAPTION, IDS_P1_HELP_TIME_LAPSE_LENGTH},
      {IDC_P1_BURST_CAPTION, IDS_P1_HELP_PHOTO_BURST},
      {IDC_P1_SHUTTER_CAPTION, IDS_P1_HELP_SHUTTER_DELAY},
      {IDC_P1_PHOTOOSD_CAPTION, IDS_P1_HELP_VIDEO_OSD, IDS_P1_HELP_OSD_TV_ONLY},
  };
  return c;
}

}  // namespace

// No methods are overridden, so hover text, hit tests and drawing all come from CVelkPage.
CDlgPirl1Photo::CDlgPirl1Photo(const PageContext& ctx)
    : CVelkPage(ctx, IDD_PIRL1_PHOTO, PhotoConfig(),
                {IDC_P1_PHOTOSIZE_2688, IDC_P1_PHOTOSIZE_2048, IDC_P1_PHOTOSIZE_1600,  IDC_P1_PHOTOSIZE_1920,
                 IDC_P1_PHOTOSIZE_1280, IDC_P1_PHOTOQ_NORMAL,  IDC_P1_PHOTOQ_FINE,     IDC_P1_PHOTOQ_SUPER,
                 IDC_P1_TLAPSE_OFF,     IDC_P1_TLAPSE_3S,      IDC_P1_TLAPSE_5S,       IDC_P1_TLAPSE_10S,
                 IDC_P1_TLAPSE_30S,     IDC_P1_TLAPSE_1M,      IDC_P1_TLDUR_UNLIMITED, IDC_P1_TLDUR_5M,
                 IDC_P1_TLDUR_10M,      IDC_P1_TLDUR_15M,      IDC_P1_TLDUR_20M,       IDC_P1_TLDUR_30M,
                 IDC_P1_TLDUR_60M,      IDC_P1_BURST_OFF,      IDC_P1_BURST_3,         IDC_P1_BURST_5,
                 IDC_P1_BURST_10,       IDC_P1_SHUTTER_OFF,    IDC_P1_SHUTTER_2S,      IDC_P1_SHUTTER_10S,
                 IDC_P1_SHUTTER_WAIT,   IDC_P1_PHOTOOSD_OFF,   IDC_P1_PHOTOOSD_ON}) {}
