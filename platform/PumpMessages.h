#pragma once
// Keeps the windows of the calling thread alive during a long operation.
#include <windows.h>

// Removes, translates and dispatches every waiting message of the thread numbered 0 to
// WM_USER; private messages above WM_USER stay queued. A quit request stays queued too,
// for the loop that owns it, and ends the pumping.
void PumpMessages();
