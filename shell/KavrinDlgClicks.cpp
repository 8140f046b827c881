// What a click on the main window does besides its buttons: the update hint opens Tools,
// the summary line of a webcam-mode camera sets its clock, the information line of an
// unidentified device shows what is known about it; and Reset Firmware of the Velk 4K.
#include "camera/CDlgDeviceInfo.h"
#include "core/XMessageBox.h"
#include "maindlg_ids.h"
#include "platform/CWaitCursor.h"
#include "platform/CWinApp.h"
#include "shell/CKavrinDlg.h"
#include "shell/CameraClock.h"
#include "shell/ModelRules.h"

bool CKavrinDlg::IsOnUpdateHint(POINT pt) {
  if (!m_wndHintBalloon.m_hWnd || !m_wndHintBalloon.IsWindowVisible()) return false;
  CRect rcHint;
  m_wndHintBalloon.GetWindowRect(&rcHint);
  return rcHint.PtInRect(pt);
}

BOOL CKavrinDlg::OnLeftButtonUp(MSG* pMsg) {
  POINT pt = pMsg->pt;
  if (IsOnUpdateHint(pt)) {
    OnBnClickedTools();
    return TRUE;
  }
  RECT rcText;
  if (!GetStaticUnderCursor(&m_staticInfo, &pt, &rcText, FALSE)) return FALSE;
  if (HasSettableCameraClock(m_CameraInfo)) {
    if (m_pDlgHelp || m_pDlgTools || m_pDlgPrepare || m_bInDeviceChange) return FALSE;
    // A clock within a few seconds, or one the selection could not read, is left alone
    // unless the user insists with Alt.
    const bool bAlt = (::GetKeyState(VK_MENU) & 0x8000) != 0;
    const bool bClockRead = m_CameraInfo.bCameraClockValid == 1;
    if (bAlt || (bClockRead && (m_bClockDiffers || m_llClockOffset < -kClockClickToleranceSeconds ||
                                m_llClockOffset > kClockClickToleranceSeconds)))
      SetCameraClockFromInfoLine();
    return FALSE;
  }
  if (!m_strDrive.IsEmpty() && m_CameraInfo.nCameraType == CAMERA_TYPE_NONE) {
    const MSG saved = *pMsg;
    ShowDeviceInfo();
    *pMsg = saved;
  }
  return FALSE;
}

void CKavrinDlg::SetCameraClockFromInfoLine() {
  m_bShowCameraClock = FALSE;
  m_bBusyCursor = TRUE;
  ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
  HideHoverTip();
  m_bClockOffsetValid = FALSE;
  const EngineRow* pRow = CurrentEngine();
  const EngineCall call = MakeEngineCall();
  if (pRow && pRow->SetCameraClock && pRow->SetCameraClock(call) > 0) {
    m_bClockOffsetValid = FALSE;
    // The set went through: a read-back that fails must not bring back the old clock, nor
    // a box that says the clock was not set. The time sent then stands for the camera's.
    const int nSentDate = m_CameraInfo.nCameraDate;
    const int nSentTime = m_CameraInfo.nCameraTime;
    EngineCall quiet = call;
    quiet.bShowMessages = FALSE;
    if (!pRow->ReadCameraClock || pRow->ReadCameraClock(quiet) < 1) {
      m_CameraInfo.nCameraDate = nSentDate;
      m_CameraInfo.nCameraTime = nSentTime;
    }
    ComputeClockOffset(&m_CameraInfo, TRUE);
    m_bHandCursor = FALSE;
    XMessageBox(m_hWnd, MAKEINTRESOURCEW(IDS_CLOCK_SET_OK), AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION, &m_msgBox,
                &m_fontNormal);
  }
  m_bBusyCursor = FALSE;
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  m_bShowCameraClock = TRUE;
}

void CKavrinDlg::ShowDeviceInfo() {
  CWaitCursor wait;
  CDlgDeviceInfo dlg;
  dlg.m_strDrive = m_strDrive;
  dlg.m_pValueFont = &m_fontBold;
  dlg.m_pCaptionFont = &m_fontTitle;
  dlg.m_pCameraInfo = &m_CameraInfo;
  dlg.DoModal();
}

void CKavrinDlg::OnBnClickedResetFirmware() {
  const ModelRules* pRules = FindModelRules(m_CameraInfo.nCameraType);
  if (!pRules || !pRules->bResetsFirmware) return;
  if (XMessageBox(m_hWnd, MAKEINTRESOURCEW(IDS_RESET_FIRMWARE_ASK), AfxGetAppName(), MB_YESNO | MB_ICONEXCLAMATION,
                  &m_msgBox, &m_fontNormal) != IDYES)
    return;
  CWaitCursor wait;
  const EngineRow* pRow = CurrentEngine();
  // Nothing reached the camera (the engine has said so): reading it again would pass for
  // a reset.
  if (!pRow || !pRow->ResetToDefaults || pRow->ResetToDefaults(MakeEngineCall()) < 0) return;
  // Selected again, the camera's values are read anew: the pages show what it now holds.
  const int nRow = m_listDrives.GetNextItem(-1, LVNI_SELECTED);
  if (nRow < 0) return;
  SelectTab(0);
  m_tabCtrl.SetCurSel(0);
  ItemSelected(nRow, FALSE);
  UpdateModifiedMarker();
}
