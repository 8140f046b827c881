/*
 * Runs the Misc page on a tracked page. OnInitPage sets the limits of the file-name and custom-id
 * edits, and OnPageFocus resets the custom-id length for the current firmware. Edit changes and
 * leaving the file-name edit notify the main dialog. A note window, created at the first
 * OnFontsSet, explains motion detection and is shown or hidden with the page and the motion
 * choices. GetHoverText adjusts the help for the firmware before falling back to the inherited
 * text.
 */
#include "pages/orvian/CDlg1Frame2.h"

#include "pages_ids.h"
#include "controls/CMyEdit.h"
#include "pages/frames/PageTools.h"

namespace {

// For the custom id, the edit limit and the help text stay in step. At firmware 2042, both say
// four characters.
constexpr int kCustomIdLength = 16;
constexpr int kCustomIdLength2042 = 4;  // firmware 2.42 keeps only four characters
constexpr LONGLONG kFirmwareShortId = 2042;

SettingsPageConfig Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsBasic;
  c.nHoverTimerId = 2;
  c.nHitTest = kCaptionLowered | kCaptionVisibleOnly;
  c.arrCaptions = {IDC_MOTION_CAPTION, IDC_MOTIONSENS_CAPTION, IDC_MOTIONTIME_CAPTION, IDC_TVOUT_CAPTION,
                   IDC_WEBCAM_CAPTION, IDC_WEBCAMFLIP_CAPTION, IDC_FILENAME_CAPTION,   IDC_CUSTOMID_CAPTION};
  c.arrFonts = {{IDC_TVOUT_DISPLAY_MODE, kPageFontSmall}, {IDC_TVOUT_ASPECT_RATIO, kPageFontSmall}};
  c.arrHover = {
      {IDC_MOTION_CAPTION, IDS_HELP_MOTION},
      {IDC_MOTIONSENS_CAPTION, IDS_HELP_MOTION_SENS},
      {IDC_MOTIONTIME_CAPTION, IDS_HELP_MOTION_TIMEOUT},
      {IDC_TVOUT_CAPTION, IDS_HELP_TV_OUT, IDS_HELP_TV_OUT2},
      {IDC_TVOUT_DISPLAY_MODE, IDS_HELP_TV_STANDARD},
      {IDC_TVOUT_ASPECT_RATIO, IDS_HELP_TV_RATIO},
      {IDC_WEBCAM_CAPTION, IDS_HELP_WEBCAM},
      {IDC_WEBCAMFLIP_CAPTION, IDS_HELP_WEBCAM_FLIP, 0, 2002, IDS_HELP_NEEDS_FIRMWARE, L"2.02"},
      {IDC_FILENAME_CAPTION, IDS_HELP_FILE_NAME, 0, 2040, IDS_HELP_NEEDS_FIRMWARE, L"2.40"},
      {IDC_CUSTOMID_CAPTION, IDS_HELP_CUSTOM_ID, IDS_HELP_CUSTOM_ID2, 2042, IDS_HELP_NEEDS_FIRMWARE, L"2.42"},
  };
  return c;
}

}  // namespace

CDlg1Frame2::CDlg1Frame2(const PageContext& ctx) : CTrackedPage(ctx, IDD_ORVIAN_FW2_MISC, Config()) {}

const MessageMap* CDlg1Frame2::GetMessageMap() const {
  static const MessageMap map(CTrackedPage::GetMessageMap(),
                              {
                                  msg::Message<WM_PAGE_FOCUS>(&CDlg1Frame2::OnPageFocus),
                                  msg::ShowWindow(&CDlg1Frame2::OnShowWindow),
                                  msg::Control(EN_CHANGE, IDC_FILENAME_EDIT, &CDlg1Frame2::OnEditChange),
                                  msg::Control(EN_CHANGE, IDC_CUSTOMID_EDIT, &CDlg1Frame2::OnEditChange),
                                  msg::Control(EN_KILLFOCUS, IDC_FILENAME_EDIT, &CDlg1Frame2::OnFileNameKillFocus),
                              });
  return &map;
}

void CDlg1Frame2::OnInitPage() {
  if (CMyEdit* p = Edit(IDC_FILENAME_EDIT)) {
    p->m_bIdentifier = 1;
    // File names take four identifier characters.
    p->m_nMaxLength = 4;
  }
  if (CMyEdit* p = Edit(IDC_CUSTOMID_EDIT)) {
    p->m_bAlphaNumOnly = 1;
    p->m_nMaxLength = kCustomIdLength;
  }
}

void CDlg1Frame2::OnFontsSet() {
  // The first call creates the note and ends the init phase, and it shows nothing yet.
  if (!m_wndNote.m_hWnd) {
    // The note belongs to the page and stays inside it.
    m_wndNote.Create(this);
    m_wndNote.m_nTipStyle = CTipWnd::TIP_ABOVE | CTipWnd::TIP_NOEDGE;
    m_bInInit = FALSE;
    return;
  }
  // Later font changes show a visible note again, so it follows the new fonts.
  if (!m_bInInit && m_wndNote.IsWindowVisible()) ShowMotionDetectNote(1);
}

BOOL CDlg1Frame2::ReportsChangeFor(HWND hFocus) {
  const int nId = ::GetDlgCtrlID(hFocus);
  // The two edits return FALSE here, because their changes are reported through EN_CHANGE and
  // EN_KILLFOCUS instead.
  return nId != IDC_FILENAME_EDIT && nId != IDC_CUSTOMID_EDIT;
}

LRESULT CDlg1Frame2::OnPageFocus(WPARAM wParam, LPARAM lParam) {
  // Only a focus with wParam 0 resets the custom-id length. Firmware 2042 gets 4 characters and
  // any other firmware gets 16.
  if (wParam == 0)
    if (CMyEdit* p = Edit(IDC_CUSTOMID_EDIT))
      p->m_nMaxLength = GetFirmwareVersion() == kFirmwareShortId ? kCustomIdLength2042 : kCustomIdLength;
  return CSettingsPage::OnPageFocus(wParam, lParam);
}

void CDlg1Frame2::OnShowWindow(BOOL bShow, UINT) {
  // Default runs first, so the page's visibility has changed before the note checks it.
  Default();
  ShowMotionDetectNote(bShow ? 1 : 0);
}

// lParam 1 asks the main dialog only for the comparison while typing. Leaving the file-name edit
// sends 0.
void CDlg1Frame2::OnEditChange() { pages::NotifyModified(m_pMainDlg, 1); }

void CDlg1Frame2::OnFileNameKillFocus() { pages::NotifyModified(m_pMainDlg, 0); }

void CDlg1Frame2::ShowMotionDetectNote(int nShow) {
  if (!m_wndNote.m_hWnd) return;
  // nShow 0 always hides the note, and a negative nShow hides it when the page is not visible. The
  // note also stays hidden while motion detection is on or the high-sensitivity choice is
  // disabled.
  if (nShow == 0 || (nShow < 0 && !IsWindowVisible()) || IsChecked(IDC_MOTION_ON) ||
      !::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_MOTIONSENS_HIGH))) {
    m_wndNote.HideTip();
    return;
  }
  RECT rc;
  ::GetWindowRect(::GetDlgItem(m_hWnd, IDC_MOTION_CAPTION), &rc);
  // The note is placed at the motion caption's top-left corner in page coordinates.
  ScreenToClient(&rc);
  m_wndNote.ShowTip(pages::LoadText(IDS_MOTION_DETECT_NOTE), 0, FALSE, rc.left, rc.top);
}

BOOL CDlg1Frame2::FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) {
  // No help while the file-name caption is hidden: the engine hid the newer rows.
  if (!::IsWindowVisible(::GetDlgItem(m_hWnd, IDC_FILENAME_CAPTION))) return FALSE;
  return CTrackedPage::FindHoverTip(ptScreen, rcHit, strText);
}

CString CDlg1Frame2::GetHoverText(const HoverEntry& entry) {
  const LONGLONG fw = GetFirmwareVersion();
  switch (entry.nCtrlId) {
    case IDC_MOTION_CAPTION: {
      // For example, firmware 2010 gives the 2005 text plus the note that motion detection is
      // ignored. Firmware 500 gives the older text plus a needs-firmware note for "1.00".
      CString s = pages::LoadText(fw >= 2005 ? IDS_HELP_MOTION_2005 : IDS_HELP_MOTION);
      if (fw < 1000) s += pages::FirmwareNote(IDS_HELP_NEEDS_FIRMWARE, L"1.00");
      if (fw >= 2000) s += pages::LoadText(IDS_HELP_MOTION_IGNORED);
      return s;
    }
    case IDC_MOTIONSENS_CAPTION:
      return fw < 2035 ? pages::LoadText(IDS_HELP_MOTION_SENS)
                       : pages::LoadText(IDS_HELP_MOTION_SENS_2035) + pages::LoadText(IDS_HELP_MOTION_VALID);
    case IDC_MOTIONTIME_CAPTION:
      return fw < 2035 ? pages::LoadText(IDS_HELP_MOTION_TIMEOUT)
                       : pages::LoadText(IDS_HELP_MOTION_TIMEOUT_2035) + pages::LoadText(IDS_HELP_MOTION_VALID);
    case IDC_CUSTOMID_CAPTION:
      if (fw == kFirmwareShortId) {
        CString s = pages::LoadText(IDS_HELP_CUSTOM_ID) + pages::LoadText(IDS_HELP_CUSTOM_ID2);
        // At firmware 2042, the help's "16" becomes "4" to match the shorter edit limit.
        s.Replace(L"16", L"4");
        return s;
      }
      break;
  }
  return CTrackedPage::GetHoverText(entry);
}
