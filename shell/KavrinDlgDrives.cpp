// The drive list, device changes, the webcam poll and the camera clock of timer 1.
#include <memory>

#include "camera/WebcamChannel.h"
#include "maindlg_ids.h"
#include "platform/CDC.h"
#include "platform/system/Clock.h"
#include "shell/CKavrinDlg.h"
#include "shell/CameraClock.h"
#include "shell/DriveList.h"
#include "shell/WebcamEntries.h"

namespace {

// How long, in milliseconds, each newly arrived drive letter is waited for before the next change
// is handled.
constexpr DWORD kDriveArrivalWaitMs = 200;

// Copies the dialog's four clock members into one state object, so the free clock functions can
// read and change them. StoreClockState writes the result back.
CameraClockState ClockStateOf(const CKavrinDlg& dlg) {
  CameraClockState s;
  s.llOffset = dlg.m_llClockOffset;
  s.bOffsetValid = dlg.m_bClockOffsetValid != FALSE;
  s.bDiffers = dlg.m_bClockDiffers != FALSE;
  s.nStatusId = dlg.m_nClockStatusId;
  return s;
}

// The bool fields go back into the BOOL members as 0 or 1.
void StoreClockState(CKavrinDlg& dlg, const CameraClockState& s) {
  dlg.m_llClockOffset = s.llOffset;
  dlg.m_bClockOffsetValid = s.bOffsetValid;
  dlg.m_bClockDiffers = s.bDiffers;
  dlg.m_nClockStatusId = s.nStatusId;
}

// Only adds the selected and focused states to this row. Rows that were already selected stay
// selected.
void SelectRow(CListCtrl& list, int nRow) {
  list.SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

}  // namespace

// The text is always set, but its font changes only once the fonts have been made. The two idle
// prompts are shown in bold and every other line in the normal font, the same rule that
// LayoutAllPages applies.
void CKavrinDlg::SetInfoText(const CString& strText) {
  m_staticInfo.SetWindowText(strText);
  if (!m_bFontsMade) return;
  const bool bIdle = strText == m_strSelectDrivePrompt || strText == m_strConnectPrompt;
  m_staticInfo.SetFont(bIdle ? &m_fontBold : &m_fontNormal);
}

// Gives an empty key unless exactly one row is selected. The key is the first character of the
// row's text, in upper case: a row reading "e: ..." gives "E", and a webcam row "3 ..." gives "3".
CString CKavrinDlg::GetSelectedDrive() const {
  if (m_listDrives.SendMessage(LVM_GETSELECTEDCOUNT) != 1) return CString();
  const CString strText = m_listDrives.GetItemText(m_listDrives.GetNextItem(-1, LVNI_SELECTED), 0);
  if (strText.IsEmpty()) return CString();
  CString strKey = strText.Left(1);
  strKey.MakeUpper();
  return strKey;
}

// Measures with the list's own font so the shortened text matches what the list draws, then
// restores the old font in the device context.
void CKavrinDlg::CompactDriveText(CString& strText) {
  const int nWidth = static_cast<int>(m_listDrives.SendMessage(LVM_GETCOLUMNWIDTH, 0));
  CClientDC dc(&m_listDrives);
  HGDIOBJ hOld = dc.SelectObject(reinterpret_cast<HGDIOBJ>(m_listDrives.SendMessage(WM_GETFONT)));
  ::CompactDriveText(strText, nWidth, [&dc](const CString& s) { return dc.GetTextExtent(s).cx; });
  dc.SelectObject(hOld);
}

// The selected key is saved before the rows are deleted, and the selection is later restored by
// that key, not by row index. Drive rows come first and webcam rows after them.
void CKavrinDlg::ShowDrives(BOOL bKeepRedraw) {
  CString strRemembered = GetSelectedDrive();
  if (!bKeepRedraw) {
    m_listDrives.SendMessage(WM_SETREDRAW, FALSE);
    WriteLog(L"-- ShowDrives() -> m_listDrives.SetRedraw(FALSE) --");
  }
  m_listDrives.DeleteAllItems();
  // Set Parameters stays disabled and the cover stays shown unless the selection survives the
  // rebuild.
  m_btnSetParameters.EnableWindow(FALSE);
  m_staticCover.ShowWindow(SW_SHOW);

  std::vector<DriveRow> rows = ListDriveRows(m_camLink, m_engines);
  for (DriveRow& row : ListWebcamRows(m_arrWebcams, m_settings.PirlTimeout, m_settings.Velk4KTimeout))
    rows.push_back(row);
  for (const DriveRow& row : rows) {
    const int n = m_listDrives.InsertItem(m_listDrives.GetItemCount(), row.strText);
    m_listDrives.SetItemText(n, 1, row.strModel);
    m_listDrives.SetItemText(n, 2, row.strFirmware);
  }
  // If the current drive no longer has a row, it is forgotten, and the branch at the end then
  // shows a prompt.
  if (FindRowByKey(rows, m_strDrive) < 0) m_strDrive.Empty();
  const int nRestored = FindRowByKey(rows, strRemembered);
  if (nRestored >= 0) {
    SelectRow(m_listDrives, nRestored);
    m_listDrives.EnsureVisible(nRestored, FALSE);
  }
  if (!bKeepRedraw) {
    WriteLog(L"-- ShowDrives() -> m_listDrives.SetRedraw(TRUE) --");
    m_listDrives.SendMessage(WM_SETREDRAW, TRUE);
    m_listDrives.Invalidate(TRUE);
  }
  // The column widths are measured again first, so the compaction below uses the current width of
  // column 0. Only texts longer than kCompactAboveLength characters are shortened.
  MeasureListText();
  for (int i = 0; i < m_listDrives.GetItemCount(); ++i) {
    CString strText = m_listDrives.GetItemText(i, 0);
    if (strText.GetLength() <= kCompactAboveLength) continue;
    CompactDriveText(strText);
    m_listDrives.SetItemText(i, 0, strText);
  }
  // Both conditions are needed: a current drive that is still listed and a restored selection.
  // Otherwise the prompt depends on the list: any rows give the select-drive prompt, and an empty
  // list gives the connect prompt.
  if (!m_strDrive.IsEmpty() && nRestored >= 0) {
    m_btnSetParameters.EnableWindow(MayWriteCamera());
    m_staticCover.ShowWindow(SW_HIDE);
  } else {
    SetInfoText(m_listDrives.GetItemCount() > 0 ? m_strSelectDrivePrompt : m_strConnectPrompt);
  }
}

// Every letter that came or went in one message is handled, in letter order: a second
// drive changing with the first must not go unnoticed.
LRESULT CKavrinDlg::OnMyDeviceChange(WPARAM, LPARAM) {
  // While this flag is set, the webcam poll, the clock refresh, the clock click and the update
  // hint all stand back. It is cleared only on the way out.
  m_bInDeviceChange = TRUE;
  WriteLog(L"OnMyDeviceChange() - Begin");
  const LRESULT result = Default();
  m_strDriveLetters = GetDriveLetters();
  // The baseline letter set moves forward only when a change was found.
  const std::vector<DriveChange> changes = FindDriveChanges(m_strDriveLettersBefore, m_strDriveLetters);
  if (!changes.empty()) {
    m_strDriveLettersBefore = m_strDriveLetters;
    for (const DriveChange& c : changes)
      if (c.bArrived) DeleteLeftoverFirmwareFiles(c.cLetter);
    ShowDrives(FALSE);
    for (const DriveChange& c : changes) {
      const wchar_t szLetter[2] = {c.cLetter, 0};
      // Only the first open dialog among Tools, Prepare and Final OK is told about the change. The
      // loop stops at the first non-null pointer, even when that dialog has no window.
      for (CWnd* pDlg : {m_pDlgTools, m_pDlgPrepare, m_pDlgFinalOK}) {
        if (!pDlg) continue;
        if (pDlg->m_hWnd) pDlg->SendMessage(WM_DRIVE_CHANGED, c.bArrived ? 1 : 0, reinterpret_cast<LPARAM>(szLetter));
        break;
      }
      if (c.bArrived) sys::Clock().Wait(kDriveArrivalWaitMs);
      // A removed letter that matches the previously selected drive makes the selection handler
      // run with -1.
      if (!c.bArrived && !m_strPrevDrive.IsEmpty() && m_strPrevDrive[0] == c.cLetter)
        OnItemSelected(static_cast<WPARAM>(-1), 0);
    }
    // With no drive left, identifying drive 0 empties the record, the pages are rebuilt for no
    // camera and the controls are disabled.
    if (m_strDrive.IsEmpty()) {
      m_camLink.IdentifyCamera(0, m_CameraInfo);
      CreateSubDialogs(FALSE);
      EnableDisableControls(FALSE);
    }
  }
  // The list is redrawn and the cursor refreshed after every message, even one that changed no
  // letter.
  m_listDrives.Invalidate(TRUE);
  RefreshCursor();
  CString strLine;
  strLine.Format(L"OnMyDeviceChange() - Exit, bReturn = %d)", static_cast<int>(result));
  WriteLog(strLine);
  m_bInDeviceChange = FALSE;
  return result;
}

// Skipped during a device change. In every other case the current list becomes the previous one at
// the end, whatever the decision was.
void CKavrinDlg::PollWebcamDevices() {
  if (m_bInDeviceChange) return;
  ListWebcamDevices(&m_arrWebcams);
  const WebcamPollAction action =
      DecideWebcamPoll(m_arrWebcamsPrev, m_arrWebcams, m_strDrive, m_CameraInfo.nCameraType);
  // The camera went away: the clock display, the drive, the shown type and firmware (set to -1)
  // and the list selection are all cleared before the pages are rebuilt for no camera.
  if (action == WebcamPollAction::DropSelection) {
    HideHoverTip();
    m_bClockDiffers = FALSE;
    m_bShowCameraClock = FALSE;
    m_CameraInfo.bCameraClockValid = 0;
    m_strDrive.Empty();
    m_strPrevDrive.Empty();
    m_nShownCameraType = -1;
    m_llShownFirmware = -1;
    m_nLastTab = 0;
    m_listDrives.SetItemState(-1, 0, LVIS_SELECTED);
    m_camLink.IdentifyCamera(0, m_CameraInfo);
    CreateSubDialogs(FALSE);
    SelectTab(0);
    EnableDisableControls(FALSE);
    ShowDrives(FALSE);
    if (!m_strDrive.IsEmpty()) {
      ItemSelected(-1, FALSE);
    } else {
      m_camLink.IdentifyCamera(0, m_CameraInfo);
      CreateSubDialogs(FALSE);
      SelectTab(0);
    }
    EnableDisableControls(FALSE);
    m_listDrives.Invalidate(TRUE);
  } else if (action == WebcamPollAction::RefreshList) {
    ShowDrives(FALSE);
    m_listDrives.Invalidate(TRUE);
  }
  m_arrWebcamsPrev = m_arrWebcams;
}

// The offset is computed on a copy of the clock members, and the copy is written back afterwards.
// bSync is passed on as a bool.
void CKavrinDlg::ComputeClockOffset(CameraInfo* pInfo, BOOL bSync) {
  CameraClockState state = ClockStateOf(*this);
  ::ComputeClockOffset(pInfo, bSync != FALSE, &state);
  StoreClockState(*this, state);
}

// The date format comes from the current engine, or is 0 when there is no row or the row has no
// clock mode. The summary text may change the clock state, so the state is stored back before
// anything is shown.
void CKavrinDlg::ShowCameraSummary(CString* pOut, BOOL bShow) {
  const EngineRow* pRow = CurrentEngine();
  const int nDateFormat = pRow && pRow->GetClockSetMode ? pRow->GetClockSetMode() : 0;
  CameraClockState state = ClockStateOf(*this);
  const CString strLine = CameraSummaryText(m_CameraInfo, nDateFormat, &state);
  StoreClockState(*this, state);
  // The line is shown only when asked and when it is not empty. pOut below gets the text in either
  // case.
  if (bShow && !strLine.IsEmpty()) {
    SetInfoText(strLine);
    // The hand promises a clock set: only where a click on the line gives one.
    POINT pt;
    RECT rcText;
    // The hand is set only when the clock differs, the camera's clock can be set, and the cursor
    // is on the text itself. OnMouseMove clears it once the cursor leaves.
    if (m_bClockDiffers && HasSettableCameraClock(m_CameraInfo) && ::GetCursorPos(&pt) &&
        GetStaticUnderCursor(&m_staticInfo, &pt, &rcText, FALSE))
      m_bHandCursor = TRUE;
  }
  if (pOut) *pOut = strLine;
}

// The shown clock is extrapolated from the offset; the camera is not asked again.
void CKavrinDlg::RefreshCameraClock() {
  // CanRefreshCameraClock decides from a snapshot of the dialog's state. The offset is then
  // recomputed without sync, and the summary line is redrawn.
  ClockRefreshInputs in;
  in.bModalOpen = m_pDlgHelp || m_pDlgTools || m_pDlgPrepare;
  in.bInDeviceChange = m_bInDeviceChange != FALSE;
  in.bInItemSelected = m_bInItemSelected != FALSE;
  in.bShowCameraClock = m_bShowCameraClock != FALSE;
  in.nClockValid = m_CameraInfo.bCameraClockValid;
  in.strDrive = m_strDrive;
  in.pWebcams = &m_arrWebcams;
  if (!CanRefreshCameraClock(in)) return;
  ComputeClockOffset(&m_CameraInfo, FALSE);
  ShowCameraSummary(nullptr, TRUE);
}
