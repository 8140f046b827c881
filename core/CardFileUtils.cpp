/*
 * Card-file helpers that do every open, size query, search and close through sys::CardFiles().
 * Each handle they obtain is closed before they return.
 */
#include "core/CardFileUtils.h"

#include "platform/CFile.h"
#include "platform/system/CardFiles.h"

long long GetFileSize64(const wchar_t* pszPath) {
  sys::ICardFiles& files = sys::CardFiles();
  HANDLE h =
      files.Open(pszPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
  if (h == INVALID_HANDLE_VALUE) return -1;
  LARGE_INTEGER size = {};
  const BOOL bOk = files.Size(h, &size);
  files.Close(h);
  // The result is also -1 when the size query fails; the handle has already been closed by then.
  return bOk ? size.QuadPart : -1;
}

int DeleteFilesByPattern(const wchar_t* pszPattern) {
  const CString strPattern(pszPattern);
  const CString strFolder = strPattern.Left(strPattern.ReverseFind(L'\\') + 1);
  sys::ICardFiles& files = sys::CardFiles();
  WIN32_FIND_DATAW data = {};
  HANDLE hFind = files.FindFirst(pszPattern, &data);
  if (hFind == INVALID_HANDLE_VALUE) return 0;
  int nDeleted = 0;
  do {
    // Directories that match the pattern are passed over, not removed.
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    try {
      CFile::Remove(strFolder + data.cFileName);
      ++nDeleted;
    } catch (const CFileException&) {
      // a file the card keeps (read-only, held open) stays and is not counted
    }
  } while (files.FindNext(hFind, &data));
  files.FindClose(hFind);
  return nDeleted;
}

std::string MakeVersionText(const char* pszText) { return std::string("v") + (pszText ? pszText : ""); }
