/*
 * Builds the Pirl basic settings page on CVelkPage. Frame1Config names the captions, gives the
 * TV-out note the small font and maps captions and the note to help strings, and the constructor
 * binds every radio choice. OnCtlColor colours the note like the captions, and GetHoverText adds a
 * firmware note to the full-screen help.
 */
#include "pages/pirl/CDlgPirl1Frame1.h"

#include "pages_ids.h"
#include "platform/CDC.h"
#include "pages/pirl/PirlHelp.h"

namespace {

// Full-screen video out came with this firmware.
constexpr LONGLONG kFullScreenFirmware = 90;

SettingsPageConfig Frame1Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsBasic;
  c.nHoverTimerId = 1;
  c.nHitTest = kCaptionVisibleOnly;
  c.arrCaptions = {IDC_P1_SYNC_CAPTION,    IDC_P1_LED_CAPTION,     IDC_P1_STAMP_CAPTION,  IDC_P1_ROTATE_CAPTION,
                   IDC_P1_FREQ_CAPTION,    IDC_P1_TVOUT_CAPTION,   IDC_P1_TVFULL_CAPTION, IDC_P1_DATEFMT_CAPTION,
                   IDC_P1_STANDBY_CAPTION, IDC_P1_AUTOREC_CAPTION, IDC_P1_LANG_CAPTION};
  c.arrFonts = {{IDC_P1_TVOUT_NOTE, kPageFontSmall}};
  c.arrHover = {
      {IDC_P1_DATEFMT_CAPTION, IDS_HELP_DATE_FORMAT},
      {IDC_P1_SYNC_CAPTION, IDS_HELP_SYNC},
      {IDC_P1_LED_CAPTION, IDS_HELP_REC_LED},
      {IDC_P1_STAMP_CAPTION, IDS_P1_HELP_TIME_STAMP, IDS_P1_HELP_STAMP_WITH_STABILIZER},
      {IDC_P1_ROTATE_CAPTION, IDS_HELP_VIDEO_FLIP},
      {IDC_P1_STANDBY_CAPTION, IDS_HELP_STANDBY},
      {IDC_P1_AUTOREC_CAPTION, IDS_P1_HELP_AUTOREC_POWER},
      {IDC_P1_LANG_CAPTION, IDS_P1_HELP_OSD_LANGUAGE},
      {IDC_P1_FREQ_CAPTION, IDS_HELP_FREQUENCY},
      {IDC_P1_TVOUT_CAPTION, IDS_HELP_TV_OUT},
      {IDC_P1_TVOUT_NOTE, IDS_HELP_TV_STANDARD},
      {IDC_P1_TVFULL_CAPTION, IDS_P1_HELP_TV_FULL},
  };
  return c;
}

}  // namespace

CDlgPirl1Frame1::CDlgPirl1Frame1(const PageContext& ctx)
    : CVelkPage(
          ctx, IDD_PIRL1_FRAME1, Frame1Config(),
          {IDC_P1_SYNC_NO,     IDC_P1_SYNC_YES,       IDC_P1_LED_OFF,     IDC_P1_LED_ON,          IDC_P1_STAMP_OFF,
           IDC_P1_STAMP_DATE,  IDC_P1_STAMP_DATETIME, IDC_P1_ROTATE_NO,   IDC_P1_ROTATE_INVERTED, IDC_P1_FREQ_50,
           IDC_P1_FREQ_60,     IDC_P1_TVOUT_NTSC,     IDC_P1_TVOUT_PAL,   IDC_P1_TVFULL_NORMAL,   IDC_P1_TVFULL_FULL,
           IDC_P1_DATEFMT_YMD, IDC_P1_DATEFMT_MDY,    IDC_P1_DATEFMT_DMY, IDC_P1_STANDBY_OFF,     IDC_P1_STANDBY_30S,
           IDC_P1_STANDBY_1M,  IDC_P1_STANDBY_3M,     IDC_P1_STANDBY_5M,  IDC_P1_AUTOREC_OFF,     IDC_P1_AUTOREC_ON,
           IDC_P1_LANG_EN,     IDC_P1_LANG_DE,        IDC_P1_LANG_FR,     IDC_P1_LANG_ES,         IDC_P1_LANG_IT,
           IDC_P1_LANG_RU}) {}

// Chains to the inherited map and adds only the CTLCOLOR handler.
const MessageMap* CDlgPirl1Frame1::GetMessageMap() const {
  static const MessageMap map(CVelkPage::GetMessageMap(), {msg::CtlColor(&CDlgPirl1Frame1::OnCtlColor)});
  return &map;
}

HBRUSH CDlgPirl1Frame1::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  // The inherited handler runs first so its brush and DC settings stay. Only the note's text
  // colour is then changed, and nothing changes while no model colour is set.
  HBRUSH hbr = CVelkPage::OnCtlColor(pDC, pWnd, nCtlColor);
  // The display-mode note reads as part of its caption.
  if (m_pModelColor && pWnd && pWnd->m_hWnd == ::GetDlgItem(m_hWnd, IDC_P1_TVOUT_NOTE))
    pDC->SetTextColor(*m_pModelColor);
  return hbr;
}

CString CDlgPirl1Frame1::GetHoverText(const HoverEntry& entry) {
  // Every entry except the full-screen caption keeps the inherited text.
  if (entry.nCtrlId != IDC_P1_TVFULL_CAPTION) return CVelkPage::GetHoverText(entry);
  CString strText = JoinedHelp({IDS_P1_HELP_TV_FULL, IDS_P1_HELP_TV_FULL_MONITOR, IDS_P1_HELP_TV_FULL_PREVIEW});
  // No note while no firmware was read.
  const LONGLONG nFirmware = GetFirmwareVersion();
  // Firmware 85 adds the 0.90 note, while 0 or 90 add none. A help text that is empty in the
  // current language never gets a note of its own.
  if (!strText.IsEmpty() && nFirmware > 0 && nFirmware < kFullScreenFirmware) strText += FirmwareNote(L"0.90");
  return strText;
}
