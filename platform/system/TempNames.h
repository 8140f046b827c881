#pragma once
// Temporary files under names that did not exist before (create-new), so that writing one
// never cuts or deletes a file of the user's. Names are <prefix><process id>-<n>.tmp.
#include <windows.h>

#include "platform/CString.h"

namespace sys {

// Creates a new file in strFolder (which ends in a backslash) through the card-file seam;
// its path goes to *pstrPath. INVALID_HANDLE_VALUE (and an empty path) when none could be made.
HANDLE CreateUniqueTempFile(const CString& strFolder, const wchar_t* pszPrefix, DWORD dwAccess, DWORD dwShare,
                            CString* pstrPath);

// Whether a file name (without folder) has the form CreateUniqueTempFile gives with this prefix.
bool IsUniqueTempName(const CString& strName, const wchar_t* pszPrefix);

}  // namespace sys
