/*
 * Opens HTTP requests on one server connection and hands each one out as a heap CHttpFile that the
 * caller deletes. WinINet failures become a thrown CInternetException carrying the request's
 * context.
 */
#include "platform/CHttpConnection.h"

#include "platform/CHttpFile.h"
#include "platform/CInternetException.h"

CHttpConnection::~CHttpConnection() { Close(); }

CHttpFile* CHttpConnection::OpenRequest(const wchar_t* pszVerb, const wchar_t* pszObjectName, const wchar_t* pszReferer,
                                        DWORD_PTR dwContext, const wchar_t** ppszAcceptTypes, const wchar_t* pszVersion,
                                        DWORD dwFlags) {
  HINTERNET hRequest = ::HttpOpenRequestW(m_hConnect, pszVerb ? pszVerb : L"GET", pszObjectName, pszVersion, pszReferer,
                                          ppszAcceptTypes, dwFlags, dwContext);
  // Because this throws, a caller never receives a CHttpFile with a null request handle.
  if (!hRequest) CInternetException::ThrowLastError(dwContext);
  return new CHttpFile(hRequest, dwContext);
}

void CHttpConnection::Close() {
  // Nulling the handle lets an explicit Close and the later destructor run without closing it
  // twice.
  if (m_hConnect) ::InternetCloseHandle(m_hConnect);
  m_hConnect = nullptr;
}
