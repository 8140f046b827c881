// The early-firmware Orvian engine on its real pages: the screen mapping both ways, the
// rules that disable, force and keep values, the custom gain table on the advanced page,
// and the camera conversation with the simulated camera.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "camera/CameraInfo.h"
#include "engines/vendorcmd/CMySettingsOrvianFW1.h"
#include "engines_ids.h"
#include "pages_ids.h"
#include "sim/SimOrvianFW1.h"
#include "tests/engines/EngineBoxes.h"
#include "tests/engines/EnginePageFixture.h"
#include "tests/pages/PageHost.h"
#include "tests/support/Gallery.h"
#include "tests/support/TestSupport.h"
#include "controls/CMyStatic.h"
#include "pages/orvian/CDlgFrame1.h"
#include "pages/orvian/CDlgFrame2.h"
#include "pages/orvian/CDlgFrame3.h"
#include "pages/orvian/CDlgFrame4.h"

namespace {

// Radio groups the rules tests click.
const std::initializer_list<int> kMotion = {IDC_F1_MOTION_OFF, IDC_F1_MOTION_ON};
// Each group is passed to Choose whole, so every button of the group can be set when one of them
// is picked.
const std::initializer_list<int> kPhotoSizes = {IDC_F1_PHOTOSIZE_LARGEST, IDC_F1_PHOTOSIZE_1080, IDC_F1_PHOTOSIZE_720};
const std::initializer_list<int> kTimeLapseRates = {IDC_F1_TL_OFF, IDC_F1_TL_0_25S, IDC_F1_TL_0_5S,
                                                    IDC_F1_TL_1S,  IDC_F1_TL_2S,    IDC_F1_TL_5S,
                                                    IDC_F1_TL_10S, IDC_F1_TL_30S,   IDC_F1_TL_60S};
const std::initializer_list<int> kAutoRecordButtons = {IDC_F1_AUTOREC_OFF, IDC_F1_AUTOREC_BUTTON,
                                                       IDC_F1_AUTOREC_EXTERNAL, IDC_F1_AUTOREC_BOTH};

class OrvianFW1Engine : public EnginePageFixture<CMySettingsOrvianFW1> {
 protected:
  void SetUp() override {
    m_info.nCameraType = CAMERA_TYPE_ORVIAN;
    // The advanced page reads the camera's gains from the host's array, which the gain tests fill
    // before showing.
    m_page4.m_pCameraWBGains = m_host.m_cameraGains;
    ASSERT_TRUE(m_host.Host(m_basic, IDD_ORVIAN_FW1_BASIC));
    ASSERT_TRUE(m_host.Host(m_recording, IDD_ORVIAN_FW1_RECORDING));
    ASSERT_TRUE(m_host.Host(m_video, IDD_ORVIAN_FW1_VIDEO));
    ASSERT_TRUE(m_host.Host(m_page4, IDD_ORVIAN_ADVANCED));
    const std::vector<CWnd*> pages = Pages();
    // Pages are handed to the engine by slot in the order of Pages(): basic, recording, video,
    // advanced.
    for (int i = 0; i < CMySettingsOrvianFW1::SLOT_COUNT; ++i) m_engine.SetPage(i, pages[i]);
    m_engine.SetCameraInfo(&m_info);
    // Init runs before the firmware is set. Later tests call it again to release held values.
    m_engine.Init(nullptr, nullptr, nullptr);
    // Firmware 1011 is the default; tests that need other rules call SetFirmware first.
    SetFirmware(1011);
  }
  std::vector<CWnd*> Pages() override { return {&m_basic, &m_recording, &m_video, &m_page4}; }

  CDlgFrame1 m_basic;
  CDlgFrame2 m_recording;
  CDlgFrame3 m_video;
  CDlgFrame4 m_page4;
};

// A profile the rules leave as it is, with most fields away from their defaults.
ProfileRecord Distinct() {
  ProfileRecord p;
  // The comma expressions assign several fields per line; each value is one the rules leave as it
  // is at firmware 1011.
  p.TimeSync = 0, p.TimeStamp1 = p.TimeStamp2 = 0, p.PowerOnRecordExt = 1, p.PowerOnRecord = 1;
  p.PowerOnDelay = 0, p.PowerOffExtDelay = 2, p.USBCharging = 1, p.VideoOut = 1, p.VideoOutRatio = 0;
  p.LensType = 1, p.Frequency = 1, p.RecordLED = 0, p.VideoLength1 = p.VideoLength2 = 4;
  p.VideoQuality1 = p.VideoQuality2 = 2, p.MovieWDR1 = 2, p.PhotoFlip = 1, p.AudioVolume1 = p.AudioVolume2 = 0;
  p.PhotoSize = 2, p.MotionSensitivity = 2, p.MotionTimeout = 3;
  p.VideoResolution1 = 0, p.VideoResolution2 = 1, p.VideoFrameRate1 = p.VideoFrameRate2 = 2;
  p.FlipVideo1 = 1, p.FlipVideo2 = 0, p.VideoAOV1 = 1, p.VideoAOV2 = 0;
  p.ImgSharpness = -20, p.ImgExposure = 50, p.ImgContrast = 3, p.ImgSaturation = -100, p.ImgColorSetting = 2;
  p.ImgWhiteBal = 6;
  return p;
}

TEST_F(OrvianFW1Engine, ScreenMappingGivesBackWhatItShows) {
  ProfileRecord p = Distinct();
  m_engine.SetScreenDataFromProfile(&p);
  // PowerOnRecord and PowerOnRecordExt both at 1 show as automatic recording on both, and clip
  // length 4 as the maximum.
  EXPECT_TRUE(Checked(m_basic, IDC_F1_AUTOREC_BOTH));
  EXPECT_TRUE(Checked(m_recording, IDC_F1_CLIP_MAX));
  const ProfileRecord q = Screen();
  using P = ProfileRecord;
  // Every listed field must read back as it went in. Fields the rules may change are left out.
  for (int P::*f :
       {&P::TimeSync,        &P::TimeStamp1,        &P::TimeStamp2,    &P::PowerOnRecordExt, &P::PowerOnRecord,
        &P::PowerOnDelay,    &P::PowerOffExtDelay,  &P::USBCharging,   &P::VideoOut,         &P::VideoOutRatio,
        &P::LensType,        &P::Frequency,         &P::RecordLED,     &P::VideoLength1,     &P::VideoLength2,
        &P::VideoQuality1,   &P::VideoQuality2,     &P::MovieWDR1,     &P::PhotoFlip,        &P::AudioVolume1,
        &P::PhotoSize,       &P::MotionSensitivity, &P::MotionTimeout, &P::VideoResolution1, &P::VideoResolution2,
        &P::VideoFrameRate1, &P::FlipVideo1,        &P::FlipVideo2,    &P::VideoAOV1,        &P::VideoAOV2,
        &P::ImgSharpness,    &P::ImgExposure,       &P::ImgContrast,   &P::ImgSaturation,    &P::ImgColorSetting,
        &P::ImgWhiteBal})
    EXPECT_EQ(q.*f, p.*f);
}

TEST_F(OrvianFW1Engine, ClipLengthsAndFrameRatesByScheme) {
  struct Case {
    INT64 nFirmware;
    int nValue;
    int nButton;
    int nReadBack;
  };
  // Below 0.29 the codes count from "5 Mins.".
  const Case cases[] = {{28, 0, IDC_F1_CLIP_5MIN, 0}, {28, 2, IDC_F1_CLIP_15MIN, 2},   {28, 3, IDC_F1_CLIP_MAX, 3},
                        {29, 0, IDC_F1_CLIP_3MIN, 0}, {1011, 3, IDC_F1_CLIP_15MIN, 3}, {1011, 9, IDC_F1_CLIP_MAX, 4}};
  for (const Case& c : cases) {
    SetFirmware(c.nFirmware);
    ProfileRecord p;
    p.VideoLength1 = c.nValue;
    m_engine.SetScreenDataFromProfile(&p);
    EXPECT_TRUE(Checked(m_recording, c.nButton)) << c.nFirmware << " " << c.nValue;
    EXPECT_EQ(Screen().VideoLength1, c.nReadBack) << c.nFirmware << " " << c.nValue;
  }
  // The new frame-rate scheme shows every rate but 60 fps as 30 fps; the old one shows its own.
  ProfileRecord p;
  p.VideoFrameRate1 = 0;
  p.VideoFrameRate2 = 1;
  // With FramerateFormat 1, rate 0 shows as 30 fps and rate 1 as 60 fps.
  p.FramerateFormat = 1;
  m_engine.SetScreenDataFromProfile(&p);
  EXPECT_TRUE(Checked(m_video, IDC_F1_FPS1_30));
  EXPECT_TRUE(Checked(m_video, IDC_F1_FPS2_60));
  p.FramerateFormat = 0;
  m_engine.SetScreenDataFromProfile(&p);
  // With FramerateFormat 0, rate 0 shows as 120 fps and reads back as 0.
  EXPECT_TRUE(Checked(m_video, IDC_F1_FPS1_120));
  EXPECT_EQ(Screen().VideoFrameRate1, 0);
}

TEST_F(OrvianFW1Engine, Firmware1001) {
  SetFirmware(1001);
  ProfileRecord p = Distinct();
  // TimeLapse 1 is the 0.25 s rate, which the largest photo size does not allow at 1001.
  p.PhotoSize = 0, p.TimeLapse = 1, p.PowerOnRecord = p.PowerOnRecordExt = 0;
  Show(p);
  EXPECT_EQ(Text(m_recording, IDC_F1_PHOTOSIZE_LARGEST), L"2304x1536");
  EXPECT_FALSE(Enabled(m_recording, IDC_F1_TL_0_25S));
  EXPECT_FALSE(Enabled(m_recording, IDC_F1_TL_0_5S));
  EXPECT_TRUE(Enabled(m_recording, IDC_F1_TL_1S));
  EXPECT_TRUE(Checked(m_recording, IDC_F1_TL_OFF)) << "0.25s forced off with the largest photo";
  // Each listed control must be disabled on whichever page carries it.
  for (int nId : {IDC_F1_LENS_A, IDC_F1_FREQ_60, IDC_F1_DISCONNECT_10S, IDC_F1_FOV1_WIDE, IDC_F1_FLIP2_YES,
                  IDC_F1_AUTOREC_BUTTON})
    EXPECT_FALSE(Enabled(m_basic, nId) || Enabled(m_video, nId)) << nId;
  EXPECT_TRUE(Enabled(m_page4, IDC_WB_SLIDER));
  EXPECT_TRUE(Enabled(m_recording, IDC_F1_MOTION_ON));

  // A smaller photo lets the fast rate come back.
  Choose(m_recording, {IDC_F1_PHOTOSIZE_LARGEST, IDC_F1_PHOTOSIZE_1080, IDC_F1_PHOTOSIZE_720}, IDC_F1_PHOTOSIZE_1080);
  // Picking a smaller photo must bring back the 0.25 s rate that was forced off, and enable it
  // again.
  EXPECT_TRUE(Checked(m_recording, IDC_F1_TL_0_25S));
  EXPECT_TRUE(Enabled(m_recording, IDC_F1_TL_0_25S));
}

TEST_F(OrvianFW1Engine, PhotoSizeCaptionFollowsFirmware) {
  const struct {
    INT64 nFirmware;
    const wchar_t* pszText;
  } cases[] = {{31, L"2048x1536"}, {32, L"2304x1536"}, {31, L"2048x1536"}, {1000, L"2304x1536"}};
  for (const auto& c : cases) {
    SetFirmware(c.nFirmware);
    Show(ProfileRecord());
    EXPECT_EQ(Text(m_recording, IDC_F1_PHOTOSIZE_LARGEST), c.pszText) << c.nFirmware;
  }
}

TEST_F(OrvianFW1Engine, LoopRecordingKeepsTheClipLengthUntilItIsOff) {
  ProfileRecord p = Distinct();
  p.VideoLength1 = p.VideoLength2 = 3;
  Show(p);
  // Loop recording with a 15-minute clip forces 5 minutes and disables the longer lengths.
  Choose(m_recording, {IDC_F1_LOOP_OFF, IDC_F1_LOOP_ON}, IDC_F1_LOOP_ON);
  EXPECT_TRUE(Checked(m_recording, IDC_F1_CLIP_5MIN));
  EXPECT_FALSE(Enabled(m_recording, IDC_F1_CLIP_15MIN));
  EXPECT_TRUE(Enabled(m_recording, IDC_F1_CLIP_5MIN));
  Choose(m_recording, {IDC_F1_LOOP_OFF, IDC_F1_LOOP_ON}, IDC_F1_LOOP_OFF);
  // Turning loop recording off brings back the 15-minute clip that was held.
  EXPECT_TRUE(Checked(m_recording, IDC_F1_CLIP_15MIN));
  EXPECT_TRUE(Enabled(m_recording, IDC_F1_CLIP_15MIN));
}

// A short clip that loop recording allows is not held: the length the user picks while loop
// recording is on is the one that stays when it goes off.
TEST_F(OrvianFW1Engine, AClipLengthPickedDuringLoopRecordingStaysWhenItIsOff) {
  const std::initializer_list<int> kShortClips = {IDC_F1_CLIP_3MIN, IDC_F1_CLIP_5MIN};
  const struct { int nLength, nPicked; } cases[] = {{0, IDC_F1_CLIP_5MIN}, {1, IDC_F1_CLIP_3MIN}};
  for (const auto& c : cases) {
    // Init at each case drops any hold left by the one before.
    m_engine.Init(nullptr, nullptr, nullptr);
    ProfileRecord p = Distinct();
    p.LoopRecord1 = p.LoopRecord2 = 1;
    p.VideoLength1 = p.VideoLength2 = c.nLength;
    Show(p);
    Choose(m_recording, kShortClips, c.nPicked);
    Choose(m_recording, {IDC_F1_LOOP_OFF, IDC_F1_LOOP_ON}, IDC_F1_LOOP_OFF);
    EXPECT_TRUE(Checked(m_recording, c.nPicked)) << c.nLength;
    // 3 minutes reads back as 0 and 5 minutes as 1, so the held length is not put back.
    EXPECT_EQ(Screen().VideoLength1, c.nPicked == IDC_F1_CLIP_3MIN ? 0 : 1) << c.nLength;
  }
}

TEST_F(OrvianFW1Engine, MotionDetectionHoldsStandbyAndTimeLapse) {
  SetFirmware(1005);
  ProfileRecord p = Distinct();
  p.PowerOnRecord = p.PowerOnRecordExt = 0, p.PowerOff = 2, p.TimeLapse = 4;
  Show(p);
  EXPECT_FALSE(Enabled(m_recording, IDC_F1_MOTIONSENS_HIGH)) << "motion options need motion detection";
  // At 1005, motion detection forces standby and time-lapse off and disables the time-lapse rates.
  Choose(m_recording, {IDC_F1_MOTION_OFF, IDC_F1_MOTION_ON}, IDC_F1_MOTION_ON);
  EXPECT_TRUE(Checked(m_basic, IDC_F1_STANDBY_OFF));
  EXPECT_TRUE(Checked(m_recording, IDC_F1_TL_OFF));
  EXPECT_FALSE(Enabled(m_recording, IDC_F1_TL_2S));
  EXPECT_TRUE(Enabled(m_recording, IDC_F1_MOTIONSENS_HIGH));
  // Another click while motion is on keeps what was held first.
  Choose(m_recording, {IDC_F1_RECLED_OFF, IDC_F1_RECLED_ON}, IDC_F1_RECLED_ON);
  Choose(m_recording, {IDC_F1_MOTION_OFF, IDC_F1_MOTION_ON}, IDC_F1_MOTION_OFF);
  // PowerOff 2 comes back as the 1-minute standby and TimeLapse 4 as 2 seconds.
  EXPECT_TRUE(Checked(m_basic, IDC_F1_STANDBY_1MIN));
  EXPECT_TRUE(Checked(m_recording, IDC_F1_TL_2S));
  EXPECT_TRUE(Enabled(m_recording, IDC_F1_TL_2S));
}

TEST_F(OrvianFW1Engine, SixtyAndHundredTwentyFramesLimitTheResolution) {
  SetFirmware(500);
  ProfileRecord p = Distinct();
  p.FramerateFormat = 0;
  // At 500 with FramerateFormat 0, 60 fps keeps 640x480 with the wide view and disables 1080.
  p.VideoFrameRate1 = 1, p.VideoResolution1 = 3, p.VideoAOV1 = 1;  // 60 fps at 640x480
  // For the second stream, 60 fps at 1080p is shown as 720p with the narrow view, and wide is
  // disabled.
  p.VideoFrameRate2 = 1, p.VideoResolution2 = 0, p.VideoAOV2 = 1;  // 60 fps at 1080p
  Show(p);
  EXPECT_TRUE(Checked(m_video, IDC_F1_RES1_640));
  EXPECT_TRUE(Checked(m_video, IDC_F1_FOV1_WIDE));
  EXPECT_TRUE(Enabled(m_video, IDC_F1_FOV1_WIDE));
  EXPECT_FALSE(Enabled(m_video, IDC_F1_RES1_1080));
  EXPECT_TRUE(Checked(m_video, IDC_F1_RES2_720));
  EXPECT_TRUE(Checked(m_video, IDC_F1_FOV2_NARROW));
  EXPECT_FALSE(Enabled(m_video, IDC_F1_FOV2_WIDE));

  // 120 fps keeps 640x480 and disables 720.
  Choose(m_video, {IDC_F1_FPS1_30, IDC_F1_FPS1_60, IDC_F1_FPS1_120}, IDC_F1_FPS1_120);
  EXPECT_TRUE(Checked(m_video, IDC_F1_RES1_640));
  EXPECT_FALSE(Enabled(m_video, IDC_F1_RES1_720));

  // Below 0.48 the field of view follows the mode: narrow only at 720p and 60 fps.
  SetFirmware(40);
  Show(p);
  EXPECT_TRUE(Checked(m_video, IDC_F1_FOV1_WIDE));
  EXPECT_TRUE(Checked(m_video, IDC_F1_FOV2_NARROW));
}

TEST_F(OrvianFW1Engine, RulesRunOnceWhileTheFocusStays) {
  ProfileRecord p = Distinct();
  Show(p);
  Choose(m_recording, {IDC_F1_LOOP_OFF, IDC_F1_LOOP_ON}, IDC_F1_LOOP_ON);
  ASSERT_TRUE(Checked(m_recording, IDC_F1_CLIP_5MIN));
  // A long clip checked behind the rules' back stays until the focus moves.
  m_recording.CheckOne({IDC_F1_CLIP_5MIN, IDC_F1_CLIP_MAX}, IDC_F1_CLIP_MAX);
  m_engine.EnableDisableFields();
  EXPECT_TRUE(Checked(m_recording, IDC_F1_CLIP_MAX));
  ::SetFocus(::GetDlgItem(m_recording.m_hWnd, IDC_F1_RECLED_ON));
  m_engine.EnableDisableFields();
  EXPECT_TRUE(Checked(m_recording, IDC_F1_CLIP_5MIN));
}

TEST_F(OrvianFW1Engine, AdvancedPageNeedsFirmware1000) {
  SetFirmware(999);
  // Below 1000, every child of the advanced page is disabled and motion detection too, while
  // ordinary fields stay enabled.
  m_engine.EnableAllFields(TRUE, TRUE);
  for (HWND h = ::GetWindow(m_page4.m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
    EXPECT_FALSE(::IsWindowEnabled(h)) << ::GetDlgCtrlID(h);
  EXPECT_FALSE(Enabled(m_recording, IDC_F1_MOTION_ON));
  EXPECT_TRUE(Enabled(m_basic, IDC_F1_SYNC_YES));
  // EnableAllFields with FALSE disables the ordinary fields as well.
  m_engine.EnableAllFields(FALSE, TRUE);
  EXPECT_FALSE(Enabled(m_basic, IDC_F1_SYNC_YES));
}

TEST_F(OrvianFW1Engine, OldFirmwareTimeLapseHoldsStandbyAndInitReleasesIt) {
  SetFirmware(20);
  ProfileRecord p = Distinct();
  p.PowerOnRecord = p.PowerOnRecordExt = 0, p.TimeLapse = 0, p.PowerOff = 1;
  Show(p);
  // At 20, a time-lapse rate forces standby off and disables standby choices and automatic
  // recording on both.
  Choose(m_recording, {IDC_F1_TL_OFF, IDC_F1_TL_5S}, IDC_F1_TL_5S);
  EXPECT_TRUE(Checked(m_basic, IDC_F1_STANDBY_OFF));
  EXPECT_FALSE(Enabled(m_basic, IDC_F1_STANDBY_30S));
  EXPECT_FALSE(Enabled(m_basic, IDC_F1_AUTOREC_BOTH));
  Choose(m_recording, {IDC_F1_TL_OFF, IDC_F1_TL_5S}, IDC_F1_TL_OFF);
  // Time-lapse off brings back PowerOff 1 as the 30-second standby.
  EXPECT_TRUE(Checked(m_basic, IDC_F1_STANDBY_30S));
  EXPECT_TRUE(Enabled(m_basic, IDC_F1_STANDBY_30S));

  Choose(m_recording, {IDC_F1_TL_OFF, IDC_F1_TL_5S}, IDC_F1_TL_5S);
  EXPECT_EQ(m_engine.m_holdStandby.bHeld, 1);
  // Init clears the standby hold, so turning time-lapse off afterwards leaves standby off.
  m_engine.Init(nullptr, nullptr, nullptr);
  EXPECT_EQ(m_engine.m_holdStandby.bHeld, 0);
  Choose(m_recording, {IDC_F1_TL_OFF, IDC_F1_TL_5S}, IDC_F1_TL_OFF);
  EXPECT_TRUE(Checked(m_basic, IDC_F1_STANDBY_OFF)) << "a released value does not come back";
}

// Motion detection and automatic recording take time-lapse photos off, also where the
// largest photo size bars the fast rates; the value comes back once neither rule holds,
// a fast rate only once the photo size allows it.
TEST_F(OrvianFW1Engine, MotionAndAutoRecordTakeTimeLapseOffWhateverThePhotoSize) {
  struct Case {
    INT64 nFirmware;
    int nPhotoSize;
    int nTimeLapse;
    bool bMotion;        // else automatic recording
    int nBackSamePhoto;  // once the rule is off, before the photo size changes
  };
  // In the second case, 0.25 s with the largest photo comes back only as 0 when motion goes off.
  // The original 1 returns once the photo size shrinks.
  const Case cases[] = {
      {1001, 0, 4, true, 4},  {1001, 0, 1, true, 0}, {1001, 1, 4, true, 4}, {1005, 0, 4, true, 4},
      {1001, 0, 4, false, 4}, {40, 0, 5, false, 5},  {28, 0, 3, false, 3},
  };
  for (const Case& c : cases) {
    SetFirmware(c.nFirmware);
    m_engine.Init(nullptr, nullptr, nullptr);
    ProfileRecord p = Distinct();
    p.PhotoSize = c.nPhotoSize, p.TimeLapse = c.nTimeLapse, p.PowerOff = 0;
    p.MotionDetect = c.bMotion ? 1 : 0;
    p.PowerOnRecord = p.PowerOnRecordExt = c.bMotion ? 0 : 1;
    Show(p);
    const std::string strCase = std::to_string(c.nFirmware) + (c.bMotion ? " motion" : " auto record") +
                                " time-lapse " + std::to_string(c.nTimeLapse);
    const ProfileRecord shown = Screen();
    EXPECT_EQ(shown.TimeLapse, 0) << strCase;
    EXPECT_FALSE(Enabled(m_recording, IDC_F1_TL_2S)) << strCase;
    EXPECT_EQ(shown.MotionDetect, c.bMotion ? 1 : 0) << strCase;
    // Automatic recording is not switched off by its own rule; only time-lapse is.
    EXPECT_EQ(shown.PowerOnRecordExt, c.bMotion ? 0 : 1) << strCase << ": automatic recording stays";

    if (c.bMotion)
      Choose(m_recording, kMotion, IDC_F1_MOTION_OFF);
    else
      Choose(m_basic, kAutoRecordButtons, IDC_F1_AUTOREC_OFF);
    EXPECT_EQ(Screen().TimeLapse, c.nBackSamePhoto) << strCase << ", same photo size";
    EXPECT_TRUE(Enabled(m_recording, IDC_F1_TL_2S)) << strCase;
    Choose(m_recording, kPhotoSizes, IDC_F1_PHOTOSIZE_1080);
    EXPECT_EQ(Screen().TimeLapse, c.nTimeLapse) << strCase << ", smaller photo";
    EXPECT_TRUE(Enabled(m_recording, IDC_F1_TL_2S)) << strCase;
  }
}

// A value given back is the user's again: a rate picked afterwards stays when the photo
// size changes.
TEST_F(OrvianFW1Engine, TimeLapseGivenBackIsNotHeldAnyLonger) {
  SetFirmware(1001);
  ProfileRecord p = Distinct();
  p.PhotoSize = 0, p.TimeLapse = 4, p.PowerOff = 0, p.PowerOnRecord = p.PowerOnRecordExt = 0;
  Show(p);
  Choose(m_recording, kMotion, IDC_F1_MOTION_ON);
  Choose(m_recording, kMotion, IDC_F1_MOTION_OFF);
  Choose(m_recording, kTimeLapseRates, IDC_F1_TL_5S);
  Choose(m_recording, kPhotoSizes, IDC_F1_PHOTOSIZE_1080);
  EXPECT_TRUE(Checked(m_recording, IDC_F1_TL_5S));
  // A value once given back drops its hold, so the user's 5-second pick is not replaced when the
  // photo size changes.
  EXPECT_EQ(m_engine.m_holdTimeLapse.bHeld, 0);
}

// A fast rate the largest photo size took off stays off while motion detection comes and
// goes, and a slower rate picked meanwhile still gives way to motion detection.
TEST_F(OrvianFW1Engine, FastTimeLapseHeldForTheLargestPhotoOutlastsMotionDetection) {
  SetFirmware(1001);
  ProfileRecord p = Distinct();
  p.PhotoSize = 0, p.TimeLapse = 1, p.PowerOff = 0, p.PowerOnRecord = p.PowerOnRecordExt = 0;
  Show(p);
  ASSERT_TRUE(Checked(m_recording, IDC_F1_TL_OFF));
  Choose(m_recording, kMotion, IDC_F1_MOTION_ON);
  // Motion detection coming and going leaves the rate off and the 0.25 s button disabled while the
  // largest photo holds it.
  EXPECT_TRUE(Checked(m_recording, IDC_F1_TL_OFF));
  Choose(m_recording, kMotion, IDC_F1_MOTION_OFF);
  EXPECT_TRUE(Checked(m_recording, IDC_F1_TL_OFF));
  EXPECT_FALSE(Enabled(m_recording, IDC_F1_TL_0_25S));
  Choose(m_recording, kPhotoSizes, IDC_F1_PHOTOSIZE_1080);
  EXPECT_TRUE(Checked(m_recording, IDC_F1_TL_0_25S));

  Choose(m_recording, kPhotoSizes, IDC_F1_PHOTOSIZE_LARGEST);
  ASSERT_TRUE(Checked(m_recording, IDC_F1_TL_OFF));
  Choose(m_recording, kTimeLapseRates, IDC_F1_TL_2S);
  EXPECT_TRUE(Checked(m_recording, IDC_F1_TL_2S));
  // A slower rate picked by the user still gives way to motion detection.
  Choose(m_recording, kMotion, IDC_F1_MOTION_ON);
  EXPECT_EQ(Screen().TimeLapse, 0) << "no time-lapse beside motion detection";
  EXPECT_FALSE(Enabled(m_recording, IDC_F1_TL_2S));
}

// The gain table as a read leaves it: the custom sets of the profile in the enabled entries.
class OrvianFW1Gains : public OrvianFW1Engine {
 protected:
  ProfileRecord Read(INT64 nFirmware) {
    SetFirmware(nFirmware);
    ProfileRecord p = Distinct();
    p.ImgWhiteBal = 8;
    p.ImgWhiteBalRed1 = 300, p.ImgWhiteBalGreen1 = 256, p.ImgWhiteBalBlue1 = 400;
    p.ImgWhiteBalRed2 = 320, p.ImgWhiteBalGreen2 = 256, p.ImgWhiteBalBlue2 = 380;
    INT32 gains[kCamValueCount];
    // The camera gains count up from 500, so an entry holding 500 + i shows the camera's own value
    // survived.
    for (int i = 0; i < kCamValueCount; ++i) gains[i] = 500 + i;
    CMySettingsOrvianFW1::CopyCustomWBTable(gains, p.WBGainTable);
    // The profile's custom sets are put into the enabled entries before the table is copied to the
    // host, where the advanced page reads it.
    m_engine.ProfileToCustomWBTable(&p);
    std::copy(std::begin(p.WBGainTable), std::end(p.WBGainTable), m_host.m_cameraGains);
    // The page's slider ranges are set for the current firmware before showing.
    m_page4.SetRangesByFirmware(TRUE);
    Show(p);
    return p;
  }
  bool GainsLive() { return Enabled(m_page4, IDC_GAIN_RED_EDIT); }
};

TEST_F(OrvianFW1Gains, Firmware1002UsesOneCustomStopAndTheOldDefaults) {
  ProfileRecord p = Read(1002);
  EXPECT_EQ(p.WBGainTable[8].enabled, 1);
  EXPECT_EQ(p.WBGainTable[5].enabled, 0);
  // At 1002, entry 8 alone is custom. Entry 5 defaults to 256, and entry 8's red is 438, not the
  // profile's 300.
  EXPECT_EQ(p.WBGainTable[5].r, 256) << "below 1.03 stop 5 defaults to neutral";
  EXPECT_EQ(p.WBGainTable[8].r, 438) << "defaults replace even the custom stop";
  EXPECT_EQ(p.WBGainTable[0].b, 432);
  EXPECT_TRUE(GainsLive()) << "stop 8 is the custom one";
  // Moving the slider to stop 5 disables the gain fields, because that stop is not custom here.
  m_page4.SetSliderPos(IDC_WB_SLIDER, 5);
  m_page4.ShowScrollValues(nullptr);
  EXPECT_FALSE(GainsLive());
  // CompareProfile returns 1 here because entry 8's red is 438 while the page holds set 1's 300.
  EXPECT_EQ(m_engine.CompareProfile(p.WBGainTable), 1) << "the page took the profile's set 1";
}

TEST_F(OrvianFW1Gains, Firmware1005TakesTheNewDefaults) {
  ProfileRecord p = Read(1005);
  EXPECT_EQ(p.WBGainTable[5].r, 418);
  EXPECT_EQ(p.WBGainTable[6].b, 568);
  EXPECT_EQ(p.WBGainTable[8].enabled, 1);
}

TEST_F(OrvianFW1Gains, Firmware1011HasThreeCustomStopsWithMarkers) {
  ProfileRecord p = Read(1011);
  EXPECT_EQ(p.WBGainTable[5].enabled, 1);
  // At 1011, entry 6 takes set 2's red 320, and entry 0 keeps the camera's 500.
  EXPECT_EQ(p.WBGainTable[6].r, 320);
  EXPECT_EQ(p.WBGainTable[0].r, 500) << "from 1.07 the camera's own gains stay";
  EXPECT_EQ(m_engine.CompareProfile(p.WBGainTable), 0);
  EXPECT_FALSE(m_page4.m_staticMarker[1].IsWindowVisible());

  // A changed set 2 on the screen marks stop 6 and makes the camera's table differ.
  ProfileRecord q = p;
  // Red 333 in set 2 makes the table differ and shows marker 1. White balance 5 is the stop with
  // live gain fields from 1.11.
  q.ImgWhiteBalRed2 = 333;
  q.ImgWhiteBal = 5;
  m_engine.SetScreenDataFromProfile(&q);
  EXPECT_EQ(m_engine.CompareProfile(p.WBGainTable), 1);
  EXPECT_TRUE(m_page4.m_staticMarker[1].IsWindowVisible());
  EXPECT_TRUE(GainsLive()) << "stop 5 is custom from 1.11";
  Picture(m_page4, L"orvian_fw1_advanced_1011");
}

// The engine against the simulated camera on drive O:.
class OrvianFW1Camera : public OrvianFW1Engine {
 protected:
  void Attach(INT64 nFirmware, const std::vector<INT32>& values = {}) {
    SetFirmware(nFirmware);
    // Any earlier camera's drive is removed before the new one is added on O.
    if (m_camera) m_system.RemoveDrive(L'O');
    m_camera = std::make_shared<sim::SimOrvianFW1Camera>(nFirmware, values);
    m_system.AddUsbDrive(L'O', sim::kOrvianVid, sim::kOrvianPid, 4, sim::SimVolumes::Drive(), m_camera);
  }
  bool ReadValueBlockSent() const {
    // Only a data command with op 2 and kind 3 counts. The read test expects it only from firmware
    // 1007.
    for (const sim::SimScsiCommand& c : m_camera->Commands())
      if (c.IsData() && c.Op() == 2 && c.Kind() == 3) return true;
    return false;
  }
  sim::SimSystem m_system;
  std::shared_ptr<sim::SimOrvianFW1Camera> m_camera;
};

TEST_F(OrvianFW1Camera, ReadAtEveryLayoutBoundary) {
  for (INT64 f : sim::OrvianFW1Firmwares()) {
    Attach(f, {1, 2});
    ProfileRecord p;
    ASSERT_EQ(m_engine.ReadFromCamera(L"O:", &p), 1) << f;
    // The record size the engine cleared must equal the simulated camera's size for that firmware.
    EXPECT_EQ(m_engine.m_records.ClearParamRecord(m_engine.GetRecordVersion()), sim::OrvianFW1RecordSize(f)) << f;
    EXPECT_EQ(ReadValueBlockSent(), f >= 1007) << f;
    EXPECT_EQ(p.VideoFrameRate1, 2) << f;
  }
}

TEST_F(OrvianFW1Camera, ReadTakesTheCameraGainsFrom107) {
  Attach(1011);
  m_camera->SetWord(31, 0x1904012C);  // custom set 2
  // Entry 3 of the camera's gains gets blue 583, which the read must copy into the table.
  m_camera->SetGains(3, 197, 256, 583);
  ProfileRecord p;
  ASSERT_EQ(m_engine.ReadFromCamera(L"O:", &p), 1);
  EXPECT_EQ(p.ImgWhiteBalRed2, 300);
  EXPECT_EQ(p.WBGainTable[6].r, 300);
  EXPECT_EQ(p.WBGainTable[3].b, 583);
  EXPECT_EQ(m_page4.m_aWBGains[6].b, 400);

  // A refused gain read leaves neutral gains and is not reported.
  m_camera->m_faults.push_back({true, 2, 3, sim::SimFault::kSense});
  EngineBoxes boxes;
  ASSERT_EQ(m_engine.ReadFromCamera(L"O:", &p), 1);
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_EQ(p.WBGainTable[3].b, 256);
  EXPECT_EQ(m_engine.m_aCameraWBGains[0], 256);
}

TEST_F(OrvianFW1Camera, WriteStoresTheExpectedRecord) {
  Attach(1001);
  ProfileRecord p = Distinct();
  p.TimeSync = 1, p.ImgWhiteBal = 8, p.ImgWhiteBalRed1 = 300, p.ImgWhiteBalBlue1 = 400;
  CString strMismatch = L"x";
  EXPECT_EQ(m_engine.WriteToCamera(L"O:", &p, &strMismatch), 1);
  EXPECT_TRUE(strMismatch.IsEmpty());
  // At 1001 the stored record is 124 bytes and must equal one built directly with ProfileToParams
  // for the same firmware.
  ASSERT_EQ(m_camera->m_record.size(), 124u);
  COrvianFW1Records expected;
  expected.ProfileToParams(&p, 4, 1001);
  EXPECT_EQ(0, memcmp(m_camera->m_record.data(), expected.Buffer(4), 124));
  EXPECT_EQ(m_camera->Word(25), 26214700);
  EXPECT_EQ(m_camera->m_clock.size(), 6u);

  // Byte 20 is word 5, the photo-size word. A differing read-back makes the write return 0 and
  // fills the mismatch text, starting with PhotoRes=2.
  m_camera->m_nReadBackDiffersAt = 4 * 5;  // the photo size word
  EXPECT_EQ(m_engine.WriteToCamera(L"O:", &p, &strMismatch), 0);
  EXPECT_EQ(strMismatch.Find(L"Param=Write/Read:\nPhotoRes=2/"), 0);
}

TEST_F(OrvianFW1Camera, RefusalsLeaveTheRecord) {
  // At 49, a sense fault on op 3 kind 1 gives the refused message, and one on kind 0 gives the
  // clock message.
  Attach(49);
  const std::vector<BYTE> stored = m_camera->m_record;
  ProfileRecord p = Distinct();
  p.TimeSync = 1;
  CString strMismatch;
  {
    m_camera->m_faults.push_back({true, 3, 1, sim::SimFault::kSense});
    EngineBoxes boxes;
    EXPECT_EQ(m_engine.WriteToCamera(L"O:", &p, &strMismatch), 0);
    EXPECT_EQ(boxes.Only(), EngineBoxes::Message(IDS_ENGINE_WRITE_REFUSED));
  }
  {
    m_camera->m_faults = {{true, 3, 0, sim::SimFault::kSense}};
    EngineBoxes boxes;
    EXPECT_EQ(m_engine.WriteToCamera(L"O:", &p, &strMismatch), 0);
    EXPECT_EQ(boxes.Only(), EngineBoxes::Message(IDS_ENGINE_CLOCK_FAILED));
  }
  {
    // A record of another firmware's length is refused too.
    m_camera->m_faults.clear();
    // The engine now assumes 1011 while the camera is at 49, so the record length differs and the
    // write is refused.
    SetFirmware(1011);
    EngineBoxes boxes;
    EXPECT_EQ(m_engine.WriteToCamera(L"O:", &p, &strMismatch), 0);
    EXPECT_EQ(boxes.Only(), EngineBoxes::Message(IDS_ENGINE_WRITE_REFUSED));
  }
  // After all three refusals the stored record is unchanged, and no record write was counted.
  EXPECT_EQ(m_camera->m_record, stored);
  EXPECT_EQ(m_camera->m_nRecordWrites, 0);
}

TEST_F(OrvianFW1Camera, PicturesOfThePages) {
  for (INT64 f : {INT64(1005), INT64(1011)}) {
    Attach(f, {1, 2, 1, 2, 1});
    ProfileRecord p;
    ASSERT_EQ(m_engine.ReadFromCamera(L"O:", &p), 1);
    // The camera's gains from the read are copied to the host, as a real read leaves them, before
    // the pages are shown and captured.
    std::copy(std::begin(p.WBGainTable), std::end(p.WBGainTable), m_host.m_cameraGains);
    Show(p);
    const std::wstring suffix = f == 1005 ? L"_105" : L"_111";
    Picture(m_basic, (L"orvian_fw1_basic" + suffix).c_str());
    Picture(m_recording, (L"orvian_fw1_recording" + suffix).c_str());
    Picture(m_video, (L"orvian_fw1_video" + suffix).c_str());
    Picture(m_page4, (L"orvian_fw1_advanced" + suffix).c_str());
  }
}

}  // namespace
