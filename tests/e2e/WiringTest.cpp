// Keys and buttons of the main window that reach into the pages: Tab from the drive list into
// the page shown on the early Orvian set (on the others it keeps the window's order), and Set
// Default Values giving the Orvian advanced page the camera's own white-balance gains back.
#include <string>

#include "app/ProfileRecord.h"
#include "e2e/Harness.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "sim/SimOrvianFW1.h"
#include "sim/SimOrvianFW2.h"
#include "pages/orvian/CDlgFrame4.h"
#include "pages/orvian/CDlg1Frame1.h"
#include "pages/orvian/CDlgFrame1.h"
#include "pages/orvian/CDlgFrame3.h"
#include "support/BuiltPages.h"

namespace e2e {
namespace {

class Wiring : public Harness {
 protected:
  void AttachOrvian(INT64 nFirmware) {
    std::shared_ptr<sim::SimDevice> pCamera;
    if (nFirmware < 2000)
      pCamera = std::make_shared<sim::SimOrvianFW1Camera>(nFirmware);
    else
      pCamera = std::make_shared<sim::SimOrvianFW2Camera>(nFirmware, std::vector<INT32>{0, 1, 3});
    AttachDrive(L'E', sim::kOrvianVid, sim::kOrvianPid, Card(), pCamera);
    SelectRow(0);
    ASSERT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, nFirmware);
  }
  // Where the dialog manager starts a page's tab order.
  static HWND FirstTabStop(CWnd* pPage) { return ::GetNextDlgTabItem(pPage->m_hWnd, nullptr, FALSE); }
};

TEST_F(Wiring, TabFromTheDriveListGoesIntoThePageShownOnTheEarlySet) {
  Start();
  // The early set on its first page and on a later one.
  for (const int nTab : {0, 2}) {
    SCOPED_TRACE("tab " + std::to_string(nTab));
    AttachOrvian(1011);
    ShowTab(nTab);
    CDialog* pPage = nTab == 0 ? BuiltPage<CDlgFrame1>(*m_dlg) : BuiltPage<CDlgFrame3>(*m_dlg);
    ASSERT_NE(pPage, nullptr);
    ASSERT_TRUE(pPage->IsWindowVisible());
    ASSERT_EQ(::GetFocus(), m_dlg->m_listDrives.m_hWnd);
    const HWND hFirst = FirstTabStop(pPage);
    ASSERT_NE(hFirst, nullptr);

    PressKey(VK_TAB);
    EXPECT_EQ(::GetFocus(), hFirst);
    // The page keeps it as its focus for the next time its tab is chosen.
    m_dlg->m_listDrives.SetFocus();
    EXPECT_EQ(pPage->SendMessage(WM_PAGE_FOCUS, 0, 0), reinterpret_cast<LRESULT>(CWnd::FromHandle(hFirst)));
    DetachDrive(L'E');
  }
}

TEST_F(Wiring, TabFromTheDriveListFollowsTheWindowOrderOnOtherSets) {
  Start();
  AttachOrvian(2043);
  CDialog* pPage = BuiltPage<CDlg1Frame1>(*m_dlg);
  ASSERT_NE(pPage, nullptr);
  ASSERT_TRUE(pPage->IsWindowVisible());
  ASSERT_NE(FirstTabStop(pPage), nullptr);
  ASSERT_EQ(::GetFocus(), m_dlg->m_listDrives.m_hWnd);
  const HWND hNext = ::GetNextDlgTabItem(m_dlg->m_hWnd, m_dlg->m_listDrives.m_hWnd, FALSE);
  ASSERT_NE(hNext, nullptr);

  PressKey(VK_TAB);
  EXPECT_EQ(::GetFocus(), hNext);
  EXPECT_FALSE(::IsChild(pPage->m_hWnd, ::GetFocus()));
}

TEST_F(Wiring, TabWithoutACameraLandsOnAControlThatWorks) {
  Start();
  ASSERT_TRUE(BuiltPage<CDlg1Frame1>(*m_dlg) && BuiltPage<CDlg1Frame1>(*m_dlg)->IsWindowVisible());
  m_dlg->m_listDrives.SetFocus();
  PressKey(VK_TAB);
  const HWND hFocus = ::GetFocus();
  ASSERT_NE(hFocus, nullptr);
  EXPECT_NE(hFocus, m_dlg->m_listDrives.m_hWnd);
  EXPECT_TRUE(::IsWindowEnabled(hFocus));
  EXPECT_TRUE(::IsWindowVisible(hFocus));
}

TEST_F(Wiring, TabAwayFromOtherControlsStaysWithTheDialog) {
  Start();
  AttachOrvian(1011);
  m_dlg->m_btnSetParameters.SetFocus();
  PressKey(VK_TAB);
  EXPECT_FALSE(::IsChild(BuiltPage<CDlgFrame1>(*m_dlg)->m_hWnd, ::GetFocus()));
}

TEST_F(Wiring, SetDefaultValuesGivesTheAdvancedPageTheCameraGainsBack) {
  Start();
  struct Case {
    INT64 nFirmware;
    int nTab;
  };
  // The advanced page of the later set and of the early one.
  for (const Case c : {Case{2043, 5}, Case{1011, 3}}) {
    SCOPED_TRACE(std::to_string(c.nFirmware));
    AttachOrvian(c.nFirmware);
    auto* pPage = dynamic_cast<CDlgFrame4*>(BuiltPage<CDlgFrame4>(*m_dlg));
    ASSERT_NE(pPage, nullptr);
    m_dlg->m_tabCtrl.SetCurSel(c.nTab);
    m_dlg->SelectTab(c.nTab);
    ASSERT_TRUE(pPage->IsWindowVisible());
    const WBGainEntry camera = m_dlg->m_profCamera.WBGainTable[5];
    ASSERT_EQ(camera.enabled, 1);
    // The defaults put other gains on the page: only the reload can bring these back.
    ProfileRecord defaults;
    SetProfileDefaults(&defaults, CString(), FALSE, m_dlg->m_CameraInfo.nCameraType, c.nFirmware);
    ASSERT_FALSE(camera.r == defaults.ImgWhiteBalRed1 && camera.g == defaults.ImgWhiteBalGreen1 &&
                 camera.b == defaults.ImgWhiteBalBlue1)
        << camera.r << "/" << camera.g << "/" << camera.b;

    // Custom 1 chosen on the slider and its red gain typed over.
    HWND hSlider = ::GetDlgItem(pPage->m_hWnd, IDC_WB_SLIDER);
    ::SendMessageW(hSlider, TBM_SETPOS, TRUE, 5);
    pPage->SendMessage(WM_VSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 5), reinterpret_cast<LPARAM>(hSlider));
    testsupport::PumpPending();
    ASSERT_EQ(PageText(pPage, IDC_GAIN_RED_EDIT), std::to_wstring(camera.r));
    const int nTyped = camera.r == 333 ? 334 : 333;
    TypeInPageControl(pPage, IDC_GAIN_RED_EDIT, std::to_wstring(nTyped).c_str());
    ASSERT_EQ(pPage->m_aWBGains[5].r, nTyped);

    ClickButton(IDC_MAIN_SET_DEFAULTS);
    EXPECT_EQ(pPage->m_aWBGains[5].r, camera.r);
    EXPECT_EQ(pPage->m_aWBGains[5].g, camera.g);
    EXPECT_EQ(pPage->m_aWBGains[5].b, camera.b);
    if (c.nFirmware == 2043) Picture(L"e2e_orvian_advanced_defaults");
    DetachDrive(L'E');
  }
}

}  // namespace
}  // namespace e2e
