/*
 * Moves a download's progress bar and text window forward only: Show ignores a missing bar and any
 * value not above the last one shown, and records each value it shows.
 */
#include "updates/FWProgress.h"

#include "platform/CProgressCtrl.h"

void CDownloadProgress::Show(long long p, const CString& strText) {
  if (!m_pBar || p <= m_nLast) return;
  HWND hBar = m_pBar->GetSafeHwnd();
  PBRANGE range = {};
  ::SendMessageW(hBar, PBM_GETRANGE, 0, reinterpret_cast<LPARAM>(&range));
  // The position is set one past p and then back to p; at or past the top, the range is raised by
  // one for that step and then restored.
  if (p < range.iHigh) {
    ::SendMessageW(hBar, PBM_SETPOS, static_cast<WPARAM>(p + 1), 0);
    ::SendMessageW(hBar, PBM_SETPOS, static_cast<WPARAM>(p), 0);
  } else {
    ::SendMessageW(hBar, PBM_SETRANGE, 0, MAKELPARAM(range.iLow, range.iHigh + 1));
    ::SendMessageW(hBar, PBM_SETPOS, static_cast<WPARAM>(range.iHigh + 1), 0);
    ::SendMessageW(hBar, PBM_SETPOS, static_cast<WPARAM>(range.iHigh), 0);
    ::SendMessageW(hBar, PBM_SETRANGE, 0, MAKELPARAM(range.iLow, range.iHigh));
  }
  if (m_pText) ::SetWindowTextW(m_pText->GetSafeHwnd(), strText);
  m_nLast = p;
}
