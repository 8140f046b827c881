#pragma once
// A window object over an HWND. The object binds to its handle before the first message
// of the window (a CBT hook picks up the object being created), so WM_SETFONT,
// WM_MEASUREITEM and friends sent during creation reach it. A bound window's procedure is
// ours, which finds the object in the handle map; messages run through the static tables
// of MessageMap.h, and what no table handles goes to the procedure ours replaced.
#include "platform/Afx.h"
#include "platform/CRect.h"
#include "platform/CString.h"
#include "platform/MessageMap.h"

#include <vector>

class CDC;
class CFont;

class CWnd {
 public:
  CWnd() = default;
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;

  // Handle and object
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return GetSafeHwnd(); }
  static CWnd* FromHandle(HWND hWnd);           // permanent object, else a temporary one
  static CWnd* FromHandlePermanent(HWND hWnd);  // only objects bound to a window
  // The direct children of hParent that are bound to objects, in no set order. Read from the
  // handle map: walking the children asks the window server once per child.
  static std::vector<HWND> BoundChildren(HWND hParent);
  BOOL Attach(HWND hWnd);
  HWND Detach();
  // Routes an existing window (a template control) through this object.
  BOOL SubclassWindow(HWND hWnd);
  BOOL SubclassDlgItem(UINT nId, CWnd* pParent);
  HWND UnsubclassWindow();

  // Creation
  BOOL CreateEx(DWORD dwExStyle, const wchar_t* pszClassName, const wchar_t* pszWindowName, DWORD dwStyle, int x, int y,
                int nWidth, int nHeight, HWND hWndParent, HMENU nIdOrMenu, LPVOID lpParam = nullptr);
  BOOL Create(const wchar_t* pszClassName, const wchar_t* pszWindowName, DWORD dwStyle, const RECT& rect,
              CWnd* pParentWnd, UINT nId);
  virtual BOOL DestroyWindow();

  // Message handling
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // A notification the parent passes back to this control first; TRUE when handled.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual void PostNcDestroy() {}
  // Runs when this object takes over a window (subclassing or creation), before its messages.
  virtual void PreSubclassWindow() {}
  virtual const MessageMap* GetMessageMap() const;
  // Default processing of the message being handled now.
  LRESULT Default();
  const MSG* GetCurrentMessage() const;

  // Base handlers of the reflected notifications: hand them to the control first.
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  // Base forms of common handlers that derived classes call first.
  void OnSize(UINT, int, int) { Default(); }
  void OnTimer(UINT_PTR) { Default(); }
  void OnMouseMove(UINT, CPoint) { Default(); }
  void OnNcMouseMove(UINT, CPoint) { Default(); }
  void OnShowWindow(BOOL, UINT) { Default(); }
  void OnDestroy() { Default(); }

  // Calls PreTranslateMessage of every object from the message's window up to hWndStop
  // (or the top-level window); TRUE when one of them consumed the message.
  static BOOL WalkPreTranslateTree(MSG* pMsg, HWND hWndStop = nullptr);

  // Thin wrappers over the window functions
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
  }
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
  }
  void SetWindowText(const wchar_t* psz) { ::SetWindowTextW(m_hWnd, psz); }
  void GetWindowText(CString& str) const;
  CString GetWindowText() const;
  int GetWindowTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }
  int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
  void SetDlgCtrlID(int nId) { ::SetWindowLongPtrW(m_hWnd, GWLP_ID, nId); }
  CWnd* GetDlgItem(int nId) const { return FromHandle(::GetDlgItem(m_hWnd, nId)); }
  void GetDlgItem(int nId, HWND* phWnd) const { *phWnd = ::GetDlgItem(m_hWnd, nId); }
  void SetDlgItemText(int nId, const wchar_t* psz) { ::SetDlgItemTextW(m_hWnd, nId, psz); }
  int GetDlgItemText(int nId, CString& str) const;
  UINT GetDlgItemInt(int nId, BOOL* pTrans = nullptr, BOOL bSigned = TRUE) const {
    return ::GetDlgItemInt(m_hWnd, nId, pTrans, bSigned);
  }
  void SetDlgItemInt(int nId, UINT nValue, BOOL bSigned = TRUE) { ::SetDlgItemInt(m_hWnd, nId, nValue, bSigned); }
  // As the system's, without its visit of a radio group that could change nothing.
  void CheckDlgButton(int nId, UINT nCheck);
  UINT IsDlgButtonChecked(int nId) const { return ::IsDlgButtonChecked(m_hWnd, nId); }
  void CheckRadioButton(int nFirst, int nLast, int nCheck) { ::CheckRadioButton(m_hWnd, nFirst, nLast, nCheck); }
  BOOL ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
  BOOL EnableWindow(BOOL bEnable = TRUE) { return ::EnableWindow(m_hWnd, bEnable); }
  BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
  BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
  BOOL IsWindow() const { return m_hWnd && ::IsWindow(m_hWnd); }
  BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
  BOOL IsZoomed() const { return ::IsZoomed(m_hWnd); }
  void MoveWindow(int x, int y, int w, int h, BOOL bRepaint = TRUE) { ::MoveWindow(m_hWnd, x, y, w, h, bRepaint); }
  void MoveWindow(const RECT* prc, BOOL bRepaint = TRUE) {
    ::MoveWindow(m_hWnd, prc->left, prc->top, prc->right - prc->left, prc->bottom - prc->top, bRepaint);
  }
  BOOL SetWindowPos(const CWnd* pAfter, int x, int y, int cx, int cy, UINT nFlags);
  BOOL SetWindowPos(HWND hAfter, int x, int y, int cx, int cy, UINT nFlags) {
    return ::SetWindowPos(m_hWnd, hAfter, x, y, cx, cy, nFlags);
  }
  void GetWindowRect(LPRECT prc) const { ::GetWindowRect(m_hWnd, prc); }
  void GetClientRect(LPRECT prc) const { ::GetClientRect(m_hWnd, prc); }
  void ScreenToClient(LPPOINT ppt) const { ::ScreenToClient(m_hWnd, ppt); }
  void ScreenToClient(LPRECT prc) const;
  void ClientToScreen(LPPOINT ppt) const { ::ClientToScreen(m_hWnd, ppt); }
  void ClientToScreen(LPRECT prc) const;
  void Invalidate(BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
  void InvalidateRect(LPCRECT prc, BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, prc, bErase); }
  void UpdateWindow() { ::UpdateWindow(m_hWnd); }
  BOOL RedrawWindow(LPCRECT prc = nullptr, HRGN hRgn = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE) {
    return ::RedrawWindow(m_hWnd, prc, hRgn, flags);
  }
  void SetRedraw(BOOL bRedraw = TRUE) { SendMessage(WM_SETREDRAW, bRedraw); }
  void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
  CFont* GetFont() const;
  CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
  static CWnd* GetFocus() { return FromHandle(::GetFocus()); }
  CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
  CWnd* GetOwner() const { return FromHandle(::GetWindow(m_hWnd, GW_OWNER)); }
  CWnd* GetWindow(UINT nCmd) const { return FromHandle(::GetWindow(m_hWnd, nCmd)); }
  CWnd* GetTopWindow() const { return FromHandle(::GetTopWindow(m_hWnd)); }
  CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const { return FromHandle(::GetWindow(m_hWnd, nFlag)); }
  CWnd* GetNextDlgTabItem(CWnd* pCtl, BOOL bPrevious = FALSE) const {
    return FromHandle(::GetNextDlgTabItem(m_hWnd, pCtl ? pCtl->m_hWnd : nullptr, bPrevious));
  }
  static CWnd* GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
  static CWnd* GetForegroundWindow() { return FromHandle(::GetForegroundWindow()); }
  BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
  CWnd* SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
  CWnd* GetLastActivePopup() const { return FromHandle(::GetLastActivePopup(m_hWnd)); }
  void BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
  DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE)); }
  DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)); }
  BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  UINT_PTR SetTimer(UINT_PTR nIdEvent, UINT nElapse, TIMERPROC pfn = nullptr) {
    return ::SetTimer(m_hWnd, nIdEvent, nElapse, pfn);
  }
  BOOL KillTimer(UINT_PTR nIdEvent) { return ::KillTimer(m_hWnd, nIdEvent); }
  CDC* GetDC();
  int ReleaseDC(CDC* pDC);
  void SetCapture() { ::SetCapture(m_hWnd); }
  CString GetClassName() const;

 protected:
  // Hook for the next window created on this thread: binds this object to it.
  void HookWindowCreate();
  static void UnhookWindowCreate();
  // Message dispatch shared by WindowProc: TRUE when a table entry or handler took it.
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  BOOL ReflectLastMsg(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  BOOL SendChildNotifyLastMsg(LRESULT* pResult = nullptr);

 private:
  friend LRESULT CALLBACK KavrinWndProc(HWND, UINT, WPARAM, LPARAM);
  // The procedure ours replaced: what no handler takes goes there.
  WNDPROC m_pfnSuper = nullptr;
};
