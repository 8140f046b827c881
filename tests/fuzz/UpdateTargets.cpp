// What the update code reads from a server, a package or its own command line: reply bodies
// against their caps, firmware listing replies, forum pages, image markers, package texts, web
// addresses, the program update manifest, the update list, package signatures and the elevated
// instance's command line.
#include <algorithm>
#include <cstddef>
#include <cwctype>
#include <map>
#include <string>

#include "fuzz/FuzzTarget.h"
#include "platform/AfxParseURL.h"
#include "support/DeflatedZip.h"
#include "updates/CMyFWLib.h"
#include "updates/ElevatedUpdate.h"
#include "updates/FWForumParser.h"
#include "updates/FWImageMarkers.h"
#include "updates/FWListing.h"
#include "updates/FWPackageText.h"
#include "updates/FWPaths.h"
#include "updates/PackageSignature.h"
#include "updates/ProgUpdateFiles.h"
#include "updates/ProgUpdateManifest.h"
#include "updates/ReplyReading.h"

namespace {

constexpr int kForumKinds = 14;
constexpr int kHashDigits = 64;

const unsigned char* Data(const FuzzBytes& input) {
  static const unsigned char kEmpty = 0;
  return input.empty() ? &kEmpty : input.data();
}

FuzzBytes Bytes(const std::string& text) { return FuzzBytes(text.begin(), text.end()); }

// Each byte as one character, so that mutations keep to the characters that matter.
CString Widened(const FuzzBytes& input, size_t nFrom = 0) {
  std::wstring text;
  for (size_t i = nFrom; i < input.size(); ++i) text += static_cast<wchar_t>(input[i]);
  return CString(text.c_str());
}

// The build's fixture files that exist, then the hand-built seeds.
std::vector<FuzzBytes> WithBuildFixtures(std::vector<FuzzBytes> seeds, std::initializer_list<const wchar_t*> names) {
  for (const wchar_t* pszName : names) {
    FuzzBytes bytes = ReadBuildFixture((std::wstring(L"tests/updates/fixtures/") + pszName).c_str());
    if (!bytes.empty()) seeds.push_back(bytes);
  }
  return seeds;
}

}  // namespace

// A reply as the reader sees it: 4 bytes of announced length (little-endian, FFFFFFFF for
// none), 2 bytes of cap, 1 byte of the largest piece a read gives, then the body. Whatever
// the server does, no byte past the cap is handed on and the body comes whole or not at all.
void FuzzReplyReader(const FuzzBytes& input) {
  constexpr size_t kHead = 7;
  FuzzBytes head(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(std::min(input.size(), kHead)));
  head.resize(kHead, 0);
  const DWORD nAnnounced = head[0] | head[1] << 8 | head[2] << 16 | static_cast<DWORD>(head[3]) << 24;
  const ULONGLONG nCap = head[4] | head[5] << 8;
  const DWORD nMaxPiece = head[6] % 16 + 1;
  const std::string body(input.size() > kHead ? input.begin() + kHead : input.end(), input.end());
  size_t nAt = 0;
  int nCalls = 0;
  const ResponseReader read = [&](void* p, DWORD n, DWORD& nRead) {
    ++nCalls;
    nRead = static_cast<DWORD>(std::min<size_t>({n, nMaxPiece, body.size() - nAt}));
    std::copy_n(body.data() + nAt, nRead, static_cast<char*>(p));
    nAt += nRead;
    return true;
  };
  std::string handed;
  const ReplyRead result = ReadReply(read, nAnnounced, nCap, 5, [&](const BYTE* p, DWORD n) {
    handed.append(reinterpret_cast<const char*>(p), n);
    return true;
  });
  if (handed.size() > nCap) FuzzFail("%zu bytes handed on past a cap of %llu", handed.size(), nCap);
  const bool bAnnouncedOver = nAnnounced != kNoLength && nAnnounced > nCap;
  if (bAnnouncedOver && (result != ReplyRead::kTooLarge || nCalls != 0))
    FuzzFail("a length of %lu announced over the cap %llu was read", nAnnounced, nCap);
  if (!bAnnouncedOver && body.size() > nCap && result != ReplyRead::kTooLarge)
    FuzzFail("a body of %zu bytes over the cap %llu was taken", body.size(), nCap);
  if (!bAnnouncedOver && body.size() <= nCap && (result != ReplyRead::kDone || handed != body))
    FuzzFail("a body of %zu bytes within the cap %llu did not come whole", body.size(), nCap);
}

std::vector<FuzzBytes> ReplyReaderSeeds() {
  return {Bytes(std::string("\xFF\xFF\xFF\xFF\x10\x00\x03", 7) + "sixteen bytes ok"),
          Bytes(std::string("\x05\x00\x00\x00\x10\x00\x07", 7) + "seventeen bytes!!"),
          Bytes(std::string("\x00\x00\x00\x60\x00\x01\x00", 7) + "announced 1.5 GB")};
}

namespace {

// What a listing meets in a list: a local package, online ones of the fixtures' names (one of
// another kind) and an entry of kind 0 without a version, which ends a description's walk.
CFWEntryArray ListBeforeMerge() {
  const struct {
    int nKind;
    const wchar_t* pszVersion;
    const wchar_t* pszName;
    int nSource;
  } kRows[] = {{10, L"V1.0.12", L"Ra32S FW v1.0.12.zip", FW_SOURCE_LOCAL},
               {2, L"v1.0", L"FWTLCAM_v1.0.zip", FW_SOURCE_ONLINE},
               {0, L"", L"notes.zip", FW_SOURCE_ONLINE},
               {5, L"v9", L"fwtlcam_v1.0.ZIP", FW_SOURCE_ONLINE}};
  CFWEntryArray list;
  for (const auto& r : kRows) {
    auto p = std::make_unique<CFWEntry>();
    p->m_nKind = r.nKind;
    p->m_strVersion = r.pszVersion;
    p->m_strFileName = r.pszName;
    p->m_nSource = r.nSource;
    list.push_back(std::move(p));
  }
  return list;
}

// The merge as a walk over the whole list for every item, as the rule reads: the first entry
// of the item's kind and version ends the walk and makes the item a duplicate; before it,
// every online entry of the description's name gets the text, fetched for the first of its
// name while fewer names than the requests' cap were fetched, empty for the others.
void WalkMerge(const std::vector<SiteFileItem>& items, CFWEntryArray& arrFW, const DescriptionFetch& fetch) {
  std::map<std::wstring, CString> fetched;
  auto textOf = [&](const CString& strName) {
    auto it = fetched.find(strName.str());
    if (it != fetched.end()) return it->second;
    CString strText;
    if (fetched.size() >= kMaxDescriptionRequests) return strText;
    if (fetch(strName, strText) < 1) strText.Empty();
    return fetched[strName.str()] = strText;
  };
  for (const SiteFileItem& item : items) {
    bool bDuplicate = false;
    for (const auto& p : arrFW) {
      if (p->m_nKind == item.nKind && Lower(p->m_strVersion) == Lower(item.strVersion)) {
        bDuplicate = true;
        break;
      }
      const int n = p->m_strFileName.GetLength();
      if (item.nType == 1 && p->m_nSource == FW_SOURCE_ONLINE && n > 3 && n == item.strFileName.GetLength() &&
          Lower(p->m_strFileName.Left(n - 4)) == Lower(item.strFileName.Left(n - 4))) {
        CString strText = textOf(item.strFileName);
        CollapseBlankLines(strText);
        p->m_strDescription = strText;
      }
    }
    if (bDuplicate || item.nType != 0) continue;
    auto pEntry = std::make_unique<CFWEntry>();
    pEntry->m_nKind = item.nKind;
    pEntry->m_strFileName = item.strFileName;
    pEntry->m_strVersion = item.strVersion;
    pEntry->m_nSource = FW_SOURCE_ONLINE;
    pEntry->m_bBootloader = item.bBootloader;
    arrFW.push_back(std::move(pEntry));
  }
}

bool SameEntry(const CFWEntry& a, const CFWEntry& b) {
  return a.m_nKind == b.m_nKind && a.m_strVersion == b.m_strVersion && a.m_strFileName == b.m_strFileName &&
         a.m_nSource == b.m_nSource && a.m_strDescription == b.m_strDescription && a.m_bBootloader == b.m_bBootloader;
}

// A description for some names, a failed fetch for the others.
int FetchByName(const CString& strName, CString& strText) {
  strText = strName + L"\r\n\r\ntext";
  return strName.GetLength() % 3 ? 1 : -1;
}

// The bytes and a "<>" after them: the scanner ends outside markup with the last text judged.
void FeedListing(CListingScanner& scanner, const FuzzBytes& input) {
  for (BYTE b : input) scanner.Feed(b);
  scanner.Feed('<');
  scanner.Feed('>');
}

}  // namespace

// A listing merged into a list as the firmware list does it, against the merge as a walk over
// the whole list; a second merge of the same listing adds nothing.
void FuzzListing(const FuzzBytes& input) {
  CListingScanner scanner;
  FeedListing(scanner, input);
  std::vector<SiteFileItem>& items = scanner.Items();
  SortSiteItems(items);
  CFWEntryArray merged = ListBeforeMerge(), walked = ListBeforeMerge();
  std::map<std::wstring, int> requests;
  MergeSiteItems(L"listing", items, merged, [&requests](const CString& strName, CString& strText) {
    ++requests[strName.str()];
    return FetchByName(strName, strText);
  });
  WalkMerge(items, walked, FetchByName);
  if (requests.size() > kMaxDescriptionRequests)
    FuzzFail("%zu descriptions were asked for, more than %zu", requests.size(), kMaxDescriptionRequests);
  for (const auto& r : requests)
    if (r.second > 1) FuzzFail("the description \"%ls\" was asked for %d times", r.first.c_str(), r.second);
  if (merged.size() != walked.size())
    FuzzFail("the merge made %zu entries, a walk over the list %zu", merged.size(), walked.size());
  for (size_t i = 0; i < merged.size(); ++i)
    if (!SameEntry(*merged[i], *walked[i]))
      FuzzFail("entry %zu is \"%ls\" after the merge, \"%ls\" after a walk", i, merged[i]->m_strFileName.GetString(),
               walked[i]->m_strFileName.GetString());
  const size_t nEntries = merged.size();
  MergeSiteItems(L"listing", items, merged, FetchByName);
  if (merged.size() != nEntries) FuzzFail("a second merge added %zu entries", merged.size() - nEntries);
}

std::vector<FuzzBytes> ListingSeeds() {
  return WithBuildFixtures(
      {Bytes("<html><body><table>\n<tr><td><a href=\"fw/FWTLCAM_v1.0.zip\">FWTLCAM_v1.0.zip</a></td></tr>\n"
             "<tr><td>FWTLCAM_v1.0.txt</td></tr>\n<tr><td>O2 App FW v1.36.zip</td></tr>\n</table></body></html>\n"),
       Bytes("<tr><td>.</td><td>..</td><td>a.zip</td></tr>\nafter.zip"),
       Bytes("<a>fwtlcam_V1.0.ZIP</a><a>FWTLCAM_v1.1.zip</a><a>FWTLCAM_v1.1.TXT</a><a>notes.txt</a>"
             "<a>Ra32S FW v1.0.12.zip</a><a>Ra32S FW v1.0.12.txt</a><a>RIVAZIVE_20120928_v3.zip</a>")},
      {L"www/kavrin/listfiles.php"});
}

// A listing at a cap: the rest of the input, names enough to fill the scanner, and the rest
// again. The first files are taken, every later one is counted as left out, the log says so,
// and the merge ends in time. The first byte sets the cap to 1 to 256: the scanner and the
// merge take their cap as it comes, and the program's own (more files than one input fills
// in the driver's time) is pinned by the listing tests.
void FuzzListingAtCap(const FuzzBytes& input) {
  FuzzReader reader(input);
  const size_t nCap = reader.Byte() + size_t{1};
  const FuzzBytes rest = reader.Rest();
  CListingScanner alone(static_cast<size_t>(-1)), names(0), scanner(nCap);
  FeedListing(alone, rest);
  FeedListing(names, rest);
  const std::vector<SiteFileItem>& first = alone.Items();
  if (first.size() >= nCap) return;  // the names after them would be left out too
  for (BYTE b : rest) scanner.Feed(b);
  for (size_t i = 0; i <= nCap; ++i)
    for (char c : std::string("<a>n.txt</a>")) scanner.Feed(static_cast<BYTE>(c));
  FeedListing(scanner, rest);
  if (scanner.Items().size() != nCap) FuzzFail("%zu files taken at a cap of %zu", scanner.Items().size(), nCap);
  const size_t nLeftOut = first.size() + 1 + names.Dropped();
  if (scanner.Dropped() != nLeftOut) FuzzFail("%zu files counted as left out, not %zu", scanner.Dropped(), nLeftOut);
  for (size_t i = 0; i < first.size(); ++i)
    if (scanner.Items()[i].strFileName != first[i].strFileName) FuzzFail("file %zu of the listing was not taken", i);

  CMyFWLib lib;
  lib.SetLogFolder((FuzzWorkFolder() + L"\\").c_str());
  lib.m_bWriteDebug = 1;
  CFWEntryArray list = ListBeforeMerge();
  MergeListing(lib, L"listing", scanner, list, FetchByName);
  const std::wstring log = FuzzWorkFolder() + L"\\Kavrin.dbg";
  const FuzzBytes text = ReadFuzzFile(log);
  ::DeleteFileW(log.c_str());
  const std::string line = "; only the first " + std::to_string(nCap) + " are taken";
  if (std::search(text.begin(), text.end(), line.begin(), line.end()) == text.end())
    FuzzFail("the log does not say that files were left out");
}

std::vector<FuzzBytes> ListingAtCapSeeds() {
  return {
      Bytes(std::string(1, '\0') + "<a>FWTLCAM_v1.0.zip</a><a>notes.zip</a><a>FWTLCAM_v1.0.txt</a><br />trailing.zip"),
      Bytes("\x03<a>FWTLCAM_v1.0.zip</a><a>n.zip</a><a>FWTLCAM_v1.0.txt</a><a>Ra32 FW v1.2.zip</a>"),
      Bytes("\x40<tr><td>Ra32 FW v1.2.zip</td></tr><td>Ra32 FW v1.2.TXT</td><p")};
}

// The first byte picks the page kind, the rest is the page.
void FuzzForumPage(const FuzzBytes& input) {
  const int nKind = input.empty() ? 1 : input[0] % kForumKinds + 1;
  const FuzzBytes page(input.empty() ? input.begin() : input.begin() + 1, input.end());
  ParseForumPageBytes(Data(page), page.size(), nKind);
}

std::vector<FuzzBytes> ForumPageSeeds() {
  std::vector<FuzzBytes> pages = WithBuildFixtures(
      {Bytes("<div class=\"post\">\n<a href=\"showatt.php?attachmentid=123&amp;d=1\">\n<div class=\"attach\">\n"
             "<div class=\"attach_filename\">\n#16 FWTLCAM_20120928_v1.10.zip\n</div>\n"
             "<div class=\"attach_caption\">\nNew version\n</div>\n</a>\n</div>\n"),
       Bytes("<p><a href=\"http://h/O2%20FW%20v1.zip\">a</a><a href=\"https://h/b.zip\">b</a><a href=\"http://h/c."
             "txt\">c</a><a href=\"https://h/O2%20App%20FW%20v2.zip\">d</a><a href=\"http://h/e.zip</p>\n")},
      {L"www/forums/showpost.php@p=1&postcount=1", L"www/forums/showpost.php@p=2&postcount=1",
       L"www/forums/showpost.php@p=3&postcount=1"});
  std::vector<FuzzBytes> seeds;
  for (size_t i = 0; i < pages.size(); ++i) {
    FuzzBytes seed = {static_cast<BYTE>(i)};
    seed.insert(seed.end(), pages[i].begin(), pages[i].end());
    seeds.push_back(seed);
  }
  return seeds;
}

namespace {

// Packages of versions of their own past the cap, in the form that gives entries of the kind:
// direct links for Orvian2 posts, attachment blocks for the others.
std::string PackagesPast(size_t nCount, int nKind) {
  std::string lines = "\n";
  for (size_t i = 0; i < nCount; ++i) {
    const std::string number = std::to_string(977000 + i);
    if (nKind == 3) {
      lines += "<p><a href=\"http://h/O2%20App%20FW%20v9." + number + ".zip\">x</a></p>\n";
    } else {
      lines += "<a href=\"showatt.php?attachmentid=" + number +
               "\">\n<div class=\"attach\">\n"
               "<div class=\"attach_filename\">\nFWTLCAM_20120928_v9." +
               number + ".zip\n</div>\n</a>\n";
    }
  }
  return lines;
}

struct ForumRead {
  CFWEntryArray list;
  std::map<std::wstring, int> requests;
};

// The page read into an empty list at a cap, every Orvian2 text answered and counted; the
// log written when bLog.
void ReadAtCap(const std::string& page, int nKind, size_t nCap, bool bLog, ForumRead& read) {
  CMyFWLib lib;
  lib.SetLogFolder((FuzzWorkFolder() + L"\\").c_str());
  lib.m_bWriteDebug = bLog ? 1 : 0;
  auto fetch = [&read](const CString& strLink, CString& strText) {
    ++read.requests[strLink.str()];
    strText = L"about " + strLink;
    return 1;
  };
  ReadForumPage(lib, reinterpret_cast<const unsigned char*>(page.data()), page.size(), nKind, read.list, fetch, nCap);
}

}  // namespace

// A forum page, then packages enough to pass a cap: the first byte picks the kind, the
// second sets the cap to 1 to 64 (the program's own is pinned by the forum tests; a small
// cap keeps the log of every file found short). No more
// entries than the cap are added, they are the entries the page gives without a cap up to
// there (a caption further on may still lengthen an entry's text), the log says that files
// were left out, and no text beside a link is asked for twice or past the requests' cap.
void FuzzForumPageAtCap(const FuzzBytes& input) {
  FuzzReader reader(input);
  const int nKind = reader.Byte() % kForumKinds + 1;
  const size_t nCap = reader.Byte() % 64 + size_t{1};
  const FuzzBytes rest = reader.Rest();
  // One more than passes the cap: the first may only close a block the page left open.
  const std::string page = std::string(rest.begin(), rest.end()) + PackagesPast(nCap + 2, nKind);
  ForumRead all, capped;
  ReadAtCap(page, nKind, static_cast<size_t>(-1), false, all);
  const std::wstring log = FuzzWorkFolder() + L"\\Kavrin.dbg";
  ::DeleteFileW(log.c_str());
  ReadAtCap(page, nKind, nCap, true, capped);
  const FuzzBytes text = ReadFuzzFile(log);
  ::DeleteFileW(log.c_str());

  if (capped.list.size() > nCap) FuzzFail("%zu entries added at a cap of %zu", capped.list.size(), nCap);
  for (size_t i = 0; i < capped.list.size(); ++i) {
    const CFWEntry &a = *capped.list[i], &b = *all.list[i];
    if (a.m_nKind != b.m_nKind || a.m_strVersion != b.m_strVersion || a.m_strFileName != b.m_strFileName ||
        a.m_strURL != b.m_strURL || a.m_bBootloader != b.m_bBootloader)
      FuzzFail("entry %zu is \"%ls\" at the cap, \"%ls\" without one", i, a.m_strFileName.GetString(),
               b.m_strFileName.GetString());
  }
  const std::string line = "; only the first " + std::to_string(nCap) + " are taken";
  if (std::search(text.begin(), text.end(), line.begin(), line.end()) == text.end())
    FuzzFail("the log does not say that files were left out");
  for (const ForumRead* p : {&all, &capped}) {
    if (p->requests.size() > kMaxDescriptionRequests)
      FuzzFail("%zu texts were asked for, more than %zu", p->requests.size(), kMaxDescriptionRequests);
    for (const auto& r : p->requests)
      if (r.second > 1) FuzzFail("the text of \"%ls\" was asked for %d times", r.first.c_str(), r.second);
  }
}

std::vector<FuzzBytes> ForumPageAtCapSeeds() {
  std::vector<FuzzBytes> seeds;
  for (const FuzzBytes& page : ForumPageSeeds()) {
    FuzzBytes seed = page;
    seed.insert(seed.begin() + (seed.empty() ? 0 : 1), static_cast<BYTE>(seed.size() % 7));
    seeds.push_back(seed);
  }
  return seeds;
}

void FuzzImageMarkers(const FuzzBytes& input) {
  CString name;
  const int nResult = EvalImageBytes(Data(input), input.size(), name);
  if (nResult != 1 && nResult != 0) FuzzFail("an image in memory gave %d", nResult);
  if (nResult == 1 && name.IsEmpty()) FuzzFail("a marker gave an empty name");
}

std::vector<FuzzBytes> ImageMarkerSeeds() {
  FuzzBytes image(256, 0xff);
  const std::string marker = "FWTLCAM_20120928_v1.10";
  image.insert(image.begin() + 64, marker.begin(), marker.end());
  return {image, Bytes(std::string("RIVAZIVE Bootloader v3\0\0\0\0", 26)), Bytes("O2 App FW v1.36")};
}

void FuzzPackageTexts(const FuzzBytes& input) {
  const size_t nText = ReadPackageBytes(Data(input), input.size());
  if (nText > kCapDescription) FuzzFail("a description of %zu characters is over its cap", nText);
}

// Texts that fill the description's cap twice over, deflated to a few hundred bytes; the
// build's packages, else the zip fixtures of the source tree.
std::vector<FuzzBytes> PackageSeeds() {
  const std::string text = "notes\r\n" + std::string(kCapDescription * 2 / 3, '-');
  std::vector<FuzzBytes> seeds =
      WithBuildFixtures({Bytes(testsupport::DeflatedZip({"a.txt", "b/readme.txt", "c.TXT"}, text))},
                        {L"packages/image_texts.zip", L"packages/newer_info.zip", L"packages/o2_parts.zip",
                         L"packages/text_only.zip", L"packages/tlcam_marker.zip"});
  if (seeds.size() == 1)
    for (const wchar_t* pszName : {L"tests/fixtures/zip/basic.zip", L"tests/fixtures/zip/empty.zip"})
      seeds.push_back(ReadFixture(pszName));
  return seeds;
}

void FuzzUrl(const FuzzBytes& input) {
  DWORD dwService = 0;
  CString server, object;
  WORD nPort = 0;
  AfxParseURL(Widened(input), dwService, server, object, nPort);
}

std::vector<FuzzBytes> UrlSeeds() {
  return {Bytes("http://www.example.org/kavrin/listfiles.php"), Bytes("https://host:8443/a/b?c=d#e"),
          Bytes("ftp://user:pw@host/"), Bytes("http://[::1]:80/x")};
}

void FuzzManifest(const FuzzBytes& input) {
  const ProgManifest manifest = ParseManifestBuffer(Data(input), input.size(), {L"Kavrin_de.dll", L"Kavrin_fr.dll"});
  if (manifest.arrLangPackages.size() != manifest.arrLangVersions.size())
    FuzzFail("%zu language packages came with %zu versions", manifest.arrLangPackages.size(),
             manifest.arrLangVersions.size());
}

std::vector<FuzzBytes> ManifestSeeds() {
  return WithBuildFixtures(
      {Bytes("<kavrin_de.dll>Kavrin_de_1.2.3.5.zip\r\n<version>1,2,3,5\r\n<filename>Kavrin_1.2.3.5.zip\r\n"
             "<description>Camera settings.\r\nFixes.\r\n")},
      {L"www/orvian/kVers.txt", L"www/orvian/kVers_lang.txt", L"www/orvian/kVers_damaged.txt",
       L"www/orvian/kVers_dotdot.txt"});
}

// The list as the installation reads it: from its file, the same paths as from its bytes.
void FuzzUpdateList(const FuzzBytes& input) {
  const std::vector<CString> paths = ParseUpdateListBuffer(Data(input), input.size());
  for (const CString& path : paths)
    if (path.IsEmpty() || path.Find(L'\r') >= 0 || path.Find(L'\n') >= 0)
      FuzzFail("a package path is empty or holds a line break");
  const std::wstring file = FuzzWorkFolder() + L"\\kUpdates.tmp";
  if (!WriteFuzzFile(file, input)) FuzzFail("the list file could not be written");
  std::vector<CString> read;
  if (ReadUpdateListFile(file.c_str(), read) != 1) FuzzFail("a list file of %zu bytes was not read", input.size());
  if (read != paths) FuzzFail("the list file gave %zu paths, its bytes %zu", read.size(), paths.size());
}

// A signature file beside a package: the first byte is the signature file's length, the
// bytes after it the signature file, the rest the package.
void FuzzPackageSignature(const FuzzBytes& input) {
  FuzzReader reader(input);
  const size_t nLength = reader.Byte();
  FuzzBytes signature(std::min(nLength, input.size() > 0 ? input.size() - 1 : 0));
  reader.Take(signature.data(), signature.size());
  const std::wstring package = FuzzWorkFolder() + L"\\p.zip";
  if (!WriteFuzzFile(package, reader.Rest()) || !WriteFuzzFile(package + L".sig", signature))
    FuzzFail("the package or its signature could not be written");
  HANDLE h = ::CreateFileW(package.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) FuzzFail("the package could not be opened");
  const SignatureCheck check = CheckPackageSignature(h, SignaturePath(package.c_str()));
  const LONG nAt = static_cast<LONG>(::SetFilePointer(h, 0, nullptr, FILE_CURRENT));
  ::CloseHandle(h);
  if ((check == SIGNATURE_MISSING) != (signature.size() != kSignatureBytes))
    FuzzFail("a signature file of %zu bytes was taken as %s", signature.size(),
             check == SIGNATURE_MISSING ? "missing" : "a signature");
  if (nAt != 0) FuzzFail("the package was left at %ld, not at its start", nAt);
}

std::vector<FuzzBytes> PackageSignatureSeeds() {
  std::vector<FuzzBytes> seeds = {Bytes(std::string(1, '\x40') + std::string(64, '\x11') + "PK\x03\x04"),
                                  Bytes(std::string(1, '\x3f') + std::string(63, '\x7f'))};
  // A package and its good signature, when the build made them.
  const FuzzBytes package = ReadBuildFixture(L"tests/updates/fixtures/www/orvian/Kavrin_de_1.2.3.5.zip");
  const FuzzBytes signature = ReadBuildFixture(L"tests/updates/fixtures/www/orvian/Kavrin_de_1.2.3.5.zip.sig");
  if (!package.empty() && signature.size() == kSignatureBytes) {
    std::string seed(1, static_cast<char>(kSignatureBytes));
    seed.append(signature.begin(), signature.end());
    seed.append(package.begin(), package.end());
    seeds.push_back(Bytes(seed));
  }
  return seeds;
}

std::vector<FuzzBytes> UpdateListSeeds() {
  return {Bytes("C:\\Temp\\kavrin\\Kavrin_1.2.3.5.zip\r\nC:\\Temp\\kavrin\\Kavrin_de_1.2.3.5.zip\r\n"),
          Bytes(std::string("a.zip\n\n\rb.zip\0c.zip", 21))};
}

void FuzzElevatedCommand(const FuzzBytes& input) {
  ElevatedUpdateRequest request;
  ParseElevatedUpdateCommand(CommandTextOf(Widened(input)), request);
  for (const CString& hash : request.arrHashes) {
    bool bHex = hash.GetLength() == kHashDigits;
    for (int i = 0; bHex && i < hash.GetLength(); ++i) bHex = std::iswxdigit(hash[i]) && !std::iswupper(hash[i]);
    if (!bHex) FuzzFail("\"%ls\" was taken as a hash", hash.GetString());
  }
}

std::vector<FuzzBytes> ElevatedCommandSeeds() {
  const std::string hash(kHashDigits, 'a');
  return {Bytes("\"C:\\Program Files\\Kavrin\\Kavrin.exe\" update=\"C:\\Temp\\kUpdates.tmp\" " + hash + " " + hash),
          Bytes("\"Kavrin.exe\"  UPDATE=\"\"C:\\x\\kUpdates.tmp\" /dllonly " + hash)};
}
