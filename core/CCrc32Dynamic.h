#pragma once
// CRC-32 (reflected polynomial 0xEDB88320, as in zip archives) of a whole file.
#include <windows.h>

class CCrc32Dynamic {
 public:
  CCrc32Dynamic() = default;
  virtual ~CCrc32Dynamic();
  CCrc32Dynamic(const CCrc32Dynamic&) = delete;
  CCrc32Dynamic& operator=(const CCrc32Dynamic&) = delete;

  // Frees any table and builds a new one; no CRC is computed without it.
  void BuildTable();
  void FreeTable();

  // 0 and the file's CRC-32; else the system error of the failed open or read (the
  // result is then 0), or ERROR_CRC (23) when no table has been built.
  DWORD CalcFileCrc32(const wchar_t* pszFileName, DWORD* pdwCrc32) const;

  // The CRC-32 of bytes that follow those whose CRC-32 is dwCrc32 (0 before the first); no
  // table needed.
  static DWORD Continue(DWORD dwCrc32, const void* pBytes, size_t nBytes);

 private:
  DWORD* m_pdwCrc32Table = nullptr;
};
