#pragma once
// A failed WinINet call of the internet session classes: the WinINet or system error code.
#include "platform/CException.h"

class CInternetException : public CException {
 public:
  explicit CInternetException(DWORD dwError, DWORD_PTR dwContext = 0) : m_dwError(dwError), m_dwContext(dwContext) {}

  // Throws the exception for the calling thread's last error.
  [[noreturn]] static void ThrowLastError(DWORD_PTR dwContext = 0);

  DWORD m_dwError;
  DWORD_PTR m_dwContext;

 protected:
  // The text of WinINet's message table for the code, else the system's, else the number.
  CString GetErrorText() const override;
};
