// The hub's drive and selection codes, Set Default Values and the tab change, on a read
// camera.
#include "e2e/E2ETestIds.h"
#include "e2e/Harness.h"
#include "shell/CStringPrinter.h"
#include "maindlg_ids.h"

namespace e2e {
namespace {

class Hub : public Harness {
 protected:
  void StartWithCamera() {
    Start([this](CKavrinDlg& d) { AddTestTabSet(d, CAMERA_TYPE_ORVIAN); });
    AttachDrive(L'F', L"0951", L"1666", Card(), sim::SimCamera::PlainDrive());
    AttachDrive(L'E', L"0603", L"8611", Card(), sim::SimCamera::EasyPic("Orvian 1080P 07/09/2012 V1.10"));
  }
  HWND Main() const { return m_dlg->m_hWnd; }
};

TEST_F(Hub, SelectDriveByText) {
  StartWithCamera();
  EXPECT_EQ(msg::SelectDrive(Main(), CString()), 1);
  EXPECT_EQ(SelectedRow(), -1);
  EXPECT_EQ(msg::SelectDrive(Main(), L"E:\\"), 1);
  EXPECT_EQ(SelectedRow(), 0);
  EXPECT_EQ(m_dlg->m_strDrive, CString(L"E"));
  EXPECT_EQ(m_engine.nReads, 1);
  EXPECT_EQ(msg::SelectDrive(Main(), L"F"), 1);  // no camera: nothing to read
  EXPECT_EQ(SelectedRow(), 1);
  EXPECT_EQ(m_engine.nReads, 1);
}

TEST_F(Hub, CheckModifiedFollowsThePagesButNotUnderTheOverlay) {
  m_engine.camera.VideoLength1 = 3;
  StartWithCamera();
  SelectRow(0);
  EXPECT_EQ(msg::CheckModified(Main(), 0), 0);
  m_pPageA->SetDlgItemText(IDC_E2E_EDIT, L"4");
  EXPECT_EQ(msg::CheckModified(Main(), 0), 1);
  EXPECT_TRUE(Shown(IDC_MAIN_LEGEND));
  EXPECT_TRUE(msg::ShowStatusText(Main(), IDS_FIRMWARE_SHOW_ONLY));
  EXPECT_EQ(msg::CheckModified(Main(), 0), 0);
  msg::ShowStatusText(Main(), 0);

  // Set Default Values shows the defaults, changes no profile, and the marker follows.
  ClickButton(IDC_MAIN_SET_DEFAULTS);
  ProfileRecord defaults;
  SetProfileDefaults(&defaults, CString(), FALSE, CAMERA_TYPE_ORVIAN, m_dlg->m_CameraInfo.nFirmwareVersion);
  ASSERT_NE(defaults.VideoLength1, 3);
  EXPECT_EQ(PageText(m_pPageA, IDC_E2E_EDIT), std::to_wstring(defaults.VideoLength1));
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");
  EXPECT_EQ(m_dlg->m_arrProfiles.FindProfile(kProfileCameraValues, CAMERA_TYPE_ORVIAN)->VideoLength1, 3);
}

TEST_F(Hub, FormatWithoutAnEngineOperation) {
  StartWithCamera();
  EXPECT_EQ(msg::SendLocal(Main(), WM_FORMAT_CARD, 1), -1);
  SelectRow(0);
  EXPECT_EQ(msg::SendLocal(Main(), WM_FORMAT_CARD, 1), -1);
}

// The settings kept before a firmware installation are written back when the camera
// returns with its defaults.
TEST_F(Hub, SaveAndRestoreCameraSettings) {
  m_engine.camera.VideoLength1 = 4;
  m_engine.camera.PhotoSize = 2;
  StartWithCamera();
  EXPECT_EQ(msg::SendLocal(Main(), WM_SAVE_CAMERA_SETTINGS), 0);  // no drive
  SelectRow(0);
  EXPECT_EQ(msg::SendLocal(Main(), WM_SAVE_CAMERA_SETTINGS), 1);
  EXPECT_EQ(m_dlg->m_profileSaved.VideoLength1, 4);

  // The camera restarts with the new firmware and its defaults.
  DetachDrive(L'E');
  m_engine.camera = ProfileRecord();
  AttachDrive(L'E', L"0603", L"8611", Card(), sim::SimCamera::EasyPic("Orvian 1080P 07/09/2012 V1.10"));
  ASSERT_TRUE(m_dlg->m_strDrive.IsEmpty());
  EXPECT_EQ(msg::SendLocalText(Main(), WM_RESTORE_CAMERA_SETTINGS, L"E:\\"), 2);
  EXPECT_EQ(m_dlg->m_strDrive, CString(L"E"));
  EXPECT_EQ(m_engine.camera.VideoLength1, 4);
  EXPECT_EQ(m_engine.camera.PhotoSize, 2);
  EXPECT_EQ(PageText(m_pPageA, IDC_E2E_EDIT), L"4");
  EXPECT_FALSE(Shown(IDC_MAIN_LEGEND));  // what the pages show is what the camera holds
}

TEST_F(Hub, TabChangeShowsThePage) {
  StartWithCamera();
  SelectRow(0);
  m_dlg->m_tabCtrl.SendMessage(TCM_SETCURFOCUS, 1);
  NMHDR nm = {m_dlg->m_tabCtrl.m_hWnd, IDC_MAIN_TABS, static_cast<UINT>(TCN_SELCHANGE)};
  m_dlg->SendMessage(WM_NOTIFY, IDC_MAIN_TABS, reinterpret_cast<LPARAM>(&nm));
  EXPECT_TRUE(m_pPageB->IsWindowVisible());
  EXPECT_EQ(m_dlg->m_nLastTab, 1);
}

}  // namespace
}  // namespace e2e
