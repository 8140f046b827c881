// The help window, opened from the Help button and from the system menu's About item.
#include "tools/CAboutDlg.h"
#include "shell/CKavrinDlg.h"

namespace {

// The help window is owned by the main window, whatever window is active.
class CHelpWindow : public CAboutDlg {
 public:
  explicit CHelpWindow(CWnd* pOwner) { m_pParentWnd = pOwner; }
};

}  // namespace

void CKavrinDlg::OnBnClickedHelp() {
  CHelpWindow dlg(this);
  m_pDlgHelp = &dlg;
  GetScaleFactors(&dlg.m_fScaleX, &dlg.m_fScaleY);
  dlg.m_pFont = &m_fontNormal;
  dlg.m_pCameraInfo = &m_CameraInfo;
  dlg.m_hLanguageDll = m_hLanguageDll;
  dlg.m_strVersion = m_strProgVersion;
  if (m_hLanguageDll) {
    dlg.m_strLanguageDll = m_strLanguageDll;
    dlg.m_strDllVersion = m_strDllVersion;
  }
  dlg.DoModal();
  m_pDlgHelp = nullptr;
  ShowUpdateHint(FALSE);
}
