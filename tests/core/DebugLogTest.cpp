/*
 * Tests WriteLibraryDebugLine and WriteEngineDebugLine. It covers when each one writes, the
 * tab-separated date and time at the start of each line, the separator line, the retries on a
 * locked file, the ANSI text and whole lines under two threads. LogFolder installs a simulated
 * clock for its lifetime, which fixes the timestamp and records waits instead of sleeping. A
 * writer returns 1 when it wrote, 0 when its rules refused and -1 when it gave up.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/DebugLog.h"
#include "support/FileBytes.h"
#include "sim/SimSystem.h"
#include "support/TestSupport.h"

namespace {

// A log folder and a clock that stands at 2026-06-15 12:00:00 and records waits.
struct LogFolder {
  // The clock must be in place before any write, and the destructor removes it by passing nullptr.
  LogFolder() { sys::SetClock(&clock); }
  ~LogFolder() { sys::SetClock(nullptr); }
  sim::SimClock clock;
  testsupport::TempFolder temp;
  // The writers are given a folder path that ends in a backslash.
  CString Folder() const { return CString(temp.Path()) + L"\\"; }
  std::string Read() const { return testsupport::ReadFileBytes(temp.File(kDebugLogFileName)); }
};

const char kLinePattern[] = R"(\d{4}\.\d\d\.\d\d\t\d\d:\d\d:\d\d\t)";
const char kLineStart[] = "2026.06.15\t12:00:00\t";

}  // namespace

TEST(DebugLog, WritersWriteOnlyWhenTheirEntryRulesAllow) {
  LogFolder log;
  CString folder = log.Folder();
  struct Case {
    int result;
    int expected;
  };
  // Each call runs as the array is built, in order. A forcing last argument overrides a disabled
  // first one, but an empty folder still writes nothing. Empty text counts as nothing for the
  // library writer but not for the engine writer, and the one-letter folder is refused.
  const Case cases[] = {
      {WriteLibraryDebugLine(FALSE, folder, L"off", FALSE), 0},
      {WriteLibraryDebugLine(TRUE, folder, L"", FALSE), 0},
      {WriteLibraryDebugLine(TRUE, L"", L"no folder", TRUE), 0},
      {WriteEngineDebugLine(L"C", L"short folder", FALSE), 0},
      {WriteLibraryDebugLine(FALSE, folder, L"forced", TRUE), 1},
      {WriteLibraryDebugLine(TRUE, folder, L"on", FALSE), 1},
      {WriteEngineDebugLine(folder, L"", FALSE), 1},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].result, cases[i].expected) << i;

  // Only the three calls that returned 1 left lines, each ending in CRLF.
  EXPECT_EQ(log.Read(), std::string(kLineStart) + "forced\r\n" + kLineStart + "on\r\n" + kLineStart + "\r\n");
}

TEST(DebugLog, SeparatorIsOneLineOf111DashesBeforeTheLine) {
  LogFolder log;
  ASSERT_EQ(WriteEngineDebugLine(log.Folder(), L"first", FALSE), 1);
  // A true last argument puts a line of 111 dashes before the logged line.
  ASSERT_EQ(WriteEngineDebugLine(log.Folder(), L"CMySettingsZXQ1::EnableDisableFields #1()", TRUE), 1);
  EXPECT_EQ(log.Read(), std::string(kLineStart) + "first\r\n" + std::string(111, '-') + "\r\n" + kLineStart +
                            "CMySettingsZXQ1::EnableDisableFields #1()\r\n");
}

TEST(DebugLog, LockedFileGivesUpAfterThreeAttempts) {
  LogFolder log;
  // Share mode 0 denies any other open, so every write attempt fails.
  HANDLE hLock = ::CreateFileW(log.temp.File(kDebugLogFileName).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(hLock, INVALID_HANDLE_VALUE);
  EXPECT_EQ(WriteLibraryDebugLine(TRUE, log.Folder(), L"blocked", FALSE), -1);
  // Three attempts give two 100 ms waits, because no wait follows the last attempt.
  EXPECT_EQ(log.clock.m_waits, (std::vector<DWORD>{100, 100}));  // three attempts
  ::CloseHandle(hLock);
  EXPECT_EQ(log.Read(), "");
}

TEST(DebugLog, TextIsWrittenInTheAnsiCodePage) {
  if (::GetACP() != 1252) GTEST_SKIP() << "needs code page 1252";
  LogFolder log;
  ASSERT_EQ(WriteEngineDebugLine(log.Folder(), L"Caf\u00e9 \u4e2d", FALSE), 1);
  std::string text = log.Read();
  ASSERT_GE(text.size(), 8u);
  // The test expects é as the single byte 0xE9 and the character that code page 1252 lacks as '?'.
  EXPECT_EQ(text.substr(text.size() - 8), "Caf\xE9 ?\r\n");
}

TEST(DebugLog, LinesOfTwoThreadsStayWhole) {
  testsupport::TempFolder temp;  // the real clock: the simulated one is not for threads
  CString folder = CString(temp.Path()) + L"\\";
  auto writer = [&folder](const wchar_t* name) {
    for (int i = 0; i < 150; ++i) {
      CString text;
      text.Format(L"%s line %03d with some padding to make the write longer", name, i);
      WriteLibraryDebugLine(TRUE, folder, text, FALSE);
    }
  };
  // Two threads of 150 lines each make 300 lines.
  std::thread a(writer, L"thread A"), b(writer, L"thread B");
  a.join();
  b.join();

  std::istringstream lines(testsupport::ReadFileBytes(temp.File(kDebugLogFileName)));
  std::regex pattern(std::string(kLinePattern) +
                     "thread [AB] line \\d{3} with some padding to make the write longer\r");
  int count = 0;
  // getline keeps the CR of each CRLF, so the pattern ends with \r; a line broken by the other
  // thread fails to match.
  for (std::string line; std::getline(lines, line); ++count) ASSERT_TRUE(std::regex_match(line, pattern)) << line;
  EXPECT_EQ(count, 300);
}
