#pragma once
// Stands in for the browser's document (no HTML engine runs under Wine) and records what
// the browser host asked of it.
#include <string>
#include <vector>

#include "platform/system/HtmlDocument.h"

namespace toolstest {

class DocumentRecorder : public sys::IHtmlDocument {
 public:
  DocumentRecorder() : m_pPrevious(sys::SetHtmlDocument(this)) {}
  ~DocumentRecorder() override { sys::SetHtmlDocument(m_pPrevious); }
  DocumentRecorder(const DocumentRecorder&) = delete;
  DocumentRecorder& operator=(const DocumentRecorder&) = delete;

  HRESULT Probe(IWebBrowser2*, bool* pbPresent) override {
    ++m_nProbes;
    *pbPresent = m_bPresent;
    return m_hrProbe;
  }
  void Write(IWebBrowser2*, const wchar_t* pszHtml) override {
    if (m_bPresent) m_calls.push_back(L"write:" + std::wstring(pszHtml));
  }
  bool Reopen(IWebBrowser2*) override {
    if (m_bPresent) m_calls.push_back(L"reopen");
    return m_bPresent;
  }
  void Print(IWebBrowser2*, const wchar_t* pszHeader, const wchar_t* pszFooter) override {
    m_calls.push_back(L"print:" + std::wstring(pszHeader) + L"|" + pszFooter);
  }

  // The text of the last write, empty without one.
  std::wstring LastPage() const {
    for (auto it = m_calls.rbegin(); it != m_calls.rend(); ++it)
      if (it->rfind(L"write:", 0) == 0) return it->substr(6);
    return std::wstring();
  }

  bool m_bPresent = true;  // whether the browser has a document
  HRESULT m_hrProbe = S_OK;
  int m_nProbes = 0;
  std::vector<std::wstring> m_calls;

 private:
  sys::IHtmlDocument* m_pPrevious;
};

}  // namespace toolstest
