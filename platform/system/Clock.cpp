/*
 * Forwards local time, waits and tick counts to the system behind a seam that SetClock can
 * replace.
 */
#include "platform/system/Clock.h"

#include "platform/system/Seam.h"

namespace sys {
namespace {

class RealClock : public IClock {
 public:
  void LocalTime(SYSTEMTIME* pTime) override { ::GetLocalTime(pTime); }
  void Wait(DWORD nMilliseconds) override { ::Sleep(nMilliseconds); }
  // Milliseconds since system start, in 64 bits so the count does not wrap.
  ULONGLONG Ticks() override { return ::GetTickCount64(); }
};

RealClock g_real;
Seam<IClock> g_seam(&g_real);

}  // namespace

IClock& Clock() { return g_seam.Get(); }
IClock* SetClock(IClock* pClock) { return g_seam.Set(pClock); }

}  // namespace sys
