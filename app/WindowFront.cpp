#include "app/WindowFront.h"

namespace {

// The tapped key reaches the window later, through its queue.
constexpr DWORD kAltTapWindowMs = 2000;
DWORD g_dwLastTap = 0;
bool g_bTapped = false;

void TapAlt(DWORD dwFlags) {
  g_dwLastTap = ::GetTickCount();
  g_bTapped = true;
  ::keybd_event(VK_MENU, 0, KEYEVENTF_EXTENDEDKEY | dwFlags, 0);
}

// The system lets us take the foreground anyway when no window or one of ours holds it;
// only another program's window needs the tapped key.
bool ForegroundIsOthers() {
  HWND hForeground = ::GetForegroundWindow();
  if (!hForeground) return false;
  DWORD dwProcess = 0;
  ::GetWindowThreadProcessId(hForeground, &dwProcess);
  return dwProcess != ::GetCurrentProcessId();
}

}  // namespace

void BringWindowToFront(HWND hWnd) {
  if (!::IsWindow(hWnd)) return;
  if (!ForegroundIsOthers()) {
    ::SetForegroundWindow(hWnd);
    return;
  }
  const bool bAltDown = (::GetAsyncKeyState(VK_MENU) & 0x8000) != 0;
  if (!bAltDown) TapAlt(0);
  ::SetForegroundWindow(hWnd);
  if (!bAltDown) TapAlt(KEYEVENTF_KEYUP);
}

bool IsOwnAltTap() { return g_bTapped && ::GetTickCount() - g_dwLastTap < kAltTapWindowMs; }
