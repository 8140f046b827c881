#pragma once
// The class library's plain message box: the system message box with the application
// name as caption, owned by the thread's active window (else the main window).
#include "platform/Afx.h"

int AfxMessageBox(const wchar_t* pszText, UINT nType = MB_OK, UINT nIdHelp = 0);
