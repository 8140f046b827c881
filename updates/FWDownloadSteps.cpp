#include "updates/FWDownloadSteps.h"

#include "updates/CMyFWLib.h"
#include "updates/FWPaths.h"

bool MakerTempName(const CString& strFileName, CString& strTempName) {
  if (!IsPlainFileName(strFileName) || strFileName.GetLength() <= 4 || Lower(strFileName.Right(4)) != L".zip")
    return false;
  strTempName.Format(L"%s.tmp", strFileName.Left(strFileName.GetLength() - 4).GetString());
  return true;
}

CString ForumTargetPath(const CFWEntry& entry) {
  CString strURL = Lower(entry.m_strURL);
  bool bAddZip =
      !Contains(strURL, L"attachmentid") && Contains(strURL, L".zip") && !Contains(Lower(entry.m_strFileName), L".zip");
  CString strPath;
  strPath.Format(bAddZip ? L"%s%s.zip" : L"%s%s", entry.m_strFolder.GetString(), entry.m_strFileName.GetString());
  return strPath;
}

bool ReachedLength(ULONGLONG nTotal, DWORD nLength, bool bAcceptNoLength) {
  if (nLength == kNoLength) return bAcceptNoLength;
  return nLength > 0 && nTotal == nLength;
}

bool ReplaceWithDownload(const CString& strDownload, const CString& strFinal) {
  if (::MoveFileExW(strDownload, strFinal, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) return true;
  ::DeleteFileW(strDownload);
  return false;
}

void MarkListedAsLocal(CFWEntryArray& arrFW, const CString& strFileName) {
  CString strLower = Lower(strFileName);
  for (const auto& p : arrFW) {
    if (Lower(p->m_strFileName) == strLower) {
      p->m_nSource = FW_SOURCE_LOCAL;
      return;
    }
  }
}

CPageCopy::CPageCopy(const CMyFWLib& lib) {
  if (!lib.m_bDumpHtml) return;
  CString strPath;
  strPath.Format(L"%s%s", lib.m_strLogFolder.GetString(), L"Kavrin.html");
  m_file.Open(strPath, CFile::modeCreate | CFile::modeWrite);
}

void CPageCopy::Write(const void* p, UINT n) {
  if (!m_file.IsOpen()) return;
  try {
    m_file.Write(p, n);
  } catch (CFileException&) {
    // A failing copy does not stop the reading.
  }
}

ReplyRead ReadPage(const ResponseReader& read, DWORD nAnnounced, DWORD nPiece, CPageCopy* pCopy,
                   const std::function<bool(BYTE)>& onByte) {
  return ReadReply(read, nAnnounced, kCapPage, nPiece, [&](const BYTE* p, DWORD n) {
    if (pCopy) pCopy->Write(p, n);
    for (DWORD i = 0; i < n; ++i)
      if (!onByte(p[i])) return false;
    return true;
  });
}

CString PageTooLargeText(const wchar_t* pszOperation, ReplyRead result) {
  return TooLargeLogText(pszOperation, result == ReplyRead::kStopped ? kCapLine : kCapPage);
}
