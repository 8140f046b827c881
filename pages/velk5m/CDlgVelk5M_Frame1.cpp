/*
 * Sets up the Velk 5M camera's basic settings page. All of its behaviour comes from the CVelkPage
 * configuration and button list built here.
 */
#include "pages/velk5m/CDlgVelk5M_Frame1.h"

#include "pages_ids.h"

namespace {

SettingsPageConfig Frame1Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsBasic;
  c.nHoverTimerId = 1;
  c.nHitTest = kCaptionVisibleOnly;
  c.arrCaptions = {IDC_V5M_SYNC_CAPTION,    IDC_V5M_DATEFMT_CAPTION,  IDC_V5M_FREQ_CAPTION,  IDC_V5M_TVOUT_CAPTION,
                   IDC_V5M_POWERON_CAPTION, IDC_V5M_POWEROFF_CAPTION, IDC_V5M_EXTREC_CAPTION};
  // The TV-out note is drawn in the small font and has help of its own.
  c.arrFonts = {{IDC_V5M_TVOUT_NOTE, kPageFontSmall}};
  // "Power-Off Standby" has no help: resting on it hides any tip.
  c.arrHover = {{IDC_V5M_DATEFMT_CAPTION, IDS_HELP_DATE_FORMAT},   {IDC_V5M_SYNC_CAPTION, IDS_HELP_SYNC},
                {IDC_V5M_EXTREC_CAPTION, IDS_V5M_HELP_EXT_RECORD}, {IDC_V5M_POWEROFF_CAPTION, 0},
                {IDC_V5M_POWERON_CAPTION, IDS_HELP_POWER_ON_MODE}, {IDC_V5M_FREQ_CAPTION, IDS_HELP_FREQUENCY},
                {IDC_V5M_TVOUT_CAPTION, IDS_HELP_TV_OUT},          {IDC_V5M_TVOUT_NOTE, IDS_HELP_TV_STANDARD}};
  return c;
}

}  // namespace

// The clock, date-format, frequency, TV-out, power-on, standby and external-recording buttons are
// handed to CVelkPage.
CDlgVelk5M_Frame1::CDlgVelk5M_Frame1(const PageContext& ctx)
    : CVelkPage(ctx, IDD_VELK5M_FRAME1, Frame1Config(),
                {IDC_V5M_SYNC_NO, IDC_V5M_SYNC_YES, IDC_V5M_DATEFMT_YMD, IDC_V5M_DATEFMT_MDY, IDC_V5M_DATEFMT_DMY,
                 IDC_V5M_FREQ_50, IDC_V5M_FREQ_60, IDC_V5M_TVOUT_NTSC, IDC_V5M_TVOUT_PAL, IDC_V5M_POWERON_MODE1,
                 IDC_V5M_POWERON_MODE2, IDC_V5M_POWERON_PHOTO, IDC_V5M_POWEROFF_OFF, IDC_V5M_POWEROFF_30S,
                 IDC_V5M_POWEROFF_1M, IDC_V5M_POWEROFF_2M, IDC_V5M_EXTREC_OFF, IDC_V5M_EXTREC_ON}) {}
