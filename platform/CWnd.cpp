#include "platform/CWnd.h"

#include <exception>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/CDC.h"
#include "platform/CFont.h"
#include "platform/DebugLogHook.h"

namespace {

// Objects bound to windows, for every thread.
std::mutex g_mapLock;
std::unordered_map<HWND, CWnd*> g_permanent;
// Windows whose object went first while another procedure sat above ours: their messages
// still come through our procedure and go on to the one it replaced.
std::unordered_map<HWND, WNDPROC> g_orphans;

// Objects made for handles that no object owns; dropped when their window is gone.
thread_local std::unordered_map<HWND, std::unique_ptr<CWnd>> t_temporary;

// The message each window object is handling now, innermost first.
struct CurrentMsg {
  CWnd* pWnd;
  MSG msg;
};
thread_local std::vector<CurrentMsg> t_current;

// The object waiting for its window (set around CreateWindowEx / CreateDialog).
thread_local CWnd* t_pWndInit = nullptr;
thread_local HHOOK t_hCbtHook = nullptr;

void PurgeTemporaries() {
  for (auto it = t_temporary.begin(); it != t_temporary.end();) {
    if (!::IsWindow(it->first)) {
      it->second->m_hWnd = nullptr;
      it = t_temporary.erase(it);
    } else {
      ++it;
    }
  }
}

void ReportCaughtException(HWND hWnd, UINT message, const CString& strWhat) {
  wchar_t szClass[64] = {};
  ::GetClassNameW(hWnd, szClass, 64);
  CString strLine;
  strLine.Format(L"Exception in a window procedure: message 0x%04X, window class %s", message, szClass);
  if (!strWhat.IsEmpty()) strLine += L": " + strWhat;
  WriteToDebugLog(strLine);
}

bool IsCtlColorMessage(UINT message) { return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC; }

// The procedure an orphaned window's messages go on to; null for a window that is not one.
// bTake ends its orphan state (a new object takes it, or the window goes).
WNDPROC OrphanSuper(HWND hWnd, bool bTake) {
  std::lock_guard<std::mutex> lock(g_mapLock);
  auto it = g_orphans.find(hWnd);
  if (it == g_orphans.end()) return nullptr;
  const WNDPROC pfnSuper = it->second;
  if (bTake) g_orphans.erase(it);
  return pfnSuper;
}

DWORD StyleOf(HWND h) { return static_cast<DWORD>(::GetWindowLongPtrW(h, GWL_STYLE)); }

// Whether checking the automatic radio button would leave the rest of its group as it is.
// Checking one makes the system visit the group and uncheck every other automatic radio
// button it finds shown and enabled, and that visit walks all the parent's children through
// the window server, twice. Here the group runs from the nearest WS_GROUP at or above the
// button to the next one below it; a group reaching past either end of the list, or holding
// a control that holds controls, is left to the system.
bool GroupStaysAsItIs(HWND hButton) {
  auto staysAsItIs = [](HWND h) {
    if (::GetWindowLongPtrW(h, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) return false;
    const DWORD dwStyle = StyleOf(h);
    if ((dwStyle & (WS_VISIBLE | WS_DISABLED)) != WS_VISIBLE) return true;  // the visit passes it over
    if ((dwStyle & BS_TYPEMASK) != BS_AUTORADIOBUTTON) return true;         // and leaves it alone
    return !(dwStyle & WS_TABSTOP) && ::SendMessageW(h, BM_GETCHECK, 0, 0) == BST_UNCHECKED;
  };
  HWND h = hButton;
  while (!(StyleOf(h) & WS_GROUP)) {
    h = ::GetWindow(h, GW_HWNDPREV);
    if (!h || !staysAsItIs(h)) return false;
  }
  for (h = ::GetWindow(hButton, GW_HWNDNEXT); !h || !(StyleOf(h) & WS_GROUP); h = ::GetWindow(h, GW_HWNDNEXT))
    if (!h || !staysAsItIs(h)) return false;
  return true;
}

}  // namespace

// The procedure of every window an object is bound to. The object comes from the handle map;
// a window property per message would cost a trip to the window server under Wine.
LRESULT CALLBACK KavrinWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  if (!pWnd) {
    const WNDPROC pfnSuper = OrphanSuper(hWnd, message == WM_NCDESTROY);
    return pfnSuper ? ::CallWindowProcW(pfnSuper, hWnd, message, wParam, lParam)
                    : ::DefWindowProcW(hWnd, message, wParam, lParam);
  }
  t_current.push_back({pWnd, {hWnd, message, wParam, lParam, 0, {0, 0}}});
  LRESULT result = 0;
  // Nothing may leave a window procedure: what is caught is logged and the message answers 0.
  try {
    result = pWnd->WindowProc(message, wParam, lParam);
  } catch (const std::exception& e) {
    ReportCaughtException(hWnd, message, CString(e.what()));
  } catch (...) {
    ReportCaughtException(hWnd, message, CString());
  }
  t_current.pop_back();
  if (message == WM_NCDESTROY) {
    if (pWnd->m_hWnd == hWnd) {
      // The window is gone after this: the procedure goes back when it can, nothing stays behind.
      if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC)) == &KavrinWndProc)
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pWnd->m_pfnSuper));
      pWnd->m_pfnSuper = nullptr;
      pWnd->Detach();
    }
    pWnd->PostNcDestroy();
  }
  return result;
}

LRESULT CALLBACK KavrinCbtProc(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HCBT_CREATEWND && t_pWndInit) {
    CWnd* pWnd = t_pWndInit;
    t_pWndInit = nullptr;
    pWnd->SubclassWindow(reinterpret_cast<HWND>(wParam));
  }
  return ::CallNextHookEx(t_hCbtHook, nCode, wParam, lParam);
}

namespace msg {
CWnd* CWndFromHandle(HWND hWnd) { return CWnd::FromHandle(hWnd); }
CDC* CDCFromHandle(HDC hDC) { return CDC::FromHandle(hDC); }
}  // namespace msg

const MsgEntry* MessageMap::Find(const MessageMap* pMap, UINT nMessage, UINT nCode, UINT nId) {
  const bool bIdMatters = nMessage == WM_COMMAND || nMessage == WM_NOTIFY || nMessage == WM_REFLECT_BASE + WM_COMMAND ||
                          nMessage == WM_REFLECT_BASE + WM_NOTIFY;
  for (; pMap; pMap = pMap->Base()) {
    for (const MsgEntry& e : pMap->Entries()) {
      if (e.nMessage != nMessage) continue;
      if (bIdMatters) {
        if (e.nCode != nCode) continue;
        if (!e.bAnyId && (nId < e.nIdFirst || nId > e.nIdLast)) continue;
      }
      return &e;
    }
  }
  return nullptr;
}

CWnd::~CWnd() {
  // An object going away before its window: the window keeps running on its own.
  if (m_hWnd) UnsubclassWindow();
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
  if (!hWnd) return nullptr;
  std::lock_guard<std::mutex> lock(g_mapLock);
  auto it = g_permanent.find(hWnd);
  return it == g_permanent.end() ? nullptr : it->second;
}

std::vector<HWND> CWnd::BoundChildren(HWND hParent) {
  std::vector<HWND> children;
  if (!hParent) return children;
  std::lock_guard<std::mutex> lock(g_mapLock);
  for (const auto& [hWnd, pWnd] : g_permanent)
    if (::GetAncestor(hWnd, GA_PARENT) == hParent) children.push_back(hWnd);
  return children;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
  if (!hWnd) return nullptr;
  if (CWnd* p = FromHandlePermanent(hWnd)) return p;
  auto it = t_temporary.find(hWnd);
  if (it != t_temporary.end()) return it->second.get();
  if (t_temporary.size() > 64) PurgeTemporaries();
  auto p = std::make_unique<CWnd>();
  p->m_hWnd = hWnd;
  CWnd* raw = p.get();
  t_temporary[hWnd] = std::move(p);
  return raw;
}

BOOL CWnd::Attach(HWND hWnd) {
  if (!hWnd || m_hWnd) return FALSE;
  m_hWnd = hWnd;
  std::lock_guard<std::mutex> lock(g_mapLock);
  g_permanent[hWnd] = this;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND h = m_hWnd;
  if (h) {
    std::lock_guard<std::mutex> lock(g_mapLock);
    auto it = g_permanent.find(h);
    if (it != g_permanent.end() && it->second == this) g_permanent.erase(it);
  }
  m_hWnd = nullptr;
  return h;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
  // A window has one object; a temporary object for it stays, as a caller may still hold it.
  if (!hWnd || m_hWnd || FromHandlePermanent(hWnd)) return FALSE;
  // A window whose earlier object left it orphaned still runs through our procedure.
  const WNDPROC pfnOrphanSuper = OrphanSuper(hWnd, true);
  Attach(hWnd);
  PreSubclassWindow();
  if (pfnOrphanSuper) {
    m_pfnSuper = pfnOrphanSuper;
    return TRUE;
  }
  m_pfnSuper =
      reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&KavrinWndProc)));
  if (!m_pfnSuper) {
    Detach();
    return FALSE;
  }
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nId, CWnd* pParent) {
  return pParent && SubclassWindow(::GetDlgItem(pParent->m_hWnd, static_cast<int>(nId)));
}

HWND CWnd::UnsubclassWindow() {
  if (m_pfnSuper && m_hWnd) {
    // Our procedure goes when it is on top; under another one it stays and passes messages on.
    if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC)) == &KavrinWndProc) {
      ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    } else if (::IsWindow(m_hWnd)) {
      std::lock_guard<std::mutex> lock(g_mapLock);
      g_orphans[m_hWnd] = m_pfnSuper;
    }
  }
  m_pfnSuper = nullptr;
  return Detach();
}

void CWnd::HookWindowCreate() {
  t_pWndInit = this;
  if (!t_hCbtHook) t_hCbtHook = ::SetWindowsHookExW(WH_CBT, KavrinCbtProc, nullptr, ::GetCurrentThreadId());
}

void CWnd::UnhookWindowCreate() {
  t_pWndInit = nullptr;
  if (t_hCbtHook) {
    ::UnhookWindowsHookEx(t_hCbtHook);
    t_hCbtHook = nullptr;
  }
}

BOOL CWnd::CreateEx(DWORD dwExStyle, const wchar_t* pszClassName, const wchar_t* pszWindowName, DWORD dwStyle, int x,
                    int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIdOrMenu, LPVOID lpParam) {
  if (m_hWnd) return FALSE;
  HookWindowCreate();
  HWND hWnd = ::CreateWindowExW(dwExStyle, pszClassName, pszWindowName, dwStyle, x, y, nWidth, nHeight, hWndParent,
                                nIdOrMenu, AfxGetInstanceHandle(), lpParam);
  UnhookWindowCreate();
  if (!hWnd) {
    Detach();
    return FALSE;
  }
  return TRUE;
}

BOOL CWnd::Create(const wchar_t* pszClassName, const wchar_t* pszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nId) {
  return CreateEx(0, pszClassName, pszWindowName, dwStyle | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nId)));
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  return ::DestroyWindow(m_hWnd);
}

const MessageMap* CWnd::GetMessageMap() const {
  static const MessageMap kMap(nullptr, {
                                            msg::CtlColor(&CWnd::OnCtlColor),
                                            msg::HScroll(&CWnd::OnHScroll),
                                            msg::VScroll(&CWnd::OnVScroll),
                                        });
  return &kMap;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::WalkPreTranslateTree(MSG* pMsg, HWND hWndStop) {
  for (HWND h = pMsg->hwnd; h; h = ::GetParent(h)) {
    if (CWnd* p = FromHandlePermanent(h)) {
      if (p->PreTranslateMessage(pMsg)) return TRUE;
    }
    if (h == hWndStop) break;
    if (!(::GetWindowLongPtrW(h, GWL_STYLE) & WS_CHILD)) break;
  }
  return FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message >= WM_REFLECT_BASE && message < WM_REFLECT_BASE + 0x400) return 0;
  if (m_pfnSuper) return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

const MSG* CWnd::GetCurrentMessage() const {
  for (auto it = t_current.rbegin(); it != t_current.rend(); ++it)
    if (it->pWnd == this) return &it->msg;
  return nullptr;
}

LRESULT CWnd::Default() {
  const MSG* p = GetCurrentMessage();
  return p ? DefWindowProc(p->message, p->wParam, p->lParam) : 0;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_COMMAND) {
    if (OnCommand(wParam, lParam)) {
      *pResult = 0;
      return TRUE;
    }
    return FALSE;
  }
  if (message == WM_NOTIFY) return OnNotify(wParam, lParam, pResult);

  const MessageMap* pMap = GetMessageMap();
  if (IsCtlColorMessage(message)) {
    const MsgEntry* e = MessageMap::Find(pMap, WM_CTLCOLOR, 0, 0);
    msg::CtlColorArgs args{reinterpret_cast<HWND>(lParam), message - WM_CTLCOLORMSGBOX};
    return e && e->pfn(this, wParam, reinterpret_cast<LPARAM>(&args), pResult);
  }
  if (message == WM_DRAWITEM || message == WM_MEASUREITEM || message == WM_COMPAREITEM || message == WM_DELETEITEM) {
    if (!MessageMap::Find(pMap, message, 0, 0)) {
      // Owner-drawn controls draw themselves; menus (id 0 for WM_DRAWITEM) stay with us.
      HWND hChild = nullptr;
      if (message == WM_DRAWITEM)
        hChild = reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem;
      else if (message == WM_COMPAREITEM)
        hChild = reinterpret_cast<COMPAREITEMSTRUCT*>(lParam)->hwndItem;
      else if (message == WM_DELETEITEM)
        hChild = reinterpret_cast<DELETEITEMSTRUCT*>(lParam)->hwndItem;
      else
        hChild = ::GetDlgItem(m_hWnd, static_cast<int>(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->CtlID));
      if (hChild && ReflectLastMsg(hChild, message, wParam, lParam, pResult)) {
        if (message != WM_COMPAREITEM) *pResult = TRUE;
        return TRUE;
      }
      return FALSE;
    }
  }
  const MsgEntry* e = MessageMap::Find(pMap, message, 0, 0);
  if (!e) return FALSE;
  return e->pfn(this, wParam, lParam, pResult);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  HWND hCtrl = reinterpret_cast<HWND>(lParam);
  UINT nId = LOWORD(wParam);
  // Menus send code 0 and accelerators 1: both are plain commands.
  UINT nCode = hCtrl ? HIWORD(wParam) : 0;
  LRESULT result = 0;
  if (hCtrl && ReflectLastMsg(hCtrl, WM_COMMAND, wParam, lParam, &result)) return TRUE;
  const MsgEntry* e = MessageMap::Find(GetMessageMap(), WM_COMMAND, nCode, nId);
  return e && e->pfn(this, wParam, lParam, &result);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  NMHDR* pHdr = reinterpret_cast<NMHDR*>(lParam);
  if (!pHdr) return FALSE;
  if (pHdr->hwndFrom && ReflectLastMsg(pHdr->hwndFrom, WM_NOTIFY, wParam, lParam, pResult)) return TRUE;
  const MsgEntry* e = MessageMap::Find(GetMessageMap(), WM_NOTIFY, pHdr->code, static_cast<UINT>(pHdr->idFrom));
  return e && e->pfn(this, wParam, lParam, pResult);
}

BOOL CWnd::ReflectLastMsg(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  CWnd* pChild = FromHandlePermanent(hWndChild);
  if (!pChild || pChild == this) return FALSE;
  return pChild->OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const MessageMap* pMap = GetMessageMap();
  LRESULT dummy = 0;
  if (!pResult) pResult = &dummy;
  if (message == WM_COMMAND) {
    const MsgEntry* e = MessageMap::Find(pMap, WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), LOWORD(wParam));
    return e && e->pfn(this, wParam, lParam, pResult);
  }
  if (message == WM_NOTIFY) {
    NMHDR* pHdr = reinterpret_cast<NMHDR*>(lParam);
    const MsgEntry* e =
        MessageMap::Find(pMap, WM_REFLECT_BASE + WM_NOTIFY, pHdr->code, static_cast<UINT>(pHdr->idFrom));
    return e && e->pfn(this, wParam, lParam, pResult);
  }
  if (IsCtlColorMessage(message)) {
    const MsgEntry* e = MessageMap::Find(pMap, WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0);
    return e && e->pfn(this, wParam, message - WM_CTLCOLORMSGBOX, pResult);
  }
  const MsgEntry* e = MessageMap::Find(pMap, WM_REFLECT_BASE + message, 0, 0);
  return e && e->pfn(this, wParam, lParam, pResult);
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult) {
  const MSG* p = nullptr;
  // The message the parent is handling now names this control.
  for (auto it = t_current.rbegin(); it != t_current.rend(); ++it) {
    if (it->msg.hwnd != m_hWnd) {
      p = &it->msg;
      break;
    }
  }
  return p && OnChildNotify(p->message, p->wParam, p->lParam, pResult);
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  const MSG* p = GetCurrentMessage();
  if (!p) return nullptr;
  LRESULT result = 0;
  if (pWnd && pWnd->m_hWnd != m_hWnd && ReflectLastMsg(pWnd->m_hWnd, p->message, p->wParam, p->lParam, &result))
    return reinterpret_cast<HBRUSH>(result);
  return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnHScroll(UINT, UINT, CScrollBar* pScrollBar) {
  const MSG* p = GetCurrentMessage();
  CWnd* pCtrl = reinterpret_cast<CWnd*>(pScrollBar);
  LRESULT result = 0;
  if (p && pCtrl && ReflectLastMsg(pCtrl->m_hWnd, p->message, p->wParam, p->lParam, &result)) return;
  Default();
}

void CWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) { OnHScroll(nSBCode, nPos, pScrollBar); }

void CWnd::CheckDlgButton(int nId, UINT nCheck) {
  HWND hButton = ::GetDlgItem(m_hWnd, nId);
  if (!hButton) return;
  const DWORD dwStyle = StyleOf(hButton);
  if ((dwStyle & BS_TYPEMASK) != BS_AUTORADIOBUTTON || nCheck != BST_CHECKED || !(dwStyle & WS_CHILD) ||
      !GroupStaysAsItIs(hButton)) {
    ::SendMessageW(hButton, BM_SETCHECK, nCheck, 0);
    return;
  }
  // Checked as a plain radio button, which gives it the same state and tab stop without the
  // visit; then its own kind again.
  ::SetWindowLongPtrW(hButton, GWL_STYLE, static_cast<LONG_PTR>((dwStyle & ~BS_TYPEMASK) | BS_RADIOBUTTON));
  ::SendMessageW(hButton, BM_SETCHECK, nCheck, 0);
  ::SetWindowLongPtrW(hButton, GWL_STYLE,
                      static_cast<LONG_PTR>((StyleOf(hButton) & ~BS_TYPEMASK) | BS_AUTORADIOBUTTON));
}

void CWnd::GetWindowText(CString& str) const { str = GetWindowText(); }

CString CWnd::GetWindowText() const {
  int n = ::GetWindowTextLengthW(m_hWnd);
  CString s;
  if (n > 0) {
    ::GetWindowTextW(m_hWnd, s.GetBuffer(n + 1), n + 1);
    s.ReleaseBuffer();
  }
  return s;
}

int CWnd::GetDlgItemText(int nId, CString& str) const {
  HWND h = ::GetDlgItem(m_hWnd, nId);
  str = h ? FromHandle(h)->GetWindowText() : CString();
  return str.GetLength();
}

BOOL CWnd::SetWindowPos(const CWnd* pAfter, int x, int y, int cx, int cy, UINT nFlags) {
  return ::SetWindowPos(m_hWnd, pAfter ? pAfter->m_hWnd : HWND_TOP, x, y, cx, cy, nFlags);
}

void CWnd::ScreenToClient(LPRECT prc) const {
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(prc));
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(prc) + 1);
}

void CWnd::ClientToScreen(LPRECT prc) const {
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(prc));
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(prc) + 1);
}

namespace {
BOOL ModifyWindowLong(HWND hWnd, int nIndex, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
  DWORD old = static_cast<DWORD>(::GetWindowLongPtrW(hWnd, nIndex));
  DWORD now = (old & ~dwRemove) | dwAdd;
  if (old == now) return FALSE;
  ::SetWindowLongPtrW(hWnd, nIndex, static_cast<LONG_PTR>(now));
  if (nFlags)
    ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
  return TRUE;
}
}  // namespace

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
  return ModifyWindowLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
  return ModifyWindowLong(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->GetSafeHandle() : nullptr), bRedraw);
}

CFont* CWnd::GetFont() const { return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT))); }

CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }

int CWnd::ReleaseDC(CDC* pDC) { return pDC ? ::ReleaseDC(m_hWnd, pDC->GetSafeHdc()) : 0; }

CString CWnd::GetClassName() const {
  wchar_t buf[256] = {};
  ::GetClassNameW(m_hWnd, buf, 256);
  return CString(buf);
}
