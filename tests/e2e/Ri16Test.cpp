// The #16 keychain camera through the real main window: its tab set without a camera, and
// cameras of three record layouts read into the three pages, changed, written and verified.
#include "e2e/ModelFlow.h"
#include "engines/vendorcmd/Ri16Records.h"
#include "engines_ids.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "sim/SimRi16.h"
#include "pages/ri16/CDlgFrameA1.h"
#include "pages/ri16/CDlgFrameA2.h"
#include "pages/ri16/CDlgFrameA3.h"
#include "support/BuiltPages.h"

namespace e2e {
namespace {

// Passed to PictureEveryTab as one name per page; there are three, matching the page count of 3
// checked after start-up.
const std::vector<const wchar_t*> kPageNames = {L"basic", L"recording", L"image"};

class Ri16 : public ModelFlow {
 protected:
  // Kept after selection so a test can read back single words and the whole record that a write
  // leaves in the simulated camera.
  std::shared_ptr<sim::SimRi16Camera> m_camera;

  void AttachAndSelect(const sim::Ri16Firmware& fw) {
    // All 25 words of the simulated record start at 1, so after a read the low audio option is
    // expected to be checked on every layout.
    m_camera = std::make_shared<sim::SimRi16Camera>(fw, std::vector<INT32>(25, 1));
    SelectCamera(L'E', sim::kRi16Vid, sim::kRi16Pid, m_camera);
  }
};

TEST_F(Ri16, StartupCameraGivesTheSetWithoutACamera) {
  // The start-up camera is written before Start, so the window comes up on tab set 7 and its three
  // pages with no camera attached.
  WriteStartupCamera(1);
  Start();
  EXPECT_EQ(m_dlg->m_nTabSet, 7);
  EXPECT_EQ(m_dlg->m_subDlgs.GetPageCount(), 3);
  ExpectCover(L"#16");
  EXPECT_TRUE(Shown(IDC_MAIN_BADGE));
  EXPECT_FALSE(Shown(IDC_MAIN_LOGO));
  ASSERT_NE(BuiltPage<CDlgFrameA1>(*m_dlg), nullptr);
  ASSERT_NE(BuiltPage<CDlgFrameA3>(*m_dlg), nullptr);
  PictureEveryTab(L"e2e_ri16_empty_", kPageNames);
}

TEST_F(Ri16, ReadChangeWriteAndVerifyAtThreeLayouts) {
  // One firmware for each record layout; the date and number decide which layout Ri16LayoutFor
  // picks.
  const sim::Ri16Firmware firmwares[] = {
      {20120802, 29, "", "AVI"}, {20121026, 50, "", "AVI"}, {20131205, 68, "3.0", "MOV"}};
  Start();
  for (const sim::Ri16Firmware& fw : firmwares) {
    AttachAndSelect(fw);
    ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_RI16) << fw.nDate;
    EXPECT_EQ(m_dlg->m_nTabSet, 7);
    EXPECT_EQ(m_dlg->m_CameraInfo.nFirmwareDate, fw.nDate);
    ASSERT_NE(BuiltPage<CDlgFrameA2>(*m_dlg), nullptr);
    EXPECT_TRUE(Checked(BuiltPage<CDlgFrameA2>(*m_dlg), IDC_R16_AUDIO_LOW)) << fw.nDate;  // every word 1
    PictureEveryTab(L"e2e_ri16_" + std::to_wstring(fw.nDate) + L"_", kPageNames);

    ClickPageControl(BuiltPage<CDlgFrameA2>(*m_dlg), IDC_R16_AUDIO_MEDIUM);
    EXPECT_EQ(ComboSelection(), L"Camera values [Modified]") << fw.nDate;
    WriteSucceeds();
    const CamRecordVersion v = Ri16LayoutFor(&m_dlg->m_CameraInfo);
    // The audio setting moves between layouts: layout 0 or below uses word 4, layout 2 uses word
    // 5, and any other layout uses word 6.
    const int nAudioWord = v <= 0 ? 4 : v == 2 ? 5 : 6;
    EXPECT_EQ(m_camera->Word(nAudioWord), 2) << fw.nDate;
    // Four bytes per word: a layout of 25 words must be written back as 100 bytes.
    EXPECT_EQ(static_cast<int>(m_camera->m_record.size()), Ri16WordCount(v) * 4);
    EXPECT_TRUE(Checked(BuiltPage<CDlgFrameA2>(*m_dlg), IDC_R16_AUDIO_MEDIUM));
    // Detached so the next firmware is attached to E as a new arrival.
    DetachDrive(L'E');
  }
}

TEST_F(Ri16, RefusedWriteKeepsTheCameraRecord) {
  Start();
  AttachAndSelect({20121117, 54, "", "AVI"});
  ASSERT_NE(BuiltPage<CDlgFrameA2>(*m_dlg), nullptr);
  ClickPageControl(BuiltPage<CDlgFrameA2>(*m_dlg), IDC_R16_AUDIO_MEDIUM);
  // WriteRefused is given the camera so it can check that the refused write leaves the camera's
  // record unchanged.
  WriteRefused(*m_camera);
}

}  // namespace
}  // namespace e2e
