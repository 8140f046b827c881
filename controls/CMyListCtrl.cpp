/*
 * Keeps the index of the selected row in m_nSelectedItem and sends it to the parent as
 * WM_ITEMSELECTED after each click, double click, right click and paging or arrow key. Only the
 * right click sends lParam 1. Reflected NM_CUSTOMDRAW asks for per-item notices, so DrawRow can
 * grey rows and recolour the selection while the list lacks the focus.
 */
#include "controls/CMyListCtrl.h"

const MessageMap* CMyListCtrl::GetMessageMap() const {
  static const MessageMap kMap(CListCtrl::GetMessageMap(),
                               {
                                   msg::ReflectNotify(NM_CLICK, &CMyListCtrl::OnClick),
                                   msg::ReflectNotify(NM_DBLCLK, &CMyListCtrl::OnDblClick),
                                   msg::ReflectNotify(NM_RCLICK, &CMyListCtrl::OnRClick),
                                   msg::Message<WM_KEYDOWN>(&CMyListCtrl::OnKeyDown),
                                   msg::ReflectNotify(NM_CUSTOMDRAW, &CMyListCtrl::OnCustomDraw),
                               });
  return &kMap;
}

void CMyListCtrl::ReportToParent(LPARAM lParam) {
  // wParam carries the row index, or -1 for none. Nothing is sent when the list has no parent.
  if (HWND hParent = ::GetParent(m_hWnd))
    ::SendMessageW(hParent, WM_ITEMSELECTED, static_cast<WPARAM>(m_nSelectedItem), lParam);
}

void CMyListCtrl::ReportSelection(LPARAM lParam) {
  // GetNextItem returns -1 when no row is selected. SetItemState with item -1 then clears
  // selection and focus on every row.
  m_nSelectedItem = GetNextItem(-1, LVNI_SELECTED);
  if (m_nSelectedItem < 0) {
    m_nSelectedItem = -1;
    SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  }
  ReportToParent(lParam);
}

void CMyListCtrl::OnClick(NMHDR*, LRESULT* pResult) {
  ReportSelection(0);
  *pResult = 0;
}

void CMyListCtrl::OnDblClick(NMHDR*, LRESULT* pResult) {
  ReportSelection(0);
  *pResult = 0;
}

void CMyListCtrl::OnRClick(NMHDR*, LRESULT* pResult) {
  ReportSelection(1);
  *pResult = 0;
}

LRESULT CMyListCtrl::OnKeyDown(WPARAM wParam, LPARAM) {
  // The high bit of GetKeyState is set while Control is held down.
  const bool bCtrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
  if (wParam == VK_SPACE && bCtrl && m_nSelectedItem >= 0) {
    // Ctrl+Space takes the selection away.
    SetItemState(m_nSelectedItem, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_nSelectedItem = -1;
    ReportToParent(0);
    return 0;
  }
  // The default handler moves the selection first, so the row is read afterwards. VK_PRIOR to
  // VK_DOWN covers Page Up, Page Down, End, Home and the four arrows.
  LRESULT result = Default();
  if (wParam >= VK_PRIOR && wParam <= VK_DOWN) {
    m_nSelectedItem = GetNextItem(-1, LVNI_SELECTED);
    if (m_nSelectedItem < 0) m_nSelectedItem = -1;
    ReportToParent(0);
  }
  return result;
}

void CMyListCtrl::DrawRow(NMLVCUSTOMDRAW* pDraw) {
  const int nRow = static_cast<int>(pDraw->nmcd.dwItemSpec);
  // A row is greyed only when m_nGrayColumn names an existing column and the row's cell in that
  // column is empty.
  if (m_nGrayColumn >= 0 && m_nGrayColumn < GetColumnCount() && GetItemText(nRow, m_nGrayColumn).IsEmpty())
    pDraw->clrText = kGrayText;
  // Clearing CDIS_SELECTED keeps the list from painting its own highlight, so the
  // kUnfocusedSelection background set here is what shows.
  if ((GetItemState(nRow, LVIS_SELECTED) & LVIS_SELECTED) && ::GetFocus() != m_hWnd) {
    pDraw->nmcd.uItemState &= ~CDIS_SELECTED;
    pDraw->clrTextBk = kUnfocusedSelection;
  }
}

void CMyListCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* pDraw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
  *pResult = CDRF_DODEFAULT;
  // Only the CDDS_PREPAINT answer asks for item notices. Without it no CDDS_ITEMPREPAINT arrives
  // and DrawRow never runs.
  if (pDraw->nmcd.dwDrawStage == CDDS_PREPAINT) {
    *pResult = CDRF_NOTIFYITEMDRAW;
  } else if (pDraw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
    DrawRow(pDraw);
  }
}
