/*
 * Maps system error codes to CFileException causes through a fixed table and builds the text an
 * exception shows. ThrowOsError combines the two: it looks up the cause for a code and throws an
 * exception carrying the code, the cause and the file name. GetErrorText prefers the system's own
 * text for the code and falls back to a string resource for each cause.
 */
#include "platform/CFileException.h"

#include "platform_ids.h"

namespace {

// One row of the table: a system error code and the cause it maps to.
struct OsErrorCause {
  LONG lOsError;
  int cause;
};

// System error codes that file operations report, by what they mean to a caller.
constexpr OsErrorCause kOsErrorCauses[] = {
    {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
    {ERROR_PATH_NOT_FOUND, CFileException::badPath},
    {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
    {ERROR_ACCESS_DENIED, CFileException::accessDenied},
    {ERROR_INVALID_HANDLE, CFileException::invalidFile},
    {ERROR_BAD_FORMAT, CFileException::invalidFile},
    {ERROR_INVALID_ACCESS, CFileException::accessDenied},
    {ERROR_INVALID_DRIVE, CFileException::badPath},
    {ERROR_CURRENT_DIRECTORY, CFileException::removeCurrentDir},
    {ERROR_NOT_SAME_DEVICE, CFileException::badPath},
    {ERROR_NO_MORE_FILES, CFileException::fileNotFound},
    {ERROR_WRITE_PROTECT, CFileException::accessDenied},
    {ERROR_BAD_UNIT, CFileException::hardIO},
    {ERROR_NOT_READY, CFileException::hardIO},
    {ERROR_BAD_COMMAND, CFileException::hardIO},
    {ERROR_CRC, CFileException::hardIO},
    {ERROR_BAD_LENGTH, CFileException::badSeek},
    {ERROR_SEEK, CFileException::badSeek},
    {ERROR_NOT_DOS_DISK, CFileException::invalidFile},
    {ERROR_SECTOR_NOT_FOUND, CFileException::badSeek},
    {ERROR_WRITE_FAULT, CFileException::hardIO},
    {ERROR_READ_FAULT, CFileException::hardIO},
    {ERROR_GEN_FAILURE, CFileException::hardIO},
    {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
    {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
    {ERROR_WRONG_DISK, CFileException::badPath},
    {ERROR_SHARING_BUFFER_EXCEEDED, CFileException::tooManyOpenFiles},
    {ERROR_HANDLE_EOF, CFileException::endOfFile},
    {ERROR_HANDLE_DISK_FULL, CFileException::diskFull},
    {ERROR_BAD_NETPATH, CFileException::badPath},
    {ERROR_NETWORK_BUSY, CFileException::accessDenied},
    {ERROR_DEV_NOT_EXIST, CFileException::badPath},
    {ERROR_NETNAME_DELETED, CFileException::accessDenied},
    {ERROR_NETWORK_ACCESS_DENIED, CFileException::accessDenied},
    {ERROR_BAD_NET_NAME, CFileException::badPath},
    {ERROR_FILE_EXISTS, CFileException::accessDenied},
    {ERROR_CANNOT_MAKE, CFileException::accessDenied},
    {ERROR_DRIVE_LOCKED, CFileException::lockViolation},
    {ERROR_DISK_FULL, CFileException::diskFull},
    {ERROR_NO_MORE_SEARCH_HANDLES, CFileException::tooManyOpenFiles},
    {ERROR_INVALID_NAME, CFileException::badPath},
    {ERROR_NEGATIVE_SEEK, CFileException::badSeek},
    {ERROR_SEEK_ON_DEVICE, CFileException::badSeek},
    {ERROR_DIR_NOT_EMPTY, CFileException::removeCurrentDir},
    {ERROR_BAD_PATHNAME, CFileException::badPath},
    {ERROR_LOCK_FAILED, CFileException::lockViolation},
    {ERROR_BUSY, CFileException::accessDenied},
    {ERROR_ALREADY_EXISTS, CFileException::accessDenied},
    {ERROR_FILENAME_EXCED_RANGE, CFileException::badPath},
    {ERROR_DIRECTORY, CFileException::badPath},
    {ERROR_OPERATION_ABORTED, CFileException::hardIO},
    {ERROR_IO_DEVICE, CFileException::hardIO},
};

// Returns the system's message for a code in its default language, or empty text when there is
// none.
CString SystemErrorText(LONG lOsError) {
  wchar_t* p = nullptr;
  DWORD n =
      ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(lOsError), 0, reinterpret_cast<LPWSTR>(&p), 0, nullptr);
  CString text;
  // n is the number of characters written, not counting the terminator.
  if (n && p) text = CString(p, static_cast<int>(n));
  if (p) ::LocalFree(p);
  // The system ends its texts with a line break, which would break the caller's layout.
  return text.TrimRight(L"\r\n ");
}

}  // namespace

int CFileException::OsErrorToException(LONG lOsError) {
  // A linear search in which the first matching row wins; several codes share a cause, for example
  // ERROR_CRC and ERROR_NOT_READY both give hardIO.
  for (const OsErrorCause& e : kOsErrorCauses)
    if (e.lOsError == lOsError) return e.cause;
  // Unlisted codes, 0 among them, give genericException.
  return genericException;
}

void CFileException::ThrowOsError(LONG lOsError, const wchar_t* pszFileName) {
  throw CFileException(OsErrorToException(lOsError), lOsError, pszFileName);
}

CString CFileException::GetErrorText() const {
  // 0 means no system error, so no system text is looked up.
  if (m_lOsError != 0) {
    CString text = SystemErrorText(m_lOsError);
    if (!text.IsEmpty()) return text;
  }
  CString text;
  // The resources follow the cause order from IDS_FILE_ERROR_CAUSE; the range check keeps the id
  // inside that block, so diskFull (13) loads IDS_FILE_ERROR_CAUSE + 13.
  if (m_cause >= none && m_cause <= endOfFile && text.LoadString(IDS_FILE_ERROR_CAUSE + m_cause)) return text;
  // Causes outside the enum, or a missing resource, still get a text, such as File error 20.
  text.Format(L"File error %d", m_cause);
  return text;
}
