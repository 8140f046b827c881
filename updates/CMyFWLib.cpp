/*
 * Holds small helpers of the firmware library: resetting an entry, writing log lines, comparing a
 * file's CRC-32 and checking whether a file exists.
 */
#include "updates/CMyFWLib.h"

#include "core/CCrc32Dynamic.h"
#include "core/DebugLog.h"
#include "platform/CFile.h"

void CMyFWLib::ResetFWEntry(CFWEntry* pEntry) {
  long long nVersion = pEntry->m_nVersionNumber;  // reset leaves it alone
  *pEntry = CFWEntry();
  pEntry->m_nVersionNumber = nVersion;
}

int CMyFWLib::WriteDebugLine(const CString& strFolder, const CString& strText, BOOL bForce) const {
  // Any result other than 1 from the log writer becomes 0.
  return WriteLibraryDebugLine(m_bWriteDebug, strFolder, strText, bForce) == 1 ? 1 : 0;
}

void CMyFWLib::LogFormat(const wchar_t* pszFormat, ...) const {
  // Nothing is formatted when logging is off or no log folder is set.
  if (!m_bWriteDebug || m_strLogFolder.IsEmpty()) return;
  CString strText;
  va_list args;
  va_start(args, pszFormat);
  strText.FormatV(pszFormat, args);
  va_end(args);
  Log(strText);
}

BOOL CMyFWLib::IsFileCrcEqual(const CString& strPath, DWORD dwCrc32) {
  CCrc32Dynamic crc;
  crc.BuildTable();
  DWORD dwFileCrc = 0;
  DWORD dwError = crc.CalcFileCrc32(strPath, &dwFileCrc);
  crc.FreeTable();
  // The file matches only when the CRC was computed without error and is equal; the table is freed
  // in both cases.
  return dwError == 0 && dwFileCrc == dwCrc32;
}

int CMyFWLib::FileExists(const CString& strPath) {
  CFileStatus status;
  if (!CFile::GetStatus(strPath, status)) return 0;
  // A status with zero size and all three times zero counts as missing.
  if (status.m_size == 0 && status.m_ctime.GetTime() == 0 && status.m_atime.GetTime() == 0 &&
      status.m_mtime.GetTime() == 0)
    return 0;
  DWORD dwAttributes = ::GetFileAttributesW(strPath);
  // An existing file also loses its read-only attribute; the result is still 1 when clearing it
  // fails.
  if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_READONLY))
    ::SetFileAttributesW(strPath, dwAttributes & ~FILE_ATTRIBUTE_READONLY);
  return 1;
}
