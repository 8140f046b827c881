#pragma once
// A connection to one web server, opened by CInternetSession::GetHttpConnection.
#include <windows.h>
#include <wininet.h>

class CHttpFile;

class CHttpConnection {
 public:
  CHttpConnection(HINTERNET hConnect, DWORD_PTR dwContext) : m_hConnect(hConnect), m_dwContext(dwContext) {}
  virtual ~CHttpConnection();
  CHttpConnection(const CHttpConnection&) = delete;
  CHttpConnection& operator=(const CHttpConnection&) = delete;

  // A request for an object ("GET" when no verb is given); throws on failure.
  CHttpFile* OpenRequest(const wchar_t* pszVerb, const wchar_t* pszObjectName, const wchar_t* pszReferer = nullptr,
                         DWORD_PTR dwContext = 1, const wchar_t** ppszAcceptTypes = nullptr,
                         const wchar_t* pszVersion = nullptr, DWORD dwFlags = INTERNET_FLAG_EXISTING_CONNECT);
  void Close();

 private:
  HINTERNET m_hConnect;
  DWORD_PTR m_dwContext;
};
