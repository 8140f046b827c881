// The ZXQ1 engine on its real pages: the screen mapping both ways, the two-field auto-record
// group, values beyond what a control can show, the choices that come with firmware 8 and
// 20, the default bit rate, the configuration files taken off the card before a write, and
// the conversation with a simulated camera.
#include "tests/engines/ZXQ1Fixture.h"

#include "camera/CMyCamLink.h"
#include "engines_ids.h"
#include "sim/SimSystem.h"
#include "sim/SimZXQ1.h"
#include "tests/engines/EngineBoxes.h"

namespace {

using P = ProfileRecord;

// Every field the pages show, each with a value of its own.
ProfileRecord Distinct() {
  // The values stay within what each control can show, so the round trip can demand every field
  // back unchanged. A few land on a button checked later, such as FlipVideo1 4 on automatic
  // rotation.
  ProfileRecord p;
  p.TimeSync = 0, p.DateFormat = 2, p.RecordLED = 0, p.FlipVideo1 = 4, p.PowerOnMode = 2, p.PowerOnDelay = 1;
  p.PowerOnRecord = 1, p.PowerOnRecordExt = 0, p.PowerOff = 3, p.PowerOffExtDelay = 5, p.Frequency = 1;
  p.VideoOut = 1, p.VideoOutRatio = 1, p.GSensor1 = 2, p.MotionDetect = 1, p.MotionSensitivity = 2;
  p.MotionTimeout = 3, p.PhotoStamp = 1, p.PhotoSize = 1;
  p.AudioVolume1 = 2, p.AudioVolume2 = 3, p.TimeStamp1 = 0, p.TimeStamp2 = 1;
  p.VideoResolution1 = 1, p.VideoFrameRate1 = 4, p.VideoResolution2 = 0, p.VideoFrameRate2 = 2;
  p.VideoTimeLapse1 = 9, p.VideoTimeLapse2 = 3, p.VideoCodec1 = 1, p.VideoCodec2 = 0;
  p.VideoFormat1 = 1, p.VideoFormat2 = 0, p.VideoQuality1 = 17, p.VideoQuality2 = 0;
  p.LoopRecord1 = 1, p.LoopRecord2 = 0, p.VideoLength1 = 4, p.VideoLength2 = 3, p.MovieWDR1 = 1, p.MovieWDR2 = 0;
  p.ImgSharpness = 75, p.ImgExposure = 7, p.ImgSaturation = 33, p.ImgContrast = 99, p.ImgColorSetting = 6;
  p.ImgWhiteBal = 5, p.AEAWBLock = 2, p.Metering = 3, p.ImgLongExposure = 1;
  // The nine custom gains count up from 101 and are tripled: Red1 gets 303, Green1 306, and Blue3,
  // the ninth, 109 * 3 = 327.
  int base = 101;
  for (int* f :
       {&p.ImgWhiteBalRed1, &p.ImgWhiteBalGreen1, &p.ImgWhiteBalBlue1, &p.ImgWhiteBalRed2, &p.ImgWhiteBalGreen2,
        &p.ImgWhiteBalBlue2, &p.ImgWhiteBalRed3, &p.ImgWhiteBalGreen3, &p.ImgWhiteBalBlue3})
    *f = base++ * 3;
  return p;
}

// Member pointers to the fields Distinct sets, walked by index so a failing comparison names the
// field by its position here.
int P::*const kShownFields[] = {
    &P::TimeSync,          &P::DateFormat,        &P::RecordLED,         &P::FlipVideo1,       &P::PowerOnMode,
    &P::PowerOnDelay,      &P::PowerOnRecord,     &P::PowerOnRecordExt,  &P::PowerOff,         &P::PowerOffExtDelay,
    &P::Frequency,         &P::VideoOut,          &P::VideoOutRatio,     &P::GSensor1,         &P::MotionDetect,
    &P::MotionSensitivity, &P::MotionTimeout,     &P::PhotoStamp,        &P::PhotoSize,        &P::AudioVolume1,
    &P::AudioVolume2,      &P::TimeStamp1,        &P::TimeStamp2,        &P::VideoResolution1, &P::VideoFrameRate1,
    &P::VideoResolution2,  &P::VideoFrameRate2,   &P::VideoTimeLapse1,   &P::VideoTimeLapse2,  &P::VideoCodec1,
    &P::VideoCodec2,       &P::VideoFormat1,      &P::VideoFormat2,      &P::VideoQuality1,    &P::VideoQuality2,
    &P::LoopRecord1,       &P::LoopRecord2,       &P::VideoLength1,      &P::VideoLength2,     &P::MovieWDR1,
    &P::MovieWDR2,         &P::ImgSharpness,      &P::ImgExposure,       &P::ImgSaturation,    &P::ImgContrast,
    &P::ImgColorSetting,   &P::ImgWhiteBal,       &P::AEAWBLock,         &P::Metering,         &P::ImgLongExposure,
    &P::ImgWhiteBalRed1,   &P::ImgWhiteBalGreen1, &P::ImgWhiteBalBlue1,  &P::ImgWhiteBalRed2,  &P::ImgWhiteBalGreen2,
    &P::ImgWhiteBalBlue2,  &P::ImgWhiteBalRed3,   &P::ImgWhiteBalGreen3, &P::ImgWhiteBalBlue3};

TEST_F(ZXQ1Engine, PagesGiveBackTheProfileTheyShow) {
  // Firmware 20 enables the long-exposure and wide-dynamic-range controls, as the firmware test
  // below shows, so their fields take part in the round trip.
  SetFirmware(20);
  const ProfileRecord p = Distinct();
  Show(p);
  const ProfileRecord q = Screen();
  for (size_t i = 0; i < std::size(kShownFields); ++i)
    EXPECT_EQ(q.*kShownFields[i], p.*kShownFields[i]) << "field " << i;
  // Spot checks that values reach the right button: frame-rate code 4 on mode 1 checks 100 fps,
  // code 2 on mode 2 checks 25 fps, and Metering 3 checks the bottom choice.
  EXPECT_TRUE(Checked(m_basic, IDC_O1S_ROTATE_AUTO));
  EXPECT_TRUE(Checked(m_video1, IDC_ZXQ1_FPS_100));
  EXPECT_TRUE(Checked(m_video1, IDC_ZXQ1_RES_720));
  EXPECT_TRUE(Checked(m_video2, IDC_ZXQ1_FPS_25));
  EXPECT_TRUE(Checked(m_photo, IDC_ZXQ1_PHOTOSIZE_720));
  EXPECT_TRUE(Checked(m_advanced, IDC_ZXQ1_LONG_EXPOSURE));
  EXPECT_TRUE(Checked(m_advanced, IDC_P2_METERING_BOTTOM));
  EXPECT_EQ(Text(m_video1, IDC_P2_QUALITY_EDIT), L"17");
  EXPECT_TRUE(Checked(m_video2, IDC_P2_QUALITY_DEFAULT));
}

TEST_F(ZXQ1Engine, AutoRecordGroupHoldsTwoFields) {
  struct Case {
    // Button and external fields in, the radio button that must be checked, and the two fields the
    // group gives back.
    int nButton, nExt, nShown, nReadButton, nReadExt;
  };
  // Only the value 1 counts as on in this group. Button 2 shows off, and external 3 shows button
  // only; each of those reads back as 0.
  const Case cases[] = {
      {0, 1, IDC_O1S_AUTOREC_EXTERNAL, 0, 1},
      {2, 0, IDC_O1S_AUTOREC_OFF, 0, 0},
      {1, 3, IDC_O1S_AUTOREC_BUTTON, 1, 0},
      {1, 1, IDC_O1S_AUTOREC_BOTH, 1, 1},
  };
  SetFirmware(20);
  for (const Case& c : cases) {
    ProfileRecord p;
    p.PowerOnRecord = c.nButton, p.PowerOnRecordExt = c.nExt;
    Show(p);
    EXPECT_TRUE(Checked(m_basic, c.nShown)) << c.nButton << "/" << c.nExt;
    const ProfileRecord q = Screen();
    EXPECT_EQ(q.PowerOnRecord, c.nReadButton) << c.nButton << "/" << c.nExt;
    EXPECT_EQ(q.PowerOnRecordExt, c.nReadExt) << c.nButton << "/" << c.nExt;
  }
}

TEST_F(ZXQ1Engine, ValuesAControlCannotShowComeBackAsWhatItShows) {
  SetFirmware(20);
  ProfileRecord p;
  // Each value lies beyond its control. Sharpness and saturation pass the slider top of 100, and
  // colour 8 passes 7. The bit rate is one the edit leaves empty. Resolution and photo size 2, and
  // frame-rate code 5, have no button of their own.
  p.Metering = 7, p.ImgSharpness = 150, p.ImgSaturation = 250, p.ImgColorSetting = 8, p.VideoQuality2 = 40;
  p.VideoResolution1 = 2, p.PhotoSize = 2, p.VideoFrameRate1 = 5;
  Show(p);
  EXPECT_TRUE(Checked(m_advanced, IDC_P2_METERING_MULTI));
  EXPECT_EQ(m_advanced.SliderPos(IDC_P2_SHARP_SLIDER), 100);
  EXPECT_EQ(m_advanced.SliderPos(IDC_P2_SATUR_SLIDER), 100);
  EXPECT_EQ(m_advanced.SliderPos(IDC_P2_COLOR_SLIDER), 7);
  EXPECT_EQ(Text(m_video2, IDC_P2_QUALITY_EDIT), L"");
  EXPECT_FALSE(Checked(m_video2, IDC_P2_QUALITY_DEFAULT));
  EXPECT_TRUE(Checked(m_video1, IDC_ZXQ1_RES_1080));
  EXPECT_TRUE(Checked(m_video1, IDC_ZXQ1_FPS_30));
  EXPECT_TRUE(Checked(m_photo, IDC_ZXQ1_PHOTOSIZE_1080));

  // q starts with VideoQuality2 40 to prove that the empty edit writes nothing. The other asserted
  // fields take what the controls show: Metering reads back 0 from the multi button, and
  // resolution reads back 0 from the 1080 button.
  ProfileRecord q;
  q.VideoQuality2 = 40;
  m_engine.GetScreenDataFromProfile(&q);
  EXPECT_EQ(q.Metering, 0);
  EXPECT_EQ(q.ImgSharpness, 100);
  EXPECT_EQ(q.ImgColorSetting, 7);
  EXPECT_EQ(q.VideoQuality2, 40) << "an empty edit leaves the field";
  EXPECT_EQ(q.VideoResolution1, 0);
}

TEST_F(ZXQ1Engine, AnyNonZeroValueShowsTheOnChoiceOfATwoWayGroup) {
  struct Case {
    int P::*field;
    CWnd* pPage;
    int nOn;
  };
  const Case cases[] = {
      {&P::TimeSync, &m_basic, IDC_P2_SYNC_YES},          {&P::RecordLED, &m_basic, IDC_P2_LED_ON},
      {&P::TimeStamp1, &m_video1, IDC_P2_VIDSTAMP_ON},    {&P::VideoCodec1, &m_video1, IDC_P2_CODEC_H265},
      {&P::VideoFormat1, &m_video1, IDC_P2_FILETYPE_MP4},
  };
  SetFirmware(20);
  for (const Case& c : cases) {
    ProfileRecord p;
    // 2 is outside the two values a two-way group has. It must still check the on button and read
    // back as 1, unlike the auto-record group above.
    p.*c.field = 2;
    Show(p);
    EXPECT_TRUE(Checked(*c.pPage, c.nOn)) << c.nOn;
    EXPECT_EQ(Screen().*c.field, 1) << c.nOn;
  }
}

TEST_F(ZXQ1Engine, FrameRateCodesTakeTheZXQ1Buttons) {
  // The same codes as on the Orvian 1S, on ids that stand for other rates there.
  const std::pair<int, int> cases[] = {{0, IDC_ZXQ1_FPS_30}, {1, IDC_ZXQ1_FPS_60},  {2, IDC_ZXQ1_FPS_25},
                                       {3, IDC_ZXQ1_FPS_50}, {4, IDC_ZXQ1_FPS_100}, {5, IDC_ZXQ1_FPS_30}};
  SetFirmware(20);
  // Both video pages get the same code, and on each page exactly one of the five rate buttons may
  // be checked; code 5 has no button and falls on 30 fps.
  for (const auto& [nCode, nButton] : cases) {
    ProfileRecord p;
    p.VideoFrameRate1 = p.VideoFrameRate2 = nCode;
    Show(p);
    for (CDlgZXQ1Vid1* pPage : {&m_video1, &m_video2}) {
      for (int nId : {IDC_ZXQ1_FPS_25, IDC_ZXQ1_FPS_30, IDC_ZXQ1_FPS_50, IDC_ZXQ1_FPS_60, IDC_ZXQ1_FPS_100})
        EXPECT_EQ(Checked(*pPage, nId), nId == nButton) << nCode << " button " << nId;
    }
    // Only code 5 comes back changed, as 0, the code of the 30 fps button.
    EXPECT_EQ(Screen().VideoFrameRate2, nCode == 5 ? 0 : nCode);
  }
}

TEST_F(ZXQ1Engine, CustomGainsGoToTheEditOfTheirSetAndColour) {
  SetFirmware(20);
  Show(Distinct());  // gains 303, 306, ... 327 in the profile's order
  // CustomIndex turns a colour channel (0 red, 1 green, 2 blue) and a set numbered from 1 into the
  // edit's index. So gain(0, 2) is Red2, the fourth gain, 104 * 3 = 312.
  auto gain = [&](int nChannel, int nSet) {
    return std::wstring(
        m_advanced.m_editCustomGain[CPirl2WBFrame::CustomIndex(nChannel, nSet)].GetWindowText().GetString());
  };
  EXPECT_EQ(gain(0, 2), L"312") << "the fourth gain is red of set 2";
  EXPECT_EQ(gain(1, 1), L"306");
  EXPECT_EQ(gain(2, 3), L"327");
}

TEST_F(ZXQ1Engine, DefaultBitRateFollowsResolutionRateAndCodec) {
  struct Case {
    int nResolution, nFrameRate, nCodec;
    const wchar_t* pszShown;
  };
  // The page's codec 1 is H.265 and asks the table for codec number 2. Any other value, 0 or 3,
  // asks for number 1, so both give 32. Resolution 2 has no row and gets 22, as in the records
  // test.
  const Case cases[] = {
      {1, 4, 1, L"12"},  // 720p, 100 fps, H.265
      {0, 4, 3, L"32"},  // not 1: the H.264 row
      {0, 4, 0, L"32"},
      {2, 0, 1, L"22"},  // no row
  };
  SetFirmware(20);
  for (const Case& c : cases) {
    ProfileRecord p;
    p.VideoResolution1 = c.nResolution, p.VideoFrameRate1 = c.nFrameRate, p.VideoCodec1 = c.nCodec;
    // The profile as given: the rules would first read back what the buttons show.
    m_engine.SetScreenDataFromProfile(&p);
    EXPECT_EQ(Text(m_video1, IDC_P2_QUALITY_EDIT), c.pszShown) << c.nResolution << "/" << c.nCodec;
    EXPECT_TRUE(Checked(m_video1, IDC_P2_QUALITY_DEFAULT));
    EXPECT_FALSE(Enabled(m_video1, IDC_P2_QUALITY_EDIT));
  }
}

TEST_F(ZXQ1Engine, FirmwareUnlocksLongExposureAndWideDynamicRange) {
  struct Case {
    INT64 nFirmware;
    bool bLongExposure, bWdr;
  };
  // Each firmware boundary is tried on both sides: long exposure from 8, wide dynamic range from
  // 20.
  const Case cases[] = {{7, false, false}, {8, true, false}, {19, true, false}, {20, true, true}};
  for (const Case& c : cases) {
    SetFirmware(c.nFirmware);
    Show(Distinct());
    EXPECT_EQ(Enabled(m_advanced, IDC_ZXQ1_LONG_EXPOSURE), c.bLongExposure) << c.nFirmware;
    for (CDlgZXQ1Vid1* pPage : {&m_video1, &m_video2})
      for (int nId : {IDC_O1S_WDR_CAPTION, IDC_O1S_WDR_OFF, IDC_O1S_WDR_ON})
        EXPECT_EQ(Enabled(*pPage, nId), c.bWdr) << c.nFirmware << " control " << nId;
    EXPECT_TRUE(Enabled(m_basic, IDC_O1S_ROTATE_HMIRROR)) << "rotation has no firmware rule";
    EXPECT_TRUE(Enabled(m_video1, IDC_O1S_CLIP_15M));
  }
}

TEST_F(ZXQ1Engine, MotionOffLocksItsOptionsButNotTheGravitySensor) {
  SetFirmware(7);
  ProfileRecord p = Distinct();
  // Motion off must disable the sensitivity and timeout choices, while the G-sensor group on the
  // same page stays enabled.
  p.MotionDetect = 0;
  Show(p);
  for (int nId : {IDC_P2_MOTIONSENS_HIGH, IDC_P2_MOTIONSENS_LOW, IDC_P2_MOTIONTIME_5S, IDC_P2_MOTIONTIME_60S})
    EXPECT_FALSE(Enabled(m_misc, nId)) << nId;
  for (int nId : {IDC_O1S_GSENSOR_CAPTION, IDC_O1S_GSENSOR_OFF, IDC_O1S_GSENSOR_HIGH})
    EXPECT_TRUE(Enabled(m_misc, nId)) << nId;
  // Choosing on through the page, not through a new profile, shows that the rules run on a click
  // and enable the timeout again.
  Choose(m_misc, {IDC_P2_MOTION_OFF, IDC_P2_MOTION_ON}, IDC_P2_MOTION_ON);
  EXPECT_TRUE(Enabled(m_misc, IDC_P2_MOTIONTIME_5S));
}

TEST_F(ZXQ1Engine, RulesKeepABitRateNoControlHolds) {
  // The rules read the screen into a copy of the profile last shown: the bit rate the edit
  // cannot show survives them.
  SetFirmware(20);
  ProfileRecord p = Distinct();
  p.VideoQuality2 = 40;
  Show(p);
  // Clicking the unrelated LED button is what runs the rules. Afterwards the second mode's edit
  // must still be empty, not replaced by a default rate.
  Choose(m_basic, {IDC_P2_LED_OFF, IDC_P2_LED_ON}, IDC_P2_LED_ON);
  EXPECT_EQ(Text(m_video2, IDC_P2_QUALITY_EDIT), L"");
  EXPECT_FALSE(Checked(m_video2, IDC_P2_QUALITY_DEFAULT));
}

class ZXQ1Camera : public ZXQ1Engine {
 protected:
  // The card's files are real files only where a test looks at them.
  void Attach(INT64 nFirmware, const std::vector<INT32>& values = {}, bool bCardFiles = false) {
    // The engine's firmware is set together with the camera's so the engine picks the layout the
    // camera expects.
    SetFirmware(nFirmware);
    m_camera = std::make_shared<sim::SimZXQ1Camera>(nFirmware, values);
    // The card is released before the system, here and in TearDown, and the old system is
    // destroyed before a new one is made.
    m_card.reset();
    m_system.reset();  // the seams of one system at a time
    m_system = std::make_unique<sim::SimSystem>();
    m_system->AddUsbDrive(L'P', sim::kZXQ1Vid, sim::kZXQ1Pid, 4, sim::SimVolumes::Drive(), m_camera);
    if (!bCardFiles) return;
    m_card = std::make_unique<sim::ZXQ1Card>(L'P', m_folder.Path());
    ASSERT_TRUE(m_card->Ok());
  }
  int Write(CString* pMismatch = nullptr) {
    ProfileRecord p = Distinct();
    return m_engine.WriteToCamera(L"P:", 0, &p, pMismatch);
  }
  testsupport::TempFolder m_folder;
  std::unique_ptr<sim::SimSystem> m_system;
  std::shared_ptr<sim::SimZXQ1Camera> m_camera;
  std::unique_ptr<sim::ZXQ1Card> m_card;

  void TearDown() override {
    m_card.reset();
    m_system.reset();
  }
};

TEST_F(ZXQ1Camera, WritesTheRecordOfEachFirmwareAndReadsItBack) {
  for (INT64 f : sim::ZXQ1Firmwares()) {
    Attach(f);
    // The mismatch text starts non-empty so a write that leaves it alone is caught.
    CString strMismatch = L"x";
    EXPECT_EQ(Write(&strMismatch), 1) << f;
    EXPECT_TRUE(strMismatch.IsEmpty()) << f;
    // ASSERT stops the loop at the first firmware whose record has the wrong size, since the word
    // checks after it assume that size.
    ASSERT_EQ(m_camera->m_record.size(), static_cast<size_t>(sim::ZXQ1RecordSize(f))) << f;
    EXPECT_EQ(static_cast<UINT32>(m_camera->Word(0)), CAM_PARAM_MAGIC);
    const int nLast = m_camera->WordCount() - 1;
    // Distinct sets ImgLongExposure 1 and ImgSharpness 75, so the last word tells whether the
    // layout with long exposure was used.
    EXPECT_EQ(m_camera->Word(nLast), f >= 8 ? 1 : 75) << f << ": long exposure, else sharpness, ends the record";
    ProfileRecord q;
    ASSERT_EQ(m_engine.ReadFromCamera(L"P:", &q), 1);
    EXPECT_EQ(q.MovieWDR1, f >= 20 ? 1 : 0) << f;
    EXPECT_EQ(q.ImgLongExposure, f >= 8 ? 1 : 0) << f;
    EXPECT_EQ(q.ImgWhiteBalBlue3, 109 * 3) << f;
  }
}

TEST_F(ZXQ1Camera, WithoutCameraInformationTheNewestLayoutIsUsed) {
  Attach(20);
  m_engine.SetCameraInfo(nullptr);
  EXPECT_EQ(Write(), 1);
  // 236 bytes is layout 3, 59 words of 4 bytes.
  EXPECT_EQ(m_camera->m_record.size(), 236u);
}

TEST_F(ZXQ1Camera, ConfigurationFilesLeaveTheCardRootBeforeTheWrite) {
  Attach(20, {}, true);
  EngineBoxes boxes;
  // EngineBoxes collects the message texts shown while it lives; none may appear when the card has
  // no configuration files.
  EXPECT_EQ(Write(), 1) << "no files: nothing to say";
  EXPECT_TRUE(boxes.Texts().empty());

  // A read-only configuration file and a backup: both must go without a message.
  m_card->AddFile(sim::ZXQ1Card::kConfig, sim::ZXQ1Card::kReadOnly);
  m_card->AddFile(sim::ZXQ1Card::kBackup);
  EXPECT_EQ(Write(), 1);
  EXPECT_FALSE(m_card->Has(sim::ZXQ1Card::kConfig)) << "read-only, and still deleted";
  EXPECT_FALSE(m_card->Has(sim::ZXQ1Card::kBackup));
  EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(ZXQ1Camera, AFileThatStaysIsReportedAndTheRecordStillWritten) {
  Attach(8, {}, true);
  // kHeld makes the configuration file impossible to delete. The write must still go through
  // exactly once, with one box saying so.
  m_card->AddFile(sim::ZXQ1Card::kConfig, sim::ZXQ1Card::kHeld);
  m_card->AddFile(sim::ZXQ1Card::kBackup);
  EngineBoxes boxes;
  EXPECT_EQ(Write(), 1);
  EXPECT_EQ(boxes.Only(), EngineBoxes::Message(IDS_ZXQ1_CONFIG_NOT_DELETED));
  EXPECT_TRUE(m_card->Has(sim::ZXQ1Card::kConfig));
  EXPECT_FALSE(m_card->Has(sim::ZXQ1Card::kBackup));
  EXPECT_EQ(m_camera->m_nRecordWrites, 1);
  // Word 56 is the last word of layout 2, long exposure, which Distinct sets to 1.
  EXPECT_EQ(m_camera->Word(56), 1);
}

TEST_F(ZXQ1Camera, OnlyTheRootFilesGoWhenTheDrivesCurrentFolderIsASubfolder) {
  Attach(20, {}, true);
  m_card->AddFile(sim::ZXQ1Card::kConfig);
  m_card->AddFile(sim::ZXQ1Card::kConfig, sim::ZXQ1Card::kPlain, L"DCIM");
  wchar_t szBefore[MAX_PATH] = {};
  ::GetCurrentDirectoryW(MAX_PATH, szBefore);
  ASSERT_TRUE(::SetCurrentDirectoryW(L"P:\\DCIM"));  // now "P:name" means P:\DCIM\name
  // The root file must go and the DCIM copy must stay, so the files the engine removes cannot
  // depend on P:'s current folder.
  EXPECT_EQ(Write(), 1);
  ::SetCurrentDirectoryW(szBefore);
  EXPECT_FALSE(m_card->Has(sim::ZXQ1Card::kConfig));
  EXPECT_TRUE(m_card->Has(sim::ZXQ1Card::kConfig, L"DCIM"));
}

TEST_F(ZXQ1Camera, RefusedWriteLeavesTheRecordAsItWas) {
  Attach(20, {1, 1});
  // The record is copied before the write so that any change the refused write makes would show.
  const std::vector<BYTE> stored = m_camera->m_record;
  // One queued fault makes the camera refuse the write. The result is 0, and the only box is the
  // refusal message.
  m_camera->m_faults.push_back({true, 3, 1, sim::SimFault::kSense, 0, 1});
  EngineBoxes boxes;
  EXPECT_EQ(Write(), 0);
  EXPECT_EQ(boxes.Only(), EngineBoxes::Message(IDS_ENGINE_WRITE_REFUSED));
  EXPECT_EQ(m_camera->m_record, stored);
}

TEST_F(ZXQ1Camera, KnownByItsInquiryTextAlsoWhenTheLinkIsSilent) {
  Attach(20);
  // Identification must give the same type and model name with vendor commands answered and with
  // them silent; in the second case it rests on the inquiry text alone.
  for (bool bLink : {true, false}) {
    m_camera->m_bVendorCommands = bLink;
    CameraInfo info = {};
    CMyCamLink().IdentifyCamera(L'P', info);
    EXPECT_EQ(info.nCameraType, CAMERA_TYPE_ZXQ1) << bLink;
    EXPECT_STREQ(info.szModelName, "Orvian ZXQ1") << bLink;
  }
}

TEST_F(ZXQ1Camera, FormatsWithTheTlcamValue) {
  Attach(7);
  EXPECT_EQ(m_engine.FormatCard(L"P:"), 1);
  ASSERT_EQ(m_camera->m_formats.size(), 1u);
  EXPECT_EQ(m_camera->m_formats[0], 170);
}

TEST_F(ZXQ1Camera, ValuesReadArePicturedOnEveryPage) {
  // The pages are filled from values read back from the camera, not from Distinct directly, so the
  // pictures show what a read gives.
  Attach(20);
  ASSERT_EQ(Write(), 1);
  ProfileRecord q;
  ASSERT_EQ(m_engine.ReadFromCamera(L"P:", &q), 1);
  Show(q);
  Picture(m_basic, L"zxq1_basic");
  Picture(m_misc, L"zxq1_misc");
  Picture(m_video1, L"zxq1_video1");
  Picture(m_video2, L"zxq1_video2");
  Picture(m_photo, L"zxq1_photo");
  Picture(m_advanced, L"zxq1_advanced");
  // Firmware 7 once more for the first video page, where the wide-dynamic-range controls are
  // disabled.
  SetFirmware(7);
  Show(q);
  Picture(m_video1, L"zxq1_video1_fw7");
}

}  // namespace
