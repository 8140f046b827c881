/*
 * Builds TCITEMW records for the tab control's insert, get and set messages, with the mask naming
 * which fields the control should read or fill.
 */
#include "platform/CTabCtrl.h"

LONG CTabCtrl::InsertItem(int nItem, const wchar_t* pszText, int nImage) {
  TCITEMW item = {};
  item.mask = TCIF_TEXT | TCIF_IMAGE;
  item.pszText = const_cast<wchar_t*>(pszText);
  // nImage -1 stands for no image in the control's image list.
  item.iImage = nImage;
  return static_cast<LONG>(SendMessage(TCM_INSERTITEMW, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

CString CTabCtrl::GetItemText(int nItem) const {
  wchar_t buf[256] = {};
  TCITEMW item = {};
  item.mask = TCIF_TEXT;
  item.pszText = buf;
  item.cchTextMax = 256;
  // An unknown index gives an empty string; the buffer holds at most 255 characters plus the
  // terminator.
  if (!GetItem(nItem, &item)) return CString();
  return CString(item.pszText);
}

BOOL CTabCtrl::SetItemText(int nItem, const wchar_t* pszText) {
  TCITEMW item = {};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<wchar_t*>(pszText);
  return SetItem(nItem, &item);
}
