/*
 * Builds the Basic Settings page on a tracked page. Its configuration lists captions and hover
 * help. The disconnect choices follow the camera firmware: OnInitPage saves two captions once, and
 * each OnPageFocus either relabels and hides choices for short-list firmware or restores the full
 * list.
 */
#include "pages/orvian/CDlg1Frame1.h"

#include "pages_ids.h"

namespace {

SettingsPageConfig Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsBasic;
  c.nHoverTimerId = 1;
  c.nHitTest = 0;
  c.arrCaptions = {IDC_SYNC_CAPTION,      IDC_DATEFMT_CAPTION, IDC_RECLED_CAPTION,     IDC_PONMODE_CAPTION,
                   IDC_PONDELAY_CAPTION,  IDC_STANDBY_CAPTION, IDC_DISCONNECT_CAPTION, IDC_AUTOREC_CAPTION,
                   IDC_USBCHARGE_CAPTION, IDC_FREQ_CAPTION,    IDC_LENS_CAPTION,       IDC_FILESYS_CAPTION};
  // Version numbers beside a version text follow the page's firmware scale, where 2002 stands for
  // "2.02".
  c.arrHover = {
      {IDC_DATEFMT_CAPTION, IDS_HELP_DATE_FORMAT, 0, 2002, IDS_HELP_NEEDS_FIRMWARE, L"2.02"},
      {IDC_SYNC_CAPTION, IDS_HELP_SYNC},
      {IDC_RECLED_CAPTION, IDS_HELP_REC_LED},
      {IDC_PONMODE_CAPTION, IDS_HELP_POWER_ON_MODE},
      {IDC_PONDELAY_CAPTION, IDS_HELP_POWER_ON_DELAY},
      {IDC_STANDBY_CAPTION, IDS_HELP_STANDBY},
      {IDC_DISCONNECT_CAPTION, IDS_HELP_DISCONNECT, IDS_HELP_DISCONNECT2},
      {IDC_USBCHARGE_CAPTION, IDS_HELP_USB_CHARGE, IDS_HELP_USB_CHARGE2},
      {IDC_AUTOREC_CAPTION, IDS_HELP_AUTO_RECORD, IDS_HELP_AUTO_RECORD2},
      {IDC_AUTOREC_OFF, IDS_HELP_AUTO_RECORD_OFF, 0, 0, 0, nullptr, TRUE},
      {IDC_AUTOREC_BUTTON_ONLY, IDS_HELP_AUTO_RECORD_BUTTON, 0, 0, 0, nullptr, TRUE},
      {IDC_AUTOREC_EXTERNAL_ONLY, IDS_HELP_AUTO_RECORD_EXTERNAL, 0, 0, 0, nullptr, TRUE},
      {IDC_AUTOREC_BOTH, IDS_HELP_AUTO_RECORD_BOTH, 0, 0, 0, nullptr, TRUE},
      {IDC_LENS_CAPTION, IDS_HELP_LENS, 0, 2029, IDS_HELP_LENS_C_NOTE, nullptr},
      {IDC_FILESYS_CAPTION, IDS_HELP_FILE_SYSTEM, 0, 2013, IDS_HELP_NEEDS_FIRMWARE, L"2.13"},
      {IDC_FREQ_CAPTION, IDS_HELP_FREQUENCY},
  };
  return c;
}

// Firmware up to 2.34 offers only three disconnect delays; the third is "Disabled".
bool HasShortDisconnectList(LONGLONG nFirmware) { return nFirmware >= 1 && nFirmware <= 2034; }

}  // namespace

CDlg1Frame1::CDlg1Frame1(const PageContext& ctx) : CTrackedPage(ctx, IDD_ORVIAN_FW2_BASIC, Config()) {}

const MessageMap* CDlg1Frame1::GetMessageMap() const {
  static const MessageMap map(CTrackedPage::GetMessageMap(), {
                                                                 msg::Message<WM_PAGE_FOCUS>(&CDlg1Frame1::OnPageFocus),
                                                             });
  return &map;
}

void CDlg1Frame1::OnInitPage() {
  // The template captions are kept so a later focus with newer firmware can restore the 30-second
  // text after a short-list relabel.
  m_strCaption30Secs = ItemText(IDC_DISCONNECT_30_SECS);
  m_strCaptionDisabled = ItemText(IDC_DISCONNECT_DISABLED);
}

LRESULT CDlg1Frame1::OnPageFocus(WPARAM wParam, LPARAM lParam) {
  const bool bShort = HasShortDisconnectList(GetFirmwareVersion());
  // In the short list, the 30-second button carries the "Disabled" caption, and the other three
  // choices are hidden.
  SetDlgItemText(IDC_DISCONNECT_30_SECS, bShort ? m_strCaptionDisabled : m_strCaption30Secs);
  ShowIds({IDC_DISCONNECT_60_SECS, IDC_DISCONNECT_DISABLED, IDC_DISCONNECT_MOTION_DETECT}, bShort ? SW_HIDE : SW_SHOW);
  return CSettingsPage::OnPageFocus(wParam, lParam);
}
