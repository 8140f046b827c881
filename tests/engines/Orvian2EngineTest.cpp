// The Orvian2 engine against the simulated camera: reading DvConfigs.bin, writing command
// files of the three generations, and every fault with its message and result.
#include <gtest/gtest.h>

#include <memory>

#include "SyscfgTestSupport.h"
#include "engines/syscfg/CMySettingsOrvian2.h"
#include "res/engines_ids.h"
#include "res/maindlg_ids.h"
#include "sim/SimSyscfgCamera.h"
#include "support/FileBytes.h"
#include "support/TestSupport.h"

namespace {

using syscfgtest::BoxAnswerer;
using syscfgtest::FolderBytes;
using syscfgtest::Strings;
using syscfgtest::StringText;

// The camera is created on letter N and the engine is given "N:"; the two must agree.
constexpr wchar_t kLetter = L'N';
const CString kDrive = L"N:";

// Settings a camera could hold: every value in range and different from the defaults.
ProfileRecord SampleSettings() {
  // Every later test that writes compares against these numbers. For example, ImgContrast 17 and
  // ImgSaturation -3 appear as 145 and 125 in the image file name.
  ProfileRecord s;
  s.DateFormat = 1;
  s.PowerOnMode = 2;
  s.PowerOff = 3;
  s.PowerOnRecordExt = 1;
  s.RecordLED = 1;
  s.USBCharging = 1;
  s.Frequency = 1;
  s.VideoOut = 1;
  s.VideoResolution1 = 0;
  s.VideoFrameRate1 = 2;
  s.MovieWDR1 = 1;
  s.VideoResolution2 = 1;
  s.VideoFrameRate2 = 0;
  s.AudioVolume1 = 3;
  s.AudioVolume2 = 1;
  s.VideoLength1 = 2;
  s.VideoLength2 = 1;
  s.LoopRecord1 = 1;
  s.FlipVideo2 = 3;
  s.TimeStamp1 = 1;
  s.VideoQuality1 = 4;
  s.VideoQuality2 = 6;
  s.VideoCodec2 = 1;
  s.VideoBitStream1 = 1;
  s.PhotoSize = 2;
  s.PhotoFlip = 1;
  s.PhotoStamp = 1;
  s.TimeLapse = 5;
  s.ButtonOnDelay = 1;
  s.LensType = 2;
  s.MotionDetect = 1;
  s.MotionTimeout = 3;
  s.MotionSensitivity = 2;
  s.AEAWBLock = 2;
  s.ImgWhiteBal = 8;
  s.ImgWhiteBalRed1 = 300;
  s.ImgWhiteBalGreen2 = 256;
  s.ImgWhiteBalBlue3 = 999;
  // ImgExposure sits at -128, so the image file's offset of 128 brings it to zero.
  s.ImgExposure = -128;
  s.ImgExposurePriority = 1;
  s.Metering = 4;
  s.ImgColorSetting = 6;
  s.ImgContrast = 17;
  s.ImgSaturation = -3;
  s.ImgSharpness = 128;
  return s;
}

class Orvian2Engine : public syscfgtest::CardCameraFixture<sim::SimOrvian2Camera> {
 protected:
  void Plug(int nLayout, const std::string& strVersion, long long nFirmware, const ProfileRecord& settings) {
    // The old camera is released before the new one is made, so two simulated cameras never share
    // the letter and folder at once.
    m_pCamera.reset();
    m_pCamera = std::make_unique<sim::SimOrvian2Camera>(m_system, m_clock, kLetter, m_folder.Path(), nLayout,
                                                        strVersion, nFirmware);
    ASSERT_TRUE(m_pCamera->Ok());
    m_pCamera->m_settings = settings;
    ::DeleteFileW(SyscfgFile(L"DvConfigs.bin").c_str());
    m_pCamera->Attach();
    // The engine takes its firmware from m_info as set here, not from a version read, so write
    // tests can pick the generation directly.
    m_info.nFirmwareVersion = nFirmware;
    m_engine.m_pCameraInfo = &m_info;
    m_engine.m_hParent = m_hub.m_hWnd;
  }
  void SetTime(WORD y, WORD mo, WORD d, WORD h, WORD mi, WORD s, WORD ms) {
    // SYSTEMTIME fields run year, month, day of week (left 0), day, hour, minute, second,
    // millisecond.
    SYSTEMTIME st = {y, mo, 0, d, h, mi, s, ms};
    m_system.m_clock.Set(st);
  }

  syscfgtest::HubWindow m_hub;
  CMySettingsOrvian2 m_engine;
};

// --- Reading ---

TEST_F(Orvian2Engine, EveryLayoutReadsBackWhatTheCameraHolds) {
  struct Case {
    int layout;
    const char* version;
    long long firmware;
  };
  const Case kCases[] = {{1, "1.00.1.1.1.021", 21}, {2, "1.00.1.1.1.030", 30}, {3, "2.0.3", 2000003},
                         {4, "2.0.4", 2000004},     {5, "2.0.5", 2000005},     {6, "2.0.6", 2000006}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.layout);
    ProfileRecord settings = SampleSettings();
    settings.Reserved1 = 5;
    // The case's layout decides which fields the read must return and which must stay 0.
    settings.MovieWDR2 = 2;  // only the newest layout keeps a WDR word of its own
    Plug(c.layout, c.version, c.firmware, settings);
    ProfileRecord read;
    read.LensType = 1;  // layouts without it leave it
    EXPECT_EQ(m_engine.ReadFromCamera(kDrive, &read, &m_info), 1);
    EXPECT_EQ(read.DateFormat, 1);
    EXPECT_EQ(read.PowerOff, 3);
    EXPECT_EQ(read.VideoFrameRate1, 2);
    EXPECT_EQ(read.MovieWDR1, 1);
    // Thresholds by layout: MovieWDR2 only at 6, ButtonOnDelay from 2, LensType, bit stream,
    // exposure and white-balance gains from 4, and Reserved1 from 5.
    EXPECT_EQ(read.MovieWDR2, c.layout == 6 ? 2 : 0);
    EXPECT_EQ(read.FlipVideo2, 3);
    EXPECT_EQ(read.TimeLapse, 5);
    EXPECT_EQ(read.ButtonOnDelay, c.layout >= 2 ? 1 : 0);
    EXPECT_EQ(read.LensType, c.layout >= 4 ? 2 : 1);
    EXPECT_EQ(read.VideoBitStream1, c.layout >= 4 ? 1 : 0);
    EXPECT_EQ(read.ImgExposure, c.layout >= 4 ? -128 : 0);
    EXPECT_EQ(read.ImgWhiteBalBlue3, c.layout >= 4 ? 999 : 0);
    EXPECT_EQ(read.Reserved1, c.layout >= 5 ? 5 : 0);
    // A successful read sends nothing to the parent window.
    EXPECT_TRUE(m_hub.m_commands.empty());
  }
}

TEST_F(Orvian2Engine, VersionReadIdentifiesTheCamera) {
  struct Case {
    int layout;
    const char* version;
    long long number;
    const char* rootfs;
  };
  // Plug is given firmware 1, so the number must come from the version text. The same text "2.0.5"
  // gives 2000005 at layout 6 but 5 at layout 1, and only layout 6 reports a rootfs version.
  const Case kCases[] = {{1, "1.00.1.1.1.021", 21, ""},
                         {2, "1.00.1.1.1.021", 21, ""},
                         {6, "2.0.5", 2000005, "1.0.2"},
                         {1, "2.0.5", 5, ""}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.version);
    Plug(c.layout, c.version, 1, ProfileRecord());
    CameraInfo info = {};
    // "old" is placed in szRootfsVersion, so the expected empty text proves the read overwrites
    // it.
    SetCameraText(info.szRootfsVersion, "old");
    EXPECT_EQ(m_engine.ReadCameraVersion(kDrive, &info, FALSE), 1);
    // The version text gains a leading "v", and szDeviceInfo must hold the same text.
    EXPECT_EQ(std::string(info.szVersion), std::string("v") + c.version);
    EXPECT_STREQ(info.szDeviceInfo, info.szVersion);
    EXPECT_EQ(info.nFirmwareVersion, c.number);
    EXPECT_EQ(info.nCameraType, CAMERA_TYPE_ORVIAN2);
    EXPECT_STREQ(info.szModelName, "Orvian2 ActionCam");
    EXPECT_EQ(info.crModelColor, RGB(160, 0, 0));
    EXPECT_STREQ(info.szRootfsVersion, c.rootfs);
  }
  // Letters in the version window: no text, number 0, the record's type kept.
  Plug(6, "V2.0.5", 1, ProfileRecord());
  CameraInfo info = {};
  info.nCameraType = 0;
  EXPECT_EQ(m_engine.ReadCameraVersion(kDrive, &info, FALSE), 1);
  EXPECT_STREQ(info.szVersion, "");
  EXPECT_EQ(info.nFirmwareVersion, 0);
  EXPECT_EQ(info.nCameraType, 0);
  EXPECT_STREQ(info.szModelName, "");
  // An empty drive string returns 0.
  EXPECT_EQ(m_engine.ReadCameraVersion(L"", &info, TRUE), 0);
}

TEST_F(Orvian2Engine, VersionReadWithoutARecordTouchesNothing) {
  Plug(6, "2.0.6", 2000006, SampleSettings());
  testsupport::WriteFileBytes(SyscfgFile(L"SYS-1.bin"), "");  // a leftover a read would delete
  const auto before = Card();
  BoxAnswerer boxes;
  // A null record makes ReadCameraVersion return 0 before anything happens: the leftover file
  // stays and no box appears.
  EXPECT_EQ(m_engine.ReadCameraVersion(kDrive, nullptr, TRUE), 0);
  EXPECT_EQ(Card(), before);
  EXPECT_TRUE(boxes.m_texts.empty());
}

TEST_F(Orvian2Engine, ReadFaultsGiveTheirResultAndMessage) {
  // The zero-length message is three strings joined; it is used for both a missing file and a read
  // of 0 bytes.
  const std::wstring kSeeHelp = Strings({IDS_SYSCFG_ZERO_LENGTH, IDS_SYSCFG_ADVICE, IDS_SYSCFG_FORMAT_ADVICE});
  struct Case {
    const char* name;
    std::function<void(sim::SimOrvian2Camera&)> fault;
    int result;
    std::wstring message;  // empty: none
    bool bRemoved;         // the file deleted and the drive's removal asked for
  };
  const std::wstring kBadLength = StringText(IDS_SYSCFG_BAD_LENGTH);
  const std::wstring kShort = StringText(IDS_SYSCFG_SHORT_READ);
  // Results by fault: -91 when there is no data, -92 when the length is wrong, -4 when the read
  // fails, -3 when the seek fails. The -3 case has no message. bRemoved marks the two short reads,
  // which must delete the file and ask the parent window for one command.
  const Case kCases[] = {
      {"missing", [](sim::SimOrvian2Camera& c) { c.m_bNoConfigFile = true; }, -91, kSeeHelp, false},
      {"245 bytes", [](sim::SimOrvian2Camera& c) { c.m_nExtraBytes = -39; }, -92,
       kBadLength.substr(0, kBadLength.find(L'$')) + L"245" + kBadLength.substr(kBadLength.find(L'$') + 1) +
           StringText(IDS_SYSCFG_ADVICE),
       false},
      {"read short",
       [](sim::SimOrvian2Camera& c) {
         c.Files().m_strShortRead = L"DvConfigs.bin";
         c.Files().m_nShortReadBytes = 200;
       },
       -92,
       kShort.substr(0, kShort.find(L'$')) + L" (284 / 200)" + kShort.substr(kShort.find(L'$') + 1) +
           StringText(IDS_SYSCFG_ADVICE),
       true},
      {"reads nothing",
       [](sim::SimOrvian2Camera& c) {
         c.Files().m_strShortRead = L"DvConfigs.bin";
         c.Files().m_nShortReadBytes = 0;
       },
       -91, kSeeHelp, true},
      {"read fails", [](sim::SimOrvian2Camera& c) { c.Files().m_strReadFails = L"DvConfigs.bin"; }, -4,
       Strings({IDS_SYSCFG_READ_FAILED, IDS_SYSCFG_ADVICE}), false},
      {"seek fails", [](sim::SimOrvian2Camera& c) { c.Files().m_strSeekFails = L"DvConfigs.bin"; }, -3, L"", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Plug(3, "2.0.3", 2000003, SampleSettings());
    c.fault(*m_pCamera);
    ::DeleteFileW(SyscfgFile(L"DvConfigs.bin").c_str());
    m_pCamera->Step();
    // Commands from Plug are cleared, so only those of this read are counted.
    m_hub.m_commands.clear();
    ProfileRecord read;
    {
      BoxAnswerer boxes;
      EXPECT_EQ(m_engine.ReadFromCamera(kDrive, &read, &m_info), c.result);
      ASSERT_EQ(boxes.m_texts.size(), c.message.empty() ? 0u : 1u);
      if (!c.message.empty()) {
        EXPECT_EQ(boxes.m_texts[0], c.message);
      }
    }
    // On every fault the record stays at its default, so no partly decoded values reach the
    // caller.
    EXPECT_EQ(read.DateFormat, 0) << "nothing decoded";
    const bool bFileThere = ::GetFileAttributesW(SyscfgFile(L"DvConfigs.bin").c_str()) != INVALID_FILE_ATTRIBUTES;
    // The file must still exist unless the read removed it or the camera never wrote one.
    EXPECT_EQ(bFileThere, !c.bRemoved && !m_pCamera->m_bNoConfigFile);
    EXPECT_EQ(m_hub.m_commands.size(), c.bRemoved ? 1u : 0u);
    if (c.bRemoved) {
      EXPECT_EQ(m_hub.m_commands[0], std::make_pair(WPARAM(1138), LPARAM(2)));
    }

    // Silently while the drive list fills: only the size and read-error messages show.
    m_pCamera->Step();
    BoxAnswerer boxes;
    CameraInfo info = {};
    EXPECT_EQ(m_engine.ReadCameraVersion(kDrive, &info, FALSE), c.result);
    // With the silent flag FALSE, only a failed read (-4) and a wrong length without removal (-92,
    // as in "245 bytes") still show a box; the others stay silent.
    const bool bAlwaysShown = c.result == -4 || (c.result == -92 && !c.bRemoved);
    EXPECT_EQ(boxes.m_texts.size(), bAlwaysShown ? 1u : 0u);
  }
}

TEST_F(Orvian2Engine, ReadDeletesLeftoverCommandFilesButNothingElse) {
  Plug(6, "2.0.6", 2000006, SampleSettings());
  // Only files named like command files (TIME-, MODE0-, SYS-, IQS-) must go; NOTES.bin shares the
  // .bin extension but must stay.
  for (const wchar_t* name : {L"TIME-00-2015.bin", L"MODE0-123.bin", L"SYS-1.bin", L"IQS-9.bin", L"NOTES.bin"})
    testsupport::WriteFileBytes(SyscfgFile(name), "");
  ProfileRecord read;
  EXPECT_EQ(m_engine.ReadFromCamera(kDrive, &read, &m_info), 1);
  const auto card = Card();
  EXPECT_EQ(card.size(), 2u);
  EXPECT_TRUE(card.count(L"NOTES.bin"));
  EXPECT_TRUE(card.count(L"DvConfigs.bin"));
  BoxAnswerer boxes;
  // An empty drive string returns 0 with the no-drive message, even after a successful read.
  EXPECT_EQ(m_engine.ReadFromCamera(L"", &read, &m_info), 0);
  ASSERT_EQ(boxes.m_texts.size(), 1u);
  EXPECT_EQ(boxes.m_texts[0], StringText(IDS_NO_DRIVE_NUMBER));
}

// --- Writing ---

// The command file the camera took up whose name starts so; empty when none.
std::wstring Taken(const sim::SimOrvian2Camera& camera, const std::wstring& prefix) {
  // The first name in take-up order that starts with the prefix is returned.
  for (const std::wstring& name : camera.m_taken)
    if (name.compare(0, prefix.size(), prefix) == 0) return name;
  return std::wstring();
}

TEST_F(Orvian2Engine, GenerationsByFirmware) {
  struct Case {
    long long firmware;
    size_t modeDigits;
    size_t systemDigits;
    bool bImage;
  };
  // Expected digits by generation. Below 25, mode names have 9 digits and the system name 7. From
  // 25 to 1999999 both have 9. From 2000000 the system name has 13 digits, an image file is added,
  // and mode names have 11 digits, except 2000001 to 2000004, which have 10.
  const Case kCases[] = {
      {1, 9, 7, false},        {24, 9, 7, false},       {25, 9, 9, false},
      {1999999, 9, 9, false},  {2000000, 11, 13, true}, {2000001, 10, 13, true},
      {2000004, 10, 13, true}, {2000005, 11, 13, true}, {999999999999LL, 11, 13, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.firmware);
    Plug(6, "2.0.6", c.firmware, SampleSettings());
    ProfileRecord profile = SampleSettings();
    profile.VideoResolution1 = 2;
    profile.ImgContrast = -100;
    m_pCamera->Files().m_log.clear();
    EXPECT_EQ(m_engine.WriteToCamera(kDrive, &profile, 1000, 2000), 1);
    const std::vector<std::wstring>& taken = m_pCamera->m_taken;
    // Generations with the image file make the camera take five files; the others take four.
    ASSERT_EQ(taken.size(), c.bImage ? 5u : 4u);
    EXPECT_EQ(Taken(*m_pCamera, L"MODE0-").size(), std::wstring(L"MODE0-.bin").size() + c.modeDigits);
    EXPECT_EQ(Taken(*m_pCamera, L"MODE1-").size(), std::wstring(L"MODE1-.bin").size() + c.modeDigits);
    EXPECT_EQ(Taken(*m_pCamera, L"SYS-").size(), std::wstring(L"SYS-.bin").size() + c.systemDigits);
    EXPECT_EQ(m_pCamera->m_settings.VideoResolution1, 2);
    // Contrast reaches the camera only through the image file; without it, the camera keeps the 17
    // from SampleSettings.
    EXPECT_EQ(m_pCamera->m_settings.ImgContrast, c.bImage ? -100 : 17);
    EXPECT_EQ(m_pCamera->m_settings.MovieWDR1, 1) << "the folded frame rate came through";
    // After success the card holds nothing: each command file and the configuration file are gone.
    EXPECT_EQ(Card().size(), 0u) << "no command file and no configuration file left";
    m_pCamera->m_taken.clear();
  }
}

TEST_F(Orvian2Engine, ClockFileLeadsByOneEightSecondsAcrossTheYear) {
  Plug(1, "1.00.1.1.1.024", 24, SampleSettings());
  // Half a second before midnight on the last day of 2014, the clock file already names 00:00:01
  // on the first day of 2015, and the camera's clock takes that year.
  SetTime(2014, 12, 31, 23, 59, 59, 500);
  ProfileRecord profile = SampleSettings();
  profile.TimeSync = 1;
  profile.DateFormat = 2;
  profile.PowerOnMode = 0;
  EXPECT_EQ(m_engine.WriteToCamera(kDrive, &profile, 1500, 2500), 1);
  ASSERT_FALSE(m_pCamera->m_taken.empty());
  EXPECT_EQ(m_pCamera->m_taken[0], L"TIME-20-2015-01-01-00-00-01.bin");
  EXPECT_EQ(m_pCamera->m_clock.wYear, 2015);
  // The two waits are exactly the write's two delay arguments, in order: 1500, then 2500.
  EXPECT_EQ(m_system.m_clock.m_waits, (std::vector<DWORD>{1500, 2500}));
  // The clock file is created and deleted before the settings files. All the settings files are
  // created before any is deleted, and DvConfigs.bin is deleted last.
  const std::vector<std::wstring> kOrder = {
      L"create TIME-20-2015-01-01-00-00-01.bin",
      L"delete TIME-20-2015-01-01-00-00-01.bin",
      L"create MODE0-033210140.bin",
      L"create MODE1-101103061.bin",
      L"create MODE2-2115.bin",
      L"create SYS-3101111.bin",
      L"delete MODE0-033210140.bin",
      L"delete MODE1-101103061.bin",
      L"delete MODE2-2115.bin",
      L"delete SYS-3101111.bin",
      L"delete DvConfigs.bin",
  };
  EXPECT_EQ(m_pCamera->Files().m_log, kOrder);

  // Without TimeSync: no clock file, no first wait.
  m_system.m_clock.m_waits.clear();
  m_pCamera->Attach();
  profile.TimeSync = 0;
  EXPECT_EQ(m_engine.WriteToCamera(kDrive, &profile, 1500, 2500), 1);
  // Without TimeSync, only the second delay is waited.
  EXPECT_EQ(m_system.m_clock.m_waits, (std::vector<DWORD>{2500}));
}

TEST_F(Orvian2Engine, ImageFileCarriesAdjustmentsOffsetBy128) {
  Plug(6, "2.0.6", 2000006, SampleSettings());
  ProfileRecord profile = SampleSettings();
  EXPECT_EQ(m_engine.WriteToCamera(kDrive, &profile, 10, 20), 1);
  ASSERT_EQ(m_pCamera->m_taken.size(), 5u);
  EXPECT_EQ(Taken(*m_pCamera, L"IQS-"), L"IQS-28300000000000256000000000999000146145125256.bin");
  EXPECT_EQ(Taken(*m_pCamera, L"MODE0-"), L"MODE0-02321014011.bin") << "third generation: rate and WDR apart";
}

TEST_F(Orvian2Engine, CommandFilesAreEmptyWhileTheCameraLooks) {
  Plug(6, "2.0.6", 2000006, SampleSettings());
  std::vector<size_t> sizes;
  // The step callback records the size of every file but DvConfigs.bin each time the camera looks
  // at the card.
  m_clock.AddStep([&] {
    for (const auto& [name, bytes] : Card())
      if (name != L"DvConfigs.bin") sizes.push_back(bytes.size());
  });
  ProfileRecord profile = SampleSettings();
  profile.TimeSync = 1;
  EXPECT_EQ(m_engine.WriteToCamera(kDrive, &profile, 10, 20), 1);
  // Six zeros: each of the six command files is still empty whenever the camera looks.
  EXPECT_EQ(sizes, std::vector<size_t>(6, 0u)) << "the clock file, then five settings files";
}

TEST_F(Orvian2Engine, AfterAWriteTheCameraShowsTheNewValuesWhenAttachedAgain) {
  // The camera starts from a default record, so matching values on the read can only come from the
  // write.
  Plug(4, "2.0.4", 2000004, ProfileRecord());
  ProfileRecord profile = SampleSettings();
  profile.TimeSync = 1;
  EXPECT_EQ(m_engine.WriteToCamera(kDrive, &profile, 1000, 2000), 1);
  // The write deletes DvConfigs.bin, so the values must come from the file the camera writes again
  // on Attach.
  EXPECT_EQ(Card().count(L"DvConfigs.bin"), 0u);
  m_pCamera->Detach();
  m_pCamera->Attach();
  ProfileRecord read;
  EXPECT_EQ(m_engine.ReadFromCamera(kDrive, &read, &m_info), 1);
  for (int ProfileRecord::*f : {&ProfileRecord::DateFormat, &ProfileRecord::PowerOff, &ProfileRecord::VideoQuality2,
                                &ProfileRecord::MotionTimeout, &ProfileRecord::ImgSharpness,
                                &ProfileRecord::ImgWhiteBalRed1, &ProfileRecord::TimeLapse})
    EXPECT_EQ(read.*f, profile.*f);
}

TEST_F(Orvian2Engine, WriteFaultsLeaveTheCardAsItWas) {
  struct Case {
    const char* name;
    std::function<void(sim::SimOrvian2Camera&)> fault;
    UINT nStep;
  };
  // m_nFullFromCreate is the number of the create at which the card reports full; each case names
  // the step whose message must appear.
  const Case kCases[] = {
      {"write-protected", [](sim::SimOrvian2Camera& c) { c.Files().m_bWriteProtected = true; },
       IDS_SYSCFG_CLOCK_FAILED},
      {"full at the clock file", [](sim::SimOrvian2Camera& c) { c.Files().m_nFullFromCreate = 1; },
       IDS_SYSCFG_CLOCK_FAILED},
      {"full at the second file", [](sim::SimOrvian2Camera& c) { c.Files().m_nFullFromCreate = 3; },
       IDS_SYSCFG_MODE2_FAILED},
      {"full at the photo file", [](sim::SimOrvian2Camera& c) { c.Files().m_nFullFromCreate = 4; },
       IDS_SYSCFG_PHOTO_FAILED},
      {"full at the image file", [](sim::SimOrvian2Camera& c) { c.Files().m_nFullFromCreate = 6; },
       IDS_SYSCFG_SYSTEM_FAILED},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Plug(6, "2.0.6", 2000006, SampleSettings());
    m_pCamera->m_bSlow = true;  // it would otherwise take up half a write
    testsupport::WriteFileBytes(SyscfgFile(L"NOTES.TXT"), "kept");
    const auto before = Card();
    c.fault(*m_pCamera);
    ProfileRecord profile = SampleSettings();
    profile.TimeSync = 1;
    profile.VideoCodec1 = 1;
    BoxAnswerer boxes;
    EXPECT_EQ(m_engine.WriteToCamera(kDrive, &profile, 1000, 2000), -1);
    ASSERT_EQ(boxes.m_texts.size(), 1u);
    EXPECT_EQ(boxes.m_texts[0], Strings({c.nStep, IDS_SYSCFG_ADVICE}));
    // On every fault the card is exactly as before, with the unrelated NOTES.TXT kept.
    EXPECT_EQ(Card(), before);
    // VideoCodec1 was set to 1 in the profile, so a 0 shows no partial write reached the camera.
    EXPECT_EQ(m_pCamera->m_settings.VideoCodec1, 0);
    ::DeleteFileW(SyscfgFile(L"NOTES.TXT").c_str());
  }
}

TEST_F(Orvian2Engine, NoDriveAndUnusableFirmware) {
  Plug(6, "2.0.6", 2000006, SampleSettings());
  const auto before = Card();
  ProfileRecord profile = SampleSettings();
  {
    BoxAnswerer boxes;
    EXPECT_EQ(m_engine.WriteToCamera(L"", &profile, 1000, 2000), 0);
    ASSERT_EQ(boxes.m_texts.size(), 1u);
    EXPECT_EQ(boxes.m_texts[0], StringText(IDS_NO_DRIVE_NUMBER));
  }
  // Firmware 0, negative firmware, and 1000000000000 (one above the largest number the generations
  // test accepts) all give -1 with no box.
  for (long long nFirmware : {0LL, 1000000000000LL, -5LL}) {
    m_info.nFirmwareVersion = nFirmware;
    BoxAnswerer boxes;
    EXPECT_EQ(m_engine.WriteToCamera(kDrive, &profile, 1000, 2000), -1);
    EXPECT_TRUE(boxes.m_texts.empty());
  }
  EXPECT_EQ(Card(), before);
  // Rejected writes never reach a wait.
  EXPECT_TRUE(m_system.m_clock.m_waits.empty());
}

TEST_F(Orvian2Engine, SlowCameraStillSucceedsAndKeepsItsSettings) {
  Plug(6, "2.0.6", 2000006, SampleSettings());
  // A slow camera takes nothing up during the write, and the write still reports success.
  m_pCamera->m_bSlow = true;
  ProfileRecord profile = SampleSettings();
  profile.PhotoSize = 0;
  EXPECT_EQ(m_engine.WriteToCamera(kDrive, &profile, 1000, 2000), 1);
  EXPECT_TRUE(m_pCamera->m_taken.empty());
  m_pCamera->Step();  // it rewrites the deleted file late, from its unchanged settings
  ProfileRecord read;
  EXPECT_EQ(m_engine.ReadFromCamera(kDrive, &read, &m_info), 1);
  // PhotoSize 0 was written, but the camera wrote its file again from its unchanged settings, so 2
  // comes back.
  EXPECT_EQ(read.PhotoSize, 2);
}

TEST_F(Orvian2Engine, ClockFileHeldByTheCameraGoesWithTheCleanUp) {
  Plug(6, "2.0.6", 2000006, SampleSettings());
  // The camera holds the clock file, so deleting it is refused.
  m_pCamera->m_bHoldClockFile = true;
  ProfileRecord profile = SampleSettings();
  profile.TimeSync = 1;
  BoxAnswerer boxes;
  EXPECT_EQ(m_engine.WriteToCamera(kDrive, &profile, 1000, 2000), 1);
  EXPECT_TRUE(boxes.m_texts.empty());
  const auto& log = m_pCamera->Files().m_log;
  ASSERT_GE(log.size(), 2u);
  // The refused delete is the second card operation, right after the clock file's create. The
  // write still succeeds silently and leaves the card empty.
  EXPECT_EQ(log[1].substr(0, 12), L"delete TIME-");
  EXPECT_NE(log[1].find(L"refused"), std::wstring::npos);
  EXPECT_EQ(Card().size(), 0u);
  EXPECT_TRUE(m_pCamera->m_bClockSet);
}

}  // namespace
