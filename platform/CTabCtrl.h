/*
 * Wraps a tab child window. Each member sends one TCM message, using the wide forms for item
 * records, and casts the answer.
 */
#pragma once
// Tab controls.
#include "platform/CWnd.h"

class CTabCtrl : public CWnd {
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nId) {
    return CWnd::Create(WC_TABCONTROLW, L"", dwStyle, rect, pParentWnd, nId);
  }
  // Returns the new tab's index, or -1 when the insert fails.
  LONG InsertItem(int nItem, const wchar_t* pszText, int nImage = -1);
  BOOL DeleteItem(int nItem) { return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(nItem))); }
  BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS)); }
  int GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }
  // Returns -1 when no tab is selected.
  int GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
  // Returns the previously selected index; selecting this way raises no selection-change
  // notifications.
  int SetCurSel(int nItem) { return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(nItem))); }
  // The caller fills pItem->mask, and for text also pszText and cchTextMax, before the control
  // fills the rest.
  BOOL GetItem(int nItem, TCITEMW* pItem) const {
    return static_cast<BOOL>(SendMessage(TCM_GETITEMW, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pItem)));
  }
  BOOL SetItem(int nItem, TCITEMW* pItem) {
    return static_cast<BOOL>(SendMessage(TCM_SETITEMW, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pItem)));
  }
  // The caption of a tab (up to 255 characters).
  CString GetItemText(int nItem) const;
  BOOL SetItemText(int nItem, const wchar_t* pszText);
  // The rectangle is in the tab control's client coordinates.
  BOOL GetItemRect(int nItem, LPRECT prc) const {
    return static_cast<BOOL>(SendMessage(TCM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(prc)));
  }
  // Returns the index of the tab under pInfo->pt, or -1, and stores where the point fell in
  // pInfo->flags.
  int HitTest(TCHITTESTINFO* pInfo) const {
    return static_cast<int>(SendMessage(TCM_HITTEST, 0, reinterpret_cast<LPARAM>(pInfo)));
  }
  // bLarger FALSE: the page area inside a window rectangle.
  void AdjustRect(BOOL bLarger, LPRECT prc) { SendMessage(TCM_ADJUSTRECT, bLarger, reinterpret_cast<LPARAM>(prc)); }
  // Returns the image list the tab control uses for its tab icons.
  HIMAGELIST GetImageList() const { return reinterpret_cast<HIMAGELIST>(SendMessage(TCM_GETIMAGELIST)); }
};
