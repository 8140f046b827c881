// The Orvian 1S camera through the real main window: its set without a camera, cameras of
// three record layouts read into the six pages, changed through the controls, written and
// read back byte for byte, the firmware the program cannot read, a profile kept and one
// made on a later firmware shown on an earlier one, and a refused write.
#include "e2e/ModelFlow.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "sim/SimOrvian1S.h"
#include "pages/pirl2/CDlgOrvian1SAdvanced.h"
#include "pages/pirl2/CDlgOrvian1SFrame1.h"
#include "pages/pirl2/CDlgOrvian1SFrame2.h"
#include "pages/pirl2/CDlgOrvian1SPhoto.h"
#include "pages/pirl2/CDlgOrvian1SVid1.h"
#include "support/BuiltPages.h"

namespace e2e {
namespace {

// Picture names of the six tabs in tab order, matching the indexes that Page takes.
const std::vector<const wchar_t*> kPageNames = {L"basic", L"misc", L"video1", L"video2", L"photo", L"advanced"};

// What the camera holds at the start: every field a value the pages can show.
ProfileRecord StartProfile() {
  ProfileRecord p;
  p.DateFormat = 1, p.PowerOnMode = 1;
  p.VideoResolution1 = 0, p.VideoFrameRate1 = 1, p.AudioVolume1 = 2, p.LoopRecord1 = 1, p.VideoLength1 = 2;
  p.TimeStamp1 = 1, p.VideoQuality1 = 20, p.VideoCodec1 = 1, p.VideoFormat1 = 1, p.MovieWDR1 = 1;
  p.VideoResolution2 = 1, p.VideoFrameRate2 = 5, p.AudioVolume2 = 3, p.VideoLength2 = 1, p.VideoQuality2 = 12;
  p.PhotoSize = 2, p.PhotoStamp = 1, p.TimeLapse = 3, p.FlipVideo1 = 1, p.GSensor1 = 2, p.PowerOnDelay = 1;
  p.PowerOff = 2, p.PowerOnRecordExt = 1, p.PowerOffExtDelay = 4, p.Frequency = 1, p.RecordLED = 1;
  p.VideoOut = 1, p.VideoOutRatio = 1, p.MotionDetect = 1, p.MotionTimeout = 2, p.MotionSensitivity = 1;
  p.AEAWBLock = 3, p.ImgWhiteBal = 2, p.ImgColorSetting = 3, p.ImgExposure = 20, p.Metering = 2;
  p.ImgContrast = 60, p.ImgSaturation = 70, p.ImgSharpness = 80;
  // Each custom gain gets its own value, 101 for the first in kCustomGains, 102 for the next and
  // so on, so no two gains share a value in the record.
  int n = 101;
  for (Field f : kCustomGains) p.*f = n++;
  return p;
}

// The same call builds the words the simulated camera starts with and the words the expected
// record starts from, so both follow that firmware's layout.
std::vector<INT32> StartValues(INT64 nFirmware) { return Orvian1SRecordWords(nFirmware, StartProfile()); }

// The test uses this index for video 1's bit rate in both the 1005 and the 1022 layouts.
constexpr int kWordQuality1 = 10;
// Video 2's bit rate moves one word on when wide dynamic range joins (firmware 1.16).
int WordQuality2(INT64 nFirmware) { return nFirmware >= 1016 ? 21 : 20; }

class Orvian1S : public ModelFlow {
 protected:
  // The simulated camera, shared with the window through SelectCamera; tests read its words and
  // stored record after a write.
  std::shared_ptr<sim::SimOrvian1SCamera> m_camera;

  void AttachAndSelect(INT64 nFirmware) {
    // A new camera replaces any earlier one, holding the start values laid out for this firmware,
    // and is presented on drive F with the model's vendor and product ids.
    m_camera = std::make_shared<sim::SimOrvian1SCamera>(nFirmware, StartValues(nFirmware));
    SelectCamera(L'F', sim::kOrvian1SVid, sim::kOrvian1SPid, m_camera);
  }
  // nTab must lie in 0 to 5; both video tabs are CDlgOrvian1SVid1 pages, the second looked up with
  // index 1, and every call looks the pages up again.
  CDialog* Page(int nTab) const {
    CDialog* const pages[] = {BuiltPage<CDlgOrvian1SFrame1>(*m_dlg), BuiltPage<CDlgOrvian1SFrame2>(*m_dlg),
                              BuiltPage<CDlgOrvian1SVid1>(*m_dlg),   BuiltPage<CDlgOrvian1SVid1>(*m_dlg, 1),
                              BuiltPage<CDlgOrvian1SPhoto>(*m_dlg),  BuiltPage<CDlgOrvian1SAdvanced>(*m_dlg)};
    return pages[nTab];
  }
  CDlgOrvian1SAdvanced* Advanced() const {
    // The cast rests on BuiltPage returning the CDlgOrvian1SAdvanced page, so SliderPos can be
    // reached.
    return static_cast<CDlgOrvian1SAdvanced*>(BuiltPage<CDlgOrvian1SAdvanced>(*m_dlg));
  }
};

TEST_F(Orvian1S, StartupCameraGivesTheEmptyNotebook) {
  WriteStartupCamera(13);
  Start();
  // The startup setting alone, with no camera read, gives tab set 17 with these six captions.
  ExpectNotebook(17, {L"Basic", L"Misc.", L"Video 1", L"Video 2", L"Photo Mode", L"Advanced Image Settings   "},
                 L"Orvian 1S");
  for (int i = 0; i < 6; ++i) ASSERT_NE(Page(i), nullptr) << i;
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(Page(0)->m_hWnd, IDC_O1S_POWERON_PHOTO)));
  PictureEveryTab(L"e2e_orvian1s_empty_", kPageNames);
}

class Orvian1SFirmware : public Orvian1S, public ::testing::WithParamInterface<INT64> {};

TEST_P(Orvian1SFirmware, ReadChangeWriteAndReadBack) {
  const INT64 nFirmware = GetParam();
  Start();
  AttachAndSelect(nFirmware);
  ASSERT_NO_FATAL_FAILURE(
      ExpectIdentified(CAMERA_TYPE_ORVIAN1S, nFirmware, L"1S", nFirmware == 1005 ? L"v1.005" : L"v1.022"));
  EXPECT_EQ(m_dlg->m_nTabSet, 17);
  EXPECT_EQ(m_dlg->m_tabCtrl.m_clrText, static_cast<COLORREF>(m_dlg->m_settings.ColorOrvian1S));

  // One value of every page as the camera holds it.
  EXPECT_TRUE(Checked(Page(0), IDC_O1S_AUTOREC_EXTERNAL));
  EXPECT_TRUE(Checked(Page(0), IDC_O1S_DISCONNECT_BATTERY));
  // The same start profile shows the G-sensor as medium from firmware 1006 on and as off on 1005.
  EXPECT_TRUE(Checked(Page(1), nFirmware >= 1006 ? IDC_O1S_GSENSOR_MEDIUM : IDC_O1S_GSENSOR_OFF));
  EXPECT_TRUE(Checked(Page(2), IDC_P2_FPS_60));
  EXPECT_EQ(PageText(Page(2), IDC_P2_QUALITY_EDIT), L"20");
  // Wide dynamic range shows on only in the layouts that carry it, from 1016.
  EXPECT_EQ(Checked(Page(2), IDC_O1S_WDR_ON), nFirmware >= 1016);
  EXPECT_TRUE(Checked(Page(3), IDC_P2_FPS_120));
  EXPECT_TRUE(Checked(Page(4), IDC_P2_PHOTOSIZE_1440));
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(Page(4)->m_hWnd, IDC_O1S_PHOTO_TL_CAPTION)));
  EXPECT_EQ(Advanced()->SliderPos(IDC_P2_SHARP_SLIDER), 80);
  EXPECT_EQ(Checked(Page(5), IDC_P2_METERING_UPPER), nFirmware >= 1008);
  EXPECT_EQ(ComboSelection(), L"Camera values");
  PictureEveryTab(nFirmware == 1005 ? L"e2e_orvian1s_v1005_" : L"e2e_orvian1s_v1022_", kPageNames);

  ShowTab(2);
  // Slider position 24 shows as "25" in the edit, and 25 is what the expected record holds for
  // video 1's bit rate.
  Slide(Page(2), IDC_P2_QUALITY_SLIDER, 24);
  EXPECT_EQ(PageText(Page(2), IDC_P2_QUALITY_EDIT), L"25");
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");
  ShowTab(3);
  TypeInPageControl(Page(3), IDC_P2_QUALITY_EDIT, L"7");
  ShowTab(0);
  ClickPageControl(Page(0), IDC_O1S_AUTOREC_BOTH);

  WriteSucceeds();

  // The expected record is the start words with exactly the three changed words, so the loop fails
  // on any other word the write altered.
  sim::SimOrvian1SCamera expected(nFirmware, StartValues(nFirmware));
  expected.SetWord(kWordQuality1, 25);
  expected.SetWord(WordQuality2(nFirmware), 7);
  // For 1022 the word is 32 and for 1005 it is 29; the "both" choice is stored as 1.
  const int nWordRecord = nFirmware >= 1016 ? 32 : nFirmware >= 1006 ? 30 : 29;  // button auto record
  expected.SetWord(nWordRecord, 1);
  for (int n = 0; n < expected.WordCount(); ++n) EXPECT_EQ(m_camera->Word(n), expected.Word(n)) << "word " << n;
  EXPECT_EQ(m_camera->m_record, expected.m_record);
  // After a successful write the pages are read again, so "[Modified]" goes while the changed
  // values stay shown.
  EXPECT_EQ(ComboSelection(), L"Camera values");
  EXPECT_EQ(PageText(Page(3), IDC_P2_QUALITY_EDIT), L"7");
  EXPECT_TRUE(Checked(Page(0), IDC_O1S_AUTOREC_BOTH));
}

// Firmware 1005 reads the first layout and 1022 the one with wide dynamic range.
INSTANTIATE_TEST_SUITE_P(FirstAndWdrLayouts, Orvian1SFirmware, ::testing::Values(1005, 1022));

class Orvian1SUnreadable : public Orvian1S, public ::testing::WithParamInterface<INT64> {};

TEST_P(Orvian1SUnreadable, IsListedIdentifiedAndLeftAlone) {
  const INT64 nFirmware = GetParam();
  Start();
  AttachAndSelect(nFirmware);
  ASSERT_EQ(m_dlg->m_CameraInfo.nCameraType, CAMERA_TYPE_ORVIAN1S);
  EXPECT_EQ(m_dlg->m_CameraInfo.nFirmwareVersion, nFirmware);
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(m_dlg->m_nTabSet, 17);
  EXPECT_TRUE(m_dlg->m_staticStatus.IsWindowVisible());
  EXPECT_NE(m_dlg->m_staticStatus.GetWindowText().Find(L"not supported"), -1)
      << m_dlg->m_staticStatus.GetWindowText().GetString();
  // The camera is identified and listed, but the status line says "not supported" and no record is
  // ever written to it.
  EXPECT_EQ(m_camera->m_nRecordWrites, 0);
  Picture(nFirmware == 1016 ? L"e2e_orvian1s_v1016_unsupported" : L"e2e_orvian1s_v1023_unsupported");
}

// 1016 and 1023 are refused, although 1022 between them is read.
INSTANTIATE_TEST_SUITE_P(NotSupported, Orvian1SUnreadable, ::testing::Values(1016, 1023));

TEST_F(Orvian1S, AProfileIsKeptAndALaterFirmwaresRotationFitsAnEarlierOne) {
  Start();
  AttachAndSelect(1007);
  ClickPageControl(Page(0), IDC_O1S_ROTATE_AUTO);
  ShowTab(5);
  ClickPageControl(Page(5), IDC_P2_METERING_BOTTOM);
  // One check expects inverted rotation and the other expects the two changes kept in the profile
  // "Upright".
  ASSERT_NO_FATAL_FAILURE(KeepProfileAndSwitch(
      L"Upright", [this] { EXPECT_TRUE(Checked(Page(0), IDC_P2_ROTATE_INVERTED)); },
      [this] {
        EXPECT_TRUE(Checked(Page(0), IDC_O1S_ROTATE_AUTO));
        EXPECT_TRUE(Checked(Page(5), IDC_P2_METERING_BOTTOM));
      }));

  // The same profile on a camera of firmware 1.06: auto rotate has another code there.
  DetachDrive(L'F');
  AttachAndSelect(1006);
  SelectProfile(L"Upright");
  // On 1006 the profile's auto rotation shows as no rotation.
  EXPECT_TRUE(Checked(Page(0), IDC_P2_ROTATE_NO));
  EXPECT_FALSE(Checked(Page(0), IDC_O1S_ROTATE_AUTO));
}

TEST_F(Orvian1S, ARefusedWriteLeavesTheCameraAsItWas) {
  Start();
  AttachAndSelect(1008);
  ShowTab(2);
  Slide(Page(2), IDC_P2_QUALITY_SLIDER, 9);
  // WriteRefused checks that the camera keeps its record after the quality change fails to write.
  WriteRefused(*m_camera);
}

}  // namespace
}  // namespace e2e
