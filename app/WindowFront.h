#pragma once
// Bringing a top-level window to the front, also while another program holds the
// foreground: a tapped Alt key lets the request through.
#include <windows.h>

void BringWindowToFront(HWND hWnd);

// Whether a lone-Alt menu request (SC_KEYMENU, no key) may come from our own tapped Alt key:
// such a request must not open the window's menu mode.
bool IsOwnAltTap();
