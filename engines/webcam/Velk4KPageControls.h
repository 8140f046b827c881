/*
 * Small Win32 helpers that find a control on a page by id with GetDlgItem, then check, enable,
 * show or move it through window messages. Each helper first runs IsPage, so a null page, a page
 * without a window handle and a page whose window is gone are all treated like a missing control.
 */
#pragma once
// Page controls addressed by id, as the Velk 4K engine reaches them; a missing page or
// control is skipped.
#include <windows.h>

#include <commctrl.h>

#include "platform/CWnd.h"

namespace velk4kpage {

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

inline void SetSlider(const CWnd* pPage, int nId, int nPos) {
  if (HWND h = Ctrl(pPage, nId)) ::SendMessageW(h, TBM_SETPOS, TRUE, nPos);
}

inline int SliderPos(const CWnd* pPage, int nId) {
  HWND h = Ctrl(pPage, nId);
  // The -1 stands for a missing page or control, while Checked answers false in that case, the
  // same as an unchecked box.
  return h ? static_cast<int>(::SendMessageW(h, TBM_GETPOS, 0, 0)) : -1;
}

}  // namespace velk4kpage
