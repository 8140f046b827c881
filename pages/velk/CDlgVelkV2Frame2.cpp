/*
 * Sets up the misc-settings page of the Velk from firmware 2033 and its Plus twin. The config
 * lists the captions and hover help, and the constructor passes every radio button, the WiFi ones
 * included. On each page focus the six WiFi controls are shown only for firmware 1087 or later,
 * then CSettingsPage's focus handler runs. GetHoverText replaces the motion-timeout help with the
 * short string when the entry's text cannot be loaded or is empty. It also appends a third string
 * to both WiFi captions.
 */
#include "pages/velk/CDlgVelkV2Frame2.h"

#include "pages_ids.h"

namespace {

// Firmware without WiFi hides the WiFi groups; an unknown firmware counts as such.
constexpr LONGLONG kWiFiFirmware = 1087;
// These six are shown and hidden together: both WiFi captions and their off and on buttons.
const int kWiFiControls[] = {IDC_V2_WIFIAUTO_CAPTION, IDC_V2_WIFIAUTO_OFF, IDC_V2_WIFIAUTO_ON,
                             IDC_V2_WIFIKEEP_CAPTION, IDC_V2_WIFIKEEP_OFF, IDC_V2_WIFIKEEP_ON};

SettingsPageConfig Frame2Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsBasic;
  c.nHoverTimerId = 1;
  c.nHitTest = kCaptionVisibleOnly;
  c.arrCaptions = {IDC_V2_MOTION_CAPTION,   IDC_V2_SENSITIVITY_CAPTION, IDC_V2_TIMEOUT_CAPTION, IDC_V2_GSENSOR_CAPTION,
                   IDC_V2_WIFIAUTO_CAPTION, IDC_V2_WIFIKEEP_CAPTION,    IDC_V2_BEEPER_CAPTION};
  // The WiFi captions keep their hover entries even while OnPageFocus hides them.
  c.arrHover = {
      {IDC_V2_MOTION_CAPTION, IDS_V2_HELP_MOTION, IDS_V2_HELP_MOTION_VIDEO_ONLY},
      {IDC_V2_SENSITIVITY_CAPTION, IDS_HELP_MOTION_SENS},
      {IDC_V2_TIMEOUT_CAPTION, IDS_V2_HELP_MOTION_TIMEOUT, IDS_V2_HELP_MOTION_TIMEOUT_NOTE},
      {IDC_V2_GSENSOR_CAPTION, IDS_V2_HELP_GSENSOR, IDS_V2_HELP_GSENSOR_LOOP},
      {IDC_V2_WIFIAUTO_CAPTION, IDS_V2_HELP_WIFI_AUTO, IDS_V2_HELP_WIFI_AUTO_IGNORED},
      {IDC_V2_WIFIKEEP_CAPTION, IDS_V2_HELP_WIFI_KEEP, IDS_V2_HELP_WIFI_KEEP_BATTERY},
      {IDC_V2_BEEPER_CAPTION, IDS_V2_HELP_BEEPER},
  };
  return c;
}

}  // namespace

CDlgVelkV2Frame2::CDlgVelkV2Frame2(const PageContext& ctx) : CDlgVelkV2Frame2(ctx, IDD_VELKV2_FRAME2) {}

CDlgVelkV2Frame2::CDlgVelkV2Frame2(const PageContext& ctx, UINT nIdTemplate)
    : CVelkPage(ctx, nIdTemplate, Frame2Config(),
                {IDC_V2_MOTION_OFF,      IDC_V2_MOTION_ON,      IDC_V2_SENSITIVITY_HIGH, IDC_V2_SENSITIVITY_NORMAL,
                 IDC_V2_SENSITIVITY_LOW, IDC_V2_TIMEOUT_5S,     IDC_V2_TIMEOUT_15S,      IDC_V2_TIMEOUT_30S,
                 IDC_V2_TIMEOUT_60S,     IDC_V2_TIMEOUT_3M,     IDC_V2_TIMEOUT_5M,       IDC_V2_GSENSOR_OFF,
                 IDC_V2_GSENSOR_LOW,     IDC_V2_GSENSOR_MEDIUM, IDC_V2_GSENSOR_HIGH,     IDC_V2_BEEPER_OFF,
                 IDC_V2_BEEPER_ON,       IDC_V2_WIFIAUTO_OFF,   IDC_V2_WIFIAUTO_ON,      IDC_V2_WIFIKEEP_OFF,
                 IDC_V2_WIFIKEEP_ON}) {}

const MessageMap* CDlgVelkV2Frame2::GetMessageMap() const {
  static const MessageMap map(CVelkPage::GetMessageMap(),
                              {msg::Message<WM_PAGE_FOCUS>(&CDlgVelkV2Frame2::OnPageFocus)});
  return &map;
}

LRESULT CDlgVelkV2Frame2::OnPageFocus(WPARAM wParam, LPARAM lParam) {
  // For example, 1086 hides the WiFi groups and 1087 shows them.
  const bool bWiFi = GetFirmwareVersion() >= kWiFiFirmware;
  for (int nId : kWiFiControls) ShowControl(nId, bWiFi);
  // Calls CSettingsPage's handler directly after the WiFi controls are set.
  return CSettingsPage::OnPageFocus(wParam, lParam);
}

CString CDlgVelkV2Frame2::GetHoverText(const HoverEntry& entry) {
  CString strText, strMore;
  // Language libraries without the longer motion timeout help have the short one.
  if (entry.nCtrlId == IDC_V2_TIMEOUT_CAPTION && (!strText.LoadString(entry.nTextId) || strText.IsEmpty())) {
    // Returns the short string alone, without going through CVelkPage::GetHoverText.
    strText.LoadString(IDS_HELP_MOTION_TIMEOUT);
    return strText;
  }
  strText = CVelkPage::GetHoverText(entry);
  // Only the two WiFi captions get a third string; 0 for every other caption means nothing is
  // appended.
  const UINT nThird = entry.nCtrlId == IDC_V2_WIFIAUTO_CAPTION   ? IDS_V2_HELP_WIFI_SEE_GUIDE
                      : entry.nCtrlId == IDC_V2_WIFIKEEP_CAPTION ? IDS_V2_HELP_WIFI_KEEP_4K
                                                                 : 0;
  // For the WiFi-keep caption, the 4K string follows what the base built from its two entries. A
  // string that cannot be loaded adds nothing.
  if (nThird && strMore.LoadString(nThird)) strText += strMore;
  return strText;
}
