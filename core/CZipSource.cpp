/*
 * Gives the zip reader a single positioned-read interface over one of three sources: a duplicated
 * disk handle, a file opened by name, or a caller's memory block. Every Open calls Close first, so
 * at most one source is active at a time. ReadAt and Size count positions from m_nStart, the file
 * offset at open time. ReadAll wraps ReadAt to demand exact lengths.
 */
#include "core/CZipSource.h"

#include <cstring>

bool CZipSource::OpenHandle(HANDLE hFile) {
  Close();
  // Only disk files are accepted, because ReadAt addresses bytes by offset.
  if (::GetFileType(hFile) != FILE_TYPE_DISK) return false;
  HANDLE hProcess = ::GetCurrentProcess();
  // The duplicate is this object's own handle to close; the caller's handle stays open.
  if (!::DuplicateHandle(hProcess, hFile, hProcess, &m_hFile, 0, FALSE, DUPLICATE_SAME_ACCESS)) {
    m_hFile = INVALID_HANDLE_VALUE;
    return false;
  }
  LARGE_INTEGER zero = {}, pos = {};
  if (!::SetFilePointerEx(m_hFile, zero, &pos, FILE_CURRENT)) {
    Close();
    return false;
  }
  // Later positions count from here: a handle at offset 512 makes ReadAt(0) read file byte 512.
  m_nStart = static_cast<ULONGLONG>(pos.QuadPart);
  return true;
}

bool CZipSource::OpenFileName(const wchar_t* pszFileName) {
  Close();
  m_hFile =
      ::CreateFileW(pszFileName, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  m_nStart = 0;
  return m_hFile != INVALID_HANDLE_VALUE;
}

void CZipSource::OpenMemory(const void* pData, unsigned nLength) {
  Close();
  m_pData = static_cast<const BYTE*>(pData);
  m_nLength = nLength;
}

void CZipSource::Close() {
  if (m_hFile != INVALID_HANDLE_VALUE) ::CloseHandle(m_hFile);
  m_hFile = INVALID_HANDLE_VALUE;
  m_pData = nullptr;
  m_nLength = 0;
  m_nStart = 0;
}

ULONGLONG CZipSource::Size() const {
  if (m_pData) return m_nLength;
  LARGE_INTEGER size = {};
  if (m_hFile == INVALID_HANDLE_VALUE || !::GetFileSizeEx(m_hFile, &size)) return 0;
  ULONGLONG n = static_cast<ULONGLONG>(size.QuadPart);
  // A file shorter than the start offset gives 0 instead of a wrapped-around size.
  return n > m_nStart ? n - m_nStart : 0;
}

bool CZipSource::ReadAt(ULONGLONG nPos, void* pBuffer, DWORD nCount, DWORD* pnRead) const {
  *pnRead = 0;
  if (m_pData) {
    if (nPos >= m_nLength) return true;
    ULONGLONG nLeft = m_nLength - nPos;
    *pnRead = nCount < nLeft ? nCount : static_cast<DWORD>(nLeft);
    std::memcpy(pBuffer, m_pData + nPos, *pnRead);
    return true;
  }
  if (m_hFile == INVALID_HANDLE_VALUE) return false;
  // A positioned read needs no separate seek.
  OVERLAPPED ov = {};
  ULONGLONG nAbsolute = m_nStart + nPos;
  // OVERLAPPED carries the absolute offset as two 32-bit halves.
  ov.Offset = static_cast<DWORD>(nAbsolute);
  ov.OffsetHigh = static_cast<DWORD>(nAbsolute >> 32);
  if (::ReadFile(m_hFile, pBuffer, nCount, pnRead, &ov)) return true;
  // Reading at or past the end fails with ERROR_HANDLE_EOF, which counts as success with a short
  // count.
  return ::GetLastError() == ERROR_HANDLE_EOF;
}

bool CZipSource::ReadAll(ULONGLONG nPos, void* pBuffer, DWORD nCount) const {
  DWORD nRead = 0;
  return ReadAt(nPos, pBuffer, nCount, &nRead) && nRead == nCount;
}
