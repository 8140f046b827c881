#pragma once
// A child window that carries one ActiveX control, active in place: our own small OLE
// container (client site, in-place site and frame, ambient properties) and an event sink
// for the control's outgoing dispatch interface.
#include <ocidl.h>
#include <ole2.h>

#include <functional>
#include <map>

#include "platform/CWnd.h"

class COleControlHost : public CWnd {
 public:
  // One event of the control: its dispatch id and arguments (last argument first).
  using EventHandler = std::function<void(DISPID, DISPPARAMS*)>;

  COleControlHost() = default;
  ~COleControlHost() override;

  // Ambient properties the control may ask its site for; set them before creation.
  void SetAmbientProperty(DISPID nId, LONG nValue) { m_ambient[nId] = nValue; }
  // The sink for the control's events: connected at creation when the control offers them.
  void SetEventSink(const IID& diid, EventHandler handler);

  // Creates the host window (parent client coordinates) and the control filling it.
  // FALSE when either fails; nothing is left behind then.
  BOOL CreateControl(REFCLSID clsid, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nId);
  // The control's IUnknown (no reference added), null without one.
  IUnknown* GetControlUnknown() const { return m_pObject; }
  // The sink object the control calls; tests call it the same way.
  IDispatch* GetEventSink() const;

  BOOL DestroyWindow() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  const MessageMap* GetMessageMap() const override;

 private:
  class Site;
  class Sink;
  friend class Site;

  void OnSize(UINT nType, int cx, int cy);
  void OnDestroy();
  BOOL Embed(REFCLSID clsid);
  void ReleaseControl();

  IOleObject* m_pObject = nullptr;
  IOleInPlaceObject* m_pInPlace = nullptr;
  Site* m_pSite = nullptr;
  Sink* m_pSink = nullptr;
  IID m_diid = IID_NULL;
  EventHandler m_onEvent;
  IConnectionPoint* m_pConnection = nullptr;
  DWORD m_dwCookie = 0;
  bool m_bOleInitialized = false;
  std::map<DISPID, LONG> m_ambient;
};
