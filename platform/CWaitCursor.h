#pragma once
// The wait cursor while a long step runs on the user-interface thread:  CWaitCursor wait;
// Calls nest; the arrow comes back when the last one ends. The cursor is set once: a window
// under a moving mouse sets its own cursor again, as usual.
#include <windows.h>

class CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;

  // Shows the wait cursor again after something else (a message box) changed it.
  void Restore();
};

// 1 begins a wait, -1 ends one, 0 shows the cursor the current count asks for.
void AfxDoWaitCursor(int nCode);
