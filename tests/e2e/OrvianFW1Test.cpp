// The Orvian ActionCam with early firmware through the real main window: its four tabs,
// a camera read, a value changed, written and read back.
#include "e2e/ModelFlow.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "sim/SimOrvianFW1.h"
#include "pages/orvian/CDlgFrame1.h"
#include "pages/orvian/CDlgFrame2.h"
#include "pages/orvian/CDlgFrame4.h"
#include "support/BuiltPages.h"

namespace e2e {
namespace {

class OrvianFW1 : public ModelFlow {
 protected:
  std::shared_ptr<sim::SimOrvianFW1Camera> m_camera;

  void AttachAndSelect(INT64 nFirmware, const std::vector<std::pair<int, INT32>>& words = {}) {
    m_camera = std::make_shared<sim::SimOrvianFW1Camera>(nFirmware);
    for (const auto& [nWord, nValue] : words) m_camera->SetWord(nWord, nValue);
    SelectCamera(L'E', sim::kOrvianVid, sim::kOrvianPid, m_camera);
  }
  // The camera of the firmware holding the words, chosen; its recording page shown.
  CDialog* ShowRecordingPage(INT64 nFirmware, const std::vector<std::pair<int, INT32>>& words) {
    AttachAndSelect(nFirmware, words);
    EXPECT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, nFirmware);
    ShowTab(1);
    return BuiltPage<CDlgFrame2>(*m_dlg);
  }
};

TEST_F(OrvianFW1, ReadChangeWriteAndReadBack) {
  Start();
  AttachAndSelect(1011);
  ASSERT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, 1011);
  EXPECT_EQ(m_dlg->m_nTabSet, 1);
  EXPECT_EQ(m_dlg->m_tabCtrl.GetItemCount(), 4);
  ASSERT_NE(BuiltPage<CDlgFrame2>(*m_dlg), nullptr);
  ASSERT_NE((m_dlg->m_nTabSet == 1 ? BuiltPage<CDlgFrame4>(*m_dlg) : nullptr), nullptr);
  EXPECT_EQ((m_dlg->m_nTabSet == 15 ? BuiltPage<CDlgFrame4>(*m_dlg) : nullptr), nullptr);
  PictureEveryTab(L"e2e_orvian_fw1_", std::vector<const wchar_t*>{L"basic", L"recording", L"video", L"advanced"});
  m_dlg->SelectTab(1);

  const bool bLedOn = Checked(BuiltPage<CDlgFrame2>(*m_dlg), IDC_F1_RECLED_ON);
  const int nClick = bLedOn ? IDC_F1_RECLED_OFF : IDC_F1_RECLED_ON;
  ASSERT_TRUE(::IsWindowEnabled(::GetDlgItem(BuiltPage<CDlgFrame2>(*m_dlg)->m_hWnd, nClick)));
  ClickPageControl(BuiltPage<CDlgFrame2>(*m_dlg), nClick);
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");

  WriteSucceeds();
  EXPECT_EQ(m_camera->m_nRecordWrites, 1);
  EXPECT_TRUE(Checked(BuiltPage<CDlgFrame2>(*m_dlg), nClick));  // read again from the camera

  // Another firmware of the model takes the later set.
  DetachDrive(L'E');
  AttachAndSelect(2001);
  EXPECT_EQ(m_dlg->m_nTabSet, 15);
  EXPECT_EQ(BuiltPage<CDlgFrame1>(*m_dlg), nullptr);
}

// At 1.01 the largest photo size keeps only the fast time-lapse rates off; motion detection
// turned on still takes a slower time-lapse off, and the camera gets it so. Turned off, it
// gives the time-lapse back.
TEST_F(OrvianFW1, MotionOnWithTheLargestPhotoWritesTimeLapseOff) {
  // Words of the 1.01 record.
  constexpr int kPhotoSizeWord = 5, kTimeLapseWord = 6, kAutoRecordWord = 16, kMotionWord = 21;
  Start();
  CDialog* pRecording =
      ShowRecordingPage(1001, {{kPhotoSizeWord, 0}, {kTimeLapseWord, 4}, {kAutoRecordWord, 0}, {kMotionWord, 0}});
  ASSERT_NE(pRecording, nullptr);
  EXPECT_TRUE(Checked(pRecording, IDC_F1_TL_2S));
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(pRecording->m_hWnd, IDC_F1_TL_0_25S)));

  ClickPageControl(pRecording, IDC_F1_MOTION_ON);
  EXPECT_TRUE(Checked(pRecording, IDC_F1_TL_OFF));
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(pRecording->m_hWnd, IDC_F1_TL_2S)));
  Picture(L"e2e_orvian_fw1_1001_motion_on");

  WriteSucceeds();
  EXPECT_EQ(m_camera->Word(kMotionWord), 1);
  EXPECT_EQ(m_camera->Word(kTimeLapseWord), 0);

  pRecording = BuiltPage<CDlgFrame2>(*m_dlg);
  ASSERT_NE(pRecording, nullptr);
  ClickPageControl(pRecording, IDC_F1_MOTION_OFF);
  EXPECT_TRUE(Checked(pRecording, IDC_F1_TL_2S));
  EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(pRecording->m_hWnd, IDC_F1_TL_2S)));
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(pRecording->m_hWnd, IDC_F1_TL_0_25S)));
  Picture(L"e2e_orvian_fw1_1001_motion_off");

  WriteSucceeds();
  EXPECT_EQ(m_camera->Word(kMotionWord), 0);
  EXPECT_EQ(m_camera->Word(kTimeLapseWord), 4);
}

// At 1.11 with loop recording on, "3 Mins." is a length loop recording allows: the user picks
// "5 Mins." and turns loop recording off, and "5 Mins." stays and goes to the camera.
TEST_F(OrvianFW1, AClipLengthPickedDuringLoopRecordingStaysWhenItIsOff) {
  // Words of the 1.11 record.
  constexpr int kClipLengthWord = 8, kLoopWord = 9;
  Start();
  CDialog* pRecording = ShowRecordingPage(1011, {{kClipLengthWord, 0}, {kLoopWord, 1}});  // 3 Mins.
  ASSERT_NE(pRecording, nullptr);
  EXPECT_TRUE(Checked(pRecording, IDC_F1_CLIP_3MIN));
  EXPECT_TRUE(Checked(pRecording, IDC_F1_LOOP_ON));

  ClickPageControl(pRecording, IDC_F1_CLIP_5MIN);
  ClickPageControl(pRecording, IDC_F1_LOOP_OFF);
  EXPECT_TRUE(Checked(pRecording, IDC_F1_CLIP_5MIN));
  EXPECT_FALSE(Checked(pRecording, IDC_F1_CLIP_3MIN));

  WriteSucceeds();
  EXPECT_EQ(m_camera->Word(kClipLengthWord), 1);
  EXPECT_EQ(m_camera->Word(kLoopWord), 0);
  EXPECT_TRUE(Checked(BuiltPage<CDlgFrame2>(*m_dlg), IDC_F1_CLIP_5MIN));  // read again from the camera
}

}  // namespace
}  // namespace e2e
