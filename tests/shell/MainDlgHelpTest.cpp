// The help window opened by a real main dialog, from the Help button and the system menu.
#include "MainDlgFixture.h"
#include "maindlg_ids.h"
#include "tests/core/BoxDriver.h"
#include "tools/CAboutDlg.h"

namespace maindlgtest {
namespace {

// What the help window showed while it was open.
struct Seen {
  bool bOpen = false;
  HWND hOwner = nullptr;
  bool bMainEnabled = true;
  int nItem = -1;
  int nPage = -1;
  CString strLanguageDll, strDllVersion, strVersion;
  HINSTANCE hLanguageDll = nullptr;
};

// Sends the command to the main dialog; the help window it opens is looked at and closed
// with its Close button from inside its own modal loop.
Seen OpenHelp(CKavrinDlg& d, UINT nMessage, WPARAM wParam) {
  Seen seen;
  BoxDriver driver({[&](HWND) {
    auto* pHelp = dynamic_cast<CAboutDlg*>(d.m_pDlgHelp);
    if (!pHelp || !pHelp->m_hWnd || !pHelp->IsWindowVisible()) return false;
    seen.bOpen = true;
    seen.hOwner = ::GetWindow(pHelp->m_hWnd, GW_OWNER);
    seen.bMainEnabled = d.IsWindowEnabled() != FALSE;
    seen.nItem = pHelp->m_comboModel.GetCurSel();
    seen.nPage = pHelp->m_nPage;
    seen.strLanguageDll = pHelp->m_strLanguageDll;
    seen.strDllVersion = pHelp->m_strDllVersion;
    seen.strVersion = pHelp->m_strVersion;
    seen.hLanguageDll = pHelp->m_hLanguageDll;
    ::PostMessageW(::GetDlgItem(pHelp->m_hWnd, IDOK), BM_CLICK, 0, 0);
    return true;
  }});
  d.SendMessage(nMessage, wParam, 0);
  EXPECT_TRUE(driver.Finished());
  return seen;
}

TEST_F(MainDlgTest, HelpButtonAndSystemMenuOpenTheHelpWindowOnTheCamerasManual) {
  Start();
  Show();
  CKavrinDlg& d = *m_dlg;
  struct Case {
    UINT nMessage;
    WPARAM wParam;
    int nType, nProvisional;
    int nItem, nPage;  // the model list's item and the page shown
  };
  const Case cases[] = {
      {WM_COMMAND, IDC_MAIN_HELP, 0, 0, 2, 0},    // no camera: the instructions
      {WM_COMMAND, IDC_MAIN_HELP, 12, 0, 5, 12},  // a Pirl2: its manual
      {WM_SYSCOMMAND, IDM_ABOUTBOX, 0, 9, 7, 9},  // provisionally a Velk 4K
      {WM_SYSCOMMAND, IDM_ABOUTBOX, 7, 0, 1, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nType * 100 + c.nProvisional);
    d.m_CameraInfo.nCameraType = c.nType;
    d.m_CameraInfo.nConfigKind = c.nProvisional;
    const Seen seen = OpenHelp(d, c.nMessage, c.wParam);
    ASSERT_TRUE(seen.bOpen);
    EXPECT_EQ(seen.hOwner, d.m_hWnd);
    EXPECT_FALSE(seen.bMainEnabled);
    EXPECT_EQ(seen.nItem, c.nItem);
    EXPECT_EQ(seen.nPage, c.nPage);
    EXPECT_EQ(seen.strVersion, d.m_strProgVersion);
    EXPECT_TRUE(seen.strLanguageDll.IsEmpty());
    EXPECT_TRUE(seen.strDllVersion.IsEmpty());
    EXPECT_EQ(d.m_pDlgHelp, nullptr);
    EXPECT_TRUE(d.IsWindowEnabled());
    EXPECT_TRUE(d.IsWindowVisible());
  }
}

TEST_F(MainDlgTest, HelpWindowGetsTheLanguageLibrary) {
  AddLanguage(L"Kavrin_tt.dll");
  WriteUtf16File(CfgPath(), L"Language=Testish\r\n");
  Start();
  Show();
  ASSERT_TRUE(m_dlg->m_hLanguageDll);
  const Seen seen = OpenHelp(*m_dlg, WM_COMMAND, IDC_MAIN_HELP);
  ASSERT_TRUE(seen.bOpen);
  EXPECT_EQ(seen.hLanguageDll, m_dlg->m_hLanguageDll);
  EXPECT_EQ(seen.strLanguageDll, CString(L"Kavrin_tt.dll"));
  EXPECT_EQ(seen.strDllVersion, m_dlg->m_strDllVersion);
  EXPECT_FALSE(seen.strDllVersion.IsEmpty());
}

}  // namespace
}  // namespace maindlgtest
