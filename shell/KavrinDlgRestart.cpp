// Restarts after an update: a plain one with "Restart", or an elevated instance that
// installs the downloaded update. The settings (with the window size) are written first;
// a start that failed leaves the program running as it was.
#include "app/Restart.h"
#include "shell/CKavrinDlg.h"

void CKavrinDlg::RestartElevatedForUpdate(int /*nUnused*/, int nMode, const std::vector<CString>& arrHashes) {
  WriteProgramSettings(TRUE);
  if (restart::StartElevatedForUpdate(m_hWnd, m_strDataFolder, nMode, arrHashes, m_strModulePath)) EndDialog(IDCANCEL);
}

void CKavrinDlg::RestartProgram(int nMode) {
  WriteProgramSettings(TRUE);
  if (restart::StartProgramAgain(m_strProgFolder, nMode, m_strModulePath)) EndDialog(IDCANCEL);
}
