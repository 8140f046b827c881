#pragma once
// Shared pieces of the controls tests: a stand-in for the main dialog, and delivery of
// messages the way the program's message loop runs them.
#include <windows.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ControlsTestIds.h"
#include "platform/CDialogEx.h"
#include "support/TestSupport.h"
#include "controls/KavrinMessages.h"

// Rectangles compare and print in test expectations.
inline bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline std::ostream& operator<<(std::ostream& os, const RECT& rc) {
  return os << "(" << rc.left << "," << rc.top << ")-(" << rc.right << "," << rc.bottom << ")";
}

namespace ctest {

constexpr UINT kTabId = 9600;
constexpr UINT kListId = 9601;

// Records what pages and controls tell the main dialog.
class CHostDlg : public CDialogEx {
 public:
  CHostDlg() : CDialogEx(IDD_CT_HOST) {}

  std::vector<std::pair<WPARAM, LPARAM>> m_localFuncs;
  std::vector<std::pair<WPARAM, LPARAM>> m_itemSelected;
  std::vector<POINT> m_mouseMoves;
  int m_nSelChanges = 0;
  LRESULT m_nSelChangingAnswer = 0;  // what the host answers to TCN_SELCHANGING

  const MessageMap* GetMessageMap() const override {
    static const MessageMap kMap(CDialogEx::GetMessageMap(),
                                 {
                                     msg::Message<WM_LOCALFUNCS>(&CHostDlg::OnLocalFuncs),
                                     msg::Message<WM_ITEMSELECTED>(&CHostDlg::OnItemSelected),
                                     msg::MouseMove(&CHostDlg::OnMouseMove),
                                     msg::Notify(TCN_SELCHANGE, kTabId, &CHostDlg::OnSelChange),
                                     msg::Notify(TCN_SELCHANGING, kTabId, &CHostDlg::OnSelChanging),
                                 });
    return &kMap;
  }

  void ClearRecords() {
    m_localFuncs.clear();
    m_itemSelected.clear();
    m_mouseMoves.clear();
    m_nSelChanges = 0;
    m_nSelChangingAnswer = 0;
  }

 private:
  LRESULT OnLocalFuncs(WPARAM w, LPARAM l) {
    m_localFuncs.emplace_back(w, l);
    return 0;
  }
  LRESULT OnItemSelected(WPARAM w, LPARAM l) {
    m_itemSelected.emplace_back(w, l);
    return 0;
  }
  void OnMouseMove(UINT, CPoint pt) { m_mouseMoves.push_back(pt); }
  void OnSelChange(NMHDR*, LRESULT* pResult) {
    ++m_nSelChanges;
    *pResult = 0;
  }
  void OnSelChanging(NMHDR*, LRESULT* pResult) { *pResult = m_nSelChangingAnswer; }
};

// The one visible, active host of the test run, at a fixed place on the screen. Tests put
// their pages and controls into it and destroy them again; hiding a shown top-level
// window costs seconds under Wine without a window manager, so the host stays.
inline CHostDlg& Host() {
  static CHostDlg* pHost = nullptr;
  if (!pHost) {
    pHost = new CHostDlg();
    pHost->Create(IDD_CT_HOST);
    pHost->SetWindowPos(HWND_TOP, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  }
  ::SetForegroundWindow(pHost->m_hWnd);
  ::SetActiveWindow(pHost->m_hWnd);
  pHost->ClearRecords();
  testsupport::PumpPending();
  return *pHost;
}

// Runs one message as the message loop does: pre-translation from the window up, then
// translation and dispatch. TRUE when pre-translation consumed it.
inline BOOL Deliver(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  MSG msg = {hWnd, message, wParam, lParam, ::GetTickCount(), {0, 0}};
  if (CWnd::WalkPreTranslateTree(&msg)) return TRUE;
  ::TranslateMessage(&msg);
  ::DispatchMessageW(&msg);
  return FALSE;
}

// Pending messages through the same path, for a while (timers fire meanwhile).
inline void PumpFor(DWORD nMilliseconds) {
  const DWORD nEnd = ::GetTickCount() + nMilliseconds;
  do {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (!CWnd::WalkPreTranslateTree(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
      }
    }
    ::Sleep(5);
  } while (static_cast<LONG>(nEnd - ::GetTickCount()) > 0);
}

// Typing a text into a window, a character at a time.
inline void Type(HWND hWnd, const wchar_t* psz) {
  for (; *psz; ++psz) Deliver(hWnd, WM_CHAR, *psz, 1);
}

// Holds a key down in this thread's keyboard state while it lives.
class KeyHeld {
 public:
  explicit KeyHeld(BYTE nKey) : m_nKey(nKey) { Set(0x80); }
  ~KeyHeld() { Set(0); }

 private:
  void Set(BYTE nState) {
    BYTE keys[256];
    ::GetKeyboardState(keys);
    keys[m_nKey] = nState;
    ::SetKeyboardState(keys);
  }
  BYTE m_nKey;
};

inline RECT ScreenRect(HWND hWnd) {
  RECT rc;
  ::GetWindowRect(hWnd, &rc);
  return rc;
}

inline RECT ClientRectIn(HWND hWnd, HWND hParent) {
  RECT rc = ScreenRect(hWnd);
  ::MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

inline bool SetClipboardText(HWND hOwner, const std::wstring& text) {
  if (!::OpenClipboard(hOwner)) return false;
  ::EmptyClipboard();
  HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  memcpy(::GlobalLock(h), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  ::GlobalUnlock(h);
  ::SetClipboardData(CF_UNICODETEXT, h);
  ::CloseClipboard();
  return true;
}

inline std::wstring GetClipboardText(HWND hOwner) {
  std::wstring out;
  if (!::OpenClipboard(hOwner)) return out;
  if (HANDLE h = ::GetClipboardData(CF_UNICODETEXT)) {
    if (auto* p = static_cast<const wchar_t*>(::GlobalLock(h))) {
      out = p;
      ::GlobalUnlock(h);
    }
  }
  ::CloseClipboard();
  return out;
}

// Pixels of a window as its top-level window holds them, whatever covers it on the
// screen (other test programs share the display).
class WindowPixels {
 public:
  explicit WindowPixels(HWND hWnd) {
    HWND hRoot = ::GetAncestor(hWnd, GA_ROOT);
    ::GetWindowRect(hWnd, &m_rc);
    RECT rcIn = m_rc;
    ::MapWindowPoints(nullptr, hRoot, reinterpret_cast<POINT*>(&rcIn), 2);
    const int w = m_rc.right - m_rc.left, h = m_rc.bottom - m_rc.top;
    HDC hRootDC = ::GetDC(hRoot);
    m_hDC = ::CreateCompatibleDC(hRootDC);
    m_hBitmap = ::CreateCompatibleBitmap(hRootDC, w, h);
    m_hOld = ::SelectObject(m_hDC, m_hBitmap);
    ::BitBlt(m_hDC, 0, 0, w, h, hRootDC, rcIn.left, rcIn.top, SRCCOPY);
    ::ReleaseDC(hRoot, hRootDC);
  }
  ~WindowPixels() {
    ::SelectObject(m_hDC, m_hOld);
    ::DeleteObject(m_hBitmap);
    ::DeleteDC(m_hDC);
  }
  WindowPixels(const WindowPixels&) = delete;
  WindowPixels& operator=(const WindowPixels&) = delete;

  bool Has(COLORREF clr) const {
    for (int y = 0; y < m_rc.bottom - m_rc.top; ++y)
      for (int x = 0; x < m_rc.right - m_rc.left; ++x)
        if (::GetPixel(m_hDC, x, y) == clr) return true;
    return false;
  }
  HDC GetDC() const { return m_hDC; }

 private:
  RECT m_rc;
  HDC m_hDC;
  HBITMAP m_hBitmap;
  HGDIOBJ m_hOld;
};

// Whether any pixel of the window has the colour, after pending painting is done.
inline bool WindowHasColor(HWND hWnd, COLORREF clr) {
  PumpFor(30);
  return WindowPixels(hWnd).Has(clr);
}

}  // namespace ctest
