/*
 * Runs the shell folder browser, with COM initialised around the call, and returns the chosen
 * folder's file-system path.
 */
#include "platform/BrowseForFolder.h"

#include <shlobj.h>

namespace {

// Once the browser is ready, it selects the start path carried in lpData.
int CALLBACK OnBrowseEvent(HWND hWnd, UINT nMsg, LPARAM, LPARAM lpData) {
  if (nMsg == BFFM_INITIALIZED && lpData) ::SendMessageW(hWnd, BFFM_SETSELECTIONW, TRUE, lpData);
  return 0;
}

}  // namespace

BOOL BrowseForFolder(HWND hOwner, const wchar_t* pszTitle, UINT nFlags, const wchar_t* pszStart, CString& strFolder) {
  // CoUninitialize runs only when this call succeeded, including S_FALSE on an already initialised
  // thread, so the COM count stays balanced.
  const HRESULT hrInit = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  BROWSEINFOW bi = {};
  wchar_t szName[MAX_PATH] = {};
  bi.hwndOwner = hOwner;
  bi.pszDisplayName = szName;
  bi.lpszTitle = pszTitle;
  bi.ulFlags = nFlags;
  bi.lpfn = OnBrowseEvent;
  // An empty start string is passed as 0, so the callback leaves the selection alone.
  bi.lParam = (pszStart && *pszStart) ? reinterpret_cast<LPARAM>(pszStart) : 0;
  BOOL bChosen = FALSE;
  if (PIDLIST_ABSOLUTE pidl = ::SHBrowseForFolderW(&bi)) {
    wchar_t szPath[MAX_PATH] = {};
    // A virtual folder without a file-system path gives FALSE; the item list is freed either way.
    if (::SHGetPathFromIDListW(pidl, szPath)) {
      strFolder = szPath;
      bChosen = TRUE;
    }
    ::CoTaskMemFree(pidl);
  }
  if (SUCCEEDED(hrInit)) ::CoUninitialize();
  return bChosen;
}
