// The later-firmware Orvian engine on its real pages: the screen mapping both ways, the
// firmware and value rules, sound only, the fixed rows, and the camera conversation.
#include "tests/engines/OrvianFW2Fixture.h"

#include <cstring>

#include "engines_ids.h"
#include "sim/SimOrvianFW2.h"
#include "tests/engines/EngineBoxes.h"
#include "tests/support/Gallery.h"
#include "controls/CMyButton.h"

namespace {

using Fixture = OrvianFW2Engine;

// Every field the pages show, set to a value of its own.
ProfileRecord Distinct() {
  // Starts from Plain, so the fields left alone here, such as PowerOnRecordExt and
  // VideoCustomTimeLapse1, keep values the rules accept. Every other field the pages show then
  // gets a value unlike Plain's.
  ProfileRecord p = Fixture::Plain();
  p.TimeSync = 0, p.DateFormat = 2, p.RecordLED = 0, p.PowerOnMode = 1, p.PowerOnRecord = 1, p.PowerOnDelay = 0;
  p.PowerOff = 3, p.PowerOffExtDelay = 3, p.USBCharging = 1, p.LensType = 2, p.Frequency = 1, p.FormatFileSystem = 1;
  p.MotionSensitivity = 2, p.MotionTimeout = 3, p.VideoOut = 1, p.VideoOutRatio = 0, p.Webcam = 1, p.WebcamFlip = 1;
  memcpy(p.FileName, "AB00", 4);
  strcpy(p.CustomID, "Cam 7");
  // TimeLapse 8 picks the custom interval. 1530 is expected back as 1 day, 1 hour and 30 minutes,
  // because 1440 + 60 + 30 = 1530.
  p.PhotoStamp = 1, p.PhotoFlip = 1, p.PhotoSize = 3, p.TimeLapse = 8, p.TimeLapseCustom = 1530;
  p.VideoFormat1 = 1, p.VideoFormat2 = 2, p.TimeStamp1 = 0, p.VideoResolution2 = 2, p.VideoFrameRate2 = 7;
  p.VideoQuality1 = 2, p.MovieWDR2 = 2, p.FlipVideo1 = 1, p.VideoLength2 = 3, p.VideoAOV1 = 1;
  // Sharpness and saturation get negative values, so the round trip covers signed values as well.
  p.ImgSharpness = -20, p.ImgExposure = 50, p.ImgContrast = 3, p.ImgSaturation = -128, p.ImgColorSetting = 2;
  p.ImgWhiteBal = 6, p.AEAWBLock = 2;
  // Each custom white-balance set gets its own run of numbers, so a swapped channel or a swapped
  // set would show.
  p.ImgWhiteBalRed1 = 301, p.ImgWhiteBalGreen1 = 302, p.ImgWhiteBalBlue1 = 303;
  p.ImgWhiteBalRed2 = 401, p.ImgWhiteBalGreen2 = 402, p.ImgWhiteBalBlue2 = 403;
  return p;
}

// Fills every page from one profile and reads the pages back. Each listed field must come back
// unchanged, so the mapping onto the pages and the mapping back agree.
TEST_F(OrvianFW2Engine, ScreenMappingGivesBackWhatItShows) {
  SetFirmware(2043);
  ProfileRecord p = Distinct();
  m_engine.ProfileToCustomWBTable(&p);
  m_engine.SetScreenDataFromProfile(&p);
  EXPECT_EQ(Text(m_photo, IDC_DAYS_EDIT), L"1");
  EXPECT_EQ(Text(m_photo, IDC_HOURS_EDIT), L"1");
  EXPECT_EQ(Text(m_photo, IDC_MINUTES_EDIT), L"30");
  EXPECT_EQ(Text(m_misc, IDC_FILENAME_EDIT), L"AB00");
  // PowerOnRecord 1 from Distinct and PowerOnRecordExt 1 from Plain together select the "both"
  // auto-record choice, so two profile fields feed one radio group.
  EXPECT_TRUE(Checked(m_basic, IDC_AUTOREC_BOTH));
  // q is what the pages give back, while p is still the profile that filled them.
  const ProfileRecord q = Screen();
  struct Field {
    const char* pszName;
    // A pointer to an int member, so one loop can compare any listed field of q against p.
    int ProfileRecord::*f;
  };
  using P = ProfileRecord;
  const Field fields[] = {
      {"TimeSync", &P::TimeSync},
      {"DateFormat", &P::DateFormat},
      {"RecordLED", &P::RecordLED},
      {"PowerOnMode", &P::PowerOnMode},
      {"PowerOnRecord", &P::PowerOnRecord},
      {"PowerOnRecordExt", &P::PowerOnRecordExt},
      {"PowerOnDelay", &P::PowerOnDelay},
      {"PowerOff", &P::PowerOff},
      {"PowerOffExtDelay", &P::PowerOffExtDelay},
      {"USBCharging", &P::USBCharging},
      {"LensType", &P::LensType},
      {"Frequency", &P::Frequency},
      {"FormatFileSystem", &P::FormatFileSystem},
      {"MotionSensitivity", &P::MotionSensitivity},
      {"MotionTimeout", &P::MotionTimeout},
      {"VideoOut", &P::VideoOut},
      {"VideoOutRatio", &P::VideoOutRatio},
      {"Webcam", &P::Webcam},
      {"WebcamFlip", &P::WebcamFlip},
      {"PhotoStamp", &P::PhotoStamp},
      {"PhotoFlip", &P::PhotoFlip},
      {"PhotoSize", &P::PhotoSize},
      {"TimeLapse", &P::TimeLapse},
      {"TimeLapseCustom", &P::TimeLapseCustom},
      {"VideoFormat1", &P::VideoFormat1},
      {"VideoFormat2", &P::VideoFormat2},
      {"TimeStamp1", &P::TimeStamp1},
      {"VideoResolution2", &P::VideoResolution2},
      {"VideoFrameRate2", &P::VideoFrameRate2},
      {"VideoQuality1", &P::VideoQuality1},
      {"MovieWDR2", &P::MovieWDR2},
      {"FlipVideo1", &P::FlipVideo1},
      {"VideoLength2", &P::VideoLength2},
      {"VideoAOV1", &P::VideoAOV1},
      {"VideoCustomTimeLapse1", &P::VideoCustomTimeLapse1},
      {"ImgSharpness", &P::ImgSharpness},
      {"ImgExposure", &P::ImgExposure},
      {"ImgContrast", &P::ImgContrast},
      {"ImgSaturation", &P::ImgSaturation},
      {"ImgColorSetting", &P::ImgColorSetting},
      {"ImgWhiteBal", &P::ImgWhiteBal},
      {"AEAWBLock", &P::AEAWBLock},
      {"ImgWhiteBalRed1", &P::ImgWhiteBalRed1},
      {"ImgWhiteBalBlue2", &P::ImgWhiteBalBlue2},
  };
  // The field name goes into the failure message, so a failed row names its field.
  for (const Field& f : fields) EXPECT_EQ(q.*f.f, p.*f.f) << f.pszName;
  // FileName holds four characters with no terminator, which is why memcmp is used here rather
  // than a string compare.
  EXPECT_EQ(memcmp(q.FileName, "AB00", 4), 0);
  EXPECT_STREQ(q.CustomID, "Cam 7");
}

// Every value lies outside the choices of its group. Each group is expected to check one fixed
// fallback rather than leave nothing checked.
TEST_F(OrvianFW2Engine, ValuesOutsideTheChoicesShowTheirGroupsFallback) {
  SetFirmware(2043);
  ProfileRecord p = Plain();
  p.TimeSync = 5, p.DateFormat = 9, p.RecordLED = 7, p.PowerOff = 9, p.PowerOffExtDelay = 9, p.VideoOutRatio = 7;
  p.MotionSensitivity = 9, p.MotionTimeout = 9, p.VideoLength1 = 9, p.VideoQuality1 = 9, p.TimeLapse = 13;
  p.VideoTimeLapse1 = 13, p.VideoFrameRate1 = 9, p.ImgColorSetting = 9, p.ImgWhiteBal = 9;
  m_engine.SetScreenDataFromProfile(&p);
  struct Case {
    CWnd* pPage;
    int nId;
  };
  const Case cases[] = {
      {&m_basic, IDC_SYNC_YES},          {&m_basic, IDC_DATEFMT_YYYY_MM_DD},   {&m_basic, IDC_RECLED_ON},
      {&m_basic, IDC_STANDBY_OFF},       {&m_basic, IDC_DISCONNECT_IMMEDIATE}, {&m_misc, IDC_TVOUT_4_3},
      {&m_misc, IDC_MOTIONSENS_NORMAL},  {&m_misc, IDC_MOTIONTIME_5S},         {&m_mode1, IDC_CLIP_MAX},
      {&m_mode1, IDC_DATARATE_STANDARD}, {&m_photo, IDC_PHOTOTL_OFF},          {&m_mode1, IDC_VIDTL_OFF},
      {&m_mode1, IDC_VIDFPS_30_FPS},
  };
  // The control id goes into the failure message, so a failure names the group.
  for (const Case& c : cases) EXPECT_TRUE(Checked(*c.pPage, c.nId)) << c.nId;
  // Colour setting 9 is expected to put its slider at 4, and white balance 9 to put its slider at
  // 0.
  EXPECT_EQ(m_page4.SliderPos(IDC_COLOR_SLIDER), 4);
  EXPECT_EQ(m_page4.SliderPos(IDC_WB_SLIDER), 0);
}

TEST_F(OrvianFW2Engine, FileNameIsFilledWithZerosAndFramerateFormatZeroKeepsTheOldRates) {
  SetFirmware(2043);
  ::SetDlgItemTextW(m_misc.m_hWnd, IDC_FILENAME_EDIT, L"AB");
  // Only "AB" was typed, and reading back pads it to four characters with '0'.
  EXPECT_EQ(memcmp(Screen().FileName, "AB00", 4), 0);

  ProfileRecord p = Plain();
  // With FramerateFormat 0, the same rate code 1 shows as 30 fps on the first video page and as 60
  // fps on the second. Plain uses format 1.
  p.FramerateFormat = 0;
  p.VideoFrameRate1 = p.VideoFrameRate2 = 1;
  m_engine.SetScreenDataFromProfile(&p);
  EXPECT_TRUE(Checked(m_mode1, IDC_VIDFPS_30_FPS));
  EXPECT_TRUE(Checked(m_mode2, IDC_VIDFPS_60_FPS));
}

TEST_F(OrvianFW2Engine, SoundOnlyBefore2005FallsBackToMov) {
  SetFirmware(2004);
  Show(Plain());
  // A profile made for newer firmware asks for sound only.
  ProfileRecord p = Plain();
  p.VideoFormat1 = 3;
  // Filling the pages checks sound only whatever the firmware is. Only EnableDisableFields then
  // moves the choice to MOV and disables the sound-only button, so the order of these two calls
  // matters.
  m_engine.SetScreenDataFromProfile(&p);
  ASSERT_TRUE(Checked(m_mode1, IDC_VIDFMT_WAV_SOUND_ONLY));
  m_engine.EnableDisableFields();
  EXPECT_TRUE(Checked(m_mode1, IDC_VIDFMT_MOV));
  EXPECT_FALSE(Checked(m_mode1, IDC_VIDFMT_WAV_SOUND_ONLY));
  EXPECT_FALSE(Enabled(m_mode1, IDC_VIDFMT_WAV_SOUND_ONLY));
}

TEST_F(OrvianFW2Engine, SoundOnlySavesThePageAndMp4BringsItBack) {
  SetFirmware(2010);
  ProfileRecord p = Plain();
  // Audio off, clip length 2 and data rate 2 are the values that sound only has to set aside and
  // that MP4 has to bring back.
  p.AudioVolume1 = 0;
  p.VideoLength1 = 2;
  p.VideoQuality1 = 2;
  Show(p);
  const int kTypes[] = {IDC_VIDFMT_MOV, IDC_VIDFMT_AVI, IDC_VIDFMT_MP4, IDC_VIDFMT_WAV_SOUND_ONLY};
  // Choosing sound only forces audio on and disables the low data rate. In the clip row, copy
  // control 4 is shown in place of the 10-minute button.
  Choose(m_mode1, {kTypes[0], kTypes[1], kTypes[2], kTypes[3]}, IDC_VIDFMT_WAV_SOUND_ONLY);
  EXPECT_TRUE(Checked(m_mode1, IDC_AUDIO_ON));
  EXPECT_FALSE(Enabled(m_mode1, IDC_DATARATE_LOW));
  EXPECT_TRUE(Enabled(m_mode1, IDC_VIDFMT_MP4));
  EXPECT_TRUE(m_mode1.m_aCopyClip[4].IsWindowVisible());
  EXPECT_FALSE(Visible(m_mode1, IDC_CLIP_10_MINS));
  // At 2010, sound only is stored as VideoFormat1 3 with AudioOnly1 0.
  ProfileRecord s = Screen();
  EXPECT_EQ(s.VideoFormat1, 3);
  EXPECT_EQ(s.AudioOnly1, 0);
  Picture(m_mode1, L"orvian_fw2_video_sound_only");

  // Leaving sound only restores audio off, the 10-minute clip and the low data rate that were set
  // aside, and enables the data-rate buttons again.
  Choose(m_mode1, {kTypes[0], kTypes[1], kTypes[2], kTypes[3]}, IDC_VIDFMT_MP4);
  EXPECT_TRUE(Checked(m_mode1, IDC_VIDFMT_MP4));
  EXPECT_TRUE(Checked(m_mode1, IDC_AUDIO_OFF));
  EXPECT_TRUE(Checked(m_mode1, IDC_CLIP_10_MINS));
  EXPECT_TRUE(Checked(m_mode1, IDC_DATARATE_LOW));
  EXPECT_TRUE(Enabled(m_mode1, IDC_DATARATE_LOW));

  // At 2007 the same choice is stored the other way, as AudioOnly1 1 with VideoFormat1 0.
  SetFirmware(2007);
  m_mode1.CheckOne({kTypes[0], kTypes[1], kTypes[2], kTypes[3]}, IDC_VIDFMT_WAV_SOUND_ONLY);
  s = Screen();
  EXPECT_EQ(s.AudioOnly1, 1);
  EXPECT_EQ(s.VideoFormat1, 0);
}

// Rate code 1 on the first video page moves the checks from 1080p to 720p and from wide to narrow,
// and disables both buttons. The second page, on Plain's rate 3, still offers 1080p.
TEST_F(OrvianFW2Engine, FastRatesLeaveOut1080pAndWide) {
  SetFirmware(2043);
  ProfileRecord p = Plain();
  p.VideoFrameRate1 = 1;
  p.VideoResolution1 = 0;
  p.VideoAOV1 = 1;
  Show(p);
  EXPECT_TRUE(Checked(m_mode1, IDC_VIDRES_1280X720_720P));
  EXPECT_FALSE(Enabled(m_mode1, IDC_VIDRES_1920X1080_1080P));
  EXPECT_TRUE(Checked(m_mode1, IDC_FOV_NARROW));
  EXPECT_FALSE(Enabled(m_mode1, IDC_FOV_WIDE));
  EXPECT_TRUE(Enabled(m_mode2, IDC_VIDRES_1920X1080_1080P));
}

// Before 2035, turning loop recording on cuts a 15-minute clip to 5 minutes and disables the
// 15-minute button. From 2035 the 15-minute choice stays, and either way turning loop off brings
// 15 back.
TEST_F(OrvianFW2Engine, LoopRecordingShortensTheClipUntil2035) {
  for (INT64 fw : {2030LL, 2035LL}) {
    SCOPED_TRACE(fw);
    SetFirmware(fw);
    ProfileRecord p = Plain();
    p.VideoLength1 = 3;
    Show(p);
    Choose(m_mode1, {IDC_LOOP_OFF, IDC_LOOP_ON}, IDC_LOOP_ON);
    EXPECT_TRUE(Checked(m_mode1, fw < 2035 ? IDC_CLIP_5_MINS : IDC_CLIP_15_MINS));
    EXPECT_EQ(Enabled(m_mode1, IDC_CLIP_15_MINS), fw >= 2035);
    Choose(m_mode1, {IDC_LOOP_OFF, IDC_LOOP_ON}, IDC_LOOP_OFF);
    EXPECT_TRUE(Checked(m_mode1, IDC_CLIP_15_MINS));
  }
}

TEST_F(OrvianFW2Engine, AutoRecordOffDisablesTheDisconnectDelay) {
  SetFirmware(2035);
  ProfileRecord p = Plain();
  // PowerOffExtDelay 1 shows as 10 seconds. Auto-record off sets it aside, checks Disabled and
  // disables the whole disconnect group, and external-only restores and enables the 10 seconds.
  p.PowerOffExtDelay = 1;
  Show(p);
  const std::initializer_list<int> autoRec = {IDC_AUTOREC_OFF, IDC_AUTOREC_BUTTON_ONLY, IDC_AUTOREC_EXTERNAL_ONLY,
                                              IDC_AUTOREC_BOTH};
  Choose(m_basic, autoRec, IDC_AUTOREC_OFF);
  EXPECT_TRUE(Checked(m_basic, IDC_DISCONNECT_DISABLED));
  for (int nId : {IDC_DISCONNECT_IMMEDIATE, IDC_DISCONNECT_10_SECS, IDC_DISCONNECT_30_SECS, IDC_DISCONNECT_60_SECS,
                  IDC_DISCONNECT_DISABLED, IDC_DISCONNECT_MOTION_DETECT})
    EXPECT_FALSE(Enabled(m_basic, nId)) << nId;
  Choose(m_basic, autoRec, IDC_AUTOREC_EXTERNAL_ONLY);
  EXPECT_TRUE(Checked(m_basic, IDC_DISCONNECT_10_SECS));
  EXPECT_TRUE(Enabled(m_basic, IDC_DISCONNECT_10_SECS));
}

// PowerOff 2 shows as 1 minute and TimeLapse 4 as 2 seconds. Motion detection forces both groups
// off and disables them, and turning it off restores both values.
TEST_F(OrvianFW2Engine, MotionDetectionTurnsStandbyAndPhotoTimeLapseOff) {
  SetFirmware(2043);
  ProfileRecord p = Plain();
  p.PowerOff = 2;
  p.TimeLapse = 4;
  Show(p);
  Choose(m_misc, {IDC_MOTION_OFF, IDC_MOTION_ON}, IDC_MOTION_ON);
  EXPECT_TRUE(Checked(m_basic, IDC_STANDBY_OFF));
  EXPECT_FALSE(Enabled(m_basic, IDC_STANDBY_OFF));
  EXPECT_TRUE(Checked(m_photo, IDC_PHOTOTL_OFF));
  EXPECT_FALSE(Enabled(m_photo, IDC_PHOTOTL_2S));
  Choose(m_misc, {IDC_MOTION_OFF, IDC_MOTION_ON}, IDC_MOTION_OFF);
  EXPECT_TRUE(Checked(m_basic, IDC_STANDBY_1_MIN));
  EXPECT_TRUE(Checked(m_photo, IDC_PHOTOTL_2S));
  EXPECT_FALSE(Enabled(m_misc, IDC_MOTIONSENS_HIGH));

  // Detection through "Power-Off Disconnect" only: the options are enabled (and grey).
  Choose(m_basic, {IDC_DISCONNECT_IMMEDIATE, IDC_DISCONNECT_MOTION_DETECT}, IDC_DISCONNECT_MOTION_DETECT);
  EXPECT_TRUE(Enabled(m_misc, IDC_MOTIONSENS_HIGH));
  EXPECT_TRUE(Enabled(m_misc, IDC_MOTIONTIME_60S));
  EXPECT_EQ(m_misc.Button(IDC_MOTIONSENS_HIGH)->m_clrNormal, RGB(0x42, 0x42, 0x42));
  Choose(m_misc, {IDC_MOTION_OFF, IDC_MOTION_ON}, IDC_MOTION_ON);
  EXPECT_EQ(m_misc.Button(IDC_MOTIONSENS_HIGH)->m_clrNormal, RGB(0, 0, 0));
}

TEST_F(OrvianFW2Engine, LongCustomIntervalsDisableTheSmallerFields) {
  SetFirmware(2043);
  ProfileRecord p = Plain();
  p.TimeLapse = 8;
  // 43200 is 30 days of 1440 minutes, so on the photo page only the days field stays enabled. The
  // video page's custom value leaves hours enabled and minutes disabled.
  p.TimeLapseCustom = 43200;
  p.VideoTimeLapse1 = 8;
  p.VideoCustomTimeLapse1 = 1440;
  Show(p);
  EXPECT_TRUE(Enabled(m_photo, IDC_DAYS_EDIT));
  EXPECT_FALSE(Enabled(m_photo, IDC_HOURS_EDIT));
  EXPECT_FALSE(Enabled(m_photo, IDC_MINUTES_SPIN));
  EXPECT_TRUE(Enabled(m_mode1, IDC_HOURS_EDIT));
  EXPECT_FALSE(Enabled(m_mode1, IDC_MINUTES_EDIT));
  EXPECT_FALSE(Enabled(m_mode2, IDC_HOURS_EDIT));  // no custom interval there
}

// With interval code 3 and rate code 1, the speedup reads 60X before 2035. From 2035, time lapse
// fixes 30 fps: the 60 fps button is hidden, rate copy control 5 is shown and the speedup drops to
// 30X. Audio on is disabled in both cases.
TEST_F(OrvianFW2Engine, TimeLapseFixesThirtyFpsFrom2035AndTheSpeedupFollows) {
  for (INT64 fw : {2030LL, 2035LL}) {
    SCOPED_TRACE(fw);
    SetFirmware(fw);
    ProfileRecord p = Plain();
    p.VideoTimeLapse1 = 3;
    p.VideoFrameRate1 = 1;
    Show(p);
    EXPECT_EQ(m_mode1.m_aCopyRate[5].IsWindowVisible() != FALSE, fw >= 2035);
    EXPECT_EQ(Visible(m_mode1, IDC_VIDFPS_60_FPS), fw < 2035);
    EXPECT_EQ(Text(m_mode1, IDC_SPEEDUP_CAPTION), fw >= 2035 ? L"Video speedup: 30X" : L"Video speedup: 60X");
    EXPECT_TRUE(m_mode1.m_aCopyAudio[0].IsWindowVisible());
    EXPECT_FALSE(Enabled(m_mode1, IDC_AUDIO_ON));
  }
  // A camera read shows the custom row in place of the long intervals; the picture shows that.
  m_mode1.ShowIntervalControls();
  Picture(m_mode1, L"orvian_fw2_video_timelapse");
}

TEST_F(OrvianFW2Engine, FirmwareRowsOfTheMiscAndBasicPages) {
  struct Case {
    INT64 nFirmware;
    bool bFileName, bFileSystem;
  };
  // Each case gives the firmware, whether the file-name edit is enabled (from 2040) and whether
  // the exFAT row is visible (hidden at 2015 only). Firmware 0 behaves like an early number.
  for (const Case& c : {Case{2039, false, true}, Case{2040, true, true}, Case{2015, false, false},
                        Case{2014, false, true}, Case{2016, false, true}, Case{0, false, true}}) {
    SCOPED_TRACE(c.nFirmware);
    SetFirmware(c.nFirmware);
    Show(Plain());
    EXPECT_EQ(Enabled(m_misc, IDC_FILENAME_EDIT), c.bFileName);
    EXPECT_EQ(Visible(m_basic, IDC_FILESYS_EXFAT), c.bFileSystem);
    EXPECT_FALSE(Visible(m_misc, IDC_CUSTOMID_EDIT));
  }
}

TEST_F(OrvianFW2Engine, EnableAllFieldsOffDisablesEveryControlAndRunsNoRule) {
  SetFirmware(2030);
  ProfileRecord p = Plain();
  // At 2030 with loop on, the rules would cut this 15-minute clip to 5 minutes.
  p.VideoLength1 = 3;
  p.LoopRecord1 = 1;
  m_engine.SetScreenDataFromProfile(&p);
  m_engine.EnableAllFields(FALSE, TRUE);
  // The check is still at 15, which shows that disabling every field ran no rule. Enabling again
  // runs the rules, so the clip drops to 5.
  EXPECT_TRUE(Checked(m_mode1, IDC_CLIP_15_MINS));  // no rule ran
  CWnd* pages[] = {&m_basic, &m_misc, &m_mode1, &m_mode2, &m_photo, &m_page4};
  // Walks only the direct children of each page through GetWindow.
  for (CWnd* pPage : pages)
    for (HWND h = ::GetWindow(pPage->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
      EXPECT_FALSE(::IsWindowEnabled(h)) << ::GetDlgCtrlID(h);
  m_engine.EnableAllFields(TRUE, TRUE);
  EXPECT_TRUE(Checked(m_mode1, IDC_CLIP_5_MINS));
  EXPECT_TRUE(Enabled(m_basic, IDC_SYNC_NO));
  // No time lapse is set, so the rate copy control stays disabled even after everything is
  // enabled.
  EXPECT_FALSE(m_mode1.m_aCopyRate[5].IsWindowEnabled());
}

TEST_F(OrvianFW2Engine, AValueKeptForOneProfileNeverLandsInTheNext) {
  SetFirmware(2043);
  ProfileRecord first = Plain();
  first.PowerOff = 3;
  Show(first);
  // Starting motion detection sets aside the first profile's PowerOff 3. Showing a new profile
  // must drop that value, so turning motion off restores the second profile's own 30 seconds.
  Choose(m_misc, {IDC_MOTION_OFF, IDC_MOTION_ON}, IDC_MOTION_ON);  // "2 Mins." is set aside
  ProfileRecord second = Plain();
  second.PowerOff = 1;
  Show(second);
  Choose(m_misc, {IDC_MOTION_OFF, IDC_MOTION_ON}, IDC_MOTION_OFF);
  EXPECT_TRUE(Checked(m_basic, IDC_STANDBY_30_SECS));
}

TEST_F(OrvianFW2Engine, CompareProfileLooksAtTheCustomSetsOnly) {
  ProfileRecord p = Plain();
  p.ImgWhiteBalRed2 = 300;
  m_engine.ProfileToCustomWBTable(&p);
  // Only table entries holding custom sets are compared, and entry 6 holds custom set 2. A change
  // in entry 6 returns 1, a change in entry 2 is ignored, and an engine without pages returns 0.
  EXPECT_EQ(m_engine.CompareProfile(p.WBGainTable), 0);
  m_page4.m_aWBGains[6].r = 301;
  EXPECT_EQ(m_engine.CompareProfile(p.WBGainTable), 1);
  m_page4.m_aWBGains[6].r = 300;
  m_page4.m_aWBGains[2].r = 999;
  EXPECT_EQ(m_engine.CompareProfile(p.WBGainTable), 0);
  CMySettingsOrvianFW2 unwired;
  EXPECT_EQ(unwired.CompareProfile(p.WBGainTable), 0);
}

// The first '$' in the template becomes the factor, and any later '$' stays as it is. No '$',
// interval code 0 or rate code 9 gives empty text.
TEST_F(OrvianFW2Engine, SpeedupText) {
  SetFirmware(2043);
  struct Case {
    const wchar_t* pszTemplate;
    int nInterval, nRate, nCustom;
    const wchar_t* pszText;
  };
  const Case cases[] = {
      {L"Video speedup: $X", 3, 3, 0, L"Video speedup: 30X"},
      {L"Video speedup: $X", 1, 3, 0, L"Video speedup: 7.5X"},
      {L"Video speedup: $X", 2, 2, 0, L"Video speedup: 25X"},
      {L"Video speedup: $X", 8, 3, 2, L"Video speedup: 3600X"},
      {L"Video speedup: $X", 12, 8, 0, L"Video speedup: 18000X"},
      {L"Video speedup: $X", 0, 3, 0, L""},
      {L"Video speedup: $X", 3, 9, 0, L""},
      {L"no place", 3, 3, 0, L""},
      {L"$ and $", 4, 4, 0, L"50 and $"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(m_engine.FormatTimeLapseFactor(c.pszTemplate, c.nInterval, c.nRate, c.nCustom), CString(c.pszText))
        << c.nInterval << " " << c.nRate;
  // At 2001 the custom code 2 is 60 s instead of the larger value at 2043, so the factor halves
  // from 3600 to 1800. Rate code 3 therefore counts 30 frames per second.
  SetFirmware(2001);  // the custom code means 60 s there
  EXPECT_EQ(m_engine.FormatTimeLapseFactor(L"$", 8, 3, 2), CString(L"1800"));
}

class OrvianFW2Camera : public OrvianFW2Engine {
 protected:
  void SetUp() override {
    OrvianFW2Engine::SetUp();
    SetFirmware(2043);
    // The simulated camera is mounted as USB drive O:, and the read and write tests reach it
    // through the path "O:".
    m_camera = std::make_shared<sim::SimOrvianFW2Camera>(2043, std::vector<INT32>{0, 1, 3});
    m_system.AddUsbDrive(L'O', sim::kOrvianVid, sim::kOrvianPid, 4, sim::SimVolumes::Drive(), m_camera);
  }
  sim::SimSystem m_system;
  std::shared_ptr<sim::SimOrvianFW2Camera> m_camera;
};

TEST_F(OrvianFW2Camera, ReadFillsTheProfileAndTheCustomGains) {
  // Word 56 of layout 16 holds custom set 1. 0x1904012C packs red 300 in the low ten bits, green
  // 256 from bit 10 and blue 400 from bit 20.
  m_camera->SetWord(56, 0x1904012C);  // custom set 1
  m_camera->SetGains(3, 197, 256, 583);
  ProfileRecord p;
  ASSERT_EQ(m_engine.ReadFromCamera(L"O:", &p), 1);
  EXPECT_EQ(p.PowerOnMode, 1);
  EXPECT_EQ(p.VideoResolution1, 1);
  EXPECT_EQ(p.ImgWhiteBalRed1, 300);
  // Custom set 1 lands in table entry 5, marked enabled. The gains given for entry 3 come back
  // with enabled 0, and the advanced page already shows entry 5's red.
  EXPECT_EQ(p.WBGainTable[5].enabled, 1);
  EXPECT_EQ(p.WBGainTable[5].b, 400);
  EXPECT_EQ(p.WBGainTable[3].enabled, 0);
  EXPECT_EQ(p.WBGainTable[3].b, 583);
  EXPECT_EQ(m_page4.m_aWBGains[5].r, 300);

  // The values on the pages, as the main dialog shows them after a read.
  for (int i = 0; i < kWbGainTableSize; ++i) m_host.m_cameraGains[i] = p.WBGainTable[i];
  m_engine.SetScreenDataFromProfile(&p);
  m_engine.EnableAllFields(TRUE, TRUE);
  Picture(m_basic, L"orvian_fw2_read_basic");
  Picture(m_misc, L"orvian_fw2_read_misc");
  Picture(m_mode1, L"orvian_fw2_read_mode1");
  Picture(m_mode2, L"orvian_fw2_read_mode2");
  Picture(m_photo, L"orvian_fw2_read_photo");
  Picture(m_page4, L"orvian_read_advanced");
}

TEST_F(OrvianFW2Camera, WriteStoresTheRecordAndComparesTheReadBack) {
  ProfileRecord p = Distinct();
  // TimeSync 1 also sets the camera clock, six bytes on the simulated camera. strMismatch starts
  // as "x" to prove that a good write empties it.
  p.TimeSync = 1;
  CString strMismatch = L"x";
  EXPECT_EQ(m_engine.WriteToCamera(L"O:", &p, &strMismatch), 1);
  EXPECT_TRUE(strMismatch.IsEmpty());
  // 256 bytes is the layout 16 record, and word 27 in it is PhotoSize.
  EXPECT_EQ(m_camera->m_record.size(), 256u);
  EXPECT_EQ(m_camera->Word(27), 3);  // photo size
  EXPECT_EQ(m_camera->m_clock.size(), 6u);

  // Byte offset 8 is word 2, so the compare text opens with DefaultMode and the 1 that Distinct
  // wrote.
  m_camera->m_nReadBackDiffersAt = 4 * 2;  // the power-on mode word
  EXPECT_EQ(m_engine.WriteToCamera(L"O:", &p, &strMismatch), 0);
  EXPECT_EQ(strMismatch.Find(L"Param=Write/Read:\nDefaultMode=1/"), 0);

  m_camera->m_nReadBackDiffersAt = -1;
  const std::vector<BYTE> stored = m_camera->m_record;
  // After a sense fault during the write, one refused message is shown and the stored record stays
  // as it was.
  m_camera->m_faults.push_back({true, 3, 1, sim::SimFault::kSense});
  p.PowerOnMode = 2;
  EngineBoxes boxes;
  EXPECT_EQ(m_engine.WriteToCamera(L"O:", &p, &strMismatch), 0);
  EXPECT_EQ(boxes.Only(), EngineBoxes::Message(IDS_ENGINE_WRITE_REFUSED));
  EXPECT_EQ(m_camera->m_record, stored);
}

}  // namespace
