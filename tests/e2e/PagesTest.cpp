// The test tab set's pages: selection by tab, focus memory, wiring and destruction.
#include "e2e/E2ETestIds.h"
#include "e2e/Harness.h"
#include "maindlg_ids.h"

namespace e2e {
namespace {

class Pages : public Harness {
 protected:
  void StartWithCamera() {
    Start([this](CKavrinDlg& d) { AddTestTabSet(d, CAMERA_TYPE_ORVIAN); });
    AttachDrive(L'E', L"0603", L"8611", Card(), sim::SimCamera::EasyPic("Orvian 1080P 07/09/2012 V1.10"));
    SelectRow(0);
    ASSERT_NE(m_pPageA, nullptr);
    ASSERT_NE(m_pPageB, nullptr);
  }
  CTestPage* PageB() const { return static_cast<CTestPage*>(m_pPageB); }
};

TEST_F(Pages, SelectTabOnlyForTabsWithAPage) {
  StartWithCamera();
  ASSERT_EQ(m_dlg->m_subDlgs.GetPageCount(), 2);
  m_dlg->SelectTab(1);
  EXPECT_EQ(m_dlg->m_subDlgs.m_nCurrent, 1);
  EXPECT_TRUE(m_pPageB->IsWindowVisible());
  EXPECT_EQ(m_dlg->m_nLastTab, 1);
  for (int nTab : {-1, 2, 5}) {
    m_dlg->SelectTab(nTab);
    EXPECT_EQ(m_dlg->m_subDlgs.m_nCurrent, 1) << nTab;
    EXPECT_EQ(m_dlg->m_nLastTab, 1) << nTab;
  }
  m_dlg->SelectTab(0);
  EXPECT_EQ(m_dlg->m_subDlgs.m_nCurrent, 0);
  EXPECT_TRUE(m_pPageA->IsWindowVisible());
  EXPECT_FALSE(m_pPageB->IsWindowVisible());
  // The camera whose page the user saw is kept.
  EXPECT_EQ(m_dlg->m_CameraInfo.nLastCameraType, CAMERA_TYPE_ORVIAN);
}

// A page gets back the control it remembers, but the keyboard stays on the drive list.
TEST_F(Pages, FocusMemory) {
  StartWithCamera();
  m_dlg->SelectTab(1);
  EXPECT_EQ(PageB()->m_pFocusCtrl, &PageB()->m_edit);  // the first tab stop, remembered
  EXPECT_EQ(::GetFocus(), m_dlg->m_listDrives.m_hWnd);
  ClickPageControl(m_pPageB, IDC_E2E_CHECK);
  EXPECT_EQ(PageB()->m_pFocusCtrl, &PageB()->m_check);
  m_dlg->SelectTab(0);
  m_dlg->SelectTab(1);
  EXPECT_EQ(PageB()->m_pFocusCtrl, &PageB()->m_check);
  EXPECT_EQ(::GetFocus(), m_dlg->m_listDrives.m_hWnd);

  m_dlg->ResetPageFocus();
  EXPECT_EQ(PageB()->m_pFocusCtrl, nullptr);
  EXPECT_NE(m_pPageB, nullptr);
}

TEST_F(Pages, DestroyPagesLeavesNoPointerBehind) {
  StartWithCamera();
  CDialog* pOldA = m_pPageA;
  m_dlg->DestroyPages();
  EXPECT_EQ(m_pPageA, nullptr);
  EXPECT_EQ(m_pPageB, nullptr);
  EXPECT_EQ(m_dlg->m_subDlgs.GetPageCount(), 0);
  // The model hands its engine nulls as soon as its pages are gone.
  EXPECT_NE(pOldA, nullptr);
  EXPECT_EQ(m_engine.pPageA, nullptr);
  EXPECT_EQ(m_engine.pPageB, nullptr);
}

// Unplugging the camera builds the set of no camera: the fallback model's pages, disabled.
TEST_F(Pages, NoCameraKeepsTheLastModelsPagesAndColour) {
  StartWithCamera();
  const COLORREF crOrvian = m_dlg->m_CameraInfo.crModelColor;
  DetachDrive(L'E');
  EXPECT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_NONE);
  EXPECT_EQ(m_dlg->m_subDlgs.GetPageCount(), 2);
  EXPECT_EQ(m_dlg->m_CameraInfo.crModelColor, crOrvian);
  EXPECT_FALSE(Enabled(IDC_MAIN_PROFILES));
  EXPECT_FALSE(Enabled(IDC_MAIN_SET_DEFAULTS));
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// A language switch makes the pages anew and keeps the selection and what they showed.
TEST_F(Pages, LanguageSwitchKeepsSelectionAndValues) {
  m_engine.camera.VideoLength1 = 3;
  StartWithCamera();
  m_dlg->SelectTab(1);
  TypeInPageControl(m_pPageA, IDC_E2E_EDIT, L"6");
  // The old page's window, not its address: a new page may reuse the freed object's memory.
  const HWND hOldPage = m_pPageA->m_hWnd;
  CString strLanguage = L"English";
  m_dlg->SwitchLanguage(strLanguage);
  testsupport::PumpPending();
  ASSERT_NE(m_pPageA, nullptr);
  EXPECT_FALSE(::IsWindow(hOldPage));
  EXPECT_NE(m_pPageA->m_hWnd, hOldPage);
  EXPECT_EQ(SelectedRow(), 0);
  EXPECT_EQ(m_dlg->m_strDrive, CString(L"E"));
  EXPECT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_ORVIAN);
  EXPECT_EQ(PageText(m_pPageA, IDC_E2E_EDIT), L"6");
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");
  EXPECT_TRUE(Enabled(IDOK));
}

}  // namespace
}  // namespace e2e
