/*
 * Wraps the COMBOBOX window class. Each member forwards one CB_ message through SendMessage and
 * casts the result, so failures come back as the control's own codes, such as CB_ERR.
 */
#pragma once
// Combo boxes.
#include "platform/CWnd.h"

class CComboBox : public CWnd {
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nId) {
    return CWnd::Create(L"COMBOBOX", L"", dwStyle, rect, pParentWnd, nId);
  }
  int AddString(const wchar_t* psz) {
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(psz)));
  }
  int InsertString(int nIndex, const wchar_t* psz) {
    return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(psz)));
  }
  int DeleteString(int nIndex) { return static_cast<int>(SendMessage(CB_DELETESTRING, static_cast<WPARAM>(nIndex))); }
  void ResetContent() { SendMessage(CB_RESETCONTENT); }
  int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
  int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
  int SetCurSel(int nIndex) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nIndex))); }
  // Asks for the item's length first, then fills a buffer of that length plus one for the
  // terminator.
  void GetLBText(int nIndex, CString& str) const {
    int n = static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex)));
    str.Empty();
    // An invalid index (CB_ERR is negative) or an empty item leaves str empty without reading.
    if (n <= 0) return;
    SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(str.GetBuffer(n + 1)));
    str.ReleaseBuffer();
  }
  // Returns the pointer-sized value stored for the item by SetItemData.
  DWORD_PTR GetItemData(int nIndex) const {
    return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
  }
  int SetItemData(int nIndex, DWORD_PTR dwData) {
    return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwData)));
  }
  // The search starts after item nStart, and -1 searches the whole list.
  int FindStringExact(int nStart, const wchar_t* psz) const {
    return static_cast<int>(
        SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(nStart), reinterpret_cast<LPARAM>(psz)));
  }
  void GetDroppedControlRect(LPRECT prc) const {
    SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(prc));
  }
  BOOL GetDroppedState() const { return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE)); }
  void ShowDropDown(BOOL bShow = TRUE) { SendMessage(CB_SHOWDROPDOWN, bShow); }
};
