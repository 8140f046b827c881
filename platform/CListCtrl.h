/*
 * Drives a window of the common list-view class through its messages. Most members are a single
 * SendMessage whose result is cast to the caller's type, and the ones that need structures are
 * built in the source file.
 */
#pragma once
// List-view controls (report view as the program uses them).
#include "platform/CWnd.h"

class CListCtrl : public CWnd {
 public:
  // The window text is empty; the view style, such as LVS_REPORT, arrives in dwStyle.
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nId) {
    return CWnd::Create(WC_LISTVIEWW, L"", dwStyle, rect, pParentWnd, nId);
  }
  int InsertColumn(int nCol, const wchar_t* pszHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1);
  BOOL SetColumnWidth(int nCol, int cx) { return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, nCol, cx)); }
  // Columns of the header (the report view's column count).
  int GetColumnCount() const;
  int InsertItem(int nItem, const wchar_t* pszText);
  BOOL SetItemText(int nItem, int nSubItem, const wchar_t* pszText);
  CString GetItemText(int nItem, int nSubItem) const;
  int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
  BOOL DeleteItem(int nItem) { return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(nItem))); }
  BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
  // nItem -1 starts the search before the first item. nFlags, such as LVNI_SELECTED, picks what to
  // look for, and -1 comes back when nothing more matches.
  int GetNextItem(int nItem, int nFlags) const {
    return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(nItem), MAKELPARAM(nFlags, 0)));
  }
  // Item -1 changes every item.
  BOOL SetItemState(int nItem, UINT nState, UINT nMask);
  // Returns only the state bits that are named in nMask.
  UINT GetItemState(int nItem, UINT nMask) const {
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(nItem), nMask));
  }
  // With wParam 0 every extended style takes its value from dwExStyle, so bits left out are
  // cleared. The previous styles are returned.
  DWORD SetExtendedStyle(DWORD dwExStyle) {
    return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, dwExStyle));
  }
  BOOL EnsureVisible(int nItem, BOOL bPartialOK) {
    return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(nItem), bPartialOK));
  }
  // LVM_GETITEMRECT reads the wanted portion (LVIR_BOUNDS, LVIR_LABEL and so on) from prc->left
  // before filling the rectangle, so prc must point at a writable RECT.
  BOOL GetItemRect(int nItem, LPRECT prc, UINT nCode) const {
    prc->left = static_cast<LONG>(nCode);
    return static_cast<BOOL>(SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(prc)));
  }
  // Returns the index of the item under pt in client coordinates, or -1. The optional flags say
  // which part was hit.
  int HitTest(POINT pt, UINT* pFlags = nullptr) const;
};
