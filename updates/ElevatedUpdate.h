#pragma once
// The start-up of an instance started elevated with "update=" on its command line: it
// installs the packages of the update list whose SHA-256 the command line names and whose
// signatures verify, starts the updated program as the logged-on user and ends; it never
// shows the main window.
#include <windows.h>

#include <vector>

#include "core/MsgBoxParams.h"
#include "platform/CString.h"

class CFont;

struct ElevatedUpdateRequest {
  CString strListFile;             // as typed, without its quotes
  bool bLanguagesOnly = false;     // "/dllonly": restart the running file
  std::vector<CString> arrHashes;  // lower-case hex SHA-256 of the packages to install
};

// The command text of a command line: a leading quoted program path and the blanks after
// it removed (a missing closing quote leaves nothing).
CString CommandTextOf(const CString& strCommandLine);

// The command text (the command line without the quoted program path): true when its
// lower-case copy holds "update=". The list path runs from after "update=", leading
// quotes removed, to the next quote; the words after that quote that are 64 hex digits
// are the hashes. The parsing entry point for outside input.
bool ParseElevatedUpdateCommand(const CString& strCommandText, ElevatedUpdateRequest& request);

enum ElevatedUpdateOutcome {
  ELEVATED_INSTALL_FAILED,  // 2081 was shown
  ELEVATED_RESTARTED,       // the restart task was registered
  ELEVATED_RESTART_FAILED,  // 2156 was shown
};

// Installs and restarts (the caller has waited for the previous instance); the instance
// ends after every outcome. strOwnModule is the program file that runs, whose version the
// packages must fit. The program started is Kavrin.exe in the program folder, or
// strOwnModule for a language-only update.
ElevatedUpdateOutcome RunElevatedUpdate(const ElevatedUpdateRequest& request, const CString& strProgramFolder,
                                        const CString& strOwnModule, HWND hWndOwner, const MsgBoxParams* pParams);
