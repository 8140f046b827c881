// The Orvian ActionCam with early firmware through the real main window: its four tabs,
// a camera read, a value changed, written and read back.
#include "e2e/ModelFlow.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "sim/SimOrvianFW1.h"

namespace e2e {
namespace {

class OrvianFW1 : public ModelFlow {
 protected:
  std::shared_ptr<sim::SimOrvianFW1Camera> m_camera;

  void AttachAndSelect(INT64 nFirmware) {
    m_camera = std::make_shared<sim::SimOrvianFW1Camera>(nFirmware);
    SelectCamera(L'E', sim::kOrvianVid, sim::kOrvianPid, m_camera);
  }
};

TEST_F(OrvianFW1, ReadChangeWriteAndReadBack) {
  Start();
  AttachAndSelect(1011);
  ASSERT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, 1011);
  EXPECT_EQ(m_dlg->m_nTabSet, 1);
  EXPECT_EQ(m_dlg->m_tabCtrl.GetItemCount(), 4);
  ASSERT_NE(m_dlg->m_pDlgFrame2, nullptr);
  ASSERT_NE(m_dlg->m_pDlgFrame4Early, nullptr);
  EXPECT_EQ(m_dlg->m_pDlgFrame4, nullptr);
  PictureEveryTab(L"e2e_orvian_fw1_", std::vector<const wchar_t*>{L"basic", L"recording", L"video", L"advanced"});
  m_dlg->SelectTab(1);

  const bool bLedOn = Checked(m_dlg->m_pDlgFrame2, IDC_F1_RECLED_ON);
  const int nClick = bLedOn ? IDC_F1_RECLED_OFF : IDC_F1_RECLED_ON;
  ASSERT_TRUE(::IsWindowEnabled(::GetDlgItem(m_dlg->m_pDlgFrame2->m_hWnd, nClick)));
  ClickPageControl(m_dlg->m_pDlgFrame2, nClick);
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");

  WriteSucceeds();
  EXPECT_EQ(m_camera->m_nRecordWrites, 1);
  EXPECT_TRUE(Checked(m_dlg->m_pDlgFrame2, nClick));  // read again from the camera

  // Another firmware of the model takes the later set.
  DetachDrive(L'E');
  AttachAndSelect(2001);
  EXPECT_EQ(m_dlg->m_nTabSet, 15);
  EXPECT_EQ(m_dlg->m_pDlgFrame1, nullptr);
}

}  // namespace
}  // namespace e2e
