/*
 * Passes each card-file call straight to the matching Windows file function, with no security
 * attributes, template file or overlapped I/O. The real implementation sits behind a seam that
 * CardFiles reads and SetCardFiles replaces.
 */
#include "platform/system/CardFiles.h"

#include "platform/system/Seam.h"

namespace sys {
namespace {

// Every method forwards its arguments unchanged and returns the system's result, so failures
// report through GetLastError as the system functions do.
class RealCardFiles : public ICardFiles {
 public:
  HANDLE Open(const wchar_t* pszPath, DWORD dwAccess, DWORD dwShare, DWORD dwDisposition, DWORD dwFlags) override {
    // Null security attributes and no template file; dwDisposition chooses between creating and
    // opening.
    return ::CreateFileW(pszPath, dwAccess, dwShare, nullptr, dwDisposition, dwFlags, nullptr);
  }
  BOOL Size(HANDLE hFile, LARGE_INTEGER* pSize) override { return ::GetFileSizeEx(hFile, pSize); }
  // nDistance is measured from nFrom (FILE_BEGIN, FILE_CURRENT or FILE_END); pNew may be null when
  // the new position is not wanted.
  BOOL Seek(HANDLE hFile, LARGE_INTEGER nDistance, LARGE_INTEGER* pNew, DWORD nFrom) override {
    return ::SetFilePointerEx(hFile, nDistance, pNew, nFrom);
  }
  // Synchronous: a null OVERLAPPED, so the handle must not have been opened for overlapped I/O.
  BOOL Read(HANDLE hFile, void* pBuf, DWORD nCount, DWORD* pnRead) override {
    return ::ReadFile(hFile, pBuf, nCount, pnRead, nullptr);
  }
  BOOL Write(HANDLE hFile, const void* pBuf, DWORD nCount, DWORD* pnWritten) override {
    return ::WriteFile(hFile, pBuf, nCount, pnWritten, nullptr);
  }
  BOOL Flush(HANDLE hFile) override { return ::FlushFileBuffers(hFile); }
  BOOL Close(HANDLE hFile) override { return ::CloseHandle(hFile); }
  BOOL Delete(const wchar_t* pszPath) override { return ::DeleteFileW(pszPath); }
  BOOL Move(const wchar_t* pszFrom, const wchar_t* pszTo, DWORD dwFlags) override {
    return ::MoveFileExW(pszFrom, pszTo, dwFlags);
  }
  HANDLE FindFirst(const wchar_t* pszPattern, WIN32_FIND_DATAW* pData) override {
    return ::FindFirstFileW(pszPattern, pData);
  }
  BOOL FindNext(HANDLE hFind, WIN32_FIND_DATAW* pData) override { return ::FindNextFileW(hFind, pData); }
  BOOL FindClose(HANDLE hFind) override { return ::FindClose(hFind); }
  BOOL Attributes(const wchar_t* pszPath, WIN32_FILE_ATTRIBUTE_DATA* pData) override {
    // The standard information level gives attributes, times and size without opening the file.
    return ::GetFileAttributesExW(pszPath, GetFileExInfoStandard, pData);
  }
  BOOL MakeFolder(const wchar_t* pszPath) override { return ::CreateDirectoryW(pszPath, nullptr); }
  BOOL RemoveFolder(const wchar_t* pszPath) override { return ::RemoveDirectoryW(pszPath); }
};

RealCardFiles g_real;
Seam<ICardFiles> g_seam(&g_real);

}  // namespace

ICardFiles& CardFiles() { return g_seam.Get(); }
ICardFiles* SetCardFiles(ICardFiles* pCardFiles) { return g_seam.Set(pCardFiles); }

}  // namespace sys
