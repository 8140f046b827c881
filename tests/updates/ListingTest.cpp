// The maker's listing: the scanner over a reply, the merge into a list, descriptions, and
// the two transports against the loopback server.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/FileBytes.h"
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;
#include "support/TestSupport.h"
#include "updates/CMyFWLib.h"
#include "updates/FWAddresses.h"
#include "updates/FWListing.h"
#include "updates/UpdatesTestSupport.h"

namespace {

std::vector<SiteFileItem> Scan(const std::string& reply) {
  CListingScanner scanner;
  for (char c : reply) scanner.Feed(static_cast<BYTE>(c));
  SortSiteItems(scanner.Items());
  return scanner.Items();
}

const CFWEntry* FindFile(const CFWEntryArray& list, const wchar_t* pszName) {
  for (const auto& p : list)
    if (p->m_strFileName == pszName) return p.get();
  return nullptr;
}

TEST(ListingScanner, NamesBetweenTagsSortedPackagesFirst) {
  std::string reply = ReadFileBytes(updatestest::FixturePath(L"www/kavrin/listfiles.php"));
  ASSERT_FALSE(reply.empty());
  std::vector<SiteFileItem> items = Scan(reply);
  std::vector<std::wstring> keys;
  for (const SiteFileItem& item : items) keys.push_back(item.strSortKey.str());
  // Bootloader first, kinds as text (10 before 2), the names with the line break and blank
  // kept, descriptions last; folders, other extensions, kind 0 and the text after the last
  // tag are left out.
  std::vector<std::wstring> expected = {
      L"00 1 Bootloader V3",
      L"01 1 v1.10 MOV",
      L"01 10 v1.0.12",
      L"01 2 v1.0",
      L"01 3 O2 APP FW 1.36",
      L"02 0 FWTLCAM_v1.0.txt",
      L"02 0 Ra32S FW v1.0.12.txt",
  };
  EXPECT_EQ(expected, keys);
  EXPECT_EQ(L"\n FWMICDVR_20120928_v1.10_mov.zip", items[1].strFileName.str());
  EXPECT_EQ(1, items[0].bBootloader);
  EXPECT_EQ(L"RIVAZIVE_20120928_v3__Bootloader v3__.ZIP", items[0].strFileName.str());
}

TEST(ListingScanner, KindsAndBootloadersOfListedNames) {
  const struct {
    const char* name;
    int nKind;
    const wchar_t* version;
    int bBootloader;
  } kCases[] = {
      {"rivazive_20120928_v3.zip", 1, L"Bootloader V3", 1},   // kind 0 with a date
      {"Ra32 FW rivazive_20120928_v1.0.zip", 7, L"v1.0", 0},  // kinds 7 to 14 carry no date
      {"O2 App FW v1.36.zip", 3, L"O2 APP FW 1.36", 0},
      {"FWTLCAM_v1.0.ZIP", 2, L"v1.0", 0},
  };
  for (const auto& c : kCases) {
    std::vector<SiteFileItem> items = Scan(std::string("<td>") + c.name + "</td>");
    ASSERT_EQ(1u, items.size()) << c.name;
    EXPECT_EQ(c.nKind, items[0].nKind) << c.name;
    EXPECT_EQ(std::wstring(c.version), items[0].strVersion.str()) << c.name;
    EXPECT_EQ(c.bBootloader, items[0].bBootloader) << c.name;
  }
}

TEST(ListingMerge, DuplicatesAndDescriptions) {
  std::map<std::wstring, std::wstring> texts = {{L"FWTLCAM_v1.0.txt", L"one\r\n\r\n\r\ntwo"}};
  int nFetches = 0;
  DescriptionFetch fetch = [&](const CString& strName, CString& strText) {
    ++nFetches;
    strText = texts[strName.str()].c_str();
    return 1;
  };
  CFWEntryArray list;
  auto pLocal = std::make_unique<CFWEntry>();
  pLocal->m_nKind = 10;
  pLocal->m_strVersion = L"V1.0.12";  // the same version in other case
  pLocal->m_nSource = FW_SOURCE_LOCAL;
  list.push_back(std::move(pLocal));
  std::vector<SiteFileItem> items =
      Scan("<a>FWTLCAM_v1.0.zip</a><a>FWTLCAM_v1.0.txt</a><a>Ra32S FW v1.0.12.zip</a><a>Ra32S FW v1.0.12.txt</a>");
  MergeSiteItems(L"http://listing", items, list, fetch);
  ASSERT_EQ(2u, list.size());
  const CFWEntry* p = FindFile(list, L"FWTLCAM_v1.0.zip");
  ASSERT_NE(nullptr, p);
  EXPECT_EQ(L"one\r\ntwo", p->m_strDescription.str());
  EXPECT_EQ(L"http://listing", p->m_strURL.str());
  EXPECT_EQ(FW_SOURCE_ONLINE, p->m_nSource);
  EXPECT_EQ(-1, p->m_nListRow);
  EXPECT_EQ(1, nFetches);  // the local entry's text file matches no online entry

  MergeSiteItems(L"http://listing", items, list, fetch);
  EXPECT_EQ(2u, list.size());
}

TEST(ListingMerge, LineBreaks) {
  CString strText = L"\na\nb\r\n\n\nc\n";
  FixLineBreaks(strText, true);
  EXPECT_EQ(L"\r\na\r\nb\r\n\r\n\r\nc\n", strText.str());
  CollapseBlankLines(strText);
  EXPECT_EQ(L"\r\na\r\nb\r\nc\n", strText.str());
  EXPECT_EQ(0u, ScanListingBytes(nullptr, 0));
}

// Over the server: both transports give the same list with the descriptions.
class ListingOverServer : public testing::TestWithParam<int> {};

TEST_P(ListingOverServer, ListsPackagesWithDescriptions) {
  updatestest::LoopbackHosts hosts(L"split");
  testsupport::TempFolder folder;
  CMyFWLib lib;
  lib.SetLogFolder((folder.Path() + L"\\").c_str());
  lib.m_bDumpHtml = 1;
  CFWEntryArray list;
  CString strListing = MakerListingAddress();
  EXPECT_EQ(1, lib.GetFWArrayFromMySite_WinHTTP(strListing, list, GetParam()));
  ASSERT_EQ(5u, list.size());
  EXPECT_EQ(L"Bootloader V3", list[0]->m_strVersion.str());
  const CFWEntry* p = FindFile(list, L"FWTLCAM_v1.0.zip");
  ASSERT_NE(nullptr, p);
  EXPECT_EQ(L"line one\r\nline two\r\nline three", p->m_strDescription.str());
  EXPECT_EQ(L"first\r\nsecond", FindFile(list, L"Ra32S FW v1.0.12.zip")->m_strDescription.str());
  EXPECT_EQ(strListing.str(), p->m_strURL.str());
  // Only the WinHTTP reader keeps a copy of the reply.
  EXPECT_EQ(GetParam() == 0, !ReadFileBytes(folder.File(L"Kavrin.html")).empty());

  std::string log = updatestest::ServerLog();
  EXPECT_NE(std::string::npos, log.find("GET /split/kavrin//listfiles.php HTTP/1.1"));
  EXPECT_NE(std::string::npos, log.find("GET /split/kavrin/fw/Ra32S%20FW%20v1.0.12.txt"));
}

TEST_P(ListingOverServer, ErrorPagesAddNothing) {
  for (const wchar_t* fault : {L"status404", L"cut"}) {
    updatestest::LoopbackHosts hosts(fault);
    CFWEntryArray list;
    CMyFWLib().GetFWArrayFromMySite_WinHTTP(MakerListingAddress(), list, GetParam());
    if (std::wstring(fault) == L"status404") {
      EXPECT_TRUE(list.empty());
    }
    for (const auto& p : list) EXPECT_TRUE(p->m_strDescription.IsEmpty()) << fault;
  }
}

TEST_P(ListingOverServer, DescriptionInEveryFault) {
  const struct {
    const wchar_t* fault;
    int nWinHttp, nWinInet;
  } kCases[] = {
      {L"ok", 1, 1}, {L"split", 1, 1}, {L"slow", 1, 1}, {L"nolength", 0, -2}, {L"status404", -1, -5}, {L"cut", -1, -2},
  };
  for (const auto& c : kCases) {
    updatestest::LoopbackHosts hosts(c.fault);
    CString strText = L"stale";
    int nResult = CMyFWLib().LoadDescriptionFromMySite(L"FWTLCAM_v1.0.txt", strText, GetParam());
    EXPECT_EQ(GetParam() ? c.nWinInet : c.nWinHttp, nResult) << c.fault;
    EXPECT_EQ(nResult == 1 ? L"line one\r\n\r\n\r\nline two\r\nline three" : L"", strText.str()) << c.fault;
  }
}

INSTANTIATE_TEST_SUITE_P(Transports, ListingOverServer, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) { return info.param ? "WinInet" : "WinHttp"; });

}  // namespace
