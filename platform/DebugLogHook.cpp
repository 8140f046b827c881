/*
 * Holds one replaceable log writer behind a mutex; writing copies it under the lock and calls it
 * outside, so a writer can replace the writer without deadlock.
 */
#include "platform/DebugLogHook.h"

#include <mutex>
#include <utility>

namespace {
std::mutex g_lock;  // window procedures of worker threads report too
DebugLogWriter g_writer;
}  // namespace

DebugLogWriter SetDebugLogWriter(DebugLogWriter writer) {
  std::lock_guard<std::mutex> lock(g_lock);
  std::swap(g_writer, writer);
  return writer;
}

void WriteToDebugLog(const CString& strText) {
  DebugLogWriter writer;
  {
    std::lock_guard<std::mutex> lock(g_lock);
    writer = g_writer;
  }
  if (writer) writer(strText);
}
