#include "app/WindowFront.h"

namespace {

void TapAlt(DWORD dwFlags) { ::keybd_event(VK_MENU, 0, KEYEVENTF_EXTENDEDKEY | dwFlags, 0); }

}  // namespace

void BringWindowToFront(HWND hWnd) {
  if (!::IsWindow(hWnd)) return;
  const bool bAltDown = (::GetAsyncKeyState(VK_MENU) & 0x8000) != 0;
  if (!bAltDown) TapAlt(0);
  ::SetForegroundWindow(hWnd);
  if (!bAltDown) TapAlt(KEYEVENTF_KEYUP);
}
