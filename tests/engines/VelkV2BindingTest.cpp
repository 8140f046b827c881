// The Velk engine on the nine pages of its second set: each video mode bound to its own
// fields, signed image values, the custom gains copied into the image pages, the enable
// rules with their warning marks, and the road from a simulated camera and back.
#include <gtest/gtest.h>

#include "VelkV2PageHost.h"
#include "WebcamBoxes.h"
#include "camera/WebcamChannel.h"
#include "engines/webcam/CMySettingsVelk.h"
#include "engines_ids.h"
#include "sim/SimSystem.h"
#include "sim/SimWebcam.h"

namespace {

using R = ProfileRecord;

// The pages with the engine wired to them as the main dialog wires it.
class VelkV2EngineSet : public VelkV2PageSet {
 public:
  // Wires the engine to the set's pages: the shared mode and video pages, both photo pages and the
  // custom gains page. It then sets the host's answer to WM_CHECK_MODIFIED.
  VelkV2EngineSet() {
    m_engine.m_pCameraInfo = &m_info;
    auto pages = ModeVideoPages<CMySettingsVelk::Pages>(*this);
    pages.pModePhoto1 = &m_photo1;
    pages.pModePhoto2 = &m_photo2;
    pages.pModeCustom = &m_custom;
    m_engine.SetPages(pages);
    // The main dialog's answers: the rules on lParam 0, the gain copies on lParam 2.
    m_host.m_onCheckModified = [this] {
      // The host records each message before it runs this callback, so back() is the message that
      // triggered it.
      const LPARAM l = m_host.m_localFuncs.back().second;
      if (l == 0) m_engine.EnableDisableFields();
      if (l == 2) m_engine.UpdateCustomWBValues();
    };
  }
  CMySettingsVelk m_engine;
};

class VelkV2Binding : public ::testing::Test {
 protected:
  // Puts a profile on the pages with the remember flag set, then reads the pages into a fresh
  // profile.
  ProfileRecord RoundTrip(const ProfileRecord& in) {
    m_set.m_engine.SetScreenDataFromProfile(&in, TRUE);
    ProfileRecord out;
    m_set.m_engine.GetScreenDataFromProfile(&out);
    return out;
  }
  // A profile whose two modes differ in every field the pages show.
  static ProfileRecord TwoModes() {
    ProfileRecord p;
    p.VideoResolution1 = VELK_RES_1080P, p.VideoFrameRate1 = VELK_FPS_48;
    p.VideoResolution2 = VELK_RES_720P, p.VideoFrameRate2 = VELK_FPS_100;
    p.AudioOnly1 = 1, p.AudioOnly2 = 3;
    p.LoopRecord1 = 1, p.LoopRecord2 = 0;
    p.Video1_Ext_Mic = 0, p.Video2_Ext_Mic = 1;
    p.VideoFormat1 = 0, p.VideoFormat2 = 1;
    p.VideoQuality1 = 3, p.VideoQuality2 = 0;
    p.VideoLength1 = 1, p.VideoLength2 = 4;
    p.VideoAOV1 = 1, p.VideoAOV2 = 0;
    p.Video1_Recording_LED = 2, p.Video2_Recording_LED = 3;
    p.TimeStamp1 = 2, p.TimeStamp2 = 1;
    p.FlipVideo1 = 3, p.FlipVideo2 = 1;
    p.AutoFlip1 = 0, p.Video2_Auto_Flip = 1;
    p.Video1_Sharpness = -3, p.Video2_Sharpness = 100;
    p.Video1_Contrast = -128, p.Video2_Contrast = 127;
    p.Video1_Exposure = 5, p.Video2_Exposure = -7;
    p.Video1_Saturation = 12, p.Video2_Saturation = -1;
    p.Video1_White_Balance = 7, p.Video2_White_Balance = 2;
    p.Video1_Effect = 5, p.Video2_Effect = 1;
    p.Video1_AE_AWB_Lock = 2, p.Video2_AE_AWB_Lock = 3;
    p.Video1_AE_Metering = 6, p.Video2_AE_Metering = 0;
    p.ImgSharpness = 4, p.ImgContrast = -5, p.ImgExposure = -2, p.ImgSaturation = 9;
    p.ImgWhiteBal = 8, p.ImgColorSetting = 7, p.Metering = 5;
    p.PhotoStamp = 2, p.PhotoSize = 0, p.PhotoQuality = 0, p.TimeLapse = 5, p.TimeLapseLength = 6;
    p.PowerBurst = 3, p.ShutterMode = 3;
    p.TimeSync = 1, p.Frequency = 1, p.VideoOut = 1, p.VideoOutFullScreen = 1, p.DateFormat = 2;
    p.PowerOff = 4, p.PowerOnRecordExt = 1, p.OSDLanguage = 5, p.VideoOSD = 1, p.PhotoOSD = 1;
    p.PowerOffExtDelay = 1, p.PowerOffExtDelayTime = 7;
    p.MotionDetect = 1, p.MotionSensitivity = 2, p.MotionTimeout = 5, p.GSensor1 = 3;
    p.WiFiAuto1 = 1, p.WiFiKeepConnect1 = 1, p.Beeper = 1;
    // The nine gains count up by 20 from 30: Red1 is 30, Green1 is 50, and so on up to Blue3 at
    // 190, all within a byte.
    int n = 10;
    for (int R::*f :
         {&R::ImgWhiteBalRed1, &R::ImgWhiteBalGreen1, &R::ImgWhiteBalBlue1, &R::ImgWhiteBalRed2, &R::ImgWhiteBalGreen2,
          &R::ImgWhiteBalBlue2, &R::ImgWhiteBalRed3, &R::ImgWhiteBalGreen3, &R::ImgWhiteBalBlue3})
      p.*f = n += 20;
    return p;
  }
  // Every field the nine pages show.
  static std::vector<int R::*> PageFields() {
    return {&R::AudioOnly1,
            &R::AudioOnly2,
            &R::AutoFlip1,
            &R::Beeper,
            &R::DateFormat,
            &R::FlipVideo1,
            &R::FlipVideo2,
            &R::Frequency,
            &R::GSensor1,
            &R::ImgColorSetting,
            &R::ImgContrast,
            &R::ImgExposure,
            &R::ImgSaturation,
            &R::ImgSharpness,
            &R::ImgWhiteBal,
            &R::LoopRecord1,
            &R::LoopRecord2,
            &R::Metering,
            &R::MotionDetect,
            &R::MotionSensitivity,
            &R::MotionTimeout,
            &R::OSDLanguage,
            &R::PhotoOSD,
            &R::PhotoQuality,
            &R::PhotoSize,
            &R::PhotoStamp,
            &R::PowerBurst,
            &R::PowerOff,
            &R::PowerOffExtDelay,
            &R::PowerOffExtDelayTime,
            &R::PowerOnRecordExt,
            &R::ShutterMode,
            &R::TimeLapse,
            &R::TimeLapseLength,
            &R::TimeStamp1,
            &R::TimeStamp2,
            &R::TimeSync,
            &R::Video1_AE_AWB_Lock,
            &R::Video1_AE_Metering,
            &R::Video1_Contrast,
            &R::Video1_Effect,
            &R::Video1_Exposure,
            &R::Video1_Ext_Mic,
            &R::Video1_Recording_LED,
            &R::Video1_Saturation,
            &R::Video1_Sharpness,
            &R::Video1_White_Balance,
            &R::Video2_AE_AWB_Lock,
            &R::Video2_AE_Metering,
            &R::Video2_Auto_Flip,
            &R::Video2_Contrast,
            &R::Video2_Effect,
            &R::Video2_Exposure,
            &R::Video2_Ext_Mic,
            &R::Video2_Recording_LED,
            &R::Video2_Saturation,
            &R::Video2_Sharpness,
            &R::Video2_White_Balance,
            &R::VideoAOV1,
            &R::VideoAOV2,
            &R::VideoFormat1,
            &R::VideoFormat2,
            &R::VideoFrameRate1,
            &R::VideoFrameRate2,
            &R::VideoLength1,
            &R::VideoLength2,
            &R::VideoOSD,
            &R::VideoOut,
            &R::VideoOutFullScreen,
            &R::VideoQuality1,
            &R::VideoQuality2,
            &R::VideoResolution1,
            &R::VideoResolution2,
            &R::WiFiAuto1,
            &R::WiFiKeepConnect1,
            &R::ImgWhiteBalRed1,
            &R::ImgWhiteBalGreen1,
            &R::ImgWhiteBalBlue1,
            &R::ImgWhiteBalRed2,
            &R::ImgWhiteBalGreen2,
            &R::ImgWhiteBalBlue2,
            &R::ImgWhiteBalRed3,
            &R::ImgWhiteBalGreen3,
            &R::ImgWhiteBalBlue3};
  }
  bool Checked(CWnd& page, int nId) { return m_set.Checked(page, nId); }
  bool Enabled(CWnd& page, int nId) { return m_set.Enabled(page, nId); }
  // Visible tests the control's own style bit, so a control on a hidden page still counts as
  // shown.
  bool Visible(CWnd& page, int nId) { return m_set.Shown(page, nId); }

  VelkV2EngineSet m_set;
};

TEST_F(VelkV2Binding, EachModeHasItsOwnPagesAndEveryValueComesBack) {
  const ProfileRecord p = TwoModes();
  const ProfileRecord back = RoundTrip(p);
  const std::vector<int R::*> fields = PageFields();
  // The index in the message points into PageFields.
  for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(back.*fields[i], p.*fields[i]) << "field " << i;

  // A reference to the mode 1 and mode 2 instances of the first video page.
  CDlgVelkV2Vid1(&vid)[2] = m_set.m_vid1;
  EXPECT_TRUE(Checked(vid[0], IDC_V2_RES_1080P) && Checked(vid[1], IDC_V2_RES_720P));
  // A recording LED value of 2 shows the top LED alone, and 3 shows top with rear, as TwoModes
  // sets them.
  EXPECT_TRUE(Checked(vid[0], IDC_V2_LED_TOP) && !Checked(vid[0], IDC_V2_LED_REAR) && !Checked(vid[0], IDC_V2_LED_OFF));
  EXPECT_TRUE(Checked(vid[1], IDC_V2_LED_TOP) && Checked(vid[1], IDC_V2_LED_REAR));
  // FlipVideo1 of 3 checks the vertical mirror, and Video2_Auto_Flip of 1 checks Auto.
  EXPECT_TRUE(Checked(vid[0], IDC_V2_ROTATE_MIRROR_V) && !Checked(vid[0], IDC_V2_ROTATE_AUTO));
  EXPECT_TRUE(Checked(vid[1], IDC_V2_ROTATE_AUTO) && !Checked(vid[1], IDC_V2_ROTATE_INVERTED));
  EXPECT_EQ(vid[1].GetStartupMarkerIndex(), 1) << "Auto keeps the start-up choice as its marker";
  // Signed values reach the slider and the edit as they are: -3 in mode 1, 100 in mode 2, and 4 on
  // the photo image page.
  EXPECT_EQ(m_set.SliderPos(m_set.m_vid2[0], IDC_V2_SHARP_SLIDER), -3);
  EXPECT_EQ(m_set.Text(m_set.m_vid2[0], IDC_V2_SHARP_EDIT), L"-3");
  EXPECT_EQ(m_set.SliderPos(m_set.m_vid2[1], IDC_V2_SHARP_SLIDER), 100);
  EXPECT_EQ(m_set.SliderPos(m_set.m_photo2, IDC_V2_SHARP_SLIDER), 4);
  // Photo quality runs against the template order: 0 is the last choice of the row.
  EXPECT_TRUE(Checked(m_set.m_photo1, IDC_V2_PHOTOQ_SUPER));
  EXPECT_TRUE(Checked(m_set.m_frame1, IDC_V2_DISCONNECT_10M));
}

// Each case sets one field to a value outside its controls. nShownId 0 means no choice is
// asserted, otherwise that choice must show; nReadBack is what the pages then give, for example
// Metering 9 shows Multi and reads back 1.
TEST_F(VelkV2Binding, ValuesWithoutAControlShowTheDefaultAndReadBackAsIt) {
  struct Case {
    int R::*pField;
    int nValue;
    CWnd* pPage;
    int nShownId;
    int nReadBack;
  } cases[] = {
      {&R::Video1_White_Balance, 9, &m_set.m_vid2[0], 0, 0},
      {&R::Video2_Sharpness, 200, &m_set.m_vid2[1], 0, 0},
      {&R::ImgColorSetting, -1, &m_set.m_photo2, 0, 0},
      {&R::Metering, 9, &m_set.m_photo2, IDC_V2_METERING_MULTI, 1},
      {&R::Video2_AE_Metering, 7, &m_set.m_vid2[1], IDC_V2_METERING_MULTI, 1},
      {&R::PhotoSize, 7, &m_set.m_photo1, IDC_V2_PHOTOSIZE_1920, 3},
      {&R::MotionTimeout, 6, &m_set.m_frame2, IDC_V2_TIMEOUT_30S, 2},
      {&R::TimeSync, 5, &m_set.m_frame1, IDC_V2_SYNC_YES, 1},
      {&R::VideoFormat2, 3, &m_set.m_vid1[1], IDC_V2_FILETYPE_MP4, 1},
      {&R::Video1_Recording_LED, 4, &m_set.m_vid1[0], IDC_V2_LED_OFF, 0},
  };
  for (const auto& c : cases) {
    ProfileRecord p;
    // Only this one field differs from a default profile.
    p.*c.pField = c.nValue;
    const ProfileRecord back = RoundTrip(p);
    if (c.nShownId) {
      EXPECT_TRUE(Checked(*c.pPage, c.nShownId)) << c.nValue;
    }
    EXPECT_EQ(back.*c.pField, c.nReadBack) << c.nValue;
  }
}

// Both modes start at 1080p and 30 fps with the stabilizer on. Remember marks these as the
// camera's values before the rules run.
TEST_F(VelkV2Binding, LargeResolutionsSwitchTheStabilizerOffAndMarkWhatTheCameraHad) {
  // The camera's saved values: both modes with the stabilizer on, mode 2 at 1080p.
  ProfileRecord camera = TwoModes();
  camera.Video1_Stabilizer = camera.Video2_Stabilizer = 1;
  camera.TimeStamp1 = camera.TimeStamp2 = 0;
  camera.VideoResolution1 = VELK_RES_1080P, camera.VideoFrameRate1 = VELK_FPS_30;
  camera.VideoResolution2 = VELK_RES_1080P, camera.VideoFrameRate2 = VELK_FPS_30;
  m_set.m_engine.SetScreenDataFromProfile(&camera, TRUE);
  m_set.Remember();
  m_set.m_engine.EnableDisableFields();
  CDlgVelkV2Vid1(&vid)[2] = m_set.m_vid1;
  EXPECT_FALSE(Visible(vid[1], IDC_V2_STAB_WARNING));

  // Mode 2 goes to 2.7K: its stabilizer is switched off and locked, the mark explains it.
  m_set.Click(vid[1], IDC_V2_RES_2K7);
  EXPECT_TRUE(Checked(vid[1], IDC_V2_STAB_OFF) && !Checked(vid[1], IDC_V2_STAB_ON));
  EXPECT_FALSE(Enabled(vid[1], IDC_V2_STAB_ON) || Enabled(vid[1], IDC_V2_STAB_OFF));
  EXPECT_TRUE(Visible(vid[1], IDC_V2_STAB_WARNING));
  // Bit 0 of the warnings marks the stabilizer as switched off by the rules.
  EXPECT_EQ(vid[1].m_nStabilizerWarnings & 1, 1);
  EXPECT_TRUE(Checked(vid[1], IDC_V2_FPS_30)) << "2.7K runs at 30 fps only";
  EXPECT_FALSE(Enabled(vid[1], IDC_V2_FPS_60));
  // Mode 1 keeps its stabilizer.
  EXPECT_TRUE(Checked(vid[0], IDC_V2_STAB_ON) && Enabled(vid[0], IDC_V2_STAB_ON));
  EXPECT_FALSE(Visible(vid[0], IDC_V2_STAB_WARNING));
}

TEST_F(VelkV2Binding, ARunningStabilizerTakesTheTimeStampOff) {
  ProfileRecord camera = TwoModes();
  camera.Video1_Stabilizer = 1;
  camera.TimeStamp1 = 0;
  camera.VideoResolution1 = VELK_RES_1080P, camera.VideoFrameRate1 = VELK_FPS_30;
  m_set.m_engine.SetScreenDataFromProfile(&camera, TRUE);
  m_set.Remember();
  m_set.m_engine.EnableDisableFields();
  CDlgVelkV2Vid1& vid = m_set.m_vid1[0];
  EXPECT_FALSE(Visible(vid, IDC_V2_STAMP_WARNING)) << "the camera had the time stamp off";
  EXPECT_FALSE(Enabled(vid, IDC_V2_STAMP_DATE));

  // A profile asking for "Date only" with the stabilizer: the stamp goes off, locked, marked.
  ProfileRecord asked = camera;
  asked.TimeStamp1 = 1;
  // FALSE puts the asked value on the page without remembering it, so the camera's stamp-off stays
  // the saved value.
  m_set.m_engine.SetScreenDataFromProfile(&asked, FALSE);
  m_set.m_engine.EnableDisableFields();
  EXPECT_TRUE(Checked(vid, IDC_V2_STAMP_OFF) && !Checked(vid, IDC_V2_STAMP_DATE));
  EXPECT_FALSE(Enabled(vid, IDC_V2_STAMP_OFF));
  EXPECT_TRUE(Visible(vid, IDC_V2_STAMP_WARNING));
  // Only the time stamp bit, value 2, is set here; bit 0 stays clear.
  EXPECT_EQ(vid.m_nStabilizerWarnings, 2);

  // Switching the stabilizer off frees the time stamp and clears the mark.
  m_set.Click(vid, IDC_V2_STAB_OFF);
  EXPECT_TRUE(Enabled(vid, IDC_V2_STAMP_DATE));
  EXPECT_FALSE(Visible(vid, IDC_V2_STAMP_WARNING));
}

// A rate the resolution lacks falls to that resolution's first rate. 720p at 48 becomes 120, 4K at
// 30 becomes 24, WVGA at 60 becomes 240 and 1080p at 120 becomes 60, while 720p at 24 is kept.
TEST_F(VelkV2Binding, AFrameRateTheResolutionLacksBecomesItsFirst) {
  struct Case {
    int nResolution, nRate, nExpected;
  } cases[] = {
      {VELK_RES_720P, VELK_FPS_48, VELK_FPS_120}, {VELK_RES_4K, VELK_FPS_30, VELK_FPS_24},
      {VELK_RES_WVGA, VELK_FPS_60, VELK_FPS_240}, {VELK_RES_1080P, VELK_FPS_120, VELK_FPS_60},
      {VELK_RES_720P, VELK_FPS_24, VELK_FPS_24},  // offered from 2033 on
  };
  for (const auto& c : cases) {
    ProfileRecord p = TwoModes();
    p.VideoResolution2 = c.nResolution;
    p.VideoFrameRate2 = c.nRate;
    m_set.m_engine.SetScreenDataFromProfile(&p, FALSE);
    // The rules move the rate, not SetScreenDataFromProfile.
    m_set.m_engine.EnableDisableFields();
    ProfileRecord back;
    m_set.m_engine.GetScreenDataFromProfile(&back);
    EXPECT_EQ(back.VideoFrameRate2, c.nExpected) << c.nResolution << "/" << c.nRate;
    EXPECT_EQ(back.VideoFrameRate1, p.VideoFrameRate1) << "the other mode keeps its rate";
  }
}

// With motion detect off, its sensitivity and timeout choices are locked but their caption stays
// enabled. With loop recording off in mode 1, the G-sensor caption and its choices are locked.
TEST_F(VelkV2Binding, MiscRulesFollowMotionDetectAndLoopRecording) {
  ProfileRecord p = TwoModes();
  p.MotionDetect = 0;
  p.LoopRecord1 = 0;
  m_set.m_engine.SetScreenDataFromProfile(&p, FALSE);
  m_set.m_engine.EnableDisableFields();
  CDlgVelkV2Frame2& misc = m_set.m_frame2;
  EXPECT_FALSE(Enabled(misc, IDC_V2_SENSITIVITY_LOW) || Enabled(misc, IDC_V2_TIMEOUT_5M));
  EXPECT_TRUE(Enabled(misc, IDC_V2_SENSITIVITY_CAPTION));
  EXPECT_FALSE(Enabled(misc, IDC_V2_GSENSOR_CAPTION) || Enabled(misc, IDC_V2_GSENSOR_HIGH));
  m_set.Click(misc, IDC_V2_MOTION_ON);
  m_set.Click(m_set.m_vid1[0], IDC_V2_LOOP_ON);
  EXPECT_TRUE(Enabled(misc, IDC_V2_SENSITIVITY_LOW) && Enabled(misc, IDC_V2_TIMEOUT_5M));
  EXPECT_TRUE(Enabled(misc, IDC_V2_GSENSOR_CAPTION) && Enabled(misc, IDC_V2_GSENSOR_HIGH));
  // Disabling everything reaches all nine pages; enabling runs the rules again.
  m_set.m_engine.EnableAllFields(FALSE, TRUE);
  // Each page's first child stands as the sample for that page.
  for (CSettingsPage* pPage : m_set.Pages()) EXPECT_FALSE(::IsWindowEnabled(::GetWindow(pPage->m_hWnd, GW_CHILD)));
  // Enabling with TRUE runs the rules again, so 1080p still locks its 120 and 240 fps choices.
  m_set.m_engine.EnableAllFields(TRUE, TRUE);
  EXPECT_TRUE(Enabled(misc, IDC_V2_SENSITIVITY_LOW));
  EXPECT_FALSE(Enabled(m_set.m_vid1[0], IDC_V2_FPS_120)) << "1080p offers no 120 fps";
  EXPECT_FALSE(Enabled(m_set.m_vid1[0], IDC_V2_FPS_240)) << "1080p offers no 240 fps";
}

// Page 8 is the custom gains page. Typing 77 into the set 2 green edit copies into index 1 of each
// image page's green gains, while the set 1 red gain keeps 30.
TEST_F(VelkV2Binding, AGainTypedOnTheCustomPageReachesEveryImagePage) {
  ProfileRecord p = TwoModes();
  m_set.m_engine.SetScreenDataFromProfile(&p, TRUE);
  m_set.Show(8);
  m_set.Type(m_set.m_custom, IDC_V2_CWB2_GREEN_EDIT, L"77");
  for (CVelkImagePage* pPage :
       {static_cast<CVelkImagePage*>(&m_set.m_vid2[0]), static_cast<CVelkImagePage*>(&m_set.m_vid2[1]),
        static_cast<CVelkImagePage*>(&m_set.m_photo2)}) {
    EXPECT_EQ(pPage->m_nCustomGainG[1], 77);
    EXPECT_EQ(pPage->m_nCustomGainR[0], p.ImgWhiteBalRed1);
  }
  // The photo page shows the new gain at "Custom 2" once it is shown again.
  m_set.Show(7);
  // Page 7 is the photo image page, and stop 7 on it is Custom 2.
  m_set.ClickLabel(m_set.m_photo2, IDC_V2_WB_STOP7);
  EXPECT_EQ(m_set.Text(m_set.m_photo2, IDC_V2_GAIN_GREEN_EDIT), L"77");
  ProfileRecord back;
  m_set.m_engine.GetScreenDataFromProfile(&back);
  EXPECT_EQ(back.ImgWhiteBalGreen2, 77);

  // Text that is no number counts as 0 in the profile and in the copies.
  ::SetWindowTextW(m_set.Item(m_set.m_custom, IDC_V2_CWB1_RED_EDIT), L"abc");
  m_set.m_engine.UpdateCustomWBValues();
  m_set.m_engine.GetScreenDataFromProfile(&back);
  EXPECT_EQ(back.ImgWhiteBalRed1, 0);
  EXPECT_EQ(m_set.m_vid2[1].m_nCustomGainR[0], 0);
}

// With the remember flag the labels keep the custom gains, and a label stays empty while its gain
// matches the kept value.
TEST_F(VelkV2Binding, TheRememberFlagSetsTheCustomPagesSavedGains) {
  ProfileRecord p = TwoModes();
  m_set.m_engine.SetScreenDataFromProfile(&p, TRUE);
  m_set.Remember();
  m_set.Show(8);
  auto label = [this] {
    m_set.m_custom.UpdateWindow();
    testsupport::PumpPending();
    return m_set.Text(m_set.m_custom, IDC_V2_CWB3_BLUE_VALUE);
  };
  EXPECT_EQ(label(), L"");
  ProfileRecord other = p;
  other.ImgWhiteBalBlue3 = 5;
  // The rules' own refresh must not move what the labels remember.
  m_set.m_engine.SetScreenDataFromProfile(&other, FALSE);
  EXPECT_EQ(label(), std::to_wstring(p.ImgWhiteBalBlue3));
  // TRUE remembers 5 as the saved value, and the label empties again.
  m_set.m_engine.SetScreenDataFromProfile(&other, TRUE);
  EXPECT_EQ(label(), L"");
}

// Each format set on the basic page comes back; once that page's window is gone, the choice is 0.
TEST_F(VelkV2Binding, TheDateFormatChoiceComesFromTheShownBasicPage) {
  for (int nFormat : {0, 1, 2}) {
    ProfileRecord p;
    p.DateFormat = nFormat;
    m_set.m_engine.SetScreenDataFromProfile(&p, FALSE);
    EXPECT_EQ(m_set.m_engine.GetDateFormatChoice(), nFormat);
  }
  m_set.m_frame1.DestroyWindow();
  EXPECT_EQ(m_set.m_engine.GetDateFormatChoice(), 0);
}

// --- the engine against a simulated camera with layout 3 ---

class VelkV2Camera : public VelkV2Binding {
 protected:
  // Adds a simulated camera without clearing earlier ones and gives the page set's record its
  // firmware number; callers that attach more than once clear the webcams first.
  void Attach(const char* pszAnswer) {
    m_pCamera = sim::SimWebcam::MakeVelk(pszAnswer);
    m_webcams.Add(L"USB Camera", sim::WebcamDevicePath(L"2aad", L"6353"), L"", m_pCamera);
    ListWebcamDevices(&m_devices);
    m_set.m_info.nFirmwareVersion = sim::SimWebcam::VelkFirmware(pszAnswer);
  }
  sim::SimSystem m_system;
  sim::SimWebcams m_webcams;
  std::shared_ptr<sim::SimWebcam> m_pCamera;
  std::vector<CString> m_devices;
};

TEST_F(VelkV2Camera, ReadShowChangeWriteAndTheCameraHoldsWhatWasAsked) {
  // All three answers must give layout 3.
  for (const char* pszAnswer : {"XI2033", "XI2040", "XI.33"}) {
    m_webcams.Clear();
    Attach(pszAnswer);
    ASSERT_EQ(m_set.m_engine.GetParamLayout(), 3) << pszAnswer;
    ProfileRecord camera;
    ASSERT_EQ(m_set.m_engine.ReadFromCamera(L"1", &camera, m_devices, 0), 1) << pszAnswer;
    // The simulated camera's exposure byte reads as -2.
    EXPECT_EQ(camera.ImgExposure, -2) << "a signed byte reads as a signed value";
    m_set.m_engine.SetScreenDataFromProfile(&camera, TRUE);
    m_set.Remember();
    m_set.m_engine.EnableDisableFields();
    EXPECT_EQ(m_set.SliderPos(m_set.m_photo2, IDC_V2_EXPOSURE_SLIDER), -2);

    // The user sets the sharpness of mode 2 to -3 and a green gain of set 3.
    m_set.Show(5);
    m_set.Type(m_set.m_vid2[1], IDC_V2_SHARP_EDIT, L"-3");
    m_set.Show(8);
    m_set.Type(m_set.m_custom, IDC_V2_CWB3_GREEN_EDIT, L"201");
    ProfileRecord asked = camera;
    m_set.m_engine.GetScreenDataFromProfile(&asked);
    EXPECT_EQ(asked.Video2_Sharpness, -3);
    asked.TimeSync = 0;
    CString strDiff;
    ASSERT_EQ(m_set.m_engine.WriteToCamera(L"1", &asked, m_devices, 0, &strDiff), 1) << strDiff.str();
    // -3 goes out as the byte 0xFD at id 153, and 201 lands at id 184.
    EXPECT_EQ(m_pCamera->m_params[153], 0xFD) << pszAnswer;
    EXPECT_EQ(m_pCamera->m_params[184], 201) << pszAnswer;

    // A signed id that keeps another value is named with its sign.
    m_pCamera->m_storeInstead[153] = 0xF0;
    WebcamBoxes boxes;
    EXPECT_EQ(m_set.m_engine.WriteToCamera(L"1", &asked, m_devices, 0, &strDiff), 0);
    EXPECT_EQ(strDiff.str(), L"Param=Write/Read:\nSharpness_value2=-3/-16");
  }
}

// 300 is past an unsigned byte, 200 is past a signed one and -129 is below it. Each write must
// fail with a message quoting the row name, and neither selector 11 nor selector 13 may get a
// request.
TEST_F(VelkV2Camera, AValueOutsideItsByteFailsTheWriteBeforeAnythingIsSent) {
  Attach("XI2033");
  ProfileRecord camera;
  ASSERT_EQ(m_set.m_engine.ReadFromCamera(L"1", &camera, m_devices, 0), 1);
  struct Case {
    int R::*pField;
    int nValue;
    const wchar_t* pszName;
  } cases[] = {
      {&R::ImgWhiteBalRed1, 300, L"customer_wb1_rgain"},
      {&R::Video1_Sharpness, 200, L"Sharpness_value1"},
      {&R::ImgExposure, -129, L"Image_Exposure_val"},
  };
  for (const auto& c : cases) {
    ProfileRecord p = camera;
    p.TimeSync = 1;
    p.*c.pField = c.nValue;
    m_pCamera->m_requests.clear();
    WebcamBoxes boxes;
    EXPECT_EQ(m_set.m_engine.WriteToCamera(L"1", &p, m_devices, 0, nullptr), 0) << c.pszName;
    EXPECT_NE(boxes.Last().find(std::wstring(L"\"") + c.pszName + L"\""), std::wstring::npos) << boxes.Last();
    EXPECT_TRUE(m_pCamera->Requests(11).empty() && m_pCamera->Requests(13).empty()) << c.pszName;
  }
}

// Each fault stops a write partway. The message must begin with the write-failed text, name the
// first unwritten row followed by a comma, and end with the layout's last row and a period; a
// second write after the fault is cleared must complete.
TEST_F(VelkV2Camera, AFaultMidWriteNamesWhatWasNotWrittenAndWritingAgainCompletesIt) {
  Attach("XI2033");
  const auto& rows = GetVelkLayout(3).rows;
  ProfileRecord asked;
  ASSERT_EQ(m_set.m_engine.ReadFromCamera(L"1", &asked, m_devices, 0), 1);
  asked.Video1_Sharpness = -9;
  asked.ImgWhiteBalBlue2 = 33;
  asked.TimeSync = 0;
  struct Fault {
    const char* pszName;
    void (*on)(sim::SimWebcam&);
    // This is the expected first unwritten row: rows[39] when selector 11 fails from its 40th
    // write, and rows[50] when the camera is unplugged after 50 requests.
    size_t nFirstUnwritten;
  } faults[] = {
      {"selector 11 from its 40th write",
       [](sim::SimWebcam& c) {
         c.m_nFailSelector = 11;
         c.m_nFailSelectorFrom = 40;
       },
       39},
      {"unplugged after 50 requests", [](sim::SimWebcam& c) { c.m_nUnplugAfterRequests = 50; }, 50},
  };
  for (const auto& f : faults) {
    m_pCamera->m_requests.clear();
    f.on(*m_pCamera);
    WebcamBoxes boxes;
    EXPECT_EQ(m_set.m_engine.WriteToCamera(L"1", &asked, m_devices, 0, nullptr), 0) << f.pszName;
    const std::wstring text = boxes.Last();
    EXPECT_EQ(text.find(WebcamBoxes::String(IDS_WEBCAM_WRITE_FAILED)), 0u) << text;
    EXPECT_NE(text.find(AnsiToWide(rows[f.nFirstUnwritten].pszName).str() + L","), std::wstring::npos) << text;
    EXPECT_NE(text.find(AnsiToWide(rows.back().pszName).str() + L"."), std::wstring::npos) << text;
    m_pCamera->m_nFailSelector = 0;
    if (m_pCamera->m_bUnplugged) m_pCamera->Replug();
    // The device list is taken again after a replug and before writing.
    ListWebcamDevices(&m_devices);
    ASSERT_EQ(m_set.m_engine.WriteToCamera(L"1", &asked, m_devices, 0, nullptr), 1) << f.pszName;
    // -9 lands as 0xF7 at id 129, and the blue gain of 33 lands at id 182.
    EXPECT_EQ(m_pCamera->m_params[129], 0xF7);
    EXPECT_EQ(m_pCamera->m_params[182], 33);
  }
  // A silent camera fails the read-back and says so.
  m_pCamera->m_bSilent = true;
  WebcamBoxes boxes;
  EXPECT_EQ(m_set.m_engine.WriteToCamera(L"1", &asked, m_devices, 0, nullptr), 0);
  EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{WebcamBoxes::String(IDS_WEBCAM_READ_FAILED)});
}

// Saves a picture of each of the nine pages in tab order, under the name at the same index, with
// the stabilizer and the time stamp both on in mode 1.
TEST_F(VelkV2Camera, TheNinePagesInTheGallery) {
  Attach("XI2033");
  ProfileRecord camera;
  ASSERT_EQ(m_set.m_engine.ReadFromCamera(L"1", &camera, m_devices, 0), 1);
  camera.Video1_Stabilizer = 1;
  camera.TimeStamp1 = 1;
  camera.Video1_White_Balance = 6;
  camera.Video2_Sharpness = -40;
  m_set.m_engine.SetScreenDataFromProfile(&camera, TRUE);
  m_set.Remember();
  m_set.m_engine.EnableDisableFields();
  const wchar_t* names[] = {L"velkv2_frame1",     L"velkv2_frame2",     L"velkv2_vid1_mode1",
                            L"velkv2_vid2_mode1", L"velkv2_vid1_mode2", L"velkv2_vid2_mode2",
                            L"velkv2_photo1",     L"velkv2_photo2",     L"velkv2_customwb"};
  for (int i = 0; i < 9; ++i) m_set.Picture(i, names[i]);
}

}  // namespace
