// The #16 engine on its real pages: the screen mapping both ways, the rules that enable
// groups and force values while keeping the user's, and the camera conversation.
#include "tests/engines/Ri16Fixture.h"

#include <cstring>
#include <vector>

#include "engines_ids.h"
#include "sim/SimRi16.h"
#include "tests/engines/EngineBoxes.h"

namespace {

using Fixture = Ri16Engine;
using P = ProfileRecord;

// These are the radio groups that Choose picks from, each listed in the order of its buttons.
const std::initializer_list<int> kLoop = {IDC_R16_LOOP_OFF, IDC_R16_LOOP_ON};
const std::initializer_list<int> kClip = {IDC_R16_CLIP_5_MINS, IDC_R16_CLIP_20_MINS, IDC_R16_CLIP_40_MINS,
                                          IDC_R16_CLIP_70_MINS};
const std::initializer_list<int> kRes = {IDC_R16_VIDRES_1280X720, IDC_R16_VIDRES_848X480, IDC_R16_VIDRES_640X480};
const std::initializer_list<int> kMotion = {IDC_R16_MOTION_OFF, IDC_R16_MOTION_ON};
const std::initializer_list<int> kTimeLapse = {IDC_R16_TL_OFF, IDC_R16_TL_0_25S, IDC_R16_TL_0_5S,
                                               IDC_R16_TL_1S,  IDC_R16_TL_2S,    IDC_R16_TL_5S,
                                               IDC_R16_TL_10S, IDC_R16_TL_30S,   IDC_R16_TL_60S};

// A profile the rules leave as it is at firmware 70: nothing on that blocks another setting.
ProfileRecord Plain() {
  // The values are chosen so that no rule forces a change at firmware 70. Auto record and USB
  // charging stay off, and the image settings sit at values the sliders show as they are.
  ProfileRecord p;
  p.VideoQuality1 = p.VideoQuality2 = 1;  // 7 Mbps
  p.VideoLength1 = 2;                     // 40 Mins.
  p.AutoRecord = 0;
  p.USBCharging = 0;
  p.ImgExposure = p.ImgContrast = p.ImgSaturation = 2;
  p.ImgWhiteBal = 0, p.ImgColorSetting = 0;
  return p;
}

TEST_F(Ri16Engine, ScreenMappingGivesBackWhatItShows) {
  struct Field {
    const char* pszName;
    int P::*f;
    int nValue;
  };
  const Field fields[] = {
      {"TimeSync", &P::TimeSync, 0},
      {"TimeStamp1", &P::TimeStamp1, 0},
      {"PowerOnDelay", &P::PowerOnDelay, 0},
      {"AutoRecord", &P::AutoRecord, 1},
      {"PowerOff", &P::PowerOff, 3},
      {"VideoOut", &P::VideoOut, 2},
      {"VideoOutRatio", &P::VideoOutRatio, 1},
      {"MotionDetect", &P::MotionDetect, 1},
      {"MotionSensitivity", &P::MotionSensitivity, 1},
      {"MotionTimeout", &P::MotionTimeout, 3},
      {"USBCharging", &P::USBCharging, 1},
      {"LoopRecord1", &P::LoopRecord1, 1},
      {"RecordLED", &P::RecordLED, 0},
      {"VideoLength1", &P::VideoLength1, 1},
      {"VideoResolution1", &P::VideoResolution1, 2},
      {"VideoFrameRate1", &P::VideoFrameRate1, 5},
      {"PhotoSize", &P::PhotoSize, 1},
      {"VideoQuality1", &P::VideoQuality1, 0},
      {"AudioVolume1", &P::AudioVolume1, 1},
      {"FlipVideo1", &P::FlipVideo1, 1},
      {"TimeLapse", &P::TimeLapse, 7},
      {"ImgExposure", &P::ImgExposure, 0},
      {"ImgWhiteBal", &P::ImgWhiteBal, 3},
      {"ImgContrast", &P::ImgContrast, 4},
      {"ImgSaturation", &P::ImgSaturation, 1},
      {"ImgColorSetting", &P::ImgColorSetting, 6},
  };
  // Firmware 67 and 68 are both covered because the TV ratio buttons change meaning between them;
  // the read-back must still equal what was set.
  for (INT64 nFirmware : {67, 68}) {
    SetFirmware(nFirmware, 0);
    ProfileRecord p;
    // Every field is set before a single Show, so the rules see the whole profile at once.
    for (const Field& f : fields) p.*f.f = f.nValue;
    m_engine.SetScreenDataFromProfile(&p);
    const ProfileRecord q = Screen();
    for (const Field& f : fields) EXPECT_EQ(q.*f.f, f.nValue) << f.pszName << " at firmware " << nFirmware;
    // The mode-2 copies come back equal to the mode-1 values set above, except the clip length: it
    // reads 0 while VideoLength1 is 1.
    EXPECT_EQ(q.TimeStamp2, 0);
    EXPECT_EQ(q.LoopRecord2, 1);
    EXPECT_EQ(q.AudioVolume2, 1);
    EXPECT_EQ(q.VideoQuality2, 0);
    EXPECT_EQ(q.VideoLength2, 0);  // the clip length is read into mode 1 only
  }
}

TEST_F(Ri16Engine, ScreenShowsValuesByHardwareAndFirmware) {
  struct Case {
    INT64 nFirmware, nHardware;
    int P::*f;
    int nValue;
    int nButton;  // checked
    int nRead;
  };
  // Ratio 1 checks 4:3 at 67 but 16:9 at 68. At hardware 3000 a VideoOut of 0 is shown and read as
  // NTSC (1). Out-of-range values fall to a fixed button: PowerOff 7 falls to standby off,
  // MotionTimeout 9 to 5 s, and VideoLength1 9 to 70 Mins.
  const Case cases[] = {
      {67, 0, &P::VideoOutRatio, 1, IDC_R16_TVOUT_4_3, 1},   {68, 0, &P::VideoOutRatio, 1, IDC_R16_TVOUT_16_9, 1},
      {67, 0, &P::VideoOutRatio, 0, IDC_R16_TVOUT_16_9, 0},  {68, 0, &P::VideoOutRatio, 0, IDC_R16_TVOUT_4_3, 0},
      {70, 2999, &P::VideoOut, 0, IDC_R16_TVOUT_OFF, 0},     {70, 3000, &P::VideoOut, 0, IDC_R16_TVOUT_NTSC, 1},
      {70, 3000, &P::VideoOut, 1, IDC_R16_TVOUT_NTSC, 1},    {70, 3000, &P::VideoOut, 2, IDC_R16_TVOUT_PAL, 2},
      {70, 0, &P::PowerOff, 7, IDC_R16_STANDBY_OFF, 0},      {70, 0, &P::MotionTimeout, 9, IDC_R16_MOTIONTIME_5S, 0},
      {70, 0, &P::VideoLength1, 9, IDC_R16_CLIP_70_MINS, 3}, {70, 0, &P::VideoFrameRate1, 0, IDC_R16_FPS_30, 0},
  };
  for (const Case& c : cases) {
    SetFirmware(c.nFirmware, c.nHardware);
    ProfileRecord p;
    p.*c.f = c.nValue;
    m_engine.SetScreenDataFromProfile(&p);
    EXPECT_TRUE(Checked(PageOf(c.nButton), c.nButton)) << c.nFirmware << "/" << c.nHardware << " value " << c.nValue;
    EXPECT_EQ(Screen().*c.f, c.nRead) << c.nFirmware << "/" << c.nHardware << " value " << c.nValue;
  }
}

TEST_F(Ri16Engine, SlidersShowAndReadTheirOwnScales) {
  struct Case {
    int P::*f;
    int nSlider;
    int nValue, nPos, nRead;
  };
  // A slider position is not the value. For example, white balance 1 sits at position 0 and color
  // 4 at position 3. Out-of-range values (exposure 9, saturation -1) go to position 2 and read
  // back as 2.
  const Case cases[] = {
      {&P::ImgExposure, IDC_R16_EXPO_SLIDER, 0, 4, 0},      {&P::ImgExposure, IDC_R16_EXPO_SLIDER, 9, 2, 2},
      {&P::ImgWhiteBal, IDC_R16_WB_SLIDER, 0, 2, 0},        {&P::ImgWhiteBal, IDC_R16_WB_SLIDER, 1, 0, 1},
      {&P::ImgWhiteBal, IDC_R16_WB_SLIDER, 3, 3, 3},        {&P::ImgContrast, IDC_R16_CONTRAST_SLIDER, 4, 4, 4},
      {&P::ImgSaturation, IDC_R16_SATUR_SLIDER, -1, 2, 2},  {&P::ImgColorSetting, IDC_R16_COLOR_SLIDER, 0, 4, 0},
      {&P::ImgColorSetting, IDC_R16_COLOR_SLIDER, 1, 0, 1}, {&P::ImgColorSetting, IDC_R16_COLOR_SLIDER, 5, 5, 5},
      {&P::ImgColorSetting, IDC_R16_COLOR_SLIDER, 4, 3, 4},
  };
  for (const Case& c : cases) {
    ProfileRecord p;
    p.*c.f = c.nValue;
    m_engine.SetScreenDataFromProfile(&p);
    EXPECT_EQ(m_image.SliderPos(c.nSlider), c.nPos) << c.nSlider << " value " << c.nValue;
    EXPECT_EQ(Screen().*c.f, c.nRead) << c.nSlider << " value " << c.nValue;
  }
}

TEST_F(Ri16Engine, LoopRecordingForcesFiveMinutesAndGivesFortyBack) {
  Show(Plain());
  ASSERT_TRUE(Checked(m_recording, IDC_R16_CLIP_40_MINS));
  // Turning loop on forces 5 Mins. and disables the longer clips. Turning it off again restores
  // the 40 Mins. that was held.
  Choose(m_recording, kLoop, IDC_R16_LOOP_ON);
  EXPECT_TRUE(Checked(m_recording, IDC_R16_CLIP_5_MINS));
  EXPECT_TRUE(Enabled(m_recording, IDC_R16_CLIP_5_MINS));
  for (int nId : {IDC_R16_CLIP_20_MINS, IDC_R16_CLIP_40_MINS, IDC_R16_CLIP_70_MINS})
    EXPECT_FALSE(Enabled(m_recording, nId)) << nId;
  Choose(m_recording, kLoop, IDC_R16_LOOP_OFF);
  EXPECT_TRUE(Checked(m_recording, IDC_R16_CLIP_40_MINS));
  EXPECT_TRUE(Enabled(m_recording, IDC_R16_CLIP_70_MINS));
}

TEST_F(Ri16Engine, HighRateAtHdKeepsSeventyMinutesOut) {
  ProfileRecord p = Plain();
  // VideoLength1 1 is 20 Mins., so 70 Mins. starts unchecked, which is why it can be enabled.
  p.VideoQuality1 = 0;  // 10 Mbps at 1280x720
  p.VideoLength1 = 1;
  Show(p);
  EXPECT_TRUE(Enabled(m_recording, IDC_R16_CLIP_70_MINS));  // enabled while unchecked

  // At 10 Mbps and 1280x720, choosing 70 Mins. is pushed back to 40 Mins. and 70 Mins. is
  // disabled, while the choice is held.
  Choose(m_recording, kClip, IDC_R16_CLIP_70_MINS);
  EXPECT_TRUE(Checked(m_recording, IDC_R16_CLIP_40_MINS));
  EXPECT_FALSE(Enabled(m_recording, IDC_R16_CLIP_70_MINS));

  // A lower resolution lifts the limit, and the held 70 Mins. returns.
  Choose(m_recording, kRes, IDC_R16_VIDRES_848X480);
  EXPECT_TRUE(Checked(m_recording, IDC_R16_CLIP_70_MINS));
  EXPECT_TRUE(Enabled(m_recording, IDC_R16_CLIP_70_MINS));

  // Back at 1280x720, "20 Mins." in between forgets the held "70 Mins.".
  Choose(m_recording, kRes, IDC_R16_VIDRES_1280X720);
  EXPECT_TRUE(Checked(m_recording, IDC_R16_CLIP_40_MINS));
  // Choosing 20 Mins. replaces the held value, so the later resolution change has nothing to
  // restore.
  Choose(m_recording, kClip, IDC_R16_CLIP_20_MINS);
  Choose(m_recording, kRes, IDC_R16_VIDRES_640X480);
  EXPECT_TRUE(Checked(m_recording, IDC_R16_CLIP_20_MINS));
}

TEST_F(Ri16Engine, MotionTimeLapseStandbyAndAutoRecordChainAtFirmware60) {
  // PowerOff 2 is 1 Min. and AutoRecord is on, so motion on has something to force off in each
  // group.
  SetFirmware(60, 0);
  ProfileRecord p = Plain();
  p.PowerOff = 2;  // 1 Min.
  p.AutoRecord = 1;
  Show(p);
  ASSERT_TRUE(Checked(m_basic, IDC_R16_STANDBY_1_MIN));
  Choose(m_recording, kTimeLapse, IDC_R16_TL_2S);
  // Motion on forces time-lapse, standby and auto record off, and disables them together with the
  // TV standard.
  Choose(m_basic, kMotion, IDC_R16_MOTION_ON);
  EXPECT_TRUE(Checked(m_recording, IDC_R16_TL_OFF));
  EXPECT_TRUE(Checked(m_basic, IDC_R16_STANDBY_OFF));
  EXPECT_TRUE(Checked(m_basic, IDC_R16_AUTOREC_OFF));
  for (int nId : {IDC_R16_TL_OFF, IDC_R16_TL_2S, IDC_R16_STANDBY_1_MIN, IDC_R16_AUTOREC_ON, IDC_R16_TVOUT_NTSC})
    EXPECT_FALSE(Enabled(PageOf(nId), nId)) << nId;

  // Motion off: the time-lapse comes back and keeps auto record and the standby off.
  Choose(m_basic, kMotion, IDC_R16_MOTION_OFF);
  EXPECT_TRUE(Checked(m_recording, IDC_R16_TL_2S));
  EXPECT_TRUE(Checked(m_basic, IDC_R16_STANDBY_OFF));
  EXPECT_TRUE(Checked(m_basic, IDC_R16_AUTOREC_OFF));
  EXPECT_FALSE(Enabled(m_basic, IDC_R16_STANDBY_1_MIN));

  // With time-lapse off, nothing blocks standby and auto record any more, so their held values
  // come back.
  Choose(m_recording, kTimeLapse, IDC_R16_TL_OFF);
  EXPECT_TRUE(Checked(m_basic, IDC_R16_STANDBY_1_MIN));
  EXPECT_TRUE(Checked(m_basic, IDC_R16_AUTOREC_ON));
  EXPECT_TRUE(Enabled(m_basic, IDC_R16_AUTOREC_ON));
}

TEST_F(Ri16Engine, FastTimeLapseTakesStampAndPhotoSizeAndGivesThemBack) {
  ProfileRecord p = Plain();
  p.TimeStamp1 = 1;
  Show(p);
  // A 0.5 s interval forces stamp off and the 1280x720 photo size. A 5 s interval lifts both and
  // restores stamp on and 1280x960.
  Choose(m_recording, kTimeLapse, IDC_R16_TL_0_5S);
  EXPECT_TRUE(Checked(m_basic, IDC_R16_STAMP_OFF));
  EXPECT_TRUE(Checked(m_recording, IDC_R16_PHOTOSIZE_1280X720));
  EXPECT_FALSE(Enabled(m_basic, IDC_R16_STAMP_ON));
  Choose(m_recording, kTimeLapse, IDC_R16_TL_5S);
  EXPECT_TRUE(Checked(m_basic, IDC_R16_STAMP_ON));
  EXPECT_TRUE(Checked(m_recording, IDC_R16_PHOTOSIZE_1280X960));
  // The restored stamp also reaches the mode-2 copy.
  EXPECT_EQ(Screen().TimeStamp2, 1);
}

TEST_F(Ri16Engine, FirmwareSwitchesGroupsOff) {
  struct Case {
    INT64 nFirmware;
    int nId;
    bool bEnabled;
  };
  // Each pair of rows brackets one boundary: TV out from 29, auto record from 31, 1 s time-lapse
  // from 43, motion from 50, 0.25 s from 53 and the 4:3 ratio from 54. At 49 the fast power-on
  // delay is also off.
  const Case cases[] = {
      {28, IDC_R16_TVOUT_NTSC, false}, {29, IDC_R16_TVOUT_NTSC, true}, {30, IDC_R16_AUTOREC_ON, false},
      {31, IDC_R16_AUTOREC_ON, true},  {42, IDC_R16_TL_1S, false},     {43, IDC_R16_TL_1S, true},
      {46, IDC_R16_MOTION_ON, false},  {49, IDC_R16_MOTION_ON, false}, {49, IDC_R16_PONDELAY_FAST, false},
      {50, IDC_R16_MOTION_ON, true},   {50, IDC_R16_FPS_5, true},      {52, IDC_R16_TL_0_25S, false},
      {53, IDC_R16_TL_0_25S, true},    {53, IDC_R16_TVOUT_4_3, false}, {54, IDC_R16_TVOUT_4_3, true},
  };
  for (const Case& c : cases) {
    SetFirmware(c.nFirmware, 0);
    ProfileRecord p = Plain();
    p.VideoOut = 1;  // the aspect ratio only goes with a TV standard
    Show(p);
    EXPECT_EQ(Enabled(PageOf(c.nId), c.nId), c.bEnabled) << "firmware " << c.nFirmware << " control " << c.nId;
  }
  // At 28 the TV group is unavailable, so a PAL value is shown as TV off.
  SetFirmware(28, 0);
  ProfileRecord p = Plain();
  p.VideoOut = 2;
  Show(p);
  EXPECT_TRUE(Checked(m_basic, IDC_R16_TVOUT_OFF));
}

TEST_F(Ri16Engine, MovBuildRefusesTwentyFiveFramesFromFirmware67) {
  // The same profile is shown twice with only the build word changed. Under MOV, 25 fps is shown
  // as 30 fps and the 25 button is disabled.
  std::strcpy(m_info.szInfoWord, "MOV");
  ProfileRecord p = Plain();
  p.VideoFrameRate1 = 1;  // 25 fps
  Show(p);
  EXPECT_TRUE(Checked(m_recording, IDC_R16_FPS_30));
  EXPECT_FALSE(Checked(m_recording, IDC_R16_FPS_25));
  EXPECT_FALSE(Enabled(m_recording, IDC_R16_FPS_25));

  std::strcpy(m_info.szInfoWord, "AVI");
  Show(p);
  EXPECT_TRUE(Checked(m_recording, IDC_R16_FPS_25));
  EXPECT_TRUE(Enabled(m_recording, IDC_R16_FPS_25));
}

TEST_F(Ri16Engine, UsbChargingNeedsHardware3) {
  ProfileRecord p = Plain();
  p.USBCharging = 1;
  // Below hardware 3000 a profile asking for USB charging is shown with charging disabled, and the
  // whole group, caption included, is greyed.
  SetFirmware(70, 2999);
  Show(p);
  EXPECT_TRUE(Checked(m_basic, IDC_R16_USBCHARGE_DISABLE));
  EXPECT_FALSE(Enabled(m_basic, IDC_R16_USBCHARGE_ENABLE));
  EXPECT_FALSE(Enabled(m_basic, IDC_R16_USBCHARGE_CAPTION));
  SetFirmware(70, 3000);
  Show(p);
  EXPECT_TRUE(Checked(m_basic, IDC_R16_USBCHARGE_ENABLE));
  EXPECT_TRUE(Enabled(m_basic, IDC_R16_USBCHARGE_ENABLE));
}

TEST_F(Ri16Engine, HardwareThreeHasNoTvOff) {
  SetFirmware(70, 3000);
  ProfileRecord p = Plain();
  p.VideoOut = 2;  // PAL
  // PowerOff 2 is 1 Min., which shows that a TV standard does not force standby off at this
  // hardware.
  p.PowerOff = 2;
  Show(p);
  EXPECT_FALSE(Enabled(m_basic, IDC_R16_TVOUT_OFF));
  EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(m_basic.m_hWnd, IDC_R16_TVOUT_OFF)));
  for (int nId : {IDC_R16_TVOUT_NTSC, IDC_R16_TVOUT_PAL, IDC_R16_TVOUT_16_9, IDC_R16_TVOUT_4_3})
    EXPECT_TRUE(Enabled(m_basic, nId)) << nId;
  // A TV standard does not hold the standby off here.
  EXPECT_TRUE(Checked(m_basic, IDC_R16_STANDBY_1_MIN));

  // Motion detection leaves the TV standard as it is and keeps the ratios offered.
  Choose(m_basic, kMotion, IDC_R16_MOTION_ON);
  EXPECT_TRUE(Checked(m_basic, IDC_R16_TVOUT_PAL));
  EXPECT_TRUE(Enabled(m_basic, IDC_R16_TVOUT_4_3));
  EXPECT_EQ(Screen().VideoOut, 2);
  Choose(m_basic, kMotion, IDC_R16_MOTION_OFF);
  EXPECT_TRUE(Checked(m_basic, IDC_R16_TVOUT_PAL));
}

TEST_F(Ri16Engine, EnableAllFieldsOffDisablesEveryControl) {
  Show(Plain());
  m_engine.EnableAllFields(FALSE, TRUE);
  // Every child window of all three pages is walked, so a control added later is covered without
  // listing it.
  for (CWnd* pPage : {static_cast<CWnd*>(&m_basic), static_cast<CWnd*>(&m_recording), static_cast<CWnd*>(&m_image)})
    for (HWND h = ::GetWindow(pPage->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
      EXPECT_FALSE(::IsWindowEnabled(h)) << ::GetDlgCtrlID(h);
}

TEST_F(Ri16Engine, InitReleasesHeldValues) {
  Show(Plain());
  Choose(m_recording, kLoop, IDC_R16_LOOP_ON);
  // Loop on must have put the clip length into the hold before Init is called.
  ASSERT_TRUE(m_engine.m_holdClipLength.bHeld);
  m_engine.Init(nullptr, nullptr, nullptr);
  EXPECT_FALSE(m_engine.m_holdClipLength.bHeld);
  // After Init there is nothing held for the loop group, so the restore returns 0.
  EXPECT_EQ(m_engine.RestoreFieldValue(CMySettingsRi16::GROUP_CLIP_LOOP), 0);
}

// The camera conversation against the simulated #16.
class Ri16Camera : public Ri16Engine {
 protected:
  // A new camera on a drive letter of its own; the drive text.
  std::wstring Attach(const sim::Ri16Firmware& fw, const std::vector<INT32>& values = {}) {
    m_info.nFirmwareDate = fw.nDate;
    // A firmware that names a hardware string is treated as hardware 3000, and one with an empty
    // string as 0.
    SetFirmware(fw.nVersion, fw.pszHardware[0] ? 3000 : 0);
    m_camera = std::make_shared<sim::SimRi16Camera>(fw, values);
    // The system is never reset, so each call takes the next letter from K. Cameras from earlier
    // iterations stay attached on their own letters, and the fourth argument grows with the
    // letter.
    const wchar_t cLetter = m_cNext++;
    m_system.AddUsbDrive(cLetter, sim::kRi16Vid, sim::kRi16Pid, 4 + (cLetter - L'K'), sim::SimVolumes::Drive(),
                         m_camera);
    return std::wstring(1, cLetter) + L":";
  }
  wchar_t m_cNext = L'K';
  sim::SimSystem m_system;
  std::shared_ptr<sim::SimRi16Camera> m_camera;
};

TEST_F(Ri16Camera, ReadDecodesTheLayoutOfTheFirmwareDate) {
  struct Case {
    sim::Ri16Firmware fw;
    std::vector<INT32> values;
    int P::*f;
    int nExpected;
  };
  // The firmware date picks the layout. Each row places a value at the word where that layout
  // keeps the field. With an all-zero 25-word record, VideoOut reads 1 when the firmware names a
  // hardware string and 0 when it does not.
  const Case cases[] = {
      {{20120801, 29, "", "AVI"}, {1, 2}, &P::VideoLength1, 2},
      {{20120910, 31, "", "AVI"}, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, &P::AutoRecord, 1},
      {{20121025, 43, "", "AVI"}, std::vector<INT32>(18, 0), &P::TimeLapse, 0},
      {{20121025, 43, "", "AVI"}, std::vector<INT32>(19, 1), &P::TimeLapse, 3},
      {{20121116, 47, "", "AVI"}, {0, 5}, &P::VideoFrameRate1, 5},
      {{20131204, 54, "", "AVI"}, std::vector<INT32>(24, 1), &P::VideoOutRatio, 1},
      {{20131205, 68, "3.0", "MOV"}, std::vector<INT32>(25, 0), &P::VideoOut, 1},
      {{20131205, 68, "", "MOV"}, std::vector<INT32>(25, 0), &P::VideoOut, 0},
  };
  for (const Case& c : cases) {
    const std::wstring strDrive = Attach(c.fw, c.values);
    ProfileRecord p;
    // After the read the preset entry must be r = 256 with enabled 0, so the read resets this
    // table entry whatever the record holds.
    p.WBGainTable[3] = {1, 2, 3, 1};
    ASSERT_EQ(m_engine.ReadFromCamera(strDrive.c_str(), &p), 1) << c.fw.nDate;
    EXPECT_EQ(p.*c.f, c.nExpected) << c.fw.nDate;
    EXPECT_EQ(p.WBGainTable[3].r, 256);
    EXPECT_EQ(p.WBGainTable[3].enabled, 0);
  }
}

TEST_F(Ri16Camera, WriteStoresTheRecordOfTheLayoutAndVerifiesIt) {
  for (const sim::Ri16Firmware& fw :
       {sim::Ri16Firmware{20120802, 29, "", "AVI"}, sim::Ri16Firmware{20121026, 47, "", "AVI"},
        sim::Ri16Firmware{20131205, 68, "3.0", "MOV"}}) {
    const std::wstring strDrive = Attach(fw);
    ProfileRecord p = Plain();
    p.VideoOut = 1;
    p.TimeLapse = 4;
    CString strMismatch = L"x";
    EXPECT_EQ(m_engine.WriteToCamera(strDrive.c_str(), &p, &strMismatch), 1) << fw.nDate;
    EXPECT_TRUE(strMismatch.IsEmpty());
    CRi16Records expected;
    // The expected bytes come from the same layout and hardware the engine used, and the returned
    // size is the length the camera must hold.
    const int nSize = expected.ProfileToParams(&p, m_engine.GetRecordVersion(), m_info.nHardwareVersion);
    ASSERT_EQ(static_cast<int>(m_camera->m_record.size()), nSize) << fw.nDate;
    EXPECT_EQ(memcmp(m_camera->m_record.data(), expected.Buffer(m_engine.GetRecordVersion()), nSize), 0) << fw.nDate;
  }
  // m_camera is now the last camera attached, the hardware-3 one, where VideoOut 1 is stored as 0
  // in word 12.
  EXPECT_EQ(m_camera->Word(12), 0);  // NTSC at hardware 3
}

TEST_F(Ri16Camera, ReadBackOfMinusOneFailsOnlyWhenNothingCameBack) {
  const std::wstring strDrive = Attach({20131205, 68, "", "AVI"});
  ProfileRecord p = Plain();
  CString strMismatch;
  // From word 0 on, every word reads back as -1, so the first field compared, word 1 written as 0,
  // is named.
  m_camera->m_nMinusOneFrom = 0;
  EXPECT_EQ(m_engine.WriteToCamera(strDrive.c_str(), &p, &strMismatch), 0);
  EXPECT_EQ(strMismatch, CString(L"Param=Write/Read:\n1=0/-1"));

  // A camera that keeps less than the record answers -1 beyond it.
  m_camera->m_nMinusOneFrom = 24;
  // The earlier mismatch text must be cleared by this successful write.
  EXPECT_EQ(m_engine.WriteToCamera(strDrive.c_str(), &p, &strMismatch), 1);
  EXPECT_TRUE(strMismatch.IsEmpty());
}

TEST_F(Ri16Camera, RefusedWriteShowsItsMessageAndKeepsTheRecord) {
  const std::wstring strDrive = Attach({20121117, 54, "", "AVI"}, {1, 2, 3});
  const std::vector<BYTE> stored = m_camera->m_record;
  // The rule is the same four-field form as the #32S refusal, without the last two fields.
  m_camera->m_faults.push_back({true, 3, 1, sim::SimFault::kSense});
  ProfileRecord p = Plain();
  CString strMismatch;
  EngineBoxes boxes;
  EXPECT_EQ(m_engine.WriteToCamera(strDrive.c_str(), &p, &strMismatch), 0);
  EXPECT_EQ(boxes.Only(), EngineBoxes::Message(IDS_ENGINE_WRITE_REFUSED));
  // A refused write leaves the seeded record byte for byte.
  EXPECT_EQ(m_camera->m_record, stored);
}

TEST_F(Ri16Camera, RefusedReadLeavesTheProfileWithoutMessage) {
  const std::wstring strDrive = Attach({20121117, 54, "", "AVI"}, {1, 2, 3});
  m_camera->m_faults.push_back({true, 2, 2, sim::SimFault::kSense});
  ProfileRecord p;
  p.VideoLength1 = 9;
  EngineBoxes boxes;
  EXPECT_EQ(m_engine.ReadFromCamera(strDrive.c_str(), &p), 0);
  EXPECT_TRUE(boxes.Texts().empty());
  // The refused read must leave VideoLength1 at its preset 9 and show no box.
  EXPECT_EQ(p.VideoLength1, 9);
}

}  // namespace

namespace {

// Read into the pages, one value changed through its real control, written and verified:
// the camera holds the record the layout asks for, byte for byte.
TEST_F(Ri16Camera, ReadChangeOnThePageWriteAndVerify) {
  struct Case {
    sim::Ri16Firmware fw;
    const wchar_t* pszPicture;
  };
  const Case cases[] = {
      {{20120802, 29, "", "AVI"}, L"ri16_layout0_basic"},
      {{20121026, 50, "", "AVI"}, L"ri16_layout3_basic"},
      {{20131205, 68, "3.0", "MOV"}, L"ri16_layout5_hw3_basic"},
  };
  for (const Case& c : cases) {
    // Twenty-five words of 1 are enough to fill the longest layout used here.
    const std::wstring strDrive = Attach(c.fw, std::vector<INT32>(25, 1));
    ProfileRecord p;
    ASSERT_EQ(m_engine.ReadFromCamera(strDrive.c_str(), &p), 1);
    Show(p);
    // The click, the focus and EnableDisableFields run in the same order as after a real user
    // click, so the rules see the change.
    ClickControl(::GetDlgItem(m_recording.m_hWnd, IDC_R16_AUDIO_MEDIUM));
    ::SetFocus(::GetDlgItem(m_recording.m_hWnd, IDC_R16_AUDIO_MEDIUM));
    m_engine.EnableDisableFields();
    ASSERT_TRUE(Checked(m_recording, IDC_R16_AUDIO_MEDIUM));
    Picture(m_basic, c.pszPicture);

    // q starts as the profile that was read, so fields with no control on the pages keep their
    // read values through the write.
    ProfileRecord q = p;
    m_engine.GetScreenDataFromProfile(&q);
    EXPECT_EQ(q.AudioVolume1, 2);
    CString strMismatch = L"x";
    EXPECT_EQ(m_engine.WriteToCamera(strDrive.c_str(), &q, &strMismatch), 1) << c.fw.nDate;
    EXPECT_TRUE(strMismatch.IsEmpty()) << c.fw.nDate;
    const CamRecordVersion v = m_engine.GetRecordVersion();
    CRi16Records expected;
    const int nSize = expected.ProfileToParams(&q, v, m_info.nHardwareVersion);
    ASSERT_EQ(static_cast<int>(m_camera->m_record.size()), nSize);
    EXPECT_EQ(memcmp(m_camera->m_record.data(), expected.Buffer(v), nSize), 0) << c.fw.nDate;
    // Medium audio is 2. It is stored in word 4 for versions up to 0, word 5 for version 2, and
    // word 6 otherwise.
    const int nAudioWord = v <= 0 ? 4 : v == 2 ? 5 : 6;
    EXPECT_EQ(m_camera->Word(nAudioWord), 2) << c.fw.nDate;
  }
}

}  // namespace
