#pragma once
// The maker's listing reply: the file names standing between tags, turned into package and
// description items, sorted and merged into a firmware list.
#include <windows.h>

#include <cstddef>
#include <functional>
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

// Adds the packages that are not in the list yet and gives online entries the text of
// their description file.
void MergeSiteItems(const CString& strListingURL, const std::vector<SiteFileItem>& items, CFWEntryArray& arrFW,
                    const DescriptionFetch& fetch);

class CMyFWLib;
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
