#include "updates/CCardInstall.h"

#include <atomic>
#include <cwchar>
#include <map>
#include <set>
#include <string>

#include "core/CCrc32Dynamic.h"
#include "core/DigitGroups.h"
#include "core/ZipArchive.h"
#include "platform/system/CardFiles.h"
#include "platform/system/Volumes.h"
#include "updates/CMyFWLib.h"
#include "updates/FWCardNames.h"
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
// The first form gave no CRC-32 of the new files; a card may still hold such a record.
constexpr wchar_t kRecordHeader[] = L"Kavrin card install 2";
constexpr wchar_t kRecordHeaderFirst[] = L"Kavrin card install 1";
constexpr wchar_t kUndoneLine[] = L"U\n";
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

// A file of one of the install's forms as a search of its folder gives it.
struct FoundFile {
  CString strPath;
  ULONGLONG nSize = 0;
  ULONGLONG nWritten = 0;
};

// The files of a folder whose names have the form, among the first nLookAt entries its search
// gives; *pbMore tells whether the search gives more.
std::vector<FoundFile> FilesOfForm(const CString& strFolder, const wchar_t* pszStart, int nLookAt, bool* pbMore) {
  std::vector<FoundFile> files;
  *pbMore = false;
  WIN32_FIND_DATAW data;
  HANDLE hFind = sys::CardFiles().FindFirst(strFolder + pszStart + L"????" + kTemporaryEnd, &data);
  if (hFind == INVALID_HANDLE_VALUE) return files;
  int nLooked = 0;
  do {
    if (nLooked++ == nLookAt) {
      *pbMore = true;
      break;
    }
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !IsNameOfForm(data.cFileName, pszStart)) continue;
    FoundFile file;
    file.strPath = strFolder + data.cFileName;
    file.nSize = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    file.nWritten =
        (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
    files.push_back(file);
  } while (sys::CardFiles().FindNext(hFind, &data));
  sys::CardFiles().FindClose(hFind);
  return files;
}

bool IsNameTaken(DWORD dwError) { return dwError == ERROR_FILE_EXISTS || dwError == ERROR_ALREADY_EXISTS; }

bool GetAttributes(const CString& strPath, WIN32_FILE_ATTRIBUTE_DATA& data) {
  return sys::CardFiles().Attributes(strPath, &data) != FALSE;
}

ULONGLONG FileSize(const CString& strPath) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetAttributes(strPath, data)) return ~0ULL;
  return (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// What the card says of a name: a file, with its size and last-write time; a folder; nothing;
// or no answer.
enum class Found { kFile, kFolder, kNone, kNoAnswer };

// Whether nothing has the name, as the card answers it; false also when the card does not.
bool IsNoSuchFile() {
  const DWORD dwError = ::GetLastError();
  return dwError == ERROR_FILE_NOT_FOUND || dwError == ERROR_PATH_NOT_FOUND;
}

Found LookUp(const CString& strPath, ULONGLONG* pnSize, ULONGLONG* pnWritten) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetAttributes(strPath, data)) return IsNoSuchFile() ? Found::kNone : Found::kNoAnswer;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return Found::kFolder;
  *pnSize = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  *pnWritten = (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
  return Found::kFile;
}

// A name of the form that nothing in the folder has now: only such a name goes into the
// record, as an arrival acts on what the record names. Empty when none turns up or the card
// does not answer.
CString FreeName(const CString& strFolder, const wchar_t* pszStart) {
  for (int i = 0; i < kNameTries; ++i) {
    const CString strName = TemporaryName(strFolder, pszStart);
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (GetAttributes(strName, data)) continue;
    if (IsNoSuchFile()) return strName;
    break;
  }
  return CString();
}

// A folder an install made goes when it is empty: what others put there since stays. False
// when the card keeps an empty one.
bool RemoveMadeFolder(const CString& strPath) {
  return sys::CardFiles().RemoveFolder(strPath) || IsNoSuchFile() || ::GetLastError() == ERROR_DIR_NOT_EMPTY;
}

// An old file goes, read-only or not; false when the card keeps it. A card that does not
// say whether the file is there has not said it is gone.
bool RemoveOldFile(const CString& strPath) {
  CMyFWLib::FileExists(strPath);  // clears a read-only attribute
  // Its folder is there: "no such path" is a card that went.
  return sys::CardFiles().Delete(strPath) || ::GetLastError() == ERROR_FILE_NOT_FOUND;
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
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (GetAttributes(strFolder, data)) {
      if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
      continue;
    }
    if (!IsNoSuchFile() || !Note(Line(L"F", {BelowRoot(strFolder)})) || !sys::CardFiles().MakeFolder(strFolder))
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
  const bool bReady = !BelowRoot(strFinal).IsEmpty() && OpenRecord() && MakeFolderFor(strFinal);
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

namespace {

using Record = CCardInstall::Record;

// A number as the install writes it: decimal digits, no leading zero.
bool ReadNumber(const std::wstring& text, ULONGLONG* pn) {
  if (text.empty() || text.size() > 20 || (text.size() > 1 && text[0] == L'0')) return false;
  ULONGLONG n = 0;
  for (wchar_t c : text) {
    if (!IsDigit(c)) return false;
    const ULONGLONG nDigit = static_cast<ULONGLONG>(c - L'0');
    if (n > (~0ULL - nDigit) / 10) return false;
    n = n * 10 + nDigit;
  }
  *pn = n;
  return true;
}

// A CRC-32 as the install writes it: eight upper-case hex digits.
bool ReadCrc(const std::wstring& text, DWORD* pdw) {
  if (text.size() != 8) return false;
  DWORD dw = 0;
  for (wchar_t c : text) {
    if (!IsUpperHexDigit(c)) return false;
    dw = dw << 4 | static_cast<DWORD>(IsDigit(c) ? c - L'0' : c - L'A' + 10);
  }
  *pdw = dw;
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

bool IsListedFolder(const std::wstring& strFolder, const std::vector<CString>& folders) {
  for (const CString& strAllowed : folders)
    if (strAllowed.CompareNoCase(CString(strFolder)) == 0) return true;
  return false;
}

// A folder an install makes: one of the card's folders below the root, by its plain name.
bool IsMadeFolder(const std::wstring& strFolder, const std::vector<CString>& folders) {
  return !strFolder.empty() && IsPlainFileName(CString(strFolder)) && IsListedFolder(strFolder, folders);
}

// A path as the install writes it below the card root: a plain name in the root or in one of
// the folders ("folder\name"), never of the install's own forms (in any case: cards do not
// tell case apart).
bool IsRecordedPath(const std::wstring& strPath, const std::vector<CString>& folders) {
  const size_t nSlash = strPath.find(L'\\');
  if (nSlash == std::wstring::npos ? !IsListedFolder(L"", folders) : !IsMadeFolder(strPath.substr(0, nSlash), folders))
    return false;
  const CString strName(nSlash == std::wstring::npos ? strPath : strPath.substr(nSlash + 1));
  const CString strUpper = Upper(strName);
  return IsPlainFileName(strName) && !CCardInstall::IsTemporaryName(strUpper) &&
         !CCardInstall::IsSetAsideName(strUpper) && !CCardInstall::IsRecordName(strUpper);
}

std::wstring Key(const CString& strPath) { return Upper(strPath).str(); }

// Reads a record's lines in the order an install writes them: folders and new files, then
// where the old files step aside and what goes, the commit mark, later set-aside names for
// old files that had one, and the undone mark last. Each folder, new file, set-aside name and
// removal is named once.
class CRecordReader {
 public:
  CRecordReader(const std::vector<CString>& folders, bool bCrc, Record* pRecord)
      : m_folders(folders), m_bCrc(bCrc), m_record(*pRecord) {}
  bool Read(const std::vector<std::wstring>& f);
  // Whether what the lines say together is an install's.
  bool End() const;

 private:
  enum Phase { kFiles, kAside, kRemovals, kCommitted, kUndone };
  // Whether a path below the root is named for the first time (in any case).
  bool IsFirst(const std::wstring& strPath) { return m_named.insert(Key(CString(strPath))).second; }
  bool ReadFolder(const std::vector<std::wstring>& f);
  bool ReadTemporary(const std::vector<std::wstring>& f);
  bool ReadTaken(const std::vector<std::wstring>& f);
  bool ReadSetAside(const std::vector<std::wstring>& f);
  bool ReadRemoval(const std::vector<std::wstring>& f);

  const std::vector<CString>& m_folders;
  const bool m_bCrc;
  Record& m_record;
  Phase m_phase = kFiles;
  bool m_bAfterTemporary = false;
  std::set<std::wstring> m_named;          // folders, temporaries, set-aside names and removals
  std::set<std::wstring> m_asideBeforeCommit;  // the finals whose old files had a name before the mark
};

bool CRecordReader::Read(const std::vector<std::wstring>& f) {
  const bool bAfterTemporary = m_bAfterTemporary;
  m_bAfterTemporary = false;
  const std::wstring& kind = f[0];
  if (kind == L"F") return m_phase == kFiles && ReadFolder(f);
  if (kind == L"T") return m_phase == kFiles && (m_bAfterTemporary = ReadTemporary(f));
  if (kind == L"X") return m_phase == kFiles && bAfterTemporary && ReadTaken(f);
  if (kind == L"O" && (m_phase == kFiles || m_phase == kAside || m_phase == kCommitted)) {
    if (m_phase == kFiles) m_phase = kAside;
    return ReadSetAside(f);
  }
  if (kind == L"R" && (m_phase == kFiles || m_phase == kAside || m_phase == kRemovals)) {
    m_phase = kRemovals;
    return ReadRemoval(f);
  }
  if (kind == L"C" && f.size() == 1 && m_phase != kCommitted && m_phase != kUndone) {
    m_phase = kCommitted;
    return m_record.bCommitted = true;
  }
  if (kind == L"U" && f.size() == 1 && m_phase != kUndone) {
    m_phase = kUndone;
    return m_record.bUndone = true;
  }
  return false;
}

bool CRecordReader::ReadFolder(const std::vector<std::wstring>& f) {
  if (f.size() != 2 || !IsMadeFolder(f[1], m_folders) || !IsFirst(f[1] + L"\\")) return false;
  m_record.folders.push_back(CString(f[1]));
  return true;
}

bool CRecordReader::ReadTemporary(const std::vector<std::wstring>& f) {
  Record::Temporary t;
  if (f.size() != (m_bCrc ? 5u : 4u) || !IsRecordedPath(f[1], m_folders) ||
      !CCardInstall::IsTemporaryName(CString(f[2])) || !ReadNumber(f[3], &t.nSize) ||
      (m_bCrc && !ReadCrc(f[4], &t.dwCrc)))
    return false;
  t.strFinal = CString(f[1]);
  t.strName = CString(f[2]);
  if (!IsFirst((FolderOf(t.strFinal) + t.strName).str())) return false;
  t.bCrc = m_bCrc;
  m_record.temporaries.push_back(t);
  return true;
}

// The install writes it right after the line of the temporary whose name was taken.
bool CRecordReader::ReadTaken(const std::vector<std::wstring>& f) {
  Record::Temporary& last = m_record.temporaries.back();
  if (f.size() != 3 || last.strFinal != CString(f[1]) || last.strName != CString(f[2])) return false;
  last.bNotOurs = true;
  return true;
}

bool CRecordReader::ReadSetAside(const std::vector<std::wstring>& f) {
  Record::SetAside aside;
  if (f.size() != 5 || !IsRecordedPath(f[1], m_folders) || !CCardInstall::IsSetAsideName(CString(f[2])) ||
      !ReadNumber(f[3], &aside.nSize) || !ReadNumber(f[4], &aside.nWritten))
    return false;
  aside.strFinal = CString(f[1]);
  aside.strName = CString(f[2]);
  // Before the mark each old file gets one name; after it only one that had a name gets another.
  const bool bBefore = m_phase != kCommitted;
  if (!IsFirst((FolderOf(aside.strFinal) + aside.strName).str()) ||
      (m_asideBeforeCommit.insert(Key(aside.strFinal)).second != bBefore))
    return false;
  m_record.setAside.push_back(aside);
  return true;
}

// Only a file that installs remove, in the root.
bool CRecordReader::ReadRemoval(const std::vector<std::wstring>& f) {
  Record::Removal removal;
  if (f.size() != 4 || f[1].find(L'\\') != std::wstring::npos || !IsRecordedPath(f[1], m_folders) ||
      !IsRemovedByInstall(CString(f[1])) || !ReadNumber(f[2], &removal.nSize) ||
      !ReadNumber(f[3], &removal.nWritten) || !IsFirst(f[1]))
    return false;
  removal.strPath = CString(f[1]);
  m_record.removals.push_back(removal);
  return true;
}

bool CRecordReader::End() const {
  // An old file steps aside only for a new file of its name, a file the install writes is
  // not one it removes, and the commit mark follows a new file.
  std::set<std::wstring> ours, written;
  for (const Record::Temporary& t : m_record.temporaries) {
    written.insert(Key(t.strFinal));
    if (!t.bNotOurs) ours.insert(Key(t.strFinal));
  }
  for (const Record::SetAside& aside : m_record.setAside)
    if (!ours.count(Key(aside.strFinal))) return false;
  for (const Record::Removal& removal : m_record.removals)
    if (written.count(Key(removal.strPath))) return false;
  return !m_record.bCommitted || !ours.empty();
}

// The bytes of a card file up to the cap; false when it cannot be read whole.
bool ReadCardFile(const CString& strPath, std::vector<BYTE>* pBytes) {
  sys::ICardFiles& files = sys::CardFiles();
  HANDLE h = files.Open(strPath, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
  if (h == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size = {};
  bool bOk = files.Size(h, &size) && size.QuadPart >= 0 &&
             static_cast<ULONGLONG>(size.QuadPart) <= CCardInstall::kMaxRecordBytes;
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

// The CRC-32 of a card file of nSize bytes; false when it cannot be read or has another size.
bool CardFileCrc(const CString& strPath, ULONGLONG nSize, DWORD* pdwCrc) {
  sys::ICardFiles& files = sys::CardFiles();
  HANDLE h = files.Open(strPath, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN);
  if (h == INVALID_HANDLE_VALUE) return false;
  std::vector<BYTE> buffer(256 * 1024);
  DWORD dwCrc = 0;
  ULONGLONG nDone = 0;
  bool bOk = true;
  for (;;) {
    DWORD nRead = 0;
    if (!files.Read(h, buffer.data(), static_cast<DWORD>(buffer.size()), &nRead)) bOk = false;
    if (!bOk || nRead == 0) break;
    nDone += nRead;
    if (nDone > nSize) break;
    dwCrc = CCrc32Dynamic::Continue(dwCrc, buffer.data(), nRead);
  }
  files.Close(h);
  *pdwCrc = dwCrc;
  return bOk && nDone == nSize;
}

// A card keeps local times: read under another time-zone offset (a daylight-saving change,
// another PC) the same stored time moves by whole quarter hours, by 26 hours at most.
bool IsSameWriteTime(ULONGLONG nA, ULONGLONG nB) {
  constexpr ULONGLONG kQuarterHour = 15ull * 60 * 10000000;
  constexpr ULONGLONG kDay = 24ull * 60 * 60 * 10000000;
  const ULONGLONG nDiff = nA > nB ? nA - nB : nB - nA;
  return nDiff <= kDay + kQuarterHour * 8 && nDiff % kQuarterHour == 0;
}

// Settles one install by its record; how many files went, and whether the record is done.
// A card that does not answer a question leaves the record for a later arrival.
class CSettling {
 public:
  // *pnBudget: the bytes this arrival may still read to check new files.
  CSettling(const CString& strRoot, const Record& record, ULONGLONG* pnBudget)
      : m_strRoot(strRoot), m_record(record), m_pnBudget(pnBudget) {
    // The last temporary of each final name holds its new file; a later line for the same
    // old file names where it went.
    for (size_t i = 0; i < record.temporaries.size(); ++i)
      if (!record.temporaries[i].bNotOurs) m_last[Key(record.temporaries[i].strFinal)] = i;
    for (const Record::SetAside& aside : record.setAside) m_aside[Key(aside.strFinal)] = &aside;
  }
  bool Finish();
  bool Undo();
  int Deleted() const { return m_nDeleted; }
  // Finishing found, before it changed anything, that the install cannot be finished: an old
  // file never stepped aside as someone else's file took its name. No new file has taken its
  // name before that step, so the install is undone instead.
  bool CannotFinish() const { return m_bCannot; }
  // The arrival has read all it may: the record waits for a later one.
  bool Later() const { return m_bLater; }

 private:
  enum Proof { kNo, kYes, kLater };
  // A file's size and last-write time; false when there is none, or when the card does not
  // say (which is noted).
  bool Facts(const CString& strPath, ULONGLONG* pnSize, ULONGLONG* pnWritten) {
    const Found found = LookUp(strPath, pnSize, pnWritten);
    m_bUnsure = m_bUnsure || found == Found::kNoAnswer;
    return found == Found::kFile;
  }
  bool Has(const CString& strPath) {
    ULONGLONG nSize = 0, nWritten = 0;
    return Facts(strPath, &nSize, &nWritten);
  }
  // Whether a file is still the one a record saw: same size, same last-write time.
  bool IsSame(const CString& strPath, ULONGLONG nSize, ULONGLONG nWritten) {
    ULONGLONG nNowSize = 0, nNowWritten = 0;
    return Facts(strPath, &nNowSize, &nNowWritten) && nNowSize == nSize && IsSameWriteTime(nNowWritten, nWritten);
  }
  Proof IsNewFile(const CString& strPath, const Record::Temporary& t);
  // The same for a file whose size the card told already.
  Proof IsNewFile(const CString& strPath, ULONGLONG nSize, const Record::Temporary& t);
  CString Path(const CString& strBelow) const { return m_strRoot + strBelow; }
  CString Beside(const CString& strFinal, const CString& strName) const {
    return Path(FolderOf(strFinal) + strName);
  }
  CString TempPath(const Record::Temporary& t) const { return Beside(t.strFinal, t.strName); }
  CString AsidePath(const Record::SetAside& a) const { return Beside(a.strFinal, a.strName); }
  const Record::SetAside* AsideOf(const CString& strFinal) const {
    const auto it = m_aside.find(Key(strFinal));
    return it == m_aside.end() ? nullptr : it->second;
  }
  bool IsOldFileAside(const Record::SetAside* pAside) {
    return pAside && IsSame(AsidePath(*pAside), pAside->nSize, pAside->nWritten);
  }
  bool IsOldFileInPlace(const Record::SetAside* pAside) {
    return pAside && IsSame(Path(pAside->strFinal), pAside->nSize, pAside->nWritten);
  }
  // False when a set-aside name holds a file other than the old one the record saw, unless
  // the old file never moved: the card changed since, and neither finishing nor undoing may
  // then take a camera's file away.
  bool AsideNamesHoldTheOldFiles() {
    for (const auto& [key, pAside] : m_aside) {
      ULONGLONG nSize = 0, nWritten = 0;
      if (!Facts(AsidePath(*pAside), &nSize, &nWritten) ||
          (nSize == pAside->nSize && IsSameWriteTime(nWritten, pAside->nWritten)))
        continue;
      if (!IsOldFileInPlace(pAside)) return false;
      m_bAsideTaken = true;
    }
    return !m_bUnsure;
  }
  // Whether a new file under its temporary name can take its final name: the name is free,
  // or holds the old file the record saw (*pbOld), and that file's set-aside name is free.
  bool CanTakeName(const Record::Temporary& t, bool* pbOld) {
    ULONGLONG nSize = 0, nWritten = 0;
    const Found found = LookUp(Path(t.strFinal), &nSize, &nWritten);
    m_bUnsure = m_bUnsure || found == Found::kNoAnswer;
    *pbOld = found == Found::kFile;
    if (found != Found::kFile) return found == Found::kNone;
    const Record::SetAside* pAside = AsideOf(t.strFinal);
    return pAside && nSize == pAside->nSize && IsSameWriteTime(nWritten, pAside->nWritten) &&
           !Has(AsidePath(*pAside)) && !m_bUnsure;
  }
  // A file the record proves the install's goes, read-only or not; false when the card keeps it.
  bool Remove(const CString& strPath) {
    CMyFWLib::FileExists(strPath);  // clears a read-only attribute
    if (sys::CardFiles().Delete(strPath)) {
      ++m_nDeleted;
      return true;
    }
    return IsNoSuchFile();  // its folder may have gone before it
  }
  std::vector<const Record::Temporary*> NewFiles() const {
    std::vector<const Record::Temporary*> files;
    for (const auto& [key, i] : m_last) files.push_back(&m_record.temporaries[i]);
    return files;
  }
  bool PutInPlace(const Record::Temporary& t, bool bOld);

  CString m_strRoot;
  const Record& m_record;
  ULONGLONG* m_pnBudget;
  std::map<std::wstring, size_t> m_last;
  std::map<std::wstring, const Record::SetAside*> m_aside;
  int m_nDeleted = 0;
  bool m_bCannot = false;
  bool m_bAsideTaken = false;  // someone else's file has the name an old file still at its own was to take
  bool m_bLater = false;
  bool m_bUnsure = false;
};

// Whether a file is the new file its temporary's line announced: its size, and its CRC-32
// where the record gives one. A card that does not let it be read whole has not said no.
CSettling::Proof CSettling::IsNewFile(const CString& strPath, const Record::Temporary& t) {
  ULONGLONG nSize = 0, nWritten = 0;
  return Facts(strPath, &nSize, &nWritten) ? IsNewFile(strPath, nSize, t) : kNo;
}

CSettling::Proof CSettling::IsNewFile(const CString& strPath, ULONGLONG nSize, const Record::Temporary& t) {
  if (nSize != t.nSize) return kNo;
  if (!t.bCrc) return kYes;
  if (nSize > *m_pnBudget) {
    m_bLater = true;
    return kLater;
  }
  *m_pnBudget -= nSize;
  DWORD dwCrc = 0;
  if (!CardFileCrc(strPath, nSize, &dwCrc)) {
    m_bUnsure = true;
    return kNo;
  }
  return dwCrc == t.dwCrc ? kYes : kNo;
}

// A new file under its temporary name takes its final name; the old file there (bOld) steps
// aside to the name its record gives.
bool CSettling::PutInPlace(const Record::Temporary& t, bool bOld) {
  const CString strFinal = Path(t.strFinal);
  const Record::SetAside* pAside = AsideOf(t.strFinal);
  if (bOld && (!pAside || !sys::CardFiles().Move(strFinal, AsidePath(*pAside), MOVEFILE_WRITE_THROUGH)))
    return false;
  return sys::CardFiles().Move(TempPath(t), strFinal, MOVEFILE_WRITE_THROUGH) != FALSE;
}

bool CSettling::Finish() {
  if (!AsideNamesHoldTheOldFiles()) return false;
  if (m_bAsideTaken) {
    m_bCannot = true;
    return false;
  }
  // Every new file must be whole, under its temporary name or at its final name already, and
  // able to take its name: once they are in place the old files go.
  std::vector<std::pair<const Record::Temporary*, bool>> toPlace;  // with whether an old file holds the name
  for (const Record::Temporary* pNew : NewFiles()) {
    ULONGLONG nSize = 0, nWritten = 0;
    const bool bUnderTemporary = Facts(TempPath(*pNew), &nSize, &nWritten);
    if (m_bUnsure) return false;
    const Proof proof =
        bUnderTemporary ? IsNewFile(TempPath(*pNew), nSize, *pNew) : IsNewFile(Path(pNew->strFinal), *pNew);
    bool bOld = false;
    if (proof != kYes || (bUnderTemporary && !CanTakeName(*pNew, &bOld))) return false;
    if (bUnderTemporary) toPlace.emplace_back(pNew, bOld);
  }
  for (const auto& [pNew, bOld] : toPlace)
    if (!PutInPlace(*pNew, bOld)) return false;
  bool bWhole = true;
  // Temporaries a later one replaced, the old files, and what the install removes.
  for (size_t i = 0; i < m_record.temporaries.size(); ++i) {
    const Record::Temporary& t = m_record.temporaries[i];
    if (!t.bNotOurs && m_last.at(Key(t.strFinal)) != i && !Remove(TempPath(t))) bWhole = false;
  }
  for (const auto& [key, pAside] : m_aside)
    if (IsOldFileAside(pAside) && !Remove(AsidePath(*pAside))) bWhole = false;
  for (const Record::Removal& removal : m_record.removals)
    if (IsSame(Path(removal.strPath), removal.nSize, removal.nWritten) && !Remove(Path(removal.strPath)))
      bWhole = false;
  return bWhole && !m_bUnsure;
}

bool CSettling::Undo() {
  if (m_record.bCommitted && !AsideNamesHoldTheOldFiles()) return false;
  // A new file that took its name goes first, while its temporary's absence still tells it
  // was put there, and only as the new file: with its old file set aside (so the name cannot
  // hold the old one), or, where there was none, by its CRC-32.
  std::vector<CString> placed;
  for (const Record::Temporary* pNew : m_record.bCommitted ? NewFiles() : std::vector<const Record::Temporary*>()) {
    const Record::SetAside* pAside = AsideOf(pNew->strFinal);
    if ((pAside ? !IsOldFileAside(pAside) : !pNew->bCrc) || Has(TempPath(*pNew))) continue;
    if (m_bUnsure) return false;
    const Proof proof = IsNewFile(Path(pNew->strFinal), *pNew);
    if (proof == kLater) return false;
    if (proof == kYes) placed.push_back(Path(pNew->strFinal));
  }
  bool bWhole = true;
  for (const CString& strPath : placed)
    if (!Remove(strPath)) bWhole = false;
  for (auto it = m_record.temporaries.rbegin(); it != m_record.temporaries.rend(); ++it)
    if (!it->bNotOurs && !Remove(TempPath(*it))) bWhole = false;
  if (m_record.bCommitted) {
    for (const auto& [key, pAside] : m_aside) {
      if (!IsOldFileAside(pAside)) continue;
      if (Has(Path(pAside->strFinal)) ||
          !sys::CardFiles().Move(AsidePath(*pAside), Path(pAside->strFinal), MOVEFILE_WRITE_THROUGH))
        bWhole = false;
    }
  }
  for (auto it = m_record.folders.rbegin(); it != m_record.folders.rend(); ++it)
    if (!RemoveMadeFolder(Path(*it))) bWhole = false;
  return bWhole && !m_bUnsure;
}

// The lines a record acts on.
int LinesOf(const Record& record) {
  return static_cast<int>(record.folders.size() + record.temporaries.size() + record.setAside.size() +
                          record.removals.size());
}

}  // namespace

bool CCardInstall::ReadRecord(const BYTE* pBytes, size_t nBytes, const std::vector<CString>& folders, Record* pRecord) {
  *pRecord = Record();
  if (nBytes > kMaxRecordBytes) return false;
  // A cut write can leave part of a character: like an unfinished line, it announced nothing
  // that happened.
  std::wstring text(nBytes / sizeof(wchar_t), L'\0');
  if (!text.empty()) memcpy(&text[0], pBytes, text.size() * sizeof(wchar_t));
  // Cut before its first line was whole, the install had done nothing yet.
  for (const wchar_t* pszHeader : {kRecordHeader, kRecordHeaderFirst})
    if ((std::wstring(pszHeader) + L'\n').compare(0, text.size(), text) == 0) return true;
  std::vector<std::wstring> lines = Split(text, L'\n');
  lines.pop_back();
  const bool bFirstForm = !lines.empty() && lines[0] == kRecordHeaderFirst;
  if (lines.empty() || lines.size() > static_cast<size_t>(kMaxRecordLines) || (!bFirstForm && lines[0] != kRecordHeader))
    return false;
  CRecordReader reader(folders, !bFirstForm, pRecord);
  for (size_t i = 1; i < lines.size(); ++i) {
    if (!reader.Read(Split(lines[i], L'\t'))) {
      *pRecord = Record();
      return false;
    }
  }
  if (reader.End()) return true;
  *pRecord = Record();
  return false;
}

int CCardInstall::SettleAfterArrival(const CString& strRoot, const std::vector<CString>& folders, const LogLine& log) {
  // The folders on this card, below its root and as searched.
  std::vector<CString> below, searched;
  for (const CString& strFolder : folders) {
    if (strFolder.GetLength() < strRoot.GetLength() || strFolder.Left(strRoot.GetLength()).CompareNoCase(strRoot) != 0)
      continue;
    CString strBelow = strFolder.Mid(strRoot.GetLength());
    if (!strBelow.IsEmpty() && strBelow[strBelow.GetLength() - 1] == L'\\') strBelow.Truncate(strBelow.GetLength() - 1);
    below.push_back(strBelow);
    searched.push_back(strBelow.IsEmpty() ? strRoot : strRoot + strBelow + L'\\');
  }
  int nDeleted = 0;
  std::set<std::wstring> named;
  ULONGLONG nBudget = kMaxCheckedBytesPerArrival;
  int nLinesLeft = kMaxLinesPerArrival;
  // One install leaves one record, the newest is the one a cut left last; a card of many is
  // not the program's, and an arrival must not read them all.
  bool bMore = false;
  std::vector<FoundFile> records = FilesOfForm(strRoot, kRecordStart, kMaxRecordNamesLookedAt, &bMore);
  std::stable_sort(records.begin(), records.end(),
                   [](const FoundFile& a, const FoundFile& b) { return a.nWritten > b.nWritten; });
  int nRead = 0;
  for (const FoundFile& found : records) {
    const CString& strPath = found.strPath;
    named.insert(Key(strPath));
    if (nRead == kMaxRecordsPerArrival) {
      bMore = true;
      continue;
    }
    ++nRead;
    if (found.nSize > kMaxRecordBytes) {
      log(strPath + L" is not an install record this program can act on; kept");
      continue;
    }
    std::vector<BYTE> bytes;
    Record record;
    if (!ReadCardFile(strPath, &bytes) || !ReadRecord(bytes.data(), bytes.size(), below, &record)) {
      log(strPath + L" is not an install record this program can act on; kept");
      continue;
    }
    for (const Record::Temporary& t : record.temporaries)
      if (!t.bNotOurs) named.insert(Key(strRoot + FolderOf(t.strFinal) + t.strName));
    for (const Record::SetAside& a : record.setAside) named.insert(Key(strRoot + FolderOf(a.strFinal) + a.strName));
    const int nLines = LinesOf(record);
    if (nLines > nLinesLeft) {
      log(L"a firmware install cut short is left for a later arrival, as this one has done enough; its record " +
          strPath + L" stays");
      continue;
    }
    nLinesLeft -= nLines;
    CSettling settling(strRoot, record, &nBudget);
    bool bFinish = record.bCommitted && !record.bUndone;
    bool bDone = bFinish ? settling.Finish() : settling.Undo();
    if (bFinish && settling.CannotFinish()) {
      bFinish = false;
      bDone = settling.Undo();
    }
    nDeleted += settling.Deleted();
    if (bDone && sys::CardFiles().Delete(strPath)) ++nDeleted;
    CString strLine;
    if (settling.Later())
      strLine.Format(L"a firmware install cut short is left for a later arrival, as this one has done enough; its "
                     L"record %s stays",
                     strPath.GetString());
    else
      strLine.Format(bDone ? L"a firmware install cut short was %s by its record %s"
                           : L"a firmware install cut short could not be %s yet; its record %s stays",
                     bFinish ? L"finished" : L"undone", strPath.GetString());
    log(strLine);
  }
  if (bMore) log(strRoot + L" holds more install records than one arrival settles; the rest wait for a later one");
  // What no record names is not the program's to delete.
  for (const CString& strFolder : searched) {
    for (const wchar_t* pszStart : {kNewFileStart, kSetAsideStart}) {
      int nListed = 0;
      for (const FoundFile& found : FilesOfForm(strFolder, pszStart, kMaxLookedAt, &bMore)) {
        if (named.count(Key(found.strPath))) continue;
        if (nListed++ == kMaxUnnamedListed) {
          bMore = true;
          break;
        }
        log(found.strPath + (pszStart == kSetAsideStart
                                 ? L" was set aside by a firmware install that did not finish; kept"
                                 : L" is named by no install record; kept"));
      }
      if (bMore) log(strFolder + L" holds more files named like an install's; they are kept and not listed");
    }
  }
  return nDeleted;
}
