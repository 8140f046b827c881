#include "updates/CCardInstall.h"

#include <atomic>
#include <cwchar>

#include "core/DigitGroups.h"
#include "core/ZipArchive.h"
#include "platform/system/CardFiles.h"
#include "platform/system/Volumes.h"
#include "updates/CMyFWLib.h"

namespace {

// Names this install gives its files until they take their own; a card never holds them for
// long, and a name in use is skipped.
constexpr int kNameTries = 64;

CString FolderOf(const CString& strPath) { return strPath.Left(strPath.ReverseFind(L'\\') + 1); }

// A new file is written under a name of the first form; an old file steps aside under one
// of the second, so that a clean-up after a cut-short install can tell the install's own
// files from the camera's.
constexpr wchar_t kNewFileStart[] = L"~KV";
constexpr wchar_t kSetAsideStart[] = L"~KO";
constexpr wchar_t kTemporaryEnd[] = L".TMP";
constexpr int kTemporaryDigits = 4;

CString TemporaryName(const CString& strFolder, const wchar_t* pszStart) {
  static std::atomic<unsigned> s_nNext{::GetTickCount() ^ (::GetCurrentProcessId() << 8)};
  CString strName;
  strName.Format(L"%s%s%04X%s", strFolder.GetString(), pszStart, s_nNext++ & 0xFFFF, kTemporaryEnd);
  return strName;
}

bool IsNameOfForm(const CString& strName, const wchar_t* pszStart) {
  const int nStart = static_cast<int>(wcslen(pszStart));
  if (strName.GetLength() != nStart + kTemporaryDigits + static_cast<int>(wcslen(kTemporaryEnd))) return false;
  if (strName.Left(nStart) != pszStart || strName.Mid(nStart + kTemporaryDigits) != kTemporaryEnd) return false;
  for (int i = nStart; i < nStart + kTemporaryDigits; ++i)
    if (!IsUpperHexDigit(strName[i])) return false;
  return true;
}

// The files of a folder whose names have the form.
std::vector<CString> FilesOfForm(const CString& strFolder, const wchar_t* pszStart) {
  std::vector<CString> paths;
  WIN32_FIND_DATAW data;
  HANDLE hFind = sys::CardFiles().FindFirst(strFolder + pszStart + L"????" + kTemporaryEnd, &data);
  if (hFind == INVALID_HANDLE_VALUE) return paths;
  do {
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsNameOfForm(data.cFileName, pszStart))
      paths.push_back(strFolder + data.cFileName);
  } while (sys::CardFiles().FindNext(hFind, &data));
  sys::CardFiles().FindClose(hFind);
  return paths;
}

bool IsNameTaken(DWORD dwError) { return dwError == ERROR_FILE_EXISTS || dwError == ERROR_ALREADY_EXISTS; }

// A new file of a name nobody had; empty when the card refuses.
CString CreateTemporary(const CString& strFolder, HANDLE* phFile) {
  for (int i = 0; i < kNameTries; ++i) {
    CString strName = TemporaryName(strFolder, kNewFileStart);
    HANDLE h = sys::CardFiles().Open(strName, GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
    if (h != INVALID_HANDLE_VALUE) {
      *phFile = h;
      return strName;
    }
    if (!IsNameTaken(::GetLastError())) break;
  }
  return CString();
}

// The old file of a name moves to a name nobody had; empty when the card refuses.
CString MoveAside(const CString& strPath) {
  for (int i = 0; i < kNameTries; ++i) {
    CString strName = TemporaryName(FolderOf(strPath), kSetAsideStart);
    if (sys::CardFiles().Move(strPath, strName, MOVEFILE_WRITE_THROUGH)) return strName;
    if (!IsNameTaken(::GetLastError())) break;
  }
  return CString();
}

bool GetAttributes(const CString& strPath, WIN32_FILE_ATTRIBUTE_DATA& data) {
  return sys::CardFiles().Attributes(strPath, &data) != FALSE;
}

bool IsFile(const CString& strPath) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  return GetAttributes(strPath, data) && !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

ULONGLONG FileSize(const CString& strPath) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetAttributes(strPath, data)) return ~0ULL;
  return (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// An old file goes, read-only or not; false when the card keeps it.
bool RemoveOldFile(const CString& strPath) {
  return !CMyFWLib::FileExists(strPath) || sys::CardFiles().Delete(strPath);
}

// Errors of the card itself, as opposed to a package item that does not unzip.
bool IsCardError(DWORD dwError) {
  switch (dwError) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_WRITE_PROTECT:
    case ERROR_WRITE_FAULT:
    case ERROR_NOT_READY:
    case ERROR_DEVICE_REMOVED:
    case ERROR_GEN_FAILURE:
      return true;
    default:
      return false;
  }
}

// The card's cluster in bytes. A card that does not tell is counted with clusters as large
// as cards commonly have, so that many small files are not taken for a few bytes.
constexpr ULONGLONG kAssumedCluster = 32 * 1024;

ULONGLONG ClusterBytes(const CString& strRoot) {
  DWORD nSectors = 0, nBytes = 0, nFree = 0, nTotal = 0;
  if (!sys::Volumes().DiskClusters(strRoot, &nSectors, &nBytes, &nFree, &nTotal) || !nSectors || !nBytes)
    return kAssumedCluster;
  return static_cast<ULONGLONG>(nSectors) * nBytes;
}

}  // namespace

bool CCardInstall::Fits(const std::vector<ULONGLONG>& sizes, int nFolders) const {
  const CString strRoot = m_strDriveRoot.Left(3);
  ULARGE_INTEGER available = {}, total = {}, totalFree = {};
  if (!sys::Volumes().DiskFreeSpace(strRoot, &available, &total, &totalFree)) return true;
  const ULONGLONG nCluster = ClusterBytes(strRoot);
  ULONGLONG nNeeded = nCluster * static_cast<ULONGLONG>(nFolders);
  for (ULONGLONG nSize : sizes) nNeeded += (nSize + nCluster - 1) / nCluster * nCluster;
  return nNeeded < available.QuadPart;
}

bool CCardInstall::MakeFolderFor(const CString& strPath) {
  for (int n = strPath.Find(L'\\', m_strDriveRoot.GetLength()); n >= 0; n = strPath.Find(L'\\', n + 1)) {
    const CString strFolder = strPath.Left(n);
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (GetAttributes(strFolder, data)) {
      if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
      continue;
    }
    if (!sys::CardFiles().MakeFolder(strFolder)) return false;
    m_folders.push_back(strFolder);
  }
  return true;
}

CCardInstall::Written CCardInstall::Write(ZipHandle* pPackage, int nIndex, const CString& strFinal, ULONGLONG nSize,
                                          DWORD dwCrc) {
  HANDLE hFile = INVALID_HANDLE_VALUE;
  const CString strTemp = MakeFolderFor(strFinal) ? CreateTemporary(FolderOf(strFinal), &hFile) : CString();
  if (strTemp.IsEmpty()) return kCardFault;
  ::SetLastError(0);
  const int nResult = UnzipZipItem(pPackage, nIndex, hFile, 0, kZipFileHandle);
  const DWORD dwError = ::GetLastError();
  const bool bFlushed = nResult == kZipOk && ::FlushFileBuffers(hFile);
  sys::CardFiles().Close(hFile);
  Written written = kWritten;
  if (nResult != kZipOk)
    written = IsCardError(dwError) ? kCardFault : kNoItem;
  else if (!bFlushed)
    written = kCardFault;
  else if (FileSize(strTemp) != nSize || !CMyFWLib::IsFileCrcEqual(strTemp, dwCrc))
    written = kDamaged;
  if (written != kWritten) {
    sys::CardFiles().Delete(strTemp);
    return written;
  }
  m_files.push_back({strTemp, strFinal, CString(), false});
  return kWritten;
}

bool CCardInstall::Commit() {
  // The old files step aside first: a name the card then refuses gets its old file back.
  for (File& file : m_files) {
    if (!IsFile(file.strFinal)) continue;
    file.strOld = MoveAside(file.strFinal);
    if (file.strOld.IsEmpty()) {
      Discard();
      return false;
    }
  }
  for (File& file : m_files) {
    file.bInPlace = sys::CardFiles().Move(file.strTemp, file.strFinal, MOVEFILE_WRITE_THROUGH) != FALSE;
    if (!file.bInPlace || !CMyFWLib::FileExists(file.strFinal)) {
      Discard();
      return false;
    }
  }
  m_bCommitted = true;
  for (const File& file : m_files)
    if (!file.strOld.IsEmpty() && !RemoveOldFile(file.strOld)) LogStranded(file);
  for (const CString& strPath : m_removals) {
    bool bWritten = false;
    for (const File& file : m_files) bWritten = bWritten || file.strFinal.CompareNoCase(strPath) == 0;
    if (bWritten || RemoveOldFile(strPath)) continue;
    m_pLog->LogFormat(L"CopyFirmwareToCamera - %s could not be removed", strPath.GetString());
    m_kept.push_back(strPath);
  }
  return true;
}

bool CCardInstall::IsTemporaryName(const CString& strName) { return IsNameOfForm(strName, kNewFileStart); }

bool CCardInstall::IsSetAsideName(const CString& strName) { return IsNameOfForm(strName, kSetAsideStart); }

int CCardInstall::RemoveLeftovers(const CString& strFolder) {
  int nRemoved = 0;
  for (const CString& strPath : FilesOfForm(strFolder, kNewFileStart))
    if (sys::CardFiles().Delete(strPath)) ++nRemoved;
  return nRemoved;
}

std::vector<CString> CCardInstall::SetAsideFiles(const CString& strFolder) {
  return FilesOfForm(strFolder, kSetAsideStart);
}

void CCardInstall::Discard() {
  if (m_bCommitted) return;
  for (auto it = m_files.rbegin(); it != m_files.rend(); ++it) {
    sys::CardFiles().Delete(it->bInPlace ? it->strFinal : it->strTemp);
    if (!it->strOld.IsEmpty() && !sys::CardFiles().Move(it->strOld, it->strFinal, MOVEFILE_WRITE_THROUGH))
      LogStranded(*it);
  }
  m_files.clear();
  // Only empty folders go: what the card held before stays in them.
  for (auto it = m_folders.rbegin(); it != m_folders.rend(); ++it) sys::CardFiles().RemoveFolder(*it);
  m_folders.clear();
}

void CCardInstall::LogStranded(const File& file) const {
  m_pLog->LogFormat(L"CopyFirmwareToCamera - the old %s stays on the card as %s", file.strFinal.GetString(),
                    file.strOld.GetString());
}
