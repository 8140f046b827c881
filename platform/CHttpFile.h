#pragma once
// One HTTP request and its response, opened by CHttpConnection::OpenRequest.
#include <windows.h>
#include <wininet.h>

class CHttpFile {
 public:
  CHttpFile(HINTERNET hRequest, DWORD_PTR dwContext) : m_hRequest(hRequest), m_dwContext(dwContext) {}
  virtual ~CHttpFile();
  CHttpFile(const CHttpFile&) = delete;
  CHttpFile& operator=(const CHttpFile&) = delete;

  // Sends the request without extra headers or body; throws on failure.
  BOOL SendRequest();
  // FALSE when the status cannot be read.
  BOOL QueryInfoStatusCode(DWORD& dwStatusCode) const;
  // Bytes read, 0 at the end; throws on failure.
  UINT Read(void* pBuffer, UINT nCount);
  void Close();

  operator HINTERNET() const { return m_hRequest; }

 private:
  HINTERNET m_hRequest;
  DWORD_PTR m_dwContext;
};
