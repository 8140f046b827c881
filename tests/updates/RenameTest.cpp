// Forum packages get their canonical names from the image inside them, or from their own
// name and the image's date; an unusable name leaves the download as it is.
#include <gtest/gtest.h>

#include <string>

#include "support/TestSupport.h"
#include "updates/CMyFWLib.h"
#include "updates/UpdatesTestSupport.h"

namespace {

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

TEST(Rename, ForumPackagesGetCanonicalNames) {
  const struct {
    const wchar_t* fixture;
    const wchar_t* downloaded;
    int nKind;
    const wchar_t* result;
  } kCases[] = {
      {L"tlcam_marker.zip", L"attachment.zip", 2, L"FWTLCAM_20120928_v1.10.zip"},
      {L"micdvr_nomarker.zip", L"my fw v1.05 mov.zip", 1, L"FWMICDVR_20130506_v1.05_mov.zip"},
      {L"micdvr_nomarker.zip", L"my fw v1.05.zip", 1, L"my fw v1.05.zip"},
      {L"boot_and_fw.zip", L"both.zip", 1, L"RIVAZIVE_20120928_V3__Bootloader V3__.zip"},
      // The image names "VUZOVAV_v/...zip", which is no plain file name.
      {L"bad_name_marker.zip", L"odd.zip", 2, L"odd.zip"},
      {L"tlcam_marker.zip", L"velk4k.zip", 9, L"velk4k.zip"},
      {L"cut.zip", L"cut.zip", 2, L"cut.zip"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << std::wstring(c.downloaded).c_str());
    testsupport::TempFolder folder;
    ASSERT_TRUE(updatestest::CopyPackage(c.fixture, folder.Path(), c.downloaded));
    CFWEntry entry;
    entry.m_nKind = c.nKind;
    entry.m_strFolder = (folder.Path() + L"\\").c_str();
    entry.m_strFileName = c.downloaded;
    CMyFWLib lib;
    EXPECT_EQ(1, lib.CreateFWZipFile(&entry));
    EXPECT_TRUE(Exists(folder.File(c.result)));
    // A renamed package must not also remain under its downloaded name.
    if (std::wstring(c.result) != c.downloaded) {
      EXPECT_FALSE(Exists(folder.File(c.downloaded)));
    }
    // The extracted image is gone again.
    for (const wchar_t* image : {L"FWTLCAM.BIN", L"FWMICDVR.BIN", L"RIVAZIVE.BIN"})
      EXPECT_FALSE(Exists(folder.File(image))) << image;
  }
}

// A file already under the canonical name gives way: the description read from that name must be
// "x" afterwards, and new.zip must be gone.
TEST(Rename, NewNameReplacesAnOlderPackage) {
  testsupport::TempFolder folder;
  ASSERT_TRUE(updatestest::CopyPackage(L"text_only.zip", folder.Path(), L"FWTLCAM_20120928_v1.10.zip"));
  ASSERT_TRUE(updatestest::CopyPackage(L"tlcam_marker.zip", folder.Path(), L"new.zip"));
  CFWEntry entry;
  entry.m_nKind = 2;
  entry.m_strFolder = (folder.Path() + L"\\").c_str();
  entry.m_strFileName = L"new.zip";
  CMyFWLib().CreateFWZipFile(&entry);
  CString strDescription;
  CMyFWLib().GetZipDescription((folder.File(L"FWTLCAM_20120928_v1.10.zip")).c_str(), strDescription);
  EXPECT_EQ(L"x", strDescription.str());
  EXPECT_FALSE(Exists(folder.File(L"new.zip")));
}

// An Orvian2 download saved without an extension (kind 3, from an attachment address) is expected
// under the same name plus ".zip", with the bare name gone.
TEST(Rename, Orvian2PartPackagesGetZipAppended) {
  testsupport::TempFolder folder;
  ASSERT_TRUE(updatestest::CopyPackage(L"o2_parts.zip", folder.Path(), L"O2 App FW v1.36"));
  CFWEntry entry;
  entry.m_nKind = 3;
  entry.m_strFolder = (folder.Path() + L"\\").c_str();
  entry.m_strFileName = L"O2 App FW v1.36";
  entry.m_strURL = L"showatt.php?attachmentid=4";
  EXPECT_EQ(1, CMyFWLib().CreateFWZipFileOrvian2(&entry));
  EXPECT_TRUE(Exists(folder.File(L"O2 App FW v1.36.zip")));
  EXPECT_FALSE(Exists(folder.File(L"O2 App FW v1.36")));
}

}  // namespace
