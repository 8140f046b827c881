#pragma once
// The control calls a page binding makes: a page counts while its window exists, and a
// control of a missing page is skipped.
#include <windows.h>

#include "platform/CWnd.h"

namespace pagectl {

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

}  // namespace pagectl
