/*
 * Declares the WinINet session that starts the chain of session, connection and request. Its
 * defaults open with the system's preconfigured proxy settings and context 1.
 */
#pragma once
// An internet session over WinINet. Connections and files it opens are objects the caller
// deletes; failures throw CInternetException.
#include <windows.h>
#include <wininet.h>

#include "platform/CInternetException.h"
#include "platform/CString.h"

class CHttpConnection;

class CInternetSession {
 public:
  // Throws CInternetException instead of leaving a session without a handle, so a constructed
  // object holds one until Close.
  explicit CInternetSession(const wchar_t* pszAgent = nullptr, DWORD_PTR dwContext = 1,
                            DWORD dwAccessType = INTERNET_OPEN_TYPE_PRECONFIG, const wchar_t* pszProxyName = nullptr,
                            const wchar_t* pszProxyBypass = nullptr, DWORD dwFlags = 0);
  virtual ~CInternetSession();
  CInternetSession(const CInternetSession&) = delete;
  CInternetSession& operator=(const CInternetSession&) = delete;

  // INTERNET_INVALID_PORT_NUMBER leaves WinINet to use the default port of the HTTP service.
  CHttpConnection* GetHttpConnection(const wchar_t* pszServer, INTERNET_PORT nPort = INTERNET_INVALID_PORT_NUMBER,
                                     const wchar_t* pszUserName = nullptr, const wchar_t* pszPassword = nullptr);
  BOOL SetOption(DWORD dwOption, DWORD dwValue);
  void Close();

  // Null after Close.
  operator HINTERNET() const { return m_hSession; }
  DWORD_PTR GetContext() const { return m_dwContext; }

 private:
  HINTERNET m_hSession = nullptr;
  DWORD_PTR m_dwContext;
};
