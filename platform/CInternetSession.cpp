/*
 * The constructor opens the WinINet session handle and throws when that fails. GetHttpConnection
 * opens HTTP server connections from it as heap objects that the caller deletes. Close and the
 * destructor release the handle at most once.
 */
#include "platform/CInternetSession.h"

#include "platform/CHttpConnection.h"

CInternetSession::CInternetSession(const wchar_t* pszAgent, DWORD_PTR dwContext, DWORD dwAccessType,
                                   const wchar_t* pszProxyName, const wchar_t* pszProxyBypass, DWORD dwFlags)
    : m_dwContext(dwContext) {
  // A null agent is replaced by a fixed default agent string.
  m_hSession = ::InternetOpenW(pszAgent ? pszAgent : L"Kavrin", dwAccessType, pszProxyName, pszProxyBypass, dwFlags);
  if (!m_hSession) CInternetException::ThrowLastError(dwContext);
}

CInternetSession::~CInternetSession() { Close(); }

CHttpConnection* CInternetSession::GetHttpConnection(const wchar_t* pszServer, INTERNET_PORT nPort,
                                                     const wchar_t* pszUserName, const wchar_t* pszPassword) {
  HINTERNET hConnect =
      ::InternetConnectW(m_hSession, pszServer, nPort, pszUserName, pszPassword, INTERNET_SERVICE_HTTP, 0, m_dwContext);
  // The session's context value goes both to InternetConnectW and to any thrown exception.
  if (!hConnect) CInternetException::ThrowLastError(m_dwContext);
  return new CHttpConnection(hConnect, m_dwContext);
}

BOOL CInternetSession::SetOption(DWORD dwOption, DWORD dwValue) {
  // The option is passed by address with a DWORD's size, so this covers only options whose value
  // is a DWORD.
  return ::InternetSetOptionW(m_hSession, dwOption, &dwValue, sizeof(dwValue));
}

void CInternetSession::Close() {
  // Closing the session handle twice is avoided by nulling it, since the destructor calls Close
  // again.
  if (m_hSession) ::InternetCloseHandle(m_hSession);
  m_hSession = nullptr;
}
