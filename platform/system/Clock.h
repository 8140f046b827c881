#pragma once
// Seam: the local clock and the waits between camera steps.
#include <windows.h>

namespace sys {

class IClock {
 public:
  virtual ~IClock() = default;
  virtual void LocalTime(SYSTEMTIME* pTime) = 0;  // GetLocalTime
  virtual void Wait(DWORD nMilliseconds) = 0;     // Sleep
  virtual ULONGLONG Ticks() = 0;                  // GetTickCount64
};

IClock& Clock();
IClock* SetClock(IClock* pClock);

}  // namespace sys
