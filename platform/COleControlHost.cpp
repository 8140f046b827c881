/*
 * Hosts one in-place active ActiveX control in a child window. CreateControl makes the window, and
 * Embed creates the control through COM and gives it a Site that acts as client site, in-place
 * site, frame and ambient-property dispatch. Embed then activates the control over the window's
 * client area and, when an event handler was set, advises a Sink on the control's connection
 * point. Both helper objects keep a back pointer to the host, which ReleaseControl clears before
 * dropping them, so late calls from the control no longer reach the host. ReleaseControl runs from
 * DestroyWindow, WM_DESTROY and the destructor, and repeats are harmless because it nulls each
 * pointer.
 */
#include "platform/COleControlHost.h"

#include <olectl.h>

#include "platform/WindowClass.h"

namespace {

constexpr wchar_t kHostClass[] = L"KavrinControlHost";

// Reference counting of the two small COM objects below; they delete themselves.
class RefCounted {
 protected:
  // The destructor is virtual so that delete this in ReleaseImpl destroys the whole Site or Sink.
  virtual ~RefCounted() = default;
  ULONG AddRefImpl() { return static_cast<ULONG>(::InterlockedIncrement(&m_nRefs)); }
  ULONG ReleaseImpl() {
    const LONG n = ::InterlockedDecrement(&m_nRefs);
    if (n == 0) delete this;
    return static_cast<ULONG>(n);
  }

 private:
  // Starts at 1: the creator's new counts as the first reference, and ReleaseControl gives it
  // back.
  LONG m_nRefs = 1;
};

// IDispatch with Invoke alone: no type information, no names.
class InvokeOnly : public IDispatch {
 public:
  // Reporting zero type infos tells callers that GetTypeInfo has nothing to offer.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pn) override {
    if (pn) *pn = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
};

}  // namespace

// The container side of the control: its client site with ambient properties, its
// in-place site and the frame it lives in, all over the host window.
class COleControlHost::Site : public IOleClientSite,
                              public IOleInPlaceSite,
                              public IOleInPlaceFrame,
                              public InvokeOnly,
                              private RefCounted {
 public:
  explicit Site(COleControlHost* pHost) : m_pHost(pHost) {}
  void Detach() { m_pHost = nullptr; }

  // Site derives from several interfaces, each with its own vtable, so every request is answered
  // with the matching base pointer. IUnknown maps to the IOleClientSite base so that identity
  // checks always see the same pointer.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (riid == IID_IUnknown || riid == IID_IOleClientSite)
      *ppv = static_cast<IOleClientSite*>(this);
    else if (riid == IID_IOleWindow || riid == IID_IOleInPlaceSite)
      *ppv = static_cast<IOleInPlaceSite*>(this);
    else if (riid == IID_IOleInPlaceUIWindow || riid == IID_IOleInPlaceFrame)
      *ppv = static_cast<IOleInPlaceFrame*>(this);
    else if (riid == IID_IDispatch)
      *ppv = static_cast<IDispatch*>(this);
    else
      return E_NOINTERFACE;
    // Every interface handed out carries its own reference, as the COM rules require.
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return AddRefImpl(); }
  ULONG STDMETHODCALLTYPE Release() override { return ReleaseImpl(); }

  // IOleClientSite
  HRESULT STDMETHODCALLTYPE SaveObject() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker** pp) override {
    if (pp) *pp = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** pp) override {
    if (pp) *pp = nullptr;
    return E_NOINTERFACE;
  }
  HRESULT STDMETHODCALLTYPE ShowObject() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }

  // IOleWindow (both sites share it)
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* phWnd) override {
    if (!phWnd) return E_POINTER;
    *phWnd = m_pHost ? m_pHost->m_hWnd : nullptr;
    return *phWnd ? S_OK : E_FAIL;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IOleInPlaceSite
  HRESULT STDMETHODCALLTYPE CanInPlaceActivate() override { return m_pHost ? S_OK : S_FALSE; }
  HRESULT STDMETHODCALLTYPE OnInPlaceActivate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnUIActivate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetWindowContext(IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDoc, LPRECT prcPos,
                                             LPRECT prcClip, LPOLEINPLACEFRAMEINFO pInfo) override {
    if (!ppFrame || !ppDoc || !prcPos || !prcClip || !pInfo) return E_POINTER;
    *ppFrame = static_cast<IOleInPlaceFrame*>(this);
    AddRef();
    *ppDoc = nullptr;
    ::SetRectEmpty(prcPos);
    // Position and clip are both the host's whole client area, or an empty rectangle once
    // detached.
    if (m_pHost) m_pHost->GetClientRect(prcPos);
    *prcClip = *prcPos;
    pInfo->fMDIApp = FALSE;
    // The frame window reported to the control is the host's top-level ancestor.
    pInfo->hwndFrame = m_pHost ? ::GetAncestor(m_pHost->m_hWnd, GA_ROOT) : nullptr;
    pInfo->haccel = nullptr;
    pInfo->cAccelEntries = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Scroll(SIZE) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnUIDeactivate(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnInPlaceDeactivate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE DiscardUndoState() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DeactivateAndUndo() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnPosRectChange(LPCRECT prc) override {
    // The requested rectangle is accepted as is, as both position and clip.
    if (m_pHost && m_pHost->m_pInPlace && prc) m_pHost->m_pInPlace->SetObjectRects(prc, prc);
    return S_OK;
  }

  // IOleInPlaceUIWindow and IOleInPlaceFrame: no menus, tool bars or status line here.
  HRESULT STDMETHODCALLTYPE GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
  HRESULT STDMETHODCALLTYPE RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
  HRESULT STDMETHODCALLTYPE SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE RemoveMenus(HMENU) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetStatusText(LPCOLESTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return S_OK; }
  // S_FALSE: the frame has no accelerators, so the key goes back to the control.
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

  // IDispatch: the ambient properties.
  HRESULT STDMETHODCALLTYPE Invoke(DISPID nId, REFIID, LCID, WORD wFlags, DISPPARAMS*, VARIANT* pResult, EXCEPINFO*,
                                   UINT*) override {
    // Only property reads are answered; any other kind of call is reported as an unknown member.
    if (!(wFlags & DISPATCH_PROPERTYGET) || !pResult) return DISP_E_MEMBERNOTFOUND;
    // User mode is reported as true even after Detach, so the control behaves as at run time
    // rather than as in a designer.
    if (nId == DISPID_AMBIENT_USERMODE) {
      ::VariantInit(pResult);
      pResult->vt = VT_BOOL;
      pResult->boolVal = VARIANT_TRUE;
      return S_OK;
    }
    if (!m_pHost) return DISP_E_MEMBERNOTFOUND;
    // Other ids come from SetAmbientProperty values, each returned as VT_I4. For example, an id
    // set to 5 is read back as a VT_I4 holding 5.
    auto it = m_pHost->m_ambient.find(nId);
    if (it == m_pHost->m_ambient.end()) return DISP_E_MEMBERNOTFOUND;
    ::VariantInit(pResult);
    pResult->vt = VT_I4;
    pResult->lVal = it->second;
    return S_OK;
  }

 private:
  COleControlHost* m_pHost;
};

// Receives the control's events and hands them to the owner's handler.
class COleControlHost::Sink : public InvokeOnly, private RefCounted {
 public:
  Sink(COleControlHost* pHost, const IID& diid) : m_pHost(pHost), m_diid(diid) {}
  void Detach() { m_pHost = nullptr; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    // Also answers for the control's outgoing interface id, because the connection point may ask
    // for it before it calls Invoke.
    if (riid != IID_IUnknown && riid != IID_IDispatch && riid != m_diid) return E_NOINTERFACE;
    *ppv = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return AddRefImpl(); }
  ULONG STDMETHODCALLTYPE Release() override { return ReleaseImpl(); }

  HRESULT STDMETHODCALLTYPE Invoke(DISPID nId, REFIID, LCID, WORD, DISPPARAMS* pParams, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    if (m_pHost && m_pHost->m_onEvent) {
      // When the control passes null parameters, the handler still gets a valid, empty DISPPARAMS.
      DISPPARAMS none = {nullptr, nullptr, 0, 0};
      m_pHost->m_onEvent(nId, pParams ? pParams : &none);
    }
    // Reports success even without a host, so a late event after Detach does not show up as an
    // error to the control.
    return S_OK;
  }

 private:
  COleControlHost* m_pHost;
  IID m_diid;
};

COleControlHost::~COleControlHost() {
  // The control is released while OLE is still initialised; the DestroyWindow below calls
  // ReleaseControl again, which then finds nothing to do.
  ReleaseControl();
  if (m_hWnd) DestroyWindow();
  // Last: owners may still hold interfaces of the control until they go.
  if (m_bOleInitialized) ::OleUninitialize();
}

const MessageMap* COleControlHost::GetMessageMap() const {
  // Only WM_SIZE and WM_DESTROY are handled here; everything else falls through to CWnd's map.
  static const MessageMap map(CWnd::GetMessageMap(), {
                                                         msg::Size(&COleControlHost::OnSize),
                                                         msg::Destroy(&COleControlHost::OnDestroy),
                                                     });
  return &map;
}

void COleControlHost::SetEventSink(const IID& diid, EventHandler handler) {
  // Only stored here. It takes effect at the next Embed, which connects the sink only when a
  // handler is present.
  m_diid = diid;
  m_onEvent = std::move(handler);
}

// Null when no sink was connected, for example when no handler was set or the control offers no
// matching connection point.
IDispatch* COleControlHost::GetEventSink() const { return m_pSink; }

BOOL COleControlHost::CreateControl(REFCLSID clsid, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nId) {
  // Refuses a second creation on a live window, and refuses a missing parent.
  if (m_hWnd || !pParentWnd) return FALSE;
  AfxRegisterPlainWindowClass(kHostClass);
  // WS_CHILD and WS_CLIPCHILDREN are forced on and WS_TABSTOP is removed. The rect (10,20,110,70)
  // gives a window at 10,20 that measures 100 by 50.
  if (!CreateEx(0, kHostClass, L"", (dwStyle | WS_CHILD | WS_CLIPCHILDREN) & ~WS_TABSTOP, rect.left, rect.top,
                rect.right - rect.left, rect.bottom - rect.top, pParentWnd->m_hWnd,
                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nId))))
    return FALSE;
  if (Embed(clsid)) return TRUE;
  // On a failed embed, DestroyWindow also runs ReleaseControl, which frees whatever Embed obtained
  // before it failed.
  DestroyWindow();
  return FALSE;
}

BOOL COleControlHost::Embed(REFCLSID clsid) {
  // OleInitialize runs once per host. S_FALSE (already initialised on this thread) counts as
  // success and still gets its matching OleUninitialize, while a failure leaves the flag false so
  // a later Embed tries again.
  if (!m_bOleInitialized) m_bOleInitialized = SUCCEEDED(::OleInitialize(nullptr));
  if (FAILED(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                reinterpret_cast<void**>(&m_pObject))))
    return FALSE;
  // new gives the site its first reference, which m_pSite owns until ReleaseControl.
  m_pSite = new Site(this);
  // Controls like the browser want their site before anything else.
  if (FAILED(m_pObject->SetClientSite(static_cast<IOleClientSite*>(m_pSite)))) return FALSE;
  // A control that persists through streams is started with InitNew; without that interface, or
  // when InitNew fails, embedding goes on regardless.
  IPersistStreamInit* pPersist = nullptr;
  if (SUCCEEDED(m_pObject->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&pPersist)))) {
    pPersist->InitNew();
    pPersist->Release();
  }
  // The client rectangle in the host's own coordinates, so the control starts at 0,0 and covers
  // the whole window.
  RECT rc;
  GetClientRect(&rc);
  if (FAILED(
          m_pObject->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, static_cast<IOleClientSite*>(m_pSite), 0, m_hWnd, &rc)))
    return FALSE;
  // A control without IOleInPlaceObject leaves m_pInPlace null, and resizing then has no effect on
  // it.
  m_pObject->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&m_pInPlace));
  if (m_pInPlace) m_pInPlace->SetObjectRects(&rc, &rc);

  if (m_onEvent) {
    IConnectionPointContainer* pContainer = nullptr;
    if (SUCCEEDED(m_pObject->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&pContainer)))) {
      if (SUCCEEDED(pContainer->FindConnectionPoint(m_diid, &m_pConnection))) {
        m_pSink = new Sink(this, m_diid);
        // A failed Advise keeps the connection point and sink but zeroes the cookie, so
        // ReleaseControl skips Unadvise.
        if (FAILED(m_pConnection->Advise(m_pSink, &m_dwCookie))) m_dwCookie = 0;
      }
      pContainer->Release();
    }
  }
  return TRUE;
}

void COleControlHost::ReleaseControl() {
  // Events are disconnected first so that none can reach a half-released host. Then the control is
  // deactivated, closed and unhooked from the site, and the site goes last because the control may
  // still call it while closing.
  if (m_pConnection) {
    if (m_dwCookie) m_pConnection->Unadvise(m_dwCookie);
    m_pConnection->Release();
    m_pConnection = nullptr;
    m_dwCookie = 0;
  }
  if (m_pSink) {
    // Detach before Release, because the control may still hold its own reference to the sink
    // after Unadvise.
    m_pSink->Detach();
    m_pSink->Release();
    m_pSink = nullptr;
  }
  if (m_pInPlace) {
    m_pInPlace->InPlaceDeactivate();
    m_pInPlace->Release();
    m_pInPlace = nullptr;
  }
  if (m_pObject) {
    // OLECLOSE_NOSAVE discards any unsaved state, and SetClientSite(nullptr) makes the control let
    // go of the site.
    m_pObject->Close(OLECLOSE_NOSAVE);
    m_pObject->SetClientSite(nullptr);
    m_pObject->Release();
    m_pObject = nullptr;
  }
  if (m_pSite) {
    m_pSite->Detach();
    m_pSite->Release();
    m_pSite = nullptr;
  }
}

BOOL COleControlHost::DestroyWindow() {
  // The control is released while its windows, which are children of the host, still exist.
  ReleaseControl();
  return CWnd::DestroyWindow();
}

void COleControlHost::OnDestroy() {
  // The parent's destruction reaches here without DestroyWindow of ours.
  ReleaseControl();
  // Default finishes the normal WM_DESTROY processing after the control is gone.
  Default();
}

void COleControlHost::OnSize(UINT, int cx, int cy) {
  // Default runs first, then the control is sized to the new client area. For example, cx 300 and
  // cy 200 give the rectangle 0,0,300,200.
  Default();
  const RECT rc = {0, 0, cx, cy};
  if (m_pInPlace) m_pInPlace->SetObjectRects(&rc, &rc);
}

BOOL COleControlHost::PreTranslateMessage(MSG* pMsg) {
  // Keys inside the control (Tab between links, copy) go to the control first.
  if (!m_pObject || pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) return FALSE;
  // Only keys aimed at windows inside the host are offered. IsChild is false for the host window
  // itself.
  if (!::IsChild(m_hWnd, pMsg->hwnd)) return FALSE;
  IOleInPlaceActiveObject* pActive = nullptr;
  if (FAILED(m_pObject->QueryInterface(IID_IOleInPlaceActiveObject, reinterpret_cast<void**>(&pActive)))) return FALSE;
  // Only S_OK counts as taken; any other answer lets the message go on to normal dispatch.
  const bool bTaken = pActive->TranslateAccelerator(pMsg) == S_OK;
  pActive->Release();
  return bTaken;
}
