#pragma once
// Bringing a top-level window to the front, also while another program holds the
// foreground: a tapped Alt key lets the request through.
#include <windows.h>

void BringWindowToFront(HWND hWnd);
