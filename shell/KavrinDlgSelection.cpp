// Selecting a camera, reading its values, and writing the pages' values into it.
#include "app_ids.h"
#include "shell/MainDlgRules.h"
#include "core/XMessageBox.h"
#include "maindlg_ids.h"
#include "platform/CWaitCursor.h"
#include "platform/CWinApp.h"
#include "platform/PumpMessages.h"
#include "platform/system/Clock.h"
#include "shell/CDlgFinalOK.h"
#include "shell/CDlgPrepare.h"
#include "shell/CKavrinDlg.h"
#include "shell/CameraClock.h"
#include "shell/CameraInfoLine.h"
#include "shell/CameraSelection.h"
#include "shell/ModelRules.h"
#include "shell/ProfileRules.h"
#include "shell/WebcamEntries.h"
#include "shell/WriteRules.h"

// How a selection ended: its result, the log line of its way out (none for some), and
// whether the drive list is read again once the selection is over.
struct CKavrinDlg::SelectionEnd {
  BOOL bResult = FALSE;
  const wchar_t* pszLog = nullptr;
  bool bShowDrives = false;
};

namespace {

constexpr DWORD kAfterWriteWaitMs = 200;
// A model that reads its clock afresh on selection waits this much longer for it.
constexpr int kFreshClockExtraDelayMs = 100;
constexpr int kProbeFailedEmpty = -91;
constexpr int kProbeFailedLength = -92;

bool IsProbeFailure(int nResult) { return nResult == kProbeFailedEmpty || nResult == kProbeFailedLength; }

// Marks the dialog as selecting while alive; every way out writes the end's log line and
// clears the mark.
class SelectionScope {
 public:
  SelectionScope(CKavrinDlg* pDlg, const CKavrinDlg::SelectionEnd* pEnd) : m_pDlg(pDlg), m_pEnd(pEnd) {
    m_pDlg->m_bInItemSelected = TRUE;
  }
  ~SelectionScope() {
    if (m_pEnd->pszLog) m_pDlg->WriteLog(m_pEnd->pszLog);
    m_pDlg->m_bInItemSelected = FALSE;
  }
  SelectionScope(const SelectionScope&) = delete;
  SelectionScope& operator=(const SelectionScope&) = delete;

 private:
  CKavrinDlg* m_pDlg;
  const CKavrinDlg::SelectionEnd* m_pEnd;
};

// The model delay of a webcam-mode camera's clock check.
int ClockCheckDelay(const ProgramSettings& settings, int nCameraType) {
  const ModelRules* pRules = FindModelRules(nCameraType);
  return pRules && pRules->pTimeout ? settings.*(pRules->pTimeout) : settings.VelkTimeout;
}

// The clock of a webcam-mode camera just identified, read through its engine.
void ReadSelectedClock(CKavrinDlg& dlg) {
  const EngineRow* pRow = dlg.CurrentEngine();
  if (!pRow || !pRow->ReadCameraClock) return;
  EngineCall call = dlg.MakeEngineCall();
  const ModelRules* pRules = FindModelRules(dlg.m_CameraInfo.nCameraType);
  if (pRules && pRules->bFreshClockOnSelect) {
    dlg.m_CameraInfo.nCameraDate = 0;
    dlg.m_CameraInfo.nCameraTime = 0;
    call.nDelay = dlg.m_settings.*(pRules->pTimeout) + kFreshClockExtraDelayMs;
  }
  pRow->ReadCameraClock(call);
  dlg.ComputeClockOffset(&dlg.m_CameraInfo, TRUE);
}

// The identified camera's pages, line and values.
void ShowSelectedCamera(CKavrinDlg& dlg) {
  dlg.CreateSubDialogs(FALSE);
  CString strLine = ComposeInfoLine(dlg.m_CameraInfo);
  if (IsWebcamCameraType(dlg.m_CameraInfo.nCameraType)) {
    CString strNote;
    const int nDelay = ClockCheckDelay(dlg.m_settings, dlg.m_CameraInfo.nCameraType);
    bool bReadAgain = false;
    const bool bValid =
        CheckSelectedCameraClock(dlg.CurrentEngine(), dlg.MakeEngineCall(), nDelay, &strNote, &bReadAgain);
    // The offset is taken from the last read: an earlier one that was not valid would lie.
    if (bReadAgain) dlg.ComputeClockOffset(&dlg.m_CameraInfo, TRUE);
    if (bValid) {
      dlg.m_bShowCameraClock = TRUE;
      CString strSummary;
      dlg.ShowCameraSummary(&strSummary, FALSE);
      if (!strSummary.IsEmpty()) strLine = strSummary;
    } else {
      strLine += strNote;
    }
  }
  dlg.SetInfoText(strLine);

  dlg.ReadCameraValues(TRUE);
  dlg.m_nShownCameraType = dlg.m_CameraInfo.nCameraType;
  dlg.m_llShownFirmware = dlg.m_CameraInfo.nFirmwareVersion;
  dlg.ResetControlStates(dlg.m_CameraInfo.nCameraType != CAMERA_TYPE_NONE);
  dlg.EnableDisableControls(FALSE);
  dlg.EnableProfileButtons();
  ::SetWindowPos(dlg.m_btnExit.m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  dlg.m_btnExit.Invalidate(TRUE);
  if (dlg.m_subDlgs.m_nCurrent >= 0) dlg.m_subDlgs.ShowPage(dlg.m_subDlgs.m_nCurrent);
  dlg.m_bSelectionPending = FALSE;
  dlg.ShowUpdateHint(FALSE);
  dlg.RefreshCursor();
}

}  // namespace

const EngineRow* CKavrinDlg::CurrentEngine() const {
  return FindEngineRow(m_engines, m_CameraInfo.nCameraType, m_CameraInfo.nFirmwareVersion);
}

EngineCall CKavrinDlg::MakeEngineCall(BOOL bShowMessages) const {
  EngineCall call;
  call.strDrive = IsWebcamKey(m_strDrive) || m_strDrive.IsEmpty() ? m_strDrive : m_strDrive + L":";
  call.pCameraInfo = const_cast<CameraInfo*>(&m_CameraInfo);
  call.pWebcams = &m_arrWebcams;
  call.pSettings = &m_settings;
  call.bShowMessages = bShowMessages;
  return call;
}

LRESULT CKavrinDlg::OnItemSelected(WPARAM wParam, LPARAM lParam) {
  if (m_bWriting) return 0;
  WriteLog(L"-- OnItemSelected() -> ItemSelected() --");
  ItemSelected(static_cast<int>(wParam), FALSE);
  PositionHintControls();
  WriteLog(L"-- OnItemSelected() -> return from ItemSelected() --");
  const ModelRules* pRules = FindModelRules(m_CameraInfo.nCameraType);
  if (pRules) m_settings.StartupCamera = m_CameraInfo.nCameraType;
  if (pRules && pRules->nTabEnabledWithStatus >= 0 && m_staticStatus.m_hWnd && m_staticStatus.IsWindowVisible() &&
      m_tabCtrl.GetItemCount() > 0)
    m_tabCtrl.EnableTab(pRules->nTabEnabledWithStatus, TRUE);
  if (lParam == 1 && (::GetKeyState(VK_CONTROL) & 0x8000)) msg::RemoveDrive(m_hWnd, REMOVE_DRIVE_ALWAYS);
  return 1;
}

BOOL CKavrinDlg::SelectDriveByText(const CString& strText) {
  if (strText.IsEmpty()) return FALSE;
  for (int i = 0; i < m_listDrives.GetItemCount(); ++i) {
    const CString strRow = m_listDrives.GetItemText(i, 0);
    if (strRow.IsEmpty() || strRow[0] != strText[0]) continue;
    m_listDrives.SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ItemSelected(i, FALSE);
    return TRUE;
  }
  return FALSE;
}

// The steps run under one scope, whose way out clears the selection state.
BOOL CKavrinDlg::ItemSelected(int nRow, BOOL bKeepIdentity) {
  SelectionEnd end;
  {
    SelectionScope scope(this, &end);
    end = SelectionSteps(nRow, bKeepIdentity);
  }
  // A selection that ends without a camera read leaves nothing to write: the button must
  // not stay open from the camera selected before.
  if (!end.bResult) m_btnSetParameters.EnableWindow(FALSE);
  if (end.bShowDrives) ShowDrives(FALSE);
  return end.bResult;
}

CKavrinDlg::SelectionEnd CKavrinDlg::SelectionSteps(int nRow, BOOL bKeepIdentity) {
  WriteLog(L"-- ItemSelected() --");
  // A click beside the rows while a camera is current selects its row again, unread: its
  // clock stays as read, and the line keeps running.
  if (nRow < 0 && !m_strDrive.IsEmpty()) {
    for (int i = 0; i < m_listDrives.GetItemCount(); ++i) {
      if (m_listDrives.GetItemText(i, 0).Left(1) != m_strDrive.Left(1)) continue;
      m_listDrives.SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      RefreshCursor();
      return {TRUE, L"-- ItemSelected() return 1 --"};
    }
  }
  m_bClockDiffers = FALSE;
  m_bShowCameraClock = FALSE;
  m_bClockOffsetValid = FALSE;
  m_llClockOffset = 0;
  m_CameraInfo.nCameraDate = 0;
  m_CameraInfo.nCameraTime = 0;
  m_CameraInfo.bCameraClockValid = 0;

  CWaitCursor wait;
  HideHoverTip();
  m_bSelectionPending = TRUE;
  m_tabCtrl.SetCurSel(0);
  m_strDrive = GetSelectedDrive();
  if (m_strDrive.IsEmpty()) {
    m_strPrevDrive.Empty();
    m_nShownCameraType = -1;
    m_llShownFirmware = -1;
    m_nLastTab = 0;
    if (!bKeepIdentity) {
      m_staticBitmap1.ShowWindow(SW_HIDE);
      m_staticBitmap2.ShowWindow(SW_HIDE);
    }
    ShowUpdateHint(TRUE);
    RefreshCursor();
    return {FALSE, L"-- ItemSelected() return 0 --"};
  }
  m_strPrevDrive = m_strDrive;

  if (!bKeepIdentity) {
    if (IsWebcamKey(m_strDrive)) {
      // An entry that cannot be bound leaves no camera behind, not the one selected before.
      if (IdentifyWebcamEntry(m_strDrive, m_arrWebcams, m_settings.PirlTimeout, m_camLink, &m_CameraInfo))
        ReadSelectedClock(*this);
    } else {
      m_camLink.IdentifyCamera(m_strDrive[0], m_CameraInfo);
    }
  }
  if (IsKnownModel(m_CameraInfo.nCameraType) || IsKnownModel(m_CameraInfo.nConfigKind))
    m_staticCover.ShowWindow(SW_HIDE);

  // A card that needs FAT or FAT32: the camera formats it itself once the drive is gone.
  if (!bKeepIdentity && NeedsFatFormat(m_CameraInfo, m_CameraInfo.nFileSystem)) {
    if (XMessageBox(m_hWnd, MAKEINTRESOURCEW(IDS_RA32_FORMAT_ASK), AfxGetAppName(), MB_YESNO | MB_ICONEXCLAMATION,
                    &m_msgBox, m_pDialogFont) == IDYES) {
      msg::RemoveDrive(m_hWnd, REMOVE_DRIVE_ALWAYS);
      XMessageBox(m_hWnd, MAKEINTRESOURCEW(IDS_RA32_FORMAT_STEPS), AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION,
                  &m_msgBox, m_pDialogFont);
    }
    return {FALSE, nullptr};
  }
  // Cameras of type 0 keep their version in a file on the card: their kind's engine reads it.
  if (m_CameraInfo.nCameraType == CAMERA_TYPE_NONE && !bKeepIdentity) {
    const EngineRow* pProbe = FindEngineRow(m_engines, m_CameraInfo.nConfigKind, 0);
    const ModelRules* pKind = UnidentifiedKindRules(m_CameraInfo);
    if (pProbe && pProbe->ReadCameraVersion && IsProbeFailure(pProbe->ReadCameraVersion(MakeEngineCall(TRUE)))) {
      m_tabCtrl.SetCurSel(0);
      m_strDrive.Empty();
      pProbe->ReadCameraVersion(MakeEngineCall(FALSE));
      m_nShownCameraType = -1;
      m_llShownFirmware = -1;
      m_nLastTab = 0;
      m_staticBitmap1.ShowWindow(SW_HIDE);
      m_staticBitmap2.ShowWindow(SW_HIDE);
      ShowUpdateHint(TRUE);
      RefreshCursor();
      // A card prepared through the prepare dialog keeps the list as it is; the others' lists
      // are filled again, and their log line says so apart.
      const bool bRefill = !(pKind && pKind->bPreparedThroughDialog);
      return {FALSE, bRefill ? L"-- ItemSelected() return 0 (3) --" : L"-- ItemSelected() return 0 (2) --", bRefill};
    }
    // The list showed the card before its version was read: show what was read.
    const int nSelected = m_listDrives.GetNextItem(-1, LVNI_SELECTED);
    if (pProbe && pKind && pKind->pszUnreadCardWord && nSelected >= 0 &&
        m_listDrives.GetItemText(nSelected, 1) == pKind->pszUnreadCardWord)
      ShowDrives(FALSE);
  }

  ShowSelectedCamera(*this);
  return {TRUE, L"-- ItemSelected() return 1 (exit) --"};
}

void CKavrinDlg::ReadCameraValues(BOOL bCheckPages) {
  SetProfileDefaults(&m_profCamera, kProfileCameraValues, FALSE, m_CameraInfo.nCameraType,
                     m_CameraInfo.nFirmwareVersion);
  PumpMessages();
  if (bCheckPages &&
      (m_CameraInfo.nCameraType != m_nShownCameraType || m_CameraInfo.nFirmwareVersion != m_llShownFirmware))
    SelectTab(0);
  m_comboProfiles.ResetContent();
  if (m_strDrive.IsEmpty()) {
    SetInfoText(m_listDrives.GetItemCount() > 0 ? m_strSelectDrivePrompt : m_strConnectPrompt);
    SelectTab(0);
    SetScreenDataFromProfile(&m_profCamera, FALSE);
    UpdateModifiedMarker();
    return;
  }
  const FirmwareReadSupport support = GetFirmwareReadSupport(m_CameraInfo.nCameraType, m_CameraInfo.nFirmwareVersion);
  const SettingsModel* pModel = CurrentModel();
  bool bRead = false;
  if (support != FirmwareReadSupport::NotSupported && pModel)
    bRead = pModel->Read(MakeEngineCall(), &m_profCamera) >= 1;
  if (support == FirmwareReadSupport::ShowOnly) {
    SetScreenDataFromProfile(&m_profCamera, TRUE);
    SetStatusText(IDS_FIRMWARE_SHOW_ONLY);
    return;
  }
  if (bRead) {
    SetScreenDataFromProfile(&m_profCamera, TRUE);
    StoreProfile(&m_profCamera);
    SelectProfileInCombo(LoadText(IDS_CAMERA_VALUES));
    const bool bSameCamera =
        m_CameraInfo.nCameraType == m_nShownCameraType && m_CameraInfo.nFirmwareVersion == m_llShownFirmware;
    m_tabCtrl.SetCurSel(bSameCamera ? m_nLastTab : 0);
    SelectTab(bSameCamera ? m_nLastTab : 0);
  } else {
    // Pages kept from the camera selected before still show its values: a write would put
    // them into this camera. It gets the defaults instead.
    SelectTab(0);
    SetScreenDataFromProfile(&m_profCamera, FALSE);
  }
  UpdateModifiedMarker();
  if (support == FirmwareReadSupport::NotSupported) SetStatusText(IDS_FIRMWARE_NOT_SUPPORTED);
}

void CKavrinDlg::SetDefaultValues() {
  ProfileRecord profile;
  SetProfileDefaults(&profile, CString(), FALSE, m_CameraInfo.nCameraType, m_CameraInfo.nFirmwareVersion);
  SetScreenDataFromProfile(&profile, FALSE);
  if (m_pBuiltModel) m_pBuiltModel->DefaultsShown();
  UpdateModifiedMarker();
}

void CKavrinDlg::OnBnClickedSetDefaultValues() {
  SetDefaultValues();
  EnableDisableControls(TRUE);
}

void CKavrinDlg::GetScreenProfile(ProfileRecord* pProfile) {
  if (!pProfile) {
    CString strName = SelectedProfileText();
    if (strName.IsEmpty()) return;
    ToInternalProfileName(strName);
    pProfile = m_arrProfiles.FindProfile(strName, m_CameraInfo.nCameraType);
    if (!pProfile) return;
  }
  SetProfileDefaults(pProfile, pProfile->Name, FALSE, m_CameraInfo.nCameraType, m_CameraInfo.nFirmwareVersion);
  GetScreenDataFromProfile(pProfile);
}

void CKavrinDlg::WriteCameraSettingsUSB() {
  const EngineRow* pRow = CurrentEngine();
  // However the command came, a camera the program cannot change is never written.
  if (!pRow || !pRow->WriteToCamera || !MayWriteCamera()) return;
  m_bWriting = TRUE;
  CString strProgram = m_strModulePath;
  if (strProgram.IsEmpty()) {
    wchar_t szPath[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, szPath, MAX_PATH);
    strProgram = szPath;
  }
  if (pRow->bSyscfg && IsRunningFromDrive(strProgram, m_strDrive)) {
    XMessageBox(m_hWnd, MAKEINTRESOURCEW(IDS_RUNNING_FROM_CARD), AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION, &m_msgBox,
                m_pDialogFont);
    m_bWriting = FALSE;
    return;
  }
  CString strDiff;
  EngineCall call = MakeEngineCall();
  call.pDiffText = &strDiff;
  const bool bWebcam = IsWebcamCameraType(m_CameraInfo.nCameraType);
  if (bWebcam) {
    m_bClockPaused = TRUE;
    m_bClockOffsetValid = FALSE;
  }
  const int nBoxesBefore = pRow->MessagesShown ? pRow->MessagesShown() : 0;
  // The model takes what the pages show and writes it in one call.
  const int nResult = CurrentModel()->WriteScreen(call).nResult;
  const bool bReported = pRow->MessagesShown && pRow->MessagesShown() != nBoxesBefore;
  m_bClockPaused = FALSE;
  if (bWebcam && nResult >= 1 && pRow->ReadCameraClock) {
    pRow->ReadCameraClock(MakeEngineCall());
    ComputeClockOffset(&m_CameraInfo, TRUE);
  }
  const WriteEngine engine = pRow->bSyscfg ? WriteEngine::Syscfg
                             : bWebcam     ? WriteEngine::Webcam
                                           : WriteEngine::VendorCmd;
  const WriteOutcome outcome = ClassifyWriteResult(engine, nResult, strDiff, bReported);
  switch (outcome) {
    case WriteOutcome::Written:
      break;
    case WriteOutcome::Reported:
      m_bWriting = FALSE;
      return;
    case WriteOutcome::Mismatch:
      XMessageBox(m_hWnd, MismatchMessage(strDiff), AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION, &m_msgBox,
                  m_pDialogFont);
      m_bWriting = FALSE;
      return;
    case WriteOutcome::NoDrive:
    case WriteOutcome::NotFound:
      XMessageBox(m_hWnd, MAKEINTRESOURCEW(FailureMessageOf(outcome)), AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION,
                  &m_msgBox, m_pDialogFont);
      m_bWriting = FALSE;
      return;
  }
  {
    CWaitCursor wait;
    PumpMessages();
    sys::Clock().Wait(kAfterWriteWaitMs);
    sys::Clock().Wait(kAfterWriteWaitMs);
  }
  const CString strKept = m_strDrive;
  LRESULT nAnswer = -1;
  if (!m_strDrive.IsEmpty()) nAnswer = RemoveSelectedDrive(RemovalRequestAfterWrite(m_CameraInfo.bSyscfgFile));
  RefreshCursor();
  const StepsAfterWrite steps = StepsAfterRemoval(nAnswer);
  if (steps.bShowFinalOK) {
    CDlgFinalOK dlg;
    GetScaleFactors(&dlg.m_fScaleX, &dlg.m_fScaleY);
    dlg.m_pFont = &m_fontNormal;
    m_pDlgFinalOK = &dlg;
    dlg.DoModal();
    m_pDlgFinalOK = nullptr;
  }
  if (steps.bShowRemovalFailed)
    XMessageBox(m_hWnd, MAKEINTRESOURCEW(IDS_SAFE_REMOVE_FAILED), AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION,
                &m_msgBox, m_pDialogFont);
  if (steps.bReadAgain && !strKept.IsEmpty()) {
    m_bWriting = FALSE;
    SelectDriveByText(strKept);
  }
  m_fwLib.WriteDebugLine(m_strDataFolder, L"Leaving WriteCameraSettingsUSB()", FALSE);
  m_bWriting = FALSE;
}

void CKavrinDlg::ShowPrepareDialog() {
  CDlgPrepare dlg(this);
  GetScaleFactors(&dlg.m_fScaleX, &dlg.m_fScaleY);
  dlg.m_strDrive = m_strDrive;
  dlg.m_nMode = 1;
  dlg.m_pFont = &m_fontNormal;
  dlg.m_pFontTitle = &m_fontTitle;
  dlg.m_pCameraInfo = &m_CameraInfo;
  m_pDlgPrepare = &dlg;
  dlg.DoModal();
  m_pDlgPrepare = nullptr;
  if (dlg.m_strDrive.IsEmpty()) return;
  for (int i = 0; i < m_listDrives.GetItemCount(); ++i) {
    const CString strRow = m_listDrives.GetItemText(i, 0);
    if (strRow.IsEmpty() || strRow[0] != dlg.m_strDrive[0]) continue;
    m_listDrives.SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    OnItemSelected(static_cast<WPARAM>(i), 0);
    break;
  }
}
