#pragma once
// System libraries looked up at run time come only from the system folder: the program
// folder, where the program may write its data, is never searched, so a library of the
// same name placed there never runs. The libraries linked to load on first use (version,
// WinHTTP, WinINet, bcrypt) are loaded through LoadSystemLibrary as well.
#include <windows.h>

// Loads pszFileName, a bare file name such as L"UxTheme.dll", from the system folder.
// Null when it is not there or when the name holds a folder or drive.
HMODULE LoadSystemLibrary(const wchar_t* pszFileName);

// For the start of the program: every later search for a library by bare name, also one
// made by the system on the program's behalf, looks only in the system folder. FALSE where
// the system lacks SetDefaultDllDirectories (before Windows 7 with its loader update); the
// search is then left as it is.
BOOL RestrictDllSearchToSystemFolder();
