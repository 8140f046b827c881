#include "updates/FWDownloadSteps.h"

#include <mutex>
#include <string>

#include "platform/system/CardFiles.h"
#include "platform/system/TempNames.h"
#include "updates/CMyFWLib.h"
#include "updates/FWPaths.h"

bool IsMakerPackageName(const CString& strFileName) {
  return IsPlainFileName(strFileName) && strFileName.GetLength() > 4 && Lower(strFileName.Right(4)) == L".zip";
}

CString ForumTargetPath(const CFWEntry& entry) {
  CString strURL = Lower(entry.m_strURL);
  bool bAddZip =
      !Contains(strURL, L"attachmentid") && Contains(strURL, L".zip") && !Contains(Lower(entry.m_strFileName), L".zip");
  CString strPath;
  strPath.Format(bAddZip ? L"%s%s.zip" : L"%s%s", entry.m_strFolder.GetString(), entry.m_strFileName.GetString());
  return strPath;
}

CString O2DescriptionAddress(const CString& strLink) {
  const size_t nAt = Lower(strLink).str().rfind(L".zip");
  if (nAt == std::wstring::npos || nAt < 1) return CString();
  const int n = static_cast<int>(nAt);
  return strLink.Left(n) + L".txt" + strLink.Mid(n + 4);
}

bool ReachedLength(ULONGLONG nTotal, DWORD nLength, bool bAcceptNoLength) {
  if (nLength == kNoLength) return bAcceptNoLength;
  return nLength > 0 && nTotal == nLength;
}

CRunFile::~CRunFile() { Remove(); }

bool CRunFile::Create(const CString& strFolder, const wchar_t* pszPrefix) {
  Remove();
  m_hFile = sys::CreateUniqueTempFile(strFolder, pszPrefix, GENERIC_WRITE, 0, &m_strPath);
  return IsOpen();
}

void CRunFile::Close() {
  if (IsOpen()) sys::CardFiles().Close(m_hFile);
  m_hFile = INVALID_HANDLE_VALUE;
}

bool CRunFile::PutInPlace(const CString& strFinal) {
  Close();
  if (m_strPath.IsEmpty() ||
      !sys::CardFiles().Move(m_strPath, strFinal, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
    Remove();
    return false;
  }
  m_strPath.Empty();
  return true;
}

void CRunFile::Remove() {
  Close();
  if (!m_strPath.IsEmpty()) sys::CardFiles().Delete(m_strPath);
  m_strPath.Empty();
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

namespace {

constexpr int kPageCopyNames = 100;

// The copy this program made, in which folder, and the handle it was made with, held for
// as long as the program runs: later pages go through that handle while the copy still
// bears its name, never into a file that took the name since. Pages of the list thread and
// of the window's thread come here alike; one page at a time is copied.
std::mutex g_pageCopyLock;
CString g_strCopyFolder, g_strCopyPath;
HANDLE g_hCopy = INVALID_HANDLE_VALUE;
bool g_bCopyBusy = false;

CString PageCopyName(const CString& strFolder, int n) {
  CString strPath;
  if (n == 1)
    strPath.Format(L"%sKavrin.html", strFolder.GetString());
  else
    strPath.Format(L"%sKavrin-%d.html", strFolder.GetString(), n);
  return strPath;
}

// Whether the path names the file open on hFile. While the handle is held its file keeps
// its identity, so no other file can show the same one.
bool NamesHeldFile(const CString& strPath, HANDLE hFile) {
  BY_HANDLE_FILE_INFORMATION held = {}, named = {};
  if (!::GetFileInformationByHandle(hFile, &held)) return false;
  HANDLE hNamed =
      sys::CardFiles().Open(strPath, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
  if (hNamed == INVALID_HANDLE_VALUE) return false;
  const BOOL bKnown = ::GetFileInformationByHandle(hNamed, &named);
  sys::CardFiles().Close(hNamed);
  return bKnown && held.dwVolumeSerialNumber == named.dwVolumeSerialNumber &&
         held.nFileIndexHigh == named.nFileIndexHigh && held.nFileIndexLow == named.nFileIndexLow;
}

// Empties the held copy for the next page, through its handle.
bool EmptyHeldCopy(HANDLE hFile) {
  LARGE_INTEGER nStart = {};
  return sys::CardFiles().Seek(hFile, nStart, nullptr, FILE_BEGIN) && ::SetEndOfFile(hFile);
}

// Lets go of the held copy; one a page is being written into is closed by that page.
void DropHeldCopy() {
  if (g_hCopy != INVALID_HANDLE_VALUE && !g_bCopyBusy) sys::CardFiles().Close(g_hCopy);
  g_hCopy = INVALID_HANDLE_VALUE;
  g_bCopyBusy = false;
  g_strCopyPath.Empty();
}

// The copy of the folder, emptied for a new page, and its path; INVALID_HANDLE_VALUE when
// there is none to write (another page is being copied, or every name is taken), with the
// last path tried and its error. The copy is made new under the first free name; others
// may read, rename or remove it, but not write it. Once it no longer bears its name the
// next page makes a new one.
HANDLE TakePageCopy(const CString& strFolder, CString& strPath, DWORD& dwError) {
  std::lock_guard<std::mutex> lock(g_pageCopyLock);
  if (g_hCopy != INVALID_HANDLE_VALUE &&
      (g_strCopyFolder != strFolder || (!g_bCopyBusy && !NamesHeldFile(g_strCopyPath, g_hCopy))))
    DropHeldCopy();
  if (g_hCopy != INVALID_HANDLE_VALUE) {
    strPath = g_strCopyPath;
    if (g_bCopyBusy) {
      dwError = ERROR_SHARING_VIOLATION;
      return INVALID_HANDLE_VALUE;
    }
    if (!EmptyHeldCopy(g_hCopy)) {
      dwError = ::GetLastError();
      return INVALID_HANDLE_VALUE;
    }
    g_bCopyBusy = true;
    return g_hCopy;
  }
  g_strCopyFolder = strFolder;
  for (int n = 1; n <= kPageCopyNames; ++n) {
    strPath = PageCopyName(strFolder, n);
    // Read access to its attributes tells the file by its identity later.
    HANDLE h = sys::CardFiles().Open(strPath, GENERIC_WRITE | FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                     CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
    if (h != INVALID_HANDLE_VALUE) {
      g_strCopyPath = strPath;
      g_hCopy = h;
      g_bCopyBusy = true;
      return h;
    }
    dwError = ::GetLastError();
    if (dwError != ERROR_FILE_EXISTS && dwError != ERROR_ALREADY_EXISTS) break;
  }
  return INVALID_HANDLE_VALUE;
}

// The page is written: the copy stays held for the next one, or is closed when the
// program has let go of it meanwhile.
void ReturnPageCopy(HANDLE hFile) {
  std::lock_guard<std::mutex> lock(g_pageCopyLock);
  if (hFile == g_hCopy)
    g_bCopyBusy = false;
  else
    sys::CardFiles().Close(hFile);
}

}  // namespace

CPageCopy::CPageCopy(const CMyFWLib& lib)
    : m_pLib(&lib), m_bWanted(lib.m_bDumpHtml != 0), m_strFolder(lib.m_strLogFolder) {}

CPageCopy::~CPageCopy() {
  if (m_hFile != INVALID_HANDLE_VALUE) ReturnPageCopy(m_hFile);
}

void CPageCopy::Write(const void* p, UINT n) {
  if (!m_bWanted) return;
  if (!m_bTried) {
    m_bTried = true;
    // The copy's name depends on what the folder held when the program made it: the log
    // tells the user which file holds this page.
    CString strPath;
    DWORD dwError = 0;
    m_hFile = TakePageCopy(m_strFolder, strPath, dwError);
    if (m_hFile != INVALID_HANDLE_VALUE)
      m_pLib->LogFormat(L"Page copy: %s", strPath.GetString());
    else
      m_pLib->LogFormat(L"Page copy: none written (%s: error %u)", strPath.GetString(), dwError);
  }
  DWORD nWritten = 0;
  // A failing copy does not stop the reading.
  if (m_hFile != INVALID_HANDLE_VALUE) ::WriteFile(m_hFile, p, n, &nWritten, nullptr);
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
