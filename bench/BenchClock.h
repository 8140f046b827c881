#pragma once
// The benchmarks' clock: seconds on the performance counter.
#include <windows.h>

inline double Now() {
  LARGE_INTEGER freq, now;
  ::QueryPerformanceFrequency(&freq);
  ::QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(freq.QuadPart);
}
