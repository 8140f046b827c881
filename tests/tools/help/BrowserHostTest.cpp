// The browser host under Wine: the WebBrowser control is real, but no HTML engine gives it
// a document, so the document calls go to a recorder. Events are fed to the host's sink
// with the arguments the browser would build.
#include <gtest/gtest.h>

#include <exdispid.h>
#include <mshtmdid.h>

#include <vector>

#include "DocumentRecorder.h"
#include "ToolsTestIds.h"
#include "sim/SimSystem.h"
#include "tools/SimpleBrowser.h"

namespace {

using toolstest::DocumentRecorder;

// Placeholder rectangle in the parent's client coordinates, 200 by 100. The host is expected to
// take exactly this place, and the control then fills the host at 0,0,200,100.
constexpr RECT kPlaceholder = {20, 30, 220, 130};

// A top-level window that keeps every browser notification and answers with m_nAnswer.
class NotifyParent : public CWnd {
 public:
  // Everything is copied into owned strings and a byte vector, so records can still be checked
  // after the notification has returned.
  struct Record {
    UINT nCode;
    UINT_PTR nId;
    HWND hFrom;
    std::wstring url, frame, headers, text;
    std::vector<BYTE> post;
    LONG nProgress, nProgressMax;
  };

  // A popup with no parent, so it is top-level; the browser's notifications come to it as
  // WM_NOTIFY.
  NotifyParent() { CreateEx(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr); }
  ~NotifyParent() override { DestroyWindow(); }

  // Only WM_NOTIFY is recorded, with lParam read as SimpleBrowser::Notification. The returned
  // m_nAnswer is the reply the host acts on; for BeforeNavigate2, 1 cancels the navigation.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_NOTIFY) return CWnd::WindowProc(message, wParam, lParam);
    const auto* n = reinterpret_cast<const SimpleBrowser::Notification*>(lParam);
    Record r{n->m_hdr.code,
             n->m_hdr.idFrom,
             n->m_hdr.hwndFrom,
             n->m_strUrl.GetString(),
             n->m_strFrame.GetString(),
             n->m_strHeaders.GetString(),
             n->m_strText.GetString(),
             {},
             n->m_nProgress,
             n->m_nProgressMax};
    // Post bytes are copied by size only when a pointer came with the notification, so embedded
    // zero bytes survive and a navigation without post data leaves the vector empty.
    if (n->m_pPostData) r.post.assign(n->m_pPostData, n->m_pPostData + n->m_nPostDataSize);
    m_records.push_back(r);
    return m_nAnswer;
  }

  // Child static carrying kPlaceholderId at kPlaceholder, for example 220-20 = 200 wide and 130-30
  // = 100 high. CreateFromControl finds the host's place through this id and fails when it is
  // absent.
  HWND AddPlaceholder() {
    return ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, kPlaceholder.left, kPlaceholder.top,
                             kPlaceholder.right - kPlaceholder.left, kPlaceholder.bottom - kPlaceholder.top, m_hWnd,
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(SimpleBrowser::kPlaceholderId)), nullptr,
                             nullptr);
  }

  // Zero is the default answer, so navigations go ahead unless a test sets another value.
  LRESULT m_nAnswer = 0;
  std::vector<Record> m_records;
};

// Turns the child's screen rectangle into the parent's client coordinates; both corners are mapped
// as two points.
CRect ChildRect(HWND hParent, HWND hChild) {
  CRect rc;
  ::GetWindowRect(hChild, &rc);
  ::MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

// Variants as the browser passes them: by reference, each to a value it owns.
struct Ref {
  VARIANT value;
  VARIANT ref;
  // ref points at value, so whatever the sink writes through ref lands in value.
  Ref() {
    ::VariantInit(&value);
    ::VariantInit(&ref);
    ref.vt = VT_BYREF | VT_VARIANT;
    ref.pvarVal = &value;
  }
  // Only value is cleared, because ref merely refers to it and owns nothing.
  ~Ref() { ::VariantClear(&value); }
};

// A variant of one type with one member of its union set.
template <class T>
VARIANT Variant(VARTYPE vt, T VARIANT::*pMember, T value) {
  // VariantInit leaves the variant VT_EMPTY, then one type and one union member are set. The
  // pointer is assigned as it is, with no AddRef and no string copy.
  VARIANT v;
  ::VariantInit(&v);
  v.vt = vt;
  v.*pMember = value;
  return v;
}

VARIANT Dispatch(IDispatch* p) { return Variant(VT_DISPATCH, &VARIANT::pdispVal, p); }
VARIANT Long(LONG n) { return Variant(VT_I4, &VARIANT::lVal, n); }
// The BSTR stays the caller's, so it must outlive Fire and be freed by the caller, as bstrUrl and
// bstrText are at the end of their test.
VARIANT Bstr(BSTR b) { return Variant(VT_BSTR, &VARIANT::bstrVal, b); }

// Calls the sink with the arguments in declaration order (the dispatch array runs backwards).
void Fire(IDispatch* pSink, DISPID nId, std::vector<VARIANT> args) {
  // DISPPARAMS holds the last argument first. ProgressChange {30, 100}, for example, becomes
  // rgvarg[0] = 100 and rgvarg[1] = 30.
  std::vector<VARIANT> reversed(args.rbegin(), args.rend());
  // With no arguments the array pointer is null and the count is zero, and there are no named
  // arguments.
  DISPPARAMS params = {reversed.empty() ? nullptr : reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
  // The return value, result and exception info are ignored. Effects are seen only through the
  // parent's records and values written back through references, and the arguments are not
  // cleared, so the caller keeps ownership.
  pSink->Invoke(nId, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
}

// BeforeNavigate2 as the browser raises it; returns what it left in Cancel.
VARIANT_BOOL FireBeforeNavigate2(IDispatch* pSink, IDispatch* pFrom, const std::vector<BYTE>& post) {
  // Each argument is a reference wrapper, and their destructors free the BSTRs allocated below.
  Ref url, flags, frame, postData, headers;
  url.value.vt = VT_BSTR;
  url.value.bstrVal = ::SysAllocString(L"http://example.invalid/page.html");
  flags.value.vt = VT_I4;
  frame.value.vt = VT_BSTR;
  frame.value.bstrVal = ::SysAllocString(L"_top");
  headers.value.vt = VT_BSTR;
  headers.value.bstrVal = ::SysAllocString(L"Content-Type: text/plain\r\n");
  // Post data: a reference to a variant that refers to the byte array.
  VARIANT bytes;
  ::VariantInit(&bytes);
  // Empty post data leaves bytes VT_EMPTY, so the host finds no array and the notification carries
  // no post data.
  if (!post.empty()) {
    bytes.vt = VT_ARRAY | VT_UI1;
    // A zero-based vector of post.size() bytes, filled directly through pvData.
    bytes.parray = ::SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(post.size()));
    memcpy(bytes.parray->pvData, post.data(), post.size());
  }
  // postData.ref refers to postData.value, which refers to bytes: a reference to a reference to
  // the array.
  postData.value.vt = VT_BYREF | VT_VARIANT;
  postData.value.pvarVal = &bytes;
  // 7 is neither VARIANT_TRUE nor VARIANT_FALSE, so a returned 7 shows the sink never wrote
  // Cancel.
  VARIANT_BOOL bCancel = 7;  // neither answer
  VARIANT cancel;
  cancel.vt = VT_BYREF | VT_BOOL;
  cancel.pboolVal = &bCancel;
  Fire(pSink, DISPID_BEFORENAVIGATE2,
       {Dispatch(pFrom), url.ref, flags.ref, frame.ref, postData.ref, headers.ref, cancel});
  // Emptying the type first stops the Ref destructor from clearing bytes through the reference, so
  // bytes is cleared once, on the next line.
  postData.value.vt = VT_EMPTY;  // it only referred to bytes
  ::VariantClear(&bytes);
  return bCancel;
}

// Members are built in declaration order and destroyed in reverse, so the recorder and the parent
// exist before the browser and are still alive while it is destroyed.
class BrowserHost : public ::testing::Test {
 protected:
  // The placeholder must exist before CreateFromControl. Records are cleared afterwards so that
  // each test sees only the events it fires itself.
  void SetUp() override {
    m_hPlaceholder = m_parent.AddPlaceholder();
    ASSERT_TRUE(m_browser.CreateFromControl(&m_parent));
    // A raw pointer taken without AddRef; it is used only while m_browser lives.
    m_pSink = m_browser.GetControlHost().GetEventSink();
    ASSERT_NE(m_pSink, nullptr);
    m_parent.m_records.clear();  // what the real browser raised while it started
  }

  DocumentRecorder m_document;
  NotifyParent m_parent;
  HWND m_hPlaceholder = nullptr;
  SimpleBrowser m_browser;
  IDispatch* m_pSink = nullptr;
};

TEST(BrowserHostWindow, TakesThePlaceholdersPlaceAndFollowsResizes) {
  NotifyParent parent;
  HWND hPlaceholder = parent.AddPlaceholder();
  SimpleBrowser browser;
  // The waits are counted on a clock of the test's, so that a busy machine cannot stretch them.
  struct TestClock {
    sim::SimClock clock;
    sys::IClock* pPrevious = sys::SetClock(&clock);
    ~TestClock() { sys::SetClock(pPrevious); }
  } own;
  sim::SimClock& clock = own.clock;
  ASSERT_TRUE(browser.CreateFromControl(&parent));  // the real document: none under Wine
  // Under Wine no document ever arrives, so creation waits out its whole bound on the simulated
  // clock, with 100 ticks of slack.
  EXPECT_LE(clock.Ticks(), SimpleBrowser::kDocumentWaitMs + 100) << "creation waits within its bound";

  // The placeholder is destroyed and the host takes over its id and its rectangle.
  EXPECT_FALSE(::IsWindow(hPlaceholder));
  HWND hHost = ::GetDlgItem(parent.m_hWnd, SimpleBrowser::kPlaceholderId);
  ASSERT_EQ(hHost, browser.m_hWnd);
  EXPECT_EQ(ChildRect(parent.m_hWnd, hHost), CRect(kPlaceholder));
  EXPECT_NE(browser.GetBrowser(), nullptr) << "IWebBrowser2 of the control";
  EXPECT_NE(browser.GetBrowserDispatch(), nullptr);
  // The control's own events reach the parent through our sink.
  bool bAskedForBlank = false;
  // Records from creation are kept here, so the control's own start-up navigation to about:blank
  // must appear among them.
  for (const NotifyParent::Record& r : parent.m_records)
    bAskedForBlank |= r.nCode == SimpleBrowser::BeforeNavigate2 && r.url == L"about:blank";
  EXPECT_TRUE(bAskedForBlank);

  HWND hControl = ::GetDlgItem(hHost, SimpleBrowser::kControlId);
  ASSERT_TRUE(::IsWindow(hControl));
  // The control fills the host's client area and follows it from 200 by 100 to 300 by 150.
  EXPECT_EQ(ChildRect(hHost, hControl), CRect(0, 0, 200, 100));
  browser.MoveWindow(5, 5, 300, 150);
  EXPECT_EQ(ChildRect(hHost, hControl), CRect(0, 0, 300, 150));

  // Loading and clearing together must stay within one document-wait bound.
  const ULONGLONG nLoad = clock.Ticks();
  EXPECT_TRUE(browser.LoadFromResource(IDR_TEST_HTML_BOM));
  browser.Clear();
  EXPECT_LE(clock.Ticks() - nLoad, SimpleBrowser::kDocumentWaitMs + 100);
}

// Without a placeholder nothing is created. A later load fails even for a resource that exists,
// and the output string keeps its old text.
TEST(BrowserHostWindow, NoPlaceholderCreatesNothing) {
  NotifyParent parent;
  SimpleBrowser browser;
  EXPECT_FALSE(browser.CreateFromControl(&parent));
  EXPECT_EQ(browser.m_hWnd, nullptr);
  EXPECT_EQ(::GetWindow(parent.m_hWnd, GW_CHILD), nullptr);
  CString strText(L"untouched");
  EXPECT_FALSE(browser.LoadFromResource(IDR_TEST_HTML_BOM, &strText));
  EXPECT_STREQ(strText, L"untouched");
}

// Reads the download-control ambient property through the IDispatch of the client site the control
// was given.
TEST(BrowserHostWindow, PagesMayNotRunScriptsOrControls) {
  NotifyParent parent;
  parent.AddPlaceholder();
  SimpleBrowser browser;
  ASSERT_TRUE(browser.CreateFromControl(&parent));
  IOleObject* pObject = nullptr;
  ASSERT_EQ(
      browser.GetControlHost().GetControlUnknown()->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&pObject)),
      S_OK);
  IOleClientSite* pSite = nullptr;
  pObject->GetClientSite(&pSite);
  pObject->Release();
  ASSERT_NE(pSite, nullptr) << "the control knows our site";
  IDispatch* pAmbient = nullptr;
  ASSERT_EQ(pSite->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&pAmbient)), S_OK);
  pSite->Release();
  // A property get with no arguments.
  DISPPARAMS none = {nullptr, nullptr, 0, 0};
  VARIANT result;
  ::VariantInit(&result);
  ASSERT_EQ(
      pAmbient->Invoke(DISPID_AMBIENT_DLCONTROL, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr),
      S_OK);
  pAmbient->Release();
  ASSERT_EQ(result.vt, VT_I4);
  const LONG nForbidden = DLCTL_NO_SCRIPTS | DLCTL_NO_JAVA | DLCTL_NO_RUNACTIVEXCTLS | DLCTL_NO_DLACTIVEXCTLS;
  // All four forbidding bits must be set; other bits may be set as well.
  EXPECT_EQ(result.lVal & nForbidden, nForbidden);
  EXPECT_TRUE(result.lVal & DLCTL_DLIMAGES) << "the manuals' pictures still load";
}

TEST_F(BrowserHost, LoadFromResourceReadsEachForm) {
  struct Case {
    UINT nId;
    BOOL bFound;
    const wchar_t* pszText;
  };
  // Every case overwrites "old text". A missing resource returns FALSE and leaves the string
  // empty, and with 1, 2 and 3 bytes the odd last byte is dropped only when the text is UTF-16.
  const Case cases[] = {
      {IDR_TEST_HTML_BOM, TRUE, L"<html><b>mark</b></html>"},         // mark stripped
      {IDR_TEST_HTML_NO_MARK, TRUE, L"<HtMl><i>no mark</i></HtMl>"},  // "<html" in any case: UTF-16
      {IDR_TEST_HTML_DOCTYPE, TRUE, L"<!DOCTYPE html><p>ansi</p>"},   // 8-bit text
      {IDR_TEST_HTML_EMPTY, TRUE, L""},
      {IDR_TEST_HTML_ONE_BYTE, TRUE, L"A"},
      {IDR_TEST_HTML_ODD, TRUE, L"ab"},  // the odd last byte is dropped
      {IDR_TEST_HTML_MISSING, FALSE, L""},
  };
  for (const Case& c : cases) {
    CString strText(L"old text");
    EXPECT_EQ(m_browser.LoadFromResource(c.nId, &strText), c.bFound) << c.nId;
    EXPECT_STREQ(strText, c.pszText) << c.nId;
  }
  // When an output string is passed, the text goes only into that string.
  EXPECT_TRUE(m_document.m_calls.empty()) << "text asked for is not written";

  // Without an output string the document is cleared and the text written, even when empty.
  EXPECT_FALSE(m_browser.LoadFromResource(IDR_TEST_HTML_MISSING));
  // Even a missing resource reopens the document and writes empty text.
  EXPECT_EQ(m_document.m_calls, (std::vector<std::wstring>{L"reopen", L"write:"}));
  m_document.m_calls.clear();
  EXPECT_TRUE(m_browser.LoadFromResource(IDR_TEST_HTML_BOM));
  EXPECT_EQ(m_document.m_calls, (std::vector<std::wstring>{L"reopen", L"write:<html><b>mark</b></html>"}));
}

TEST_F(BrowserHost, PrintsWithHeaderAndFooter) {
  m_browser.Print();
  // One print call, logged by the recorder with its header and footer strings separated by '|'.
  EXPECT_EQ(m_document.m_calls, (std::vector<std::wstring>{L"print:&w&b&b&p|&d &t"}));
}

// The recorder reports no document and counts probes. The first Clear polls more than once until
// the bound runs out; after that the missing document is remembered, so later calls neither probe
// nor write.
TEST_F(BrowserHost, ClearWithoutDocumentWaitsOnceWithinTheBound) {
  sim::SimClock clock;  // waits advance it; nothing sleeps
  sys::IClock* pPrevious = sys::SetClock(&clock);
  m_document.m_bPresent = false;
  m_document.m_nProbes = 0;
  m_browser.Clear();
  EXPECT_TRUE(m_browser.GaveNoDocument());
  EXPECT_GE(clock.Ticks(), SimpleBrowser::kDocumentWaitMs);
  EXPECT_LT(clock.Ticks(), SimpleBrowser::kDocumentWaitMs + 100);
  const int nProbes = m_document.m_nProbes;
  EXPECT_GT(nProbes, 1);
  m_browser.Clear();
  m_browser.LoadFromResource(IDR_TEST_HTML_BOM);
  EXPECT_EQ(m_document.m_nProbes, nProbes) << "no second wait";
  EXPECT_TRUE(m_document.m_calls.empty()) << "nothing written without a document";
  // Restored by hand; no ASSERT above can return before this line.
  sys::SetClock(pPrevious);
}

TEST_F(BrowserHost, BeforeNavigate2OfTheTopBrowserAsksTheParent) {
  // A zero byte and 0xFF check that post data is copied by length, not as a string.
  const std::vector<BYTE> post = {'a', '=', '1', 0, 0xFF};
  EXPECT_EQ(FireBeforeNavigate2(m_pSink, m_browser.GetBrowserDispatch(), post), VARIANT_FALSE);
  ASSERT_EQ(m_parent.m_records.size(), 1u);
  const NotifyParent::Record& r = m_parent.m_records[0];
  EXPECT_EQ(r.nCode, SimpleBrowser::BeforeNavigate2);
  // The id and window of the notification are the host's, which took over the placeholder's id.
  EXPECT_EQ(r.nId, SimpleBrowser::kPlaceholderId);
  EXPECT_EQ(r.hFrom, m_browser.m_hWnd);
  EXPECT_EQ(r.url, L"http://example.invalid/page.html");
  EXPECT_EQ(r.frame, L"_top");
  EXPECT_EQ(r.headers, L"Content-Type: text/plain\r\n");
  EXPECT_EQ(r.post, post);

  m_parent.m_nAnswer = 1;
  // Answer 1 makes the sink write VARIANT_TRUE into Cancel; empty post data gives an empty record.
  EXPECT_EQ(FireBeforeNavigate2(m_pSink, m_browser.GetBrowserDispatch(), {}), VARIANT_TRUE) << "1 cancels";
  ASSERT_EQ(m_parent.m_records.size(), 2u);
  EXPECT_TRUE(m_parent.m_records[1].post.empty());

  // A frame inside the page: nobody is asked and nothing is cancelled.
  EXPECT_EQ(FireBeforeNavigate2(m_pSink, m_pSink, post), 7);
  EXPECT_EQ(m_parent.m_records.size(), 2u);
}

TEST_F(BrowserHost, OtherEventsBecomeTheirCodes) {
  BSTR bstrUrl = ::SysAllocString(L"about:blank");
  BSTR bstrText = ::SysAllocString(L"Loading");
  IDispatch* pTop = m_browser.GetBrowserDispatch();
  Ref url;
  // url.value owns this BSTR, and the Ref destructor frees it.
  url.value = Bstr(::SysAllocString(L"res://x/y"));
  struct Case {
    DISPID nId;
    std::vector<VARIANT> args;
    UINT nCode;
    std::wstring url, text;
    LONG nProgress, nProgressMax;
  };
  // ProgressChange takes progress, then maximum. A null BSTR title gives empty text.
  const Case cases[] = {
      {DISPID_DOCUMENTCOMPLETE, {Dispatch(pTop), url.ref}, SimpleBrowser::DocumentComplete, L"res://x/y", L"", 0, 0},
      {DISPID_DOWNLOADBEGIN, {}, SimpleBrowser::DownloadBegin, L"", L"", 0, 0},
      {DISPID_PROGRESSCHANGE, {Long(30), Long(100)}, SimpleBrowser::ProgressChange, L"", L"", 30, 100},
      {DISPID_DOWNLOADCOMPLETE, {}, SimpleBrowser::DownloadComplete, L"", L"", 0, 0},
      {DISPID_NAVIGATECOMPLETE2, {Dispatch(pTop), url.ref}, SimpleBrowser::NavigateComplete2, L"res://x/y", L"", 0, 0},
      {DISPID_STATUSTEXTCHANGE, {Bstr(bstrText)}, SimpleBrowser::StatusTextChange, L"", L"Loading", 0, 0},
      {DISPID_TITLECHANGE, {Bstr(bstrUrl)}, SimpleBrowser::TitleChange, L"", L"about:blank", 0, 0},
      {DISPID_TITLECHANGE, {Bstr(nullptr)}, SimpleBrowser::TitleChange, L"", L"", 0, 0},
  };
  for (const Case& c : cases) {
    m_parent.m_records.clear();
    Fire(m_pSink, c.nId, c.args);
    ASSERT_EQ(m_parent.m_records.size(), 1u) << c.nId;
    const NotifyParent::Record& r = m_parent.m_records[0];
    EXPECT_EQ(r.nCode, c.nCode) << c.nId;
    EXPECT_EQ(r.url, c.url) << c.nId;
    EXPECT_EQ(r.text, c.text) << c.nId;
    EXPECT_EQ(r.nProgress, c.nProgress) << c.nId;
    EXPECT_EQ(r.nProgressMax, c.nProgressMax) << c.nId;
  }
  // Document and navigation completions of frames stay inside.
  m_parent.m_records.clear();
  // Same frame test as for BeforeNavigate2: a source other than the top browser sends no
  // notification.
  Fire(m_pSink, DISPID_DOCUMENTCOMPLETE, {Dispatch(m_pSink), url.ref});
  Fire(m_pSink, DISPID_NAVIGATECOMPLETE2, {Dispatch(m_pSink), url.ref});
  EXPECT_TRUE(m_parent.m_records.empty());
  ::SysFreeString(bstrUrl);
  ::SysFreeString(bstrText);
}

TEST(BrowserHostEvents, WindowWithoutParentSendsNothing) {
  DocumentRecorder document;
  NotifyParent parent;
  parent.AddPlaceholder();
  SimpleBrowser browser;
  ASSERT_TRUE(browser.CreateFromControl(&parent));
  parent.m_records.clear();
  ::SetParent(browser.m_hWnd, nullptr);
  browser.ModifyStyle(WS_CHILD, WS_POPUP);
  EXPECT_EQ(FireBeforeNavigate2(browser.GetControlHost().GetEventSink(), browser.GetBrowserDispatch(), {}),
            VARIANT_FALSE);
  EXPECT_TRUE(parent.m_records.empty());
}

}  // namespace

namespace {

// When CreateControl fails for this CLSID, the host must keep no window and no control pointer,
// and the parent must gain no child.
TEST(ControlHost, ControlThatCannotBeMadeLeavesNothing) {
  const CLSID kNoSuchControl = {0x6b1c0a3e, 0x1d2f, 0x4b55, {0x9a, 0x01, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88}};
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr));
  COleControlHost host;
  EXPECT_FALSE(host.CreateControl(kNoSuchControl, WS_VISIBLE, CRect(0, 0, 50, 50), &parent, 7));
  EXPECT_EQ(host.m_hWnd, nullptr);
  EXPECT_EQ(host.GetControlUnknown(), nullptr);
  EXPECT_EQ(::GetWindow(parent.m_hWnd, GW_CHILD), nullptr);
  parent.DestroyWindow();
}

}  // namespace
