#pragma once
// Help texts of the Pirl pages: strings joined in order, and the firmware notes.
#include <initializer_list>

#include <windows.h>

#include "platform/CString.h"

// The strings one after another; a string that does not load adds nothing.
CString JoinedHelp(std::initializer_list<int> ids);
// "\n● Requires firmware v..." with the version text given.
CString FirmwareNote(const wchar_t* pszVersion);
// "Parameter is not implemented." with the note for firmware 0.52.
CString NotImplementedHelp();
