/*
 * Turns the calling thread's last error into a thrown exception and renders an error code as
 * readable text for display.
 */
#include "platform/CInternetException.h"

void CInternetException::ThrowLastError(DWORD_PTR dwContext) { throw CInternetException(::GetLastError(), dwContext); }

CString CInternetException::GetErrorText() const {
  wchar_t* pszText = nullptr;
  HMODULE hWinInet = ::GetModuleHandleW(L"wininet.dll");
  // When wininet.dll is loaded, its message table is searched before the system's, so
  // WinINet-specific codes still find their text.
  DWORD dwFlags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS |
                  (hWinInet ? FORMAT_MESSAGE_FROM_HMODULE : 0) | FORMAT_MESSAGE_FROM_SYSTEM;
  DWORD n = ::FormatMessageW(dwFlags, hWinInet, m_dwError, 0, reinterpret_cast<wchar_t*>(&pszText), 0, nullptr);
  CString strText;
  if (n && pszText) strText = pszText;
  if (pszText) ::LocalFree(pszText);
  // When neither table knows the code, the text is the bare decimal number.
  if (strText.IsEmpty()) strText.Format(L"%u", m_dwError);
  return strText;
}
