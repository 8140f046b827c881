/*
 * Wraps the card calls an install uses to list, look up and remove the files of its own name
 * forms. A "no such file" answer counts as absence only after a second look agrees and the card
 * root still answers. GetLastError is read straight after each failing card call, so nothing may
 * run between that call and its check.
 */
#include "updates/CardInstallFiles.h"

#include <cwchar>

#include "core/DigitGroups.h"
#include "platform/system/CardFiles.h"
#include "updates/FWPaths.h"

namespace cardinstall {

// ReverseFind gives -1 without a backslash, so FolderOf returns an empty string and FileNameOf the
// whole path; "X:\DCIM\A.BIN" gives "X:\DCIM\" and "A.BIN".
CString FolderOf(const CString& strPath) { return strPath.Left(strPath.ReverseFind(L'\\') + 1); }

CString FileNameOf(const CString& strPath) { return strPath.Mid(strPath.ReverseFind(L'\\') + 1); }

bool IsNameOfForm(const CString& strName, const wchar_t* pszStart) {
  const int nStart = static_cast<int>(wcslen(pszStart));
  // The length check makes Left and Mid split exact parts: with start "~KV" the name must be 3 + 4
  // + 4 = 11 characters, as "~KV0012.TMP".
  if (strName.GetLength() != nStart + kTemporaryDigits + static_cast<int>(wcslen(kTemporaryEnd))) return false;
  if (strName.Left(nStart) != pszStart || strName.Mid(nStart + kTemporaryDigits) != kTemporaryEnd) return false;
  for (int i = nStart; i < nStart + kTemporaryDigits; ++i)
    if (!IsUpperHexDigit(strName[i])) return false;
  return true;
}

std::wstring Key(const CString& strPath) { return Upper(strPath).str(); }

bool IsNoSuchFile() {
  const DWORD dwError = ::GetLastError();
  return dwError == ERROR_FILE_NOT_FOUND || dwError == ERROR_PATH_NOT_FOUND;
}

namespace {

// Whether the card answers for the root of a path ("X:\..."): a card that went does not.
bool RootAnswers(const CString& strPath) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  return sys::CardFiles().Attributes(strPath.Left(3), &data) && (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsNothingFound() { return IsNoSuchFile() || ::GetLastError() == ERROR_NO_MORE_FILES; }

}  // namespace

bool IsGone(const CString& strPath) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (sys::CardFiles().Attributes(strPath, &data) || !IsNoSuchFile()) return false;
  return RootAnswers(strPath);
}

std::vector<FoundFile> FilesOfForm(const CString& strFolder, const wchar_t* pszStart, int nLookAt, bool* pbMore,
                                   bool* pbUnsure) {
  std::vector<FoundFile> files;
  *pbMore = false;
  // The wildcards also match characters that are not hex digits, so each hit is rechecked by
  // IsNameOfForm.
  const CString strPattern = strFolder + pszStart + L"????" + kTemporaryEnd;
  WIN32_FIND_DATAW data;
  HANDLE hFind = sys::CardFiles().FindFirst(strPattern, &data);
  // A failed first search is retried only after a nothing-found error; any other error, a retry
  // whose error differs, or a root that stops answering marks the result unsure.
  if (hFind == INVALID_HANDLE_VALUE && pbUnsure) {
    const bool bNothing = IsNothingFound();
    if (bNothing) hFind = sys::CardFiles().FindFirst(strPattern, &data);
    // Nothing found twice on a card that answers: there is nothing.
    if (hFind == INVALID_HANDLE_VALUE && !(bNothing && IsNothingFound() && RootAnswers(strFolder))) *pbUnsure = true;
  }
  if (hFind == INVALID_HANDLE_VALUE) return files;
  int nLooked = 0;
  for (;;) {
    // Every entry counts, folders and non-matching names included: with nLookAt 2 the third entry
    // sets *pbMore without being examined.
    if (nLooked++ == nLookAt) {
      *pbMore = true;
      break;
    }
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsNameOfForm(data.cFileName, pszStart)) {
      FoundFile file;
      file.strPath = strFolder + data.cFileName;
      file.nSize = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
      file.nWritten =
          (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
      files.push_back(file);
    }
    if (!sys::CardFiles().FindNext(hFind, &data)) {
      // Any error but no-more-files means the listing may be partial.
      if (pbUnsure && ::GetLastError() != ERROR_NO_MORE_FILES) *pbUnsure = true;
      break;
    }
  }
  sys::CardFiles().FindClose(hFind);
  return files;
}

Found LookUp(const CString& strPath, ULONGLONG* pnSize, ULONGLONG* pnWritten) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!sys::CardFiles().Attributes(strPath, &data))
    return IsNoSuchFile() && IsGone(strPath) ? Found::kNone : Found::kNoAnswer;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return Found::kFolder;
  if (pnSize) *pnSize = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  if (pnWritten)
    *pnWritten =
        (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
  return Found::kFile;
}

bool RemoveMadeFolder(const CString& strPath) {
  // A folder that is not empty counts as handled, as it stays for others' files; a failed removal
  // counts only when the folder is shown gone.
  if (sys::CardFiles().RemoveFolder(strPath) || ::GetLastError() == ERROR_DIR_NOT_EMPTY) return true;
  return IsNoSuchFile() && IsGone(strPath);
}

}  // namespace cardinstall
