#pragma once
// The program-version thread's work. The user-interface thread fills a record of its own
// for the thread and starts it; the thread checks the update folder with an engine of its
// own and posts WM_LOCALFUNCS / WM_PROG_VERSION_RESULT with 1 (a newer program), 2 (newer
// language libraries only), 0 (nothing newer) or, after a failure, the negative result.
// The user-interface thread then takes the record's job and shows a failure once.
#include <windows.h>

#include <atomic>
#include <memory>

#include "core/MsgBoxParams.h"
#include "platform/CString.h"
#include "updates/CProgUpdateJob.h"

class CFont;

struct CProgramVersionWork {
  // Copies taken by the user-interface thread.
  CString strProgramFile;  // the program whose version and libraries are compared
  int bUseWinInet = 1;
  HWND hNotify = nullptr;  // receives the post; null: none

  // Written by the thread; read by the user-interface thread once bDone is set.
  CProgUpdateJob job;  // check only, on the update folder, with the data folder
  int nResult = 0;
  std::atomic<bool> bDone{false};
  // Set by the user-interface thread when the main dialog ends: nothing is posted then.
  std::atomic<bool> bAbandoned{false};
};

// A record for one check; the update folder's address is taken now, on the calling thread.
// An empty program file means the running program.
std::shared_ptr<CProgramVersionWork> MakeProgramVersionWork(const CString& strProgramFile, const CString& strDataFolder,
                                                            int bUseWinInet, HWND hNotify);

// The check itself; its result is also left in the record.
int RunProgramVersionWork(CProgramVersionWork& work);

// The lParam posted for a result: 1 for 1, 2 for 0 with language libraries to update, 0
// for every other result of 0 or more, the result itself when it is negative.
LPARAM ProgramVersionResultParam(int nResult, int nLangUpdates);

// Starts the thread over the record, which the thread keeps alive until it ends. False
// when the thread did not start.
bool StartProgramVersionThread(const std::shared_ptr<CProgramVersionWork>& pWork);

// On the user-interface thread for a negative lParam: shows the check's failure message
// once per run (bErrorShown is set then). True when it was shown now.
bool ShowProgramVersionFailure(LPARAM lParam, int& bErrorShown, HWND hWndOwner, const MsgBoxParams* pParams,
                               CFont* pFont);

// What the main dialog does once the update prompt has ended (after its 500 ms wait): an
// elevated restart that installs the update when the prompt asks for one and the process
// is not elevated already; a plain restart when the update was installed; the firmware-list
// check (under its settings) only when the prompt asked for neither.
struct PromptFollowUp {
  bool bElevatedRestart = false;
  bool bRestart = false;
  bool bFirmwareList = false;
};
PromptFollowUp FollowUpAfterPrompt(int bRestartElevated, int bRestart, BOOL bProcessElevated);
