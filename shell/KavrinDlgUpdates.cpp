// The worker threads and the updates: the local firmware store and the thread started
// after start-up, the hub codes of the firmware library and the program update, the
// update prompt, and the "update=" start of an elevated instance.
//
// Each thread works on a record of its own and posts its end; only this thread touches
// the firmware list, the settings and the windows.
#include "app/Restart.h"
#include "platform/system/Clock.h"
#include "updates/CDlgAutoProgUpdate.h"
#include "updates/ElevatedUpdate.h"
#include "updates/FWAddresses.h"
#include "shell/CKavrinDlg.h"
#include "shell/UpdateRules.h"

namespace {

constexpr DWORD kAfterPromptMs = 500;
constexpr LRESULT kNoDriveSelected = -255;

}  // namespace

// ---- Start-up ----

void CKavrinDlg::StartUpdateWork() {
  // The update compares and replaces the program this window runs as.
  m_progUpdate.m_strProgramFile = m_strModulePath;
  m_fwLib.GetFWArrayFromPC(m_strDataFolder, m_arrFirmware);
  if (!HasWebHosts()) return;
  if (m_settings.AutoProgUpdate == 1)
    StartProgramVersionWorker();
  else if (WantsFirmwareList(m_settings))
    StartFirmwareListWorker();
}

void CKavrinDlg::UpdateExitButton() {
  if (m_btnExit.m_hWnd) m_btnExit.EnableWindow(!IsBusyClosing());
}

BOOL CKavrinDlg::StartProgramVersionWorker() {
  m_bVersionThreadBusy = TRUE;
  UpdateExitButton();
  m_pVersionWork = MakeProgramVersionWork(m_strModulePath, m_strDataFolder, m_settings.UseWinInet, m_hWnd);
  if (::StartProgramVersionThread(m_pVersionWork)) return TRUE;
  m_pVersionWork.reset();
  m_bVersionThreadBusy = FALSE;
  UpdateExitButton();
  return FALSE;
}

// The OEM build fetches no firmware list.
BOOL CKavrinDlg::StartFirmwareListWorker() {
  if (m_bOemBuild || m_pFwWork) return FALSE;
  m_bFwListThreadBusy = TRUE;
  UpdateExitButton();
  m_pFwWork =
      MakeFirmwareListWork(m_fwLib, m_arrFirmware, m_strDataFolder, m_settings.FWServer, m_settings.UseWinInet, m_hWnd);
  if (::StartFirmwareListThread(m_pFwWork)) return TRUE;
  m_pFwWork.reset();
  m_bFwListThreadBusy = FALSE;
  UpdateExitButton();
  return FALSE;
}

void CKavrinDlg::AbandonWorkerThreads() {
  if (m_pFwWork) m_pFwWork->bAbandoned = true;
  if (m_pVersionWork) m_pVersionWork->bAbandoned = true;
  m_pFwWork.reset();
  m_pVersionWork.reset();
}

// ---- What the threads post ----

LRESULT CKavrinDlg::OnFirmwareListsReady() {
  if (m_pFwWork && m_pFwWork->bDone) {
    MergeFirmwareList(m_pFwWork->arrCheck, m_arrFirmware);
    m_pFwWork.reset();
  }
  m_bFwListThreadBusy = FALSE;
  UpdateExitButton();
  ShowUpdateHint(FALSE);
  return 1;
}

LRESULT CKavrinDlg::OnProgramVersionResult(LPARAM lParam) {
  m_bVersionThreadBusy = FALSE;
  UpdateExitButton();
  if (m_pVersionWork) {
    m_progJob = m_pVersionWork->job;
    m_progJob.m_pOwner = this;
    m_pVersionWork.reset();
  }
  const int nResult = static_cast<int>(lParam);
  if (nResult < 0) {
    // A failed check shows its message once per run and fetches no firmware list.
    ShowProgramVersionFailure(lParam, m_bUpdateErrorShown, m_hWnd, &m_msgBox, &m_fontNormal);
    return 0;
  }
  const BOOL bFirmwareList = nResult == 1 || nResult == 2 ? RunUpdatePrompt(nResult) : TRUE;
  if (bFirmwareList && m_hWnd && WantsFirmwareList(m_settings)) StartFirmwareListWorker();
  return 0;
}

BOOL CKavrinDlg::RunUpdatePrompt(int nKind) {
  CDlgAutoProgUpdate dlg(this);
  dlg.m_nUpdateKind = nKind;
  GetScaleFactors(&dlg.m_fScaleX, &dlg.m_fScaleY);
  dlg.m_pFont = &m_fontNormal;
  dlg.m_pFontTitle = &m_fontTitle;
  dlg.m_pstrProgramFolder = &m_strProgFolder;
  if (!IsLanguageAvailable(m_settings.Language)) dlg.m_strLanguageText = m_settings.NewLanguageText;
  dlg.m_pJob = &m_progJob;
  dlg.DoModal();
  sys::Clock().Wait(kAfterPromptMs);
  const PromptFollowUp next = FollowUpAfterPrompt(dlg.m_bRestartElevated, dlg.m_bRestart, IsProcessElevated());
  if (next.bElevatedRestart) RestartElevatedForUpdate(0, nKind, m_progJob.m_arrPackageHashes);
  if (next.bRestart) RestartProgram(nKind);
  return next.bFirmwareList;
}

// ---- Hub codes of the firmware library and the program update ----

LRESULT CKavrinDlg::GetFirmwareLists() {
  if (m_settings.FWServer == 1) {
    m_fwLib.GetFWArrayFromMySite_WinHTTP(MakerListingAddress(), m_arrFirmware, m_settings.UseWinInet);
  } else {
    for (const ForumPost& post : ForumPostAddresses())
      m_fwLib.GetFWArray(post.strAddress, m_strDataFolder, m_arrFirmware, m_settings.UseWinInet, post.nKind);
  }
  return 1;
}

LRESULT CKavrinDlg::DownloadFirmware(CFWEntry* pEntry) {
  if (!pEntry) return 0;
  if (m_settings.FWServer == 1) return m_fwLib.DownloadFirmwareFromMySite(m_settings.UseWinInet, m_arrFirmware, pEntry);
  return m_settings.UseWinInet == 0 ? m_fwLib.V2DownloadFirmware(pEntry) : m_fwLib.DownloadFirmware(pEntry);
}

LRESULT CKavrinDlg::InstallFirmware(const CFWEntry* pEntry) {
  if (m_strDrive.IsEmpty()) return kNoDriveSelected;
  if (!pEntry) return 0;
  CString strRoot;
  strRoot.Format(L"%c:\\", m_strDrive[0]);
  return m_fwLib.CopyFirmwareToCamera(m_strDataFolder + pEntry->m_strFileName, strRoot, pEntry->m_nKind,
                                      pEntry->m_nInstallMode);
}

// ---- The elevated instance ----

BOOL CKavrinDlg::RunElevatedUpdateCommand() {
  ElevatedUpdateRequest request;
  if (!ParseElevatedUpdateCommand(CommandTextOf(m_strCommandLine), request)) return TRUE;
  WaitForPreviousInstance();
  RunElevatedUpdate(request, m_strProgFolder, m_strModulePath, m_hWnd, &m_msgBox);
  EndDialog(IDCANCEL);
  return FALSE;
}

// ---- Debug log of the window layer ----

void CKavrinDlg::InstallDebugLogWriter() {
  if (m_bDebugLogHooked) return;
  m_prevDebugLogWriter =
      SetDebugLogWriter([this](const CString& strText) { m_fwLib.WriteDebugLine(m_strDataFolder, strText, FALSE); });
  m_bDebugLogHooked = TRUE;
}

void CKavrinDlg::RemoveDebugLogWriter() {
  if (!m_bDebugLogHooked) return;
  SetDebugLogWriter(m_prevDebugLogWriter);
  m_prevDebugLogWriter = nullptr;
  m_bDebugLogHooked = FALSE;
}
