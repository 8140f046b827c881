/*
 * Probes folders for write access, checks the OS version, looks up system error texts, shows
 * disk-error message boxes and splits ';' lists. IsFolderWritable creates and deletes a probe file
 * and asks IsVistaOrLater only when creation fails. ShowDiskError builds its text from the
 * exception's message and cause and shows it through XMessageBox.
 */
#include "core/SystemUtils.h"

#include "core/XMessageBox.h"
#include "platform/CFileException.h"
#include "platform/CWaitCursor.h"
#include "platform/CWinApp.h"
#include "res/core_ids.h"

namespace {
constexpr wchar_t kProbeFileName[] = L"Kavrin.tmp";
}  // namespace

int IsFolderWritable(const CString& strFolder) {
  // The wait cursor stays up while the probe is created and removed.
  CWaitCursor wait;
  CString strProbe = strFolder + kProbeFileName;
  // CREATE_ALWAYS overwrites a leftover probe, and sharing mode 0 keeps other handles off it
  // during the test.
  HANDLE h = ::CreateFileW(strProbe, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  int nResult = 1;
  if (h == INVALID_HANDLE_VALUE) {
    // Only a probe that exists proves the folder writable; a missing folder is not.
    nResult = IsVistaOrLater() ? 0 : -1;
  } else {
    ::CloseHandle(h);
    ::DeleteFileW(strProbe);
  }
  return nResult;
}

bool IsVistaOrLater() {
  OSVERSIONINFOW vi = {};
  vi.dwOSVersionInfoSize = sizeof(vi);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  // A failed version query counts as earlier than Vista.
  if (!::GetVersionExW(&vi)) return false;
#pragma GCC diagnostic pop
  // Vista is NT 6.0, so XP at 5.1 gives false and anything from 6 on gives true.
  return vi.dwPlatformId == VER_PLATFORM_WIN32_NT && vi.dwMajorVersion > 5;
}

CString GetSystemErrorText(DWORD dwError) {
  wchar_t* pszText = nullptr;
  DWORD n = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, dwError,
      MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<wchar_t*>(&pszText), 0, nullptr);
  CString str;
  if (n > 0 && pszText) {
    str = CString(pszText, static_cast<int>(n));
    // Cutting at the last CR drops the CR LF that ends the system text.
    int nCr = str.ReverseFind(L'\r');
    if (nCr >= 0) str.Truncate(nCr);
  } else {
    // The fallback shows the code and its low 16 bits; 0x00010002 shows 2 as the second number.
    str.Format(IDS_UNKNOWN_ERROR_CODE, dwError, static_cast<int>(dwError & 0xFFFF));
  }
  // The buffer allocated by FormatMessageW is freed on both paths.
  if (pszText) ::LocalFree(pszText);
  return str;
}

int ShowDiskError(HWND hWndOwner, const MsgBoxParams* pParams, CFont* pFont, const CFileException* pException,
                  const CString& strFileName) {
  wchar_t szError[1024] = {};
  pException->GetErrorMessage(szError, 1024);
  CString strText;
  strText.Format(IDS_DISK_ERROR, pException->m_cause, szError, static_cast<const wchar_t*>(strFileName));
  CString strCaption = AfxGetAppName();
  XMessageBox(hWndOwner, strText, strCaption, MB_ICONEXCLAMATION | MB_OK, pParams, pFont);
  return 1;
}

void SplitAtSemicolons(CString& strText, std::vector<CString>* pArray) {
  while (!strText.IsEmpty()) {
    int nSemicolon = strText.Find(L';');
    // An empty piece between two separators is kept: a;;b gives a, an empty string and b, while a
    // trailing ';' adds nothing.
    if (nSemicolon < 0) {
      pArray->push_back(strText);
      strText.Empty();
    } else {
      pArray->push_back(strText.Left(nSemicolon));
      strText = strText.Mid(nSemicolon + 1);
    }
  }
}
