// The Tools button: the dialog on a copy of the options, then the options taken back and
// the restart the dialog asked for.
#include "app/Restart.h"
#include "core_ids.h"
#include "maindlg_ids.h"
#include "platform/CWaitCursor.h"
#include "tools/CDlgTools.h"
#include "tools/ToolsOptions.h"
#include "shell/CKavrinDlg.h"

namespace {

// The selected drive-list row as the Tools title shows it; empty unless exactly one row is.
CString SelectedRowDescription(const CMyListCtrl& list) {
  if (list.SendMessage(LVM_GETSELECTEDCOUNT) != 1) return CString();
  const int nRow = list.GetNextItem(-1, LVNI_SELECTED);
  CString strFormat;
  strFormat.LoadString(IDS_DRIVE_DESCRIPTION);
  return tools::DriveRowDescription(list.GetItemText(nRow, 0), list.GetItemText(nRow, 1), list.GetItemText(nRow, 2),
                                    strFormat);
}

}  // namespace

void CKavrinDlg::OnBnClickedTools() {
  CWaitCursor wait;
  m_fwLib.GetFWArrayFromPC(m_strDataFolder, m_arrFirmware);
  CDlgTools dlg(this);
  GetScaleFactors(&dlg.m_fScaleX, &dlg.m_fScaleY);
  dlg.m_pArrFirmware = &m_arrFirmware;
  dlg.m_pCameraInfo = &m_CameraInfo;
  dlg.m_pstrProgFolder = &m_strProgFolder;
  dlg.m_pstrDataFolder = &m_strDataFolder;
  dlg.m_pstrDrive = &m_strDrive;
  dlg.m_pFont = &m_fontNormal;
  dlg.m_pFontTitle = &m_fontTitle;
  dlg.m_options = m_settings;
  dlg.m_bNoInternet = m_bUpdateErrorShown;
  dlg.m_strTitleSuffix = SelectedRowDescription(m_listDrives);
  const ProgramSettings before = m_settings;

  m_pDlgTools = &dlg;
  dlg.DoModal();
  m_pDlgTools = nullptr;

  if (tools::ToolsOptionsDiffer(dlg.m_options, m_settings)) {
    tools::CopyToolsOptions(dlg.m_options, &m_settings);
    WriteProgramSettings(FALSE);
    if (tools::ToolsColorsDiffer(before, m_settings)) {
      SetModelColor();
      const int nFocused = m_tabCtrl.m_hWnd ? static_cast<int>(m_tabCtrl.SendMessage(TCM_GETCURFOCUS)) : 0;
      SelectTab(nFocused < 0 ? 0 : nFocused);
      if (CWnd* pPrompt = GetDlgItem(IDC_MAIN_INFO)) pPrompt->Invalidate(TRUE);
    }
  }
  ShowUpdateHint(FALSE);
  if (dlg.m_bRestartElevated && !IsProcessElevated())
    RestartElevatedForUpdate(0, dlg.m_nUpdateKind, dlg.m_arrPackageHashes);
  if (dlg.m_bRestart) RestartProgram(dlg.m_nUpdateKind);
}
