#pragma once
// Seam: the document inside an embedded browser (write, clear, print). Tests put a
// recorder here to see what a page would have shown, since no HTML engine runs under Wine.
#include <windows.h>

struct IWebBrowser2;
struct IHTMLDocument2;

namespace sys {

class IHtmlDocument {
 public:
  virtual ~IHtmlDocument() = default;
  // get_Document and the query for the HTML document: its result, and in *pbPresent
  // whether a document was there.
  virtual HRESULT Probe(IWebBrowser2* pBrowser, bool* pbPresent) = 0;
  // Writes HTML text into the current document; nothing without one.
  virtual void Write(IWebBrowser2* pBrowser, const wchar_t* pszHtml) = 0;
  // Closes the document and opens a new empty one in its place; false without a document.
  virtual bool Reopen(IWebBrowser2* pBrowser) = 0;
  // Prints the current document with a page header and footer (page-setup notation).
  virtual void Print(IWebBrowser2* pBrowser, const wchar_t* pszHeader, const wchar_t* pszFooter) = 0;
};

// The browser's document as an HTML document (the real call, past the seam): the result of
// get_Document, with *ppDocument null when there is none; the caller releases it.
HRESULT GetHtmlDocument(IWebBrowser2* pBrowser, IHTMLDocument2** ppDocument);

IHtmlDocument& HtmlDocument();
IHtmlDocument* SetHtmlDocument(IHtmlDocument* pDocument);

}  // namespace sys
