/*
 * Tests SplitAtSemicolons, IsFolderWritable, GetSystemErrorText and ShowDiskError. The last test
 * runs a BoxDriver, which reads the modal box's message and caption and then clicks OK so that
 * ShowDiskError can return.
 */
#include <gtest/gtest.h>

#include "core/SystemUtils.h"
#include "platform/CFileException.h"
#include "platform/CWinApp.h"
#include "support/TestSupport.h"
#include "tests/core/BoxDriver.h"

TEST(SystemUtils, SplitAtSemicolons) {
  struct Case {
    const wchar_t* text;
    std::vector<CString> pieces;
  };
  const Case cases[] = {
      {L"a;;b;", {L"a", L"", L"b"}},
      {L"", {}},
      {L"one", {L"one"}},
      {L";x", {L"", L"x"}},
  };
  for (const Case& c : cases) {
    CString text(c.text);
    // The entry already present shows that the pieces are appended after existing contents.
    std::vector<CString> pieces{L"kept"};
    SplitAtSemicolons(text, &pieces);
    // The input is emptied. A trailing semicolon adds no piece, but a leading one adds an empty
    // first piece.
    EXPECT_TRUE(text.IsEmpty());
    ASSERT_EQ(pieces.size(), c.pieces.size() + 1) << c.text;
    for (size_t i = 0; i < c.pieces.size(); ++i) EXPECT_STREQ(pieces[i + 1], c.pieces[i]) << c.text;
  }
}

TEST(SystemUtils, FolderWriteTest) {
  testsupport::TempFolder temp;
  CString folder = CString(temp.Path()) + L"\\";
  EXPECT_EQ(IsFolderWritable(folder), 1);
  // The probe file is removed after the test.
  EXPECT_EQ(::GetFileAttributesW(folder + L"Kavrin.tmp"), INVALID_FILE_ATTRIBUTES);  // the probe is gone

  // A folder that does not exist is no place for data.
  int notWritable = IsVistaOrLater() ? 0 : -1;
  EXPECT_EQ(IsFolderWritable(folder + L"missing\\"), notWritable);
}

TEST(SystemUtils, SystemErrorTexts) {
  CString text = GetSystemErrorText(ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(text.IsEmpty());
  EXPECT_EQ(text.Find(L'\r'), -1);
  EXPECT_EQ(text.Find(L'\n'), -1);
  // The decimal number is the low 16 bits of the code: 0xABCD = 43981.
  EXPECT_STREQ(GetSystemErrorText(0x2345ABCD), L"Unknown error code 2345abcd (43981)\" ");
}

TEST(SystemUtils, DiskErrorBox) {
  std::wstring text, caption;
  // The first step waits for the box, then records its message and caption; the second clicks OK,
  // so ShowDiskError returns 1.
  BoxDriver driver({[&](HWND hBox) {
                      if (!hBox) return false;
                      text = BoxDriver::Text(::GetDlgItem(hBox, kXmbIdMessage));
                      caption = BoxDriver::Text(hBox);
                      return true;
                    },
                    BoxDriver::Click(IDOK)});
  CFileException e(CFileException::fileNotFound, ERROR_FILE_NOT_FOUND, L"K:\\syscfg\\Kavrin.cfg");
  MsgBoxParams params;
  EXPECT_EQ(ShowDiskError(nullptr, &params, nullptr, &e, L"K:\\syscfg\\Kavrin.cfg"), 1);
  // The message is "Disk Error: (2) ", then the system's error text, then " \n\r" and the path.
  const std::wstring head = L"Disk Error: (2) ", tail = L" \n\rK:\\syscfg\\Kavrin.cfg";
  ASSERT_GT(text.size(), head.size() + tail.size());
  EXPECT_EQ(text.substr(0, head.size()), head);
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  EXPECT_NE(text.find(GetSystemErrorText(ERROR_FILE_NOT_FOUND).GetString()), std::wstring::npos) << text;
  EXPECT_EQ(caption, AfxGetAppName().GetString());
}
