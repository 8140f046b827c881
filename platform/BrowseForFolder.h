#pragma once
// The shell's folder browser.
#include "platform/CString.h"

// Shows the browser with the title and BIF_* flags, starting at pszStart when it names a
// folder; TRUE with the chosen file-system folder in strFolder.
BOOL BrowseForFolder(HWND hOwner, const wchar_t* pszTitle, UINT nFlags, const wchar_t* pszStart, CString& strFolder);
