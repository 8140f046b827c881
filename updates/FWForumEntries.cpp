// Entries from the attachment blocks, direct links and paragraphs of a forum post page.
#include "updates/CMyFWLib.h"
#include "updates/FWAddresses.h"
#include "updates/FWForumParser.h"
#include "updates/FWListing.h"
#include "updates/FWPaths.h"

namespace {

// "#16 " and "#16" once, then every character a file name cannot hold.
CString CleanFileNameLine(CString strLine) {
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

CFWEntry* FindVersion(CFWEntryArray& arrFW, const CString& strVersion, int nKind) {
  for (const auto& p : arrFW)
    if (p->m_strVersion == strVersion && p->m_nKind == nKind) return p.get();
  return nullptr;
}

struct FoundAttachment {
  CString strURL;
  CString strFileName;
  CString strVersion;
  CString strDescription;
  int nBootloaderDate = 0;
  int bBootloader = 0;
};

// A found version only takes a longer caption; a new one becomes an entry when it is a zip.
void MergeAttachment(CMyFWLib& lib, CFWEntryArray& arrFW, int nKind, const FoundAttachment& found,
                     const wchar_t* pszView) {
  if (found.strVersion.IsEmpty()) return;
  if (CFWEntry* pFound = FindVersion(arrFW, found.strVersion, nKind)) {
    bool bLonger = found.strDescription.GetLength() > pFound->m_strDescription.GetLength();
    if (Contains(found.strVersion, L"Bootloader")) {
      const CString& strOld = pFound->m_strFileName;
      CString strMark = strOld.GetLength() >= 22 ? Lower(strOld.Mid(18, 2)) : CString();
      bLonger = bLonger && !strMark.IsEmpty() && strMark[0] == L'v' && Contains(Lower(found.strFileName), strMark);
    }
    if (bLonger) pFound->m_strDescription = Collapsed(found.strDescription);
    return;
  }
  lib.LogFormat(L"%s. Found [%s] in '%s' View", pszView[0] == L'F' ? L"ExtractFileNames()" : L"ExtractFileNames2()",
                found.strFileName.GetString(), pszView);
  if (!Contains(Lower(found.strFileName), L".zip")) return;
  auto pEntry = std::make_unique<CFWEntry>();
  CMyFWLib::ResetFWEntry(pEntry.get());
  pEntry->m_nKind = nKind;
  pEntry->m_strURL = found.strURL;
  pEntry->m_strFileName = found.strFileName;
  pEntry->m_strVersion = found.strVersion;
  pEntry->m_strDescription = found.strDescription;
  pEntry->m_bBootloader = found.bBootloader;
  pEntry->m_nBootloaderDate = found.nBootloaderDate;
  pEntry->m_nSource = FW_SOURCE_ONLINE;
  arrFW.push_back(std::move(pEntry));
}

}  // namespace

void CMyFWLib::ExtractFileNames(const std::vector<CString>& lines, CFWEntryArray& arrFW, int bUseWinInet, int nKind) {
  if (lines.size() < (nKind == 3 ? 1u : 5u)) return;
  CString strLink = LinkOfLine(lines[0]);
  if (strLink.IsEmpty()) return;

  if (nKind == 3 && !Contains(strLink, L"attachmentid")) {
    for (const CString& strLine : lines) {
      CString strPartLink = LinkOfLine(strLine);
      CString strPlain = Lower(strPartLink);
      strPlain.Replace(L"%20", L" ");
      if (strPartLink.IsEmpty() || strPlain.Find(L".zip") < 1) continue;
      CString strFileName;
      int n1 = 0, n2 = 0;
      CString strVersion = GetO2VersionFromName(strPartLink, strFileName, n1, n2);
      // A link that names no Orvian2 part has no version and is no package of ours.
      if (strVersion.IsEmpty() || FindVersion(arrFW, strVersion, 3)) continue;
      auto pEntry = std::make_unique<CFWEntry>();
      ResetFWEntry(pEntry.get());
      pEntry->m_nKind = 3;
      pEntry->m_strURL = strPartLink;
      pEntry->m_strURL.Replace(L"%20", L" ");
      pEntry->m_strFileName.Format(L"%s.zip", strVersion.GetString());
      pEntry->m_strVersion = strVersion;
      pEntry->m_nSource = FW_SOURCE_ONLINE;
      if (!bUseWinInet) GetO2Description(pEntry->m_strURL, pEntry->m_strDescription);
      arrFW.push_back(std::move(pEntry));
    }
    return;
  }

  FoundAttachment found;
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
      found.nBootloaderDate = 0;
      found.strVersion = nKind == 3
                             ? GetO2VersionFromName(strName, found.strFileName, n1, n2)
                             : GetVersionFromFileName(strName, found.strFileName, &found.nBootloaderDate, nBuildKind);
    }
    if (bCaption) {
      if (!found.strDescription.IsEmpty()) found.strDescription += L' ';
      found.strDescription += strLine;
    }
  }
  found.bBootloader = Contains(found.strVersion, L"Bootloader") ? 1 : 0;
  MergeAttachment(*this, arrFW, nKind, found, L"Fluid/Default");
}

void CMyFWLib::ExtractFileNames2(const std::vector<CString>& lines, CFWEntryArray& arrFW, int nKind) {
  if (lines.empty()) return;
  CString strLink = LinkOfLine(lines[0]);
  if (strLink.IsEmpty()) return;
  FoundAttachment found;
  found.strURL = ForumBaseAddress() + strLink;

  CString strFirst = lines[0];
  strFirst = strFirst.Mid(strFirst.Find(strLink) + strLink.GetLength());
  int nClose = strFirst.Find(L'>');
  if (nClose >= 0) {
    strFirst = strFirst.Mid(nClose + 1);
    int nEnd = strFirst.Find(L"</a>");
    if (nEnd >= 0) {
      int nBuildKind = 0;
      found.strVersion =
          GetVersionFromFileName(strFirst.Left(nEnd), found.strFileName, &found.nBootloaderDate, nBuildKind);
    }
  }
  if (lines.size() > 1) {
    CString strSecond = lines[1];
    int nOpen = strSecond.Find(L'>');
    if (nOpen >= 0) {
      strSecond = strSecond.Mid(nOpen + 1);
      int nEnd = strSecond.Find(L"</span>");
      if (nEnd >= 0) found.strDescription = strSecond.Left(nEnd);
    }
  }
  MergeAttachment(*this, arrFW, nKind, found, L"Classic");
}
