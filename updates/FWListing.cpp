/*
 * Turns a listing reply into firmware list entries. Feed takes the reply one byte at a time and
 * keeps only the text outside tags. Each text run is judged when the next '<' arrives: a ".txt"
 * name becomes a description item, and a ".zip" name of a known kind becomes a package item with a
 * version and a sort key. A stable sort then puts bootloader packages first, other packages next
 * and descriptions last. The merge indexes the existing list, appends packages whose kind and
 * version are new as online entries, and copies each description's text into the online entries of
 * its name, fetching each name at most once under a cap.
 */
#include "updates/FWListing.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>

#include "updates/CMyFWLib.h"
#include "updates/FWPaths.h"
#include "updates/ReplyReading.h"

// A '<' ends a text run, so the run is judged before it is cleared; a run with no tag after it is
// never judged. Bytes between '<' and '>' are ignored. Each byte becomes one wchar_t, so bytes
// 0x80 to 0xFF map to U+0080 to U+00FF.
bool CListingScanner::Feed(BYTE b) {
  if (b == '<') {
    m_bInTag = true;
    Judge();
    m_strText.Empty();
  } else if (b == '>') {
    m_bInTag = false;
  } else if (!m_bInTag) {
    // The text stops growing at kCapLine characters, and every later text byte is refused until
    // the next '<' clears it.
    if (static_cast<ULONGLONG>(m_strText.GetLength()) >= kCapLine) return false;
    m_strText += static_cast<wchar_t>(b);
  }
  return true;
}

void CListingScanner::Judge() {
  const CString& strName = m_strText;
  // A name of four characters or fewer cannot hold both a stem and an extension. Names starting
  // with '.' are skipped.
  if (strName.GetLength() <= 4 || strName[0] == L'.') return;
  // The extension is compared lower-cased, so "NOTES.TXT" counts as a description.
  CString strExtension = Lower(strName.Right(4));
  SiteFileItem item;
  item.strFileName = strName;
  if (strExtension == L".txt") {
    item.nType = 1;
    // Description keys start with "02 0 ", after every package key ("00" or "01"), for example "02
    // 0 readme.txt".
    item.strSortKey.Format(L"%02d %d %s", 2, 0, strName.GetString());
    Take(std::move(item));
    return;
  }
  if (strExtension != L".zip") return;
  long long nVersion = 0;
  int nBuildKind = 0;
  item.nKind = CMyFWLib::GetFWKindAndVersion(strName, item.strVersion, nVersion, nBuildKind, item.nBootloaderDate);
  // Kind 0 means the name matched no known package, and the item is dropped.
  if (item.nKind == 0) return;
  if (item.nKind == 3) {
    CString strVersion = item.strVersion;
    // A kind 3 version is rewritten to the "O2 APP FW" form without its leading 'v': "v1.2"
    // becomes "O2 APP FW 1.2". This changes both the merge key and the sort order.
    if (!strVersion.IsEmpty() && strVersion[0] == L'v') strVersion.Delete(0);
    item.strVersion.Format(L"%s %s", L"O2 APP FW", strVersion.GetString());
  }
  item.bBootloader = item.nBootloaderDate > 0 && item.nKind == 1;
  // Example: a kind 1 bootloader "Bootloader V3" gets the key "00 1 Bootloader V3", and kind 2
  // "v1.5" gets "01 2 v1.5". The kind is not zero-padded, so "01 12 ..." sorts before "01 2 ...".
  item.strSortKey.Format(L"%02d %d %s", item.bBootloader ? 0 : 1, item.nKind, item.strVersion.GetString());
  Take(std::move(item));
}

// Once the cap is reached, items are only counted. Items().size() plus Dropped() is therefore
// every name judged to be an item.
void CListingScanner::Take(SiteFileItem&& item) {
  if (m_items.size() < m_nMaxItems)
    m_items.push_back(std::move(item));
  else
    ++m_nDropped;
}

void SortSiteItems(std::vector<SiteFileItem>& items) {
  // The sort is stable, so packages with the same kind and version keep their listing order. The
  // first of them is the one the merge adds; later ones become duplicates.
  std::stable_sort(items.begin(), items.end(), [](const SiteFileItem& a, const SiteFileItem& b) {
    return a.strSortKey.str() < b.strSortKey.str();
  });
}

// Example: "a\nb" becomes "a\r\nb", while "a\r\nb" is unchanged. With bSkipLast, "a\n" keeps its
// final bare '\n'.
void FixLineBreaks(CString& strText, bool bSkipLast) {
  CString strOut;
  int nLength = strText.GetLength();
  for (int i = 0; i < nLength; ++i) {
    wchar_t c = strText[i];
    bool bExamined = !bSkipLast || i < nLength - 1;
    if (bExamined && c == L'\n' && (i == 0 || strText[i - 1] != L'\r')) strOut += L'\r';
    strOut += c;
  }
  strText = strOut;
}

CString DescriptionFromBytes(const char* pBytes, size_t nSize) {
  // strnlen stops at the first zero byte or at nSize, whichever comes first, so no byte past nSize
  // is read.
  CString strText = AnsiToWide(pBytes, static_cast<int>(strnlen(pBytes, nSize)));
  FixLineBreaks(strText, true);
  return strText;
}

// One Replace pass is not enough. "\r\n\r\n\r\n" becomes "\r\n\r\n" after the first pass and
// "\r\n" after the second.
void CollapseBlankLines(CString& strText) {
  while (strText.Find(L"\r\n\r\n") >= 0) strText.Replace(L"\r\n\r\n", L"\r\n");
}

namespace {

// A description file and a package match when their names agree, in any case, but for the
// last four characters: the name without them, lower-cased, is the key of both.
bool NameKey(const CString& strName, std::wstring& strKey) {
  // A name of exactly four characters gives an empty key.
  if (strName.GetLength() < 4) return false;
  strKey = Lower(strName.Left(strName.GetLength() - 4)).str();
  return true;
}

// The list's entries by kind and version, and its online entries by name; positions are
// those in the list, in list order.
class CMergeIndex {
 public:
  // FirstOf returns this when no entry has that kind and version.
  static constexpr size_t npos = static_cast<size_t>(-1);

  explicit CMergeIndex(const CFWEntryArray& arrFW) {
    for (size_t i = 0; i < arrFW.size(); ++i) Add(*arrFW[i], i);
  }
  void Add(const CFWEntry& entry, size_t nAt) {
    // emplace leaves an existing key untouched, so each kind and version keeps the position of its
    // first entry. Versions compare lower-cased.
    m_versions.emplace(KindVersion{entry.m_nKind, Lower(entry.m_strVersion).str()}, nAt);
    std::wstring strKey;
    // Only online entries are indexed by name. Add runs in list order, so each name's positions
    // ascend.
    if (entry.m_nSource == FW_SOURCE_ONLINE && NameKey(entry.m_strFileName, strKey)) m_names[strKey].push_back(nAt);
  }
  // The first entry of the kind and version.
  size_t FirstOf(int nKind, const CString& strVersion) const {
    auto it = m_versions.find(KindVersion{nKind, Lower(strVersion).str()});
    return it == m_versions.end() ? npos : it->second;
  }
  // The online entries that a description file of this name describes.
  const std::vector<size_t>* NamedLike(const CString& strItemName) const {
    std::wstring strKey;
    if (!NameKey(strItemName, strKey)) return nullptr;
    auto it = m_names.find(strKey);
    return it == m_names.end() ? nullptr : &it->second;
  }

 private:
  // The key is the kind plus the lower-cased version text. The value is a list position.
  std::unordered_map<KindVersion, size_t, KindVersionHash> m_versions;
  std::unordered_map<std::wstring, std::vector<size_t>> m_names;
};

// The entries of the description's name get its text, asked for only when one is reached;
// those from nEnd on are not reached.
void Describe(const SiteFileItem& item, const std::vector<size_t>& named, size_t nEnd, CFWEntryArray& arrFW,
              CDescriptionRequests& requests) {
  // The request is made only when a reachable entry is found, so a description whose entries all
  // lie at or after nEnd costs no fetch.
  bool bFetched = false;
  CString strText;
  for (size_t nAt : named) {
    // Because the positions ascend, the first one at or past nEnd ends the loop. With nEnd equal
    // to npos, every named entry is reached.
    if (nAt >= nEnd) break;
    if (!bFetched) {
      bFetched = true;
      // Get's result is not checked. Past the cap the text is empty, and the entries get that
      // empty text.
      requests.Get(item.strFileName, strText);
      CollapseBlankLines(strText);
    }
    arrFW[nAt]->m_strDescription = strText;
  }
}

}  // namespace

// The cache is keyed by the exact file name, so names that differ only in case are fetched
// separately.
bool CDescriptionRequests::Get(const CString& strName, CString& strText) {
  const std::wstring strKey = strName.str();
  auto it = m_texts.find(strKey);
  if (it != m_texts.end()) {
    strText = it->second;
    return true;
  }
  strText.Empty();
  // The cap counts cached names, including those whose fetch failed. A refused name goes into a
  // set, so each distinct name is counted once as unfetched.
  if (m_texts.size() >= m_nMaxRequests) {
    m_unfetched.insert(strKey);
    return false;
  }
  // A failed fetch is still cached as empty text, so the name is not requested again.
  if (m_fetch(strName, strText) < 1) strText.Empty();
  m_texts.emplace(strKey, strText);
  return true;
}

void LogUnfetched(const CMyFWLib& lib, const wchar_t* pszOperation, const CDescriptionRequests& requests) {
  if (requests.Unfetched())
    lib.LogFormat(L"%s: %u descriptions are left without their text; only the first %u are fetched\n", pszOperation,
                  static_cast<unsigned>(requests.Unfetched()), static_cast<unsigned>(requests.MaxRequests()));
}

void MergeSiteItems(const CString& strListingURL, const std::vector<SiteFileItem>& items, CFWEntryArray& arrFW,
                    const DescriptionFetch& fetch) {
  CDescriptionRequests requests(fetch);
  MergeSiteItems(strListingURL, items, arrFW, requests);
}

void MergeSiteItems(const CString& strListingURL, const std::vector<SiteFileItem>& items, CFWEntryArray& arrFW,
                    CDescriptionRequests& requests) {
  CMergeIndex index(arrFW);
  for (const SiteFileItem& item : items) {
    // The first entry of the item's kind and version makes it a duplicate; a description
    // reaches only the entries of its name listed before that one.
    const size_t nDuplicate = index.FirstOf(item.nKind, item.strVersion);
    // A description item has kind 0 and an empty version, so its limit comes only from an entry of
    // kind 0 with an empty version. Otherwise every online entry of its name is reached.
    if (item.nType == 1)
      if (const std::vector<size_t>* pNamed = index.NamedLike(item.strFileName))
        Describe(item, *pNamed, nDuplicate, arrFW, requests);
    // Descriptions, and packages whose kind and version are already listed, add nothing.
    if (nDuplicate != CMergeIndex::npos || item.nType != 0) continue;
    auto pEntry = std::make_unique<CFWEntry>();
    CMyFWLib::ResetFWEntry(pEntry.get());
    pEntry->m_nKind = item.nKind;
    pEntry->m_strURL = strListingURL;
    pEntry->m_strFileName = item.strFileName;
    pEntry->m_strVersion = item.strVersion;
    pEntry->m_nSource = FW_SOURCE_ONLINE;
    pEntry->m_bBootloader = item.bBootloader;
    pEntry->m_nBootloaderDate = item.nBootloaderDate;
    // The new entry's position is arrFW.size() before the push. Indexing it at once makes a later
    // item of the same kind and version a duplicate. With sorted items, all new packages are
    // indexed before any description is matched.
    index.Add(*pEntry, arrFW.size());
    arrFW.push_back(std::move(pEntry));
  }
}

void MergeListing(const CMyFWLib& lib, const CString& strListingURL, CListingScanner& scanner, CFWEntryArray& arrFW,
                  const DescriptionFetch& fetch) {
  std::vector<SiteFileItem>& items = scanner.Items();
  // A listing refused whole (too large) has no items left: nothing of it is taken.
  if (scanner.Dropped() && !items.empty())
    lib.LogFormat(L"CCMyFWLib::GetFWArrayFromMySite(): the listing names %u files; only the first %u are taken\n",
                  static_cast<unsigned>(items.size() + scanner.Dropped()), static_cast<unsigned>(items.size()));
  // Sorting before the merge puts descriptions after all packages, so they can also reach packages
  // added by this listing.
  SortSiteItems(items);
  CDescriptionRequests requests(fetch);
  MergeSiteItems(strListingURL, items, arrFW, requests);
  LogUnfetched(lib, L"CCMyFWLib::GetFWArrayFromMySite()", requests);
}

// Feed's result is ignored, so an overlong text run is cut and scanning goes on. The fetch always
// returns 0, so descriptions stay empty. The list starts empty, so the size is the number of
// packages added.
size_t ScanListingBytes(const unsigned char* pData, size_t nSize) {
  CListingScanner scanner;
  for (size_t i = 0; i < nSize; ++i) scanner.Feed(pData[i]);
  SortSiteItems(scanner.Items());
  CFWEntryArray arrFW;
  MergeSiteItems(L"listing", scanner.Items(), arrFW, [](const CString&, CString&) { return 0; });
  return arrFW.size();
}

// Kinds 7 to 14 take their version from the package name, with build kind 1 and no bootloader
// date. Other names use the file-name rule. Example: "RIVAZIVE_20120928_v3.zip" has kind 0 from
// GetFWKind, but it reads as "Bootloader V3" with date 20120928, so it becomes kind 1.
int CMyFWLib::GetFWKindAndVersion(const CString& strName, CString& strVersion, long long& nVersion, int& nBuildKind,
                                  int& nBootloaderDate) {
  int nKind = GetFWKind(strName, nVersion);
  if (nKind >= 7 && nKind <= 14) {
    strVersion = GetPackageVersionFromName(strName);
    nBootloaderDate = 0;
    nBuildKind = 1;
    return nKind;
  }
  CString strFileName;
  strVersion = GetVersionFromFileName(strName, strFileName, &nBootloaderDate, nBuildKind);
  if (nKind == 0 && nBootloaderDate > 0) nKind = 1;
  return nKind;
}
