// The Orvian 1S engine on its real pages: the screen mapping both ways, the choices that
// come with later firmware, the two-field auto-record group, the frame rates each
// resolution allows and the rate kept per resolution, and the conversation with a
// simulated camera.
#include "tests/engines/Orvian1SFixture.h"

#include <commctrl.h>

#include "engines_ids.h"
#include "sim/SimOrvian1S.h"
#include "sim/SimSystem.h"
#include "tests/engines/EngineBoxes.h"
#include "tests/support/FileBytes.h"

namespace {

using P = ProfileRecord;

// Every field the pages show, each with a value of its own that the rules leave alone.
ProfileRecord Distinct() {
  // Every value differs from its field's default and passes the page rules unchanged, so a field
  // the pages drop or move cannot compare equal by chance. The nine white-balance gains run 303,
  // 306 … 327.
  ProfileRecord p;
  p.TimeSync = 0, p.DateFormat = 2, p.RecordLED = 0, p.FlipVideo1 = 2, p.PowerOnMode = 2, p.PowerOnDelay = 1;
  p.PowerOnRecord = 0, p.PowerOnRecordExt = 1, p.PowerOff = 3, p.PowerOffExtDelay = 5, p.Frequency = 1;
  p.VideoOut = 1, p.VideoOutRatio = 1, p.GSensor1 = 2, p.MotionDetect = 1, p.MotionSensitivity = 2;
  p.MotionTimeout = 3, p.PhotoStamp = 1, p.PhotoSize = 2, p.TimeLapse = 8;
  p.AudioVolume1 = 2, p.AudioVolume2 = 3, p.TimeStamp1 = 0, p.TimeStamp2 = 1;
  p.VideoResolution1 = 1, p.VideoFrameRate1 = 4, p.VideoResolution2 = 2, p.VideoFrameRate2 = 3;
  p.VideoTimeLapse1 = 9, p.VideoTimeLapse2 = 3, p.VideoCodec1 = 1, p.VideoCodec2 = 0;
  p.VideoFormat1 = 1, p.VideoFormat2 = 0, p.VideoQuality1 = 17, p.VideoQuality2 = 0;
  p.LoopRecord1 = 1, p.LoopRecord2 = 0, p.VideoLength1 = 4, p.VideoLength2 = 3, p.MovieWDR1 = 1, p.MovieWDR2 = 0;
  p.ImgSharpness = 75, p.ImgExposure = 7, p.ImgSaturation = 33, p.ImgContrast = 99, p.ImgColorSetting = 7;
  p.ImgWhiteBal = 6, p.AEAWBLock = 3, p.Metering = 3;
  int base = 101;
  for (int* f :
       {&p.ImgWhiteBalRed1, &p.ImgWhiteBalGreen1, &p.ImgWhiteBalBlue1, &p.ImgWhiteBalRed2, &p.ImgWhiteBalGreen2,
        &p.ImgWhiteBalBlue2, &p.ImgWhiteBalRed3, &p.ImgWhiteBalGreen3, &p.ImgWhiteBalBlue3})
    *f = base++ * 3;
  return p;
}

// These are the same fields Distinct sets, in the same order. The "field i" message of the
// round-trip test indexes this table.
int P::*const kShownFields[] = {
    &P::TimeSync,          &P::DateFormat,        &P::RecordLED,         &P::FlipVideo1,      &P::PowerOnMode,
    &P::PowerOnDelay,      &P::PowerOnRecord,     &P::PowerOnRecordExt,  &P::PowerOff,        &P::PowerOffExtDelay,
    &P::Frequency,         &P::VideoOut,          &P::VideoOutRatio,     &P::GSensor1,        &P::MotionDetect,
    &P::MotionSensitivity, &P::MotionTimeout,     &P::PhotoStamp,        &P::PhotoSize,       &P::TimeLapse,
    &P::AudioVolume1,      &P::AudioVolume2,      &P::TimeStamp1,        &P::TimeStamp2,      &P::VideoResolution1,
    &P::VideoFrameRate1,   &P::VideoResolution2,  &P::VideoFrameRate2,   &P::VideoTimeLapse1, &P::VideoTimeLapse2,
    &P::VideoCodec1,       &P::VideoCodec2,       &P::VideoFormat1,      &P::VideoFormat2,    &P::VideoQuality1,
    &P::VideoQuality2,     &P::LoopRecord1,       &P::LoopRecord2,       &P::VideoLength1,    &P::VideoLength2,
    &P::MovieWDR1,         &P::MovieWDR2,         &P::ImgSharpness,      &P::ImgExposure,     &P::ImgSaturation,
    &P::ImgContrast,       &P::ImgColorSetting,   &P::ImgWhiteBal,       &P::AEAWBLock,       &P::Metering,
    &P::ImgWhiteBalRed1,   &P::ImgWhiteBalGreen1, &P::ImgWhiteBalBlue1,  &P::ImgWhiteBalRed2, &P::ImgWhiteBalGreen2,
    &P::ImgWhiteBalBlue2,  &P::ImgWhiteBalRed3,   &P::ImgWhiteBalGreen3, &P::ImgWhiteBalBlue3};

// These are the radio groups handed to CheckOne and Choose. Choose checks one id of a group and
// then runs the rules.
const std::initializer_list<int> kResolutions = {IDC_P2_RES_1440, IDC_P2_RES_1080, IDC_P2_RES_720};
const std::initializer_list<int> kRotations = {IDC_P2_ROTATE_NO, IDC_P2_ROTATE_INVERTED, IDC_O1S_ROTATE_AUTO,
                                               IDC_O1S_ROTATE_HMIRROR, IDC_O1S_ROTATE_VMIRROR};
const std::initializer_list<int> kAutoRecord = {IDC_O1S_AUTOREC_OFF, IDC_O1S_AUTOREC_BUTTON, IDC_O1S_AUTOREC_EXTERNAL,
                                                IDC_O1S_AUTOREC_BOTH};

// Firmware 1023 is the highest first firmware in FirmwareBringsItsGroups, so every group is
// enabled and every field can show its value. FlipVideo1 2 is H-mirror, TimeLapse 8 is the
// 10-minute radio, VideoLength2 3 is 15 min, Metering 3 is Bottom, and VideoQuality2 0 ticks
// Default.
TEST_F(Orvian1SEngine, PagesGiveBackTheProfileTheyShow) {
  SetFirmware(1023);
  const ProfileRecord p = Distinct();
  Show(p);
  const ProfileRecord q = Screen();
  for (size_t i = 0; i < std::size(kShownFields); ++i)
    EXPECT_EQ(q.*kShownFields[i], p.*kShownFields[i]) << "field " << i;
  EXPECT_TRUE(Checked(m_basic, IDC_O1S_ROTATE_HMIRROR));
  EXPECT_TRUE(Checked(m_photo, IDC_O1S_PHOTO_TL_10M)) << "the odd id of 10 min.";
  EXPECT_TRUE(Checked(m_video2, IDC_O1S_CLIP_15M));
  EXPECT_TRUE(Checked(m_advanced, IDC_P2_METERING_BOTTOM));
  EXPECT_EQ(Text(m_video1, IDC_P2_QUALITY_EDIT), L"17");
  EXPECT_TRUE(Checked(m_video2, IDC_P2_QUALITY_DEFAULT));
}

TEST_F(Orvian1SEngine, RotationAndClipLengthFollowFirmware1_06) {
  struct Case {
    INT64 nFirmware;
    int nFlip, nFlipShown;
    int nLength, nLengthShown;
    bool bNewChoices;
  };
  // Worked cases: on 1005, flip 3 falls back to No rotation and length 3 is Max, length 4 is 3
  // min. On 1006, flip 3 is V-mirror, 4 is Auto, length 3 is 15 min and 4 is Max. The new radios
  // are enabled only from 1006.
  const Case cases[] = {
      {1005, 3, IDC_P2_ROTATE_NO, 3, IDC_O1S_CLIP_MAX, false},
      {1005, 1, IDC_P2_ROTATE_INVERTED, 4, IDC_O1S_CLIP_3M, false},
      {1006, 3, IDC_O1S_ROTATE_VMIRROR, 3, IDC_O1S_CLIP_15M, true},
      {1006, 4, IDC_O1S_ROTATE_AUTO, 4, IDC_O1S_CLIP_MAX, true},
  };
  for (const Case& c : cases) {
    SetFirmware(c.nFirmware);
    ProfileRecord p;
    p.FlipVideo1 = c.nFlip, p.VideoLength1 = c.nLength;
    Show(p);
    EXPECT_TRUE(Checked(m_basic, c.nFlipShown)) << c.nFirmware << " flip " << c.nFlip;
    EXPECT_TRUE(Checked(m_video1, c.nLengthShown)) << c.nFirmware << " length " << c.nLength;
    for (int nId : {IDC_O1S_ROTATE_AUTO, IDC_O1S_ROTATE_HMIRROR, IDC_O1S_ROTATE_VMIRROR})
      EXPECT_EQ(Enabled(m_basic, nId), c.bNewChoices) << c.nFirmware << " " << nId;
    EXPECT_EQ(Enabled(m_video2, IDC_O1S_CLIP_15M), c.bNewChoices) << c.nFirmware;
  }
  // "Max." reads back by firmware.
  for (INT64 f : {INT64(1005), INT64(1006)}) {
    SetFirmware(f);
    m_video1.CheckOne({IDC_O1S_CLIP_3M, IDC_O1S_CLIP_15M, IDC_O1S_CLIP_MAX}, IDC_O1S_CLIP_MAX);
    EXPECT_EQ(Screen().VideoLength1, f >= 1006 ? 4 : 3) << f;
  }
}

// One radio group carries two fields, one bit each: button and external. Off, Button, External and
// Both cover all four combinations.
TEST_F(Orvian1SEngine, AutoRecordGroupHoldsTwoFields) {
  struct Case {
    int nButton, nExternal, nShown;
  };
  const Case cases[] = {{0, 0, IDC_O1S_AUTOREC_OFF},
                        {1, 0, IDC_O1S_AUTOREC_BUTTON},
                        {0, 1, IDC_O1S_AUTOREC_EXTERNAL},
                        {1, 1, IDC_O1S_AUTOREC_BOTH}};
  for (const Case& c : cases) {
    ProfileRecord p;
    p.PowerOnRecord = c.nButton, p.PowerOnRecordExt = c.nExternal;
    Show(p);
    EXPECT_TRUE(Checked(m_basic, c.nShown)) << c.nButton << c.nExternal;
    ProfileRecord q;
    // Both fields are preset to 7, so a field the engine left unwritten would still read 7 and
    // fail the check.
    q.PowerOnRecord = q.PowerOnRecordExt = 7;  // both are written, whatever was there
    m_engine.GetScreenDataFromProfile(&q);
    EXPECT_EQ(q.PowerOnRecord, c.nButton);
    EXPECT_EQ(q.PowerOnRecordExt, c.nExternal);
  }
}

TEST_F(Orvian1SEngine, FirmwareBringsItsGroups) {
  struct Group {
    CWnd* pPage;
    std::vector<int> ids;
    INT64 nFirst;
  };
  const Group groups[] = {
      {&m_misc, {IDC_O1S_GSENSOR_CAPTION, IDC_O1S_GSENSOR_OFF, IDC_O1S_GSENSOR_HIGH}, 1006},
      {&m_advanced, {IDC_P2_METERING_CAPTION, IDC_P2_METERING_MULTI, IDC_P2_METERING_BOTTOM}, 1008},
      {&m_video1, {IDC_O1S_WDR_CAPTION, IDC_O1S_WDR_OFF, IDC_O1S_WDR_ON}, 1016},
      {&m_video2, {IDC_O1S_WDR_CAPTION, IDC_O1S_WDR_ON}, 1016},
      {&m_photo, {IDC_O1S_PHOTO_TL_CAPTION, IDC_O1S_PHOTO_TL_OFF, IDC_O1S_PHOTO_TL_10M, IDC_O1S_PHOTO_TL_30M}, 1023},
  };
  // Each group is checked just below and at its first firmware. For example, metering is disabled
  // on 1007 and enabled on 1008.
  for (const Group& g : groups)
    for (INT64 f : {g.nFirst - 1, g.nFirst}) {
      SetFirmware(f);
      Show(ProfileRecord());
      for (int nId : g.ids) EXPECT_EQ(Enabled(*g.pPage, nId), f >= g.nFirst) << f << " " << nId;
    }
}

TEST_F(Orvian1SEngine, MotionOffLocksItsOptions) {
  ProfileRecord p;
  p.MotionDetect = 1;
  Show(p);
  EXPECT_TRUE(Enabled(m_misc, IDC_P2_MOTIONTIME_60S));
  // Turning motion detection off must disable both its sensitivity and timeout radios, including
  // the 60 s one that was enabled before.
  Choose(m_misc, {IDC_P2_MOTION_ON, IDC_P2_MOTION_OFF}, IDC_P2_MOTION_OFF);
  for (int nId : {IDC_P2_MOTIONSENS_HIGH, IDC_P2_MOTIONSENS_LOW, IDC_P2_MOTIONTIME_5S, IDC_P2_MOTIONTIME_60S})
    EXPECT_FALSE(Enabled(m_misc, nId)) << nId;
}

TEST_F(Orvian1SEngine, Resolution1440pKeeps60And50Fps) {
  ProfileRecord p;
  // At 1440p (resolution 2), only 60, 50, 30 and 25 fps are offered. 120 and 100 are disabled.
  p.VideoResolution1 = 2, p.VideoFrameRate1 = 3;  // 1440p at 50 fps
  Show(p);
  EXPECT_TRUE(Checked(m_video1, IDC_P2_FPS_50));
  for (int nId : {IDC_P2_FPS_60, IDC_P2_FPS_50, IDC_P2_FPS_30, IDC_P2_FPS_25}) EXPECT_TRUE(Enabled(m_video1, nId));
  for (int nId : {IDC_P2_FPS_120, IDC_P2_FPS_100}) EXPECT_FALSE(Enabled(m_video1, nId));
  // The camera's own bit rate for 1440p at 60 fps has no row: 22.
  Choose(m_video1, {IDC_P2_FPS_50, IDC_P2_FPS_60}, IDC_P2_FPS_60);
  EXPECT_TRUE(Checked(m_video1, IDC_P2_QUALITY_DEFAULT));
  EXPECT_EQ(Text(m_video1, IDC_P2_QUALITY_EDIT), L"22");
  // 720p at 120 fps is remembered and 1440p comes back with the rate chosen for it.
  Choose(m_video1, kResolutions, IDC_P2_RES_720);
  Choose(m_video1, {IDC_P2_FPS_60, IDC_P2_FPS_120}, IDC_P2_FPS_120);
  Choose(m_video1, kResolutions, IDC_P2_RES_1440);
  EXPECT_TRUE(Checked(m_video1, IDC_P2_FPS_60));
}

// The 50 fps remembered from the first profile must not override the second profile's own 60 fps.
// The screen reads back as frame rate 1.
TEST_F(Orvian1SEngine, ACameraShownAfterAnotherKeepsItsOwnRate) {
  ProfileRecord first;
  first.VideoResolution1 = 2, first.VideoFrameRate1 = 3;  // 1440p at 50 fps
  Show(first);
  ProfileRecord other;
  other.VideoResolution1 = 0, other.VideoFrameRate1 = 2;  // 1080p at 25 fps
  Show(other);
  ProfileRecord second;
  second.VideoResolution1 = 2, second.VideoFrameRate1 = 1;  // 1440p at 60 fps
  Show(second);
  EXPECT_TRUE(Checked(m_video1, IDC_P2_FPS_60));
  EXPECT_EQ(Screen().VideoFrameRate1, 1);
}

// Emptying the edit and running the rules refills it with 9, the value of the profile shown last.
TEST_F(Orvian1SEngine, AnEmptiedBitRateGetsTheShownProfilesValueBack) {
  ProfileRecord p;
  p.VideoQuality2 = 9;
  Show(p);
  m_video2.SetDlgItemText(IDC_P2_QUALITY_EDIT, L"");
  m_engine.EnableDisableFields();
  EXPECT_EQ(Text(m_video2, IDC_P2_QUALITY_EDIT), L"9");
}

TEST_F(Orvian1SEngine, LogLinesCarryTheEnginesName) {
  testsupport::TempFolder folder;
  // The folder is passed with a trailing backslash. The log must name CMySettingsOrvian1S in both
  // the rules and the mapping lines.
  m_engine.SetLogFolder((folder.Path() + L"\\").c_str());
  Show(ProfileRecord());
  const std::string text = testsupport::ReadFileBytes(folder.File(L"Kavrin.dbg"));
  EXPECT_NE(text.find("CMySettingsOrvian1S::EnableDisableFields #5()"), std::string::npos);
  EXPECT_NE(text.find("CMySettingsOrvian1S::SetScreenDataFromProfile() s1 != s"), std::string::npos);
}

class Orvian1SCamera : public Orvian1SEngine {
 protected:
  void Attach(INT64 nFirmware, const std::vector<INT32>& values = {}) {
    SetFirmware(nFirmware);
    m_camera = std::make_shared<sim::SimOrvian1SCamera>(nFirmware, values);
    // The old SimSystem is destroyed before the new one is built, so at most one exists at any
    // moment.
    m_system.reset();  // the seams of one system at a time
    m_system = std::make_unique<sim::SimSystem>();
    m_system->AddUsbDrive(L'P', sim::kOrvian1SVid, sim::kOrvian1SPid, 4, sim::SimVolumes::Drive(), m_camera);
  }
  std::unique_ptr<sim::SimSystem> m_system;
  std::shared_ptr<sim::SimOrvian1SCamera> m_camera;
};

// values[51] is word 52. On 1007 it is contrast, so Metering keeps the 3 set beforehand. On 1008
// it is metering, and contrast reads the zero now in its place. Word 3, resolution of mode 1, is 1
// on both.
TEST_F(Orvian1SCamera, ReadsTheLayoutOfItsFirmware) {
  std::vector<INT32> values(58, 0);
  values[51] = 2;  // word 52: metering (layout 3) or contrast (layout 2)
  values[2] = 1;   // word 3: resolution of mode 1
  for (INT64 f : {INT64(1007), INT64(1008)}) {
    Attach(f, values);
    ProfileRecord p;
    p.Metering = 3;
    ASSERT_EQ(m_engine.ReadFromCamera(L"P:", &p), 1);
    EXPECT_EQ(p.VideoResolution1, 1);
    EXPECT_EQ(p.Metering, f >= 1008 ? 2 : 3) << f;
    EXPECT_EQ(p.ImgContrast, f >= 1008 ? 0 : 2) << f;
  }
}

TEST_F(Orvian1SCamera, WritesTheRecordOfEachFirmwareAndComparesTheReadBack) {
  for (INT64 f : sim::Orvian1SFirmwares()) {
    Attach(f);
    ProfileRecord p = Distinct();
    CString strMismatch = L"x";
    // strMismatch starts as "x", so the check below proves a good read-back empties it.
    EXPECT_EQ(m_engine.WriteToCamera(L"P:", 0, &p, &strMismatch), 1) << f;
    EXPECT_TRUE(strMismatch.IsEmpty());
    ASSERT_EQ(m_camera->m_record.size(), static_cast<size_t>(sim::Orvian1SRecordSize(f))) << f;
    // Word 3 holds Distinct's resolution of mode 1. The last word of every firmware's record holds
    // its sharpness of 75.
    EXPECT_EQ(static_cast<UINT32>(m_camera->Word(0)), CAM_PARAM_MAGIC);
    EXPECT_EQ(m_camera->Word(3), 1);
    const int nLast = m_camera->WordCount() - 1;
    EXPECT_EQ(m_camera->Word(nLast), 75) << f << ": sharpness ends every layout";
  }
  // The camera left by the loop's last firmware now reads back one difference at byte 8, word 2.
  // With 4 bytes per word, that is Distinct's power-on mode of 2, so the mismatch list starts
  // "2=2/".
  m_camera->m_nReadBackDiffersAt = 4 * 2;  // power-on mode
  CString strMismatch;
  ProfileRecord p = Distinct();
  EXPECT_EQ(m_engine.WriteToCamera(L"P:", 0, &p, &strMismatch), 0);
  EXPECT_EQ(strMismatch.Find(L"Param=Write/Read:\n2=2/"), 0) << strMismatch.GetString();
}

// The fault makes the camera refuse the write. The engine must show exactly one box with the
// refused message, report failure and leave the stored record byte for byte as it was.
TEST_F(Orvian1SCamera, RefusedWriteLeavesTheRecordAsItWas) {
  Attach(1016, {1, 1});
  const std::vector<BYTE> stored = m_camera->m_record;
  ProfileRecord p = Distinct();
  m_camera->m_faults.push_back({true, 3, 1, sim::SimFault::kSense, 0, 1});
  EngineBoxes boxes;
  EXPECT_EQ(m_engine.WriteToCamera(L"P:", 0, &p, nullptr), 0);
  EXPECT_EQ(boxes.Only(), EngineBoxes::Message(IDS_ENGINE_WRITE_REFUSED));
  EXPECT_EQ(m_camera->m_record, stored);
}

// One format is expected, carrying the value 170.
TEST_F(Orvian1SCamera, FormatsWithTheTlcamValue) {
  Attach(1005);
  EXPECT_EQ(m_engine.FormatCard(L"P:"), 1);
  ASSERT_EQ(m_camera->m_formats.size(), 1u);
  EXPECT_EQ(m_camera->m_formats[0], 170);
}

// Values are written to a 1023 camera, read back, and pictured on all six pages. Shown again as
// firmware 1005, the basic and photo pages picture the same values with the later choices
// disabled.
TEST_F(Orvian1SCamera, ValuesReadArePicturedOnEveryPage) {
  Attach(1023);
  ProfileRecord p = Distinct();
  ASSERT_EQ(m_engine.WriteToCamera(L"P:", 0, &p, nullptr), 1);
  ProfileRecord q;
  ASSERT_EQ(m_engine.ReadFromCamera(L"P:", &q), 1);
  Show(q);
  Picture(m_basic, L"orvian1s_basic");
  Picture(m_misc, L"orvian1s_misc");
  Picture(m_video1, L"orvian1s_video1");
  Picture(m_video2, L"orvian1s_video2");
  Picture(m_photo, L"orvian1s_photo");
  Picture(m_advanced, L"orvian1s_advanced");
  SetFirmware(1005);
  Show(q);
  Picture(m_basic, L"orvian1s_basic_1005");
  Picture(m_photo, L"orvian1s_photo_1005");
}

}  // namespace
