/*
 * The user-interface thread builds a record with MakeProgramVersionWork and passes it to
 * StartProgramVersionThread. The thread runs RunProgramVersionWork on that record, sets bDone, and
 * then posts the mapped result unless the record was abandoned. The record is shared: a heap-held
 * shared_ptr copy travels through the thread parameter, so the record outlives the caller's own
 * pointer. The remaining functions are decisions the user-interface side makes after the post
 * arrives.
 */
#include "updates/ProgramVersionWork.h"

#include "platform/CWinThread.h"
#include "controls/KavrinMessages.h"
#include "updates/CMyProgUpdate.h"
#include "updates/FWAddresses.h"
#include "updates/UpdateMessages.h"

namespace {

constexpr wchar_t kManifestName[] = L"kVers.txt";

UINT ProgramVersionThreadProc(LPVOID pParam) {
  // Takes ownership of the heap copy made by StartProgramVersionThread, so this thread's reference
  // is released when the procedure returns.
  std::unique_ptr<std::shared_ptr<CProgramVersionWork>> pHolder(
      static_cast<std::shared_ptr<CProgramVersionWork>*>(pParam));
  CProgramVersionWork& work = **pHolder;
  RunProgramVersionWork(work);
  // Set before the post, so a reader that checks bDone sees nResult and job already written.
  work.bDone = true;
  if (!work.bAbandoned && work.hNotify)
    ::PostMessageW(work.hNotify, WM_LOCALFUNCS, WM_PROG_VERSION_RESULT,
                   ProgramVersionResultParam(work.nResult, work.job.m_nLangUpdates));
  return 1;
}

}  // namespace

std::shared_ptr<CProgramVersionWork> MakeProgramVersionWork(const CString& strProgramFile, const CString& strDataFolder,
                                                            int bUseWinInet, HWND hNotify) {
  auto pWork = std::make_shared<CProgramVersionWork>();
  pWork->strProgramFile = strProgramFile;
  pWork->bUseWinInet = bUseWinInet;
  pWork->hNotify = hNotify;
  pWork->job.m_nMode = 0;
  pWork->job.m_strBaseUrl = ProgramUpdateAddress();
  pWork->job.m_strManifestName = kManifestName;
  pWork->job.m_strLocalFolder = strDataFolder;
  return pWork;
}

int RunProgramVersionWork(CProgramVersionWork& work) {
  CMyProgUpdate engine;
  // An empty name leaves the engine's own m_strProgramFile as it is.
  if (!work.strProgramFile.IsEmpty()) engine.m_strProgramFile = work.strProgramFile;
  work.nResult = engine.CheckForUpdate(&work.job, work.bUseWinInet);
  return work.nResult;
}

LPARAM ProgramVersionResultParam(int nResult, int nLangUpdates) {
  // Examples: -2 gives -2, 1 gives 1, 0 with 3 language updates gives 2, 0 with none gives 0, and
  // 5 gives 0.
  if (nResult < 0) return nResult;
  if (nResult == 1) return 1;
  return nResult == 0 && nLangUpdates > 0 ? 2 : 0;
}

bool StartProgramVersionThread(const std::shared_ptr<CProgramVersionWork>& pWork) {
  auto* pHolder = new std::shared_ptr<CProgramVersionWork>(pWork);
  // If the thread did not start, the procedure never takes the holder, so it is deleted here.
  if (AfxBeginThread(ProgramVersionThreadProc, pHolder)) return true;
  delete pHolder;
  return false;
}

bool ShowProgramVersionFailure(LPARAM lParam, int& bErrorShown, HWND hWndOwner, const MsgBoxParams* pParams,
                               CFont* pFont) {
  if (lParam >= 0 || bErrorShown) return false;
  bErrorShown = 1;
  ShowUpdateMessage(hWndOwner, VersionCheckFailureText(static_cast<int>(lParam)), pParams, pFont);
  return true;
}

PromptFollowUp FollowUpAfterPrompt(int bRestartElevated, int bRestart, BOOL bProcessElevated) {
  PromptFollowUp next;
  // Example: the prompt asks for an elevated restart, bRestart is 0, and the process is already
  // elevated; all three fields are then false.
  next.bElevatedRestart = bRestartElevated && !bProcessElevated;
  next.bRestart = bRestart != 0;
  next.bFirmwareList = !bRestartElevated && !bRestart;
  return next;
}
