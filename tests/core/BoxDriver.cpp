/*
 * Drives a visible dialog box owned by the current thread through a list of steps, one step per
 * tick of a 50 ms thread timer. The constructor makes the object the single active driver and
 * starts the timer, and the static timer callback forwards each tick to it. A step receives the
 * box found at that moment, possibly null, and the driver moves to the next step only when the
 * step returns true. After 15 seconds the driver posts a quit message with code 99 and stops.
 * Click and Key build common steps.
 */
#include "tests/core/BoxDriver.h"

// The static timer callback can reach only this one driver, so only one driver works at a time.
BoxDriver* BoxDriver::s_pActive = nullptr;

BoxDriver::BoxDriver(std::vector<Step> steps) : m_steps(std::move(steps)) {
  s_pActive = this;
  m_dwStart = ::GetTickCount();
  // With a null window, SetTimer returns a new id, and the callback runs only while this thread
  // dispatches messages, for example inside the box's modal loop.
  m_nTimer = ::SetTimer(nullptr, 0, 50, OnTimer);
}

BoxDriver::~BoxDriver() {
  ::KillTimer(nullptr, m_nTimer);
  s_pActive = nullptr;
  MSG msg;
  // Removes a quit message left by a timeout so that it cannot end a later message loop on this
  // thread.
  while (::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

void CALLBACK BoxDriver::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (s_pActive) s_pActive->Tick();
}

void BoxDriver::Tick() {
  if (::GetTickCount() - m_dwStart > 15000) {
    // The quit message is posted once; later ticks only return.
    if (!m_bTimedOut) ::PostQuitMessage(99);
    m_bTimedOut = true;
    return;
  }
  // A step that returns false is tried again on the next tick.
  if (m_nNext < m_steps.size() && m_steps[m_nNext](FindBox())) ++m_nNext;
}

HWND BoxDriver::FindBox() {
  HWND hFound = nullptr;
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND hWnd, LPARAM lParam) -> BOOL {
        wchar_t szClass[16] = {};
        ::GetClassNameW(hWnd, szClass, 16);
        if (wcscmp(szClass, L"#32770") == 0 && ::IsWindowVisible(hWnd)) {
          *reinterpret_cast<HWND*>(lParam) = hWnd;
          // FALSE ends the enumeration at the first visible window of the standard dialog class.
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&hFound));
  return hFound;
}

std::wstring BoxDriver::Text(HWND hWnd) {
  wchar_t sz[1024] = {};
  ::GetWindowTextW(hWnd, sz, 1024);
  return sz;
}

std::vector<int> BoxDriver::ButtonIds(HWND hBox) {
  std::vector<int> ids;
  for (HWND h = ::GetWindow(hBox, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
    wchar_t szClass[16] = {};
    ::GetClassNameW(h, szClass, 16);
    // The type mask leaves out check boxes and radio buttons.
    LONG style = ::GetWindowLongW(h, GWL_STYLE) & BS_TYPEMASK;
    if (_wcsicmp(szClass, L"Button") == 0 && (style == BS_PUSHBUTTON || style == BS_DEFPUSHBUTTON))
      ids.push_back(::GetDlgCtrlID(h));
  }
  return ids;
}

BoxDriver::Step BoxDriver::Click(int nId) {
  return [nId](HWND hBox) {
    if (!hBox) return false;
    ::SendMessageW(::GetDlgItem(hBox, nId), BM_CLICK, 0, 0);
    return true;
  };
}

BoxDriver::Step BoxDriver::Key(WPARAM nKey) {
  return [nKey](HWND hBox) {
    if (!hBox) return false;
    HWND hFocus = ::GetFocus();
    ::PostMessageW(hFocus ? hFocus : hBox, WM_KEYDOWN, nKey, 1);
    ::PostMessageW(hFocus ? hFocus : hBox, WM_KEYUP, nKey, 0xC0000001);
    return true;
  };
}
