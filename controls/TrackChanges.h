#pragma once
// Talking to the tracking controls (CMyButton, CMyStatic, CMyEdit) of a window. Other
// windows read the message number as one of their own (an up-down control takes it for
// its range query), so only the tracking controls are asked.
#include <windows.h>

BOOL IsTrackingControl(HWND hWnd);
// WM_TRACK_CHANGES to a tracking control; 0 from any other window, which is not asked.
LRESULT SendTrackChanges(HWND hWnd, WPARAM nCode, LPARAM lParam = 0);
// The code to every tracking child of the window.
void TrackAllChildren(HWND hParent, WPARAM nCode, LPARAM lParam = 0);
// What the main dialog does after loading values: the normal and disabled colours, then
// the current values become the remembered ones.
void RememberAllChildren(HWND hParent);
// The first tracking child that answers exactly 1 to TRACK_IS_MODIFIED; null when none.
HWND FindModifiedChild(HWND hParent);
