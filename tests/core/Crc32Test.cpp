#include <gtest/gtest.h>

#include "core/CCrc32Dynamic.h"
#include "support/TestSupport.h"
#include "tests/core/FileBytes.h"

namespace {
std::string Pattern(size_t size, int step) {
  std::string s(size, '\0');
  for (size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * step) & 0xFF);
  return s;
}
}  // namespace

TEST(Crc32, FilesOfSeveralSizes) {
  testsupport::TempFolder temp;
  struct Case {
    std::string content;
    DWORD crc;
  };
  const Case cases[] = {
      {"abc", 0x352441C2},
      {"", 0},
      {Pattern(4096, 1), 0xA2912082},  // exactly one block, then an empty read
      {Pattern(10000, 7), 0xA0B70144},
  };
  CCrc32Dynamic crc;
  crc.BuildTable();
  for (const Case& c : cases) {
    std::wstring path = temp.File(L"data.bin");
    ASSERT_TRUE(WriteFileBytes(path, c.content));
    DWORD value = 1;
    EXPECT_EQ(crc.CalcFileCrc32(path.c_str(), &value), 0u) << c.content.size();
    EXPECT_EQ(value, c.crc) << c.content.size();
  }
}

TEST(Crc32, ErrorsLeaveAZeroResult) {
  testsupport::TempFolder temp;
  std::wstring path = temp.File(L"abc.txt");
  ASSERT_TRUE(WriteFileBytes(path, "abc"));
  DWORD value = 1;

  CCrc32Dynamic noTable;
  EXPECT_EQ(noTable.CalcFileCrc32(path.c_str(), &value), 23u);
  EXPECT_EQ(value, 0u);

  CCrc32Dynamic crc;
  crc.BuildTable();
  value = 1;
  EXPECT_EQ(crc.CalcFileCrc32(temp.File(L"missing.bin").c_str(), &value), 2u);
  EXPECT_EQ(value, 0u);

  crc.FreeTable();
  EXPECT_EQ(crc.CalcFileCrc32(path.c_str(), &value), 23u);
}

TEST(Crc32, ReadErrorIsAnErrorNotTheCrcOfFewerBytes) {
  // Wine maps the root file system to Z:; reading a process's memory file from offset 0
  // fails, which no other file offers so reliably.
  const wchar_t kUnreadable[] = L"Z:\\proc\\self\\mem";
  if (::GetFileAttributesW(kUnreadable) == INVALID_FILE_ATTRIBUTES) GTEST_SKIP() << "no unreadable file here";
  CCrc32Dynamic crc;
  crc.BuildTable();
  DWORD value = 1;
  EXPECT_NE(crc.CalcFileCrc32(kUnreadable, &value), 0u);
  EXPECT_EQ(value, 0u);
}
