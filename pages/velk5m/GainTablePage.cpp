/*
 * Drives the nine gain edits of a custom white-balance page from a GainTableLayout. The
 * constructor turns the layout into the base page's fonts and captions, DoDataExchange binds the
 * edits and value labels, and OnInitPage ties each spin to its edit within nMin..nMax. Typing
 * copies the spin's position into the value label and reports a change. Clicking a value label
 * puts the remembered gain back. Leaving an edit strips leading zeros and brings back the
 * remembered digits when the number is out of range. Colours apply only after SetCameraInfo has
 * been given a non-null CameraInfo.
 */
#include "pages/velk5m/GainTablePage.h"

#include <commctrl.h>

#include "platform/CDC.h"
#include "platform/CDataExchange.h"
#include "pages/frames/DigitsToInt.h"
#include "pages/frames/PageTools.h"

namespace {

// Text colour of a "Custom 1" edit and of its row label while the edit's number lies outside
// nMin..nMax.
constexpr COLORREF kOutsideColor = RGB(255, 0, 0);
constexpr int kGainDigits = 3;
// The lParam that Report passes with its change notification.
constexpr LPARAM kGainChanged = 2;

SettingsPageConfig GainTableConfig(const GainTableLayout& layout) {
  SettingsPageConfig c;
  c.nFonts = kPageFontsBasic | kPageFontBold;
  c.bPageFocus = false;
  c.bCompareOnly = true;  // the gains' own reports carry the engine's work
  c.arrCaptions = {layout.nSetCaptions[0], layout.nSetCaptions[1], layout.nSetCaptions[2]};
  c.arrFonts = {{layout.nTitle, kPageFontBold}};
  // Each of the three range labels gets the small font, next to the bold title.
  for (int n : layout.nRanges) c.arrFonts.push_back({n, kPageFontSmall});
  return c;
}

}  // namespace

CGainTablePage::CGainTablePage(const PageContext& ctx, const GainTableLayout& layout)
    : CSettingsPage(ctx, layout.nTemplate, GainTableConfig(layout)), m_layout(layout) {}

const MessageMap* CGainTablePage::GetMessageMap() const {
  // The gain controls are told apart by the table; every id of such a page lies in the span.
  static const MessageMap map(CSettingsPage::GetMessageMap(),
                              {msg::ControlRange(EN_CHANGE, 2200, 2299, &CGainTablePage::OnChangeGainEdit),
                               msg::ControlRange(STN_CLICKED, 2200, 2299, &CGainTablePage::OnClickValueLabel),
                               msg::ControlRange(EN_KILLFOCUS, 2200, 2299, &CGainTablePage::OnKillFocusGainEdit),
                               msg::CtlColor(&CGainTablePage::OnCtlColor)});
  return &map;
}

void CGainTablePage::SetCameraInfo(const CameraInfo* pInfo) {
  // The two field pointers point into *pInfo, so they are only valid while that CameraInfo lives;
  // a null pInfo clears all three.
  m_pCameraInfo = pInfo;
  m_pModelColor = pInfo ? &pInfo->crModelColor : nullptr;
  m_pFirmwareVersion = pInfo ? &pInfo->nFirmwareVersion : nullptr;
}

void CGainTablePage::DoDataExchange(CDataExchange* pDX) {
  CSettingsPage::DoDataExchange(pDX);
  // The bound 9 matches gains, m_edits and m_values; DDX_Control binds each control once, so
  // repeated exchanges keep the first binding.
  for (int i = 0; i < 9; ++i) {
    DDX_Control(pDX, m_layout.gains[i].nEdit, m_edits[i]);
    DDX_Control(pDX, m_layout.gains[i].nValue, m_values[i]);
  }
}

void CGainTablePage::OnInitPage() {
  for (int i = 0; i < 9; ++i) {
    const GainIds& g = m_layout.gains[i];
    ::SendDlgItemMessageW(m_hWnd, g.nSpin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(m_edits[i].m_hWnd), 0);
    ::SendDlgItemMessageW(m_hWnd, g.nSpin, UDM_SETBASE, 10, 0);
    ::SendDlgItemMessageW(m_hWnd, g.nSpin, UDM_SETRANGE32, m_layout.nMin, m_layout.nMax);
    // The edit's own limits repeat the spin's range: decimal, no sign, at most kGainDigits
    // characters.
    CMyEdit& e = m_edits[i];
    e.m_bDecimal = 1;
    e.m_bAllowSign = 0;
    e.m_bLeadingZero = 1;
    e.m_nMaxLength = kGainDigits;
    e.m_nMinValue = m_layout.nMin;
    e.m_nMaxValue = m_layout.nMax;
    // Labels start empty, and OnClickValueLabel ignores an empty label.
    m_values[i].SetWindowText(L"");
  }
}

// Finds which gain owns nId by comparing the chosen member, such as &GainIds::nEdit. It returns -1
// when none does, and every handler then ignores the message, since the routed range 2200 to 2299
// may hold other controls.
int CGainTablePage::IndexOf(UINT nId, int GainIds::*member) const {
  for (int i = 0; i < 9; ++i)
    if (m_layout.gains[i].*member == static_cast<int>(nId)) return i;
  return -1;
}

void CGainTablePage::Report() { pages::NotifyModified(m_pMainDlg, kGainChanged); }

void CGainTablePage::SetOriginalValues() {
  // The edits' current texts become the saved texts that the labels track from now on.
  for (int i = 0; i < 9; ++i) pages::SetTrackSavedText(&m_values[i], pages::WindowText(m_edits[i].m_hWnd));
}

void CGainTablePage::OnChangeGainEdit(UINT nId) {
  const int i = IndexOf(nId, &GainIds::nEdit);
  // Ignores ids that are not in the table, and changes that arrive while the spin control does not
  // exist yet.
  if (i < 0 || !::GetDlgItem(m_hWnd, m_layout.gains[i].nSpin)) return;
  // The label gets the spin's position formatted as a decimal number, not the edit's raw text.
  const int nPos = static_cast<int>(::SendDlgItemMessageW(m_hWnd, m_layout.gains[i].nSpin, UDM_GETPOS32, 0, 0));
  CString str;
  str.Format(L"%d", nPos);
  pages::SetTrackText(&m_values[i], str);
  // Repainting the edit lets OnCtlColor re-check its range colour.
  m_edits[i].Invalidate();
  Report();
}

void CGainTablePage::OnClickValueLabel(UINT nId) {
  const int i = IndexOf(nId, &GainIds::nValue);
  if (i < 0) return;
  // The label's text is the remembered gain; while it is empty there is nothing to restore.
  const CString strSaved = pages::WindowText(m_values[i].m_hWnd);
  if (strSaved.IsEmpty()) return;
  ::SendDlgItemMessageW(m_hWnd, m_layout.gains[i].nSpin, UDM_SETPOS32, 0, DigitsToInt(strSaved));
  // Focus, select all and scroll the caret into view, so the restored value can be retyped at
  // once; m_pFocusCtrl records the edit for the base page.
  m_edits[i].SetFocus();
  m_pFocusCtrl = &m_edits[i];
  m_edits[i].SetSel(0, -1);
  m_edits[i].SendMessage(EM_SCROLLCARET);
}

void CGainTablePage::OnKillFocusGainEdit(UINT nId) {
  const int i = IndexOf(nId, &GainIds::nEdit);
  if (i < 0) return;
  CMyEdit& edit = m_edits[i];
  CString str = pages::WindowText(edit.m_hWnd);
  const int nLength = str.GetLength();
  while (str.GetLength() > 1 && str[0] == L'0') str = str.Mid(1);
  // Writes the text back only when something was stripped.
  if (str.GetLength() != nLength) edit.SetWindowText(str);
  // When the number is out of range, the edit gets back only the digits of the label's saved text;
  // for example, a saved "128" restores 128.
  if (IsOutside(pages::IntOfText(str))) {
    CString strSaved, strDigits;
    m_values[i].SendMessage(WM_TRACK_CHANGES, TRACK_GET_SAVED, reinterpret_cast<LPARAM>(&strSaved));
    for (int k = 0; k < strSaved.GetLength(); ++k)
      if (strSaved[k] >= L'0' && strSaved[k] <= L'9') strDigits += strSaved[k];
    edit.SetWindowText(strDigits);
  }
  // Only layouts with bKillFocusReports report when an edit loses focus.
  if (m_layout.bKillFocusReports) Report();
}

HBRUSH CGainTablePage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  // Starts from the base page's brush; only text colours change here.
  HBRUSH hbr = CSettingsPage::OnCtlColor(pDC, pWnd, nCtlColor);
  if (!m_pCameraInfo || !pWnd) return hbr;
  const int nId = ::GetDlgCtrlID(pWnd->m_hWnd);
  // The title is drawn in the model colour.
  if (nId == m_layout.nTitle) pDC->SetTextColor(m_pCameraInfo->crModelColor);
  for (int i = 0; i < 3; ++i) {  // the "Custom 1" gains
    const GainIds& g = m_layout.gains[i];
    if (nId != g.nEdit && nId != g.nRowLabel) continue;
    // Red when the edit's number is outside nMin..nMax, and this applies to both the edit and its
    // row label.
    if (IsOutside(pages::IntOfText(pages::WindowText(m_edits[i].m_hWnd)))) pDC->SetTextColor(kOutsideColor);
    // Painting the edit also invalidates its row label, so the label's colour follows the edit's
    // value.
    if (nId == g.nEdit) ::InvalidateRect(::GetDlgItem(m_hWnd, g.nRowLabel), nullptr, TRUE);
  }
  return hbr;
}
