#pragma once
// A file over a Win32 handle. Failures throw CFileException (by value); Open reports a
// failure in its optional CFileException instead. Data is always binary.
#include "platform/CFileException.h"
#include "platform/CFileStatus.h"
#include "platform/CString.h"

class CFile {
 public:
  // Open flags: one access mode, one sharing mode and any of the others.
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    // No sharing flag means exclusive use.
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,   // handles are never inherited; kept for callers that say so
    modeCreate = 0x1000,      // create, or truncate an existing file...
    modeNoTruncate = 0x2000,  // ...unless this is given too: then an existing file is kept
    typeText = 0x4000,        // accepted; data stays binary
    typeBinary = 0x8000,
    osNoBuffer = 0x10000,
    osWriteThrough = 0x20000,
    osRandomAccess = 0x40000,
    osSequentialScan = 0x80000,
  };
  enum SeekPosition : UINT { begin = FILE_BEGIN, current = FILE_CURRENT, end = FILE_END };

  CFile() = default;
  // Works on a handle its caller owns: going away leaves it open (Close still closes it).
  explicit CFile(HANDLE hFile) : m_hFile(hFile), m_bCloseOnDelete(false) {}
  // Opens or throws.
  CFile(const wchar_t* pszFileName, UINT nOpenFlags);
  virtual ~CFile();  // closes what Open opened; errors are ignored here
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // FALSE on failure, with the cause in *pError when given. An open file is closed first.
  BOOL Open(const wchar_t* pszFileName, UINT nOpenFlags, CFileException* pError = nullptr);

  // The number of bytes read: fewer than nCount at the end of the file, 0 after it.
  UINT Read(void* pBuf, UINT nCount);
  // Writes every byte or throws (diskFull when the disk took only part).
  void Write(const void* pBuf, UINT nCount);
  ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  ULONGLONG GetPosition() const;
  ULONGLONG GetLength() const;
  // Cuts or extends the file; the position stays where it was, within the new length.
  void SetLength(ULONGLONG nNewLen);
  void Flush();
  // Close throws when the system reports a failure; Abort never throws.
  void Close();
  void Abort();

  BOOL IsOpen() const { return m_hFile != hFileNull; }
  operator HANDLE() const { return m_hFile; }
  CString GetFilePath() const { return m_strFileName; }  // the full path
  CString GetFileName() const;                           // name and extension
  CString GetFileTitle() const;                          // name without extension
  BOOL GetStatus(CFileStatus& rStatus) const;

  // FALSE when the file or folder does not exist.
  static BOOL GetStatus(const wchar_t* pszFileName, CFileStatus& rStatus);
  static void Remove(const wchar_t* pszFileName);
  static void Rename(const wchar_t* pszOldName, const wchar_t* pszNewName);

  static const HANDLE hFileNull;
  HANDLE m_hFile = INVALID_HANDLE_VALUE;

 protected:
  [[noreturn]] void ThrowLastError() const;
  void RequireOpen() const;

  CString m_strFileName;
  bool m_bCloseOnDelete = true;
};
