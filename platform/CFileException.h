#pragma once
// A failed file operation: what kind of failure (m_cause), the system's error code and the
// file. CFile throws it by value; Open fills one in place of throwing.
#include "platform/CException.h"

class CFileException : public CException {
 public:
  // The cause codes; their numbers are what error messages show.
  enum {
    none = 0,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile,
  };

  explicit CFileException(int cause = none, LONG lOsError = 0, const wchar_t* pszFileName = nullptr)
      : m_cause(cause), m_lOsError(lOsError), m_strFileName(pszFileName) {}

  // The cause that a system error code stands for (genericException when none fits).
  static int OsErrorToException(LONG lOsError);
  // Throws the exception for a system error code.
  [[noreturn]] static void ThrowOsError(LONG lOsError, const wchar_t* pszFileName = nullptr);

  int m_cause;
  LONG m_lOsError;  // 0 when the failure has no system error
  CString m_strFileName;

 protected:
  // The system's text for m_lOsError; without one, the program's text for the cause.
  CString GetErrorText() const override;
};
