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

// Fed one byte of the reply at a time; a text item is judged when the next "<" arrives.
class CListingScanner {
 public:
  // False once a text item is longer than kCapLine: no listing names such a file.
  bool Feed(BYTE b);
  std::vector<SiteFileItem>& Items() { return m_items; }

 private:
  void Judge();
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

// Line breaks of a description: a bare line feed gets a carriage return in front (the last
// character is not looked at when bSkipLast); blank lines are dropped by the collapse.
void FixLineBreaks(CString& strText, bool bSkipLast);
void CollapseBlankLines(CString& strText);

// A description's bytes up to the first zero, through the ANSI code page, line breaks fixed.
CString DescriptionFromBytes(const char* pBytes, size_t nSize);

// The scanner, sort and merge over a reply in memory, without fetching descriptions (the
// entry point for fuzzing listing replies). Returns the number of entries added.
size_t ScanListingBytes(const unsigned char* pData, size_t nSize);
