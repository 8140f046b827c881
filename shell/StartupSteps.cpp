/*
 * Start-up steps of the main dialog that can run on their own: choosing the data folder, the OEM
 * layout, the window's tracking limits, the language and centring. Except for ChooseDataFolder and
 * CenterOnWorkArea, each step reads and sets CKavrinDlg's controls and members directly. The
 * dialog's control windows must therefore exist before those steps run, since their rectangles are
 * read through GetWindowRect.
 */
#include "shell/StartupSteps.h"

#include "core/SystemUtils.h"
#include "platform/CWinApp.h"
#include "shell/CKavrinDlg.h"

DataFolderChoice ChooseDataFolder(const CString& strProgFolder, const CString& strCommonFolder) {
  DataFolderChoice choice;
  // The program folder is returned exactly as given, with no separator added.
  if (IsFolderWritable(strProgFolder) == 1) {
    choice.strFolder = strProgFolder;
    return choice;
  }
  CString strFolder = strCommonFolder;
  // An empty common folder gives "\Kavrin".
  if (strFolder.IsEmpty() || strFolder[strFolder.GetLength() - 1] != L'\\') strFolder += L'\\';
  strFolder += L"Kavrin";
  const DWORD dwAttr = ::GetFileAttributesW(strFolder);
  // Creation is tried only when the path is missing or names something that is not a directory.
  if ((dwAttr == INVALID_FILE_ATTRIBUTES || !(dwAttr & FILE_ATTRIBUTE_DIRECTORY)) &&
      !::CreateDirectoryW(strFolder, nullptr)) {
    choice.dwError = ::GetLastError();
    // An existing non-directory means a file holds the name, and that is reported as
    // ERROR_FILE_EXISTS rather than as an already existing folder.
    if (choice.dwError == ERROR_ALREADY_EXISTS && dwAttr != INVALID_FILE_ATTRIBUTES) choice.dwError = ERROR_FILE_EXISTS;
  }
  // The folder is returned with its trailing separator even when creation failed; dwError carries
  // the failure.
  choice.strFolder = strFolder + L"\\";
  return choice;
}

namespace {

// The control's screen rectangle converted into the dialog's client coordinates, which MoveWindow
// expects for children.
CRect ClientRectOf(CWnd* pDlg, CWnd* pCtrl) {
  CRect rc;
  pCtrl->GetWindowRect(&rc);
  pDlg->ScreenToClient(&rc);
  return rc;
}

void ReportMissingOemLibrary(CKavrinDlg* d) {
  d->BringWindowToTop();
  const CString& strFile = d->m_strProgramFile;
  // The last four characters are taken as the extension, so a name of four characters or fewer
  // leaves nothing to build a library name from; the program quits instead.
  if (strFile.GetLength() <= 4) {
    ::MessageBoxW(d->m_hWnd, L"Fatal Error. Program name invalid. Click to exit.", AfxGetAppName(), MB_OK);
    ::PostQuitMessage(0);
    return;
  }
  CString strLibrary;
  // e.g. "Kavrin.exe" gives "Kavrin_TW.dll".
  strLibrary.Format(L"%s_TW.dll", strFile.Left(strFile.GetLength() - 4).GetString());
  CString strText = L"File $ not found. Program will run in English";
  strText.Replace(L"$", strLibrary);
  ::MessageBoxW(d->m_hWnd, strText, AfxGetAppName(), MB_OK);
}

void MoveTo(CWnd* pCtrl, const CRect& rc) { pCtrl->MoveWindow(rc.left, rc.top, rc.Width(), rc.Height()); }

}  // namespace

void HideProfileControlsForOem(CKavrinDlg* d) {
  for (CWnd* p : {static_cast<CWnd*>(&d->m_btnCreateProfile), static_cast<CWnd*>(&d->m_btnDeleteProfile),
                  static_cast<CWnd*>(&d->m_btnSaveProfile), static_cast<CWnd*>(&d->m_staticProfile),
                  static_cast<CWnd*>(&d->m_comboProfiles)})
    p->ShowWindow(SW_HIDE);
  // Hiding does not change the rectangles, so they can be read after the controls are hidden.
  const CRect rcCreate = ClientRectOf(d, &d->m_btnCreateProfile);
  const CRect rcInfo = ClientRectOf(d, &d->m_staticInfo);
  const CRect rcCombo = ClientRectOf(d, &d->m_comboProfiles);
  CRect rcList = ClientRectOf(d, &d->m_listDrives);
  // The drive list widens to the Create button's right edge and lengthens to the prompt's bottom;
  // the prompt moves up into the combo's rows.
  rcList.right = rcCreate.right;
  rcList.bottom = rcInfo.bottom;
  MoveTo(&d->m_listDrives, rcList);
  MoveTo(&d->m_staticInfo, CRect(rcInfo.left, rcCombo.top, rcInfo.right, rcCombo.bottom));
}

void RecordTrackingLimits(CKavrinDlg* d) {
  CRect rc;
  // The maximum is the whole window rectangle in client coordinates, so its left and top can be
  // negative.
  d->GetWindowRect(&rc);
  d->ScreenToClient(&rc);
  d->m_rcMaxTrack = rc;
  d->m_rcMinTrack = ClientRectOf(d, &d->m_staticMinFrame);
  d->m_staticMinFrame.ShowWindow(SW_HIDE);
  // The Show button takes the Hide button's place, and exactly one of the two is visible, chosen
  // by the stored setting.
  MoveTo(&d->m_btnShowToolTips, ClientRectOf(d, &d->m_btnHideToolTips));
  d->m_btnHideToolTips.ShowWindow(d->m_bShowToolTips ? SW_SHOW : SW_HIDE);
  d->m_btnShowToolTips.ShowWindow(d->m_bShowToolTips ? SW_HIDE : SW_SHOW);
}

void ChooseStartupLanguage(CKavrinDlg* d) {
  if (d->m_bOemBuild) {
    // The OEM build runs only its own library, named after the program file.
    const LanguageDllInfo* pFound = nullptr;
    for (const auto& p : d->m_arrLanguageDlls) {
      CString strLower = p->strFileName;
      strLower.MakeLower();
      // Find must return above 0, so a name that starts with the suffix does not count; with
      // several matches the last one is kept.
      if (strLower.Find(L"_tw.dll") > 0) pFound = p.get();
    }
    // The library is used only when it is the only one loaded; otherwise the button is hidden and
    // the missing library is reported.
    if (d->m_arrLanguageDlls.size() == 1 && pFound) {
      CString strName = pFound->strName;
      d->SwitchLanguage(strName);
    } else {
      d->m_btnLanguage.ShowWindow(SW_HIDE);
      ReportMissingOemLibrary(d);
    }
    return;
  }
  if (d->m_arrLanguageDlls.empty()) {
    d->m_btnLanguage.ShowWindow(SW_HIDE);
  } else if (!d->IsEnglishLanguage(d->m_settings.Language)) {
    CString strName = d->m_settings.Language;
    d->SwitchLanguage(strName);
  }
}

void CenterOnWorkArea(CWnd* pWnd) {
  CRect rcWork, rc;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
  pWnd->GetWindowRect(&rc);
  const int x = rcWork.left + (rcWork.Width() - rc.Width()) / 2;
  const int y = rcWork.top + (rcWork.Height() - rc.Height()) / 2;
  // Offsets are clamped to the work area's corner, so a window wider than it starts at its left
  // edge: work width 1000, window 1200 gives x = -100, clamped to 0.
  pWnd->SetWindowPos(static_cast<HWND>(nullptr), x < rcWork.left ? rcWork.left : x, y < rcWork.top ? rcWork.top : y, 0,
                     0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
