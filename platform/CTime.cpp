#include "platform/CTime.h"

namespace {
// FILETIME counts 100 ns steps from 1601; these are the steps up to 1970.
constexpr int64_t kTicksPerSecond = 10000000;
constexpr int64_t kTicksTo1970 = 116444736000000000LL;
}  // namespace

CTime::CTime(const FILETIME& ft) {
  const int64_t ticks = static_cast<int64_t>((static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime);
  // A zero file time (a time the file system does not keep) stays "no time".
  m_time = ticks == 0 ? 0 : (ticks - kTicksTo1970) / kTicksPerSecond;
}
