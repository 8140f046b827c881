/*
 * Registers a class under the program module with the default procedure, returning at once when
 * that module already has the class.
 */
#include "platform/WindowClass.h"

BOOL AfxRegisterPlainWindowClass(const wchar_t* pszClassName, UINT nStyle) {
  HINSTANCE hInstance = ::GetModuleHandleW(nullptr);
  WNDCLASSW wc = {};
  if (::GetClassInfoW(hInstance, pszClassName, &wc)) return TRUE;
  wc.style = nStyle;
  wc.lpfnWndProc = ::DefWindowProcW;
  wc.hInstance = hInstance;
  wc.lpszClassName = pszClassName;
  return ::RegisterClassW(&wc) != 0;
}
