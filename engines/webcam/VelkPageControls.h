#pragma once
// Control access the Velk page bindings share: a page that is missing or has no window
// counts as not shown, and every step on it does nothing.
#include <windows.h>

#include <commctrl.h>

#include <cwchar>

#include "platform/CWnd.h"

namespace velkpages {

inline bool IsPage(const CWnd* pPage) { return pPage && pPage->m_hWnd && ::IsWindow(pPage->m_hWnd); }

inline HWND Ctrl(const CWnd* pPage, int nId) { return IsPage(pPage) ? ::GetDlgItem(pPage->m_hWnd, nId) : nullptr; }

inline void Check(const CWnd* pPage, int nId, bool bCheck) {
  if (HWND h = Ctrl(pPage, nId)) ::SendMessageW(h, BM_SETCHECK, bCheck ? BST_CHECKED : BST_UNCHECKED, 0);
}

inline bool Checked(const CWnd* pPage, int nId) {
  HWND h = Ctrl(pPage, nId);
  return h && ::SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

inline void Enable(const CWnd* pPage, int nId, bool bEnable) {
  if (HWND h = Ctrl(pPage, nId)) ::EnableWindow(h, bEnable);
}

inline void Show(const CWnd* pPage, int nId, bool bShow) {
  if (HWND h = Ctrl(pPage, nId)) ::ShowWindow(h, bShow ? SW_SHOW : SW_HIDE);
}

// The decimal number in an edit; 0 when it is not one.
inline int EditNumber(const CWnd* pPage, int nId) {
  wchar_t sz[32] = {};
  if (HWND h = Ctrl(pPage, nId)) ::GetWindowTextW(h, sz, 32);
  return static_cast<int>(wcstol(sz, nullptr, 10));
}

// Every child of the page enabled or disabled.
inline void EnableChildren(const CWnd* pPage, bool bEnable) {
  if (!IsPage(pPage)) return;
  for (HWND h = ::GetWindow(pPage->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) ::EnableWindow(h, bEnable);
}

}  // namespace velkpages
