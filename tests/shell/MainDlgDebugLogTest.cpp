// What the window layer reports for the debug log reaches the main window's log while the
// window lives, and no longer once it has ended.
#include <string>

#include "MainDlgFixture.h"
#include "platform/DebugLogHook.h"
#include "support/FileBytes.h"

namespace maindlgtest {
namespace {

// Whether the folder's debug log holds the text, written as 8-bit or UTF-16 text.
bool LogHolds(const std::wstring& folder, const std::string& text) {
  const std::string log = testsupport::ReadFileBytes(folder + L"\\Kavrin.dbg");
  std::string wide;
  for (char c : text) wide += std::string{c, '\0'};
  return log.find(text) != std::string::npos || log.find(wide) != std::string::npos;
}

TEST_F(MainDlgTest, WindowLayerReportsGoToTheLogWhileTheWindowLives) {
  std::vector<CString> before;
  const DebugLogWriter previous = SetDebugLogWriter([&before](const CString& s) { before.push_back(s); });
  WriteUtf16File(CfgPath(), L"WriteDebugFile=1\r\n");
  Start();
  WriteToDebugLog(L"swallowed-while-open");
  EXPECT_TRUE(LogHolds(m_folder.Path(), "swallowed-while-open"));
  EXPECT_TRUE(before.empty());

  m_dlg->DestroyWindow();
  WriteToDebugLog(L"after-the-end");
  EXPECT_FALSE(LogHolds(m_folder.Path(), "after-the-end"));
  ASSERT_EQ(before.size(), 1u) << "the writer before the window is back";
  SetDebugLogWriter(previous);
}

}  // namespace
}  // namespace maindlgtest
