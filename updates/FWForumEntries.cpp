// Entries from the attachment blocks, direct links and paragraphs of a forum post page.
#include "updates/CMyFWLib.h"
#include "updates/FWAddresses.h"
#include "updates/FWForumParser.h"
#include "updates/FWListing.h"
#include "updates/FWPaths.h"

namespace {

// "#16 " and "#16" once, then every character a file name cannot hold.
CString CleanFileNameLine(CString strLine) {
  // The spaced form goes first so its blank goes with it: "A#16 B.zip" becomes "AB.zip", where the
  // three-character cut alone would leave "A B.zip".
  int nAt = strLine.Find(L"#16 ");
  if (nAt >= 0) strLine.Delete(nAt, 4);
  nAt = strLine.Find(L"#16");
  if (nAt >= 0) strLine.Delete(nAt, 3);
  for (const wchar_t* p = L"\"#%&*:<>?\\/{|}~"; *p; ++p) strLine.Remove(*p);
  return strLine;
}

CString Collapsed(CString strText) {
  CollapseBlankLines(strText);
  return strText;
}

}  // namespace

DescriptionFetch Orvian2Descriptions(CMyFWLib& lib) {
  // The lambda holds lib by reference, so the returned fetch must not be called once lib is gone.
  return [&lib](const CString& strLink, CString& strText) { return lib.GetO2Description(strLink, strText); };
}

struct CForumMerge::Found {
  CString strURL;
  CString strFileName;
  CString strVersion;
  CString strDescription;
  int nBootloaderDate = 0;
  int bBootloader = 0;
};

CForumMerge::CForumMerge(CMyFWLib& lib, CFWEntryArray& arrFW, int nKind, DescriptionFetch fetch, size_t nMaxItems,
                         size_t nMaxRequests)
    : m_lib(lib),
      m_arrFW(arrFW),
      m_nKind(nKind),
      m_bFetch(static_cast<bool>(fetch)),
      m_nMaxItems(nMaxItems),
      m_requests(std::move(fetch), nMaxRequests) {
  // The first entry of a kind and version is the one a version is found as.
  for (size_t i = 0; i < arrFW.size(); ++i)
    m_listed.emplace(KindVersion{arrFW[i]->m_nKind, arrFW[i]->m_strVersion.str()}, i);
}

CFWEntry* CForumMerge::Listed(const CString& strVersion, int nKind) const {
  auto it = m_listed.find(KindVersion{nKind, strVersion.str()});
  return it == m_listed.end() ? nullptr : m_arrFW[it->second].get();
}

// A page that names more files than a list takes is no real post: its first files are taken,
// as a listing's are, and those after them are counted, not merged.
bool CForumMerge::Take() {
  // Every file offered counts, taken or dropped: with a cap of 3 and five files, three are taken
  // and m_nDropped ends at 2.
  if (m_nTaken >= m_nMaxItems) {
    ++m_nDropped;
    return false;
  }
  ++m_nTaken;
  return true;
}

void CForumMerge::Append(std::unique_ptr<CFWEntry> pEntry) {
  // The index is the list's size before push_back; emplace leaves an existing key alone, so an
  // earlier entry of that kind and version stays the one found.
  m_listed.emplace(KindVersion{pEntry->m_nKind, pEntry->m_strVersion.str()}, m_arrFW.size());
  m_arrFW.push_back(std::move(pEntry));
}

void CForumMerge::LogLeftOut(const wchar_t* pszOperation) const {
  if (m_nDropped)
    m_lib.LogFormat(L"%s: the page names %u files; only the first %u are taken\n", pszOperation,
                    static_cast<unsigned>(m_nTaken + m_nDropped), static_cast<unsigned>(m_nMaxItems));
  LogUnfetched(m_lib, pszOperation, m_requests);
}

// A found version only takes a longer caption; a new one becomes an entry when it is a zip.
void CForumMerge::Merge(const Found& found, const wchar_t* pszView) {
  // A block without a version never reaches Take and uses up no cap; a version already listed does
  // use it.
  if (found.strVersion.IsEmpty() || !Take()) return;
  if (CFWEntry* pFound = Listed(found.strVersion, m_nKind)) {
    bool bLonger = found.strDescription.GetLength() > pFound->m_strDescription.GetLength();
    // A bootloader takes the caption only from its own variant: the old name's characters 18 and
    // 19, lower-cased, must start with 'v' and appear in the new name, so an old name under 22
    // characters never takes one.
    if (Contains(found.strVersion, L"Bootloader")) {
      const CString& strOld = pFound->m_strFileName;
      CString strMark = strOld.GetLength() >= 22 ? Lower(strOld.Mid(18, 2)) : CString();
      bLonger = bLonger && !strMark.IsEmpty() && strMark[0] == L'v' && Contains(Lower(found.strFileName), strMark);
    }
    if (bLonger) pFound->m_strDescription = Collapsed(found.strDescription);
    return;
  }
  // "Fluid/Default" starts with 'F' and logs ExtractFileNames(); "Classic" logs
  // ExtractFileNames2().
  m_lib.LogFormat(L"%s. Found [%s] in '%s' View", pszView[0] == L'F' ? L"ExtractFileNames()" : L"ExtractFileNames2()",
                  found.strFileName.GetString(), pszView);
  if (!Contains(Lower(found.strFileName), L".zip")) return;
  auto pEntry = std::make_unique<CFWEntry>();
  CMyFWLib::ResetFWEntry(pEntry.get());
  pEntry->m_nKind = m_nKind;
  pEntry->m_strURL = found.strURL;
  pEntry->m_strFileName = found.strFileName;
  pEntry->m_strVersion = found.strVersion;
  pEntry->m_strDescription = found.strDescription;
  pEntry->m_bBootloader = found.bBootloader;
  pEntry->m_nBootloaderDate = found.nBootloaderDate;
  pEntry->m_nSource = FW_SOURCE_ONLINE;
  Append(std::move(pEntry));
}

void CForumMerge::Orvian2Links(const LineBlock& lines) {
  for (const CString& strLine : lines) {
    CString strPartLink = LinkOfLine(strLine);
    CString strPlain = Lower(strPartLink);
    strPlain.Replace(L"%20", L" ");
    // The test runs on a lower-cased copy with %20 as blanks; a ".zip" at position 0 is passed
    // over as well.
    if (strPartLink.IsEmpty() || strPlain.Find(L".zip") < 1) continue;
    CString strFileName;
    int n1 = 0, n2 = 0;
    CString strVersion = CMyFWLib::GetO2VersionFromName(strPartLink, strFileName, n1, n2);
    // A link that names no Orvian2 part has no version and is no package of ours.
    if (strVersion.IsEmpty() || !Take() || Listed(strVersion, 3)) continue;
    auto pEntry = std::make_unique<CFWEntry>();
    CMyFWLib::ResetFWEntry(pEntry.get());
    pEntry->m_nKind = 3;
    pEntry->m_strURL = strPartLink;
    pEntry->m_strURL.Replace(L"%20", L" ");
    pEntry->m_strFileName.Format(L"%s.zip", strVersion.GetString());
    pEntry->m_strVersion = strVersion;
    pEntry->m_nSource = FW_SOURCE_ONLINE;
    // The description comes through m_requests, built with nMaxRequests; without a fetch it stays
    // empty.
    if (m_bFetch) m_requests.Get(pEntry->m_strURL, pEntry->m_strDescription);
    Append(std::move(pEntry));
  }
}

void CForumMerge::Attachment(const LineBlock& lines) {
  // Kind 3 takes the one-line blocks the line parser makes of direct links; other kinds need at
  // least five lines, so those blocks are dropped.
  if (lines.size() < (m_nKind == 3 ? 1u : 5u)) return;
  CString strLink = LinkOfLine(lines[0]);
  if (strLink.IsEmpty()) return;
  // An Orvian2 block without "attachmentid" is no attachment: each of its lines is read as a link
  // of its own.
  if (m_nKind == 3 && !Contains(strLink, L"attachmentid")) {
    Orvian2Links(lines);
    return;
  }

  Found found;
  found.strURL = ForumBaseAddress() + strLink;
  bool bInDivision = false, bName = false, bCaption = false;
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    const CString& strLine = lines[i];
    if (Contains(strLine, L"<div")) {
      bInDivision = true;
      bName = bCaption = false;
    }
    if (Contains(strLine, L"</div>")) {
      bInDivision = bName = bCaption = false;
      continue;
    }
    if (bInDivision && Contains(strLine, L"<div class=\"attach_filename\">")) {
      bName = true;
      continue;
    }
    if (bInDivision && Contains(strLine, L"<div class=\"attach_caption\">")) {
      bCaption = true;
      continue;
    }
    if (bName) {
      CString strName = CleanFileNameLine(strLine);
      int nBuildKind = 0, n1 = 0, n2 = 0;
      // Each line under a filename mark derives the version again, so the last one before "</div>"
      // wins; the date is cleared first so no earlier line's date stays.
      found.nBootloaderDate = 0;
      found.strVersion = m_nKind == 3 ? CMyFWLib::GetO2VersionFromName(strName, found.strFileName, n1, n2)
                                      : CMyFWLib::GetVersionFromFileName(strName, found.strFileName,
                                                                         &found.nBootloaderDate, nBuildKind);
    }
    if (bCaption) {
      if (!found.strDescription.IsEmpty()) found.strDescription += L' ';
      found.strDescription += strLine;
    }
  }
  found.bBootloader = Contains(found.strVersion, L"Bootloader") ? 1 : 0;
  Merge(found, L"Fluid/Default");
}

void CForumMerge::Paragraph(const LineBlock& lines) {
  if (lines.empty()) return;
  CString strLink = LinkOfLine(lines[0]);
  if (strLink.IsEmpty()) return;
  Found found;
  found.strURL = ForumBaseAddress() + strLink;

  CString strFirst = lines[0];
  // LinkOfLine took strLink from this line, so Find cannot fail; what is left starts right after
  // the link.
  strFirst = strFirst.Mid(strFirst.Find(strLink) + strLink.GetLength());
  // The file name is the text after the tag's '>' up to "</a>"; without either, the version stays
  // empty and Merge skips the paragraph.
  int nClose = strFirst.Find(L'>');
  if (nClose >= 0) {
    strFirst = strFirst.Mid(nClose + 1);
    int nEnd = strFirst.Find(L"</a>");
    if (nEnd >= 0) {
      int nBuildKind = 0;
      found.strVersion =
          CMyFWLib::GetVersionFromFileName(strFirst.Left(nEnd), found.strFileName, &found.nBootloaderDate, nBuildKind);
    }
  }
  if (lines.size() > 1) {
    CString strSecond = lines[1];
    // The description is the second line's text after its first '>' up to "</span>".
    int nOpen = strSecond.Find(L'>');
    if (nOpen >= 0) {
      strSecond = strSecond.Mid(nOpen + 1);
      int nEnd = strSecond.Find(L"</span>");
      if (nEnd >= 0) found.strDescription = strSecond.Left(nEnd);
    }
  }
  Merge(found, L"Classic");
}

void CMyFWLib::ExtractFileNames(const std::vector<CString>& lines, CFWEntryArray& arrFW, int bUseWinInet, int nKind) {
  // A nonzero bUseWinInet means no fetch. Each call builds its own merge, so the cap and drop
  // count restart for every block and keys are read from arrFW again.
  CForumMerge(*this, arrFW, nKind, bUseWinInet ? DescriptionFetch() : Orvian2Descriptions(*this)).Attachment(lines);
}

void CMyFWLib::ExtractFileNames2(const std::vector<CString>& lines, CFWEntryArray& arrFW, int nKind) {
  CForumMerge(*this, arrFW, nKind, DescriptionFetch()).Paragraph(lines);
}
