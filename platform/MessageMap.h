#pragma once
// Static message tables: each window class lists its handlers as data at the top of its
// .cpp and chains to its base class's table. One dispatch loop in CWnd walks them.
//
//   const MessageMap* CMyDlg::GetMessageMap() const {
//     static const MessageMap kMap(CDialogEx::GetMessageMap(), {
//         msg::Command(IDC_APPLY, &CMyDlg::OnApply),
//         msg::Message<WM_MY_PRIVATE>(&CMyDlg::OnMyPrivate),
//         msg::Size(&CMyDlg::OnSize),
//     });
//     return &kMap;
//   }
#include <windows.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/CPoint.h"

class CWnd;
class CDC;
class CScrollBar;

#ifndef WM_CTLCOLOR
// Stands for every WM_CTLCOLOR* message in the tables.
#define WM_CTLCOLOR 0x0019
#endif

// Messages a parent hands back to the child control they concern.
constexpr UINT WM_REFLECT_BASE = 0xBC00;

// Messages the window procedure routes its own way: WM_COMMAND and WM_NOTIFY by control id
// and code, every WM_CTLCOLOR* to the one WM_CTLCOLOR entry. A plain entry for one of them
// would never fire, so the entry helpers that take a message number refuse them.
constexpr bool IsRoutedMessage(UINT nMessage) {
  return nMessage == WM_COMMAND || nMessage == WM_NOTIFY || nMessage == WM_CTLCOLOR ||
         (nMessage >= WM_CTLCOLORMSGBOX && nMessage <= WM_CTLCOLORSTATIC);
}
#define KAVRIN_ROUTED_MESSAGE_TEXT                                                                              \
  "WM_COMMAND, WM_NOTIFY and WM_CTLCOLOR* have entries of their own: msg::Command, msg::Control, msg::Notify, " \
  "msg::CtlColor and their Reflect forms"

struct MsgEntry {
  // Called with the window object; returns FALSE to let the search go on (the "Ex" forms).
  using Handler = std::function<BOOL(CWnd*, WPARAM, LPARAM, LRESULT*)>;

  UINT nMessage = 0;   // a message, WM_COMMAND, WM_NOTIFY, or WM_REFLECT_BASE + one of them
  UINT nCode = 0;      // notification code for command and notify entries
  UINT nIdFirst = 0;   // control id range for command and notify entries
  UINT nIdLast = 0;
  bool bAnyId = false; // reflected entries match whatever id the control has
  Handler pfn;
};

class MessageMap {
 public:
  MessageMap(const MessageMap* pBase, std::initializer_list<MsgEntry> entries)
      : m_pBase(pBase), m_entries(entries) {}

  const MessageMap* Base() const { return m_pBase; }
  const std::vector<MsgEntry>& Entries() const { return m_entries; }

  // Finds the first entry for the message, from the most derived table to the base.
  static const MsgEntry* Find(const MessageMap* pMap, UINT nMessage, UINT nCode, UINT nId);

 private:
  const MessageMap* m_pBase;
  std::vector<MsgEntry> m_entries;
};

namespace msg {

// Handlers that only need CWnd and CDC objects for handles.
CWnd* CWndFromHandle(HWND hWnd);
CDC* CDCFromHandle(HDC hDC);

// What a WM_CTLCOLOR entry receives in lParam: the control and its CTLCOLOR_* kind.
struct CtlColorArgs {
  HWND hWndCtrl;
  UINT nCtlColor;
};

inline MsgEntry Entry(UINT nMessage, UINT nCode, UINT nFirst, UINT nLast, MsgEntry::Handler pfn) {
  MsgEntry e;
  e.nMessage = nMessage;
  e.nCode = nCode;
  e.nIdFirst = nFirst;
  e.nIdLast = nLast;
  e.pfn = std::move(pfn);
  return e;
}

// Command from a control or menu (BN_CLICKED is code 0, as menu commands are).
template <class T>
MsgEntry Command(UINT nId, void (T::*fn)()) {
  return Entry(WM_COMMAND, 0, nId, nId, [fn](CWnd* w, WPARAM, LPARAM, LRESULT*) {
    (static_cast<T*>(w)->*fn)();
    return TRUE;
  });
}

// A control notification through WM_COMMAND (EN_CHANGE, BN_DOUBLECLICKED, CBN_SELCHANGE ...).
template <class T>
MsgEntry Control(UINT nCode, UINT nId, void (T::*fn)()) {
  return Entry(WM_COMMAND, nCode, nId, nId, [fn](CWnd* w, WPARAM, LPARAM, LRESULT*) {
    (static_cast<T*>(w)->*fn)();
    return TRUE;
  });
}

template <class T>
MsgEntry CommandRange(UINT nFirst, UINT nLast, void (T::*fn)(UINT)) {
  return Entry(WM_COMMAND, 0, nFirst, nLast, [fn](CWnd* w, WPARAM wp, LPARAM, LRESULT*) {
    (static_cast<T*>(w)->*fn)(LOWORD(wp));
    return TRUE;
  });
}

template <class T>
MsgEntry ControlRange(UINT nCode, UINT nFirst, UINT nLast, void (T::*fn)(UINT)) {
  return Entry(WM_COMMAND, nCode, nFirst, nLast, [fn](CWnd* w, WPARAM wp, LPARAM, LRESULT*) {
    (static_cast<T*>(w)->*fn)(LOWORD(wp));
    return TRUE;
  });
}

// WM_NOTIFY from a control.
template <class T>
MsgEntry Notify(UINT nCode, UINT nId, void (T::*fn)(NMHDR*, LRESULT*)) {
  return Entry(WM_NOTIFY, nCode, nId, nId, [fn](CWnd* w, WPARAM, LPARAM lp, LRESULT* pResult) {
    (static_cast<T*>(w)->*fn)(reinterpret_cast<NMHDR*>(lp), pResult);
    return TRUE;
  });
}

template <class T>
MsgEntry NotifyRange(UINT nCode, UINT nFirst, UINT nLast, void (T::*fn)(UINT, NMHDR*, LRESULT*)) {
  return Entry(WM_NOTIFY, nCode, nFirst, nLast, [fn](CWnd* w, WPARAM, LPARAM lp, LRESULT* pResult) {
    NMHDR* p = reinterpret_cast<NMHDR*>(lp);
    (static_cast<T*>(w)->*fn)(static_cast<UINT>(p->idFrom), p, pResult);
    return TRUE;
  });
}

// Any message with its raw parameters (private WM_USER messages, registered messages).
template <UINT nMessage, class T>
MsgEntry Message(LRESULT (T::*fn)(WPARAM, LPARAM)) {
  static_assert(!IsRoutedMessage(nMessage), KAVRIN_ROUTED_MESSAGE_TEXT);
  return Entry(nMessage, 0, 0, 0, [fn](CWnd* w, WPARAM wp, LPARAM lp, LRESULT* pResult) {
    *pResult = (static_cast<T*>(w)->*fn)(wp, lp);
    return TRUE;
  });
}

// Notifications a control handles itself, sent back to it by its parent.
template <class T>
MsgEntry ReflectCommand(UINT nCode, void (T::*fn)()) {
  MsgEntry e = Entry(WM_REFLECT_BASE + WM_COMMAND, nCode, 0, 0, [fn](CWnd* w, WPARAM, LPARAM, LRESULT*) {
    (static_cast<T*>(w)->*fn)();
    return TRUE;
  });
  e.bAnyId = true;
  return e;
}

// As ReflectCommand, but FALSE from the handler lets the parent see the notification too.
template <class T>
MsgEntry ReflectCommandEx(UINT nCode, BOOL (T::*fn)()) {
  MsgEntry e = Entry(WM_REFLECT_BASE + WM_COMMAND, nCode, 0, 0, [fn](CWnd* w, WPARAM, LPARAM, LRESULT*) {
    return (static_cast<T*>(w)->*fn)();
  });
  e.bAnyId = true;
  return e;
}

template <class T>
MsgEntry ReflectNotify(UINT nCode, void (T::*fn)(NMHDR*, LRESULT*)) {
  MsgEntry e = Entry(WM_REFLECT_BASE + WM_NOTIFY, nCode, 0, 0, [fn](CWnd* w, WPARAM, LPARAM lp, LRESULT* pResult) {
    (static_cast<T*>(w)->*fn)(reinterpret_cast<NMHDR*>(lp), pResult);
    return TRUE;
  });
  e.bAnyId = true;
  return e;
}

template <class T>
MsgEntry ReflectNotifyEx(UINT nCode, BOOL (T::*fn)(NMHDR*, LRESULT*)) {
  MsgEntry e = Entry(WM_REFLECT_BASE + WM_NOTIFY, nCode, 0, 0, [fn](CWnd* w, WPARAM, LPARAM lp, LRESULT* pResult) {
    return (static_cast<T*>(w)->*fn)(reinterpret_cast<NMHDR*>(lp), pResult);
  });
  e.bAnyId = true;
  return e;
}

// WM_CTLCOLOR* handled by the control itself: return the brush, or null to decline.
template <class T>
MsgEntry ReflectCtlColor(HBRUSH (T::*fn)(CDC*, UINT)) {
  return Entry(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0, [fn](CWnd* w, WPARAM wp, LPARAM lp, LRESULT* pResult) {
    HBRUSH hbr = (static_cast<T*>(w)->*fn)(CDCFromHandle(reinterpret_cast<HDC>(wp)), static_cast<UINT>(lp));
    *pResult = reinterpret_cast<LRESULT>(hbr);
    return hbr != nullptr;
  });
}

// Any other reflected message (WM_DRAWITEM, WM_MEASUREITEM, WM_HSCROLL ...) with raw parameters.
template <UINT nMessage, class T>
MsgEntry ReflectMessage(LRESULT (T::*fn)(WPARAM, LPARAM)) {
  static_assert(!IsRoutedMessage(nMessage), KAVRIN_ROUTED_MESSAGE_TEXT);
  return Entry(WM_REFLECT_BASE + nMessage, 0, 0, 0, [fn](CWnd* w, WPARAM wp, LPARAM lp, LRESULT* pResult) {
    *pResult = (static_cast<T*>(w)->*fn)(wp, lp);
    return TRUE;
  });
}

// Cracked forms of the common window messages.
template <class T>
MsgEntry Size(void (T::*fn)(UINT, int, int)) {
  return Entry(WM_SIZE, 0, 0, 0, [fn](CWnd* w, WPARAM wp, LPARAM lp, LRESULT*) {
    (static_cast<T*>(w)->*fn)(static_cast<UINT>(wp), static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp)));
    return TRUE;
  });
}

template <class T>
MsgEntry Move(void (T::*fn)(int, int)) {
  return Entry(WM_MOVE, 0, 0, 0, [fn](CWnd* w, WPARAM, LPARAM lp, LRESULT*) {
    (static_cast<T*>(w)->*fn)(static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp)));
    return TRUE;
  });
}

template <class T>
MsgEntry Timer(void (T::*fn)(UINT_PTR)) {
  return Entry(WM_TIMER, 0, 0, 0, [fn](CWnd* w, WPARAM wp, LPARAM, LRESULT*) {
    (static_cast<T*>(w)->*fn)(static_cast<UINT_PTR>(wp));
    return TRUE;
  });
}

// Mouse messages with (flags, client point): WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP ...
template <UINT nMessage, class T>
MsgEntry Mouse(void (T::*fn)(UINT, CPoint)) {
  static_assert(!IsRoutedMessage(nMessage), KAVRIN_ROUTED_MESSAGE_TEXT);
  return Entry(nMessage, 0, 0, 0, [fn](CWnd* w, WPARAM wp, LPARAM lp, LRESULT*) {
    (static_cast<T*>(w)->*fn)(static_cast<UINT>(wp), CPoint(lp));
    return TRUE;
  });
}

template <class T>
MsgEntry MouseMove(void (T::*fn)(UINT, CPoint)) {
  return Mouse<WM_MOUSEMOVE>(fn);
}

template <class T>
MsgEntry NcMouseMove(void (T::*fn)(UINT, CPoint)) {
  return Mouse<WM_NCMOUSEMOVE>(fn);
}

// WM_CTLCOLOR* of every kind: HBRUSH OnCtlColor(CDC*, CWnd* pControl, UINT nCtlColor).
template <class T>
MsgEntry CtlColor(HBRUSH (T::*fn)(CDC*, CWnd*, UINT)) {
  return Entry(WM_CTLCOLOR, 0, 0, 0, [fn](CWnd* w, WPARAM wp, LPARAM lp, LRESULT* pResult) {
    auto* pArgs = reinterpret_cast<const CtlColorArgs*>(lp);
    *pResult = reinterpret_cast<LRESULT>((static_cast<T*>(w)->*fn)(
        CDCFromHandle(reinterpret_cast<HDC>(wp)), CWndFromHandle(pArgs->hWndCtrl), pArgs->nCtlColor));
    return TRUE;
  });
}

// WM_HSCROLL / WM_VSCROLL: void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar).
template <UINT nMessage, class T>
MsgEntry Scroll(void (T::*fn)(UINT, UINT, CScrollBar*)) {
  return Entry(nMessage, 0, 0, 0, [fn](CWnd* w, WPARAM wp, LPARAM lp, LRESULT*) {
    (static_cast<T*>(w)->*fn)(LOWORD(wp), HIWORD(wp),
                              reinterpret_cast<CScrollBar*>(CWndFromHandle(reinterpret_cast<HWND>(lp))));
    return TRUE;
  });
}

template <class T>
MsgEntry HScroll(void (T::*fn)(UINT, UINT, CScrollBar*)) {
  return Scroll<WM_HSCROLL>(fn);
}

template <class T>
MsgEntry VScroll(void (T::*fn)(UINT, UINT, CScrollBar*)) {
  return Scroll<WM_VSCROLL>(fn);
}

template <class T>
MsgEntry ShowWindow(void (T::*fn)(BOOL, UINT)) {
  return Entry(WM_SHOWWINDOW, 0, 0, 0, [fn](CWnd* w, WPARAM wp, LPARAM lp, LRESULT*) {
    (static_cast<T*>(w)->*fn)(static_cast<BOOL>(wp), static_cast<UINT>(lp));
    return TRUE;
  });
}

// Messages without parameters: WM_DESTROY, WM_CLOSE, WM_PAINT, WM_CANCELMODE ...
template <UINT nMessage, class T>
MsgEntry Plain(void (T::*fn)()) {
  static_assert(!IsRoutedMessage(nMessage), KAVRIN_ROUTED_MESSAGE_TEXT);
  return Entry(nMessage, 0, 0, 0, [fn](CWnd* w, WPARAM, LPARAM, LRESULT*) {
    (static_cast<T*>(w)->*fn)();
    return TRUE;
  });
}

template <class T>
MsgEntry Destroy(void (T::*fn)()) {
  return Plain<WM_DESTROY>(fn);
}

template <class T>
MsgEntry Paint(void (T::*fn)()) {
  return Plain<WM_PAINT>(fn);
}

}  // namespace msg
