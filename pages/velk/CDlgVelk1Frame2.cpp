/*
 * Runs the motion, G-sensor, WiFi, beeper and microphone page of the older Velk and, through the
 * protected constructor, its Plus twin. The radio buttons go to CVelkPage; at each page focus the
 * two WiFi rows are shown only from firmware 1087 on, and hover help comes from one fixed table.
 */
#include "pages/velk/CDlgVelk1Frame2.h"

#include "pages_ids.h"
#include "pages/velk/VelkHelpTable.h"

namespace {

// Older firmware has no WiFi.
constexpr LONGLONG kWiFiFirmware = 1087;
// The two WiFi captions with their Off and On buttons, shown or hidden together.
const int kWiFiControls[] = {IDC_V1_WIFIAUTO_CAPTION, IDC_V1_WIFIAUTO_OFF, IDC_V1_WIFIAUTO_ON,
                             IDC_V1_WIFIKEEP_CAPTION, IDC_V1_WIFIKEEP_OFF, IDC_V1_WIFIKEEP_ON};

SettingsPageConfig Frame2Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsBasic;
  c.nHoverTimerId = 1;
  c.nHitTest = kCaptionVisibleOnly;
  // The WiFi captions stay in this list while hidden; the visible-only hit test skips them.
  c.arrCaptions = {IDC_V1_MOTION_CAPTION,   IDC_V1_SENSITIVITY_CAPTION, IDC_V1_TIMEOUT_CAPTION, IDC_V1_GSENSOR_CAPTION,
                   IDC_V1_WIFIAUTO_CAPTION, IDC_V1_WIFIKEEP_CAPTION,    IDC_V1_BEEPER_CAPTION,  IDC_V1_EXTMIC_CAPTION};
  return c;
}

// The same on both twins and at every firmware; hidden captions are never hit.
const std::vector<VelkHelpRow>& Frame2Help() {
  static const std::vector<VelkHelpRow> rows = {
      HelpRow(IDC_V1_MOTION_CAPTION, {IDS_V2_HELP_MOTION, IDS_V2_HELP_MOTION_VIDEO_ONLY}),
      HelpRow(IDC_V1_SENSITIVITY_CAPTION, {IDS_HELP_MOTION_SENS}),
      // Language libraries without the longer timeout help have the short one.
      HelpRow(IDC_V1_TIMEOUT_CAPTION, {IDS_V2_HELP_MOTION_TIMEOUT, IDS_V2_HELP_MOTION_TIMEOUT_NOTE})
          .Fallback(IDS_HELP_MOTION_TIMEOUT),
      HelpRow(IDC_V1_GSENSOR_CAPTION, {IDS_V2_HELP_GSENSOR, IDS_V2_HELP_GSENSOR_LOOP}),
      HelpRow(IDC_V1_WIFIAUTO_CAPTION,
              {IDS_V2_HELP_WIFI_AUTO, IDS_V2_HELP_WIFI_AUTO_IGNORED, IDS_V2_HELP_WIFI_SEE_GUIDE}),
      HelpRow(IDC_V1_WIFIKEEP_CAPTION,
              {IDS_V2_HELP_WIFI_KEEP, IDS_V2_HELP_WIFI_KEEP_BATTERY, IDS_V2_HELP_WIFI_KEEP_4K}),
      HelpRow(IDC_V1_BEEPER_CAPTION, {IDS_V2_HELP_BEEPER}),
      HelpRow(IDC_V1_EXTMIC_CAPTION, {IDS_V2_HELP_EXT_MIC}),
  };
  return rows;
}

}  // namespace

CDlgVelk1Frame2::CDlgVelk1Frame2(const PageContext& ctx) : CDlgVelk1Frame2(ctx, IDD_VELK1_FRAME2) {}

// The Plus twin passes its own template; the button list is the same for both.
CDlgVelk1Frame2::CDlgVelk1Frame2(const PageContext& ctx, UINT nIdTemplate)
    : CVelkPage(ctx, nIdTemplate, Frame2Config(),
                {IDC_V1_MOTION_OFF,      IDC_V1_MOTION_ON,      IDC_V1_SENSITIVITY_HIGH, IDC_V1_SENSITIVITY_NORMAL,
                 IDC_V1_SENSITIVITY_LOW, IDC_V1_TIMEOUT_5S,     IDC_V1_TIMEOUT_15S,      IDC_V1_TIMEOUT_30S,
                 IDC_V1_TIMEOUT_60S,     IDC_V1_TIMEOUT_3M,     IDC_V1_TIMEOUT_5M,       IDC_V1_GSENSOR_OFF,
                 IDC_V1_GSENSOR_LOW,     IDC_V1_GSENSOR_MEDIUM, IDC_V1_GSENSOR_HIGH,     IDC_V1_WIFIAUTO_OFF,
                 IDC_V1_WIFIAUTO_ON,     IDC_V1_WIFIKEEP_OFF,   IDC_V1_WIFIKEEP_ON,      IDC_V1_BEEPER_OFF,
                 IDC_V1_BEEPER_ON,       IDC_V1_EXTMIC_DISABLE, IDC_V1_EXTMIC_ENABLE}) {}

const MessageMap* CDlgVelk1Frame2::GetMessageMap() const {
  static const MessageMap map(CVelkPage::GetMessageMap(), {msg::Message<WM_PAGE_FOCUS>(&CDlgVelk1Frame2::OnPageFocus)});
  return &map;
}

LRESULT CDlgVelk1Frame2::OnPageFocus(WPARAM wParam, LPARAM lParam) {
  // Example: firmware 1086 hides all six WiFi controls and 1087 shows them; the result then comes
  // from CSettingsPage::OnPageFocus.
  const bool bWiFi = GetFirmwareVersion() >= kWiFiFirmware;
  for (int nId : kWiFiControls) ShowControl(nId, bWiFi);
  return CSettingsPage::OnPageFocus(wParam, lParam);
}

BOOL CDlgVelk1Frame2::FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) {
  // false as the Plus flag: no row here has a model or firmware limit.
  return FindVelkHelp(*this, Frame2Help(), false, ptScreen, rcHit, strText);
}
