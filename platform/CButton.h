/*
 * Wraps the BUTTON window class. Each member either creates the window or forwards one BM_ message
 * through SendMessage.
 */
#pragma once
// Push buttons, check boxes and radio buttons.
#include "platform/CWnd.h"

class CButton : public CWnd {
 public:
  BOOL Create(const wchar_t* pszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nId) {
    return CWnd::Create(L"BUTTON", pszCaption, dwStyle, rect, pParentWnd, nId);
  }
  int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
  void SetCheck(int nCheck) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck)); }
  UINT GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }
  void SetState(BOOL bHighlight) { SendMessage(BM_SETSTATE, static_cast<WPARAM>(bHighlight)); }
  // The low word of the window style holds the button's BS_ type and flags.
  UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
  void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE) { SendMessage(BM_SETSTYLE, nStyle, bRedraw); }
};
