// The Pirl2 engine on its real pages: the screen mapping both ways, the bit-rate rule, the
// frame rates each resolution allows and the rate kept per resolution, the firmware rules,
// and the conversation with a simulated camera.
#include "tests/engines/Pirl2Fixture.h"

#include <commctrl.h>

#include "engines_ids.h"
#include "sim/SimPirl2.h"
#include "tests/engines/EngineBoxes.h"
#include "tests/support/FileBytes.h"

namespace {

using Fixture = Pirl2Engine;
using P = ProfileRecord;

// Every field the pages show, each with a value of its own that the rules leave alone.
ProfileRecord Distinct() {
  // Starts from a default ProfileRecord and overwrites exactly the 51 fields listed in
  // kShownFields, in the same order, so a field added to one list must be added to the other.
  ProfileRecord p;
  p.TimeSync = 0, p.DateFormat = 2, p.RecordLED = 0, p.FlipVideo1 = 1, p.PowerOnMode = 1, p.PowerOnDelay = 1;
  p.AutoRecord = 1, p.PowerOff = 3, p.Frequency = 1, p.MotionDetect = 1, p.MotionSensitivity = 2;
  p.MotionTimeout = 3, p.PhotoStamp = 1, p.PhotoSize = 2;
  p.AudioVolume1 = 2, p.AudioVolume2 = 3, p.TimeStamp1 = 0, p.TimeStamp2 = 1;
  p.VideoResolution1 = 1, p.VideoFrameRate1 = 4, p.VideoResolution2 = 2, p.VideoFrameRate2 = 2;
  p.VideoTimeLapse1 = 9, p.VideoTimeLapse2 = 3, p.VideoCodec1 = 1, p.VideoCodec2 = 0;
  p.VideoFormat1 = 1, p.VideoFormat2 = 0, p.VideoQuality1 = 17, p.VideoQuality2 = 0;
  p.LoopRecord1 = 1, p.LoopRecord2 = 0, p.VideoLength1 = 5, p.VideoLength2 = 2;
  p.ImgSharpness = 150, p.ImgExposure = 7, p.ImgSaturation = 33, p.ImgContrast = 199, p.ImgColorSetting = 8;
  p.ImgWhiteBal = 6, p.AEAWBLock = 2, p.Video1_AE_Metering = 3;
  // The nine white-balance channels get 303, 306 and so on up to 327: base runs from 101 to 109
  // and each value is multiplied by 3, so no two channels share a number.
  int base = 101;
  for (int* f :
       {&p.ImgWhiteBalRed1, &p.ImgWhiteBalGreen1, &p.ImgWhiteBalBlue1, &p.ImgWhiteBalRed2, &p.ImgWhiteBalGreen2,
        &p.ImgWhiteBalBlue2, &p.ImgWhiteBalRed3, &p.ImgWhiteBalGreen3, &p.ImgWhiteBalBlue3})
    *f = base++ * 3;
  return p;
}

// The failure message of the round-trip test reports a position in this array, so "field 19" means
// VideoFrameRate1 here.
int P::*const kShownFields[] = {
    &P::TimeSync,          &P::DateFormat,         &P::RecordLED,        &P::FlipVideo1,        &P::PowerOnMode,
    &P::PowerOnDelay,      &P::AutoRecord,         &P::PowerOff,         &P::Frequency,         &P::MotionDetect,
    &P::MotionSensitivity, &P::MotionTimeout,      &P::PhotoStamp,       &P::PhotoSize,         &P::AudioVolume1,
    &P::AudioVolume2,      &P::TimeStamp1,         &P::TimeStamp2,       &P::VideoResolution1,  &P::VideoFrameRate1,
    &P::VideoResolution2,  &P::VideoFrameRate2,    &P::VideoTimeLapse1,  &P::VideoTimeLapse2,   &P::VideoCodec1,
    &P::VideoCodec2,       &P::VideoFormat1,       &P::VideoFormat2,     &P::VideoQuality1,     &P::VideoQuality2,
    &P::LoopRecord1,       &P::LoopRecord2,        &P::VideoLength1,     &P::VideoLength2,      &P::ImgSharpness,
    &P::ImgExposure,       &P::ImgSaturation,      &P::ImgContrast,      &P::ImgColorSetting,   &P::ImgWhiteBal,
    &P::AEAWBLock,         &P::Video1_AE_Metering, &P::ImgWhiteBalRed1,  &P::ImgWhiteBalGreen1, &P::ImgWhiteBalBlue1,
    &P::ImgWhiteBalRed2,   &P::ImgWhiteBalGreen2,  &P::ImgWhiteBalBlue2, &P::ImgWhiteBalRed3,   &P::ImgWhiteBalGreen3,
    &P::ImgWhiteBalBlue3};

TEST_F(Pirl2Engine, PagesGiveBackTheProfileTheyShow) {
  // The one-minute clip that VideoLength1 = 5 selects is enabled only from firmware 1.00.18 on
  // (see the short clip test), so an older firmware would not give this value back.
  SetFirmware(1000018);
  const ProfileRecord p = Distinct();
  Show(p);
  const ProfileRecord q = Screen();
  for (size_t i = 0; i < std::size(kShownFields); ++i)
    EXPECT_EQ(q.*kShownFields[i], p.*kShownFields[i]) << "field " << i;
  EXPECT_TRUE(Checked(m_video1, IDC_P2_CLIP_1M));
  EXPECT_TRUE(Checked(m_basic, IDC_P2_DATE_DMY));
  // VideoQuality1 = 17 is a rate of its own, so Default stays unchecked and the edit shows it,
  // while VideoQuality2 = 0 checks Default on the second video page.
  EXPECT_EQ(Text(m_video1, IDC_P2_QUALITY_EDIT), L"17");
  EXPECT_FALSE(Checked(m_video1, IDC_P2_QUALITY_DEFAULT));
  EXPECT_TRUE(Checked(m_video2, IDC_P2_QUALITY_DEFAULT));
}

TEST_F(Pirl2Engine, OutOfRangeValuesShowTheNormalPosition) {
  ProfileRecord p = Distinct();
  p.ImgExposure = 40;
  p.ImgColorSetting = 9;
  p.ImgSharpness = -1;
  p.ImgWhiteBal = 8;
  // Each of the four values lies outside the range its slider offers; the expected positions are
  // the normal ones the page falls back to: exposure 16, colour 0, sharpness 100, white balance 0.
  m_engine.SetScreenDataFromProfile(&p);
  EXPECT_EQ(m_advanced.SliderPos(IDC_P2_EXPO_SLIDER), 16);
  EXPECT_EQ(m_advanced.SliderPos(IDC_P2_COLOR_SLIDER), 0);
  EXPECT_EQ(m_advanced.SliderPos(IDC_P2_SHARP_SLIDER), 100);
  EXPECT_EQ(m_advanced.SliderPos(IDC_P2_WB_SLIDER), 0);
}

TEST_F(Pirl2Engine, DefaultBitRateShowsTheCamerasRateAndLocksTheRow) {
  struct Case {
    int nRes, nFps, nCodec;
    const wchar_t* pszShown;
  };
  const Case cases[] = {{0, 0, 1, L"8"}, {0, 0, 0, L"12"}, {2, 1, 0, L"22"}};
  for (const Case& c : cases) {
    ProfileRecord p;
    p.VideoResolution1 = c.nRes, p.VideoFrameRate1 = c.nFps, p.VideoCodec1 = c.nCodec;
    // VideoQuality1 stays at zero, which the pages treat as the camera's default: Default is
    // checked, the edit shows the rate the camera would use for this resolution, rate and codec,
    // the slider is disabled, and reading back gives zero rather than the number shown.
    m_engine.SetScreenDataFromProfile(&p);
    EXPECT_TRUE(Checked(m_video1, IDC_P2_QUALITY_DEFAULT));
    EXPECT_EQ(Text(m_video1, IDC_P2_QUALITY_EDIT), c.pszShown);
    EXPECT_FALSE(Enabled(m_video1, IDC_P2_QUALITY_SLIDER));
    EXPECT_EQ(Screen().VideoQuality1, 0);
  }
  // A rate of its own unlocks the row, also when the edit already shows that number.
  ProfileRecord p;
  // 22 is the same number the third default case showed for resolution 2 at rate 1, so only the
  // nonzero VideoQuality1 tells the two apart.
  p.VideoQuality1 = 22;
  p.VideoResolution1 = 2, p.VideoFrameRate1 = 1;
  m_engine.SetScreenDataFromProfile(&p);
  EXPECT_FALSE(Checked(m_video1, IDC_P2_QUALITY_DEFAULT));
  EXPECT_TRUE(Enabled(m_video1, IDC_P2_QUALITY_EDIT));
  // The trackbar position is read directly and is expected to be 21 for the 22 in the edit, one
  // below it.
  EXPECT_EQ(::SendDlgItemMessageW(m_video1.m_hWnd, IDC_P2_QUALITY_SLIDER, TBM_GETPOS, 0, 0), 21);
}

TEST_F(Pirl2Engine, ShortClipLengthsOnlyFromFirmware1_00_18) {
  ProfileRecord p;
  p.VideoLength1 = 4;
  SetFirmware(1000017);
  Show(p);
  // A length of 4 has no choice below 1.00.18, so the page shows the 3-minute clip instead.
  EXPECT_TRUE(Checked(m_video1, IDC_P2_CLIP_3M));
  EXPECT_FALSE(Enabled(m_video1, IDC_P2_CLIP_30S));
  EXPECT_FALSE(Enabled(m_video2, IDC_P2_CLIP_1M));
  // Even with the disabled 30-second button checked directly, the older firmware reads
  // VideoLength1 back as 0, not the 4 it stands for from 1.00.18 on.
  m_video1.CheckOne({IDC_P2_CLIP_30S, IDC_P2_CLIP_3M}, IDC_P2_CLIP_30S);
  EXPECT_EQ(Screen().VideoLength1, 0);

  SetFirmware(1000018);
  Show(p);
  EXPECT_TRUE(Checked(m_video1, IDC_P2_CLIP_30S));
  EXPECT_TRUE(Enabled(m_video1, IDC_P2_CLIP_30S));
  EXPECT_EQ(Screen().VideoLength1, 4);
}

TEST_F(Pirl2Engine, ResolutionDisablesRatesAndBringsBackTheRateChosenForIt) {
  ProfileRecord p;
  p.VideoResolution1 = 0, p.VideoFrameRate1 = 1;  // 1080p at 60 fps
  p.VideoResolution2 = 1, p.VideoFrameRate2 = 5;
  Show(p);
  // 1440p allows only 30 and 25 fps, so the 60 fps the profile held is replaced by 30, the
  // standard rate for 1440p.
  Choose(m_video1, {IDC_P2_RES_1440, IDC_P2_RES_1080, IDC_P2_RES_720}, IDC_P2_RES_1440);
  EXPECT_TRUE(Checked(m_video1, IDC_P2_FPS_30));
  for (int nId : {IDC_P2_FPS_60, IDC_P2_FPS_50, IDC_P2_FPS_100, IDC_P2_FPS_120}) EXPECT_FALSE(Enabled(m_video1, nId));
  EXPECT_TRUE(Enabled(m_video1, IDC_P2_FPS_25));
  EXPECT_TRUE(Checked(m_video2, IDC_P2_FPS_120)) << "the other mode keeps its own rate";

  // Back at 1080p the 60 fps the profile held for it returns, not the 30 that was forced at 1440p.
  Choose(m_video1, {IDC_P2_RES_1440, IDC_P2_RES_1080, IDC_P2_RES_720}, IDC_P2_RES_1080);
  EXPECT_TRUE(Checked(m_video1, IDC_P2_FPS_60));
  EXPECT_TRUE(Enabled(m_video1, IDC_P2_FPS_60));
  EXPECT_FALSE(Enabled(m_video1, IDC_P2_FPS_120));

  // 25 fps chosen at 1440p comes back when 1440p is chosen again.
  Choose(m_video1, {IDC_P2_RES_1440, IDC_P2_RES_1080, IDC_P2_RES_720}, IDC_P2_RES_1440);
  Choose(m_video1, {IDC_P2_FPS_30, IDC_P2_FPS_25}, IDC_P2_FPS_25);
  // 720p allows every rate, so the 25 chosen at 1440p stays. The 100 chosen next at 720p is not
  // allowed at 1440p, and going back to 1440p restores 25, the rate remembered for it.
  Choose(m_video1, {IDC_P2_RES_1440, IDC_P2_RES_1080, IDC_P2_RES_720}, IDC_P2_RES_720);
  EXPECT_TRUE(Checked(m_video1, IDC_P2_FPS_25)) << "a rate 720p allows stays";
  Choose(m_video1, {IDC_P2_FPS_25, IDC_P2_FPS_100}, IDC_P2_FPS_100);
  Choose(m_video1, {IDC_P2_RES_1440, IDC_P2_RES_1080, IDC_P2_RES_720}, IDC_P2_RES_1440);
  EXPECT_TRUE(Checked(m_video1, IDC_P2_FPS_25));
}

TEST_F(Pirl2Engine, AProfilePutOnThePagesKeepsItsOwnRates) {
  // The user had 25 fps at 1440p with an earlier camera.
  ProfileRecord first;
  first.VideoResolution1 = 2, first.VideoFrameRate1 = 2;
  Show(first);
  ProfileRecord other;
  // A profile at another resolution in between, so the next profile enters 1440p again from a
  // different resolution.
  other.VideoResolution1 = 0, other.VideoFrameRate1 = 3;
  Show(other);
  // The next camera records 1440p at 30 fps: its rate stays.
  ProfileRecord second;
  second.VideoResolution1 = 2, second.VideoFrameRate1 = 0;
  // Showing a profile sets the rate for its resolution outright: the 25 fps remembered for 1440p
  // from the first profile must not replace the 30 fps this profile carries.
  Show(second);
  EXPECT_TRUE(Checked(m_video1, IDC_P2_FPS_30));
  EXPECT_EQ(Screen().VideoFrameRate1, 0);
}

TEST_F(Pirl2Engine, AnEmptiedBitRateGetsTheShownProfilesValueBack) {
  ProfileRecord p;
  p.VideoQuality1 = 9;
  Show(p);
  // Clearing the edit and rerunning the rules is what deleting the number by hand amounts to. The
  // rules refill the edit from the profile last shown instead of switching to the default rate.
  m_video1.SetDlgItemText(IDC_P2_QUALITY_EDIT, L"");
  m_engine.EnableDisableFields();
  EXPECT_EQ(Text(m_video1, IDC_P2_QUALITY_EDIT), L"9");
  EXPECT_FALSE(Checked(m_video1, IDC_P2_QUALITY_DEFAULT));
}

TEST_F(Pirl2Engine, MotionOffLocksItsOptions) {
  ProfileRecord p;
  p.MotionDetect = 1;
  Show(p);
  const int options[] = {IDC_P2_MOTIONSENS_HIGH, IDC_P2_MOTIONSENS_NORMAL, IDC_P2_MOTIONSENS_LOW, IDC_P2_MOTIONTIME_5S,
                         IDC_P2_MOTIONTIME_15S,  IDC_P2_MOTIONTIME_30S,    IDC_P2_MOTIONTIME_60S};
  for (int nId : options) EXPECT_TRUE(Enabled(m_basic, nId));
  // Turning motion detection off disables the three sensitivities and the four timeouts, but the
  // on button stays enabled so the user can switch it back.
  Choose(m_basic, {IDC_P2_MOTION_ON, IDC_P2_MOTION_OFF}, IDC_P2_MOTION_OFF);
  for (int nId : options) EXPECT_FALSE(Enabled(m_basic, nId)) << nId;
  EXPECT_TRUE(Enabled(m_basic, IDC_P2_MOTION_ON));
}

TEST_F(Pirl2Engine, MeteringNeedsFirmware1_00_12) {
  const int group[] = {IDC_P2_METERING_CAPTION, IDC_P2_METERING_MULTI, IDC_P2_METERING_CENTER, IDC_P2_METERING_UPPER,
                       IDC_P2_METERING_BOTTOM};
  // Firmware 0 counts like 1.00.11: only 1.00.12 enables the metering group, its caption included.
  for (INT64 f : {INT64(0), INT64(1000011), INT64(1000012)}) {
    SetFirmware(f);
    Show(ProfileRecord());
    for (int nId : group) EXPECT_EQ(Enabled(m_advanced, nId), f >= 1000012) << f << " " << nId;
  }
  // With FALSE the metering group is disabled after 1.00.12 was set, and so is the Basic page's
  // sync choice.
  m_engine.EnableAllFields(FALSE, TRUE);
  EXPECT_FALSE(Enabled(m_advanced, IDC_P2_METERING_MULTI));
  EXPECT_FALSE(Enabled(m_basic, IDC_P2_SYNC_NO));
}

TEST_F(Pirl2Engine, NoRulesWithoutCameraTypeOrBasicPage) {
  ProfileRecord p;
  p.MotionDetect = 0;
  m_engine.SetScreenDataFromProfile(&p);
  // MotionDetect 0 would disable the motion options, but with camera type 0 the rules change
  // nothing and the high-sensitivity button stays enabled.
  m_info.nCameraType = 0;
  m_engine.EnableDisableFields();
  EXPECT_TRUE(Enabled(m_basic, IDC_P2_MOTIONSENS_HIGH));
  m_info.nCameraType = CAMERA_TYPE_ORVIANPIRL2;
  // With the camera type back but the Basic slot set to null, the engine no longer reaches that
  // page, so its button keeps its state.
  m_engine.SetPage(CMySettingsPirl2::SLOT_BASIC, nullptr);
  m_engine.EnableDisableFields();
  EXPECT_TRUE(Enabled(m_basic, IDC_P2_MOTIONSENS_HIGH));
}

TEST_F(Pirl2Engine, LogLinesOnlyOnceAFolderIsSet) {
  testsupport::TempFolder folder;
  const std::wstring strLog = folder.File(L"Kavrin.dbg");
  // Rules run before any log folder is set must not create the log file.
  m_engine.EnableDisableFields();
  EXPECT_EQ(::GetFileAttributesW(strLog.c_str()), INVALID_FILE_ATTRIBUTES);
  // The folder is given with a trailing backslash, and the log is expected directly inside it
  // under the name built above.
  m_engine.SetLogFolder((folder.Path() + L"\\").c_str());
  Show(ProfileRecord());
  const std::string text = testsupport::ReadFileBytes(strLog);
  // Both lines must appear, so one Show is expected to run SetScreenDataFromProfile as well as
  // EnableDisableFields.
  EXPECT_NE(text.find("CMySettingsPirl2::EnableDisableFields #5()"), std::string::npos);
  EXPECT_NE(text.find("CMySettingsPirl2::SetScreenDataFromProfile() s1 != s"), std::string::npos);
}

class Pirl2Camera : public Pirl2Engine {
 protected:
  // Sets the engine's firmware and puts a simulated camera of that firmware, starting from values,
  // behind drive P: of a freshly made simulated system.
  void Attach(INT64 nFirmware, const std::vector<INT32>& values = {}) {
    SetFirmware(nFirmware);
    m_camera = std::make_shared<sim::SimPirl2Camera>(nFirmware, values);
    m_system.reset();  // the seams of one system at a time
    m_system = std::make_unique<sim::SimSystem>();
    m_system->AddUsbDrive(L'P', sim::kPirl2Vid, sim::kPirl2Pid, 4, sim::SimVolumes::Drive(), m_camera);
  }
  std::unique_ptr<sim::SimSystem> m_system;
  // Shared with the drive it is attached to, so tests can inspect afterwards the record, clock,
  // faults and formats the engine left on it.
  std::shared_ptr<sim::SimPirl2Camera> m_camera;
};

TEST_F(Pirl2Camera, ReadsTheLayoutOfItsFirmware) {
  std::vector<INT32> values(50, 0);
  // The values start at word 1, so values[n - 1] is word n.
  values[46] = 2;  // word 47: metering (layout 2) or contrast (layout 1)
  values[2] = 1;   // word 3: resolution of mode 1
  for (INT64 f : {INT64(1000010), INT64(1000011)}) {
    Attach(f, values);
    ProfileRecord p;
    // Starts at 3 so the test can see that the shorter layout, which has no metering word, leaves
    // it alone.
    p.Video2_AE_Metering = 3;
    ASSERT_EQ(m_engine.ReadFromCamera(L"P:", &p), 1);
    EXPECT_EQ(p.VideoResolution1, 1);
    EXPECT_EQ(p.Video2_AE_Metering, f >= 1000011 ? 2 : 3) << f;
    EXPECT_EQ(p.ImgContrast, f >= 1000011 ? 0 : 2) << f;
    // The camera holds 200 bytes (50 words) for 1.00.10 and 204 bytes (51 words) from 1.00.11 on.
    EXPECT_EQ(m_camera->m_record.size(), f >= 1000011 ? 204u : 200u);
  }
}

TEST_F(Pirl2Camera, WritesTheWholeRecordAndComparesTheReadBack) {
  for (INT64 f : sim::Pirl2Firmwares()) {
    Attach(f);
    ProfileRecord p = Distinct();
    // Set to a nonempty text so the check below shows the engine empties it when the write
    // succeeds.
    CString strMismatch = L"x";
    EXPECT_EQ(m_engine.WriteToCamera(L"P:", 0, &p, &strMismatch), 1) << f;
    EXPECT_TRUE(strMismatch.IsEmpty());
    ASSERT_EQ(m_camera->m_record.size(), static_cast<size_t>(sim::Pirl2RecordSize(f)));
    EXPECT_EQ(static_cast<UINT32>(m_camera->Word(0)), CAM_PARAM_MAGIC);
    // Word 3 carries VideoResolution1, which Distinct sets to 1.
    EXPECT_EQ(m_camera->Word(3), 1);
    EXPECT_EQ(m_camera->Word(47), f >= 1000011 ? 3 : 199) << "metering or contrast";
    // Distinct leaves TimeSync at 0 and no clock reaches the camera, while the refused-write test
    // sets it to 1 and sees six clock values.
    EXPECT_TRUE(m_camera->m_clock.empty());
  }
  // The camera from the loop's last firmware is reused. Byte offset 8 is word 2, the power-on
  // mode, so the read-back differs there and the write fails. The mismatch text names word 2 with
  // the written value 1 first.
  m_camera->m_nReadBackDiffersAt = 4 * 2;  // power-on mode
  CString strMismatch;
  ProfileRecord p = Distinct();
  EXPECT_EQ(m_engine.WriteToCamera(L"P:", 0, &p, &strMismatch), 0);
  EXPECT_EQ(strMismatch.Find(L"Param=Write/Read:\n2=1/"), 0) << strMismatch.GetString();
}

TEST_F(Pirl2Camera, RefusedWriteOrClockLeavesTheRecordAsItWas) {
  Attach(1000018, {1, 1});
  // A copy of the camera's starting record, so the test can check that neither failure below
  // changes a byte of it.
  const std::vector<BYTE> stored = m_camera->m_record;
  ProfileRecord p = Distinct();
  // TimeSync 1 makes the engine send the clock too, so either the clock or the record write can be
  // the one that fails.
  p.TimeSync = 1;
  {
    m_camera->m_faults.push_back({true, 3, 1, sim::SimFault::kSense, 0, 1});
    EngineBoxes boxes;
    EXPECT_EQ(m_engine.WriteToCamera(L"P:", 0, &p, nullptr), 0);
    EXPECT_EQ(boxes.Only(), EngineBoxes::Message(IDS_ENGINE_WRITE_REFUSED));
    EXPECT_EQ(m_camera->m_record, stored);
    // The clock still arrived with six values, and only the record was left as it was.
    EXPECT_EQ(m_camera->m_clock.size(), 6u);
  }
  {
    m_camera->m_faults.push_back({true, 3, 0, sim::SimFault::kSense, 0, 1});
    EngineBoxes boxes;
    EXPECT_EQ(m_engine.WriteToCamera(L"P:", 0, &p, nullptr), 0);
    EXPECT_EQ(boxes.Only(), EngineBoxes::Message(IDS_ENGINE_CLOCK_FAILED));
    EXPECT_EQ(m_camera->m_record, stored);
  }
}

TEST_F(Pirl2Camera, FormatsWithTheTlcamValue) {
  Attach(1000010);
  EXPECT_EQ(m_engine.FormatCard(L"P:"), 1);
  ASSERT_EQ(m_camera->m_formats.size(), 1u);
  // The simulated camera records each format request; exactly one is expected, carrying 170.
  EXPECT_EQ(m_camera->m_formats[0], 170);
}

TEST_F(Pirl2Camera, ValuesReadArePicturedOnEveryPage) {
  Attach(1000018);
  ProfileRecord p = Distinct();
  // The pictures show what a write to the camera and a read from it put on the pages, not Distinct
  // directly.
  ASSERT_EQ(m_engine.WriteToCamera(L"P:", 0, &p, nullptr), 1);
  ProfileRecord q;
  ASSERT_EQ(m_engine.ReadFromCamera(L"P:", &q), 1);
  Show(q);
  Picture(m_basic, L"pirl2_basic");
  Picture(m_video1, L"pirl2_video1");
  Picture(m_video2, L"pirl2_video2");
  Picture(m_photo, L"pirl2_photo");
  Picture(m_advanced, L"pirl2_advanced_custom2");
  // Only the white-balance choice changes for the second picture of the advanced page.
  q.ImgWhiteBal = 2;
  Show(q);
  Picture(m_advanced, L"pirl2_advanced_cloudy");
}

}  // namespace
