// The Tools dialog's buttons that act: the in-camera format, the program update, and the
// firmware button's Check, Download and Install.
#include "app_ids.h"
#include "camera_ids.h"
#include "maindlg_ids.h"
#include "core/XMessageBox.h"
#include "core_ids.h"
#include "platform/CWaitCursor.h"
#include "tools/CDlgTools.h"
#include "tools_dlg_ids.h"
#include "controls/LocalFuncs.h"
#include "updates/CDlgFWUpdate.h"
#include "updates/CMyFWLib.h"
#include "updates/CProgUpdateJob.h"
#include "updates/CameraParamsLog.h"
#include "updates/FWAddresses.h"
#include "updates/UpdateMessages.h"
#include "updates_ids.h"

namespace {

// File name that the update job fetches from the program update address.
constexpr wchar_t kManifestName[] = L"kVers.txt";

// Only IDYES counts as yes; any other answer counts as no.
bool IsYes(int nAnswer) { return nAnswer == IDYES; }

}  // namespace

// ---- In-camera format ----

void CDlgTools::OnBnClickedFormat() {
  // The plan depends on the camera type, the provisional type and the firmware version, which is 0
  // without camera info. Every case returns, so the switch is the whole handler.
  const tools::FormatPlan plan =
      tools::PlanFormat(CameraType(), ProvisionalType(), m_pCameraInfo ? m_pCameraInfo->nFirmwareVersion : 0);
  switch (plan.action) {
    case tools::FormatAction::RemoveAndExplain:
      // The drive is removed before the text is shown and the dialog closes without copying.
      msg::RemoveDrive(MainWindow(), REMOVE_DRIVE_ALWAYS);
      Message(plan.strText);
      EndWithoutCopy();
      return;
    case tools::FormatAction::Explain:
      Message(plan.strText);
      return;
    case tools::FormatAction::CheckThenFormat:
      RunCheckThenFormat();
      return;
    case tools::FormatAction::Prepare:
      RunFormatQuestion(IDS_TOOLS_FORMAT_PREPARE, TRUE);
      return;
    case tools::FormatAction::Format:
      RunFormatQuestion(IDS_TOOLS_FORMAT_QUESTION, FALSE);
      return;
  }
}

void CDlgTools::RunFormatQuestion(UINT nQuestionId, BOOL bPrepared) {
  // No is the default button. WM_FORMAT_CARD with 0 formats the card, and only a result of 1
  // counts as success.
  if (!IsYes(Message(tools::ToolsText(nQuestionId), MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2))) return;
  const int nResult = static_cast<int>(msg::SendLocal(MainWindow(), WM_FORMAT_CARD, 0));
  if (nResult != 1) {
    Message(tools::PlainFormatFailureText(nResult));
    return;
  }
  // A VELK4K by either type gets the text that also mentions disconnecting; a prepare run replaces
  // both texts with its own.
  const bool bVelk4K = CameraType() == CAMERA_TYPE_VELK4K || ProvisionalType() == CAMERA_TYPE_VELK4K;
  UINT nDoneId = bVelk4K ? IDS_TOOLS_FORMATTED_DISCONNECT : IDS_TOOLS_FORMATTED;
  if (bPrepared) nDoneId = IDS_TOOLS_FORMAT_PREPARED;
  Message(tools::ToolsText(nDoneId));
  EndWithoutCopy();
}

void CDlgTools::RunCheckThenFormat() {
  UINT nPrefix = IDS_TOOLS_FORMAT_NOT_POSSIBLE;
  // WM_FORMAT_CARD with 1 only checks whether formatting is possible. After every call that waits,
  // ChangedDrive is asked, and a changed drive ends the handler without a message.
  int nResult = static_cast<int>(msg::SendLocal(MainWindow(), WM_FORMAT_CARD, 1));
  if (ChangedDrive()) return;
  if (nResult == 1) {
    // From here on, a failure is a failure of the format itself and no longer of the check.
    nPrefix = IDS_TOOLS_FORMAT_FAILED;
    const int nAnswer =
        Message(tools::ToolsText(IDS_TOOLS_FORMAT_QUESTION), MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
    if (!IsYes(nAnswer) || ChangedDrive()) return;
    nResult = static_cast<int>(msg::SendLocal(MainWindow(), WM_FORMAT_CARD, 0));
    if (ChangedDrive()) return;
    if (nResult == 1) {
      Message(tools::ToolsText(IDS_TOOLS_FORMAT_DONE));
      return;
    }
  }
  // Reached when the check or the format returns anything but 1; the prefix tells which of the two
  // steps failed.
  Message(tools::FormatFailureText(nPrefix, nResult));
}

// ---- Program update ----

void CDlgTools::OnBnClickedCheckProgUpdate() {
  if (DataFolder().IsEmpty()) return;
  CWaitCursor wait;
  CProgUpdateJob job;
  job.m_pOwner = this;
  // Mode 0 only checks. A 0 with no language updates means up to date, a 0 with some offers the
  // language files, a 1 offers the new program, and any other value shows an error text.
  job.m_nMode = 0;
  job.m_pProgressBar = &m_progress;
  job.m_pProgressText = &m_staticPercent;
  job.m_strBaseUrl = ProgramUpdateAddress();
  job.m_strManifestName = kManifestName;
  job.m_strLocalFolder = DataFolder();
  job.m_nResult = 0;
  job.m_nLangUpdates = 0;
  const HWND hMain = MainWindow();
  LRESULT r = msg::SendLocal(hMain, WM_PROG_UPDATE_DOWNLOAD, reinterpret_cast<LPARAM>(&job));
  int nKind = 0;
  CString strQuestion;
  if (r == 0 && job.m_nLangUpdates < 1) {
    Message(tools::ToolsText(IDS_UPDATE_LATEST));
    return;
  }
  if (r == 0) {
    nKind = 2;
    strQuestion = tools::ToolsText(IDS_NEW_LANGUAGE_FILE);
  } else if (r == 1) {
    nKind = 1;
    strQuestion = FillFirstDollar(tools::ToolsText(IDS_TOOLS_NEW_PROGRAM), job.m_strNewVersion);
  } else {
    Message(UpdateErrorText(static_cast<int>(r)));
    return;
  }
  if (!IsYes(Message(strQuestion, MB_YESNO | MB_ICONEXCLAMATION))) return;

  ShowProgress(TRUE);
  job.m_nMode = 1;
  // Mode 1 downloads with the same job, and a 0 now also means there is nothing new.
  r = msg::SendLocal(hMain, WM_PROG_UPDATE_DOWNLOAD, reinterpret_cast<LPARAM>(&job));
  if (r == 0) {
    Message(tools::ToolsText(IDS_UPDATE_LATEST));
    return;
  }
  if (r != 1) {
    Message(UpdateErrorText(static_cast<int>(r)));
    return;
  }
  // 0 ends the dialog for an elevated restart that takes the package name and hashes along. Below
  // 0 reports a folder that cannot be written. Above 0 installs right here.
  const int w = msg::CheckProgFolder(hMain);
  if (w == 0) {
    m_bRestart = FALSE;
    m_nUpdateKind = nKind;
    m_bRestartElevated = TRUE;
    m_strPackageName = job.m_strPackageName;
    m_arrPackageHashes = job.m_arrPackageHashes;
    EndWithoutCopy();
    return;
  }
  const CString strProgFolder = m_pstrProgFolder ? *m_pstrProgFolder : CString();
  if (w < 0) {
    Message(FillFirstDollar(tools::ToolsText(IDS_UPDATE_FOLDER_NOT_WRITABLE), strProgFolder));
    return;
  }
  const LRESULT i = msg::SendLocal(hMain, WM_PROG_UPDATE_INSTALL, reinterpret_cast<LPARAM>(&job));
  // Repaints the progress bar after the install call returns.
  m_progress.Invalidate();
  m_progress.UpdateWindow();
  if (i < 0) {
    Message(FillFirstDollar(tools::ToolsText(IDS_UPDATE_DECOMPRESS_ERROR), job.m_strListFile));
    return;
  }
  Message(tools::ToolsText(IDS_UPDATE_RESTART));
  // m_nUpdateKind is 1 for a program update and 2 for language files.
  m_bRestart = TRUE;
  m_nUpdateKind = nKind;
  EndWithoutCopy();
}

// ---- Firmware button ----

void CDlgTools::OnBnClickedBtnFwUpdate() {
  SetDescription(CString());
  // The button's caption picks the action: Download, Install, or a check of the lists for any
  // other caption.
  const CString strCaption = StaticText(IDC_TOOLS_FW_BUTTON);
  if (strCaption == tools::ToolsText(IDS_TOOLS_DOWNLOAD))
    DownloadSelected();
  else if (strCaption == tools::ToolsText(IDS_TOOLS_INSTALL))
    InstallSelected();
  else
    CheckFirmwareLists();
}

void CDlgTools::CheckFirmwareLists() {
  // Without a firmware array the list is only emptied.
  if (!m_pArrFirmware) {
    m_listFirmware.DeleteAllItems();
    return;
  }
  CWaitCursor wait;
  msg::SendLocal(MainWindow(), WM_GET_FW_LISTS);
  FillFirmwareList();
  // The no-updates text appears only when no entry is online, and its HTML entities are turned
  // back into characters before display.
  CString strText = HasOnlineEntries() ? CString() : tools::ToolsText(IDS_TOOLS_NO_NEW_UPDATES);
  tools::UnescapeHtmlEntities(strText);
  SetDescription(strText);
}

void CDlgTools::DownloadSelected() {
  // Needs exactly one selected row, and that row must map to an entry.
  if (!m_pArrFirmware || m_listFirmware.SendMessage(LVM_GETSELECTEDCOUNT) != 1) return;
  const int nIndex = FindEntryByRow(m_listFirmware.GetNextItem(-1, LVNI_SELECTED));
  if (nIndex < 0) return;
  const CFWEntry& source = *(*m_pArrFirmware)[static_cast<size_t>(nIndex)];
  // A separate request is filled from the selected entry, with this dialog's progress controls and
  // the data folder; its version is used to find the row again after the lists reload.
  CFWEntry request;
  request.m_pProgressBar = &m_progress;
  request.m_pProgressText = &m_staticPercent;
  request.m_nKind = source.m_nKind;
  request.m_strURL = source.m_strURL;
  request.m_strFileName = source.m_strFileName;
  request.m_strVersion = source.m_strVersion;
  request.m_strDescription = source.m_strDescription;
  request.m_nSource = source.m_nSource;
  request.m_nListRow = source.m_nListRow;
  request.m_strFolder = DataFolder();
  request.m_nDownloadState = FW_DOWNLOAD_NONE;

  ShowProgress(TRUE);
  const HWND hMain = MainWindow();
  int r = 0;
  {
    CWaitCursor wait;
    r = static_cast<int>(msg::SendLocal(hMain, WM_DOWNLOAD_FW, reinterpret_cast<LPARAM>(&request)));
  }
  // A negative or zero result shows its number in place of the first "$". For example, r = -3 puts
  // "-3" there.
  if (r == FW_RESULT_TOO_LARGE) {
    Message(tools::ToolsText(IDS_TOOLS_DOWNLOAD_TOO_LARGE));
  } else if (r < 1) {
    CString strValue;
    strValue.Format(L"%d", r);
    CString strText = tools::ToolsText(IDS_TOOLS_DOWNLOAD_FAILED);
    const int nAt = strText.Find(L'$');
    if (nAt >= 0) strText = strText.Left(nAt) + strValue + strText.Mid(nAt + 1);
    Message(strText);
  }
  {
    CWaitCursor wait;
    // The lists reload whether or not the download worked.
    msg::SendLocal(hMain, WM_GET_FW_LISTS);
  }
  ShowProgress(FALSE);
  FillFirmwareList();
  // Selects, shows and scrolls to the first entry with the downloaded version if it has a row.
  // Only the first match is considered.
  for (const auto& p : *m_pArrFirmware) {
    if (p->m_strVersion != request.m_strVersion) continue;
    if (p->m_nListRow >= 0) {
      const int nRow = p->m_nListRow;
      m_listFirmware.SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      OnItemSelected(nRow);
      m_listFirmware.EnsureVisible(nRow, FALSE);
    }
    break;
  }
  m_listFirmware.SetFocus();
}

void CDlgTools::InstallSelected() {
  // -1 unless exactly one row is selected and it maps to an entry.
  const int nIndex = m_listFirmware.SendMessage(LVM_GETSELECTEDCOUNT) == 1
                         ? FindEntryByRow(m_listFirmware.GetNextItem(-1, LVNI_SELECTED))
                         : -1;
  if (!m_pArrFirmware || nIndex < 0) {
    Message(tools::ToolsText(IDS_TOOLS_NO_SELECTION));
    return;
  }
  const int nType = CameraType();
  // These camera types get a webcam-mode text instead of an install.
  if (nType == CAMERA_TYPE_ORVIANPIRL || nType == CAMERA_TYPE_ORVIANVELK || nType == CAMERA_TYPE_VELK4K) {
    Message(tools::ToolsText(nType == CAMERA_TYPE_VELK4K ? IDS_TOOLS_VELK4K_WEBCAM_MODE : IDS_TOOLS_WEBCAM_MODE));
    return;
  }
  if (!IsYes(Message(tools::ToolsText(IDS_TOOLS_BATTERY_QUESTION), MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2)))
    return;
  CFWEntry& entry = *(*m_pArrFirmware)[static_cast<size_t>(nIndex)];
  // ORVIAN2 may ask for an install mode, and Cancel stops there.
  if (nType == CAMERA_TYPE_ORVIAN2 && !ChooseO2InstallMode(entry)) return;
  const HWND hMain = MainWindow();
  int r = 0;
  {
    CWaitCursor wait;
    r = static_cast<int>(msg::SendLocal(hMain, WM_INSTALL_FW, reinterpret_cast<LPARAM>(&entry)));
  }
  switch (r) {
    case -255:
      Message(tools::ToolsText(IDS_TOOLS_DRIVE_GONE));
      return;
    case -254:
      Message(tools::ToolsText(IDS_TOOLS_NO_SPACE));
      Message(tools::ToolsText(IDS_TOOLS_UNZIP_FAILED));
      return;
    case -253: Message(tools::ToolsText(IDS_TOOLS_BAD_CARD)); return;
    case FW_INSTALL_MISPLACED: Message(tools::ToolsText(IDS_TOOLS_FW_MISPLACED)); return;
    case FW_INSTALL_CONFIG_KEPT: {
      // The firmware is on the card; the camera must not start it with its old configuration.
      const CString strRoot = SelectedDrive().Left(1) + L":\\";
      Message(FillFirstDollar(tools::ToolsText(IDS_TOOLS_FW_CONFIG_KEPT),
                              CMyFWLib::ConfigFilesLeft(strRoot, entry.m_nKind)));
      return;
    }
    // The selected file is missing: the local list reloads and the selection is cleared in the
    // list and in m_nSelectedRow.
    case -1:
      Message(tools::ToolsText(IDS_TOOLS_FILE_GONE));
      msg::SendLocal(hMain, WM_GET_LOCAL_FW_LIST);
      m_listFirmware.SetItemState(-1, 0, LVIS_SELECTED);
      FillFirmwareList();
      m_nSelectedRow = -1;
      OnItemSelected(-1);
      return;
    default:
      break;
  }
  // Any other result below 1 is reported as an unzip failure.
  if (r < 1) {
    Message(tools::ToolsText(IDS_TOOLS_UNZIP_FAILED));
    return;
  }
  // The image is on the card: keep the camera's settings, then let it take the firmware.
  msg::SendLocal(hMain, WM_SAVE_CAMERA_SETTINGS, 0);
  // A failed removal only warns, and the update dialog still runs.
  if (msg::RemoveDrive(hMain, REMOVE_DRIVE_IF_ALLOWED) < 1) Message(tools::ToolsText(IDS_SAFE_REMOVE_FAILED));
  // After a completed update, the drive that was selected when the dialog opened is selected
  // again, and the dialog posts itself WM_LOCALFUNCS with 1.
  if (RunFirmwareUpdate(entry)) {
    m_strDriveToSelect = m_strDriveAtOpen;
    msg::SelectDrive(hMain, m_strDriveToSelect);
    PostMessage(WM_LOCALFUNCS, 1);
    return;
  }
  // Otherwise the groups are enabled again and the list selection is cleared.
  EnableGroups();
  m_listFirmware.SetItemState(-1, 0, LVIS_SELECTED);
}

BOOL CDlgTools::RunFirmwareUpdate(const CFWEntry& entry) {
  CDlgFWUpdate dlg;
  CameraInfo empty = {};
  // Without camera info, the dialog gets a zeroed local CameraInfo, which lives until DoModal
  // returns.
  CameraInfo& info = m_pCameraInfo ? *m_pCameraInfo : empty;
  dlg.m_fScaleX = m_fScaleX;
  dlg.m_fScaleY = m_fScaleY;
  dlg.m_pCameraInfo = &info;
  dlg.m_pFont = &m_fontDialog;
  dlg.m_pstrDrive = &m_strDriveAtOpen;
  dlg.m_strFWVersion = entry.m_strVersion;
  const int nType = CameraType(), nProvisional = ProvisionalType();
  const bool bWebcamKind = nProvisional == CAMERA_TYPE_ORVIANPIRL || nProvisional == CAMERA_TYPE_ORVIANVELK ||
                           nProvisional == CAMERA_TYPE_VELK4K;
  // Uses the camera type, or, when that is 0, the provisional type if it is one of the three
  // webcam kinds, else 0.
  dlg.m_nCameraType = nType != 0 ? nType : (bWebcamKind ? nProvisional : 0);
  dlg.m_pMainDlg = CWnd::FromHandle(MainWindow());
  dlg.m_pnFWVersion = &info.nFirmwareVersion;
  dlg.m_pnBootDate = &info.nBootloaderDate;
  dlg.m_pnFWNumber = &info.nHardwareVersion;
  const tools::NewVersionValues values = tools::NewVersionOfFile(entry.m_strFileName, entry.m_strVersion);
  dlg.m_nBootloaderDate = values.nBootloaderDate;
  dlg.m_nNewVersion = values.nNewVersion;
  dlg.m_strBootloaderVersion = values.strBootloaderVersion;
  dlg.m_strTitleSuffix = m_strTitleSuffix;
  msg::WriteLog(MainWindow(), CameraParamsLine(L"CDlgTools::OnBnClickedBtnFwUpdate() ", info));

  // While the modal dialog runs, drive changes and the open-child pointer go to it. Both are
  // cleared afterwards, and the fonts are set again.
  m_pDriveChangeTarget = &dlg;
  m_pOpenChild = &dlg;
  dlg.DoModal();
  m_pDriveChangeTarget = nullptr;
  m_pOpenChild = nullptr;
  SetFonts();
  return dlg.m_nResult != 0 ? TRUE : FALSE;
}

BOOL CDlgTools::ChooseO2InstallMode(CFWEntry& entry) {
  // Starts as install-all. Yes takes the choice's standard mode, No keeps install-all, and Cancel
  // returns FALSE.
  entry.m_nInstallMode = FW_INSTALL_ALL;
  const CameraInfo& info = *m_pCameraInfo;
  // Reads a fixed char field that may have no terminator, taking at most its size.
  const auto text = [](const char* psz, size_t n) { return CString(std::string(psz, strnlen(psz, n)).c_str()); };
  const tools::O2Choice choice =
      tools::ChooseO2Update(text(info.szKernelVersion, sizeof(info.szKernelVersion)),
                            text(info.szRootfsVersion, sizeof(info.szRootfsVersion)), entry.m_strKernelVersion,
                            entry.m_strRootfsVersion, entry.m_nVersionNumber == info.nFirmwareVersion);
  if (!choice.bAsk) return TRUE;
  // Standard, Full and Cancel in the places of Yes, No and Cancel.
  MsgBoxParams params = m_msgBox;
  // A copy of the dialog's message-box settings, with its own captions in the Yes, No and Cancel
  // slots.
  params.bUseOwnCaptions = 1;
  const std::pair<int, UINT> captions[] = {
      {kXmbSlotYes, IDS_TOOLS_STANDARD}, {kXmbSlotNo, IDS_TOOLS_FULL}, {kXmbSlotCancel, IDS_MSGBOX_CANCEL}};
  for (const auto& [nSlot, nId] : captions)
    wcsncpy_s(params.szOwnCaptions[nSlot], MAX_PATH, tools::ToolsText(nId).GetString(), _TRUNCATE);
  const int nAnswer = XMessageBox(m_hWnd, choice.strText, tools::ToolsText(IDS_TOOLS_FW_UPDATE_CAPTION),
                                  MB_YESNOCANCEL | MB_ICONEXCLAMATION, &params, &m_fontDialog);
  if (nAnswer == IDYES) entry.m_nInstallMode = choice.StandardMode();
  return nAnswer == IDYES || nAnswer == IDNO ? TRUE : FALSE;
}
