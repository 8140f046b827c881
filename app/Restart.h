#pragma once
// Starting the program anew after an update: a plain restart ("Restart" on the command
// line), or an elevated instance that installs the downloaded update ("update=").
// The main dialog writes the settings file before either start and ends itself only
// when the start succeeded; a failed start is silent and the program runs on.
#include <windows.h>

#include <vector>

#include "platform/CString.h"

// TRUE when the process runs elevated; FALSE also when its token cannot be read.
BOOL IsProcessElevated();

namespace restart {

constexpr wchar_t kProgramFile[] = L"Kavrin.exe";
constexpr wchar_t kUpdateListFile[] = L"kUpdates.tmp";
constexpr wchar_t kRestartCommandLine[] = L"Restart";

// Modes of a restart: a program update, or language libraries only.
enum : int { MODE_PROGRAM = 1, MODE_LANGUAGES = 2 };

// update="<data folder>kUpdates.tmp", then the SHA-256 of each listed package (the
// elevated instance installs only these), with " /DLLOnly" for a language-only update.
// The quotes keep the list path apart from the hashes and the switch.
CString ElevatedUpdateParameters(const CString& strDataFolder, int nMode,
                                 const std::vector<CString>& arrHashes = std::vector<CString>());

// The running program's file; FALSE when its path cannot be read whole.
BOOL GetOwnModulePath(CString& strPath);

// The file a plain restart starts: the program's own file for a language-only update,
// else Kavrin.exe in the program folder (which ends with a separator). Empty when unknown.
// The program's own file is strOwnModule, or the running file when that is empty.
CString RestartProgramPath(const CString& strProgramFolder, int nMode, const CString& strOwnModule = CString());

// Asks the system to start the program's own file (strOwnModule, or the running file when
// empty) elevated with the update parameters, owned by hWndOwner. TRUE when the request
// succeeded.
BOOL StartElevatedForUpdate(HWND hWndOwner, const CString& strDataFolder, int nMode,
                            const std::vector<CString>& arrHashes = std::vector<CString>(),
                            const CString& strOwnModule = CString());

// Starts RestartProgramPath with the command line "Restart". TRUE when the process was
// created; its handles are closed at once.
BOOL StartProgramAgain(const CString& strProgramFolder, int nMode, const CString& strOwnModule = CString());

}  // namespace restart
