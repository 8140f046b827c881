// The Orvian2 engine with its real pages against the simulated camera, as the main dialog
// drives it: identify, read, show, change a value on every page, write, re-attach, re-read.
#include <gtest/gtest.h>

#include <memory>

#include "Orvian2PageHost.h"
#include "engines/syscfg/CMySettingsOrvian2.h"
#include "res/pages_ids.h"
#include "sim/SimSyscfgCamera.h"
#include "support/TestSupport.h"

namespace {

// The simulated camera is created on letter O and the engine is given "O:", so both constants must
// name the same drive.
constexpr wchar_t kLetter = L'O';
const CString kDrive = L"O:";

// One firmware case. The name becomes the test-name suffix, layout and version pick what the
// simulated camera stores and reports, and firmware is the number the version read must return.
// When bLaterSet is true, frame2 and adv are created and handed to the engine; when false, their
// pointers stay null.
struct Model {
  const char* name;
  int layout;
  const char* version;
  long long firmware;
  bool bLaterSet;
};

class Orvian2EndToEnd : public ::testing::TestWithParam<Model> {
 protected:
  sim::SimSystem m_system;
  sim::StepClock m_clock;
  testsupport::TempFolder m_folder;
  CMySettingsOrvian2 m_engine;
  CameraInfo m_info = {};
};

void Click(CWnd& page, int nId) {
  ASSERT_TRUE(::IsWindowEnabled(::GetDlgItem(page.m_hWnd, nId))) << nId;
  ::SendDlgItemMessageW(page.m_hWnd, nId, BM_CLICK, 0, 0);
  testsupport::PumpPending();
}

TEST_P(Orvian2EndToEnd, ReadChangeWriteAndReadAgain) {
  const Model& m = GetParam();
  // The camera is built in the fixture's temporary folder with this case's layout and version, so
  // each parameter runs against a fresh card.
  sim::SimOrvian2Camera camera(m_system, m_clock, kLetter, m_folder.Path(), m.layout, m.version, m.firmware);
  ASSERT_TRUE(camera.Ok());
  // These presets decide the first screen: PowerOff 1 must show as the 30-second standby button
  // and VideoResolution1 1 as the 720 button.
  camera.m_settings.PowerOff = 1;
  camera.m_settings.VideoResolution1 = 1;
  camera.m_settings.ImgSharpness = 10;
  ::DeleteFileW((m_folder.Path() + L"\\syscfg\\DvConfigs.bin").c_str());
  // The configuration file is deleted and the camera is stepped, so the file the read finds is
  // written from the presets above and not left over from construction.
  camera.Step();

  // Selection: the version read identifies the camera.
  ASSERT_EQ(m_engine.ReadCameraVersion(kDrive, &m_info, TRUE), 1);
  EXPECT_EQ(m_info.nCameraType, CAMERA_TYPE_ORVIAN2);
  EXPECT_STREQ(m_info.szModelName, "Orvian2 ActionCam");
  EXPECT_EQ(m_info.nFirmwareVersion, m.firmware);

  // The pages take the firmware number the version read returned, not the case's literal, so a
  // wrong identification also changes how the pages lay themselves out.
  o2test::Pages pages(m_info.nFirmwareVersion, m.bLaterSet);
  m_engine.m_pCameraInfo = &m_info;
  m_engine.m_hParent = pages.m_host.m_hWnd;
  m_engine.m_pDlgFrame1 = &pages.frame1;
  m_engine.m_pDlgFrame2 = m.bLaterSet ? &pages.frame2 : nullptr;
  m_engine.m_pDlgFrameVid1 = &pages.vid1;
  m_engine.m_pDlgFrameVid2 = &pages.vid2;
  m_engine.m_pDlgFramePhoto = &pages.photo;
  m_engine.m_pDlgFrameAdv = m.bLaterSet ? &pages.adv : nullptr;

  ProfileRecord live;
  ASSERT_EQ(m_engine.ReadFromCamera(kDrive, &live, &m_info), 1);
  m_engine.SetScreenDataFromProfile(&live, TRUE);
  m_engine.EnableAllFields(TRUE, FALSE);
  EXPECT_EQ(::IsDlgButtonChecked(pages.frame1.m_hWnd, IDC_O2_STANDBY_30S), BST_CHECKED);
  EXPECT_EQ(::IsDlgButtonChecked(pages.vid1.m_hWnd, IDC_O2_RES_720), BST_CHECKED);

  // One value on every page, through its control.
  Click(pages.frame1, IDC_O2_STANDBY_2M);
  Click(pages.vid1, IDC_O2_LOOP_ON);
  Click(pages.vid2, IDC_O2_QUALITY_LOWEST);
  Click(pages.photo, IDC_O2_LAPSE_10);
  if (m.bLaterSet) {
    Click(pages.frame2, IDC_O2_MOTION_ON);
    // The advanced page is shown alone before its sharpness stop is sent STN_CLICKED through
    // WM_COMMAND, because that control is a static, not a button that takes BM_CLICK.
    pages.Show(pages.adv);
    pages.adv.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_O2_SHARP_STOP_MAX, STN_CLICKED),
                          reinterpret_cast<LPARAM>(::GetDlgItem(pages.adv.m_hWnd, IDC_O2_SHARP_STOP_MAX)));
  }
  m_engine.EnableDisableFields();
  ProfileRecord screen;
  m_engine.GetScreenDataFromProfile(&screen);
  // Standby 2M reads back as PowerOff 3, and time-lapse 10 as TimeLapse 6; sharpness stop max
  // reads back as 128.
  EXPECT_EQ(screen.PowerOff, 3);
  EXPECT_EQ(screen.TimeLapse, 6);
  if (m.bLaterSet) {
    EXPECT_EQ(screen.ImgSharpness, 128);
  }

  // TimeSync is set so the write also sends the clock, which the camera reports through
  // m_bClockSet.
  screen.TimeSync = 1;
  ASSERT_EQ(m_engine.WriteToCamera(kDrive, &screen, 1000, 2000), 1);
  EXPECT_TRUE(camera.m_bClockSet);
  // Detaching and attaching again makes the second read see what the camera kept, not what the
  // engine last wrote.
  camera.Detach();
  camera.Attach();

  ProfileRecord again;
  ASSERT_EQ(m_engine.ReadFromCamera(kDrive, &again, &m_info), 1);
  EXPECT_EQ(again.PowerOff, 3);
  EXPECT_EQ(again.LoopRecord1, 1);
  EXPECT_EQ(again.VideoQuality2, 6);
  EXPECT_EQ(again.TimeLapse, 6);
  // Without the later pages, motion detection and sharpness are never clicked, so the camera must
  // still hold 0 for them.
  EXPECT_EQ(again.MotionDetect, m.bLaterSet ? 1 : 0);
  EXPECT_EQ(again.ImgSharpness, m.bLaterSet ? 128 : 0);
  // The camera's own record must match the screen values field by field, including
  // VideoResolution1 and DateFormat, which were not clicked.
  for (int ProfileRecord::*f :
       {&ProfileRecord::PowerOff, &ProfileRecord::LoopRecord1, &ProfileRecord::VideoQuality2, &ProfileRecord::TimeLapse,
        &ProfileRecord::VideoResolution1, &ProfileRecord::DateFormat})
    EXPECT_EQ(camera.m_settings.*f, screen.*f);
}

// Each Model's name becomes the test-name suffix, so a failure names its firmware case.
INSTANTIATE_TEST_SUITE_P(Firmware, Orvian2EndToEnd,
                         ::testing::Values(Model{"fw21", 1, "1.00.1.1.1.021", 21, false},
                                           Model{"fw2000006", 6, "2.0.6", 2000006, true}),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(info.param.name); });

}  // namespace
