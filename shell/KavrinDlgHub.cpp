// The command hub: WM_LOCALFUNCS, through which every window and both worker threads reach
// the main dialog. Each code is one row of the table; a code without a row answers 0.
#include "core/DriveUtils.h"
#include "core/SystemUtils.h"
#include "app/WindowFront.h"
#include "shell/CKavrinDlg.h"
#include "shell/CameraClock.h"
#include "shell/ModelRules.h"
#include "shell/ProfileRules.h"

namespace {

// The sender's text: the hub copies it and never keeps the address.
CString TextArgument(LPARAM lParam) {
  // The LPARAM holds the address of a CString owned by the sender. A zero LPARAM gives an empty
  // string, so every code that takes text also accepts 0.
  const CString* p = reinterpret_cast<const CString*>(lParam);
  return p ? *p : CString();
}

// The drive the program runs from: the first character of its path, upper-cased.
wchar_t OwnDrive() {
  // The buffer is zero-filled, so if the path query fails, szPath[0] stays 0 and the function
  // returns 0.
  wchar_t szPath[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, szPath, MAX_PATH);
  return static_cast<wchar_t>(towupper(szPath[0]));
}

// Restores, raises and repaints the dialog, and always returns 1. With lParam 0 it also moves the
// mouse pointer to the centre of the drive list. For example, a list spanning left 100, right 300,
// top 50, bottom 250 puts the pointer at (200, 150). Any other lParam leaves the pointer where it
// is.
LRESULT RefreshDialog(CKavrinDlg* pDlg, LPARAM lParam) {
  pDlg->WriteLog(L"-- OnLocalFuncs() -> wParam == WM_REFRESH_DIALOG --");
  pDlg->ShowWindow(SW_RESTORE);
  BringWindowToFront(pDlg->m_hWnd);
  RECT rc;
  pDlg->m_listDrives.GetWindowRect(&rc);
  if (lParam == 0) ::SetCursorPos(rc.left + (rc.right - rc.left) / 2, rc.top + (rc.bottom - rc.top) / 2);
  pDlg->ShowWindow(SW_SHOW);
  BringWindowToFront(pDlg->m_hWnd);
  // UPDATENOW together with ALLCHILDREN repaints the dialog and every child control before the
  // handler returns.
  pDlg->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  pDlg->WriteLog(L"-- OnLocalFuncs() -> exit (WM_REFRESH_DIALOG) --");
  return 1;
}

LRESULT WriteLogLine(CKavrinDlg* pDlg, LPARAM lParam) {
  // The line goes to the firmware library's debug writer in the data folder. The writer's result
  // is returned unchanged.
  return pDlg->m_fwLib.WriteDebugLine(pDlg->m_strDataFolder, TextArgument(lParam), FALSE);
}

// Copies the firmware version, firmware date and bootloader date into the member record and
// returns that member's address as the result. The address stays valid while the dialog exists,
// and each call overwrites the same record. Note that nPackedDate receives the bootloader date.
LRESULT SaveCameraVersion(CKavrinDlg* pDlg, LPARAM) {
  SavedCameraVersion& v = pDlg->m_savedCameraVersion;
  v.nFirmwareVersion = pDlg->m_CameraInfo.nFirmwareVersion;
  v.nFirmwareDate = pDlg->m_CameraInfo.nFirmwareDate;
  v.nPackedDate = pDlg->m_CameraInfo.nBootloaderDate;
  return reinterpret_cast<LRESULT>(&v);
}

LRESULT GetDriveCount(CKavrinDlg* pDlg, LPARAM) { return pDlg->m_listDrives.GetItemCount(); }

// lParam is passed on as the removal mode; CKavrinDlg::RemoveSelectedDrive below decides what it
// means.
LRESULT RemoveSelectedDrive(CKavrinDlg* pDlg, LPARAM lParam) { return pDlg->RemoveSelectedDrive(lParam); }

// Tests whether the program folder is writable, not the data folder.
LRESULT CheckProgFolder(CKavrinDlg* pDlg, LPARAM) { return IsFolderWritable(pDlg->m_strProgFolder); }

LRESULT ShowStatusText(CKavrinDlg* pDlg, LPARAM lParam) { return pDlg->SetStatusText(static_cast<UINT>(lParam)); }

// ---- Drive and selection codes ----

LRESULT UpdateControls(CKavrinDlg* pDlg, LPARAM) {
  pDlg->EnableDisableControls(FALSE);
  return 1;
}

LRESULT SelectDrive(CKavrinDlg* pDlg, LPARAM lParam) {
  // lParam is the address of a CString naming the drive. Zero or an empty string passes an empty
  // name.
  pDlg->SelectDriveByText(TextArgument(lParam));
  return 1;
}

// A drive without a type whose kind names no model or a webcam-mode one: its pages stand
// only provisionally.
bool IsProvisionalWebcam(int nKind) { return nKind == CONFIG_KIND_NONE || IsWebcamModel(nKind); }

// The engine whose fields follow the pages: an unidentified camera's pages are the default model's.
const EngineRow* FieldsEngine(const CKavrinDlg* pDlg) {
  const CameraInfo& info = pDlg->m_CameraInfo;
  // With no known camera type, the default pages model's type is looked up with the current
  // firmware version, so the field rules belong to the pages actually on screen. The result may be
  // null.
  const int nType = info.nCameraType == CAMERA_TYPE_NONE ? DefaultPagesModel() : info.nCameraType;
  return FindEngineRow(pDlg->m_engines, nType, info.nFirmwareVersion);
}

// Answers whether the shown values differ from the saved ones; lParam chooses the work done first.
// With 1 it only refreshes the marker. With 2 it also refreshes custom white-balance values when
// there is a change. With any other value it writes the model's log line and re-enables fields
// first. While the status text is visible, it answers 0 and does nothing.
LRESULT CheckModified(CKavrinDlg* pDlg, LPARAM lParam) {
  if (pDlg->m_staticStatus.m_hWnd && pDlg->m_staticStatus.IsWindowVisible()) return 0;
  if (lParam == 1) return pDlg->UpdateModifiedMarker();
  const CameraInfo& info = pDlg->m_CameraInfo;
  // For every mode except 1, an unidentified drive whose kind is none or a webcam model answers 0.
  if (info.nCameraType == CAMERA_TYPE_NONE && IsProvisionalWebcam(info.nConfigKind)) return 0;
  if (lParam == 2) {
    const BOOL bModified = pDlg->UpdateModifiedMarker();
    // Mode 2 looks up the engine by ModelInEffect(), whereas the default path below uses
    // FieldsEngine().
    const EngineRow* pRow = FindEngineRow(pDlg->m_engines, pDlg->ModelInEffect(), info.nFirmwareVersion);
    if (bModified && pRow && pRow->UpdateCustomWBValues) pRow->UpdateCustomWBValues();
    return bModified;
  }
  const ModelRules* pRules = FindModelRules(info.nCameraType);
  if (pRules && pRules->pszCheckModifiedLog) pDlg->WriteLog(pRules->pszCheckModifiedLog);
  const EngineRow* pRow = FieldsEngine(pDlg);
  // The callback receives the live CameraInfo, so it reads the current type and firmware.
  if (pRow && pRow->EnableDisableFields) pRow->EnableDisableFields(&pDlg->m_CameraInfo);
  return pDlg->UpdateModifiedMarker();
}

LRESULT ShowPrepare(CKavrinDlg* pDlg, LPARAM) {
  pDlg->ShowPrepareDialog();
  return 1;
}

// Returns -1 when there is no current engine or the engine has no formatting entry; otherwise
// returns the model's Format result. An lParam of 1 passes 1 to Format, and any other value passes
// 0.
LRESULT FormatCard(CKavrinDlg* pDlg, LPARAM lParam) {
  const EngineRow* pRow = pDlg->CurrentEngine();
  if (!pRow || !pRow->FormatCard) return -1;
  const int nType = pDlg->m_CameraInfo.nCameraType;
  // For webcam types, the stored clock offset is marked stale before formatting.
  if (IsWebcamCameraType(nType)) pDlg->m_bClockOffsetValid = FALSE;
  const int nResult = pDlg->CurrentModel()->Format(pDlg->MakeEngineCall(), lParam == 1 ? 1 : 0);
  const ModelRules* pRules = FindModelRules(nType);
  // Only a result of exactly 1, for a model whose rules ask for it, re-runs the device-change
  // handler with zero arguments.
  if (nResult == 1 && pRules && pRules->bNewDriveAfterFormat) pDlg->OnMyDeviceChange(0, 0);
  return nResult;
}

// Builds the saved profile in two layers: first the defaults for the current type and firmware,
// then the values on screen. With a drive selected, it then reads the camera into the same record.
// Returns 1 only if the engine read returns 1 or more. With no drive it returns 0, but the screen
// copy stays saved.
LRESULT SaveCameraSettings(CKavrinDlg* pDlg, LPARAM) {
  CameraInfo& info = pDlg->m_CameraInfo;
  SetProfileDefaults(&pDlg->m_profileSaved, CString(), FALSE, info.nCameraType, info.nFirmwareVersion);
  pDlg->GetScreenProfile(&pDlg->m_profileSaved);
  if (pDlg->m_strDrive.IsEmpty()) return 0;
  const ModelRules* pRules = FindModelRules(info.nCameraType);
  // For models flagged this way, the firmware the profile came from is remembered;
  // RestoreCameraSettings later hands it to AdjustSavedProfileForNewFirmware.
  if (pRules && pRules->bSavesFirmwareForRestore) pDlg->m_llSavedFirmware = info.nFirmwareVersion;
  const EngineRow* pRow = pDlg->CurrentEngine();
  if (!pRow || !pRow->ReadFromCamera) return 0;
  if (IsWebcamCameraType(info.nCameraType)) pDlg->m_bClockOffsetValid = FALSE;
  return pRow->ReadFromCamera(pDlg->MakeEngineCall(), &pDlg->m_profileSaved) >= 1 ? 1 : 0;
}

// lParam is the address of a CString whose first character names the drive. Returns 2 after a
// successful write and control reset, and 0 in every other case.
LRESULT RestoreCameraSettings(CKavrinDlg* pDlg, LPARAM lParam) {
  const CString strDrive = TextArgument(lParam);
  if (pDlg->m_strDrive.IsEmpty()) pDlg->SelectDriveByText(strDrive);
  // A camera now on firmware the program cannot change is not written, not even its old values.
  if (pDlg->m_strDrive.IsEmpty() || !pDlg->MayWriteCamera()) return 0;
  CameraInfo& info = pDlg->m_CameraInfo;
  // The saved profile is adapted from the firmware it was saved under to the current firmware
  // before any of it reaches the screen.
  AdjustSavedProfileForNewFirmware(info.nCameraType, pDlg->m_llSavedFirmware, info.nFirmwareVersion,
                                   &pDlg->m_profileSaved);
  CarryCustomWBGains(pDlg->m_profileSaved.WBGainTable, pDlg->m_profCamera.WBGainTable);
  // The profile is put on screen and read back into a fresh record, so the write uses the values
  // as the pages hold them rather than the saved record itself.
  pDlg->SetScreenDataFromProfile(&pDlg->m_profileSaved, FALSE);
  ProfileRecord profile;
  pDlg->GetScreenDataFromProfile(&profile);
  const EngineRow* pRow = pDlg->CurrentEngine();
  if (!pRow || !pRow->WriteToCamera) return 0;
  EngineCall call = pDlg->MakeEngineCall();
  // For non-webcam types, the call is aimed at the drive from lParam; for example "E:\" becomes
  // "E:". Webcams keep the drive that MakeEngineCall chose.
  if (!strDrive.IsEmpty() && !IsWebcamCameraType(info.nCameraType)) call.strDrive = strDrive.Left(1) + L":";
  const bool bWebcam = IsWebcamCameraType(info.nCameraType);
  // For webcams, the clock display is off and the offset is invalidated while the write runs.
  if (bWebcam) {
    pDlg->m_bShowCameraClock = FALSE;
    pDlg->m_bClockOffsetValid = FALSE;
  }
  int nResult = pRow->WriteToCamera(call, &profile);
  const ModelRules* pRules = FindModelRules(info.nCameraType);
  if (bWebcam) {
    // After a successful write, a clock read may follow, and its result replaces nResult. A failed
    // read therefore turns the whole restore into 0.
    if (nResult >= 1 && pRules && pRules->bReadsClockAfterRestore && pRow->ReadCameraClock) {
      nResult = pRow->ReadCameraClock(pDlg->MakeEngineCall());
      pDlg->ComputeClockOffset(&info, TRUE);
    }
    // The clock display is switched back on whatever the outcome.
    pDlg->m_bShowCameraClock = TRUE;
  }
  if (nResult < 1) return 0;
  pDlg->ResetControlStates(TRUE);
  return 2;
}
// ---- Firmware library and program update ----

LRESULT GetFirmwareLists(CKavrinDlg* pDlg, LPARAM) { return pDlg->GetFirmwareLists(); }

LRESULT GetLocalFirmwareList(CKavrinDlg* pDlg, LPARAM) {
  // Refills m_arrFirmware from the data folder. The handler returns 1 whether or not anything was
  // found.
  pDlg->m_fwLib.GetFWArrayFromPC(pDlg->m_strDataFolder, pDlg->m_arrFirmware);
  return 1;
}

LRESULT DownloadFirmware(CKavrinDlg* pDlg, LPARAM lParam) {
  // lParam carries the address of the entry to download and is passed on as is.
  return pDlg->DownloadFirmware(reinterpret_cast<CFWEntry*>(lParam));
}

LRESULT InstallFirmware(CKavrinDlg* pDlg, LPARAM lParam) {
  return pDlg->InstallFirmware(reinterpret_cast<const CFWEntry*>(lParam));
}

LRESULT DownloadProgramUpdate(CKavrinDlg* pDlg, LPARAM lParam) {
  auto* pJob = reinterpret_cast<CProgUpdateJob*>(lParam);
  // A zero lParam answers 0 and starts nothing. Otherwise the job goes to the update checker
  // together with the WinInet setting.
  return pJob ? pDlg->m_progUpdate.CheckForUpdate(pJob, pDlg->m_settings.UseWinInet) : 0;
}

LRESULT InstallProgramUpdate(CKavrinDlg* pDlg, LPARAM lParam) {
  const auto* pJob = reinterpret_cast<const CProgUpdateJob*>(lParam);
  // Only the job's list-file name is used, and the program folder is the target.
  return pJob ? pDlg->m_progUpdate.InstallUpdates(pJob->m_strListFile, pDlg->m_strProgFolder) : 0;
}

LRESULT ProgramVersionResult(CKavrinDlg* pDlg, LPARAM lParam) { return pDlg->OnProgramVersionResult(lParam); }

// The firmware-list worker hands its list over here, on this thread, before the hint reads it.
LRESULT FirmwareListsReady(CKavrinDlg* pDlg, LPARAM) { return pDlg->OnFirmwareListsReady(); }

LRESULT SelectCurrentTab(CKavrinDlg* pDlg, LPARAM) {
  pDlg->SelectTab(pDlg->m_tabCtrl.GetCurSel());
  return 1;
}

// One dispatch row: a message code, and the handler called with the dialog and the message's
// LPARAM.
struct HubCommand {
  WPARAM nCode;
  LRESULT (*pfn)(CKavrinDlg*, LPARAM);
};

// The table is scanned in order, so if a code appeared twice only its first row would ever be
// reached. A new code needs a row here to answer anything other than 0.
const HubCommand kHubCommands[] = {
    {WM_REFRESH_DIALOG, RefreshDialog},
    {WM_WRITE_LOG, WriteLogLine},
    {WM_SAVE_CAMERA_VERSION, SaveCameraVersion},
    {WM_GET_DRIVE_COUNT, GetDriveCount},
    {WM_REMOVE_DRIVE, RemoveSelectedDrive},
    {WM_CHECK_PROG_FOLDER, CheckProgFolder},
    {WM_SHOW_STATUS_TEXT, ShowStatusText},
    // Drive and selection.
    {WM_UPDATE_CONTROLS, UpdateControls},
    {WM_SELECT_DRIVE, SelectDrive},
    {WM_CHECK_MODIFIED, CheckModified},
    {WM_SHOW_PREPARE, ShowPrepare},
    {WM_FORMAT_CARD, FormatCard},
    {WM_SAVE_CAMERA_SETTINGS, SaveCameraSettings},
    {WM_RESTORE_CAMERA_SETTINGS, RestoreCameraSettings},
    {WM_SELECT_CURRENT_TAB, SelectCurrentTab},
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

// Returns the matching handler's result unchanged. An unknown code is logged with its number.
LRESULT CKavrinDlg::OnLocalFuncs(WPARAM wParam, LPARAM lParam) {
  for (const HubCommand& c : kHubCommands)
    if (c.nCode == wParam) return c.pfn(this, lParam);
  CString strLine;
  strLine.Format(L"-- OnLocalFuncs() -> unknown code %u --", static_cast<unsigned>(wParam));
  WriteLog(strLine);
  return 0;
}

// DecideRemoveDrive receives the mode, the program's own drive letter, the selected letter (0 if
// none) and the safely-remove setting. If it declines, its result is returned and nothing is
// removed. If it approves, a negative RemoveDrive result becomes 0, and any other result becomes
// the decision's nResult.
LRESULT CKavrinDlg::RemoveSelectedDrive(LPARAM nMode) {
  const wchar_t cSelected = m_strDrive.IsEmpty() ? 0 : m_strDrive[0];
  const RemoveDecision d = DecideRemoveDrive(nMode, OwnDrive(), cSelected, m_settings.SafelyRemoveDevice);
  if (!d.bRemove) return d.nResult;
  const int nResult = RemoveDrive(cSelected);
  CString strLine;
  strLine.Format(L"RemoveDrive() returned %d", nResult);
  WriteLog(strLine);
  return nResult < 0 ? 0 : d.nResult;
}

void CKavrinDlg::WriteLog(const CString& strText) {
  // Before the window exists, log lines are dropped.
  if (m_hWnd) msg::WriteLog(m_hWnd, strText);
}

void CKavrinDlg::WriteLogD(const CString& strText) {
  // Writes only while m_bDKeyDown is set; otherwise the line is discarded.
  if (m_bDKeyDown) WriteLog(strText);
}
