// The maker's listing: the scanner over a reply, the merge into a list, descriptions, and
// the two transports against the loopback server.
#include <gtest/gtest.h>

#include <algorithm>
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

// Feeds the reply to the scanner one byte at a time, sorts its items in place, then returns a
// copy. The tests therefore see items in the sorted order a merge receives from Scan.
std::vector<SiteFileItem> Scan(const std::string& reply) {
  CListingScanner scanner;
  for (char c : reply) scanner.Feed(static_cast<BYTE>(c));
  SortSiteItems(scanner.Items());
  return scanner.Items();
}

// Gives the first entry whose file name equals the given name exactly, or null if none does.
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
  // As the expected keys show, a key is a two-digit group (00 bootloader, 01 package, 02
  // description), then the kind as text, then the version or the text file's name.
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
  // The item name keeps the line break and blank that stood inside the tag; only the sort key uses
  // the version.
  EXPECT_EQ(L"\n FWMICDVR_20120928_v1.10_mov.zip", items[1].strFileName.str());
  EXPECT_EQ(1, items[0].bBootloader);
  // A bootloader keeps its listed name and case, while its version is rebuilt as "Bootloader V3".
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
    // Wrapping the name in one tag pair must give exactly one item. A lowercase bootloader name
    // still gives kind 1, and an upper-case ZIP extension still counts.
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
    // operator[] adds an empty text for a name not in the map, so an unknown name still reports
    // success with no text.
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
  // The local entry has kind 10 and the Ra32S version apart from case, so that package counts as a
  // duplicate and is not added. Only FWTLCAM joins, which gives two entries.
  MergeSiteItems(L"http://listing", items, list, fetch);
  ASSERT_EQ(2u, list.size());
  const CFWEntry* p = FindFile(list, L"FWTLCAM_v1.0.zip");
  ASSERT_NE(nullptr, p);
  // The three line breaks of the fetched text collapse into one CRLF.
  EXPECT_EQ(L"one\r\ntwo", p->m_strDescription.str());
  EXPECT_EQ(L"http://listing", p->m_strURL.str());
  EXPECT_EQ(FW_SOURCE_ONLINE, p->m_nSource);
  // A newly added online entry has no list row yet.
  EXPECT_EQ(-1, p->m_nListRow);
  EXPECT_EQ(1, nFetches);  // the local entry's text file matches no online entry

  // A second merge of the same items adds nothing, because both packages now match listed entries
  // by kind and version.
  MergeSiteItems(L"http://listing", items, list, fetch);
  EXPECT_EQ(2u, list.size());
}

// One entry of a list before or after a merge.
struct EntryRow {
  int nKind;
  std::wstring version;
  std::wstring name;
  int nSource;
  std::wstring description;
  // Compares every field, so EXPECT_EQ on vectors of rows catches a difference in any of the five.
  bool operator==(const EntryRow& o) const {
    return nKind == o.nKind && version == o.version && name == o.name && nSource == o.nSource &&
           description == o.description;
  }
};

// Lets gtest print rows when a comparison fails. PrintToString keeps the wide strings readable.
std::ostream& operator<<(std::ostream& os, const EntryRow& r) {
  return os << "{" << r.nKind << ", " << testing::PrintToString(r.version) << ", " << testing::PrintToString(r.name)
            << ", " << r.nSource << ", " << testing::PrintToString(r.description) << "}";
}

// Builds owned entries from rows; fields a row does not hold keep the CFWEntry defaults.
CFWEntryArray ListOf(const std::vector<EntryRow>& rows) {
  CFWEntryArray list;
  for (const EntryRow& r : rows) {
    auto p = std::make_unique<CFWEntry>();
    p->m_nKind = r.nKind;
    p->m_strVersion = r.version.c_str();
    p->m_strFileName = r.name.c_str();
    p->m_nSource = r.nSource;
    p->m_strDescription = r.description.c_str();
    list.push_back(std::move(p));
  }
  return list;
}

// Reads back only the five row fields, so URL and list row stay out of the comparison.
std::vector<EntryRow> RowsOf(const CFWEntryArray& list) {
  std::vector<EntryRow> rows;
  for (const auto& p : list)
    rows.push_back(
        {p->m_nKind, p->m_strVersion.str(), p->m_strFileName.str(), p->m_nSource, p->m_strDescription.str()});
  return rows;
}

// Short aliases keep each table row on one line.
constexpr int kOnline = FW_SOURCE_ONLINE, kLocal = FW_SOURCE_LOCAL;

// What a merge keeps, adds and describes: list order, the duplicate rule (kind and version
// in any case, entries added by the same merge included), which entries a description
// reaches, and which descriptions are fetched.
TEST(ListingMerge, ResultTable) {
  const struct {
    const char* what;
    std::vector<EntryRow> before;
    std::string reply;
    std::vector<EntryRow> after;
    std::vector<std::wstring> fetched;
  } kCases[] = {
      {"packages in sort order, their text attached",
       {},
       "<a>FWTLCAM_v1.1.zip</a><a>FWTLCAM_v1.0.zip</a><a>FWTLCAM_v1.0.txt</a><a>Ra32S FW v1.0.12.zip</a>"
       "<a>RIVAZIVE_20120928_v3.zip</a><a>Velk FW 2.0.zip</a>",
       {{1, L"Bootloader V3", L"RIVAZIVE_20120928_v3.zip", kOnline, L""},
        {10, L"v1.0.12", L"Ra32S FW v1.0.12.zip", kOnline, L""},
        {2, L"v1.0", L"FWTLCAM_v1.0.zip", kOnline, L"about FWTLCAM_v1.0.txt\r\nend"},
        {2, L"v1.1", L"FWTLCAM_v1.1.zip", kOnline, L""},
        {5, L"v2.0", L"Velk FW 2.0.zip", kOnline, L""}},
       {L"FWTLCAM_v1.0.txt"}},
      {"a second name of the same kind and version is a duplicate: the first listed stays",
       {},
       "<a>FWTLCAM_v1.0.zip</a><a>fwtlcam_V1.0.ZIP</a><a>Ra32 FW v1.0.zip</a><a>RA32 FW V1.0.zip</a>",
       {{2, L"v1.0", L"FWTLCAM_v1.0.zip", kOnline, L""}, {7, L"v1.0", L"Ra32 FW v1.0.zip", kOnline, L""}},
       {}},
      {"a local package of the same version blocks it; local entries get no text",
       {{10, L"V1.0.12", L"Ra32S FW v1.0.12.zip", kLocal, L"local text"}},
       "<a>Ra32S FW v1.0.12.txt</a><a>Ra32S FW v1.0.12.zip</a>",
       {{10, L"V1.0.12", L"Ra32S FW v1.0.12.zip", kLocal, L"local text"}},
       {}},
      {"every online entry of the same base name gets the text, fetched once",
       {{2, L"v1.0", L"FWTLCAM_v1.0.zip", kOnline, L"old"}, {5, L"x", L"fwtlcam_v1.0.ZIP", kOnline, L""}},
       "<a>FWTLCAM_v1.0.txt</a><a>FWTLCAM_v1.0.zip</a>",
       {{2, L"v1.0", L"FWTLCAM_v1.0.zip", kOnline, L"about FWTLCAM_v1.0.txt\r\nend"},
        {5, L"x", L"fwtlcam_v1.0.ZIP", kOnline, L"about FWTLCAM_v1.0.txt\r\nend"}},
       {L"FWTLCAM_v1.0.txt"}},
      {"an entry of kind 0 without a version ends a description's walk",
       {{2, L"v1.0", L"FWTLCAM_v1.0.zip", kOnline, L""},
        {0, L"", L"unknown", kOnline, L""},
        {5, L"v9", L"FWTLCAM_v1.0.zip", kOnline, L""}},
       "<a>FWTLCAM_v1.0.txt</a>",
       {{2, L"v1.0", L"FWTLCAM_v1.0.zip", kOnline, L"about FWTLCAM_v1.0.txt\r\nend"},
        {0, L"", L"unknown", kOnline, L""},
        {5, L"v9", L"FWTLCAM_v1.0.zip", kOnline, L""}},
       {L"FWTLCAM_v1.0.txt"}},
      {"a text that cannot be fetched empties the description",
       {{2, L"v2.0", L"FWTLCAM_v2.0.zip", kOnline, L"old"}},
       "<a>FWTLCAM_v2.0.txt</a>",
       {{2, L"v2.0", L"FWTLCAM_v2.0.zip", kOnline, L""}},
       {L"FWTLCAM_v2.0.txt"}},
      {"only a name of the same length and base matches, in any case",
       {{2, L"v1.0", L"FWTLCAM_v1.0.zip", kOnline, L""}, {2, L"v1.1", L"abc", kOnline, L""}},
       "<a>FWTLCAM_v1.00.txt</a><a>fwtlcam_V1.0.TXT</a><a>abcd.txt</a>",
       {{2, L"v1.0", L"FWTLCAM_v1.0.zip", kOnline, L"about fwtlcam_V1.0.TXT\r\nend"},
        {2, L"v1.1", L"abc", kOnline, L""}},
       {L"fwtlcam_V1.0.TXT"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    std::vector<std::wstring> fetched;
    // Records every requested name and answers with "about <name>" followed by three line breaks
    // and "end". The merge collapses those breaks into one CRLF. A name containing "v2." returns
    // -1, and that case expects the old description to be emptied.
    DescriptionFetch fetch = [&](const CString& strName, CString& strText) {
      fetched.push_back(strName.str());
      strText = (L"about " + strName.str() + L"\r\n\r\n\r\nend").c_str();
      return strName.Find(L"v2.") >= 0 ? -1 : 1;
    };
    CFWEntryArray list = ListOf(c.before);
    // Scan sorts the items, which fixes the order of added entries. In the first case that is the
    // bootloader, then kind 10 before 2 (kinds compare as text), then v1.0 before v1.1, then kind
    // 5.
    MergeSiteItems(L"http://listing", Scan(c.reply), list, fetch);
    EXPECT_EQ(c.after, RowsOf(list));
    // Compares the exact sequence of fetched names. A text fetched twice, or fetched for a blocked
    // package, fails here.
    EXPECT_EQ(c.fetched, fetched);
  }
}

// A listing that names more files than are taken: the first ones of the reply are merged,
// those after them are left out (a bootloader that would sort first, a description of a
// package taken), and the log says so. Names that would never become items (a zip of no
// known kind, other extensions) count as nothing left out, also when they are all that follows.
TEST(ListingMerge, ListingBeyondTheCapKeepsItsFirstFiles) {
  // Builds exactly kMaxListingItems distinct kind-7 packages, so the cap is reached before each
  // case's extra names. For example, i = 1234 gives "Ra32 FW v1.1.234.zip".
  std::string full;
  for (size_t i = 0; i < kMaxListingItems; ++i)
    full += "<a>Ra32 FW v1." + std::to_string(i / 1000) + "." + std::to_string(i % 1000) + ".zip</a>";
  // None of these names becomes an item, so they add nothing to Dropped. The second case shows
  // that they give zero even when they are all that follows.
  const std::string kUnused = "<a>holiday.zip</a><a>notes.htm</a><a>.hidden.zip</a><p>";
  const struct {
    std::string after;
    size_t nDropped;
  } kCases[] = {
      {"<a>RIVAZIVE_20120928_v3.zip</a><a>Ra32 FW v1.0.0.txt</a>" + kUnused, 2},
      {kUnused, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.after);
    CListingScanner scanner;
    for (char ch : full + c.after) scanner.Feed(static_cast<BYTE>(ch));
    // In the first case, the bootloader and the text file after the cap are the two names counted.
    EXPECT_EQ(c.nDropped, scanner.Dropped());

    testsupport::TempFolder folder;
    CMyFWLib lib;
    lib.SetLogFolder((folder.Path() + L"\\").c_str());
    lib.m_bWriteDebug = 1;
    CFWEntryArray list;
    int nFetches = 0;
    // MergeListing takes the items from the scanner itself and writes the cap line to the log. The
    // only text file named is past the cap, so the fetch is never called.
    MergeListing(lib, L"http://listing", scanner, list, [&](const CString&, CString&) { return ++nFetches; });
    ASSERT_EQ(kMaxListingItems, list.size());
    // The first reply name stays first, even though the dropped bootloader would have sorted ahead
    // of it.
    EXPECT_EQ(L"Ra32 FW v1.0.0.zip", list[0]->m_strFileName.str());
    EXPECT_EQ(0, nFetches);
    for (const auto& p : list) ASSERT_EQ(7, p->m_nKind) << p->m_strFileName.str();
    const std::string log = ReadFileBytes(folder.File(L"Kavrin.dbg"));
    // The cap line appears only when something was dropped. 20002 is the 20000 taken plus the 2
    // dropped.
    EXPECT_EQ(c.nDropped != 0, log.find("only the first 20000 are taken") != std::string::npos) << log;
    if (c.nDropped) {
      EXPECT_NE(std::string::npos, log.find("the listing names 20002 files")) << log;
    }
  }
}

// A listing asks for each description once, and for no more descriptions than a list read
// may: the entries past that have none, and the log says so.
TEST(ListingMerge, DescriptionRequestsAreBounded) {
  // Each of the 10,000 packages is followed by its own text file, so every one has a description
  // to fetch.
  std::string described;
  for (int i = 0; i < 10000; ++i) {
    const std::string name = "Ra32 FW v1." + std::to_string(i / 1000) + "." + std::to_string(i % 1000);
    described += "<a>" + name + ".zip</a><a>" + name + ".txt</a>";
  }
  // One package, then 30,000 copies of its text file's name; it must still be fetched only once.
  std::string copies = "<a>FWTLCAM_v1.0.zip</a>";
  for (int i = 0; i < 30000; ++i) copies += "<a>FWTLCAM_v1.0.txt</a>";
  const struct {
    const char* what;
    std::string reply;
    size_t nEntries, nDescribed;
    const char* log;  // null: no line about descriptions
  } kCases[] = {
      {"one package and 30,000 copies of its description's name", copies + "<p>", 1, 1, nullptr},
      {"10,000 described packages", described + "<p>", 10000, kMaxDescriptionRequests,
       "GetFWArrayFromMySite(): 9968 descriptions are left without their text; only the first 32 are fetched"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    testsupport::TempFolder folder;
    CMyFWLib lib;
    lib.SetLogFolder((folder.Path() + L"\\").c_str());
    lib.m_bWriteDebug = 1;
    CListingScanner scanner;
    for (char ch : c.reply) scanner.Feed(static_cast<BYTE>(ch));
    std::map<std::wstring, int> requests;
    CFWEntryArray list;
    // Counts requests per name and answers with "about " plus the name.
    MergeListing(lib, L"http://listing", scanner, list, [&](const CString& strName, CString& strText) {
      ++requests[strName.str()];
      strText = L"about " + strName;
      return 1;
    });
    ASSERT_EQ(c.nEntries, list.size());
    // Distinct names fetched stop at kMaxDescriptionRequests, and no name is fetched twice.
    EXPECT_EQ(std::min(c.nEntries, kMaxDescriptionRequests), requests.size());
    for (const auto& r : requests) EXPECT_EQ(1, r.second) << r.first;
    size_t nDescribed = 0;
    for (const auto& p : list) {
      if (p->m_strDescription.IsEmpty()) continue;
      ++nDescribed;
      // A described entry's text name is its file name with the last four characters replaced by
      // ".txt". For example, "Ra32 FW v1.0.0.zip" gives "Ra32 FW v1.0.0.txt", and that name must
      // have been requested.
      EXPECT_EQ(1u, requests.count((p->m_strFileName.Left(p->m_strFileName.GetLength() - 4) + L".txt").str()));
    }
    // In the second case 32 texts are fetched and 10,000 - 32 = 9,968 stay empty, matching the
    // expected log line.
    EXPECT_EQ(c.nDescribed, nDescribed);
    const std::string log = ReadFileBytes(folder.File(L"Kavrin.dbg"));
    EXPECT_EQ(c.log != nullptr, log.find("descriptions are left without their text") != std::string::npos) << log;
    if (c.log) {
      EXPECT_NE(std::string::npos, log.find(c.log)) << log;
    }
  }
}

// A copy of the listing goes under the first free name of the folder, and the log names it,
// or says that none was written when every name is taken.
TEST(ListingCopy, TheLogNamesTheCopy) {
  updatestest::LoopbackHosts hosts;
  const struct {
    int nTaken;
    const wchar_t* copy;  // null: none
  } kCases[] = {{0, L"Kavrin.html"}, {1, L"Kavrin-2.html"}, {100, nullptr}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nTaken);
    testsupport::TempFolder folder;
    // Takes Kavrin.html, then Kavrin-2.html up to Kavrin-N.html. With one name taken the copy goes
    // to Kavrin-2.html; with 100 taken no name is free.
    for (int n = 1; n <= c.nTaken; ++n)
      ASSERT_TRUE(
          WriteFileBytes(folder.File(n == 1 ? L"Kavrin.html" : L"Kavrin-" + std::to_wstring(n) + L".html"), "mine"));
    CMyFWLib lib;
    lib.SetLogFolder((folder.Path() + L"\\").c_str());
    lib.m_bWriteDebug = 1;
    // m_bDumpHtml is set so the reply is copied, and m_bWriteDebug so the log records where.
    lib.m_bDumpHtml = 1;
    CFWEntryArray list;
    // The last argument 0 picks the WinHTTP reader, the one that keeps a copy.
    EXPECT_EQ(1, lib.GetFWArrayFromMySite_WinHTTP(MakerListingAddress(), list, 0));
    const std::string log = ReadFileBytes(folder.File(L"Kavrin.dbg"));
    if (c.copy) {
      const std::wstring path = folder.File(c.copy);
      // The wide path is narrowed one character at a time, so this search matches only while the
      // path is ASCII.
      EXPECT_NE(std::string::npos, log.find("Page copy: " + std::string(path.begin(), path.end()))) << log;
      // A package name from the reply shows that the copy holds the listing.
      EXPECT_NE(std::string::npos, ReadFileBytes(path).find("FWTLCAM_v1.0.zip"));
    } else {
      EXPECT_NE(std::string::npos, log.find("Page copy: none written")) << log;
    }
  }
}

TEST(ListingMerge, LineBreaks) {
  CString strText = L"\na\nb\r\n\n\nc\n";
  // Every lone \n except the final one becomes \r\n. The existing \r\n is not doubled.
  FixLineBreaks(strText, true);
  EXPECT_EQ(L"\r\na\r\nb\r\n\r\n\r\nc\n", strText.str());
  // Three CRLFs in a row become one. The leading CRLF and the final lone \n stay.
  CollapseBlankLines(strText);
  EXPECT_EQ(L"\r\na\r\nb\r\nc\n", strText.str());
  // A null buffer of length zero gives 0.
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
  // Five packages, with the bootloader sorted first.
  ASSERT_EQ(5u, list.size());
  EXPECT_EQ(L"Bootloader V3", list[0]->m_strVersion.str());
  const CFWEntry* p = FindFile(list, L"FWTLCAM_v1.0.zip");
  ASSERT_NE(nullptr, p);
  // The served text has blank lines, as DescriptionInEveryFault shows; the merge collapses them.
  EXPECT_EQ(L"line one\r\nline two\r\nline three", p->m_strDescription.str());
  EXPECT_EQ(L"first\r\nsecond", FindFile(list, L"Ra32S FW v1.0.12.zip")->m_strDescription.str());
  EXPECT_EQ(strListing.str(), p->m_strURL.str());
  // Only the WinHTTP reader keeps a copy of the reply.
  EXPECT_EQ(GetParam() == 0, !ReadFileBytes(folder.File(L"Kavrin.html")).empty());

  std::string log = updatestest::ServerLog();
  // The listing is requested with a doubled slash, and the description name is sent with its
  // spaces as %20.
  EXPECT_NE(std::string::npos, log.find("GET /split/kavrin//listfiles.php HTTP/1.1"));
  EXPECT_NE(std::string::npos, log.find("GET /split/kavrin/fw/Ra32S%20FW%20v1.0.12.txt"));
}

// A 404 leaves the list empty. A cut reply may still yield entries, but none of them gets a
// description.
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

// Result codes depend on the transport. For a reply without length, WinHTTP gives 0 and WinInet
// -2; for a 404, -1 and -5; for a cut reply, -1 and -2.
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
    // Any result other than 1 replaces the stale text with an empty one. On success the raw text
    // keeps its repeated breaks, since collapsing happens only in the merge.
    EXPECT_EQ(nResult == 1 ? L"line one\r\n\r\n\r\nline two\r\nline three" : L"", strText.str()) << c.fault;
  }
}

// Over the server: a listing naming one description 30,000 times asks for it once; one of
// 10,000 described packages asks for no more than the cap.
TEST_P(ListingOverServer, DescriptionRequestsAreBounded) {
  updatestest::LoopbackHosts hosts;
  const struct {
    const wchar_t* listing;
    size_t nEntries, nRequests;
  } kCases[] = {{L"kavrin/copies.php", 1, 1}, {L"kavrin/described.php", 10000, kMaxDescriptionRequests}};
  // The server log accumulates over the whole test, so each case subtracts the count taken before
  // it.
  auto requests = [] {
    const std::string log = updatestest::ServerLog();
    size_t n = 0;
    for (size_t at = log.find("GET /ok/kavrin/fw/"); at != std::string::npos;
         at = log.find("GET /ok/kavrin/fw/", at + 1))
      ++n;
    return n;
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.listing);
    const size_t nBefore = requests();
    CFWEntryArray list;
    EXPECT_EQ(1, CMyFWLib().GetFWArrayFromMySite_WinHTTP((updatestest::ServerAddress(L"ok") + c.listing).c_str(), list,
                                                         GetParam()));
    ASSERT_EQ(c.nEntries, list.size());
    // The copies listing makes one request, and the described listing makes
    // kMaxDescriptionRequests.
    EXPECT_EQ(c.nRequests, requests() - nBefore);
    if (c.nEntries == 1) {
      EXPECT_EQ(L"line one\r\nline two\r\nline three", list[0]->m_strDescription.str());
    }
  }
}

// Parameter 0 runs WinHTTP and 1 runs WinInet, and the test names follow that.
INSTANTIATE_TEST_SUITE_P(Transports, ListingOverServer, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) { return info.param ? "WinInet" : "WinHttp"; });

}  // namespace
