#pragma once
// Small steps the Orvian pages share: telling the main dialog about a change and giving a
// tracking label its texts.
#include "platform/CString.h"
#include "platform/CWnd.h"
#include "controls/KavrinMessages.h"

namespace pages {

// WM_CHECK_MODIFIED to the main dialog; lParam 1 asks only for the comparison.
inline void NotifyModified(CWnd* pMainDlg, LPARAM lParam) {
  if (pMainDlg && pMainDlg->m_hWnd) pMainDlg->SendMessage(WM_LOCALFUNCS, WM_CHECK_MODIFIED, lParam);
}

inline void SetTrackText(CWnd* pLabel, const CString& strText) {
  CString s = strText;
  if (pLabel && pLabel->m_hWnd) pLabel->SendMessage(WM_TRACK_CHANGES, TRACK_SET_TEXT, reinterpret_cast<LPARAM>(&s));
}

inline void SetTrackSavedText(CWnd* pLabel, const CString& strText) {
  CString s = strText;
  if (pLabel && pLabel->m_hWnd)
    pLabel->SendMessage(WM_TRACK_CHANGES, TRACK_SET_SAVED_TEXT, reinterpret_cast<LPARAM>(&s));
}

inline CString WindowText(HWND hWnd) {
  CString s;
  const int n = ::GetWindowTextLengthW(hWnd);
  ::GetWindowTextW(hWnd, s.GetBufferSetLength(n + 1), n + 1);
  s.ReleaseBuffer();
  return s;
}

inline CString LoadText(UINT nId) {
  CString s;
  s.LoadString(nId);
  return s;
}

// The firmware note with the version the help asks for in place of its "0.48".
inline CString FirmwareNote(UINT nNoteId, const wchar_t* pszVersion) {
  CString s = LoadText(nNoteId);
  s.Replace(L"0.48", pszVersion);
  return s;
}

inline int IntOfText(const CString& s) { return static_cast<int>(wcstol(s, nullptr, 10)); }

}  // namespace pages
