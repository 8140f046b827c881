// The local firmware store: which packages of the data folder are listed, with what kind,
// version and description, and how a refresh keeps the entries that came from elsewhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DeflatedZip.h"
#include "support/FileBytes.h"
#include "support/TestSupport.h"
#include "updates/CMyFWLib.h"
#include "updates/ReplyReading.h"
#include "updates/UpdatesTestSupport.h"

namespace {

using updatestest::CopyPackage;

class LocalStore : public testing::Test {
 protected:
  void Add(const std::wstring& fixture, const std::wstring& name) {
    ASSERT_TRUE(CopyPackage(fixture, m_folder.Path(), name)) << name;
  }
  CString Folder() const { return (m_folder.Path() + L"\\").c_str(); }
  const CFWEntry* Find(const wchar_t* pszName) const {
    for (const auto& p : m_list)
      if (p->m_strFileName == pszName) return p.get();
    return nullptr;
  }
  void List() { m_lib.GetFWArrayFromPC(Folder(), m_list); }

  testsupport::TempFolder m_folder;
  CMyFWLib m_lib;
  CFWEntryArray m_list;
};

TEST_F(LocalStore, NamesKindsAndVersions) {
  const struct {
    const wchar_t* name;
    int nKind;  // 0: not listed
    const wchar_t* version;
    int bBootloader;
  } kCases[] = {
      {L"FWMICDVR_2014.zip", 1, L"", 0},
      {L"RIVAZIVE_20120928_v1.zip", 1, L"Bootloader V1", 1},
      {L"FWTLCAM.zip", 0, nullptr, 0},
      {L"Pirl FWv2.0.zip", 4, L"v2.0", 0},
      {L"Pirl2 FWv2.zip", 0, nullptr, 0},
      {L"Velk FW 1.0.zip", 5, L"v1.0", 0},
      {L"Velk5M FW 1.2.zip", 8, L"v1.2", 0},
      {L"O2 kernel 3.2.zip", 3, L"O2 kernel 3.2", 0},
      {L"O2 App FW 1.36.zip", 3, L"O2 App FW 1.36", 0},
      {L"Ra32S FW v1.0.12.zip", 10, L"v1.0.12", 0},
      {L"Orvian ZXQ1 FW v2.1.zip", 14, L"v2.1", 0},
  };
  for (const auto& c : kCases) Add(L"text_only.zip", c.name);
  List();
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << std::wstring(c.name).c_str());
    const CFWEntry* p = nullptr;
    for (const auto& e : m_list)
      if (e->m_strVersion == (c.version ? c.version : L"") && e->m_nKind == c.nKind) p = e.get();
    if (!c.nKind) continue;
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(c.bBootloader, p->m_bBootloader);
    EXPECT_EQ(FW_SOURCE_LOCAL, p->m_nSource);
  }
  // Nine listed: the two names without a known row are left out. A file-name rule that finds
  // no version leaves the file name empty.
  EXPECT_EQ(9u, m_list.size());
  EXPECT_EQ(nullptr, Find(L"FWMICDVR_2014.zip"));
  EXPECT_EQ(20120928, Find(L"RIVAZIVE_20120928_v1.zip")->m_nBootloaderDate);
}

TEST_F(LocalStore, RefreshKeepsOnlineEntriesAndDescriptions) {
  for (const wchar_t* psz : {L"online 1", L"online 2"}) {
    auto p = std::make_unique<CFWEntry>();
    p->m_nSource = FW_SOURCE_ONLINE;
    p->m_strFileName = psz;
    m_list.push_back(std::move(p));
  }
  Add(L"image_texts.zip", L"FWTLCAM_20120928_v1.10.zip");
  Add(L"image_texts.zip", L"Ra32 FW v1.1.zip");
  Add(L"newer_info.zip", L"O2 App FW v2.0.2.zip");
  List();
  ASSERT_EQ(5u, m_list.size());
  EXPECT_EQ(L"online 1", m_list[0]->m_strFileName.str());
  EXPECT_EQ(L"online 2", m_list[1]->m_strFileName.str());
  // An image package joins all its texts; a newer package takes the first.
  EXPECT_EQ(L"first notes\nsecond", Find(L"FWTLCAM_20120928_v1.10.zip")->m_strDescription.str());
  EXPECT_EQ(L"first notes\n", Find(L"Ra32 FW v1.1.zip")->m_strDescription.str());
  const CFWEntry* pO2 = Find(L"O2 App FW v2.0.2.zip");
  EXPECT_EQ(L"read me text", pO2->m_strDescription.str());
  EXPECT_EQ(L"3.2.1", pO2->m_strKernelVersion.str());
  EXPECT_EQ(L"1.0.4", pO2->m_strRootfsVersion.str());
  EXPECT_EQ(2000002, pO2->m_nVersionNumber);

  // The second list reads no image package again: a replaced package keeps the old text.
  m_list[2]->m_nListRow = 7;
  Add(L"text_only.zip", L"FWTLCAM_20120928_v1.10.zip");
  List();
  ASSERT_EQ(5u, m_list.size());
  EXPECT_EQ(L"online 2", m_list[1]->m_strFileName.str());
  EXPECT_EQ(L"first notes\nsecond", Find(L"FWTLCAM_20120928_v1.10.zip")->m_strDescription.str());
  EXPECT_EQ(7, Find(L"FWTLCAM_20120928_v1.10.zip")->m_nListRow);
}

// A small package whose text items unpack to hundreds of megabytes: its description stops at
// the cap and starts with the first item's text.
TEST_F(LocalStore, DescriptionOfManyLargeTextsIsCapped) {
  std::string text = "Release notes\r\n";
  text.resize(1u << 20, '-');
  std::vector<std::string> names;
  for (int i = 0; i < 420; ++i) names.push_back("notes" + std::to_string(i) + ".txt");
  const std::string zip = testsupport::DeflatedZip(names, text);
  ASSERT_LT(zip.size(), 500u * 1024);
  ASSERT_TRUE(testsupport::WriteFileBytes(m_folder.File(L"FWTLCAM_20120928_v1.10.zip"), zip));
  List();
  ASSERT_EQ(1u, m_list.size());
  const CString& strDescription = m_list[0]->m_strDescription;
  EXPECT_EQ(kCapDescription, static_cast<ULONGLONG>(strDescription.GetLength()));
  EXPECT_EQ(0, strDescription.Find(L"Release notes\r\n---"));
}

// A text ends at its first zero byte, also when the item holds more than there is room left
// for: nothing from further on in the item follows it.
TEST_F(LocalStore, TextsEndAtTheirFirstZeroByte) {
  std::string text("Release notes\0", 14);
  text.resize(kCapDescription + 30000, 'X');
  const std::string zip = testsupport::DeflatedZip({"a.txt", "b.txt"}, text);
  ASSERT_TRUE(testsupport::WriteFileBytes(m_folder.File(L"FWTLCAM_20120928_v1.10.zip"), zip));
  List();
  ASSERT_EQ(1u, m_list.size());
  EXPECT_EQ(L"Release notesRelease notes", m_list[0]->m_strDescription.str());
}

// Text items that begin with a zero byte give no text, however many a package holds: only a
// package's first text items are opened, so the text of one further on is not read, in an
// image package or a newer one; its part folders are still read.
TEST_F(LocalStore, OnlyTheFirstTextItemsOfAPackageAreRead) {
  const std::vector<std::string> contents = {std::string(1, '\0') + std::string(64 * 1024, 'x'), "Release notes"};
  const struct {
    int nEmpty;  // zero-led text items before the real one
    const wchar_t* description;
  } kCases[] = {{0, L"Release notes"}, {63, L"Release notes"}, {64, L""}, {20000, L""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nEmpty);
    std::vector<testsupport::ZipItemOf> items;
    for (int i = 0; i < c.nEmpty; ++i) items.push_back({"empty" + std::to_string(i) + ".txt", 0});
    items.push_back({"notes.txt", 1});
    const std::string zip = testsupport::DeflatedZip(items, contents);
    for (const wchar_t* pszName : {L"FWTLCAM_20120928_v1.10.zip", L"Ra32 FW v1.1.zip"})
      ASSERT_TRUE(testsupport::WriteFileBytes(m_folder.File(pszName), zip));
    m_list.clear();
    List();
    ASSERT_EQ(2u, m_list.size());
    EXPECT_EQ(c.description, Find(L"FWTLCAM_20120928_v1.10.zip")->m_strDescription.str());
    EXPECT_EQ(c.description, Find(L"Ra32 FW v1.1.zip")->m_strDescription.str());
  }
  // A newer package's part folders behind a hundred empty read-mes.
  std::vector<testsupport::ZipItemOf> items;
  for (int i = 0; i < 100; ++i) items.push_back({"readme" + std::to_string(i) + ".txt", 0});
  items.push_back({"O2 kernel v3.2.1/", 0});
  ASSERT_TRUE(testsupport::WriteFileBytes(m_folder.File(L"O2 App FW v2.0.2.zip"),
                                          testsupport::DeflatedZip(items, {std::string(1, '\0') + "x"})));
  CString strKernel, strRootfs, strDescription;
  long long nVersion = 0;
  m_lib.GetO2PackageInfo(Folder() + L"O2 App FW v2.0.2.zip", strKernel, strRootfs, nVersion, strDescription);
  EXPECT_EQ(L"3.2.1", strKernel.str());
  EXPECT_TRUE(strDescription.IsEmpty());
}

TEST(GetFWKind, KindAndVersionNumber) {
  const struct {
    const wchar_t* name;
    int nKind;
    long long nVersion;
  } kCases[] = {
      {L"FW", 0, 0},
      {L"", 0, 0},
      {L"C:\\data\\Ra32S FW v1.0.12.zip", 10, 1000012},
      {L"C:\\data\\O2 App FW v2.0.2.zip", 3, 2000002},
      {L"O2 App FW v2.02", 3, 2002000},
      {L"C:\\data\\Velk FW 3.0.0.1.zip", 5, 3000000001LL},
      {L"Ra32S-D FW v1.2.zip", 11, 1002},
      {L"Pirl2 FW 99999999999999999999.zip", 12, 999999999},
  };
  for (const auto& c : kCases) {
    long long nVersion = -1;
    int nKind = CMyFWLib::GetFWKind(c.name, nVersion);
    EXPECT_EQ(c.nKind, nKind) << c.name;
    EXPECT_EQ(c.nVersion, nVersion) << c.name;
  }
}

}  // namespace
