#include "platform/PumpMessages.h"

void PumpMessages() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, WM_USER, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Dispatching would lose it; the next real message loop has to see it.
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}
