/*
 * Opens, reads, seeks and closes files, turning CFile's open flags into Win32 access, sharing,
 * creation and attribute values. Each operation first checks that a handle is open. A failing
 * system call becomes a CFileException that carries the system error and the full path kept at
 * Open. Open closes any earlier handle, while the destructor closes only handles Open made.
 */
#include "platform/CFile.h"

#include <algorithm>

#include "platform/system/CardFiles.h"

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

namespace {

constexpr UINT kAccessMask = 0x0003;
constexpr UINT kShareMask = 0x0070;

// Only the low two bits count: modeRead, or the unused value 3, gives read access.
DWORD DesiredAccess(UINT nFlags) {
  switch (nFlags & kAccessMask) {
    case CFile::modeWrite:
      return GENERIC_WRITE;
    case CFile::modeReadWrite:
      return GENERIC_READ | GENERIC_WRITE;
    default:
      return GENERIC_READ;
  }
}

DWORD ShareMode(UINT nFlags) {
  // Example: shareDenyWrite (0x0020) lets others only read; shareExclusive and shareCompat fall to
  // the default and share nothing.
  switch (nFlags & kShareMask) {
    case CFile::shareDenyNone:
      return FILE_SHARE_READ | FILE_SHARE_WRITE;
    case CFile::shareDenyRead:
      return FILE_SHARE_WRITE;
    case CFile::shareDenyWrite:
      return FILE_SHARE_READ;
    default:
      return 0;
  }
}

DWORD CreationDisposition(UINT nFlags) {
  // Without modeCreate the file must exist; with it, modeNoTruncate decides between keeping
  // (OPEN_ALWAYS) and emptying (CREATE_ALWAYS) an existing file.
  if (!(nFlags & CFile::modeCreate)) return OPEN_EXISTING;
  return (nFlags & CFile::modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
}

DWORD FlagsAndAttributes(UINT nFlags) {
  DWORD d = FILE_ATTRIBUTE_NORMAL;
  if (nFlags & CFile::osNoBuffer) d |= FILE_FLAG_NO_BUFFERING;
  if (nFlags & CFile::osWriteThrough) d |= FILE_FLAG_WRITE_THROUGH;
  if (nFlags & CFile::osRandomAccess) d |= FILE_FLAG_RANDOM_ACCESS;
  if (nFlags & CFile::osSequentialScan) d |= FILE_FLAG_SEQUENTIAL_SCAN;
  return d;
}

CString FullPath(const wchar_t* pszFileName) {
  wchar_t buf[MAX_PATH * 2] = {};
  // A result of 0 is a failure, and one at or past the buffer size is the size needed; both cases
  // keep the name as given.
  DWORD n = ::GetFullPathNameW(pszFileName, MAX_PATH * 2, buf, nullptr);
  return (n > 0 && n < MAX_PATH * 2) ? CString(buf) : CString(pszFileName);
}

void FillStatus(CFileStatus& s, const FILETIME& ctime, const FILETIME& atime, const FILETIME& mtime, DWORD nSizeHigh,
                DWORD nSizeLow, DWORD dwAttributes, const CString& strFullName) {
  s.m_ctime = CTime(ctime);
  s.m_atime = CTime(atime);
  s.m_mtime = CTime(mtime);
  // Joins the two halves: high 1 and low 16 give 4294967312 bytes.
  s.m_size = (static_cast<ULONGLONG>(nSizeHigh) << 32) | nSizeLow;
  s.m_attribute = static_cast<BYTE>(dwAttributes & 0xFF);
  // Longer paths are cut to MAX_PATH - 1 characters plus the terminator.
  lstrcpynW(s.m_szFullName, strFullName, MAX_PATH);
}

}  // namespace

CFile::CFile(const wchar_t* pszFileName, UINT nOpenFlags) {
  CFileException e;
  // The filled-in report is thrown as it is, so the caller sees the same cause and error code that
  // Open found.
  if (!Open(pszFileName, nOpenFlags, &e)) throw e;
}

CFile::~CFile() {
  // Only handles that Open made are closed here; Abort ignores close errors, so the destructor
  // never throws.
  if (m_bCloseOnDelete) Abort();
}

BOOL CFile::Open(const wchar_t* pszFileName, UINT nOpenFlags, CFileException* pError) {
  Abort();
  const wchar_t* pszName = pszFileName ? pszFileName : L"";
  // The full path is stored before the open is tried, so errors on later calls name it; a null or
  // empty name stores none.
  m_strFileName = *pszName ? FullPath(pszName) : CString();
  HANDLE h = sys::CardFiles().Open(pszName, DesiredAccess(nOpenFlags), ShareMode(nOpenFlags),
                                   CreationDisposition(nOpenFlags), FlagsAndAttributes(nOpenFlags));
  if (h == INVALID_HANDLE_VALUE) {
    LONG err = static_cast<LONG>(::GetLastError());
    // The system error is read at once, before any other call can replace it.
    if (pError) *pError = CFileException(CFileException::OsErrorToException(err), err, pszName);
    return FALSE;
  }
  m_hFile = h;
  m_bCloseOnDelete = true;
  return TRUE;
}

void CFile::ThrowLastError() const { CFileException::ThrowOsError(static_cast<LONG>(::GetLastError()), m_strFileName); }

void CFile::RequireOpen() const {
  // The closed handle value is also the process's own pseudo handle: never pass it on.
  if (!IsOpen()) throw CFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
}

UINT CFile::Read(void* pBuf, UINT nCount) {
  RequireOpen();
  if (nCount == 0) return 0;
  DWORD nRead = 0;
  if (!sys::CardFiles().Read(m_hFile, pBuf, nCount, &nRead)) ThrowLastError();
  return nRead;
}

void CFile::Write(const void* pBuf, UINT nCount) {
  RequireOpen();
  if (nCount == 0) return;
  DWORD nWritten = 0;
  if (!::WriteFile(m_hFile, pBuf, nCount, &nWritten, nullptr)) ThrowLastError();
  // A short write with no system error still throws, as diskFull, so a partial write never passes
  // as success.
  if (nWritten < nCount) throw CFileException(CFileException::diskFull, ERROR_DISK_FULL, m_strFileName);
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
  RequireOpen();
  LARGE_INTEGER dist, pos;
  dist.QuadPart = lOff;
  if (!sys::CardFiles().Seek(m_hFile, dist, &pos, nFrom)) ThrowLastError();
  return static_cast<ULONGLONG>(pos.QuadPart);
}

ULONGLONG CFile::GetPosition() const {
  RequireOpen();
  LARGE_INTEGER zero = {}, pos;
  if (!::SetFilePointerEx(m_hFile, zero, &pos, FILE_CURRENT)) ThrowLastError();
  return static_cast<ULONGLONG>(pos.QuadPart);
}

ULONGLONG CFile::GetLength() const {
  RequireOpen();
  LARGE_INTEGER size;
  if (!sys::CardFiles().Size(m_hFile, &size)) ThrowLastError();
  return static_cast<ULONGLONG>(size.QuadPart);
}

void CFile::SetLength(ULONGLONG nNewLen) {
  // Example: position 100 and new length 40 leave the position at 40; new length 200 leaves it at
  // 100.
  const ULONGLONG pos = GetPosition();
  Seek(static_cast<LONGLONG>(nNewLen), begin);
  // SetEndOfFile cuts or extends the file at the current position, which is why the Seek comes
  // before it.
  if (!::SetEndOfFile(m_hFile)) ThrowLastError();
  Seek(static_cast<LONGLONG>(std::min(pos, nNewLen)), begin);
}

void CFile::Flush() {
  if (!IsOpen()) return;
  if (!::FlushFileBuffers(m_hFile)) ThrowLastError();
}

void CFile::Close() {
  if (!IsOpen()) return;
  HANDLE h = m_hFile;
  // The member is cleared before closing, so a throw still leaves the object closed and the
  // destructor does not close the handle again.
  m_hFile = hFileNull;
  if (!sys::CardFiles().Close(h)) ThrowLastError();
}

void CFile::Abort() {
  if (!IsOpen()) return;
  sys::CardFiles().Close(m_hFile);
  m_hFile = hFileNull;
}

CString CFile::GetFileName() const {
  const int nSep = std::max(m_strFileName.ReverseFind(L'\\'), m_strFileName.ReverseFind(L'/'));
  // Takes the text after the last backslash or slash, so C:\docs\a.txt gives a.txt; with neither,
  // -1 + 1 keeps the whole name.
  return m_strFileName.Mid(nSep + 1);
}

CString CFile::GetFileTitle() const {
  CString name = GetFileName();
  const int nDot = name.ReverseFind(L'.');
  // nDot > 0 keeps a name whose only dot comes first, such as .profile, whole; a.b.txt gives a.b.
  return nDot > 0 ? name.Left(nDot) : name;
}

BOOL CFile::GetStatus(CFileStatus& rStatus) const {
  BY_HANDLE_FILE_INFORMATION info;
  if (!IsOpen() || !::GetFileInformationByHandle(m_hFile, &info)) return FALSE;
  FillStatus(rStatus, info.ftCreationTime, info.ftLastAccessTime, info.ftLastWriteTime, info.nFileSizeHigh,
             info.nFileSizeLow, info.dwFileAttributes, m_strFileName);
  return TRUE;
}

BOOL CFile::GetStatus(const wchar_t* pszFileName, CFileStatus& rStatus) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!pszFileName || !*pszFileName || !sys::CardFiles().Attributes(pszFileName, &data)) {
    // On failure the status is reset, so callers never read data left over from an earlier file.
    rStatus = CFileStatus();
    return FALSE;
  }
  FillStatus(rStatus, data.ftCreationTime, data.ftLastAccessTime, data.ftLastWriteTime, data.nFileSizeHigh,
             data.nFileSizeLow, data.dwFileAttributes, FullPath(pszFileName));
  return TRUE;
}

void CFile::Remove(const wchar_t* pszFileName) {
  if (!sys::CardFiles().Delete(pszFileName)) CFileException::ThrowOsError(static_cast<LONG>(::GetLastError()), pszFileName);
}

void CFile::Rename(const wchar_t* pszOldName, const wchar_t* pszNewName) {
  if (!::MoveFileW(pszOldName, pszNewName))
    CFileException::ThrowOsError(static_cast<LONG>(::GetLastError()), pszOldName);
}
