#include "tests/pages/PageHost.h"

#include "tests/support/TestSupport.h"
#include "controls/KavrinMessages.h"

namespace {

// A negative lfHeight asks for a character height in pixels rather than a cell height.
void MakeFont(CFont& font, int nHeight, int nWeight, BOOL bItalic, const wchar_t* pszFace) {
  LOGFONTW lf = {};
  lf.lfHeight = nHeight;
  lf.lfWeight = nWeight;
  lf.lfItalic = static_cast<BYTE>(bItalic);
  wcscpy(lf.lfFaceName, pszFace);
  font.CreateFontIndirect(&lf);
}

}  // namespace

CPageHost::CPageHost() {
  MakeFont(m_title, -15, FW_BOLD, TRUE, L"Liberation Sans");
  MakeFont(m_normal, -15, FW_NORMAL, FALSE, L"Liberation Sans");
  MakeFont(m_small, -12, FW_NORMAL, FALSE, L"Liberation Sans");
  MakeFont(m_bold, -15, FW_BOLD, FALSE, L"Liberation Sans");
  MakeFont(m_range, -11, FW_NORMAL, FALSE, L"Arial");
  // Seven entries from five fonts, with normal and bold each given twice, in the order
  // SetPageFonts takes them.
  m_fonts = {&m_title, &m_normal, &m_small, &m_bold, &m_normal, &m_bold, &m_range};
  CreateEx(0, L"STATIC", L"host", WS_POPUP | WS_VISIBLE, 0, 0, 900, 420, nullptr, nullptr);
}

CPageHost::~CPageHost() { DestroyWindow(); }

const MessageMap* CPageHost::GetMessageMap() const {
  static const MessageMap map(CWnd::GetMessageMap(), {msg::Message<WM_LOCALFUNCS>(&CPageHost::OnLocalFuncs)});
  return &map;
}

LRESULT CPageHost::OnLocalFuncs(WPARAM wParam, LPARAM lParam) {
  // wParam carries a sub-code. A log line arrives as a pointer to a CString, which is copied; a
  // null pointer is ignored.
  if (wParam == WM_CHECK_MODIFIED) m_checks.push_back(lParam);
  if (wParam == WM_WRITE_LOG && lParam) m_log.push_back(*reinterpret_cast<const CString*>(lParam));
  return 0;
}

bool CPageHost::Host(CSettingsPage& page, UINT nTemplate) {
  // The pointers are set before Create, so the page's creation code already sees the host's
  // fields.
  page.m_pMainDlg = this;
  page.m_pModelColor = &m_crModel;
  page.m_pFirmwareVersion = &m_nFirmware;
  m_normal.GetLogFont(&page.m_lfPage);
  page.SetPageFonts(m_fonts);
  page.m_pbShowToolTips = &m_bShowToolTips;
  if (!page.Create(nTemplate, this)) return false;
  page.ShowWindow(SW_SHOW);
  testsupport::PumpPending();
  return true;
}

void ClickControl(HWND hCtrl, UINT nDown) {
  RECT rc;
  ::GetClientRect(hCtrl, &rc);
  const LPARAM lp = MAKELPARAM(rc.right / 2, rc.bottom / 2);
  ::SendMessageW(hCtrl, nDown, MK_LBUTTON, lp);
  ::SendMessageW(hCtrl, nDown + 1, 0, lp);
  testsupport::PumpPending();
}
