#pragma once
// The program's controls pass the mouse on to their parent for its hover help.
#include <windows.h>

#include "platform/MessageMap.h"

// Sends the message to the parent with the point in the parent's client coordinates.
void ForwardMouseToParent(HWND hWnd, UINT message, UINT nFlags, POINT point);

// A table entry that forwards the mouse message to the parent; with bThenDefault the
// control handles it as usual afterwards.
MsgEntry ForwardMouseEntry(UINT message, bool bThenDefault);
