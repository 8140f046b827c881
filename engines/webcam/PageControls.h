#pragma once
// The control calls a page binding makes: a page counts while its window exists, and a
// control of a missing page is skipped.
#include <windows.h>

#include <commctrl.h>

#include <cstddef>
#include <cwchar>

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

// Every child of the page enabled or disabled.
inline void EnableChildren(const CWnd* pPage, bool bEnable) {
  if (!IsPage(pPage)) return;
  for (HWND h = ::GetWindow(pPage->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) ::EnableWindow(h, bEnable);
}

// The decimal number in an edit; 0 when it is not one.
inline int EditNumber(const CWnd* pPage, int nId) {
  wchar_t sz[32] = {};
  if (HWND h = Ctrl(pPage, nId)) ::GetWindowTextW(h, sz, 32);
  return static_cast<int>(wcstol(sz, nullptr, 10));
}

inline void SetSlider(const CWnd* pPage, int nId, int nPos) {
  if (HWND h = Ctrl(pPage, nId)) ::SendMessageW(h, TBM_SETPOS, TRUE, nPos);
}

// The slider's position; -1 without the slider.
inline int SliderPos(const CWnd* pPage, int nId) {
  HWND h = Ctrl(pPage, nId);
  return h ? static_cast<int>(::SendMessageW(h, TBM_GETPOS, 0, 0)) : -1;
}

// The buttons of a radio group in value order, as a table row holds them: the row ends at
// its first 0 id.
template <std::size_t N>
int GroupSize(const int (&anIds)[N]) {
  std::size_t n = 0;
  while (n < N && anIds[n]) ++n;
  return static_cast<int>(n);
}

template <std::size_t N>
void UncheckGroup(const CWnd* pPage, const int (&anIds)[N]) {
  for (int i = 0; i < GroupSize(anIds); ++i) Check(pPage, anIds[i], false);
}

// Checks the value's button; a value without one checks the default's.
template <std::size_t N>
void ShowGroup(const CWnd* pPage, const int (&anIds)[N], int nValue, int nDefault) {
  const int n = GroupSize(anIds);
  Check(pPage, anIds[nValue >= 0 && nValue < n ? nValue : nDefault], true);
}

// The value of the first checked button; the default while none is checked.
template <std::size_t N>
int ReadGroup(const CWnd* pPage, const int (&anIds)[N], int nDefault) {
  for (int i = 0; i < GroupSize(anIds); ++i)
    if (Checked(pPage, anIds[i])) return i;
  return nDefault;
}

template <std::size_t N>
void EnableGroup(const CWnd* pPage, const int (&anIds)[N], bool bEnable) {
  for (int i = 0; i < GroupSize(anIds); ++i) Enable(pPage, anIds[i], bEnable);
}

// The exposure and white-balance lock boxes and the profile's lock code: 1 both, 2 exposure
// only, 3 white balance only, 0 neither.
inline void ShowLocks(const CWnd* pPage, int nExposureId, int nWhiteId, int nLock) {
  Check(pPage, nExposureId, nLock == 1 || nLock == 2);
  Check(pPage, nWhiteId, nLock == 1 || nLock == 3);
}

inline int ReadLocks(const CWnd* pPage, int nExposureId, int nWhiteId) {
  const bool bExposure = Checked(pPage, nExposureId), bWhite = Checked(pPage, nWhiteId);
  return bExposure && bWhite ? 1 : bExposure ? 2 : bWhite ? 3 : 0;
}

// The two recording lights as check boxes and the profile's light code: bit 0 rear, bit 1
// top; a code outside 1 to 3 checks "Off".
inline void ShowTwoLeds(const CWnd* pPage, int nRearId, int nTopId, int nOffId, int nLed) {
  const bool bKnown = nLed >= 1 && nLed <= 3;
  Check(pPage, nRearId, bKnown && (nLed & 1));
  Check(pPage, nTopId, bKnown && (nLed & 2));
  Check(pPage, nOffId, !bKnown);
}

inline int ReadTwoLeds(const CWnd* pPage, int nRearId, int nTopId) {
  return (Checked(pPage, nRearId) ? 1 : 0) | (Checked(pPage, nTopId) ? 2 : 0);
}

// The date-format choice of a basic page: 0 year first, 1 month first, 2 day first.
inline int DateFormatChoice(const CWnd* pPage, int nMonthFirstId, int nDayFirstId) {
  if (!IsPage(pPage)) return 0;
  if (Checked(pPage, nDayFirstId)) return 2;
  return Checked(pPage, nMonthFirstId) ? 1 : 0;
}

}  // namespace pagectl
