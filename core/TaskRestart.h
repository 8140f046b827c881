#pragma once
// Starts the program again as the logged-on user (not elevated) through a scheduled task
// whose registration trigger fires at once.
#include "platform/CString.h"

constexpr wchar_t kRestartTaskName[] = L"Registration Trigger Cam Setup";

// 0 when the task was registered, 1 when any step failed. An empty path means the running
// program file. COM may already be set up on the calling thread, in any apartment.
int RestartAsLoggedOnUser(const CString& strProgramPath = CString());
