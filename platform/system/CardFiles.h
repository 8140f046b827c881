#pragma once
// Seam: files on a camera's card (create, open, size, seek, read, write, flush, close, delete,
// find, attributes, rename) and its folders (make, remove). The files stay real; a replacement
// passes calls on to the real one and refuses or shortens some, as a card or a camera can and
// a plain folder cannot.
#include <windows.h>

namespace sys {

class ICardFiles {
 public:
  virtual ~ICardFiles() = default;
  // As CreateFile (creating and opening): INVALID_HANDLE_VALUE and the last error on failure.
  virtual HANDLE Open(const wchar_t* pszPath, DWORD dwAccess, DWORD dwShare, DWORD dwDisposition, DWORD dwFlags) = 0;
  virtual BOOL Size(HANDLE hFile, LARGE_INTEGER* pSize) = 0;                                       // GetFileSizeEx
  virtual BOOL Seek(HANDLE hFile, LARGE_INTEGER nDistance, LARGE_INTEGER* pNew, DWORD nFrom) = 0;  // SetFilePointerEx
  virtual BOOL Read(HANDLE hFile, void* pBuf, DWORD nCount, DWORD* pnRead) = 0;                    // ReadFile
  virtual BOOL Write(HANDLE hFile, const void* pBuf, DWORD nCount, DWORD* pnWritten) = 0;          // WriteFile
  virtual BOOL Flush(HANDLE hFile) = 0;                                                            // FlushFileBuffers
  virtual BOOL Close(HANDLE hFile) = 0;                                                            // CloseHandle
  virtual BOOL Delete(const wchar_t* pszPath) = 0;                                                 // DeleteFile
  virtual BOOL Move(const wchar_t* pszFrom, const wchar_t* pszTo, DWORD dwFlags) = 0;              // MoveFileEx
  virtual HANDLE FindFirst(const wchar_t* pszPattern, WIN32_FIND_DATAW* pData) = 0;                // FindFirstFile
  virtual BOOL FindNext(HANDLE hFind, WIN32_FIND_DATAW* pData) = 0;                                // FindNextFile
  virtual BOOL FindClose(HANDLE hFind) = 0;
  virtual BOOL Attributes(const wchar_t* pszPath, WIN32_FILE_ATTRIBUTE_DATA* pData) = 0;  // GetFileAttributesEx
  virtual BOOL MakeFolder(const wchar_t* pszPath) = 0;                                    // CreateDirectory
  virtual BOOL RemoveFolder(const wchar_t* pszPath) = 0;                                  // RemoveDirectory
};

ICardFiles& CardFiles();
// Installs a replacement (null restores the real one); returns the previous one.
ICardFiles* SetCardFiles(ICardFiles* pCardFiles);

}  // namespace sys
