/*
 * Drives one WinINet request: send it, read the numeric status, then pull the body in chunks until
 * Read returns 0. Failures to send or read throw, while the status query only reports FALSE.
 */
#include "platform/CHttpFile.h"

#include "platform/CInternetException.h"

CHttpFile::~CHttpFile() { Close(); }

BOOL CHttpFile::SendRequest() {
  if (!::HttpSendRequestW(m_hRequest, nullptr, 0, nullptr, 0)) CInternetException::ThrowLastError(m_dwContext);
  return TRUE;
}

BOOL CHttpFile::QueryInfoStatusCode(DWORD& dwStatusCode) const {
  // HTTP_QUERY_FLAG_NUMBER delivers the status as a DWORD, so the buffer is the variable itself
  // and the size is in bytes.
  DWORD dwSize = sizeof(dwStatusCode);
  return ::HttpQueryInfoW(m_hRequest, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &dwStatusCode, &dwSize, nullptr);
}

UINT CHttpFile::Read(void* pBuffer, UINT nCount) {
  DWORD dwRead = 0;
  if (!::InternetReadFile(m_hRequest, pBuffer, nCount, &dwRead)) CInternetException::ThrowLastError(m_dwContext);
  return dwRead;
}

void CHttpFile::Close() {
  if (m_hRequest) ::InternetCloseHandle(m_hRequest);
  // Nulling the handle makes Close followed by the destructor harmless.
  m_hRequest = nullptr;
}
