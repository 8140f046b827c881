/*
 * Wraps an up-down child window whose range, position and buddy are read and set through the
 * 32-bit up-down messages.
 */
#pragma once
// Up-down (spin) controls.
#include "platform/CWnd.h"

class CSpinButtonCtrl : public CWnd {
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nId) {
    return CWnd::Create(UPDOWN_CLASSW, L"", dwStyle, rect, pParentWnd, nId);
  }
  void SetRange32(int nLower, int nUpper) { SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper); }
  void GetRange32(int& nLower, int& nUpper) const {
    // The control writes both ends through the two pointers carried in wParam and lParam.
    SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nLower), reinterpret_cast<LPARAM>(&nUpper));
  }
  int SetPos32(int nPos) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, nPos)); }
  int GetPos32(BOOL* pbError = nullptr) const {
    // When pbError is given, the control sets it nonzero if it could not report a valid position.
    return static_cast<int>(SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(pbError)));
  }
  CWnd* SetBuddy(CWnd* pBuddy) {
    // Returns the previous buddy through FromHandle, so a null previous buddy comes back as null.
    return FromHandle(
        reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(pBuddy ? pBuddy->m_hWnd : nullptr))));
  }
  CWnd* GetBuddy() const { return FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY))); }
};
