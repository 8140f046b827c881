/*
 * Builds the Pirl2 basic page on the tracked page from a caption list and a hover table. It also
 * supplies Pirl2PageConfig, the common settings that the basic and photo configs build on.
 */
#include "pages/pirl2/CDlgPirl2Frame1.h"

#include "res/pages_ids.h"

// Both vectors are taken by value and moved in, so callers passing temporaries copy nothing.
SettingsPageConfig Pirl2PageConfig(UINT nFonts, UINT nHoverTimerId, std::vector<int> captions,
                                   std::vector<HoverEntry> hover) {
  SettingsPageConfig c;
  c.nFonts = nFonts;
  c.nHoverTimerId = nHoverTimerId;
  // Captions are hit only while visible; the advanced pages add kCaptionLowered on top of this.
  c.nHitTest = kCaptionVisibleOnly;
  c.arrCaptions = std::move(captions);
  c.arrHover = std::move(hover);
  return c;
}

namespace {

// Twelve captions and fourteen hover entries; the two auto-record choices are the only entries
// that carry help without being captions.
SettingsPageConfig Config() {
  return Pirl2BasicPageConfig(
      {IDC_P2_DATE_CAPTION, IDC_P2_SYNC_CAPTION, IDC_P2_LED_CAPTION, IDC_P2_ROTATE_CAPTION, IDC_P2_POWERON_CAPTION,
       IDC_P2_BUTTON_CAPTION, IDC_P2_STANDBY_CAPTION, IDC_P2_AUTOREC_CAPTION, IDC_P2_FREQ_CAPTION,
       IDC_P2_MOTION_CAPTION, IDC_P2_MOTIONSENS_CAPTION, IDC_P2_MOTIONTIME_CAPTION},
      {
          {IDC_P2_DATE_CAPTION, IDS_HELP_DATE_FORMAT},
          {IDC_P2_SYNC_CAPTION, IDS_HELP_SYNC},
          {IDC_P2_LED_CAPTION, IDS_HELP_REC_LED},
          {IDC_P2_ROTATE_CAPTION, IDS_HELP_ROTATE_IMAGE},
          {IDC_P2_POWERON_CAPTION, IDS_HELP_POWER_ON_MODE},
          {IDC_P2_BUTTON_CAPTION, IDS_HELP_BUTTON_ON, IDS_HELP_BUTTON_DELAY},
          {IDC_P2_STANDBY_CAPTION, IDS_HELP_STANDBY},
          {IDC_P2_AUTOREC_CAPTION, IDS_HELP_AUTOREC_POWER},
          {IDC_P2_AUTOREC_DISABLE, IDS_HELP_AUTOREC_DISABLE},
          {IDC_P2_AUTOREC_ENABLE, IDS_HELP_AUTOREC_ENABLE},
          {IDC_P2_FREQ_CAPTION, IDS_HELP_FREQUENCY},
          {IDC_P2_MOTION_CAPTION, IDS_HELP_MOTION_DETECT},
          {IDC_P2_MOTIONSENS_CAPTION, IDS_HELP_MOTION_SENS},
          {IDC_P2_MOTIONTIME_CAPTION, IDS_HELP_MOTION_TIMEOUT},
      });
}

}  // namespace

// The Pirl2 page uses its own template with the tables above.
CDlgPirl2Frame1::CDlgPirl2Frame1(const PageContext& ctx) : CTrackedPage(ctx, IDD_PIRL2_FRAME1, Config()) {}

CDlgPirl2Frame1::CDlgPirl2Frame1(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config)
    : CTrackedPage(ctx, nIdTemplate, std::move(config)) {}
