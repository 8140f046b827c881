/*
 * Hosts the WebBrowser control in a plain child window and turns the control's events into
 * WM_NOTIFY messages to the parent. Create, or CreateFromControl, makes the host window, sets the
 * download-control ambient, hooks the event sink, creates the control and keeps its IWebBrowser2
 * and IDispatch. It then navigates to about:blank and waits, with a time limit, for a document.
 * Write, Clear, Print and LoadFromResource all work on that document and do nothing before Create
 * succeeds. Each event runs through kEvents to a virtual handler that fills a stack Notification
 * and sends it synchronously. ReleaseBrowser drops both interfaces on failure paths, in
 * PostNcDestroy and in the destructor.
 */
#include "tools/SimpleBrowser.h"

#include <exdispid.h>
#include <mshtmdid.h>

#include <cstring>
#include <vector>

#include "platform/PumpMessages.h"
#include "platform/WindowClass.h"
#include "platform/system/Clock.h"
#include "platform/system/HtmlDocument.h"

namespace {

constexpr wchar_t kHostClass[] = L"KavrinSimpleBrowser";
constexpr wchar_t kPrintHeader[] = L"&w&b&b&p";  // title left, page number right
constexpr wchar_t kPrintFooter[] = L"&d &t";     // date and time
// The resource type number of RT_HTML, passed to FindResourceW.
constexpr WORD kRtHtml = 23;

// The browser's own WebBrowser control.
const CLSID kClsidWebBrowser = {0x8856F961, 0x340A, 0x11D0, {0xA9, 0x6B, 0x00, 0xC0, 0x4F, 0xD7, 0x05, 0xA2}};

// What a page may do: pictures, no scripts, Java or ActiveX controls (pages can come from a
// downloaded language library, which is data).
constexpr LONG kDownloadControl = DLCTL_DLIMAGES | DLCTL_VIDEOS | DLCTL_BGSOUNDS | DLCTL_NO_SCRIPTS | DLCTL_NO_JAVA |
                                  DLCTL_NO_RUNACTIVEXCTLS | DLCTL_NO_DLACTIVEXCTLS;

// Argument i of an event in declaration order (the dispatch array holds them backwards),
// with a by-reference variant followed to what it refers to.
const VARIANT& Arg(const DISPPARAMS* p, UINT i) {
  // Example: with cArgs 7, i 0 reads rgvarg[6] and i 6 reads rgvarg[0]. An index out of range, or
  // no params, yields this VT_EMPTY variant.
  static const VARIANT kEmpty = {};
  if (!p || i >= p->cArgs) return kEmpty;
  const VARIANT& v = p->rgvarg[p->cArgs - 1 - i];
  if (v.vt == (VT_BYREF | VT_VARIANT) && v.pvarVal) return *v.pvarVal;
  return v;
}

// Only a direct VT_BSTR gives text; every other type, including a by-reference string, gives an
// empty string.
CString StringOf(const VARIANT& v) { return v.vt == VT_BSTR ? CString(v.bstrVal) : CString(); }

LONG LongOf(const VARIANT& v) {
  VARIANT tmp;
  ::VariantInit(&tmp);
  // Converts, for example, a VT_I2 or a string such as "42" to 42. A failed conversion gives 0.
  // The const_cast is there only because the API's source parameter is not const.
  const LONG n = SUCCEEDED(::VariantChangeType(&tmp, const_cast<VARIANT*>(&v), 0, VT_I4)) ? tmp.lVal : 0;
  ::VariantClear(&tmp);
  return n;
}

// Post data comes as a reference to a variant holding a byte array.
std::vector<BYTE> PostDataOf(const VARIANT& v) {
  std::vector<BYTE> data;
  // Only a by-reference variant is accepted here; every mismatch below returns an empty vector.
  if (v.vt != (VT_BYREF | VT_VARIANT) || !v.pvarVal) return data;
  const VARIANT& inner = *v.pvarVal;
  if (inner.vt == VT_EMPTY || !(inner.vt & VT_ARRAY)) return data;
  // The array may itself be held by reference; a null reference counts as no data.
  SAFEARRAY* psa = (inner.vt & VT_BYREF) ? (inner.pparray ? *inner.pparray : nullptr) : inner.parray;
  // The lock keeps pvData valid while the bytes are copied.
  if (!psa || FAILED(::SafeArrayLock(psa))) return data;
  LONG lower = 0, upper = -1;
  // Only the first dimension is read. Example: bounds 0..9 copy 10 bytes. If a bound call fails,
  // upper stays -1, so nothing is copied.
  if (SUCCEEDED(::SafeArrayGetLBound(psa, 1, &lower)) && SUCCEEDED(::SafeArrayGetUBound(psa, 1, &upper)) &&
      upper >= lower) {
    const BYTE* p = static_cast<const BYTE*>(psa->pvData);
    data.assign(p, p + (upper - lower + 1));
  }
  ::SafeArrayUnlock(psa);
  return data;
}

}  // namespace

struct SimpleBrowser::EventEntry {
  DISPID nId;
  void (*pfn)(SimpleBrowser&, DISPPARAMS*);
};

// Events missing from this table are ignored. Document-complete and navigate-complete are passed
// on only for the top browser, so frame loads are filtered out.
const SimpleBrowser::EventEntry SimpleBrowser::kEvents[] = {
    {DISPID_BEFORENAVIGATE2, [](SimpleBrowser& b, DISPPARAMS* p) { b.EventBeforeNavigate2(p); }},
    {DISPID_DOCUMENTCOMPLETE,
     [](SimpleBrowser& b, DISPPARAMS* p) {
       if (b.IsTopBrowser(Arg(p, 0))) b.OnDocumentComplete(StringOf(Arg(p, 1)));
     }},
    {DISPID_DOWNLOADBEGIN, [](SimpleBrowser& b, DISPPARAMS*) { b.OnDownloadBegin(); }},
    {DISPID_PROGRESSCHANGE,
     [](SimpleBrowser& b, DISPPARAMS* p) { b.OnProgressChange(LongOf(Arg(p, 0)), LongOf(Arg(p, 1))); }},
    {DISPID_DOWNLOADCOMPLETE, [](SimpleBrowser& b, DISPPARAMS*) { b.OnDownloadComplete(); }},
    {DISPID_NAVIGATECOMPLETE2,
     [](SimpleBrowser& b, DISPPARAMS* p) {
       if (b.IsTopBrowser(Arg(p, 0))) b.OnNavigateComplete2(StringOf(Arg(p, 1)));
     }},
    {DISPID_STATUSTEXTCHANGE, [](SimpleBrowser& b, DISPPARAMS* p) { b.OnStatusTextChange(StringOf(Arg(p, 0))); }},
    {DISPID_TITLECHANGE, [](SimpleBrowser& b, DISPPARAMS* p) { b.OnTitleChange(StringOf(Arg(p, 0))); }},
};

// ReleaseBrowser nulls both pointers, so a release already done in PostNcDestroy is not repeated.
SimpleBrowser::~SimpleBrowser() {
  ReleaseBrowser();
  // The control goes before the window that carries it.
  m_wndBrowser.DestroyWindow();
  if (m_hWnd) DestroyWindow();
}

const MessageMap* SimpleBrowser::GetMessageMap() const {
  static const MessageMap map(CWnd::GetMessageMap(), {
                                                         msg::Size(&SimpleBrowser::OnSize),
                                                     });
  return &map;
}

BOOL SimpleBrowser::Create(const RECT& rect, CWnd* pParentWnd) {
  // A second Create first drops the interfaces of the earlier control and forgets an earlier "no
  // document" verdict.
  ReleaseBrowser();
  m_bNoDocument = false;
  AfxRegisterPlainWindowClass(kHostClass, CS_HREDRAW | CS_VREDRAW);
  // The host takes kPlaceholderId as its control ID, and Notify sends that ID as idFrom.
  if (!pParentWnd || !CreateEx(0, kHostClass, L"", WS_CHILD | WS_VISIBLE, rect.left, rect.top, rect.right - rect.left,
                               rect.bottom - rect.top, pParentWnd->m_hWnd,
                               reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kPlaceholderId))))
    return FALSE;

  m_wndBrowser.SetAmbientProperty(DISPID_AMBIENT_DLCONTROL, kDownloadControl);
  m_wndBrowser.SetEventSink(DIID_DWebBrowserEvents2, [this](DISPID nId, DISPPARAMS* p) { OnBrowserEvent(nId, p); });
  // The control fills the host's client area, so its origin is 0,0 and not rect's.
  const RECT rcControl = {0, 0, rect.right - rect.left, rect.bottom - rect.top};
  if (!m_wndBrowser.CreateControl(kClsidWebBrowser, WS_VISIBLE | WS_TABSTOP, rcControl, this, kControlId)) {
    DestroyWindow();
    return FALSE;
  }
  IUnknown* pUnknown = m_wndBrowser.GetControlUnknown();
  // Both interfaces are needed: IWebBrowser2 to navigate and drive the document, and IDispatch for
  // IsTopBrowser to recognise this browser's own events.
  if (FAILED(pUnknown->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&m_pBrowser))) ||
      FAILED(pUnknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&m_pBrowserDispatch)))) {
    ReleaseBrowser();
    m_wndBrowser.DestroyWindow();
    DestroyWindow();
    return FALSE;
  }
  if (!m_pBrowser) return TRUE;
  // The blank page gives Write and Clear a document to work on right after creation.
  NavigateBlank();
  WaitForDocument();
  return TRUE;
}

BOOL SimpleBrowser::CreateFromControl(CWnd* pParentWnd) {
  if (!pParentWnd) return FALSE;
  // The placeholder's rectangle, in the parent's client coordinates, becomes the browser's. The
  // placeholder is destroyed before Create so that the host can take its ID.
  HWND hPlaceholder = ::GetDlgItem(pParentWnd->m_hWnd, static_cast<int>(kPlaceholderId));
  if (!hPlaceholder) return FALSE;
  CRect rc;
  ::GetWindowRect(hPlaceholder, &rc);
  pParentWnd->ScreenToClient(&rc);
  ::DestroyWindow(hPlaceholder);
  return Create(rc, pParentWnd);
}

void SimpleBrowser::NavigateBlank() {
  if (!m_pBrowser) return;
  BSTR bstrUrl = ::SysAllocString(L"about:blank");
  VARIANT flags, empty;
  ::VariantInit(&flags);
  flags.vt = VT_I4;
  flags.lVal = 0;
  ::VariantInit(&empty);
  empty.vt = VT_BSTR;
  empty.bstrVal = ::SysAllocString(L"");
  // The one empty-string variant serves as target frame, post data and headers, so it is cleared
  // only once.
  m_pBrowser->Navigate(bstrUrl, &flags, &empty, &empty, &empty);
  ::VariantClear(&empty);
  ::SysFreeString(bstrUrl);
}

// Waits for the browser to give its document, dispatching messages meanwhile. A browser that
// gives none within the bound (no HTML engine) is taken as having none from then on.
void SimpleBrowser::WaitForDocument() {
  if (!m_pBrowser || m_bNoDocument) return;
  sys::IClock& clock = sys::Clock();
  const ULONGLONG nStart = clock.Ticks();
  for (;;) {
    bool bPresent = false;
    // A failed probe ends the wait as well, but without marking the browser as having no document.
    if (sys::HtmlDocument().Probe(m_pBrowser, &bPresent) != S_OK || bPresent) return;
    if (clock.Ticks() - nStart >= kDocumentWaitMs) break;
    // Messages are pumped so the browser can load the page on this thread while the loop waits.
    PumpMessages();
    clock.Wait(1);
  }
  m_bNoDocument = true;
}

IHTMLDocument2* SimpleBrowser::GetDocument() {
  IHTMLDocument2* pDocument = nullptr;
  if (m_pBrowser) sys::GetHtmlDocument(m_pBrowser, &pDocument);
  return pDocument;
}

BOOL SimpleBrowser::LoadFromResource(UINT nId, CString* pstrText) {
  if (!m_pBrowser) return FALSE;
  CString strText;
  BOOL bFound = FALSE;
  // The resource comes from the module AfxGetResourceHandle names, not necessarily the executable.
  HINSTANCE hModule = AfxGetResourceHandle();
  if (HRSRC hRes = ::FindResourceW(hModule, MAKEINTRESOURCEW(nId), MAKEINTRESOURCEW(kRtHtml))) {
    HGLOBAL hData = ::LoadResource(hModule, hRes);
    const BYTE* pBytes = hData ? static_cast<const BYTE*>(::LockResource(hData)) : nullptr;
    if (pBytes) {
      strText = TextFromResourceBytes(pBytes, ::SizeofResource(hModule, hRes));
      bFound = TRUE;
    }
  }
  // Without pstrText, a missing resource still clears the document and writes the empty text.
  if (pstrText) {
    *pstrText = strText;
  } else {
    Clear();
    Write(strText);
  }
  return bFound;
}

CString SimpleBrowser::TextFromResourceBytes(const BYTE* p, DWORD nSize) {
  // The upper limit keeps nSize + 1 and the int casts below within int range.
  if (!p || nSize == 0 || nSize > 0x7FFFFFFE) return CString();
  // 16-bit units copied out: a resource's bytes need not be aligned for them.
  std::vector<wchar_t> units(nSize / 2);
  memcpy(units.data(), p, units.size() * sizeof(wchar_t));
  const size_t n = units.size();
  // Bytes FF FE read as the unit 0xFEFF; that mark is left out of the text.
  if (n >= 1 && units[0] == 0xFEFF) return CString(units.data() + 1, static_cast<int>(n - 1));
  // UTF-16 text that starts with anything else, such as "<!DOCTYPE", falls through and is read as
  // ANSI.
  if (n >= 5 && units[0] == L'<' && ::towupper(units[1]) == L'H' && ::towupper(units[2]) == L'T' &&
      ::towupper(units[3]) == L'M' && ::towupper(units[4]) == L'L')
    return CString(units.data(), static_cast<int>(n));
  // The ANSI code page never yields more UTF-16 units than input bytes, so nSize + 1 units are
  // enough.
  std::vector<wchar_t> buffer(nSize + 1);
  const int nChars = ::MultiByteToWideChar(CP_ACP, 0, reinterpret_cast<const char*>(p), static_cast<int>(nSize),
                                           buffer.data(), static_cast<int>(buffer.size()));
  // A failed conversion gives an empty string.
  return CString(buffer.data(), nChars > 0 ? nChars : 0);
}

void SimpleBrowser::Write(const wchar_t* pszHtml) {
  if (m_pBrowser) sys::HtmlDocument().Write(m_pBrowser, pszHtml ? pszHtml : L"");
}

void SimpleBrowser::Clear() {
  if (!m_pBrowser) return;
  // Reopening the current document is enough when it succeeds; otherwise a fresh blank page is
  // loaded and awaited.
  if (sys::HtmlDocument().Reopen(m_pBrowser)) return;
  NavigateBlank();
  WaitForDocument();
}

void SimpleBrowser::Print() {
  if (m_pBrowser) sys::HtmlDocument().Print(m_pBrowser, kPrintHeader, kPrintFooter);
}

void SimpleBrowser::OnSize(UINT, int cx, int cy) {
  // Default runs first, then the control is resized to cover the host's whole client area.
  Default();
  if (m_pBrowser && m_wndBrowser.m_hWnd) m_wndBrowser.MoveWindow(0, 0, cx, cy, TRUE);
}

void SimpleBrowser::PostNcDestroy() { ReleaseBrowser(); }

void SimpleBrowser::ReleaseBrowser() {
  if (m_pBrowser) m_pBrowser->Release();
  if (m_pBrowserDispatch) m_pBrowserDispatch->Release();
  m_pBrowser = nullptr;
  m_pBrowserDispatch = nullptr;
}

void SimpleBrowser::OnBrowserEvent(DISPID nId, DISPPARAMS* pParams) {
  // A linear search of the short event table.
  for (const EventEntry& e : kEvents)
    if (e.nId == nId) return e.pfn(*this, pParams);
}

bool SimpleBrowser::IsTopBrowser(const VARIANT& v) const {
  // Events from frames carry their own dispatch pointer, so they fail this comparison. For
  // VT_UNKNOWN, pdispVal reads the same union slot as punkVal.
  return m_pBrowserDispatch && (v.vt == VT_DISPATCH || v.vt == VT_UNKNOWN) && v.pdispVal == m_pBrowserDispatch;
}

void SimpleBrowser::EventBeforeNavigate2(DISPPARAMS* pParams) {
  // Arguments: pDisp, URL, Flags, TargetFrameName, PostData, Headers, Cancel.
  if (!IsTopBrowser(Arg(pParams, 0))) return;
  std::vector<BYTE> postData = PostDataOf(Arg(pParams, 4));
  const BOOL bCancel = OnBeforeNavigate2(StringOf(Arg(pParams, 1)), StringOf(Arg(pParams, 3)),
                                         postData.empty() ? nullptr : postData.data(),
                                         static_cast<DWORD>(postData.size()), StringOf(Arg(pParams, 5)));
  // Cancel is the seventh declared argument, so Arg's reversal puts it at rgvarg[0]. It is written
  // only when it really is a by-reference VARIANT_BOOL.
  if (pParams->cArgs >= 7) {
    const VARIANT& cancel = pParams->rgvarg[0];
    if (cancel.vt == (VT_BYREF | VT_BOOL) && cancel.pboolVal) *cancel.pboolVal = bCancel ? VARIANT_TRUE : VARIANT_FALSE;
  }
}

LRESULT SimpleBrowser::Notify(Notification& n, UINT nCode) {
  HWND hParent = m_hWnd ? ::GetParent(m_hWnd) : nullptr;
  // With no parent the answer is 0, so a navigation is never cancelled.
  if (!hParent) return 0;
  n.m_hdr.hwndFrom = m_hWnd;
  n.m_hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  n.m_hdr.code = nCode;
  // The send is synchronous, so the stack Notification and the post-data pointer stay valid while
  // the parent reads them.
  return ::SendMessageW(hParent, WM_NOTIFY, n.m_hdr.idFrom, reinterpret_cast<LPARAM>(&n));
}

BOOL SimpleBrowser::OnBeforeNavigate2(const CString& strUrl, const CString& strFrame, LPBYTE pPostData,
                                      DWORD nPostDataSize, const CString& strHeaders) {
  // Value-initialising zeroes m_hdr; Notify fills it in.
  Notification n = {};
  n.m_strUrl = strUrl;
  n.m_strFrame = strFrame;
  n.m_pPostData = pPostData;
  n.m_nPostDataSize = nPostDataSize;
  n.m_strHeaders = strHeaders;
  return Notify(n, BeforeNavigate2) != 0;
}

void SimpleBrowser::OnDocumentComplete(const CString& strUrl) {
  Notification n = {};
  n.m_strUrl = strUrl;
  Notify(n, DocumentComplete);
}

void SimpleBrowser::OnDownloadBegin() {
  Notification n = {};
  Notify(n, DownloadBegin);
}

void SimpleBrowser::OnProgressChange(LONG nProgress, LONG nProgressMax) {
  Notification n = {};
  n.m_nProgress = nProgress;
  n.m_nProgressMax = nProgressMax;
  Notify(n, ProgressChange);
}

void SimpleBrowser::OnDownloadComplete() {
  Notification n = {};
  Notify(n, DownloadComplete);
}

void SimpleBrowser::OnNavigateComplete2(const CString& strUrl) {
  Notification n = {};
  n.m_strUrl = strUrl;
  Notify(n, NavigateComplete2);
}

void SimpleBrowser::OnStatusTextChange(const CString& strText) {
  Notification n = {};
  n.m_strText = strText;
  Notify(n, StatusTextChange);
}

void SimpleBrowser::OnTitleChange(const CString& strText) {
  Notification n = {};
  n.m_strText = strText;
  Notify(n, TitleChange);
}
