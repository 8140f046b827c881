#include "updates/CCardInstall.h"

#include <atomic>
#include <cwchar>
#include <map>
#include <set>
#include <string>

#include "core/DigitGroups.h"
#include "core/ZipArchive.h"
#include "platform/system/CardFiles.h"
#include "platform/system/Volumes.h"
#include "updates/CMyFWLib.h"
#include "updates/FWPaths.h"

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
constexpr wchar_t kRecordStart[] = L"~KR";
constexpr wchar_t kRecordHeader[] = L"Kavrin card install 1";
// A record names a few files per image; no card install comes near this.
constexpr ULONGLONG kMaxRecordBytes = 1 << 20;
// Records settled when a card arrives; the rest wait for a later arrival.
constexpr int kMaxRecordsPerArrival = 8;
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

// A file's size and last-write time; false when there is no such file.
bool FileFacts(const CString& strPath, ULONGLONG* pnSize, ULONGLONG* pnWritten) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetAttributes(strPath, data) || (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
  *pnSize = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  *pnWritten = (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
  return true;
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

CString FileNameOf(const CString& strPath) { return strPath.Mid(strPath.ReverseFind(L'\\') + 1); }

CString Number(ULONGLONG n) {
  CString s;
  s.Format(L"%llu", n);
  return s;
}

// One line of a record: its kind and fields, tab-separated.
CString Line(const wchar_t* pszKind, std::initializer_list<CString> fields) {
  CString strLine(pszKind);
  for (const CString& strField : fields) strLine += L'\t' + strField;
  return strLine + L'\n';
}

bool ReadNumber(const std::wstring& text, ULONGLONG* pn) {
  if (text.empty() || text.size() > 20) return false;
  ULONGLONG n = 0;
  for (wchar_t c : text) {
    if (c < L'0' || c > L'9') return false;
    const ULONGLONG nDigit = static_cast<ULONGLONG>(c - L'0');
    if (n > (~0ULL - nDigit) / 10) return false;
    n = n * 10 + nDigit;
  }
  *pn = n;
  return true;
}

std::vector<std::wstring> Split(const std::wstring& text, wchar_t cAt) {
  std::vector<std::wstring> parts;
  size_t nStart = 0;
  for (size_t n = text.find(cAt); n != std::wstring::npos; n = text.find(cAt, nStart)) {
    parts.push_back(text.substr(nStart, n - nStart));
    nStart = n + 1;
  }
  parts.push_back(text.substr(nStart));
  return parts;
}

// The bytes of a card file up to the cap; false when it cannot be read whole.
bool ReadCardFile(const CString& strPath, std::vector<BYTE>* pBytes) {
  sys::ICardFiles& files = sys::CardFiles();
  HANDLE h = files.Open(strPath, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
  if (h == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size = {};
  bool bOk = files.Size(h, &size) && size.QuadPart >= 0 && static_cast<ULONGLONG>(size.QuadPart) <= kMaxRecordBytes;
  if (bOk) {
    pBytes->resize(static_cast<size_t>(size.QuadPart));
    size_t nDone = 0;
    while (bOk && nDone < pBytes->size()) {
      DWORD nRead = 0;
      bOk = files.Read(h, pBytes->data() + nDone, static_cast<DWORD>(pBytes->size() - nDone), &nRead) && nRead > 0;
      nDone += nRead;
    }
  }
  files.Close(h);
  return bOk;
}

// A card keeps local times: read under another time-zone offset (a daylight-saving change,
// another PC) the same stored time moves by whole quarter hours, by 26 hours at most.
bool IsSameWriteTime(ULONGLONG nA, ULONGLONG nB) {
  constexpr ULONGLONG kQuarterHour = 15ull * 60 * 10000000;
  constexpr ULONGLONG kDay = 24ull * 60 * 60 * 10000000;
  const ULONGLONG nDiff = nA > nB ? nA - nB : nB - nA;
  return nDiff <= kDay + kQuarterHour * 8 && nDiff % kQuarterHour == 0;
}

// Whether a file is still the one a record saw: same size, same last-write time.
bool IsSameFile(const CString& strPath, ULONGLONG nSize, ULONGLONG nWritten) {
  ULONGLONG nNowSize = 0, nNowWritten = 0;
  return FileFacts(strPath, &nNowSize, &nNowWritten) && nNowSize == nSize && IsSameWriteTime(nNowWritten, nWritten);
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
  if (m_hRecord == INVALID_HANDLE_VALUE) return false;
  const DWORD nBytes = static_cast<DWORD>(strLines.GetLength() * sizeof(wchar_t));
  DWORD nWritten = 0;
  return ::WriteFile(m_hRecord, strLines.GetString(), nBytes, &nWritten, nullptr) && nWritten == nBytes &&
         ::FlushFileBuffers(m_hRecord);
}

void CCardInstall::CloseRecord() {
  if (m_hRecord == INVALID_HANDLE_VALUE) return;
  sys::CardFiles().Close(m_hRecord);
  m_hRecord = INVALID_HANDLE_VALUE;
}

bool CCardInstall::MakeFolderFor(const CString& strPath) {
  for (int n = strPath.Find(L'\\', m_strDriveRoot.GetLength()); n >= 0; n = strPath.Find(L'\\', n + 1)) {
    const CString strFolder = strPath.Left(n);
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (GetAttributes(strFolder, data)) {
      if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
      continue;
    }
    if (!Note(Line(L"F", {BelowRoot(strFolder)})) || !sys::CardFiles().MakeFolder(strFolder)) return false;
    m_folders.push_back(strFolder);
  }
  return true;
}

// A new file of a name nobody had, named in the record before it is made; empty when the
// card refuses.
CString CCardInstall::CreateTemporary(const CString& strFinal, ULONGLONG nSize, HANDLE* phFile) {
  const CString strBelow = BelowRoot(strFinal);
  for (int i = 0; i < kNameTries; ++i) {
    const CString strName = TemporaryName(FolderOf(strFinal), kNewFileStart);
    if (!Note(Line(L"T", {strBelow, FileNameOf(strName), Number(nSize)}))) break;
    HANDLE h = sys::CardFiles().Open(strName, GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
    if (h != INVALID_HANDLE_VALUE) {
      *phFile = h;
      return strName;
    }
    // Someone else's file has the name: the record says so, and it is never touched.
    if (!IsNameTaken(::GetLastError()) || !Note(Line(L"X", {strBelow, FileNameOf(strName)}))) break;
  }
  return CString();
}

CCardInstall::Written CCardInstall::Write(ZipHandle* pPackage, int nIndex, const CString& strFinal, ULONGLONG nSize,
                                          DWORD dwCrc) {
  HANDLE hFile = INVALID_HANDLE_VALUE;
  const bool bReady = !BelowRoot(strFinal).IsEmpty() && OpenRecord() && MakeFolderFor(strFinal);
  const CString strTemp = bReady ? CreateTemporary(strFinal, nSize, &hFile) : CString();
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
  return kWritten;
}

// The record's line of where an old file steps aside, with what tells the file later.
CString CCardInstall::AsideLine(const File& file) const {
  return Line(L"O", {BelowRoot(file.strFinal), file.strAside, Number(file.nOldSize), Number(file.nOldWritten)});
}

// The old file of a name moves to its recorded name; a name someone else took meanwhile is
// passed over, recorded first.
bool CCardInstall::StepAside(File& file) {
  for (int i = 0; i < kNameTries; ++i) {
    if (sys::CardFiles().Move(file.strFinal, FolderOf(file.strFinal) + file.strAside, MOVEFILE_WRITE_THROUGH)) {
      file.bAside = true;
      return true;
    }
    if (!IsNameTaken(::GetLastError())) return false;
    file.strAside = FileNameOf(TemporaryName(FolderOf(file.strFinal), kSetAsideStart));
    if (!Note(AsideLine(file))) return false;
  }
  return false;
}

bool CCardInstall::Commit() {
  // Before anything moves, the record says where each old file steps aside and what goes
  // afterwards, and that every new file is complete: from here on a cut install is finished.
  CString strLines;
  for (File& file : m_files) {
    if (!FileFacts(file.strFinal, &file.nOldSize, &file.nOldWritten)) continue;
    file.strAside = FileNameOf(TemporaryName(FolderOf(file.strFinal), kSetAsideStart));
    strLines += AsideLine(file);
  }
  std::vector<CString> removals;
  for (const CString& strPath : m_removals) {
    bool bWritten = false;
    for (const File& file : m_files) bWritten = bWritten || file.strFinal.CompareNoCase(strPath) == 0;
    ULONGLONG nSize = 0, nWritten = 0;
    if (bWritten || BelowRoot(strPath).IsEmpty() || !FileFacts(strPath, &nSize, &nWritten)) continue;
    removals.push_back(strPath);
    strLines += Line(L"R", {BelowRoot(strPath), Number(nSize), Number(nWritten)});
  }
  if (!Note(strLines + L"C\n")) {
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
  if (!Note(L"U\n")) {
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
  // Only empty folders go: what the card held before stays in them.
  for (auto it = m_folders.rbegin(); it != m_folders.rend(); ++it) sys::CardFiles().RemoveFolder(*it);
  m_folders.clear();
  CloseRecord();
  if (bWhole) sys::CardFiles().Delete(m_strRecord);
}

void CCardInstall::LogStranded(const File& file) const {
  m_pLog->LogFormat(L"CopyFirmwareToCamera - the old %s stays on the card as %s", file.strFinal.GetString(),
                    (FolderOf(file.strFinal) + file.strAside).GetString());
}

namespace {

using Record = CCardInstall::Record;

// A path a record may name below the card root: a plain name in the root or in one of the
// folders, never of the install's own forms (in any case: cards do not tell case apart).
bool IsRecordedPath(const std::wstring& strPath, const std::vector<CString>& folders) {
  const size_t nSlash = strPath.rfind(L'\\');
  const CString strFolder = nSlash == std::wstring::npos ? CString() : CString(strPath.substr(0, nSlash).c_str());
  const CString strName((nSlash == std::wstring::npos ? strPath : strPath.substr(nSlash + 1)).c_str());
  bool bFolder = false;
  for (const CString& strAllowed : folders) bFolder = bFolder || strAllowed.CompareNoCase(strFolder) == 0;
  const CString strUpper = Upper(strName);
  return bFolder && IsPlainFileName(strName) && !CCardInstall::IsTemporaryName(strUpper) &&
         !CCardInstall::IsSetAsideName(strUpper) && !CCardInstall::IsRecordName(strUpper);
}

bool ReadLine(const std::vector<std::wstring>& f, const std::vector<CString>& folders, Record* pRecord) {
  const std::wstring& kind = f[0];
  if (kind == L"F" && f.size() == 2) {
    bool bFolder = false;
    for (const CString& strAllowed : folders) bFolder = bFolder || strAllowed.CompareNoCase(f[1].c_str()) == 0;
    if (f[1].empty() || !bFolder) return false;
    pRecord->folders.push_back(f[1].c_str());
    return true;
  }
  if (kind == L"T" && f.size() == 4) {
    Record::Temporary temporary;
    temporary.strFinal = f[1].c_str();
    temporary.strName = f[2].c_str();
    if (!IsRecordedPath(f[1], folders) || !CCardInstall::IsTemporaryName(temporary.strName)) return false;
    pRecord->temporaries.push_back(temporary);
    return ReadNumber(f[3], &pRecord->temporaries.back().nSize);
  }
  if (kind == L"X" && f.size() == 3) {
    // The install writes it right after the temporary whose name was taken.
    if (pRecord->temporaries.empty()) return false;
    Record::Temporary& last = pRecord->temporaries.back();
    if (last.bNotOurs || last.strFinal != f[1].c_str() || last.strName != f[2].c_str()) return false;
    last.bNotOurs = true;
    return true;
  }
  if (kind == L"O" && f.size() == 5) {
    Record::SetAside aside;
    aside.strFinal = f[1].c_str();
    aside.strName = f[2].c_str();
    if (!IsRecordedPath(f[1], folders) || !CCardInstall::IsSetAsideName(aside.strName) ||
        !ReadNumber(f[3], &aside.nSize) || !ReadNumber(f[4], &aside.nWritten))
      return false;
    pRecord->setAside.push_back(aside);
    return true;
  }
  if (kind == L"R" && f.size() == 4) {
    Record::Removal removal;
    removal.strPath = f[1].c_str();
    if (!IsRecordedPath(f[1], folders) || !ReadNumber(f[2], &removal.nSize) || !ReadNumber(f[3], &removal.nWritten))
      return false;
    pRecord->removals.push_back(removal);
    return true;
  }
  if (kind == L"C" && f.size() == 1) return pRecord->bCommitted = true;
  if (kind == L"U" && f.size() == 1) return pRecord->bUndone = true;
  return false;
}

// Settles one install by its record; how many files went, and whether the record is done.
class CSettling {
 public:
  CSettling(const CString& strRoot, const Record& record) : m_strRoot(strRoot), m_record(record) {
    // The last temporary of each final name holds its new file; a later line for the same
    // old file names where it went.
    for (size_t i = 0; i < record.temporaries.size(); ++i)
      if (!record.temporaries[i].bNotOurs) m_last[Key(record.temporaries[i].strFinal)] = i;
    for (const Record::SetAside& aside : record.setAside) m_aside[Key(aside.strFinal)] = &aside;
  }
  bool Finish();
  bool Undo();
  int Deleted() const { return m_nDeleted; }

 private:
  static std::wstring Key(const CString& strPath) { return Upper(strPath).str(); }
  CString Path(const CString& strBelow) const { return m_strRoot + strBelow; }
  CString Beside(const CString& strFinal, const CString& strName) const {
    return Path(strFinal.Left(strFinal.ReverseFind(L'\\') + 1) + strName);
  }
  CString TempPath(const Record::Temporary& t) const { return Beside(t.strFinal, t.strName); }
  const Record::SetAside* AsideOf(const CString& strFinal) const {
    const auto it = m_aside.find(Key(strFinal));
    return it == m_aside.end() ? nullptr : it->second;
  }
  bool IsOldFileAside(const Record::SetAside* pAside) const {
    return pAside && IsSameFile(Beside(pAside->strFinal, pAside->strName), pAside->nSize, pAside->nWritten);
  }
  // False when a set-aside name holds a file other than the old one the record saw: the card
  // changed since, and neither finishing nor undoing may then take a camera's file away.
  bool AsideNamesHoldTheOldFiles() const {
    for (const auto& [key, pAside] : m_aside)
      if (IsFile(Beside(pAside->strFinal, pAside->strName)) && !IsOldFileAside(pAside)) return false;
    return true;
  }
  bool Delete(const CString& strPath) {
    if (!sys::CardFiles().Delete(strPath)) return false;
    ++m_nDeleted;
    return true;
  }
  std::vector<const Record::Temporary*> NewFiles() const {
    std::vector<const Record::Temporary*> files;
    for (const auto& [key, i] : m_last) files.push_back(&m_record.temporaries[i]);
    return files;
  }

  CString m_strRoot;
  const Record& m_record;
  std::map<std::wstring, size_t> m_last;
  std::map<std::wstring, const Record::SetAside*> m_aside;
  int m_nDeleted = 0;
};

bool CSettling::Finish() {
  if (!AsideNamesHoldTheOldFiles()) return false;
  // A new file still under its temporary name was complete when the mark was written; one
  // of another size is not the install's to put in place. One whose temporary is gone must
  // have its name already, or the old file is all the camera has.
  for (const Record::Temporary* pNew : NewFiles()) {
    const CString strTemp = TempPath(*pNew), strFinal = Path(pNew->strFinal);
    if (IsFile(strTemp) ? FileSize(strTemp) != pNew->nSize : !IsFile(strFinal) || FileSize(strFinal) != pNew->nSize)
      return false;
  }
  for (const Record::Temporary* pNew : NewFiles()) {
    const CString strTemp = TempPath(*pNew), strFinal = Path(pNew->strFinal);
    if (!IsFile(strTemp)) continue;  // it has its name already
    if (IsFile(strFinal)) {
      const Record::SetAside* pAside = AsideOf(pNew->strFinal);
      const CString strAside = pAside ? Beside(pAside->strFinal, pAside->strName) : CString();
      if (!pAside || IsFile(strAside) || !IsSameFile(strFinal, pAside->nSize, pAside->nWritten) ||
          !sys::CardFiles().Move(strFinal, strAside, MOVEFILE_WRITE_THROUGH))
        return false;
    }
    if (!sys::CardFiles().Move(strTemp, strFinal, MOVEFILE_WRITE_THROUGH)) return false;
  }
  bool bWhole = true;
  // Temporaries a later one replaced, the old files, and what the install removes.
  for (size_t i = 0; i < m_record.temporaries.size(); ++i) {
    const Record::Temporary& t = m_record.temporaries[i];
    if (!t.bNotOurs && m_last.at(Key(t.strFinal)) != i && IsFile(TempPath(t)) && !Delete(TempPath(t))) bWhole = false;
  }
  for (const auto& [key, pAside] : m_aside)
    if (IsOldFileAside(pAside) && !Delete(Beside(pAside->strFinal, pAside->strName))) bWhole = false;
  for (const Record::Removal& removal : m_record.removals)
    if (IsSameFile(Path(removal.strPath), removal.nSize, removal.nWritten) && !Delete(Path(removal.strPath)))
      bWhole = false;
  return bWhole;
}

bool CSettling::Undo() {
  if (m_record.bCommitted && !AsideNamesHoldTheOldFiles()) return false;
  bool bWhole = true;
  if (m_record.bCommitted) {
    // A new file that has its name goes first, while its temporary's absence still tells it
    // was put there: a final name with an old file set aside, or none before.
    for (const Record::Temporary* pNew : NewFiles()) {
      const CString strFinal = Path(pNew->strFinal);
      const Record::SetAside* pAside = AsideOf(pNew->strFinal);
      if (IsFile(TempPath(*pNew)) || !IsFile(strFinal) || FileSize(strFinal) != pNew->nSize) continue;
      if ((!pAside || IsOldFileAside(pAside)) && !Delete(strFinal)) bWhole = false;
    }
  }
  for (auto it = m_record.temporaries.rbegin(); it != m_record.temporaries.rend(); ++it)
    if (!it->bNotOurs && IsFile(TempPath(*it)) && !Delete(TempPath(*it))) bWhole = false;
  if (m_record.bCommitted) {
    for (const auto& [key, pAside] : m_aside) {
      if (!IsOldFileAside(pAside)) continue;
      if (IsFile(Path(pAside->strFinal)) || !sys::CardFiles().Move(Beside(pAside->strFinal, pAside->strName),
                                                                   Path(pAside->strFinal), MOVEFILE_WRITE_THROUGH))
        bWhole = false;
    }
  }
  // Only empty folders go.
  for (auto it = m_record.folders.rbegin(); it != m_record.folders.rend(); ++it)
    sys::CardFiles().RemoveFolder(Path(*it));
  return bWhole;
}

}  // namespace

bool CCardInstall::ReadRecord(const BYTE* pBytes, size_t nBytes, const std::vector<CString>& folders, Record* pRecord) {
  *pRecord = Record();
  if (nBytes % sizeof(wchar_t) || nBytes > kMaxRecordBytes) return false;
  std::wstring text(nBytes / sizeof(wchar_t), L'\0');
  if (nBytes) memcpy(&text[0], pBytes, nBytes);
  std::vector<std::wstring> lines = Split(text, L'\n');
  // Each step was written through before it was taken: a last line the card did not get
  // whole announced nothing that happened.
  lines.pop_back();
  if (lines.empty() || lines[0] != kRecordHeader) return false;
  for (size_t i = 1; i < lines.size(); ++i)
    if (!ReadLine(Split(lines[i], L'\t'), folders, pRecord)) return false;
  return true;
}

int CCardInstall::SettleAfterArrival(const CString& strRoot, const std::vector<CString>& folders, const LogLine& log) {
  std::vector<CString> below;
  for (const CString& strFolder : folders) {
    if (strFolder.GetLength() < strRoot.GetLength() || strFolder.Left(strRoot.GetLength()).CompareNoCase(strRoot) != 0)
      continue;
    CString strBelow = strFolder.Mid(strRoot.GetLength());
    if (!strBelow.IsEmpty() && strBelow[strBelow.GetLength() - 1] == L'\\') strBelow.Truncate(strBelow.GetLength() - 1);
    below.push_back(strBelow);
  }
  int nDeleted = 0;
  std::set<std::wstring> named;
  int nRecords = 0;
  for (const CString& strPath : FilesOfForm(strRoot, kRecordStart)) {
    named.insert(Upper(strPath).str());
    // One install leaves one record; a card of many is not the program's, and an arrival
    // must not read them all.
    if (++nRecords > kMaxRecordsPerArrival) {
      log(strPath + L" is one install record too many for one arrival; kept");
      continue;
    }
    std::vector<BYTE> bytes;
    Record record;
    if (!ReadCardFile(strPath, &bytes) || !ReadRecord(bytes.data(), bytes.size(), below, &record)) {
      log(strPath + L" is not an install record this program can act on; kept");
      continue;
    }
    for (const Record::Temporary& t : record.temporaries)
      if (!t.bNotOurs)
        named.insert(Upper(strRoot + t.strFinal.Left(t.strFinal.ReverseFind(L'\\') + 1) + t.strName).str());
    for (const Record::SetAside& a : record.setAside)
      named.insert(Upper(strRoot + a.strFinal.Left(a.strFinal.ReverseFind(L'\\') + 1) + a.strName).str());
    CSettling settling(strRoot, record);
    const bool bFinish = record.bCommitted && !record.bUndone;
    const bool bDone = bFinish ? settling.Finish() : settling.Undo();
    nDeleted += settling.Deleted();
    if (bDone && sys::CardFiles().Delete(strPath)) ++nDeleted;
    CString strLine;
    strLine.Format(bDone ? L"a firmware install cut short was %s by its record %s"
                         : L"a firmware install cut short could not be %s yet; its record %s stays",
                   bFinish ? L"finished" : L"undone", strPath.GetString());
    log(strLine);
  }
  // What no record names is not the program's to delete.
  for (const CString& strFolder : folders) {
    for (const wchar_t* pszStart : {kNewFileStart, kSetAsideStart}) {
      for (const CString& strPath : FilesOfForm(strFolder, pszStart)) {
        if (named.count(Upper(strPath).str())) continue;
        log(strPath + (pszStart == kSetAsideStart ? L" was set aside by a firmware install that did not finish; kept"
                                                  : L" is named by no install record; kept"));
      }
    }
  }
  return nDeleted;
}
