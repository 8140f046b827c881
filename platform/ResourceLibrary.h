#pragma once
// Resource-only libraries (the language libraries): loaded as images of resources, so that
// none of their code ever runs. Make one the current resource module with
// AfxSetResourceHandle; texts and templates it lacks still come from the program.
#include "platform/Afx.h"

// Null when the library cannot be loaded (GetLastError tells why).
HINSTANCE AfxLoadResourceLibrary(const wchar_t* pszPath);
// Releases the library; when it is the current resource module, the program takes its place.
BOOL AfxFreeResourceLibrary(HINSTANCE hLibrary);
