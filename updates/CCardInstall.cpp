#include "updates/CCardInstall.h"

#include <atomic>
#include <cwchar>
#include <string>

#include "core/CCrc32Dynamic.h"
#include "core/DigitGroups.h"
#include "core/ZipArchive.h"
#include "platform/system/CardFiles.h"
#include "platform/system/Volumes.h"
#include "updates/CMyFWLib.h"
#include "updates/CardInstallFiles.h"
#include "updates/FWCardNames.h"
#include "updates/FWPaths.h"

using namespace cardinstall;

namespace {

// Names this install gives its files until they take their own; a card never holds them for
// long, and a name in use is skipped.
constexpr int kNameTries = 64;

CString TemporaryName(const CString& strFolder, const wchar_t* pszStart) {
  static std::atomic<unsigned> s_nNext{::GetTickCount() ^ (::GetCurrentProcessId() << 8)};
  CString strName;
  strName.Format(L"%s%s%04X%s", strFolder.GetString(), pszStart, s_nNext++ & 0xFFFF, kTemporaryEnd);
  return strName;
}

bool IsNameTaken(DWORD dwError) { return dwError == ERROR_FILE_EXISTS || dwError == ERROR_ALREADY_EXISTS; }

ULONGLONG FileSize(const CString& strPath) {
  ULONGLONG nSize = 0, nWritten = 0;
  return LookUp(strPath, &nSize, &nWritten) == Found::kFile ? nSize : ~0ULL;
}

// A name of the form that nothing in the folder has now: only such a name goes into the
// record, as an arrival acts on what the record names. Empty when none turns up or the card
// does not answer.
CString FreeName(const CString& strFolder, const wchar_t* pszStart) {
  for (int i = 0; i < kNameTries; ++i) {
    const CString strName = TemporaryName(strFolder, pszStart);
    const Found found = LookUp(strName);
    if (found == Found::kNone) return strName;
    if (found == Found::kNoAnswer) break;
  }
  return CString();
}

// An old file goes, read-only or not; false when the card keeps it. A card that does not
// say whether the file is there has not said it is gone.
bool RemoveOldFile(const CString& strPath) {
  CMyFWLib::FileExists(strPath);  // clears a read-only attribute
  // Its folder is there: "no such path" is a card that went.
  return sys::CardFiles().Delete(strPath) || (::GetLastError() == ERROR_FILE_NOT_FOUND && IsGone(strPath));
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

CString Number(ULONGLONG n) {
  CString s;
  s.Format(L"%llu", n);
  return s;
}

CString Crc(DWORD dwCrc) {
  CString s;
  s.Format(L"%08lX", static_cast<unsigned long>(dwCrc));
  return s;
}

// One line of a record: its kind and fields, tab-separated.
CString Line(const wchar_t* pszKind, std::initializer_list<CString> fields) {
  CString strLine(pszKind);
  for (const CString& strField : fields) strLine += L'\t' + strField;
  return strLine + L'\n';
}

int LinesIn(const CString& strText) {
  int nLines = 0;
  for (int i = 0; i < strText.GetLength(); ++i) nLines += strText[i] == L'\n' ? 1 : 0;
  return nLines;
}

}  // namespace

bool CCardInstall::Fits(const std::vector<ULONGLONG>& sizes, int nFolders) const {
  const CString strRoot = m_strDriveRoot.Left(3);
  ULARGE_INTEGER available = {}, total = {}, totalFree = {};
  if (!sys::Volumes().DiskFreeSpace(strRoot, &available, &total, &totalFree)) return true;
  const ULONGLONG nCluster = ClusterBytes(strRoot);
  // The folders to make and the install's record take a cluster each.
  ULONGLONG nNeeded = nCluster * static_cast<ULONGLONG>(nFolders + 1);
  for (ULONGLONG nSize : sizes) nNeeded += (nSize + nCluster - 1) / nCluster * nCluster;
  return nNeeded < available.QuadPart;
}

CString CCardInstall::BelowRoot(const CString& strPath) const {
  const int nRoot = m_strDriveRoot.GetLength();
  if (strPath.GetLength() <= nRoot || strPath.Left(nRoot).CompareNoCase(m_strDriveRoot) != 0) return CString();
  return strPath.Mid(nRoot);
}

bool CCardInstall::SettleCard() {
  if (m_bSettled || m_hRecord != INVALID_HANDLE_VALUE) return true;
  // The card may have been in the PC since before the program started, or an install of a
  // moment ago may have left its record: either is settled first, as an arrival would, so
  // that no record is left beside this install's files to act on them later.
  const Settled settled = Settle(m_strDriveRoot, CardFolders(m_strDriveRoot), [this](const CString& strLine) {
    m_pLog->LogFormat(L"CopyFirmwareToCamera - %s", strLine.GetString());
  });
  if (settled.bRecordsStay) {
    m_pLog->LogFormat(L"CopyFirmwareToCamera - an earlier install's record stays on the card; nothing is written");
    m_kept = settled.kept;
    return false;
  }
  m_bSettled = true;
  return true;
}

bool CCardInstall::OpenRecord() {
  if (m_hRecord != INVALID_HANDLE_VALUE) return true;
  for (int i = 0; i < kNameTries; ++i) {
    const CString strName = TemporaryName(m_strDriveRoot, kRecordStart);
    HANDLE h = sys::CardFiles().Open(strName, GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
    if (h == INVALID_HANDLE_VALUE) {
      if (!IsNameTaken(::GetLastError())) return false;
      continue;
    }
    m_hRecord = h;
    m_strRecord = strName;
    if (Note(CString(kRecordHeader) + L'\n')) return true;
    // Nothing was done yet: a record without its first line names nothing.
    CloseRecord();
    sys::CardFiles().Delete(m_strRecord);
    return false;
  }
  return false;
}

bool CCardInstall::Note(const CString& strLines) {
  if (m_hRecord == INVALID_HANDLE_VALUE || m_bRecordCut) return false;
  const int nLines = LinesIn(strLines);
  const DWORD nBytes = static_cast<DWORD>(strLines.GetLength() * sizeof(wchar_t));
  // An arrival reads no more than this; room for the undone mark is always kept.
  const bool bUndone = strLines == kUndoneLine;
  const int nRoomLines = kMaxRecordLines - (bUndone ? 0 : 1);
  const DWORD nRoomBytes = kMaxRecordBytes - (bUndone ? 0 : static_cast<DWORD>(wcslen(kUndoneLine) * sizeof(wchar_t)));
  if (m_nRecordLines + nLines > nRoomLines || static_cast<ULONGLONG>(m_nRecordBytes) + nBytes > nRoomBytes) return false;
  sys::ICardFiles& files = sys::CardFiles();
  DWORD nWritten = 0;
  // A write that failed may have left part of a line: nothing more goes after it, or it would
  // make that part a line of another meaning.
  if (!files.Write(m_hRecord, strLines.GetString(), nBytes, &nWritten) || nWritten != nBytes || !files.Flush(m_hRecord)) {
    m_bRecordCut = true;
    return false;
  }
  m_nRecordLines += nLines;
  m_nRecordBytes += nBytes;
  return true;
}

void CCardInstall::CloseRecord() {
  if (m_hRecord == INVALID_HANDLE_VALUE) return;
  sys::CardFiles().Close(m_hRecord);
  m_hRecord = INVALID_HANDLE_VALUE;
}

bool CCardInstall::MakeFolderFor(const CString& strPath) {
  for (int n = strPath.Find(L'\\', m_strDriveRoot.GetLength()); n >= 0; n = strPath.Find(L'\\', n + 1)) {
    const CString strFolder = strPath.Left(n);
    // Only a folder the card says is not there is the install's: an arrival may remove it.
    const Found found = LookUp(strFolder);
    if (found == Found::kFolder) continue;
    if (found != Found::kNone || !Note(Line(L"F", {BelowRoot(strFolder)})) || !sys::CardFiles().MakeFolder(strFolder))
      return false;
    m_folders.push_back(strFolder);
  }
  return true;
}

// A new file of a name nobody had, named in the record before it is made; empty when the
// card refuses.
CString CCardInstall::CreateTemporary(const CString& strFinal, ULONGLONG nSize, DWORD dwCrc, HANDLE* phFile) {
  const CString strBelow = BelowRoot(strFinal);
  for (int i = 0; i < kNameTries; ++i) {
    const CString strName = FreeName(FolderOf(strFinal), kNewFileStart);
    if (strName.IsEmpty() || !Note(Line(L"T", {strBelow, FileNameOf(strName), Number(nSize), Crc(dwCrc)}))) break;
    HANDLE h = sys::CardFiles().Open(strName, GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
    if (h != INVALID_HANDLE_VALUE) {
      *phFile = h;
      return strName;
    }
    // Someone else's file took the name since: the record says so, and it is never touched.
    if (!IsNameTaken(::GetLastError()) || !Note(Line(L"X", {strBelow, FileNameOf(strName)}))) break;
  }
  return CString();
}

bool CCardInstall::HasRoomFor(const CString& strFinal) const {
  const CString strBelow = BelowRoot(strFinal);
  int nFolders = 0;
  for (int i = 0; i < strBelow.GetLength(); ++i) nFolders += strBelow[i] == L'\\' ? 1 : 0;
  // The header, the folders, the new file's line and where each old file steps aside, the
  // removals, the commit and undone marks.
  const int nFiles = static_cast<int>(m_files.size()) + 1;
  const int nLines = (m_nRecordLines ? m_nRecordLines : 1) + nFolders + 1 + nFiles + static_cast<int>(m_removals.size()) + 2;
  return nLines <= kMaxRecordLines;
}

CCardInstall::Written CCardInstall::Write(ZipHandle* pPackage, int nIndex, const CString& strFinal, ULONGLONG nSize,
                                          DWORD dwCrc) {
  // An arrival checks the new files of one install within its bounds.
  if (!HasRoomFor(strFinal) || nSize > kMaxCheckedBytesPerArrival - m_nNewBytes) {
    m_pLog->LogFormat(L"CopyFirmwareToCamera - the package has more files than one card install records");
    return kTooMany;
  }
  HANDLE hFile = INVALID_HANDLE_VALUE;
  const bool bReady = !BelowRoot(strFinal).IsEmpty() && SettleCard() && OpenRecord() && MakeFolderFor(strFinal);
  const CString strTemp = bReady ? CreateTemporary(strFinal, nSize, dwCrc, &hFile) : CString();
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
    if (!sys::CardFiles().Delete(strTemp)) m_bLeftovers = true;
    return written;
  }
  File file;
  file.strTemp = strTemp;
  file.strFinal = strFinal;
  m_files.push_back(file);
  m_nNewBytes += nSize;
  return kWritten;
}

// The record's line of where an old file steps aside, with what tells the file later.
CString CCardInstall::AsideLine(const File& file) const {
  return Line(L"O", {BelowRoot(file.strFinal), file.strAside, Number(file.nOldSize), Number(file.nOldWritten)});
}

// The old file of a name moves to its recorded name; when someone else took that name
// meanwhile, another free one is recorded first.
bool CCardInstall::StepAside(File& file) {
  for (int i = 0; i < kNameTries; ++i) {
    if (sys::CardFiles().Move(file.strFinal, FolderOf(file.strFinal) + file.strAside, MOVEFILE_WRITE_THROUGH)) {
      file.bAside = true;
      return true;
    }
    if (!IsNameTaken(::GetLastError())) return false;
    file.strAside = FileNameOf(FreeName(FolderOf(file.strFinal), kSetAsideStart));
    if (file.strAside.IsEmpty() || !Note(AsideLine(file))) return false;
  }
  return false;
}

bool CCardInstall::Commit() {
  // Before anything moves, the record says where each old file steps aside and what goes
  // afterwards, and that every new file is complete: from here on a cut install is finished.
  CString strLines;
  // A name held by a folder, or one the card does not answer for, takes no new file.
  bool bCardAnswers = true;
  for (File& file : m_files) {
    const Found found = LookUp(file.strFinal, &file.nOldSize, &file.nOldWritten);
    bCardAnswers = bCardAnswers && (found == Found::kFile || found == Found::kNone);
    if (found != Found::kFile) continue;
    file.strAside = FileNameOf(FreeName(FolderOf(file.strFinal), kSetAsideStart));
    bCardAnswers = bCardAnswers && !file.strAside.IsEmpty();
    strLines += AsideLine(file);
  }
  std::vector<CString> removals;
  for (const CString& strPath : m_removals) {
    bool bWritten = false;
    for (const File& file : m_files) bWritten = bWritten || file.strFinal.CompareNoCase(strPath) == 0;
    // Only the files installs remove, in the root: an arrival removes no other.
    const CString strBelow = BelowRoot(strPath);
    ULONGLONG nSize = 0, nWritten = 0;
    if (bWritten || strBelow.IsEmpty() || strBelow.Find(L'\\') >= 0 || !IsRemovedByInstall(strBelow)) continue;
    const Found found = LookUp(strPath, &nSize, &nWritten);
    bCardAnswers = bCardAnswers && found != Found::kNoAnswer;
    if (found != Found::kFile) continue;
    removals.push_back(strPath);
    strLines += Line(L"R", {strBelow, Number(nSize), Number(nWritten)});
  }
  // What the card would not tell stays unknown: the install does not go on without it.
  if (!bCardAnswers || !Note(strLines + L"C\n")) {
    Discard();
    return false;
  }
  // The old files step aside first: a name the card then refuses gets its old file back.
  for (File& file : m_files) {
    if (!file.strAside.IsEmpty() && !StepAside(file)) {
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
  for (const File& file : m_files) {
    if (file.bAside && !RemoveOldFile(FolderOf(file.strFinal) + file.strAside)) {
      LogStranded(file);
      m_bLeftovers = true;
    }
  }
  for (const CString& strPath : removals) {
    if (RemoveOldFile(strPath)) continue;
    m_pLog->LogFormat(L"CopyFirmwareToCamera - %s could not be removed", strPath.GetString());
    m_kept.push_back(strPath);
    m_bLeftovers = true;
  }
  // What the card kept is the record's to delete when the card next arrives.
  CloseRecord();
  if (!m_bLeftovers) sys::CardFiles().Delete(m_strRecord);
  return true;
}

bool CCardInstall::IsTemporaryName(const CString& strName) { return IsNameOfForm(strName, kNewFileStart); }

bool CCardInstall::IsSetAsideName(const CString& strName) { return IsNameOfForm(strName, kSetAsideStart); }

bool CCardInstall::IsRecordName(const CString& strName) { return IsNameOfForm(strName, kRecordStart); }

void CCardInstall::Discard() {
  if (m_bCommitted) return;
  if (m_hRecord == INVALID_HANDLE_VALUE) {
    m_files.clear();
    m_folders.clear();
    return;
  }
  // Undone is recorded before the first step back; a card that takes no more lines is left
  // as the record has it, and its next arrival finishes or undoes the install.
  if (m_bRecordCut || !Note(kUndoneLine)) {
    m_pLog->LogFormat(L"CopyFirmwareToCamera - the card took no more; %s settles the install when it next arrives",
                      m_strRecord.GetString());
    m_files.clear();
    m_folders.clear();
    CloseRecord();
    return;
  }
  bool bWhole = !m_bLeftovers;
  for (auto it = m_files.rbegin(); it != m_files.rend(); ++it) {
    if (!sys::CardFiles().Delete(it->bInPlace ? it->strFinal : it->strTemp)) bWhole = false;
    if (it->bAside &&
        !sys::CardFiles().Move(FolderOf(it->strFinal) + it->strAside, it->strFinal, MOVEFILE_WRITE_THROUGH)) {
      LogStranded(*it);
      bWhole = false;
    }
  }
  m_files.clear();
  for (auto it = m_folders.rbegin(); it != m_folders.rend(); ++it)
    if (!RemoveMadeFolder(*it)) bWhole = false;
  m_folders.clear();
  CloseRecord();
  if (bWhole) sys::CardFiles().Delete(m_strRecord);
}

void CCardInstall::LogStranded(const File& file) const {
  m_pLog->LogFormat(L"CopyFirmwareToCamera - the old %s stays on the card as %s", file.strFinal.GetString(),
                    (FolderOf(file.strFinal) + file.strAside).GetString());
}

