// Forum post pages: attachment blocks of the Fluid/Default view, paragraphs of the Classic
// view and direct Orvian2 links, from fixture pages and over the loopback server.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/FileBytes.h"
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;
#include "support/TestSupport.h"
#include "updates/CMyFWLib.h"
#include "updates/FWAddresses.h"
#include "updates/FWDownloadSteps.h"
#include "updates/FWForumParser.h"
#include "updates/FWListing.h"
#include "updates/UpdatesTestSupport.h"

namespace {

const CFWEntry* FindVersion(const CFWEntryArray& list, const wchar_t* pszVersion) {
  for (const auto& p : list)
    if (p->m_strVersion == pszVersion) return p.get();
  return nullptr;
}

class ForumPage : public testing::Test {
 protected:
  // The page through the line reader (bWinHttp: the byte reader's link form) and, for the
  // class-library reader, the paragraph reader as well. Nothing is fetched.
  void Parse(const wchar_t* pszPage, int nKind, bool bWinHttp) {
    std::string page = ReadFileBytes(updatestest::FixturePath(std::wstring(L"www/forums/") + pszPage));
    ASSERT_FALSE(page.empty());
    CForumLineParser lines(
        bWinHttp, [&](const LineBlock& block) { m_lib.ExtractFileNames(block, m_list, 1, nKind); },
        [&](const CString& strText) { m_log += strText.str() + L"\n"; });
    CForumParagraphParser paragraphs([&](const LineBlock& block) { m_lib.ExtractFileNames2(block, m_list, nKind); });
    CPageLines pageLines([&](const CString& strLine) {
      lines.ParseLine(strLine);
      if (!bWinHttp) paragraphs.ParseLine(strLine);
    });
    for (char c : page) pageLines.Feed(static_cast<BYTE>(c));
  }

  updatestest::LoopbackHosts m_hosts;
  CMyFWLib m_lib;
  CFWEntryArray m_list;
  std::wstring m_log;
};

TEST_F(ForumPage, FluidAttachmentBlocks) {
  Parse(L"showpost.php@p=1&postcount=1", 2, true);
  ASSERT_EQ(2u, m_list.size());
  const CFWEntry* p = FindVersion(m_list, L"v1.10");
  ASSERT_NE(nullptr, p);
  EXPECT_EQ(2, p->m_nKind);
  EXPECT_EQ(L"FWTLCAM_20120928_v1.10.zip", p->m_strFileName.str());
  EXPECT_EQ((ForumBaseAddress() + L"showatt.php?attachmentid=123&amp;d=1").str(), p->m_strURL.str());
  EXPECT_EQ(L"New version with better colours", p->m_strDescription.str());
  EXPECT_EQ(FW_SOURCE_ONLINE, p->m_nSource);
  // The session link is turned into the plain form by the byte reader only.
  EXPECT_EQ((ForumBaseAddress() + L"showatt.php?attachmentid=5&d=7").str(),
            FindVersion(m_list, L"v1.20")->m_strURL.str());
  EXPECT_NE(std::wstring::npos, m_log.find(L"Found: Style ID: 41 (Fluid) (Fluid)"));
}

TEST_F(ForumPage, SessionLinksStartNoBlockForTheClassLibraryReader) {
  Parse(L"showpost.php@p=1&postcount=1", 2, false);
  ASSERT_EQ(1u, m_list.size());
  EXPECT_EQ(L"v1.10", m_list[0]->m_strVersion.str());
}

TEST_F(ForumPage, ListedVersionsTakeOnlyLongerCaptions) {
  for (const wchar_t* pszOld : {L"short", L"a caption longer than the new one is"}) {
    m_list.clear();
    auto pLocal = std::make_unique<CFWEntry>();
    pLocal->m_nKind = 2;
    pLocal->m_strVersion = L"v1.10";
    pLocal->m_nSource = FW_SOURCE_LOCAL;
    pLocal->m_strDescription = pszOld;
    m_list.push_back(std::move(pLocal));
    Parse(L"showpost.php@p=1&postcount=1", 2, true);
    ASSERT_EQ(2u, m_list.size());
    EXPECT_EQ(FW_SOURCE_LOCAL, m_list[0]->m_nSource);
    EXPECT_EQ(std::wstring(pszOld) == L"short" ? L"New version with better colours" : pszOld,
              m_list[0]->m_strDescription.str());
  }
}

TEST_F(ForumPage, ClassicParagraphs) {
  Parse(L"showpost.php@p=2&postcount=1", 2, false);
  ASSERT_EQ(1u, m_list.size());
  EXPECT_EQ(L"Bootloader V2", m_list[0]->m_strVersion.str());
  EXPECT_EQ(0, m_list[0]->m_bBootloader);
  EXPECT_EQ(L"bootloader_v2.zip", m_list[0]->m_strFileName.str());
  EXPECT_EQ(L"The new bootloader", m_list[0]->m_strDescription.str());
}

TEST_F(ForumPage, ShortBlocksAndOrvian2Links) {
  LineBlock four = {L"<a href=\"showatt.php?attachmentid=1\">", L"<div class=\"attach_filename\">",
                    L"FWTLCAM_20120928_v1.10.zip", L"</div>"};
  m_lib.ExtractFileNames(four, m_list, 1, 2);
  EXPECT_TRUE(m_list.empty());
  // A direct link names its Orvian2 part; one that names none is no package.
  LineBlock links = {L"href=\"http://h/O2%20App%20FW%20v1.36.zip", L"href=\"http://h/other v2.zip",
                     L"href=\"http://h/O2 FW v1.2.zip"};
  m_lib.ExtractFileNames(links, m_list, 1, 3);
  ASSERT_EQ(2u, m_list.size());
  EXPECT_EQ(L"O2 App FW v1.36", m_list[0]->m_strVersion.str());
  EXPECT_EQ(L"O2 App FW v1.36.zip", m_list[0]->m_strFileName.str());
  EXPECT_EQ(L"http://h/O2 App FW v1.36.zip", m_list[0]->m_strURL.str());
  EXPECT_EQ(L"O2 FW v1.2", m_list[1]->m_strVersion.str());
  m_lib.ExtractFileNames(links, m_list, 1, 3);
  EXPECT_EQ(2u, m_list.size());
}

// A page may hold one very long line of links: each link counts once, in its order, and the
// line is read in one pass (the line below is far too long to be copied once per link).
TEST(ForumLines, ALongLineOfDirectLinks) {
  std::wstring line = L"<p>";
  std::vector<std::wstring> expected;
  for (int i = 0; i < 40000; ++i) {
    const std::wstring address = std::wstring(i % 100 == 0 ? L"https" : L"http") + L"://h/O2%20FW%20v" +
                                 std::to_wstring(i) + (i % 3 == 2 ? L".txt" : L".zip");
    line += L"<a href=\"" + address + L"\">link</a> ";
    if (i % 3 != 2)
      expected.push_back(L"href=\"" + address.substr(0, address.find(L"O2")) + L"O2 FW v" + std::to_wstring(i) +
                         L".zip");
  }
  line += L"<a href=\"http://h/unclosed.zip";
  std::vector<std::wstring> found;
  CForumLineParser parser(
      false,
      [&](const LineBlock& block) {
        ASSERT_EQ(1u, block.size());
        found.push_back(block[0].str());
      },
      [](const CString&) {});
  parser.ParseLine(line.c_str());
  EXPECT_EQ(expected, found);
}

// A page of more package links than a list takes: its first files become entries, found by
// their version whatever the list's length, and the log says what was left out; reading the
// page again adds nothing.
TEST(ForumLines, APageOfMoreLinksThanAListTakes) {
  std::string page;
  for (int i = 0; i < 80000; ++i)
    page += "<p><a href=\"http://h/O2%20App%20FW%20v1." + std::to_string(i / 1000) + "." + std::to_string(i % 1000) +
            ".zip\">part</a></p>\n";
  testsupport::TempFolder folder;
  CMyFWLib lib;
  lib.SetLogFolder((folder.Path() + L"\\").c_str());
  lib.m_bWriteDebug = 1;
  CFWEntryArray list;
  const auto* pPage = reinterpret_cast<const unsigned char*>(page.data());
  EXPECT_EQ(kMaxListingItems, ReadForumPage(lib, pPage, page.size(), 3, list, DescriptionFetch()));
  ASSERT_EQ(kMaxListingItems, list.size());
  EXPECT_EQ(L"O2 App FW v1.0.0", list.front()->m_strVersion.str());
  EXPECT_EQ(L"O2 App FW v1.19.999", list.back()->m_strVersion.str());
  const std::string log = ReadFileBytes(folder.File(L"Kavrin.dbg"));
  EXPECT_NE(std::string::npos, log.find("ReadForumPage(): the page names 80000 files; only the first 20000 are taken"))
      << log.substr(0, 2000);
  EXPECT_EQ(0u, ReadForumPage(lib, pPage, page.size(), 3, list, DescriptionFetch()));
  EXPECT_EQ(kMaxListingItems, list.size());
}

// The texts beside Orvian2 links: each link's is asked for once, no more than a list read
// may ask for, and the entries past that have none.
TEST(ForumLines, TextsBesideLinksAreBounded) {
  std::string page;
  for (int i = 0; i < 100; ++i)
    for (int nCopy = 0; nCopy < 3; ++nCopy)
      page += "<a href=\"http://h/O2%20App%20FW%20v1." + std::to_string(i) + ".zip\">part</a>\n";
  testsupport::TempFolder folder;
  CMyFWLib lib;
  lib.SetLogFolder((folder.Path() + L"\\").c_str());
  lib.m_bWriteDebug = 1;
  CFWEntryArray list;
  std::map<std::wstring, int> requests;
  ReadForumPage(lib, reinterpret_cast<const unsigned char*>(page.data()), page.size(), 3, list,
                [&](const CString& strLink, CString& strText) {
                  ++requests[strLink.str()];
                  strText = L"about " + strLink;
                  return 1;
                });
  ASSERT_EQ(100u, list.size());
  EXPECT_EQ(kMaxDescriptionRequests, requests.size());
  for (size_t i = 0; i < list.size(); ++i) {
    const CFWEntry& entry = *list[i];
    EXPECT_EQ(i < kMaxDescriptionRequests ? L"about " + entry.m_strURL.str() : L"", entry.m_strDescription.str()) << i;
    if (i < kMaxDescriptionRequests) {
      EXPECT_EQ(1, requests[entry.m_strURL.str()]) << i;
    }
  }
  const std::string log = ReadFileBytes(folder.File(L"Kavrin.dbg"));
  EXPECT_NE(std::string::npos,
            log.find("ReadForumPage(): 68 descriptions are left without their text; only the first 32 are fetched"))
      << log;
}

TEST(ForumPosts, SeventeenPostsInTheirOrder) {
  updatestest::LoopbackHosts hosts;
  std::vector<ForumPost> posts = ForumPostAddresses();
  std::vector<int> kinds;
  for (const ForumPost& post : posts) kinds.push_back(post.nKind);
  EXPECT_EQ((std::vector<int>{1, 2, 3, 3, 7, 7, 10, 11, 8, 8, 4, 12, 13, 14, 5, 9, 6}), kinds);
  CString strBase = ForumBaseAddress();
  EXPECT_EQ((strBase + L"showpost.php?p=201301&postcount=1").str(), posts[0].strAddress.str());
  EXPECT_EQ(posts[10].strAddress.str(), posts[13].strAddress.str());
  EXPECT_NE(posts[2].strAddress.str(), posts[3].strAddress.str());
  for (int i : {4, 5, 6, 7, 8, 9}) EXPECT_EQ(0, posts[i].strAddress.Find(strBase + L"showpost.php?p=xx"));
}

// Over the server, both transports.
class ForumOverServer : public testing::TestWithParam<int> {
 protected:
  CString Post(int n) {
    CString str;
    str.Format(L"%sshowpost.php?p=%d&postcount=1", ForumBaseAddress().GetString(), n);
    return str;
  }
  updatestest::LoopbackHosts m_hosts;
  testsupport::TempFolder m_data;
  CMyFWLib m_lib;
  CFWEntryArray m_list;
};

TEST_P(ForumOverServer, FirstPostListsTheLocalStoreFirst) {
  ASSERT_TRUE(updatestest::CopyPackage(L"text_only.zip", m_data.Path(), L"FWTLCAM_20100101_v0.90.zip"));
  m_list.push_back(std::make_unique<CFWEntry>());
  CString strData = (m_data.Path() + L"\\").c_str();
  EXPECT_EQ(1, m_lib.GetFWArray(Post(1), strData, m_list, GetParam(), 1));
  ASSERT_EQ(GetParam() ? 2u : 3u, m_list.size());
  EXPECT_EQ(L"v0.90", m_list[0]->m_strVersion.str());
  EXPECT_EQ(L"v1.10", m_list[1]->m_strVersion.str());
  // The Classic page over the class-library session gives its entry in the paragraph pass.
  EXPECT_EQ(1, m_lib.GetFWArray(Post(2), strData, m_list, GetParam(), 2));
  EXPECT_EQ(GetParam() != 0, FindVersion(m_list, L"Bootloader V2") != nullptr);
}

TEST_P(ForumOverServer, Orvian2LinksWithDescriptionsOverWinHttp) {
  CString strData = (m_data.Path() + L"\\").c_str();
  m_lib.GetFWArray(Post(3), strData, m_list, GetParam(), 3);
  ASSERT_EQ(2u, m_list.size());
  const CFWEntry* pApp = FindVersion(m_list, L"O2 App FW v1.36");
  ASSERT_NE(nullptr, pApp);
  EXPECT_EQ(GetParam() ? L"" : L"app notes\r\nsecond line", pApp->m_strDescription.str());
  EXPECT_TRUE(FindVersion(m_list, L"O2 kernel v3.2")->m_strDescription.IsEmpty());
  if (!GetParam()) {
    EXPECT_NE(std::string::npos, updatestest::ServerLog().find("GET /ok/kavrin/fw/O2%20App%20FW%20v1.36.txt"));
  }
}

// The text beside a direct Orvian2 link: the last ".zip" of the link, in any case, becomes
// ".txt"; a link with no ".zip" after its first character has none.
TEST(Orvian2Description, AddressBesideTheLink) {
  const struct {
    const wchar_t* link;
    const wchar_t* address;
  } kCases[] = {
      {L"http://h/O2%20App%20FW%20v1.36.zip", L"http://h/O2%20App%20FW%20v1.36.txt"},
      {L"http://h/O2%20App%20FW%20v1.36.ZIP", L"http://h/O2%20App%20FW%20v1.36.txt"},
      {L"http://h/zips.Zip/O2%20FW%20v1.2.zIp", L"http://h/zips.Zip/O2%20FW%20v1.2.txt"},
      {L"http://h/a.zip?d=1", L"http://h/a.txt?d=1"},
      {L".zip", L""},
      {L"http://h/O2%20FW%20v1.2.rar", L""},
  };
  for (const auto& c : kCases) EXPECT_EQ(std::wstring(c.address), O2DescriptionAddress(c.link).str()) << c.link;
}

// Over WinHTTP the text is asked for under the link's name ending ".txt", whatever the case
// of its ".zip".
TEST(Orvian2Description, LinksOfAnyCaseAskForTheirText) {
  updatestest::LoopbackHosts hosts;
  for (const wchar_t* pszEnd : {L".zip", L".ZIP", L".Zip"}) {
    SCOPED_TRACE(testing::Message() << pszEnd);
    const std::wstring link = updatestest::ServerAddress(L"ok") + L"kavrin/fw/O2%20App%20FW%20v1.36" + pszEnd;
    CString strDescription = L"stale";
    EXPECT_EQ(1, CMyFWLib().GetO2Description(link.c_str(), strDescription));
    EXPECT_EQ(L"app notes\r\nsecond line", strDescription.str());
  }
  EXPECT_EQ(std::string::npos, updatestest::ServerLog().find("v1.36.ZIP"));
  EXPECT_EQ(std::string::npos, updatestest::ServerLog().find("v1.36.Zip"));
}

// Over WinHTTP, a post of 120 Orvian2 parts asks the server for no more texts than the cap;
// the class-library reader asks for none.
TEST_P(ForumOverServer, TextsBesideLinksAreBoundedOverTheServer) {
  auto texts = [] {
    const std::string log = updatestest::ServerLog();
    size_t n = 0;
    for (size_t at = log.find(".txt HTTP/1.1"); at != std::string::npos; at = log.find(".txt HTTP/1.1", at + 1)) ++n;
    return n;
  };
  const size_t nBefore = texts();
  CString strData = (m_data.Path() + L"\\").c_str();
  EXPECT_EQ(1, m_lib.GetFWArray(Post(4), strData, m_list, GetParam(), 3));
  ASSERT_EQ(120u, m_list.size());
  EXPECT_EQ(GetParam() ? 0u : kMaxDescriptionRequests, texts() - nBefore);
  EXPECT_EQ(GetParam() ? L"" : L"app notes\r\nsecond line",
            FindVersion(m_list, L"O2 App FW v1.36")->m_strDescription.str());
}

TEST_P(ForumOverServer, ErrorPagesAddNothing) {
  updatestest::LoopbackHosts hosts(L"status404");
  CString strData = (m_data.Path() + L"\\").c_str();
  m_lib.GetFWArray(Post(1), strData, m_list, GetParam(), 2);
  EXPECT_TRUE(m_list.empty());
}

INSTANTIATE_TEST_SUITE_P(Transports, ForumOverServer, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) { return info.param ? "WinInet" : "WinHttp"; });

}  // namespace
