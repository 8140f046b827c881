#include "updates/FWListing.h"

#include <algorithm>
#include <cstring>

#include "updates/CMyFWLib.h"
#include "updates/FWPaths.h"
#include "updates/ReplyReading.h"

bool CListingScanner::Feed(BYTE b) {
  if (b == '<') {
    m_bInTag = true;
    Judge();
    m_strText.Empty();
  } else if (b == '>') {
    m_bInTag = false;
  } else if (!m_bInTag) {
    if (static_cast<ULONGLONG>(m_strText.GetLength()) >= kCapLine) return false;
    m_strText += static_cast<wchar_t>(b);
  }
  return true;
}

void CListingScanner::Judge() {
  const CString& strName = m_strText;
  if (strName.GetLength() <= 4 || strName[0] == L'.') return;
  CString strExtension = Lower(strName.Right(4));
  SiteFileItem item;
  item.strFileName = strName;
  if (strExtension == L".txt") {
    item.nType = 1;
    item.strSortKey.Format(L"%02d %d %s", 2, 0, strName.GetString());
    m_items.push_back(item);
    return;
  }
  if (strExtension != L".zip") return;
  long long nVersion = 0;
  int nBuildKind = 0;
  item.nKind = CMyFWLib::GetFWKindAndVersion(strName, item.strVersion, nVersion, nBuildKind, item.nBootloaderDate);
  if (item.nKind == 0) return;
  if (item.nKind == 3) {
    CString strVersion = item.strVersion;
    if (!strVersion.IsEmpty() && strVersion[0] == L'v') strVersion.Delete(0);
    item.strVersion.Format(L"%s %s", L"O2 APP FW", strVersion.GetString());
  }
  item.bBootloader = item.nBootloaderDate > 0 && item.nKind == 1;
  item.strSortKey.Format(L"%02d %d %s", item.bBootloader ? 0 : 1, item.nKind, item.strVersion.GetString());
  m_items.push_back(item);
}

void SortSiteItems(std::vector<SiteFileItem>& items) {
  std::stable_sort(items.begin(), items.end(), [](const SiteFileItem& a, const SiteFileItem& b) {
    return a.strSortKey.str() < b.strSortKey.str();
  });
}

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
  CString strText = AnsiToWide(pBytes, static_cast<int>(strnlen(pBytes, nSize)));
  FixLineBreaks(strText, true);
  return strText;
}

void CollapseBlankLines(CString& strText) {
  while (strText.Find(L"\r\n\r\n") >= 0) strText.Replace(L"\r\n\r\n", L"\r\n");
}

namespace {

bool SameBaseName(const CString& strEntry, const CString& strItem) {
  if (strEntry.GetLength() <= 3 || strEntry.GetLength() != strItem.GetLength()) return false;
  int n = strEntry.GetLength() - 4;
  return Lower(strEntry.Left(n)) == Lower(strItem.Left(n));
}

bool IsDuplicate(const SiteFileItem& item, const CFWEntry& entry) {
  return entry.m_nKind == item.nKind && Lower(entry.m_strVersion) == Lower(item.strVersion);
}

}  // namespace

void MergeSiteItems(const CString& strListingURL, const std::vector<SiteFileItem>& items, CFWEntryArray& arrFW,
                    const DescriptionFetch& fetch) {
  for (const SiteFileItem& item : items) {
    // The walk meets the entries in list order: a duplicate ends it, and a description goes
    // to every online entry of the same name before that.
    bool bDuplicate = false, bFetched = false;
    CString strText;
    for (const auto& p : arrFW) {
      if (IsDuplicate(item, *p)) {
        bDuplicate = true;
        break;
      }
      if (item.nType != 1 || p->m_nSource != FW_SOURCE_ONLINE || !SameBaseName(p->m_strFileName, item.strFileName))
        continue;
      if (!bFetched) {
        bFetched = true;
        if (fetch(item.strFileName, strText) < 1) strText.Empty();
        CollapseBlankLines(strText);
      }
      p->m_strDescription = strText;
    }
    if (bDuplicate || item.nType != 0) continue;
    auto pEntry = std::make_unique<CFWEntry>();
    CMyFWLib::ResetFWEntry(pEntry.get());
    pEntry->m_nKind = item.nKind;
    pEntry->m_strURL = strListingURL;
    pEntry->m_strFileName = item.strFileName;
    pEntry->m_strVersion = item.strVersion;
    pEntry->m_nSource = FW_SOURCE_ONLINE;
    pEntry->m_bBootloader = item.bBootloader;
    pEntry->m_nBootloaderDate = item.nBootloaderDate;
    arrFW.push_back(std::move(pEntry));
  }
}

size_t ScanListingBytes(const unsigned char* pData, size_t nSize) {
  CListingScanner scanner;
  for (size_t i = 0; i < nSize; ++i) scanner.Feed(pData[i]);
  SortSiteItems(scanner.Items());
  CFWEntryArray arrFW;
  MergeSiteItems(L"listing", scanner.Items(), arrFW, [](const CString&, CString&) { return 0; });
  return arrFW.size();
}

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
