#pragma once
// Splitting a web address into its service, server, object (path and query) and port.
#include <windows.h>

#include "platform/CString.h"

// Service kinds that AfxParseURL reports.
enum : DWORD { AFX_INET_SERVICE_UNK = 0, AFX_INET_SERVICE_HTTP = 3, AFX_INET_SERVICE_HTTPS = 4 };

// FALSE for anything but an "http:" or "https:" address with a server (scheme in any case).
// The object keeps the path as written ("/a//b?q"), "/" when there is none; the port is the
// one the address names, else 80 or 443 by scheme.
BOOL AfxParseURL(const wchar_t* pszURL, DWORD& dwServiceType, CString& strServer, CString& strObject, WORD& nPort);
