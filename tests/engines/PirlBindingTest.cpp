// The Pirl engine on its real pages: values by firmware, the enable and show rules, the
// frame-rate correction, and the pictures of the five pages.
#include <gtest/gtest.h>

#include "PirlPageHost.h"
#include "engines/webcam/CMySettingsPirl1.h"

namespace {

// The pages with the engine bound to them as the main dialog binds it.
struct BoundPirlPages : PirlPageSet {
  explicit BoundPirlPages(long long nFirmware) : PirlPageSet(nFirmware) {
    m_engine.m_pCameraInfo = &m_info;
    m_engine.m_pPirl1Frame1 = &m_frame1;
    m_engine.m_pPirl1Frame2 = &m_frame2;
    m_engine.m_pPirl1Vid1 = &m_vid1;
    m_engine.m_pPirl1Photo = &m_photo;
    m_engine.m_pPirl1Adv = &m_adv;
    // Every change the host reports reruns the rules, which is how a Click in the tests below
    // enables or disables fields at once.
    m_host.m_onCheckModified = [this] { m_engine.EnableDisableFields(); };
  }
  // The profile on the pages, read back through the engine.
  ProfileRecord Screen() {
    ProfileRecord p;
    // GetScreenDataFromProfile fills p from the pages, so a default record comes back holding what
    // the pages show.
    m_engine.GetScreenDataFromProfile(&p);
    return p;
  }
  CMySettingsPirl1 m_engine;
};

class PirlBinding : public ::testing::Test {
 protected:
  // The pages of a camera with this firmware, showing the profile.
  void Make(long long nFirmware) {
    // The old set is destroyed before the new one is built, so only one set of pages exists at a
    // time.
    m_pSet.reset();
    m_pSet = std::make_unique<BoundPirlPages>(nFirmware);
    m_pSet->SetFirmware(nFirmware);
  }
  void Put(const ProfileRecord& p) { m_pSet->m_engine.SetScreenDataFromProfile(&p); }
  void Rules() { m_pSet->m_engine.EnableAllFields(TRUE, TRUE); }
  bool Checked(CWnd& page, int nId) { return m_pSet->Checked(page, nId); }
  bool Visible(CWnd& page, int nId) { return m_pSet->Shown(page, nId); }
  bool Enabled(CWnd& page, int nId) { return m_pSet->Enabled(page, nId); }
  BoundPirlPages& Set() { return *m_pSet; }

  std::unique_ptr<BoundPirlPages> m_pSet;
};

TEST_F(PirlBinding, AProfileGoesOnThePagesAndComesBackUnchanged) {
  // Firmware 51 and 52 lie on either side of the file-type threshold and 90 is where Italian and
  // full screen return, so the mapping is checked across those rules.
  for (long long v : {51LL, 52LL, 90LL}) {
    SCOPED_TRACE(v);
    Make(v);
    ProfileRecord p;
    p.TimeSync = 0, p.RecordLED = 0, p.TimeStamp1 = 2, p.FlipVideo1 = 1, p.Frequency = 1, p.VideoOut = 1;
    p.VideoOutFullScreen = 1, p.DateFormat = 2, p.PowerOff = 4, p.PowerOnRecordExt = 1, p.OSDLanguage = 5;
    p.MotionDetect = 1, p.MotionSensitivity = 2, p.MotionTimeout = 5, p.ExternalMic = 1;
    p.AudioOnly1 = 1, p.ImageStabilizer = 1, p.LoopRecord1 = 1, p.VideoOSD = 1, p.VideoFormat1 = 1;
    p.VideoResolution1 = PIRL_RES_720P, p.VideoFrameRate1 = VELK_FPS_60, p.VideoResolution2 = PIRL_RES_WVGA;
    p.VideoFrameRate2 = VELK_FPS_240, p.VideoQuality1 = 0, p.VideoLength1 = 3, p.VideoAOV1 = 1;
    p.PhotoSize = 4, p.PhotoQuality = 0, p.TimeLapse = 5, p.TimeLapseLength = 6, p.PowerBurst = 3;
    p.ShutterMode = 3, p.PhotoOSD = 1, p.ImgSharpness = 2, p.ImgExposure = 12, p.ImgSaturation = 0;
    p.ImgWhiteBal = 4, p.AEAWBLock = 3, p.Metering = 4;
    Put(p);
    const ProfileRecord back = Set().Screen();
    for (auto field : {&ProfileRecord::TimeSync,           &ProfileRecord::RecordLED,
                       &ProfileRecord::TimeStamp1,         &ProfileRecord::FlipVideo1,
                       &ProfileRecord::Frequency,          &ProfileRecord::VideoOut,
                       &ProfileRecord::VideoOutFullScreen, &ProfileRecord::DateFormat,
                       &ProfileRecord::PowerOff,           &ProfileRecord::PowerOnRecordExt,
                       &ProfileRecord::OSDLanguage,        &ProfileRecord::MotionDetect,
                       &ProfileRecord::MotionSensitivity,  &ProfileRecord::MotionTimeout,
                       &ProfileRecord::ExternalMic,        &ProfileRecord::AudioOnly1,
                       &ProfileRecord::ImageStabilizer,    &ProfileRecord::LoopRecord1,
                       &ProfileRecord::VideoOSD,           &ProfileRecord::VideoFormat1,
                       &ProfileRecord::VideoResolution1,   &ProfileRecord::VideoFrameRate1,
                       &ProfileRecord::VideoResolution2,   &ProfileRecord::VideoFrameRate2,
                       &ProfileRecord::VideoQuality1,      &ProfileRecord::VideoLength1,
                       &ProfileRecord::VideoAOV1,          &ProfileRecord::PhotoSize,
                       &ProfileRecord::PhotoQuality,       &ProfileRecord::TimeLapse,
                       &ProfileRecord::TimeLapseLength,    &ProfileRecord::PowerBurst,
                       &ProfileRecord::ShutterMode,        &ProfileRecord::PhotoOSD,
                       &ProfileRecord::ImgSharpness,       &ProfileRecord::ImgExposure,
                       &ProfileRecord::ImgSaturation,      &ProfileRecord::ImgWhiteBal,
                       &ProfileRecord::AEAWBLock,          &ProfileRecord::Metering})
      EXPECT_EQ(back.*field, p.*field);
    // The date-format choice shown is 2, the DateFormat put on the pages.
    EXPECT_EQ(Set().m_engine.GetDateFormatChoice(), 2);
  }
}

TEST_F(PirlBinding, ValuesWithoutAChoiceShowTheGroupsStandIn) {
  Make(90);
  const struct {
    int ProfileRecord::*pField;
    int nValue;
    int nShown;
    int nReadBack;
  } cases[] = {
      {&ProfileRecord::TimeSync, 2, IDC_P1_SYNC_YES, 1},
      {&ProfileRecord::FlipVideo1, 2, IDC_P1_ROTATE_NO, 0},
      {&ProfileRecord::MotionTimeout, 6, IDC_P1_TIMEOUT_30S, 2},
      {&ProfileRecord::MotionTimeout, -1, IDC_P1_TIMEOUT_30S, 2},
      {&ProfileRecord::PhotoSize, 9, IDC_P1_PHOTOSIZE_1920, 3},
      {&ProfileRecord::VideoLength1, 6, IDC_P1_CLIP_MAX, 5},
      {&ProfileRecord::Metering, 7, IDC_P1_METERING_MULTI, 1},
  };
  for (const auto& c : cases) {
    ProfileRecord p;
    p.*c.pField = c.nValue;
    Put(p);
    HWND h = nullptr;
    // The table does not say which page holds the button, so every page is searched and the first
    // one that has it is used.
    for (CSettingsPage* page : Set().Pages())
      if (!h) h = ::GetDlgItem(page->m_hWnd, c.nShown);
    ASSERT_TRUE(h) << c.nShown;
    EXPECT_EQ(::SendMessageW(h, BM_GETCHECK, 0, 0), BST_CHECKED) << c.nShown;
    EXPECT_EQ(Set().Screen().*c.pField, c.nReadBack) << c.nShown;
  }
  // With nothing checked a group reads its stand-in.
  ProfileRecord timeout;
  timeout.MotionTimeout = 2;
  Put(timeout);
  ::SendMessageW(Set().Item(Set().m_frame2, IDC_P1_TIMEOUT_30S), BM_SETCHECK, BST_UNCHECKED, 0);
  EXPECT_EQ(Set().Screen().MotionTimeout, 2);
  ProfileRecord p;
  // AEAWBLock 1 is expected to check both lock boxes, while white balance 5 and exposure 13 are
  // expected at slider positions 0 and 6.
  p.AEAWBLock = 1, p.ImgWhiteBal = 5, p.ImgExposure = 13;
  Put(p);
  EXPECT_TRUE(Checked(Set().m_adv, IDC_P1_LOCK_EXPOSURE) && Checked(Set().m_adv, IDC_P1_LOCK_WB));
  EXPECT_EQ(Set().SliderPos(Set().m_adv, IDC_P1_WB_SLIDER), 0);
  EXPECT_EQ(Set().SliderPos(Set().m_adv, IDC_P1_EXPOSURE_SLIDER), 6);
  EXPECT_EQ(Set().Screen().AEAWBLock, 1);
}

TEST_F(PirlBinding, FirmwareDecidesWhatAValueMeans) {
  struct Case {
    long long v;
    int ProfileRecord::*pField;
    int nValue;
    int nPageIndex;
    int nChecked;
    int nReadBack;
  };
  // The same number means different buttons. VideoFormat1 0 is AVI only on 52 and MOV on 51 and
  // 53, and on 53 the value 2 shows MP4 yet reads back 1. AudioOnly1 2 is off on 81 but medium on
  // 82, and a quality of 3 is Extreme on 75 but Normal, read back as 2, on 74.
  const Case cases[] = {
      {52, &ProfileRecord::VideoFormat1, 0, PirlPageSet::kVid1, IDC_P1_FILETYPE_AVI, 0},
      {51, &ProfileRecord::VideoFormat1, 0, PirlPageSet::kVid1, IDC_P1_FILETYPE_MOV, 0},
      {53, &ProfileRecord::VideoFormat1, 0, PirlPageSet::kVid1, IDC_P1_FILETYPE_MOV, 0},
      {52, &ProfileRecord::VideoFormat1, 1, PirlPageSet::kVid1, IDC_P1_FILETYPE_MOV, 1},
      {53, &ProfileRecord::VideoFormat1, 2, PirlPageSet::kVid1, IDC_P1_FILETYPE_MP4, 1},
      {81, &ProfileRecord::AudioOnly1, 2, PirlPageSet::kVid1, IDC_P1_AUDIO_OFF, 0},
      {82, &ProfileRecord::AudioOnly1, 2, PirlPageSet::kVid1, IDC_P1_AUDIO_MEDIUM, 2},
      {74, &ProfileRecord::VideoQuality1, 3, PirlPageSet::kVid1, IDC_P1_VIDQ_NORMAL, 2},
      {75, &ProfileRecord::VideoQuality1, 3, PirlPageSet::kVid1, IDC_P1_VIDQ_EXTREME, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    Make(c.v);
    ProfileRecord p;
    p.*c.pField = c.nValue;
    Put(p);
    Rules();
    CWnd& page = *Set().Pages()[c.nPageIndex];
    EXPECT_TRUE(Checked(page, c.nChecked)) << c.nChecked;
    // The checked button must also be visible, since some choices are hidden on some firmware.
    EXPECT_TRUE(Visible(page, c.nChecked)) << c.nChecked;
    EXPECT_EQ(Set().Screen().*c.pField, c.nReadBack);
  }
  // "*Extreme Fine" checked by hand on older firmware still reads "Normal".
  Make(74);
  ::SendMessageW(Set().Item(Set().m_vid1, IDC_P1_VIDQ_NORMAL), BM_SETCHECK, BST_UNCHECKED, 0);
  ::SendMessageW(Set().Item(Set().m_vid1, IDC_P1_VIDQ_EXTREME), BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(Set().Screen().VideoQuality1, 2);
}

TEST_F(PirlBinding, SharpnessScaleFollowsTheFirmware) {
  for (auto c : {std::pair<long long, int>{66, 1}, {67, 3}, {0, 1}}) {
    SCOPED_TRACE(c.first);
    Make(c.first);
    ProfileRecord p;
    p.ImgSharpness = 3;
    Put(p);
    // With firmware 0 and below 67, the slider runs to 2 and sharpness 3 sits at position 1. From
    // 67 on it runs to 4 and position equals value.
    EXPECT_EQ(::SendMessageW(Set().Item(Set().m_adv, IDC_P1_SHARP_SLIDER), TBM_GETRANGEMAX, 0, 0),
              c.first >= 67 ? 4 : 2);
    EXPECT_EQ(Set().SliderPos(Set().m_adv, IDC_P1_SHARP_SLIDER), c.second);
  }
  // Another camera on the same pages: the engine fits the scale again.
  Set().m_info.nFirmwareVersion = 67;
  ProfileRecord p;
  p.ImgSharpness = 4;
  Put(p);
  EXPECT_EQ(Set().SliderPos(Set().m_adv, IDC_P1_SHARP_SLIDER), 4);
  EXPECT_EQ(Set().Screen().ImgSharpness, 4);
}

TEST_F(PirlBinding, EnableRulesByFirmware) {
  struct Case {
    long long v;
    bool bItaliano, bFullScreen, bFileType, bFieldOfView, bAdvanced, bAvi, bExtreme;
  };
  // Firmware 0 enables Italian and no other version-bound control. AVI is visible only on 52, and
  // the advanced controls start at 52, field of view at 53, Extreme at 89, and full screen at 90.
  // The exposure slider is enabled in every case.
  const Case cases[] = {
      {0, true, false, false, false, false, false, false}, {51, false, false, false, false, false, false, false},
      {52, false, false, true, false, true, true, false},  {53, false, false, true, true, true, false, false},
      {89, false, false, true, true, true, false, true},   {90, true, true, true, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    Make(c.v);
    Rules();
    BoundPirlPages& s = Set();
    EXPECT_EQ(Enabled(s.m_frame1, IDC_P1_LANG_IT), c.bItaliano);
    EXPECT_EQ(Enabled(s.m_frame1, IDC_P1_TVFULL_NORMAL), c.bFullScreen);
    EXPECT_EQ(Enabled(s.m_frame1, IDC_P1_TVFULL_FULL), c.bFullScreen);
    EXPECT_EQ(Enabled(s.m_vid1, IDC_P1_FILETYPE_MP4), c.bFileType);
    EXPECT_EQ(Enabled(s.m_vid1, IDC_P1_FOV_NARROW), c.bFieldOfView);
    EXPECT_EQ(Enabled(s.m_adv, IDC_P1_SHARP_SLIDER), c.bAdvanced);
    EXPECT_EQ(Enabled(s.m_adv, IDC_P1_LOCK_WB), c.bAdvanced);
    EXPECT_EQ(Enabled(s.m_adv, IDC_P1_METERING_LOWER), c.bAdvanced);
    EXPECT_TRUE(Enabled(s.m_adv, IDC_P1_EXPOSURE_SLIDER));
    EXPECT_EQ(Visible(s.m_vid1, IDC_P1_FILETYPE_AVI), c.bAvi);
    EXPECT_EQ(Visible(s.m_vid1, IDC_P1_VIDQ_EXTREME), c.bExtreme);
    // Disabling hides "AVI" whatever the firmware.
    s.m_engine.EnableAllFields(FALSE, FALSE);
    EXPECT_FALSE(Visible(s.m_vid1, IDC_P1_FILETYPE_AVI));
    // The same call also disables the Basic page's sync choice.
    EXPECT_FALSE(Enabled(s.m_frame1, IDC_P1_SYNC_NO));
  }
}

TEST_F(PirlBinding, MotionChoicesNeedTheFirmwareAndMotionDetectOn) {
  for (auto c : {std::pair<long long, bool>{74, true}, {75, false}, {75, true}}) {
    Make(c.first);
    ProfileRecord p;
    p.MotionDetect = c.second ? 1 : 0;
    Put(p);
    Rules();
    // The choices need both firmware 75 or later and motion detection on, while the caption needs
    // only the firmware.
    const bool bWant = c.first >= 75 && c.second;
    EXPECT_EQ(Enabled(Set().m_frame2, IDC_P1_TIMEOUT_5M), bWant) << c.first << c.second;
    EXPECT_EQ(Enabled(Set().m_frame2, IDC_P1_SENSITIVITY_LOW), bWant) << c.first << c.second;
    EXPECT_EQ(Enabled(Set().m_frame2, IDC_P1_TIMEOUT_CAPTION), c.first >= 75);
  }
  // Switching motion detection on by the mouse enables the choices at once.
  Set().Click(Set().m_frame2, IDC_P1_MOTION_ON);
  EXPECT_TRUE(Enabled(Set().m_frame2, IDC_P1_TIMEOUT_5M));
}

TEST_F(PirlBinding, FrameRatesFollowTheResolutionAndTheFirmware) {
  Make(51);
  ProfileRecord p;
  p.VideoResolution1 = PIRL_RES_1080P, p.VideoFrameRate1 = VELK_FPS_24;
  p.VideoResolution2 = PIRL_RES_720P, p.VideoFrameRate2 = VELK_FPS_120;
  Put(p);
  Rules();
  BoundPirlPages& s = Set();
  // On 51, 1080p offers only 60 and 30, so the profile's 24 fps is replaced by 60 and reads back
  // as 60.
  EXPECT_TRUE(Checked(s.m_vid1, IDC_P1_FPS1_60));
  EXPECT_EQ(s.Screen().VideoFrameRate1, VELK_FPS_60);
  // Listed in VELK_FPS order, so the indexes of enabled buttons can be compared with the rate
  // constants directly.
  const int anMode1[] = {IDC_P1_FPS1_240, IDC_P1_FPS1_120, IDC_P1_FPS1_60, IDC_P1_FPS1_30, IDC_P1_FPS1_100,
                         IDC_P1_FPS1_50,  IDC_P1_FPS1_48,  IDC_P1_FPS1_25, IDC_P1_FPS1_24};
  std::vector<int> enabled;
  for (int i = 0; i < 9; ++i)
    if (Enabled(s.m_vid1, anMode1[i])) enabled.push_back(i);
  EXPECT_EQ(enabled, (std::vector<int>{VELK_FPS_60, VELK_FPS_30}));
  // On this firmware mode 2 at 720p is expected to offer 60 but not 100.
  EXPECT_TRUE(Enabled(s.m_vid1, IDC_P1_FPS2_60));
  EXPECT_FALSE(Enabled(s.m_vid1, IDC_P1_FPS2_100));
  // From 52 on 1080p offers six rates; choosing 1440p by the mouse leaves and selects 30 fps.
  Make(52);
  Put(p);
  Rules();
  // From 52 on, the profile's 24 fps is kept as it is.
  EXPECT_TRUE(Checked(Set().m_vid1, IDC_P1_FPS1_24));
  EXPECT_TRUE(Enabled(Set().m_vid1, IDC_P1_FPS1_48));
  // The host's change hook reruns the rules after this click, so the 30 fps choice and the
  // disabled rates are checked without calling Rules.
  Set().Click(Set().m_vid1, IDC_P1_RES2_1440P);
  EXPECT_TRUE(Checked(Set().m_vid1, IDC_P1_FPS2_30));
  for (int nId : {IDC_P1_FPS2_240, IDC_P1_FPS2_120, IDC_P1_FPS2_60, IDC_P1_FPS2_24})
    EXPECT_FALSE(Enabled(Set().m_vid1, nId)) << nId;
  EXPECT_TRUE(Enabled(Set().m_vid1, IDC_P1_FPS2_30));
}

TEST_F(PirlBinding, AbsentPagesAreSkippedAndKeepTheirFields) {
  Make(90);
  BoundPirlPages& s = Set();
  s.m_engine.m_pPirl1Frame1 = nullptr;
  s.m_engine.m_pPirl1Adv = nullptr;
  ProfileRecord p;
  p.DateFormat = 2;
  p.ImgSaturation = 11;
  s.m_engine.GetScreenDataFromProfile(&p);
  // Fields of detached pages are left as the caller filled them.
  EXPECT_EQ(p.DateFormat, 2);
  EXPECT_EQ(p.ImgSaturation, 11);
  // Without the Basic page there is no date-format choice to read, and the result is 0.
  EXPECT_EQ(s.m_engine.GetDateFormatChoice(), 0);
  s.m_engine.EnableDisableFields();  // no Basic page: nothing to do
  // A null profile is also accepted, and the test expects only that the call returns.
  s.m_engine.SetScreenDataFromProfile(nullptr);
}

TEST_F(PirlBinding, PicturesOfTheFivePages) {
  const wchar_t* const names[] = {L"frame1", L"frame2", L"vid1", L"photo", L"adv"};
  for (long long v : {51LL, 90LL}) {
    Make(v);
    ProfileRecord p;
    // MotionDetect 1 leaves the motion choices enabled in the 90 pictures, while on 51 they stay
    // disabled because that firmware is below 75.
    p.VideoResolution1 = PIRL_RES_1080P, p.VideoFrameRate1 = VELK_FPS_30, p.MotionDetect = 1, p.AudioOnly1 = 1;
    Put(p);
    Rules();
    for (int n = 0; n < 5; ++n) Set().Picture(n, L"pirl1_" + std::wstring(names[n]) + (v == 51 ? L"_051" : L"_090"));
  }
}

}  // namespace
