#pragma once
// The program's controls pass the mouse on to their parent for its hover help.
#include <windows.h>

// Sends the message to the parent with the point in the parent's client coordinates.
void ForwardMouseToParent(HWND hWnd, UINT message, UINT nFlags, POINT point);
