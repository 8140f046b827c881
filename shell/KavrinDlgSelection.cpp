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
#include "shell/ProfileRules.h"
#include "shell/WebcamEntries.h"
#include "shell/WriteRules.h"

namespace {

constexpr DWORD kAfterWriteWaitMs = 200;
constexpr int kVelk4KClockExtraDelayMs = 100;
constexpr int kProbeFailedEmpty = -91;
constexpr int kProbeFailedLength = -92;

bool IsProbeFailure(int nResult) { return nResult == kProbeFailedEmpty || nResult == kProbeFailedLength; }

constexpr int kFileSystemFat = 1;
constexpr int kFileSystemFat32 = 2;

// The drive-list word of a card whose version the list could not read yet.
const wchar_t* UnreadCardModel(int nConfigKind) {
  if (nConfigKind == CONFIG_KIND_SYSCFG) return L"**Orvian #32**";
  if (nConfigKind == CONFIG_KIND_O2S) return L"**Velk 5M**";
  return nullptr;
}

// The model delay of a webcam-mode camera's clock check.
int ClockCheckDelay(const ProgramSettings& settings, int nCameraType) {
  switch (nCameraType) {
    case CAMERA_TYPE_ORVIANPIRL:
      return settings.PirlTimeout;
    case CAMERA_TYPE_VELK4K:
      return settings.Velk4KTimeout;
    default:
      return settings.VelkTimeout;
  }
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
  if (m_CameraInfo.nCameraType >= 1 && m_CameraInfo.nCameraType <= CAMERA_TYPE_ZXQ1)
    m_settings.StartupCamera = m_CameraInfo.nCameraType;
  if (m_CameraInfo.nCameraType == CAMERA_TYPE_ORVIAN1S && m_staticStatus.m_hWnd && m_staticStatus.IsWindowVisible() &&
      m_tabCtrl.GetItemCount() > 0)
    m_tabCtrl.EnableTab(4, TRUE);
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

BOOL CKavrinDlg::ItemSelected(int nRow, BOOL bKeepIdentity) {
  m_bInItemSelected = TRUE;
  WriteLog(L"-- ItemSelected() --");
  m_bClockDiffers = FALSE;
  m_bShowCameraClock = FALSE;
  m_bClockOffsetValid = FALSE;
  m_llClockOffset = 0;
  m_CameraInfo.nCameraDate = 0;
  m_CameraInfo.nCameraTime = 0;
  m_CameraInfo.bCameraClockValid = 0;

  // A click beside the rows while a camera is current selects its row again, unread.
  if (nRow < 0 && !m_strDrive.IsEmpty()) {
    for (int i = 0; i < m_listDrives.GetItemCount(); ++i) {
      if (m_listDrives.GetItemText(i, 0).Left(1) != m_strDrive.Left(1)) continue;
      m_listDrives.SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      RefreshCursor();
      WriteLog(L"-- ItemSelected() return 1 --");
      m_bInItemSelected = FALSE;
      return TRUE;
    }
  }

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
    WriteLog(L"-- ItemSelected() return 0 --");
    m_bInItemSelected = FALSE;
    return FALSE;
  }
  m_strPrevDrive = m_strDrive;

  if (!bKeepIdentity) {
    if (IsWebcamKey(m_strDrive)) {
      // An entry that cannot be bound leaves no camera behind, not the one selected before.
      if (IdentifyWebcamEntry(m_strDrive, m_arrWebcams, m_settings.PirlTimeout, m_camLink, &m_CameraInfo)) {
        const EngineRow* pRow = CurrentEngine();
        if (pRow && pRow->ReadCameraClock) {
          EngineCall call = MakeEngineCall();
          if (m_CameraInfo.nCameraType == CAMERA_TYPE_VELK4K) {
            m_CameraInfo.nCameraDate = 0;
            m_CameraInfo.nCameraTime = 0;
            call.nDelay = m_settings.Velk4KTimeout + kVelk4KClockExtraDelayMs;
          }
          pRow->ReadCameraClock(call);
          ComputeClockOffset(&m_CameraInfo, TRUE);
        }
      }
    } else {
      m_camLink.IdentifyCamera(m_strDrive[0], m_CameraInfo);
    }
  }
  const int nType = m_CameraInfo.nCameraType;
  if ((nType >= 1 && nType <= CAMERA_TYPE_ZXQ1) ||
      (m_CameraInfo.nConfigKind >= 1 && m_CameraInfo.nConfigKind <= CAMERA_TYPE_ZXQ1))
    m_staticCover.ShowWindow(SW_HIDE);

  // A #32 card needs FAT or FAT32; the camera formats it itself once the drive is gone.
  const int nKind = m_CameraInfo.nConfigKind;
  if (nType == CAMERA_TYPE_NONE && !bKeepIdentity && nKind == CONFIG_KIND_SYSCFG &&
      m_CameraInfo.nFileSystem != kFileSystemFat && m_CameraInfo.nFileSystem != kFileSystemFat32) {
    if (XMessageBox(m_hWnd, MAKEINTRESOURCEW(IDS_RA32_FORMAT_ASK), AfxGetAppName(), MB_YESNO | MB_ICONEXCLAMATION,
                    &m_msgBox, m_pDialogFont) == IDYES) {
      msg::RemoveDrive(m_hWnd, REMOVE_DRIVE_ALWAYS);
      XMessageBox(m_hWnd, MAKEINTRESOURCEW(IDS_RA32_FORMAT_STEPS), AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION,
                  &m_msgBox, m_pDialogFont);
    }
    m_bInItemSelected = FALSE;
    return FALSE;
  }
  // Cameras of type 0 keep their version in a file on the card: their kind's engine reads it.
  if (nType == CAMERA_TYPE_NONE && !bKeepIdentity) {
    const EngineRow* pProbe = FindEngineRow(m_engines, m_CameraInfo.nConfigKind, 0);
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
      WriteLog(L"-- ItemSelected() return 0 (2) --");
      m_bInItemSelected = FALSE;
      if (nKind != CONFIG_KIND_DVCONFIGS) ShowDrives(FALSE);
      return FALSE;
    }
    // The list showed the card before its version was read: show what was read.
    const int nSelected = m_listDrives.GetNextItem(-1, LVNI_SELECTED);
    const wchar_t* pszUnread = UnreadCardModel(nKind);
    if (pProbe && pszUnread && nSelected >= 0 && m_listDrives.GetItemText(nSelected, 1) == pszUnread) ShowDrives(FALSE);
  }

  CreateSubDialogs(FALSE);
  CString strLine = ComposeInfoLine(m_CameraInfo);
  if (IsWebcamCameraType(m_CameraInfo.nCameraType)) {
    CString strNote;
    const int nDelay = ClockCheckDelay(m_settings, m_CameraInfo.nCameraType);
    if (CheckSelectedCameraClock(CurrentEngine(), MakeEngineCall(), nDelay, &strNote)) {
      m_bShowCameraClock = TRUE;
      CString strSummary;
      ShowCameraSummary(&strSummary, FALSE);
      if (!strSummary.IsEmpty()) strLine = strSummary;
    } else {
      strLine += strNote;
    }
  }
  SetInfoText(strLine);

  ReadCameraValues(TRUE);
  m_nShownCameraType = m_CameraInfo.nCameraType;
  m_llShownFirmware = m_CameraInfo.nFirmwareVersion;
  ResetControlStates(m_CameraInfo.nCameraType != CAMERA_TYPE_NONE);
  EnableDisableControls(FALSE);
  EnableProfileButtons();
  ::SetWindowPos(m_btnExit.m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  m_btnExit.Invalidate(TRUE);
  if (m_subDlgs.m_nCurrent >= 0) m_subDlgs.ShowPage(m_subDlgs.m_nCurrent);
  m_bSelectionPending = FALSE;
  ShowUpdateHint(FALSE);
  RefreshCursor();
  WriteLog(L"-- ItemSelected() return 1 (exit) --");
  m_bInItemSelected = FALSE;
  return TRUE;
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
    SelectTab(0);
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
  if (!pRow || !pRow->WriteToCamera) return;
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
  if (!m_strDrive.IsEmpty())
    nAnswer = msg::SendLocal(m_hWnd, WM_REMOVE_DRIVE, RemovalRequestAfterWrite(m_CameraInfo.bSyscfgFile));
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
