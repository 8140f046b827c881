#pragma once
// The debug log Kavrin.dbg: one line per call, "yyyy.mm.dd<TAB>hh:mm:ss<TAB>text" and CR LF in
// the ANSI code page. Every call opens, appends and closes the file, so each line is on
// disk at once and writers of several threads never cut into each other's lines.
#include "platform/CString.h"

constexpr wchar_t kDebugLogFileName[] = L"Kavrin.dbg";

// Appends one line (after a line of 111 dashes when bSeparator) to Kavrin.dbg in strFolder,
// which ends with a path separator. 1 when written (a failed write is repeated once with
// "Rep: " in front), -1 when the file failed to open three times.
int AppendDebugLine(const CString& strFolder, const CString& strText, BOOL bSeparator);

// The firmware library's writer: writes only when the log switch is on or bForce is set,
// and only a non-empty text into a non-empty folder; 0 when it writes nothing.
int WriteLibraryDebugLine(BOOL bLogSwitch, const CString& strFolder, const CString& strText, BOOL bForce);

// The settings engines' writer: writes (also an empty text) only when the engine's log
// folder has at least two characters; 0 when it writes nothing.
int WriteEngineDebugLine(const CString& strLogFolder, const CString& strText, BOOL bSeparator);
