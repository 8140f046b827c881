// The webcam poll of timer 1 and the camera clock line it keeps up to date.
#include "e2e/Harness.h"
#include "maindlg_ids.h"

namespace e2e {
namespace {

class WebcamPoll : public Harness {
 protected:
  // Only the time of day changes. The date stays fixed, so the clock line shown at selection and
  // the line shown later differ only in the time.
  void SetPcTime(WORD nHour, WORD nMinute, WORD nSecond) {
    SYSTEMTIME t = {2026, 6, 1, 15, nHour, nMinute, nSecond, 0};
    m_system.m_clock.Set(t);
  }
};

// A webcam that arrives while a drive row is selected is added as a second row, but the selection
// and m_strDrive stay on the drive.
TEST_F(WebcamPoll, NewWebcamKeepsADriveSelection) {
  Start();
  AttachDrive(L'E', L"0603", L"8611", Card(), sim::SimCamera::EasyPic("Orvian 1080P 07/09/2012 V1.10"));
  SelectRow(0);
  AttachWebcam(sim::WebcamModel::kVelk);
  Tick();
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_EQ(Rows()[1].model, L"Orvian Velk ActionCam");
  EXPECT_EQ(SelectedRow(), 0);
  EXPECT_EQ(m_dlg->m_strDrive, CString(L"E"));
}

// The clock is read once at the selection; the timer moves it on from the offset without
// asking the camera, and another device arriving drops the selection.
TEST_F(WebcamPoll, ClockLineOfASelectedWebcamAndItsEnd) {
  // The Pirl test tab set is added before the window starts, so selecting the webcam can identify
  // it as CAMERA_TYPE_ORVIANPIRL.
  Start([this](CKavrinDlg& d) { AddTestTabSet(d, CAMERA_TYPE_ORVIANPIRL); });
  AttachWebcam(sim::WebcamModel::kPirl);
  Tick();
  SelectRow(0);
  EXPECT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_ORVIANPIRL);
  EXPECT_NE(Info().find(L"\x25CF Camera date/time: 15 June 2026 / 12:00:10 \x25CF"), std::wstring::npos) << Info();
  EXPECT_EQ(Info().find(L"Orvian Pirl ActionCam, Firmware="), 0u) << Info();
  // nClockReads counts how often the engine asks the camera for its clock. Selecting the webcam
  // costs exactly one read.
  EXPECT_EQ(m_engine.nClockReads, 1);

  // Worked example: at selection the camera read 12:00:10 against the PC's 12:00:00, an offset of
  // +10 s. With the PC at 12:00:05, two ticks show 12:00:15 and the read count stays at 1.
  SetPcTime(12, 0, 5);
  Tick(2);
  EXPECT_NE(Info().find(L"15 June 2026 / 12:00:15"), std::wstring::npos) << Info();
  EXPECT_EQ(m_engine.nClockReads, 1);
  Picture(L"e2e_main_webcam_clock");

  // A second webcam, with instance "2", arrives. This clears the whole selection: no drive, no
  // selected row, no clock line and OK disabled. Both rows still remain.
  AttachWebcam(sim::WebcamModel::kVelk, L"2");
  Tick();
  EXPECT_TRUE(m_dlg->m_strDrive.IsEmpty());
  EXPECT_EQ(SelectedRow(), -1);
  EXPECT_EQ(Rows().size(), 2u);
  EXPECT_FALSE(m_dlg->m_bShowCameraClock);
  EXPECT_FALSE(Enabled(IDOK));
}

TEST_F(WebcamPoll, ClockWarningBeyondFiveMinutes) {
  Start([this](CKavrinDlg& d) { AddTestTabSet(d, CAMERA_TYPE_ORVIANPIRL); });
  // 115459 is the camera clock as hours, minutes and seconds, shown as 11:54:59. It is 301 s
  // behind the PC's 12:00:00, one second past the 300 s limit, so the line gets the WARNING prefix
  // and m_bClockDiffers is set.
  m_engine.nClockTime = 115459;  // 301 s behind the PC
  AttachWebcam(sim::WebcamModel::kPirl);
  Tick();
  SelectRow(0);
  EXPECT_NE(Info().find(L"WARNING! Camera date/time: 15 June 2026 / 11:54:59"), std::wstring::npos) << Info();
  EXPECT_TRUE(m_dlg->m_bClockDiffers);
}

TEST_F(WebcamPoll, UnbindableEntryLeavesNoStaleCamera) {
  Start();
  AttachDrive(L'E', L"0603", L"8611", Card(), sim::SimCamera::EasyPic("Orvian 1080P 07/09/2012 V1.10"));
  SelectRow(0);
  ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_ORVIAN);
  // This webcam entry has no simulated camera behind it. Selecting it still sets m_strDrive to
  // "1", but it must also clear the drive camera read before: the type becomes NONE, its model
  // leaves the info line and OK is disabled.
  m_webcams.Add(L"Busy Camera", sim::WebcamDevicePath(L"2aad", L"6353"), L"", nullptr, true);
  Tick();
  SelectRow(1);
  EXPECT_EQ(m_dlg->m_strDrive, CString(L"1"));
  EXPECT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_NONE);
  EXPECT_EQ(Info().find(L"Orvian ActionCam"), std::wstring::npos) << Info();
  EXPECT_FALSE(Enabled(IDOK));
}

// Eleven entries share a vendor and product and differ only by instance. The list stops at nine
// rows, "1: Cam1" to "9: Cam9", in the order they were added.
TEST_F(WebcamPoll, ElevenDevicesGiveNineRows) {
  Start();
  for (int i = 1; i <= 11; ++i) {
    const std::wstring strInstance = std::to_wstring(i);
    m_webcams.Add(L"Cam" + strInstance, sim::WebcamDevicePath(L"2aad", L"6353", strInstance.c_str()), L"", nullptr,
                  true);
  }
  Tick();
  const std::vector<Row> rows = Rows();
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows.front().text, L"1: Cam1");
  EXPECT_EQ(rows.back().text, L"9: Cam9");
}

}  // namespace
}  // namespace e2e
