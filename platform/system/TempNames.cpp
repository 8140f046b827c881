/*
 * Creates temp files whose names are new and recognises those names later. CreateUniqueTempFile
 * asks the card-file seam for each candidate with CREATE_NEW, so an existing file is never opened
 * or truncated. IsUniqueTempName parses a bare name back against the same pattern.
 */
#include "platform/system/TempNames.h"

#include <cwchar>

#include "platform/system/CardFiles.h"

namespace sys {

namespace {

constexpr int kNameTries = 1000;

// Digits from nAt on; the position after them goes to *pnEnd. False when there are none.
bool SkipDigits(const CString& str, int nAt, int* pnEnd) {
  int i = nAt;
  while (i < str.GetLength() && str[i] >= L'0' && str[i] <= L'9') ++i;
  *pnEnd = i;
  return i > nAt;
}

}  // namespace

HANDLE CreateUniqueTempFile(const CString& strFolder, const wchar_t* pszPrefix, DWORD dwAccess, DWORD dwShare,
                            CString* pstrPath) {
  const DWORD nProcess = ::GetCurrentProcessId();
  // For example, folder "C:\T\", prefix "k", process 42 and n 0 give "C:\T\k42-0.tmp". At most
  // kNameTries numbers are tried.
  for (int n = 0; n < kNameTries; ++n) {
    pstrPath->Format(L"%s%s%lu-%d.tmp", strFolder.GetString(), pszPrefix, nProcess, n);
    HANDLE h = CardFiles().Open(*pstrPath, dwAccess, dwShare, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
    if (h != INVALID_HANDLE_VALUE) return h;
    const DWORD nError = ::GetLastError();
    if (nError != ERROR_FILE_EXISTS && nError != ERROR_ALREADY_EXISTS) {
      pstrPath->Empty();
      ::SetLastError(nError);
      return INVALID_HANDLE_VALUE;
    }
  }
  pstrPath->Empty();
  return INVALID_HANDLE_VALUE;
}

bool IsUniqueTempName(const CString& strName, const wchar_t* pszPrefix) {
  const int nPrefix = static_cast<int>(std::wcslen(pszPrefix));
  if (::CompareStringOrdinal(strName.Left(nPrefix), -1, pszPrefix, -1, TRUE) != CSTR_EQUAL) return false;
  int nAt = 0;
  // For example, "K42-7.tmp" with prefix "k": the prefix matches ignoring case, the digits "42"
  // end at the '-', "7" ends at 5, and the rest must be exactly ".tmp", so "k42-7.tmpx" fails.
  if (!SkipDigits(strName, nPrefix, &nAt) || nAt >= strName.GetLength() || strName[nAt] != L'-') return false;
  if (!SkipDigits(strName, nAt + 1, &nAt)) return false;
  return ::CompareStringOrdinal(strName.Mid(nAt), -1, L".tmp", -1, TRUE) == CSTR_EQUAL;
}

}  // namespace sys
