/*
 * Serves every page of the firmware-update dialog with one class; m_kind picks what stands out.
 * Instruction pages draw the first line bold in kFirstLineColour. Failed pages draw the result
 * line bold in kWarningColour and the warning line in red. Success pages write the version into
 * the result line where "$" stands. Fonts are sent again after each layout resize and whenever a
 * page that is not a failed page is shown.
 */
#include "updates/CFWUpdatePage.h"

#include "app/ScaledDialog.h"
#include "platform/CDC.h"
#include "tools_fwupdate_ids.h"
#include "controls/CLayoutHelper.h"

namespace {

constexpr COLORREF kFirstLineColour = RGB(102, 0, 0);
constexpr COLORREF kWarningColour = RGB(255, 0, 0);

}  // namespace

const MessageMap* CFWUpdatePage::GetMessageMap() const {
  static const MessageMap map(CDialog::GetMessageMap(), {
                                                            msg::Size(&CFWUpdatePage::OnSize),
                                                            msg::ShowWindow(&CFWUpdatePage::OnShowWindow),
                                                            msg::CtlColor(&CFWUpdatePage::OnCtlColor),
                                                        });
  return &map;
}

CFWUpdatePage::CFWUpdatePage(Kind kind, CFont* pFont, const CString* pstrVersion)
    : m_kind(kind), m_pFont(pFont), m_pstrVersion(pstrVersion) {}

CFWUpdatePage::~CFWUpdatePage() = default;

BOOL CFWUpdatePage::OnInitDialog() {
  CDialog::OnInitDialog();
  MakeScalingLayout(this);
  // Without a given font the page's own is the base of the bold line.
  CFont* pBase = m_pFont ? m_pFont : GetFont();
  LOGFONTW lf = {};
  // When the base font has no LOGFONT, m_fontBold stays empty and SetFonts skips the bold line.
  if (pBase && pBase->GetLogFont(&lf)) {
    lf.lfWeight = FW_BOLD;
    m_fontBold.CreateFontIndirect(&lf);
  }
  if (m_kind == Kind::Success && m_pstrVersion) {
    CString strText;
    GetDlgItemText(IDC_FWUPDATE_RESULT, strText);
    const int nAt = strText.Find(L'$');
    // Only the first "$" is replaced: "Now $ is in" with "1.2" gives "Now 1.2 is in". Without a
    // "$", " 1.2" is appended.
    strText = nAt < 0 ? strText + L" " + *m_pstrVersion : strText.Left(nAt) + *m_pstrVersion + strText.Mid(nAt + 1);
    SetDlgItemText(IDC_FWUPDATE_RESULT, strText.GetString());
  }
  SetFonts();
  return TRUE;
}

void CFWUpdatePage::SetFonts() {
  if (m_pFont) {
    const WPARAM wFont = reinterpret_cast<WPARAM>(static_cast<HFONT>(*m_pFont));
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
      ::SendMessageW(hChild, WM_SETFONT, wFont, TRUE);
  }
  // Success pages have no bold line.
  if (m_kind == Kind::Success || !m_fontBold.m_hObject) return;
  // Failed pages make the result line bold; instruction pages make the first line bold.
  const int nBoldLine = m_kind == Kind::Failed ? IDC_FWUPDATE_RESULT : IDC_FWUPDATE_FIRST_LINE;
  if (HWND hLine = ::GetDlgItem(m_hWnd, nBoldLine))
    ::SendMessageW(hLine, WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(m_fontBold)), TRUE);
}

void CFWUpdatePage::OnSize(UINT nType, int cx, int cy) {
  if (!m_pLayout) return;
  m_pLayout->OnSize(nType, cx, cy);
  SetFonts();
}

void CFWUpdatePage::OnShowWindow(BOOL bShow, UINT) {
  // Default runs first, so the window changes visibility before the fonts are sent.
  Default();
  if (bShow && m_kind != Kind::Failed) SetFonts();
}

HBRUSH CFWUpdatePage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  if (!pWnd || !pDC) return hbr;
  const int nId = pWnd->GetDlgCtrlID();
  if (m_kind == Kind::Instruction && nId == IDC_FWUPDATE_FIRST_LINE) pDC->SetTextColor(kFirstLineColour);
  // Of the success pages only the default firmware page draws its warning in red.
  const bool bRedWarning = m_kind == Kind::Failed || m_nIdTemplate == IDD_FWUPDATE2;
  if (nId == IDC_FWUPDATE_WARNING && bRedWarning) pDC->SetTextColor(kWarningColour);
  // The failed page's result line takes the warning colour as well.
  if (m_kind == Kind::Failed && nId == IDC_FWUPDATE_RESULT) pDC->SetTextColor(kWarningColour);
  return hbr;
}
