/*
 * Thin wrappers that drive a system edit control by sending it edit and clipboard messages; each
 * call acts at once on the window's own state.
 */
#pragma once
// Edit boxes.
#include "platform/CWnd.h"

class CEdit : public CWnd {
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nId) {
    return CWnd::Create(L"EDIT", L"", dwStyle, rect, pParentWnd, nId);
  }
  void GetSel(int& nStart, int& nEnd) const {
    DWORD s = 0, e = 0;
    // The control writes start and end into the two DWORDs; an end past the start is a selection,
    // and equal values mark just the caret.
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    nStart = static_cast<int>(s);
    nEnd = static_cast<int>(e);
  }
  void SetSel(int nStart, int nEnd, BOOL bNoScroll = FALSE) {
    SendMessage(EM_SETSEL, static_cast<WPARAM>(nStart), nEnd);
    // Unless told not to, the control scrolls so the caret shows.
    if (!bNoScroll) SendMessage(EM_SCROLLCARET);
  }
  void ReplaceSel(const wchar_t* pszText, BOOL bCanUndo = FALSE) {
    SendMessage(EM_REPLACESEL, bCanUndo, reinterpret_cast<LPARAM>(pszText));
  }
  BOOL SetReadOnly(BOOL bReadOnly = TRUE) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, bReadOnly)); }
  void SetLimitText(UINT nMax) { SendMessage(EM_SETLIMITTEXT, nMax); }
  void LimitText(int nChars = 0) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nChars)); }
  BOOL Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO)); }
  void Copy() { SendMessage(WM_COPY); }
  void Cut() { SendMessage(WM_CUT); }
  void Paste() { SendMessage(WM_PASTE); }
  void Clear() { SendMessage(WM_CLEAR); }
};
