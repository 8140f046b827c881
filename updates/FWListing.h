#pragma once
// The maker's listing reply: the file names standing between tags, turned into package and
// description items, sorted and merged into a firmware list.
#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/CString.h"
#include "updates/CFWEntry.h"

struct SiteFileItem {
  int nType = 0;  // 0 package (".zip"), 1 description (".txt")
  int nKind = 0;
  CString strFileName;
  CString strVersion;
  int bBootloader = 0;
  int nBootloaderDate = 0;
  CString strSortKey;
};

// The files taken from one listing. The maker's folder holds a package and a description
// per release of each of fourteen models, a few thousand files at the most; a listing that
// names more than this is no real listing, and its first files are all that is taken.
constexpr size_t kMaxListingItems = 20000;

// Fed one byte of the reply at a time; a text item is judged when the next "<" arrives.
class CListingScanner {
 public:
  explicit CListingScanner(size_t nMaxItems = kMaxListingItems) : m_nMaxItems(nMaxItems) {}
  // False once a text item is longer than kCapLine: no listing names such a file.
  bool Feed(BYTE b);
  std::vector<SiteFileItem>& Items() { return m_items; }
  // The names that would have become items but came after the items were full.
  size_t Dropped() const { return m_nDropped; }

 private:
  void Judge();
  // The item, unless the items are full.
  void Take(SiteFileItem&& item);
  size_t m_nMaxItems;
  size_t m_nDropped = 0;
  bool m_bInTag = false;
  CString m_strText;
  std::vector<SiteFileItem> m_items;
};

// Packages first (#16 bootloaders before the others), descriptions last.
void SortSiteItems(std::vector<SiteFileItem>& items);

// Fetches a description by file name; a result below 1 leaves the text unused.
using DescriptionFetch = std::function<int(const CString& strFileName, CString& strText)>;

// The descriptions one list read may ask the server for. Each is a request on the caller's
// thread, and a real listing or forum page describes a handful of packages.
constexpr size_t kMaxDescriptionRequests = 32;

// The descriptions of one list read: each name is fetched once, and no more than the cap of
// names are fetched; a text that cannot be fetched is empty.
class CDescriptionRequests {
 public:
  explicit CDescriptionRequests(DescriptionFetch fetch, size_t nMaxRequests = kMaxDescriptionRequests)
      : m_fetch(std::move(fetch)), m_nMaxRequests(nMaxRequests) {}
  // False, with the text empty, when the name would need a request past the cap.
  bool Get(const CString& strName, CString& strText);
  // The names left unfetched because the requests were spent.
  size_t Unfetched() const { return m_unfetched.size(); }
  size_t MaxRequests() const { return m_nMaxRequests; }

 private:
  DescriptionFetch m_fetch;
  size_t m_nMaxRequests;
  std::unordered_map<std::wstring, CString> m_texts;
  std::unordered_set<std::wstring> m_unfetched;
};

// Adds the packages that are not in the list yet and gives online entries the text of
// their description file, fetched through the requests.
void MergeSiteItems(const CString& strListingURL, const std::vector<SiteFileItem>& items, CFWEntryArray& arrFW,
                    CDescriptionRequests& requests);
// The same with requests of its own under the cap of one listing.
void MergeSiteItems(const CString& strListingURL, const std::vector<SiteFileItem>& items, CFWEntryArray& arrFW,
                    const DescriptionFetch& fetch);

// An entry's kind and version text as one key of a merge's index.
struct KindVersion {
  int nKind;
  std::wstring strVersion;
  bool operator==(const KindVersion& o) const { return nKind == o.nKind && strVersion == o.strVersion; }
};
struct KindVersionHash {
  size_t operator()(const KindVersion& k) const { return std::hash<std::wstring>()(k.strVersion) * 31 + k.nKind; }
};

class CMyFWLib;
// The log line of a list read whose descriptions went past the requests' cap (nothing when
// none did).
void LogUnfetched(const CMyFWLib& lib, const wchar_t* pszOperation, const CDescriptionRequests& requests);
// What both transports do with a listing read: its items sorted and merged; a listing that
// named more files than the scanner takes says so in the library's log.
void MergeListing(const CMyFWLib& lib, const CString& strListingURL, CListingScanner& scanner, CFWEntryArray& arrFW,
                  const DescriptionFetch& fetch);

// Line breaks of a description: a bare line feed gets a carriage return in front (the last
// character is not looked at when bSkipLast); blank lines are dropped by the collapse.
void FixLineBreaks(CString& strText, bool bSkipLast);
void CollapseBlankLines(CString& strText);

// A description's bytes up to the first zero, through the ANSI code page, line breaks fixed.
CString DescriptionFromBytes(const char* pBytes, size_t nSize);

// The scanner, sort and merge over a reply in memory into an empty list, without fetching
// descriptions. Returns the number of entries added.
size_t ScanListingBytes(const unsigned char* pData, size_t nSize);
