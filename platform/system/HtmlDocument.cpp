/*
 * The real document access behind the seam: each method gets the browser's document again through
 * GetHtmlDocument and does nothing, or reports its absence, when there is none. Text goes to the
 * document as a SAFEARRAY of string variants that StringArray builds and the caller destroys right
 * after the call. HtmlDocument returns whatever SetHtmlDocument last installed, starting with the
 * real one.
 */
#include "platform/system/HtmlDocument.h"

#include <exdisp.h>
#include <mshtml.h>

#include <initializer_list>

#include "platform/ComPtr.h"
#include "platform/system/Seam.h"

namespace sys {
namespace {

// A string variant that frees itself.
struct BstrVariant : VARIANT {
  explicit BstrVariant(const wchar_t* psz) {
    ::VariantInit(this);
    vt = VT_BSTR;
    bstrVal = ::SysAllocString(psz);
  }
  ~BstrVariant() { ::VariantClear(this); }
};

struct EmptyVariant : VARIANT {
  EmptyVariant() { ::VariantInit(this); }
  ~EmptyVariant() { ::VariantClear(this); }
};

// A one-dimensional array of string variants; destroying it frees the strings.
SAFEARRAY* StringArray(std::initializer_list<const wchar_t*> texts) {
  // An empty list gives a zero-length array. The array's elements start at index 0, the first text
  // first.
  SAFEARRAY* psa = ::SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(texts.size()));
  if (!psa) return nullptr;
  LONG i = 0;
  for (const wchar_t* psz : texts) {
    BstrVariant v(psz);
    ::SafeArrayPutElement(psa, &i, &v);  // copies the variant
    ++i;
  }
  return psa;
}

class RealHtmlDocument : public IHtmlDocument {
 public:
  // *pbPresent is set even on failure, so callers can tell a failed call from a call that
  // succeeded with no document.
  HRESULT Probe(IWebBrowser2* pBrowser, bool* pbPresent) override {
    ComPtr<IHTMLDocument2> doc;
    const HRESULT hr = GetHtmlDocument(pBrowser, doc.Put());
    *pbPresent = doc.Get() != nullptr;
    return hr;
  }

  void Write(IWebBrowser2* pBrowser, const wchar_t* pszHtml) override {
    ComPtr<IHTMLDocument2> doc;
    GetHtmlDocument(pBrowser, doc.Put());
    if (!doc.Get()) return;
    // A one-element array holding pszHtml. The result of write is not checked, so the caller
    // learns nothing if the document refuses the text.
    if (SAFEARRAY* psa = StringArray({pszHtml})) {
      doc->write(psa);
      ::SafeArrayDestroy(psa);
    }
  }

  bool Reopen(IWebBrowser2* pBrowser) override {
    ComPtr<IHTMLDocument2> doc;
    GetHtmlDocument(pBrowser, doc.Put());
    if (!doc.Get()) return false;
    doc->close();
    BSTR bstrType = ::SysAllocString(L"text/html");
    BstrVariant name(L"_self");
    EmptyVariant features, replace;
    ComPtr<IDispatch> window;
    // The refresh happens only when open returns exactly S_OK. Reopen still returns true if open
    // fails, because true only means that a document was there.
    if (doc->open(bstrType, name, features, replace, window.Put()) == S_OK) pBrowser->Refresh();
    ::SysFreeString(bstrType);
    return true;
  }

  void Print(IWebBrowser2* pBrowser, const wchar_t* pszHeader, const wchar_t* pszFooter) override {
    // Index 0 holds the header and index 1 the footer.
    SAFEARRAY* psa = StringArray({pszHeader, pszFooter});
    if (!psa) return;
    VARIANT in;
    ::VariantInit(&in);
    // The browser's print command takes this type with the array itself in the variant.
    in.vt = VT_ARRAY | VT_BYREF;
    in.parray = psa;
    pBrowser->ExecWB(OLECMDID_PRINT, OLECMDEXECOPT_DODEFAULT, &in, nullptr);
    ::SafeArrayDestroy(psa);
  }
};

RealHtmlDocument g_real;
// The seam starts on g_real, and setting null puts g_real back.
Seam<IHtmlDocument> g_seam(&g_real);

}  // namespace

// *ppDocument is cleared first, so it is null on every early return. The returned code is always
// get_Document's, even when the document does not support IHTMLDocument2.
HRESULT GetHtmlDocument(IWebBrowser2* pBrowser, IHTMLDocument2** ppDocument) {
  *ppDocument = nullptr;
  if (!pBrowser) return E_POINTER;
  ComPtr<IDispatch> disp;
  const HRESULT hr = pBrowser->get_Document(disp.Put());
  if (hr == S_OK && disp.Get()) disp.As(IID_IHTMLDocument2, ppDocument);
  return hr;
}

IHtmlDocument& HtmlDocument() { return g_seam.Get(); }
IHtmlDocument* SetHtmlDocument(IHtmlDocument* pDocument) { return g_seam.Set(pDocument); }

}  // namespace sys
