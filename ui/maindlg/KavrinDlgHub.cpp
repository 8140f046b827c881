// The command hub: WM_LOCALFUNCS, through which every window and both worker threads reach
// the main dialog. Each code is one row of the table; a code without a row answers 0.
#include "core/DriveUtils.h"
#include "core/SystemUtils.h"
#include "app/WindowFront.h"
#include "ui/maindlg/CKavrinDlg.h"

namespace {

// The sender's text: the hub copies it and never keeps the address.
CString TextArgument(LPARAM lParam) {
  const CString* p = reinterpret_cast<const CString*>(lParam);
  return p ? *p : CString();
}

// The drive the program runs from: the first character of its path, upper-cased.
wchar_t OwnDrive() {
  wchar_t szPath[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, szPath, MAX_PATH);
  return static_cast<wchar_t>(towupper(szPath[0]));
}

LRESULT RefreshDialog(CKavrinDlg* pDlg, LPARAM lParam) {
  pDlg->WriteLog(L"-- OnLocalFuncs() -> wParam == WM_REFRESH_DIALOG --");
  pDlg->ShowWindow(SW_RESTORE);
  BringWindowToFront(pDlg->m_hWnd);
  RECT rc;
  pDlg->m_listDrives.GetWindowRect(&rc);
  if (lParam == 0) ::SetCursorPos(rc.left + (rc.right - rc.left) / 2, rc.top + (rc.bottom - rc.top) / 2);
  pDlg->ShowWindow(SW_SHOW);
  BringWindowToFront(pDlg->m_hWnd);
  pDlg->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  pDlg->WriteLog(L"-- OnLocalFuncs() -> exit (WM_REFRESH_DIALOG) --");
  return 1;
}

LRESULT WriteLogLine(CKavrinDlg* pDlg, LPARAM lParam) {
  return pDlg->m_fwLib.WriteDebugLine(pDlg->m_strDataFolder, TextArgument(lParam), FALSE);
}

LRESULT SaveCameraVersion(CKavrinDlg* pDlg, LPARAM) {
  SavedCameraVersion& v = pDlg->m_savedCameraVersion;
  v.nFirmwareVersion = pDlg->m_CameraInfo.nFirmwareVersion;
  v.nFirmwareDate = pDlg->m_CameraInfo.nFirmwareDate;
  v.nPackedDate = pDlg->m_CameraInfo.nBootloaderDate;
  return reinterpret_cast<LRESULT>(&v);
}

LRESULT GetDriveCount(CKavrinDlg* pDlg, LPARAM) { return pDlg->m_listDrives.GetItemCount(); }

LRESULT RemoveSelectedDrive(CKavrinDlg* pDlg, LPARAM lParam) {
  const wchar_t cSelected = pDlg->m_strDrive.IsEmpty() ? 0 : pDlg->m_strDrive[0];
  const RemoveDecision d = DecideRemoveDrive(lParam, OwnDrive(), cSelected, pDlg->m_settings.SafelyRemoveDevice);
  if (!d.bRemove) return d.nResult;
  const int nResult = RemoveDrive(cSelected);
  CString strLine;
  strLine.Format(L"RemoveDrive() returned %d", nResult);
  pDlg->WriteLog(strLine);
  return nResult < 0 ? 0 : d.nResult;
}

LRESULT CheckProgFolder(CKavrinDlg* pDlg, LPARAM) { return IsFolderWritable(pDlg->m_strProgFolder); }

LRESULT ShowStatusText(CKavrinDlg* pDlg, LPARAM lParam) { return pDlg->SetStatusText(static_cast<UINT>(lParam)); }

// ---- Firmware library and program update ----

LRESULT GetFirmwareLists(CKavrinDlg* pDlg, LPARAM) { return pDlg->GetFirmwareLists(); }

LRESULT GetLocalFirmwareList(CKavrinDlg* pDlg, LPARAM) {
  pDlg->m_fwLib.GetFWArrayFromPC(pDlg->m_strDataFolder, pDlg->m_arrFirmware);
  return 1;
}

LRESULT DownloadFirmware(CKavrinDlg* pDlg, LPARAM lParam) {
  return pDlg->DownloadFirmware(reinterpret_cast<CFWEntry*>(lParam));
}

LRESULT InstallFirmware(CKavrinDlg* pDlg, LPARAM lParam) {
  return pDlg->InstallFirmware(reinterpret_cast<const CFWEntry*>(lParam));
}

LRESULT DownloadProgramUpdate(CKavrinDlg* pDlg, LPARAM lParam) {
  auto* pJob = reinterpret_cast<CProgUpdateJob*>(lParam);
  return pJob ? pDlg->m_progUpdate.CheckForUpdate(pJob, pDlg->m_settings.UseWinInet) : 0;
}

LRESULT InstallProgramUpdate(CKavrinDlg* pDlg, LPARAM lParam) {
  const auto* pJob = reinterpret_cast<const CProgUpdateJob*>(lParam);
  return pJob ? pDlg->m_progUpdate.InstallUpdates(pJob->m_strListFile, pDlg->m_strProgFolder) : 0;
}

LRESULT ProgramVersionResult(CKavrinDlg* pDlg, LPARAM lParam) { return pDlg->OnProgramVersionResult(lParam); }

// The firmware-list worker hands its list over here, on this thread, before the hint reads it.
LRESULT FirmwareListsReady(CKavrinDlg* pDlg, LPARAM) { return pDlg->OnFirmwareListsReady(); }

struct HubCommand {
  WPARAM nCode;
  LRESULT (*pfn)(CKavrinDlg*, LPARAM);
};

// Drive and selection (1132, 1133, 1135, 1137, 1149, 1151, 1152), the tab sets (1154) and
// the firmware and program updates (1139-1145) add their rows with the operations they call.
const HubCommand kHubCommands[] = {
    {WM_REFRESH_DIALOG, RefreshDialog},
    {WM_WRITE_LOG, WriteLogLine},
    {WM_SAVE_CAMERA_VERSION, SaveCameraVersion},
    {WM_GET_DRIVE_COUNT, GetDriveCount},
    {WM_REMOVE_DRIVE, RemoveSelectedDrive},
    {WM_CHECK_PROG_FOLDER, CheckProgFolder},
    {WM_SHOW_STATUS_TEXT, ShowStatusText},
    // Firmware library and program update (KavrinDlgUpdates.cpp).
    {WM_GET_FW_LISTS, GetFirmwareLists},
    {WM_GET_LOCAL_FW_LIST, GetLocalFirmwareList},
    {WM_DOWNLOAD_FW, DownloadFirmware},
    {WM_INSTALL_FW, InstallFirmware},
    {WM_PROG_UPDATE_DOWNLOAD, DownloadProgramUpdate},
    {WM_PROG_UPDATE_INSTALL, InstallProgramUpdate},
    {WM_PROG_VERSION_RESULT, ProgramVersionResult},
    {WM_FW_LISTS_READY, FirmwareListsReady},
};

}  // namespace

LRESULT CKavrinDlg::OnLocalFuncs(WPARAM wParam, LPARAM lParam) {
  for (const HubCommand& c : kHubCommands)
    if (c.nCode == wParam) return c.pfn(this, lParam);
  CString strLine;
  strLine.Format(L"-- OnLocalFuncs() -> unknown code %u --", static_cast<unsigned>(wParam));
  WriteLog(strLine);
  return 0;
}

void CKavrinDlg::WriteLog(const CString& strText) {
  if (m_hWnd) msg::WriteLog(m_hWnd, strText);
}

void CKavrinDlg::WriteLogD(const CString& strText) {
  if (m_bDKeyDown) WriteLog(strText);
}
