/*
 * Sets up the Velk 4K camera-wide page. It has a hover table, a small font for the TV-out note and
 * the radio list. The WiFi reset row is hidden at init. Gravity sensor help is built here from two
 * strings; other help comes from the base page.
 */
#include "pages/velk4k/CDlgVelk4K_Frame1.h"

#include "pages_ids.h"
#include "pages/velk4k/Velk4KHelp.h"

namespace {

// Hover timer 1. The TV-out note gets the small font and its own help entry.
SettingsPageConfig Frame1Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsBasic;
  c.nHoverTimerId = 1;
  c.nHitTest = kCaptionLowered | kCaptionVisibleOnly;
  c.arrCaptions = {IDC_4K_SYNC_CAPTION,    IDC_4K_FREQ_CAPTION,     IDC_4K_TVOUT_CAPTION, IDC_4K_DATEFMT_CAPTION,
                   IDC_4K_STANDBY_CAPTION, IDC_4K_AUTOREC_CAPTION,  IDC_4K_LANG_CAPTION,  IDC_4K_GSENSOR_CAPTION,
                   IDC_4K_BEEPER_CAPTION,  IDC_4K_WIFIRESET_CAPTION};
  c.arrFonts = {{IDC_4K_TVOUT_NOTE, kPageFontSmall}};
  c.arrHover = {
      {IDC_4K_DATEFMT_CAPTION, IDS_HELP_DATE_FORMAT},  {IDC_4K_SYNC_CAPTION, IDS_HELP_SYNC},
      {IDC_4K_STANDBY_CAPTION, IDS_HELP_STANDBY},      {IDC_4K_AUTOREC_CAPTION, IDS_O2_HELP_AUTO_RECORD},
      {IDC_4K_LANG_CAPTION, IDS_4K_HELP_OSD_LANGUAGE}, {IDC_4K_GSENSOR_CAPTION, IDS_4K_HELP_GSENSOR},
      {IDC_4K_BEEPER_CAPTION, IDS_4K_HELP_BEEPER},     {IDC_4K_FREQ_CAPTION, IDS_HELP_FREQUENCY},
      {IDC_4K_TVOUT_CAPTION, IDS_HELP_TV_OUT},         {IDC_4K_TVOUT_NOTE, IDS_HELP_TV_STANDARD},
  };
  return c;
}

}  // namespace

// The list includes the WiFi reset choices even though OnInitPage hides them.
CDlgVelk4K_Frame1::CDlgVelk4K_Frame1(const PageContext& ctx)
    : CVelkPage(ctx, IDD_VELK4K_FRAME1, Frame1Config(),
                {IDC_4K_SYNC_NO,          IDC_4K_SYNC_YES,       IDC_4K_DATEFMT_YMD,   IDC_4K_DATEFMT_MDY,
                 IDC_4K_DATEFMT_DMY,      IDC_4K_FREQ_50,        IDC_4K_FREQ_60,       IDC_4K_TVOUT_NTSC,
                 IDC_4K_TVOUT_PAL,        IDC_4K_WIFIRESET_NO,   IDC_4K_WIFIRESET_YES, IDC_4K_BEEPER_OFF,
                 IDC_4K_BEEPER_LOW,       IDC_4K_BEEPER_MIDDLE,  IDC_4K_BEEPER_HIGH,   IDC_4K_GSENSOR_OFF,
                 IDC_4K_GSENSOR_LOW,      IDC_4K_GSENSOR_MEDIUM, IDC_4K_GSENSOR_HIGH,  IDC_4K_STANDBY_OFF,
                 IDC_4K_STANDBY_30S,      IDC_4K_STANDBY_1M,     IDC_4K_AUTOREC_OFF,   IDC_4K_AUTOREC_BUTTON,
                 IDC_4K_AUTOREC_EXTERNAL, IDC_4K_AUTOREC_BOTH,   IDC_4K_LANG_EN,       IDC_4K_LANG_SC,
                 IDC_4K_LANG_TC}) {}

CString CDlgVelk4K_Frame1::GetHoverText(const HoverEntry& entry) {
  // Every control except the gravity sensor caption takes the base page's text.
  if (entry.nCtrlId != IDC_4K_GSENSOR_CAPTION) return CVelkPage::GetHoverText(entry);
  // This camera keeps flagged files in its EVENT folder.
  CString strText = velk4khelp::Join({IDS_4K_HELP_GSENSOR});
  // Only the first string is rewritten, since the loop string is appended after Replace.
  strText.Replace(L"LOCKED", L"EVENT");
  return strText + velk4khelp::Join({IDS_4K_HELP_GSENSOR_LOOP});
}

void CDlgVelk4K_Frame1::OnInitPage() {
  // The camera takes the WiFi reset, but the page never offers it.
  for (int nId : {IDC_4K_WIFIRESET_CAPTION, IDC_4K_WIFIRESET_NO, IDC_4K_WIFIRESET_YES}) ShowControl(nId, false);
}
