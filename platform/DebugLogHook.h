#pragma once
// The debug log is written by a later library than this one: the program installs its
// writer here at start-up, and the window layer reports what it swallows through it.
// Without a writer those reports go nowhere.
#include <functional>

#include "platform/CString.h"

using DebugLogWriter = std::function<void(const CString& strText)>;

// Installs the writer (an empty one removes it) and returns the one it replaced.
DebugLogWriter SetDebugLogWriter(DebugLogWriter writer);

// One line for the debug log, when a writer is installed.
void WriteToDebugLog(const CString& strText);
