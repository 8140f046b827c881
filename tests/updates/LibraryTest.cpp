// The library object, its entries, its log switch and the file test.
#include <gtest/gtest.h>

#include "support/FileBytes.h"
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;
#include "support/TestSupport.h"
#include "updates/CMyFWLib.h"

namespace {

// The reset empties kind, URL, description and rootfs version, sets source, list row and download
// state to -1, and leaves the version number as it was. The copy was taken before the reset and
// keeps its own description and list row, so resetting one entry does not touch a copy of it.
TEST(FWEntry, ResetEmptiesAllButTheVersionNumber) {
  CFWEntry entry;
  EXPECT_EQ(0, entry.m_nVersionNumber);
  entry.m_nKind = 3;
  entry.m_strURL = L"u";
  entry.m_strDescription = L"d";
  entry.m_nSource = 1;
  entry.m_nListRow = 4;
  entry.m_nDownloadState = 1;
  entry.m_strRootfsVersion = L"1";
  entry.m_nVersionNumber = 2000002;
  CFWEntry copy(entry);
  CMyFWLib::ResetFWEntry(&entry);
  EXPECT_EQ(0, entry.m_nKind);
  EXPECT_TRUE(entry.m_strURL.IsEmpty() && entry.m_strDescription.IsEmpty() && entry.m_strRootfsVersion.IsEmpty());
  EXPECT_EQ(-1, entry.m_nSource);
  EXPECT_EQ(-1, entry.m_nListRow);
  EXPECT_EQ(-1, entry.m_nDownloadState);
  EXPECT_EQ(2000002, entry.m_nVersionNumber);
  EXPECT_EQ(L"d", copy.m_strDescription.str());
  EXPECT_EQ(4, copy.m_nListRow);
}

// While the switch is unset, Log writes nothing, so Kavrin.dbg is never created. Once
// m_bWriteDebug is set, LogFormat expands %s and writes the line with a tab before the text and
// CRLF after it.
TEST(FWLibrary, LogOnlyWithTheSwitch) {
  testsupport::TempFolder folder;
  CMyFWLib lib;
  lib.SetLogFolder((folder.Path() + L"\\").c_str());
  lib.Log(L"quiet");
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(folder.File(L"Kavrin.dbg").c_str()));
  lib.m_bWriteDebug = 1;
  lib.LogFormat(L"DownloadFirmwareFromMySite [%s]", L"a.zip");
  std::string log = ReadFileBytes(folder.File(L"Kavrin.dbg"));
  EXPECT_NE(std::string::npos, log.find("\tDownloadFirmwareFromMySite [a.zip]\r\n"));
}

// FileExists gives 1 for a present file and also removes its read-only attribute. A missing file
// gives 0.
TEST(FWLibrary, FileExistsClearsReadOnly) {
  testsupport::TempFolder folder;
  std::wstring path = folder.File(L"ro.zip");
  ASSERT_TRUE(WriteFileBytes(path, "x"));
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(1, CMyFWLib::FileExists(path.c_str()));
  EXPECT_FALSE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(0, CMyFWLib::FileExists(folder.File(L"missing.zip").c_str()));
}

}  // namespace
