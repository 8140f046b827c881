#pragma once
// Window classes of the program's own child windows: default procedure (the window object
// takes the window over at creation), no cursor, brush or icon.
#include "platform/Afx.h"

// Registers the class unless it exists already; FALSE when it cannot be registered.
BOOL AfxRegisterPlainWindowClass(const wchar_t* pszClassName, UINT nStyle = 0);
