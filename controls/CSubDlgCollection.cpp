/*
 * Keeps a list of dialog pages that it owns. AddPage or AddPageIndirect appends a page, creates
 * its window under the given parent and moves it into m_rcDisplay. ShowPage hides the shown page
 * and shows another, tracked by m_nCurrent, and MoveAllPages moves every created page at once.
 * RemovePage hands a page back without destroying it, while the destructor destroys and deletes
 * whatever the list still holds.
 */
#include "controls/CSubDlgCollection.h"

CSubDlgCollection::~CSubDlgCollection() {
  for (CDialog* pPage : m_arrPages) {
    // Null entries are skipped, and a page whose window was never made is only deleted.
    if (!pPage) continue;
    if (pPage->m_hWnd) pPage->DestroyWindow();
    delete pPage;
  }
  m_arrPages.clear();
}

CDialog* CSubDlgCollection::PageAt(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetPageCount()) return nullptr;
  return m_arrPages[static_cast<size_t>(nIndex)];
}

BOOL CSubDlgCollection::AddPage(CDialog* pPage, UINT nIdTemplate, CWnd* pParent, void*) {
  if (!pPage) return FALSE;
  m_arrPages.push_back(pPage);
  // The page is pushed before Create, so a failed Create still leaves it in the list, where the
  // destructor deletes it.
  if (!pPage->Create(nIdTemplate, pParent)) return FALSE;
  PlacePage(pPage);
  return TRUE;
}

BOOL CSubDlgCollection::AddPageIndirect(CDialog* pPage, const DLGTEMPLATE* pTemplate, CWnd* pParent) {
  if (!pPage) return FALSE;
  m_arrPages.push_back(pPage);
  if (!pPage->CreateIndirect(pTemplate, pParent)) return FALSE;
  PlacePage(pPage);
  return TRUE;
}

void CSubDlgCollection::PlacePage(CDialog* pPage) const {
  // A page starts at its parent's client origin: its screen corner gives the offset.
  RECT rcPage;
  pPage->GetWindowRect(&rcPage);
  // The offset is the area's position relative to the page's start. Example: parent client origin
  // at screen x 200 and area left at 260 give x 60.
  int x = m_rcDisplay.left - rcPage.left;
  int y = m_rcDisplay.top - rcPage.top;
  if (m_bCenter) {
    // Centring adds half the spare size: an area 400 wide and a page 300 wide add 50.
    x += ((m_rcDisplay.right - m_rcDisplay.left) - (rcPage.right - rcPage.left)) / 2;
    y += ((m_rcDisplay.bottom - m_rcDisplay.top) - (rcPage.bottom - rcPage.top)) / 2;
  }
  pPage->SetWindowPos(static_cast<HWND>(nullptr), x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CSubDlgCollection::ShowPage(int nIndex) {
  if (m_arrPages.empty() || nIndex >= GetPageCount()) return FALSE;
  // -1 reshows the current page, or the first page when none is shown, without hiding anything.
  if (nIndex == -1) {
    if (m_nCurrent < 0) m_nCurrent = 0;
  } else {
    // Asking for the page already shown returns FALSE and redraws nothing.
    if (nIndex == m_nCurrent) return FALSE;
    if (m_nCurrent >= 0) {
      CDialog* pShown = PageAt(m_nCurrent);
      if (!pShown || !pShown->m_hWnd) return FALSE;
      pShown->ShowWindow(SW_HIDE);
    }
    m_nCurrent = nIndex;
  }
  CDialog* pPage = PageAt(m_nCurrent);
  if (!pPage || !pPage->m_hWnd) return FALSE;
  pPage->ShowWindow(SW_SHOW);
  pPage->Invalidate(TRUE);
  // The page is erased and repainted at once rather than at the next paint message.
  pPage->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  return TRUE;
}

void CSubDlgCollection::MoveAllPages(const RECT& rect) {
  for (CDialog* pPage : m_arrPages)
    if (pPage && pPage->m_hWnd) pPage->MoveWindow(&rect, TRUE);
}

CDialog* CSubDlgCollection::RemovePage(int nIndex) {
  if (nIndex < 0 || nIndex >= GetPageCount()) return nullptr;
  // A shown index that would fall outside the shortened list becomes -1.
  if (m_nCurrent >= GetPageCount() - 1) m_nCurrent = -1;
  CDialog* pPage = m_arrPages[static_cast<size_t>(nIndex)];
  m_arrPages.erase(m_arrPages.begin() + nIndex);
  return pPage;
}
