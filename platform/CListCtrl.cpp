/*
 * Fills the LVCOLUMNW and LVITEMW structures that list-view messages expect, so callers pass only
 * text and indexes. Each method returns the control's own answer, such as the new index, or -1 or
 * FALSE on failure.
 */
#include "platform/CListCtrl.h"

int CListCtrl::InsertColumn(int nCol, const wchar_t* pszHeading, int nFormat, int nWidth) {
  LVCOLUMNW col = {};
  // A negative width, as with the default of -1, leaves LVCF_WIDTH out, so cx is ignored and the
  // width is left to the control.
  col.mask = LVCF_TEXT | LVCF_FMT | (nWidth >= 0 ? LVCF_WIDTH : 0);
  col.fmt = nFormat;
  col.cx = nWidth;
  col.pszText = const_cast<wchar_t*>(pszHeading);
  return static_cast<int>(SendMessage(LVM_INSERTCOLUMNW, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(&col)));
}

int CListCtrl::GetColumnCount() const {
  // Counted through the header child window; without a header the answer is 0.
  HWND hHeader = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER));
  return hHeader ? static_cast<int>(::SendMessageW(hHeader, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

int CListCtrl::InsertItem(int nItem, const wchar_t* pszText) {
  LVITEMW item = {};
  item.mask = LVIF_TEXT;
  item.iItem = nItem;
  item.pszText = const_cast<wchar_t*>(pszText);
  // iItem is the wanted position. The control returns the index it actually used, or -1 on
  // failure.
  return static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, const wchar_t* pszText) {
  LVITEMW item = {};
  // LVM_SETITEMTEXTW takes the item from wParam and reads only iSubItem and pszText, so no mask is
  // set.
  item.iSubItem = nSubItem;
  item.pszText = const_cast<wchar_t*>(pszText);
  return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXTW, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
  // The control copies at most the buffer it is given: grow until the text fits.
  for (int nSize = 256;; nSize *= 2) {
    CString str;
    LVITEMW item = {};
    item.iSubItem = nSubItem;
    // With nSize 256 the control copies at most 255 characters plus the terminator and returns the
    // count. A result of 255 may mean the text was cut off, so the loop retries with 512, then
    // 1024, and so on.
    item.cchTextMax = nSize;
    item.pszText = str.GetBuffer(nSize);
    int n =
        static_cast<int>(SendMessage(LVM_GETITEMTEXTW, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
    str.ReleaseBuffer(n);
    // Stops growing at 1 << 20 (1,048,576 characters) and returns whatever fits even if the text
    // is still cut off.
    if (n < nSize - 1 || nSize >= 1 << 20) return str;
  }
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
  LVITEMW item = {};
  // Only bits named in nMask are changed. For example, nState 0 with mask LVIS_SELECTED clears the
  // selection and leaves the focus alone.
  item.state = nState;
  item.stateMask = nMask;
  return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

int CListCtrl::HitTest(POINT pt, UINT* pFlags) const {
  LVHITTESTINFO hti = {};
  hti.pt = pt;
  int n = static_cast<int>(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hti)));
  // The flags are filled in even when no item is hit (result -1), so callers can tell where the
  // point fell.
  if (pFlags) *pFlags = hti.flags;
  return n;
}
