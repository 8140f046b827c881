#pragma once
// Steps of the main dialog's start-up that stand on their own.
#include <windows.h>

#include "platform/CString.h"

class CKavrinDlg;
class CWnd;

struct DataFolderChoice {
  CString strFolder;  // ends with "\"
  DWORD dwError = 0;  // the folder could not be created (the folder is used regardless)
};

// The program folder when it can be written, else "Kavrin" in the common data folder.
DataFolderChoice ChooseDataFolder(const CString& strProgFolder, const CString& strCommonFolder);

// The OEM build has no profiles: the drive list and its prompt take their room.
void HideProfileControlsForOem(CKavrinDlg* pDlg);

// The size limits after the settings were read; the tool-tip buttons share one place and
// show the stored setting.
void RecordTrackingLimits(CKavrinDlg* pDlg);

// Switches to the stored language, or hides the Language button when there is none.
void ChooseStartupLanguage(CKavrinDlg* pDlg);

// Centres the window on the work area of the screen.
void CenterOnWorkArea(CWnd* pWnd);
