// Pictures of windows: a whole PNG of the window's size, replaced whole, nothing left beside it.
#include <gtest/gtest.h>

#include <string>

#include "support/FileBytes.h"
#include "support/Gallery.h"
#include "support/TestSupport.h"

namespace {

// Counts the entries directly in the folder that are not directories, so "." and ".." are skipped
// and subfolders are not entered. It returns 0 when the folder cannot be listed.
int FilesIn(const std::wstring& folder) {
  WIN32_FIND_DATAW fd;
  HANDLE h = ::FindFirstFileW((folder + L"\\*").c_str(), &fd);
  int n = 0;
  if (h == INVALID_HANDLE_VALUE) return n;
  do {
    if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++n;
  } while (::FindNextFileW(h, &fd));
  ::FindClose(h);
  return n;
}

// Reads four bytes from position at as one big-endian number, highest byte first. For example,
// bytes 00 00 00 96 give 150. The caller must ensure that at + 4 does not exceed the size.
unsigned BigEndianAt(const std::string& bytes, size_t at) {
  unsigned n = 0;
  for (size_t i = at; i < at + 4; ++i) n = (n << 8) | static_cast<unsigned char>(bytes[i]);
  return n;
}

TEST(SaveWindowPng, ReplacesThePictureWholeAndLeavesNothingBeside) {
  testsupport::TempFolder folder;
  HWND hWnd = ::CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"picture", WS_POPUP | WS_VISIBLE | WS_BORDER, 20, 20, 150,
                                60, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(hWnd);
  testsupport::PumpPending();
  const std::wstring path = folder.File(L"shot.png");
  // The old content is longer than the start of a PNG. Any tail left after the new picture would
  // move the IEND check off the end of the file.
  ASSERT_TRUE(testsupport::WriteFileBytes(path, "an older picture, longer than the header of a new one"));

  ASSERT_TRUE(testsupport::SaveWindowPng(hWnd, path));
  const std::string png = testsupport::ReadFileBytes(path);
  // 33 bytes is the 8-byte signature plus the whole IHDR chunk: 4 length, 4 type, 13 data and 4
  // CRC. IHDR's width sits at 8 + 4 + 4 = 16 and its height at 20.
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(BigEndianAt(png, 16), 150u) << "width";
  EXPECT_EQ(BigEndianAt(png, 20), 60u) << "height";
  // IEND carries no data, so in a whole file its type is followed only by its 4-byte CRC. That
  // puts the type at size - 8.
  EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND") << "the picture is whole";
  // A single file means no temporary or partial file was left beside the picture.
  EXPECT_EQ(FilesIn(folder.Path()), 1);

  // A folder that is not there: refused, and no part file is left anywhere.
  EXPECT_FALSE(testsupport::SaveWindowPng(hWnd, folder.File(L"missing\\shot.png")));
  EXPECT_EQ(FilesIn(folder.Path()), 1);
  // The failed save must leave the earlier picture byte for byte.
  EXPECT_EQ(testsupport::ReadFileBytes(path), png);
  ::DestroyWindow(hWnd);
}

}  // namespace
