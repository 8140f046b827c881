// The Orvian ActionCam with later firmware through the real main window: the default tab
// set without a camera, a camera read into its six pages, changed, written and read back.

#include "e2e/ModelFlow.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "sim/SimOrvianFW2.h"
#include "pages/orvian/CDlg1Frame1.h"
#include "support/BuiltPages.h"

namespace e2e {
namespace {

// Picture names of the six tabs in tab order.
const std::vector<const wchar_t*> kPageNames = {L"basic", L"misc", L"mode1", L"mode2", L"photo", L"advanced"};

class OrvianFW2 : public ModelFlow {
 protected:
  std::shared_ptr<sim::SimOrvianFW2Camera> m_camera;
  // Kept so RefuseEject can make this drive's removal fail.
  sim::SimSystem::UsbDrive m_drive;

  void AttachAndSelect(INT64 nFirmware) {
    // Word 2 holds 3, which the pages show as power-on in video mode 2; the write test changes it
    // to 2 for photo.
    m_camera = std::make_shared<sim::SimOrvianFW2Camera>(nFirmware, std::vector<INT32>{0, 1, 3});
    m_drive = SelectCamera(L'E', sim::kOrvianVid, sim::kOrvianPid, m_camera);
  }
};

TEST_F(OrvianFW2, WithoutACameraTheDefaultSetStandsDisabled) {
  Start();
  // Without a camera the window builds the default set 15 with six tabs, all enabled, but their
  // controls stand disabled.
  ExpectNotebook(
      15, {L"Basic Settings", L"Misc. Settings", L"Mode 1", L"Mode 2", L"Photo Mode", L"Advanced Image Settings   "},
      L"Orvian");
  EXPECT_FALSE(Shown(IDC_MAIN_LOGO));
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(m_dlg->m_tabCtrl.IsTabEnabled(i)) << i;
  ASSERT_NE(BuiltPage<CDlg1Frame1>(*m_dlg), nullptr);
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(BuiltPage<CDlg1Frame1>(*m_dlg)->m_hWnd, IDC_PONMODE_PHOTO_MODE)));
  PictureEveryTab(L"e2e_orvian_fw2_empty_", kPageNames);
}

TEST_F(OrvianFW2, StartupCameraGivesItsEmptyNotebook) {
  // This startup setting gives set 14 with the logo shown on the cover.
  WriteStartupCamera(9);
  Start();
  EXPECT_EQ(m_dlg->m_nTabSet, 14);
  ExpectCover(L"Velk 4K");
  EXPECT_TRUE(Shown(IDC_MAIN_LOGO));
  Picture(L"e2e_startup_velk4k");
}

TEST_F(OrvianFW2, ReadChangeWriteAndReadBack) {
  Start();
  AttachAndSelect(2043);
  ASSERT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, 2043);
  EXPECT_EQ(m_dlg->m_nTabSet, 15);
  // Firmware 2043 is shown in the info as "V2.43".
  EXPECT_NE(Info().find(L"V2.43"), std::wstring::npos) << Info();
  ASSERT_NE(BuiltPage<CDlg1Frame1>(*m_dlg), nullptr);
  EXPECT_TRUE(Checked(BuiltPage<CDlg1Frame1>(*m_dlg), IDC_PONMODE_VIDEO_MODE_2));
  EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(BuiltPage<CDlg1Frame1>(*m_dlg)->m_hWnd, IDC_PONMODE_PHOTO_MODE)));
  PictureEveryTab(L"e2e_orvian_fw2_read_", kPageNames);

  ClickPageControl(BuiltPage<CDlg1Frame1>(*m_dlg), IDC_PONMODE_PHOTO_MODE);
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");
  EXPECT_TRUE(Shown(IDC_MAIN_LEGEND));

  WriteSucceeds();
  EXPECT_EQ(m_camera->Word(2), 2);  // power-on mode: photo
  // The write also sets the camera's clock, which then holds six entries.
  EXPECT_EQ(m_camera->m_clock.size(), 6u);
  // Kept and read again: the pages show what the camera now holds.
  EXPECT_TRUE(Checked(BuiltPage<CDlg1Frame1>(*m_dlg), IDC_PONMODE_PHOTO_MODE));
  EXPECT_EQ(ComboSelection(), L"Camera values");
}

TEST_F(OrvianFW2, ARecordReadBackDifferentIsReported) {
  Start();
  AttachAndSelect(2015);
  ASSERT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, 2015);
  // The record read back after the write differs from the one written, and the message box names
  // the Write/Read comparison.
  m_camera->m_nReadBackDiffersAt = 4 * 2;
  const std::wstring strBox = SetParameters();
  EXPECT_NE(strBox.find(L"Param=Write/Read"), std::wstring::npos) << strBox;
}

TEST_F(OrvianFW2, DetachingGoesBackToTheDefaultSet) {
  Start();
  // Even firmware 0 takes set 15, and detaching keeps that set while the camera type goes back to
  // none.
  AttachAndSelect(0);
  EXPECT_EQ(m_dlg->m_nTabSet, 15);
  DetachDrive(L'E');
  EXPECT_EQ(m_dlg->m_nTabSet, 15);
  EXPECT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_NONE);
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(BuiltPage<CDlg1Frame1>(*m_dlg)->m_hWnd, IDC_PONMODE_PHOTO_MODE)));
}

TEST_F(OrvianFW2, ARefusedWriteLeavesTheCameraAsItWas) {
  Start();
  AttachAndSelect(2042);
  ClickPageControl(BuiltPage<CDlg1Frame1>(*m_dlg), IDC_PONMODE_PHOTO_MODE);
  const std::vector<BYTE> stored = m_camera->m_record;
  // The queued fault makes the camera refuse the write; two message boxes follow, each closed with
  // OK.
  m_camera->m_faults.push_back({true, 3, 1, sim::SimFault::kSense});
  std::wstring strRefused, strSecond;
  ClickButton(IDOK, {ModalDriver::Read(&strRefused), ModalDriver::Click(IDOK), ModalDriver::Read(&strSecond),
                     ModalDriver::Click(IDOK), ModalDriver::Closed()});
  EXPECT_NE(strRefused.find(L"didn't allow me to set the parameters"), std::wstring::npos) << strRefused;
  // The stored record is unchanged by the refused write.
  EXPECT_EQ(m_camera->m_record, stored);
}

TEST_F(OrvianFW2, AFailedRemovalSaysSoAndReadsAgain) {
  Start();
  AttachAndSelect(2001);
  RefuseEject(m_drive);
  const std::wstring strBox = SetParameters();
  EXPECT_NE(strBox.find(L"safely remove"), std::wstring::npos) << strBox;
  // After the failed removal the window reads the camera again and keeps drive E selected.
  EXPECT_EQ(m_dlg->m_strDrive, CString(L"E"));
}

TEST_F(OrvianFW2, AProfileIsReadBackByANewWindow) {
  Start();
  AttachAndSelect(2043);
  ClickPageControl(BuiltPage<CDlg1Frame1>(*m_dlg), IDC_PONMODE_PHOTO_MODE);
  CreateProfile(L"Photo first");
  // The profile outlives the window: the new window shows the camera's own value until the profile
  // is chosen.
  m_dlg->DestroyWindow();

  Start();
  SelectRow(0);
  EXPECT_TRUE(Checked(BuiltPage<CDlg1Frame1>(*m_dlg), IDC_PONMODE_VIDEO_MODE_2));  // the camera's own value
  SelectProfile(L"Photo first");
  EXPECT_TRUE(Checked(BuiltPage<CDlg1Frame1>(*m_dlg), IDC_PONMODE_PHOTO_MODE));
}

}  // namespace
}  // namespace e2e
