/*
 * Configures the basic-settings page for firmware 1 to 1999; all behaviour comes from the base
 * page. The config gives the fonts, hover timer 1, no hit-test flags, the captions that take the
 * model colour, three font overrides for the TV rows and the hover help.
 */
#include "pages/orvian/CDlgFrame1.h"

#include "pages_ids.h"

namespace {

// The firmware whose record first carries a setting: 0.48 most of them, 0.50 the frequency.
constexpr LONGLONG kSplitSettings = 48;
// The frequency threshold: its entry names "0.50" in the firmware note.
constexpr LONGLONG kFrequency = 50;

SettingsPageConfig Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsBasic;
  c.nHoverTimerId = 1;
  // No hit-test flags, unlike the photo and video pages, which use kCaptionLowered.
  c.nHitTest = 0;
  // The notes of the TV rows take the small font; every caption takes the model colour.
  c.arrCaptions = {IDC_F1_SYNC_CAPTION,        IDC_F1_STAMP_CAPTION,      IDC_F1_LENS_CAPTION,
                   IDC_F1_FREQ_CAPTION,        IDC_F1_TVOUT_CAPTION,      IDC_F1_TVOUT_MODE_CAPTION,
                   IDC_F1_TVOUT_RATIO_CAPTION, IDC_F1_AUTOREC_CAPTION,    IDC_F1_PONDELAY_CAPTION,
                   IDC_F1_STANDBY_CAPTION,     IDC_F1_DISCONNECT_CAPTION, IDC_F1_USBCHARGE_CAPTION,
                   IDC_F1_BEEPER_CAPTION};
  // The two TV note captions take the small font and the TV-out caption the title font; the other
  // captions keep the page fonts.
  c.arrFonts = {{IDC_F1_TVOUT_MODE_CAPTION, kPageFontSmall},
                {IDC_F1_TVOUT_RATIO_CAPTION, kPageFontSmall},
                {IDC_F1_TVOUT_CAPTION, kPageFontTitle}};
  // One note string is shared by every entry that carries a threshold.
  const UINT kNote = IDS_HELP_NEEDS_FIRMWARE;
  // Entries with kSplitSettings carry the 0.48 threshold with the note; the frequency entry adds
  // its version text. The trailing TRUE marks the auto-record buttons, which are not captions.
  c.arrHover = {
      {IDC_F1_SYNC_CAPTION, IDS_HELP_SYNC},
      {IDC_F1_STAMP_CAPTION, IDS_HELP_F1_STAMP},
      {IDC_F1_PONDELAY_CAPTION, IDS_HELP_POWER_ON_DELAY},
      {IDC_F1_STANDBY_CAPTION, IDS_HELP_STANDBY},
      {IDC_F1_DISCONNECT_CAPTION, IDS_HELP_DISCONNECT, 0, kSplitSettings, kNote},
      {IDC_F1_USBCHARGE_CAPTION, IDS_HELP_USB_CHARGE, IDS_HELP_USB_CHARGE2},
      {IDC_F1_AUTOREC_CAPTION, IDS_HELP_F1_AUTO_RECORD},
      {IDC_F1_AUTOREC_OFF, IDS_HELP_AUTO_RECORD_OFF, 0, 0, 0, nullptr, TRUE},
      {IDC_F1_AUTOREC_BUTTON, IDS_HELP_AUTO_RECORD_BUTTON, 0, kSplitSettings, kNote, nullptr, TRUE},
      {IDC_F1_AUTOREC_EXTERNAL, IDS_HELP_AUTO_RECORD_EXTERNAL, 0, kSplitSettings, kNote, nullptr, TRUE},
      {IDC_F1_AUTOREC_BOTH, IDS_HELP_AUTO_RECORD_BOTH, 0, 0, 0, nullptr, TRUE},
      {IDC_F1_TVOUT_CAPTION, IDS_HELP_TV_OUT},
      {IDC_F1_TVOUT_MODE_CAPTION, IDS_HELP_TV_STANDARD},
      {IDC_F1_TVOUT_RATIO_CAPTION, IDS_HELP_TV_RATIO},
      {IDC_F1_LENS_CAPTION, IDS_HELP_LENS, 0, kSplitSettings, kNote},
      {IDC_F1_FREQ_CAPTION, IDS_HELP_FREQUENCY, 0, kFrequency, kNote, L"0.50"},
  };
  return c;
}

}  // namespace

CDlgFrame1::CDlgFrame1(const PageContext& ctx) : COrvianFW1Page(ctx, IDD_ORVIAN_FW1_BASIC, Config()) {}
