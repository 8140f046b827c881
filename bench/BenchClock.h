#pragma once
// The benchmarks' clock: seconds on the performance counter, and the median of rounds.
#include <windows.h>

#include <algorithm>
#include <vector>

inline double Now() {
  LARGE_INTEGER freq, now;
  ::QueryPerformanceFrequency(&freq);
  ::QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(freq.QuadPart);
}

// The median: a round that another process slowed down does not move it.
inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
