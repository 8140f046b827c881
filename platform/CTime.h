#pragma once
// A point in time as seconds since 1 January 1970 (UTC); 0 stands for "no time".
#include <windows.h>

#include <cstdint>

class CTime {
 public:
  CTime() = default;
  CTime(int64_t nTime) : m_time(nTime) {}
  explicit CTime(const FILETIME& ft);

  int64_t GetTime() const { return m_time; }

  friend bool operator==(const CTime& a, const CTime& b) { return a.m_time == b.m_time; }
  friend bool operator!=(const CTime& a, const CTime& b) { return a.m_time != b.m_time; }
  friend bool operator<(const CTime& a, const CTime& b) { return a.m_time < b.m_time; }
  friend bool operator>(const CTime& a, const CTime& b) { return a.m_time > b.m_time; }

 private:
  int64_t m_time = 0;
};
