#pragma once
// The bytes of a zip archive: a disk file (owned handle, from its start offset) or a memory
// block (not copied). Positions are relative to the start of the source.
#include <windows.h>

class CZipSource {
 public:
  CZipSource() = default;
  ~CZipSource() { Close(); }
  CZipSource(const CZipSource&) = delete;
  CZipSource& operator=(const CZipSource&) = delete;

  // A duplicate of a disk-file handle, from its current position.
  bool OpenHandle(HANDLE hFile);
  bool OpenFileName(const wchar_t* pszFileName);
  void OpenMemory(const void* pData, unsigned nLength);
  void Close();

  bool IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE || m_pData != nullptr; }
  ULONGLONG Size() const;
  // Reads up to nCount bytes at nPos; false on a failed read. *pnRead may be short at the end.
  bool ReadAt(ULONGLONG nPos, void* pBuffer, DWORD nCount, DWORD* pnRead) const;
  // True when exactly nCount bytes were read.
  bool ReadAll(ULONGLONG nPos, void* pBuffer, DWORD nCount) const;

 private:
  HANDLE m_hFile = INVALID_HANDLE_VALUE;
  ULONGLONG m_nStart = 0;
  const BYTE* m_pData = nullptr;
  unsigned m_nLength = 0;
};
