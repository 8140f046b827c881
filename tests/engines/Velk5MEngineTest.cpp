// The Velk 5M engine against the simulated camera: o2s_config.bin in its three layouts, the
// version text, the two sets of command files with their debug-log lines, and the faults.
#include <gtest/gtest.h>

#include <functional>
#include <algorithm>
#include <memory>
#include <set>

#include "SyscfgTestSupport.h"
#include "core/DebugLog.h"
#include "engines/syscfg/CMySettingsVelk5M.h"
#include "engines/syscfg/Velk5MConfig.h"
#include "res/engines_ids.h"
#include "res/maindlg_ids.h"
#include "sim/SimVelk5M.h"
#include "support/FileBytes.h"
#include "support/TestSupport.h"

namespace {

using syscfgtest::BoxAnswerer;
using syscfgtest::FolderBytes;
using syscfgtest::Strings;
using syscfgtest::StringText;

// The simulated camera mounts on this letter, which is why log paths read "Q:\\syscfg\\".
constexpr wchar_t kLetter = L'Q';
const CString kDrive = L"Q:";

// Loads a string resource and replaces its first '$' with value. The resource must contain a '$',
// because std::wstring::replace throws std::out_of_range when given npos.
std::wstring WithDollar(UINT nId, const std::wstring& value) {
  std::wstring s = StringText(nId);
  return s.replace(s.find(L'$'), 1, value);
}

// Settings a camera could hold, each different from its default.
ProfileRecord SampleSettings() {
  // The three gain sets use distinct numbers, so a mix-up between sets or colours shows in the IQS
  // file name and in read-back.
  ProfileRecord s;
  s.VideoResolution1 = 1;
  s.VideoFrameRate1 = 2;
  s.Video1_Stabilizer = 1;
  s.AudioVolume1 = 3;
  s.VideoLength1 = 2;
  s.LoopRecord1 = 1;
  s.VideoTimeLapse1 = 6;
  s.FlipVideo1 = 1;
  s.TimeStamp1 = 1;
  s.VideoQuality1 = 24;
  s.VideoCodec1 = 1;
  s.VideoResolution2 = 2;
  s.VideoFrameRate2 = 3;
  s.AudioVolume2 = 1;
  s.VideoLength2 = 3;
  s.VideoTimeLapse2 = 1;
  s.VideoQuality2 = 7;
  s.PhotoSize = 2;
  s.PhotoFlip = 1;
  s.PhotoStamp = 1;
  s.TimeLapse = 5;
  s.DateFormat = 2;
  s.PowerOnMode = 1;
  s.PowerOff = 3;
  s.PowerOnRecordExt = 1;
  s.Frequency = 1;
  s.VideoOut = 1;
  s.LensType = 1;
  s.MotionDetect = 1;
  s.MotionTimeout = 2;
  s.MotionSensitivity = 2;
  s.AEAWBLock = 3;
  s.ImgWhiteBal = 8;
  s.ImgWhiteBalRed1 = 100;
  s.ImgWhiteBalGreen1 = 256;
  s.ImgWhiteBalBlue1 = 999;
  s.ImgWhiteBalRed2 = 484;
  s.ImgWhiteBalGreen2 = 300;
  s.ImgWhiteBalBlue2 = 416;
  s.ImgWhiteBalRed3 = 101;
  s.ImgWhiteBalGreen3 = 202;
  s.ImgWhiteBalBlue3 = 303;
  s.ImgExposure = 5;
  s.ImgExposurePriority = 1;
  s.Metering = 4;
  s.ImgColorSetting = 6;
  s.ImgContrast = 100;
  s.ImgSaturation = 37;
  s.ImgSharpness = 80;
  return s;
}

using Field = int ProfileRecord::*;
// kBaseFields are fields that every layout carries and every firmware reads back. kImageFields,
// below, only come back from files larger than 68 bytes; from a 68-byte file they read as
// ProfileRecord defaults.
const Field kBaseFields[] = {&ProfileRecord::VideoQuality1,     &ProfileRecord::VideoTimeLapse1,
                             &ProfileRecord::Video1_Stabilizer, &ProfileRecord::FlipVideo2,
                             &ProfileRecord::TimeLapse,         &ProfileRecord::PowerOff,
                             &ProfileRecord::Frequency,         &ProfileRecord::VideoOut,
                             &ProfileRecord::MotionSensitivity, &ProfileRecord::PhotoSize};
const Field kImageFields[] = {&ProfileRecord::AEAWBLock,        &ProfileRecord::ImgWhiteBal,
                              &ProfileRecord::ImgWhiteBalBlue1, &ProfileRecord::ImgWhiteBalRed3,
                              &ProfileRecord::ImgExposure,      &ProfileRecord::ImgContrast,
                              &ProfileRecord::Metering};

// The fixture holds a simulated camera plus one engine, and a log folder that tests opt into
// through SetLogFolder.
class Velk5MEngine : public syscfgtest::CardCameraFixture<sim::SimVelk5MCamera> {
 protected:
  void Plug(const std::string& strVersion, long long nFirmware, const ProfileRecord& settings) {
    // The old camera is destroyed before the new one is built, so two never share the same folder.
    m_pCamera.reset();
    m_pCamera =
        std::make_unique<sim::SimVelk5MCamera>(m_system, m_clock, kLetter, m_folder.Path(), strVersion, nFirmware);
    ASSERT_TRUE(m_pCamera->Ok());
    m_pCamera->m_settings = settings;
    m_pCamera->WriteConfigFile();
    // m_info is reset so only the firmware number carries into the engine's choice of layout and
    // files.
    m_info = {};
    m_info.nFirmwareVersion = nFirmware;
  }
  std::string Log() const { return testsupport::ReadFileBytes(m_log.File(L"Kavrin.dbg")); }

  testsupport::TempFolder m_log;
  CMySettingsVelk5M m_engine;
};

// --- The file's layouts ---

TEST(Velk5MConfig, LayoutByFirmwareAndBySize) {
  struct Case {
    long long version;
    int layout;
  };
  // Traced: firmware below 1000001004 (including -5 and 1) gives layout 1. From 1000001004 up to
  // 1000002000 gives layout 2. From 1000002001 up, and 0, gives layout 3.
  const Case kByVersion[] = {{1000001003, 1}, {1000001004, 2}, {1000002000, 2}, {1000002001, 3},
                             {0, 3},          {-5, 1},         {1, 1},          {999999999999LL, 3}};
  for (const Case& c : kByVersion) EXPECT_EQ(velk5m::LayoutByVersion(c.version), c.layout) << c.version;
  // Only sizes 90 and 86 pick layouts 3 and 2. Any other size, including 75 and 0, falls to layout
  // 1.
  const std::pair<long long, int> kBySize[] = {{90, 3}, {86, 2}, {68, 1}, {75, 1}, {0, 1}};
  for (const auto& [size, layout] : kBySize) EXPECT_EQ(velk5m::LayoutBySize(size), layout) << size;
}

TEST(Velk5MConfig, VersionTexts) {
  struct Case {
    std::string bytes;  // the 19 bytes of the text, zeros after
    std::string text;
    long long number;
  };
  const Case kCases[] = {
      {"1.0.2.5", "1.0.2.5", 1000002005},
      {"2.5", "2.5", 2005000},
      {"7", "7", 7},
      {"1.2.3.4.5", "1.2.3.4.5", 5},
      {"", "", 0},
      {std::string("\0\0\0"
                   "1.0.1.3",
                   10),
       "1.0.1.3", 1000001003},
      {"1.0.2.1 build", "1.0.2.1", 1000002001},
      {"V1.0.2.1", "", 0},
      {"1.0.", "1.0.", 1000000},
      // A run as long as the text: cut groups, no overflow.
      {"9999999999999999999", "9999999999999999999", 999999999},
      {"99999999999.9.9.999", "99999999999.9.9.999", 999999999LL * 1000000000 + 9009999},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    // The buffer is always 19 bytes with zeros after the case's text, as the engine would see it
    // in the file.
    unsigned char bytes[19] = {};
    for (size_t i = 0; i < c.bytes.size() && i < 19; ++i) bytes[i] = static_cast<unsigned char>(c.bytes[i]);
    const velk5m::VersionText v = velk5m::ParseVersionText(bytes);
    EXPECT_EQ(v.strText, c.text);
    EXPECT_EQ(v.nNumber, c.number);
  }
}

TEST(Velk5MConfig, LayoutOneClearsWhatItCarriesAndKeepsTheImageFields) {
  unsigned char bytes[68] = {};
  // Layout 1 is 68 bytes, and byte 9 holds VideoQuality1 as a single byte.
  bytes[9] = 12;     // VideoQuality1
  // TimeLapse is little-endian across bytes 26 and 27: 0x012C is 300.
  bytes[26] = 0x2C;  // TimeLapse, 16-bit
  bytes[27] = 0x01;
  ProfileRecord p = SampleSettings();
  p.RecordLED = 1;
  velk5m::ClearO2sProfileFields(&p);
  // The fields are cleared first, so RecordLED, PowerOff and MotionSensitivity end as 0 from the
  // all-zero bytes. Fields layout 1 does not carry keep their earlier values.
  velk5m::O2sConfigToProfile(1, bytes, &p);
  EXPECT_EQ(p.VideoQuality1, 12);
  EXPECT_EQ(p.TimeLapse, 300);
  EXPECT_EQ(p.RecordLED, 0);
  EXPECT_EQ(p.PowerOff, 0);
  EXPECT_EQ(p.MotionSensitivity, 0);
  EXPECT_EQ(p.ImgSharpness, 80) << "not in the file, kept";
  EXPECT_EQ(p.ImgWhiteBalRed2, 484);
}

// --- Reading ---

TEST_F(Velk5MEngine, EachFirmwareReadsBackWhatTheCameraHolds) {
  // The file sizes are 68, 86 and 90 bytes for the three firmware generations, and each must read
  // back the simulated settings.
  struct Case {
    const char* version;
    long long firmware;
    size_t size;
  };
  const Case kCases[] = {{"1.0.1.3", 1000001003, 68}, {"1.0.1.4", 1000001004, 86}, {"1.0.2.1", 1000002001, 90}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.version);
    Plug(c.version, c.firmware, SampleSettings());
    EXPECT_EQ(Card()[L"o2s_config.bin"].size(), c.size);
    ProfileRecord read;
    // A preset of 11 shows whether the read wrote sharpness. Only the larger files replace it with
    // 80.
    read.ImgSharpness = 11;  // the small file leaves it
    EXPECT_EQ(m_engine.ReadFromCamera(kDrive, &read, &m_info), 1);
    for (Field f : kBaseFields) EXPECT_EQ(read.*f, SampleSettings().*f);
    for (Field f : kImageFields) EXPECT_EQ(read.*f, c.size > 68 ? SampleSettings().*f : ProfileRecord().*f);
    EXPECT_EQ(read.ImgSharpness, c.size > 68 ? 80 : 11);
  }
}

// Firmware 0 in m_info leaves the choice to the file size. Contrast 100 comes back only from the
// 86- and 90-byte files.
TEST_F(Velk5MEngine, WithoutFirmwareTheSizeChoosesTheLayout) {
  for (long long firmware : {1000001003LL, 1000001004LL, 1000002001LL}) {
    SCOPED_TRACE(firmware);
    Plug("1.0", firmware, SampleSettings());
    m_info.nFirmwareVersion = 0;
    ProfileRecord read;
    EXPECT_EQ(m_engine.ReadFromCamera(kDrive, &read, &m_info), 1);
    EXPECT_EQ(read.ImgContrast, firmware > 1000001003 ? 100 : 0);
  }
}

// The version text fills several fields. szVersion and szDeviceInfo get a leading "v", rootfs and
// kernel take the plain text, and the bootloader field is emptied. The firmware number, camera
// type, colour and model name are then set.
TEST_F(Velk5MEngine, VersionReadIdentifiesTheCamera) {
  Plug("1.0.2.1", 1000002001, SampleSettings());
  CameraInfo info = {};
  info.nFirmwareVersion = 0;
  SetCameraText(info.szBootloaderVersion, "old");
  EXPECT_EQ(m_engine.ReadCameraVersion(kDrive, &info, TRUE, TRUE), 1);
  EXPECT_STREQ(info.szVersion, "v1.0.2.1");
  EXPECT_STREQ(info.szDeviceInfo, "v1.0.2.1");
  EXPECT_STREQ(info.szRootfsVersion, "1.0.2.1");
  EXPECT_STREQ(info.szKernelVersion, "1.0.2.1");
  EXPECT_STREQ(info.szBootloaderVersion, "");
  EXPECT_EQ(info.nFirmwareVersion, 1000002001);
  EXPECT_EQ(info.nCameraType, CAMERA_TYPE_VELK5M);
  EXPECT_EQ(info.crModelColor, RGB(128, 59, 0));
  EXPECT_STREQ(info.szModelName, "Orvian Velk 5M");

  // A text of 19 characters: cut to each 16-byte field and terminated.
  m_pCamera->m_strVersion = "1234567890.12345678";
  // The 19-character text is cut to fit 16-byte fields: "v" plus 14 characters, or 15 plain
  // characters, then the terminator.
  m_pCamera->WriteConfigFile();
  info = {};
  EXPECT_EQ(m_engine.ReadCameraVersion(kDrive, &info, FALSE, FALSE), 1);
  EXPECT_STREQ(info.szVersion, "v1234567890.123");
  EXPECT_STREQ(info.szRootfsVersion, "1234567890.1234");

  // Zeros only: no version; type, colour and model stay.
  m_pCamera->m_strVersion = "";
  // An all-zero version leaves firmware 0 and does not overwrite the type and colour already in
  // info.
  m_pCamera->WriteConfigFile();
  info = {};
  info.nCameraType = 0;
  info.crModelColor = 7;
  EXPECT_EQ(m_engine.ReadCameraVersion(kDrive, &info, FALSE, FALSE), 1);
  EXPECT_EQ(info.nFirmwareVersion, 0);
  EXPECT_EQ(info.nCameraType, 0);
  EXPECT_EQ(info.crModelColor, 7u);
  EXPECT_STREQ(info.szVersion, "");
  // An empty drive string gives 0.
  EXPECT_EQ(m_engine.ReadCameraVersion(L"", &info, TRUE, TRUE), 0);
}

// Each fault gives its own result. A missing file or one that reads nothing gives -91; a wrong
// length or short read gives -92; a failed read gives -4; a failed seek gives -3 with no message.
// The short and empty reads also delete the card's file.
TEST_F(Velk5MEngine, ReadFaultsGiveTheirResultAndMessage) {
  const std::wstring kSeeHelp = Strings({IDS_SYSCFG_ZERO_LENGTH, IDS_SYSCFG_ADVICE, IDS_SYSCFG_FORMAT_ADVICE});
  struct Case {
    const char* name;
    long long firmware;
    std::function<void(sim::SimVelk5MCamera&)> fault;
    int result;
    std::wstring message;
    bool bDeleted;
  };
  // 75 bytes is the 68-byte file plus 7, with no firmware to pick a layout. 90 bytes is 68 plus 22
  // on firmware 1000001000, whose layout 1 expects 68.
  const Case kCases[] = {
      {"missing", 1000002001, [](sim::SimVelk5MCamera& c) { c.m_bNoConfigFile = true; }, -91, kSeeHelp, false},
      {"75 bytes without a version", 0, [](sim::SimVelk5MCamera& c) { c.m_nExtraBytes = 7; }, -92,
       WithDollar(IDS_SYSCFG_BAD_LENGTH, L"75") + StringText(IDS_SYSCFG_ADVICE), false},
      {"90 bytes on old firmware", 1000001000, [](sim::SimVelk5MCamera& c) { c.m_nExtraBytes = 22; }, -92,
       WithDollar(IDS_SYSCFG_BAD_LENGTH, L"90") + StringText(IDS_SYSCFG_ADVICE), false},
      {"read short", 1000002001,
       [](sim::SimVelk5MCamera& c) {
         c.Files().m_strShortRead = L"o2s_config.bin";
         c.Files().m_nShortReadBytes = 50;
       },
       -92, WithDollar(IDS_SYSCFG_SHORT_READ, L" (90 / 50)") + StringText(IDS_SYSCFG_ADVICE), true},
      {"reads nothing", 1000002001,
       [](sim::SimVelk5MCamera& c) {
         c.Files().m_strShortRead = L"o2s_config.bin";
         c.Files().m_nShortReadBytes = 0;
       },
       -91, kSeeHelp, true},
      {"read fails", 1000002001, [](sim::SimVelk5MCamera& c) { c.Files().m_strReadFails = L"o2s_config.bin"; }, -4,
       Strings({IDS_SYSCFG_READ_FAILED, IDS_SYSCFG_ADVICE}), false},
      {"seek fails", 1000002001, [](sim::SimVelk5MCamera& c) { c.Files().m_strSeekFails = L"o2s_config.bin"; }, -3, L"",
       false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A case with firmware 0 is plugged as 1000001003 so the camera writes the 68-byte file.
    // m_info is then zeroed so only size decides.
    Plug("1.0", c.firmware == 0 ? 1000001003 : c.firmware, SampleSettings());
    m_info.nFirmwareVersion = c.firmware;
    c.fault(*m_pCamera);
    ::DeleteFileW(SyscfgFile(L"o2s_config.bin").c_str());
    m_pCamera->Step();
    ProfileRecord read;
    {
      BoxAnswerer boxes;
      EXPECT_EQ(m_engine.ReadFromCamera(kDrive, &read, &m_info), c.result) << "the read's own result";
      ASSERT_EQ(boxes.m_texts.size(), c.message.empty() ? 0u : 1u);
      if (!c.message.empty()) {
        EXPECT_EQ(boxes.m_texts[0], c.message);
      }
    }
    // PowerOff is 3 in SampleSettings, so 0 shows the failed read decoded nothing into the
    // profile.
    EXPECT_EQ(read.PowerOff, 0) << "nothing decoded";
    const bool bThere = ::GetFileAttributesW(SyscfgFile(L"o2s_config.bin").c_str()) != INVALID_FILE_ATTRIBUTES;
    EXPECT_EQ(bThere, !c.bDeleted && !m_pCamera->m_bNoConfigFile);

    // While the drive list fills nothing shows but the read error.
    m_pCamera->Step();
    BoxAnswerer boxes;
    CameraInfo info = {};
    info.nFirmwareVersion = c.firmware;
    // On this second path only the -4 read failure raises a box. Every other fault returns its
    // result silently.
    EXPECT_EQ(m_engine.ReadO2sConfig(kDrive, nullptr, &info, TRUE, FALSE, FALSE), c.result);
    EXPECT_EQ(boxes.m_texts.size(), c.result == -4 ? 1u : 0u);
  }
}

// The read removes leftover TIME, MOVIE1, MOVIE2, PHOTO and SYS files. IQS files and unrelated
// files stay next to o2s_config.bin.
TEST_F(Velk5MEngine, ReadDeletesLeftoversButNotImageFiles) {
  Plug("1.0.2.1", 1000002001, SampleSettings());
  for (const wchar_t* name :
       {L"TIME-2015.bin", L"MOVIE1-1.bin", L"MOVIE2-1.bin", L"PHOTO-1.bin", L"SYS-1.bin", L"IQS-9.bin", L"NOTES.bin"})
    testsupport::WriteFileBytes(SyscfgFile(name), "");
  ProfileRecord read;
  EXPECT_EQ(m_engine.ReadFromCamera(kDrive, &read, &m_info), 1);
  const auto card = Card();
  EXPECT_EQ(card.size(), 3u);
  EXPECT_TRUE(card.count(L"IQS-9.bin") && card.count(L"NOTES.bin") && card.count(L"o2s_config.bin"));
  BoxAnswerer boxes;
  // An empty drive returns 0 and shows the no-drive message.
  EXPECT_EQ(m_engine.ReadFromCamera(L"", &read, &m_info), 0);
  ASSERT_EQ(boxes.m_texts.size(), 1u);
  EXPECT_EQ(boxes.m_texts[0], StringText(IDS_NO_DRIVE_NUMBER));
}

// --- Writing ---

TEST_F(Velk5MEngine, FirmwareChoosesTheSetOfFiles) {
  struct Case {
    long long firmware;
    int result;
    size_t files;
  };
  // Firmware 1000001003 writes four files with no IQS; later firmware writes five. Firmware 0 and
  // 1000000000000 write nothing and return -1.
  const Case kCases[] = {
      {1000001003, 1, 4}, {1000001004, 1, 5}, {999999999999LL, 1, 5}, {0, -1, 0}, {1000000000000LL, -1, 0}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.firmware);
    // The default profile leaves TimeSync unset, so no TIME file is part of the counts.
    Plug("1.0", 1000002001, ProfileRecord());
    m_info.nFirmwareVersion = c.firmware;
    m_pCamera->Files().m_log.clear();
    const ProfileRecord profile = SampleSettings();
    EXPECT_EQ(m_engine.WriteToCamera(kDrive, &m_info, &profile, 1000, 2000), c.result);
    EXPECT_EQ(m_pCamera->m_taken.size(), c.files);
    // The file log records one create and one delete per command file, hence twice the file count.
    EXPECT_EQ(m_pCamera->Files().m_log.size(), 2 * c.files) << "each made and deleted";
    EXPECT_EQ(Card().size(), 1u) << "no command file left";
    m_pCamera->m_taken.clear();
  }
}

// Each value is written at a fixed width in the file name. The MOVIE1 digits 1,2,0,2,1,1,0,0,1 are
// followed by quality 12 and codec 0, giving "120211001120". The IQS gains and the contrast,
// saturation and sharpness take three digits each (37 becomes 037).
TEST_F(Velk5MEngine, NamesCarryTheValuesInTheirWidths) {
  Plug("1.0.2.1", 1000002001, ProfileRecord());
  ProfileRecord p = SampleSettings();
  p.VideoResolution1 = 1;
  p.VideoFrameRate1 = 2;
  p.Video1_Stabilizer = 0;
  p.AudioVolume1 = 2;
  p.VideoLength1 = 1;
  p.LoopRecord1 = 1;
  p.VideoTimeLapse1 = 0;
  p.FlipVideo1 = 0;
  p.TimeStamp1 = 1;
  p.VideoQuality1 = 12;
  p.VideoCodec1 = 0;
  p.VideoQuality2 = 0;
  EXPECT_EQ(m_engine.WriteToCamera(kDrive, &m_info, &p, 10, 20), 1);
  // SYS-21311 is DateFormat 2, PowerOnMode 1, PowerOff 3, PowerOnRecordExt 1 and Frequency 1.
  // PHOTO-2115 is PhotoSize 2, flip 1, stamp 1 and TimeLapse 5.
  const std::set<std::wstring> kTaken = {
      L"MOVIE1-120211001120.bin",
      L"MOVIE2-230130100000.bin",
      L"PHOTO-2115.bin",
      L"SYS-21311.bin",
      L"IQS-38100256999484300416101202303005146100037080.bin",
  };
  EXPECT_EQ(std::set<std::wstring>(m_pCamera->m_taken.begin(), m_pCamera->m_taken.end()), kTaken);
  std::vector<std::wstring> made;
  for (const std::wstring& line : m_pCamera->Files().m_log)
    if (line.compare(0, 7, L"create ") == 0) made.push_back(line.substr(7, line.find(L'-') - 7));
  EXPECT_EQ(made, (std::vector<std::wstring>{L"MOVIE1", L"MOVIE2", L"PHOTO", L"SYS", L"IQS"}));
  for (auto [quality, digits] : {std::pair{7, L"07"}, {24, L"24"}, {0, L"00"}}) {
    p.VideoQuality1 = quality;
    m_pCamera->m_taken.clear();
    EXPECT_EQ(m_engine.WriteToCamera(kDrive, &m_info, &p, 10, 20), 1);
    ASSERT_FALSE(m_pCamera->m_taken.empty());
    const std::wstring& movie1 = *std::find_if(m_pCamera->m_taken.begin(), m_pCamera->m_taken.end(),
                                               [](const std::wstring& s) { return s.compare(0, 7, L"MOVIE1-") == 0; });
    // "MOVIE1-" is 7 characters, followed by nine one-digit fields, so quality sits at offset 16
    // as two digits: 7 becomes "07" and 0 becomes "00".
    EXPECT_EQ(movie1.substr(16, 2), digits);
    EXPECT_EQ(m_pCamera->m_settings.VideoQuality1, quality);
  }
}

// On firmware 1000001003 the write covers clock, video, photo and system files with no Advanced
// step. Separators and waits depend on whether the clock is set.
TEST_F(Velk5MEngine, ClockFileAndLogLines) {
  Plug("1.0.1.3", 1000001003, ProfileRecord());
  m_engine.SetLogFolder(m_log.Path() + L"\\");
  SYSTEMTIME st = {2014, 12, 0, 31, 23, 59, 59, 500};
  m_system.m_clock.Set(st);
  ProfileRecord p = SampleSettings();
  p.TimeSync = 1;
  EXPECT_EQ(m_engine.WriteToCamera(kDrive, &m_info, &p, 1500, 2500), 1);
  ASSERT_FALSE(m_pCamera->m_taken.empty());
  // The expected name 2015-01-01-00-00-01 is 1500 ms, the first wait's length, after the
  // 23:59:59.500 the clock was set to.
  EXPECT_EQ(m_pCamera->m_taken[0], L"TIME-2015-01-01-00-00-01.bin");
  EXPECT_EQ(m_pCamera->m_clock.wYear, 2015);
  // With the clock set, both waits happen in order: 1500 and then 2500.
  EXPECT_EQ(m_system.m_clock.m_waits, (std::vector<DWORD>{1500, 2500}));
  const std::string kDashes(111, '-');
  const std::string log = Log();
  auto lineOf = [&](const std::string& text) { return log.find("\t" + text + "\r\n"); };
  const std::string kClock = "OK Set Time   [Q:\\syscfg\\TIME-2015-01-01-00-00-01.bin]";
  const std::string kMode1 = "OK Set Mode1  [Q:\\syscfg\\MOVIE1-121321611241.bin]";
  const std::string kSystem = "OK Set System [Q:\\syscfg\\SYS-21311.bin]";
  ASSERT_NE(lineOf(kClock), std::string::npos) << log;
  ASSERT_NE(lineOf(kMode1), std::string::npos) << log;
  ASSERT_NE(lineOf(kSystem), std::string::npos) << log;
  // With the clock set, the only separator is at the very start, ahead of the clock line.
  EXPECT_EQ(log.find(kDashes), 0u) << "the clock line has the separator";
  EXPECT_EQ(log.find(kDashes, 1), std::string::npos) << "with the clock set the video lines have none";
  EXPECT_EQ(log.find("Advanced"), std::string::npos) << "first set";

  // Without the clock: no first wait, both video lines after a separator.
  ::DeleteFileW(m_log.File(L"Kavrin.dbg").c_str());
  m_system.m_clock.m_waits.clear();
  // Without TimeSync the first wait is skipped, and two separators appear, the first at the start
  // of the log.
  p.TimeSync = 0;
  EXPECT_EQ(m_engine.WriteToCamera(kDrive, &m_info, &p, 1500, 2500), 1);
  EXPECT_EQ(m_system.m_clock.m_waits, (std::vector<DWORD>{2500}));
  const std::string log2 = Log();
  size_t nDashes = 0;
  for (size_t at = log2.find(kDashes); at != std::string::npos; at = log2.find(kDashes, at + 1)) ++nDashes;
  EXPECT_EQ(nDashes, 2u);
  EXPECT_LT(log2.find("Mode1"), log2.find("Mode2"));
  EXPECT_EQ(log2.find(kDashes), 0u);

  // Without a log folder nothing is written.
  m_engine.SetLogFolder(L"");
  ::DeleteFileW(m_log.File(L"Kavrin.dbg").c_str());
  // An empty log folder turns logging off while the write still succeeds.
  EXPECT_EQ(m_engine.WriteToCamera(kDrive, &m_info, &p, 1, 2), 1);
  EXPECT_TRUE(Log().empty());
}

// Each fault stops the write at one step and returns -1. One box names the step, and the card ends
// byte-identical to before.
TEST_F(Velk5MEngine, WriteFaultsLeaveTheCardAsItWas) {
  struct Case {
    const char* name;
    std::function<void(sim::SimVelk5MCamera&)> fault;
    UINT nStep;
    const char* logStep;
  };
  // m_nFullFromCreate counts creates in write order: TIME, MOVIE1, MOVIE2, PHOTO, SYS, IQS. So 2
  // fails MOVIE1, 4 fails PHOTO, 5 fails SYS and 6 fails IQS.
  const Case kCases[] = {
      {"write-protected", [](sim::SimVelk5MCamera& c) { c.Files().m_bWriteProtected = true; }, IDS_SYSCFG_CLOCK_FAILED,
       "Time   "},
      {"full at the first video file", [](sim::SimVelk5MCamera& c) { c.Files().m_nFullFromCreate = 2; },
       IDS_SYSCFG_MODE1_FAILED, "Mode1  "},
      {"full at the photo file", [](sim::SimVelk5MCamera& c) { c.Files().m_nFullFromCreate = 4; },
       IDS_SYSCFG_PHOTO_FAILED, "Photo  "},
      {"full at the system file", [](sim::SimVelk5MCamera& c) { c.Files().m_nFullFromCreate = 5; },
       IDS_SYSCFG_SYSTEM_FAILED, "System "},
      {"full at the image file", [](sim::SimVelk5MCamera& c) { c.Files().m_nFullFromCreate = 6; },
       IDS_SYSCFG_ADVANCED_FAILED, "Advanced "},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Plug("1.0.2.1", 1000002001, SampleSettings());
    m_engine.SetLogFolder(m_log.Path() + L"\\");
    ::DeleteFileW(m_log.File(L"Kavrin.dbg").c_str());
    const auto before = Card();
    m_pCamera->m_bSlow = true;  // the camera takes up nothing of the half write
    c.fault(*m_pCamera);
    ProfileRecord p = SampleSettings();
    p.TimeSync = 1;
    // The profile's PowerOff of 0 must not reach the camera, which keeps its 3.
    p.PowerOff = 0;
    BoxAnswerer boxes;
    EXPECT_EQ(m_engine.WriteToCamera(kDrive, &m_info, &p, 10, 20), -1);
    const std::wstring kMessage = Strings({c.nStep, IDS_SYSCFG_ADVICE});
    ASSERT_EQ(boxes.m_texts.size(), 1u);
    EXPECT_EQ(boxes.m_texts[0], kMessage);
    EXPECT_EQ(Card(), before) << "byte-identical";
    EXPECT_EQ(m_pCamera->m_settings.PowerOff, 3);
    const std::string log = Log();
    EXPECT_NE(log.find(std::string("ERROR Set ") + c.logStep + "[Q:\\syscfg\\"), std::string::npos) << log;
    // The error line ends with the problem text after "-->".
    EXPECT_NE(log.find("] --> [There is a problem!"), std::string::npos) << log;
    m_system.m_clock.m_waits.clear();
  }
}

// The camera holds the clock file until the second wait. The clean-up must still remove it,
// leaving only o2s_config.bin.
TEST_F(Velk5MEngine, ClockFileTheCameraHoldsGoesWithTheCleanUp) {
  Plug("1.0.2.1", 1000002001, ProfileRecord());
  m_pCamera->Files().m_held.push_back(L"TIME-2015-01-01-00-00-01.bin");
  SYSTEMTIME st = {2014, 12, 0, 31, 23, 59, 59, 500};
  m_system.m_clock.Set(st);
  ProfileRecord p = SampleSettings();
  p.TimeSync = 1;
  int nWaits = 0;
  m_clock.AddStep([&] {
    if (++nWaits == 2) m_pCamera->Files().m_held.clear();  // let go during the second wait
  });
  EXPECT_EQ(m_engine.WriteToCamera(kDrive, &m_info, &p, 10, 20), 1);
  EXPECT_EQ(Card().size(), 1u);
}

TEST_F(Velk5MEngine, SlowCameraKeepsItsSettingsAndTheNextReadShowsThem) {
  Plug("1.0.2.1", 1000002001, SampleSettings());
  m_pCamera->m_bSlow = true;
  ProfileRecord p = SampleSettings();
  p.PowerOff = 1;
  // A slow camera ignores the command files, yet the write returns 1. The next read shows PowerOff
  // still at 3.
  EXPECT_EQ(m_engine.WriteToCamera(kDrive, &m_info, &p, 10, 20), 1) << "the waits are all the engine knows";
  EXPECT_EQ(Card().size(), 1u);
  ProfileRecord read;
  EXPECT_EQ(m_engine.ReadFromCamera(kDrive, &read, &m_info), 1);
  EXPECT_EQ(read.PowerOff, 3);
}

TEST_F(Velk5MEngine, AfterAWriteTheCameraHoldsTheProfile) {
  Plug("1.0.2.1", 1000002001, ProfileRecord());
  const ProfileRecord p = SampleSettings();
  EXPECT_EQ(m_engine.WriteToCamera(kDrive, &m_info, &p, 10, 20), 1);
  // Detaching and attaching forces the next read to come from the camera's own state.
  m_pCamera->Detach();
  m_pCamera->Attach();
  ProfileRecord read;
  EXPECT_EQ(m_engine.ReadFromCamera(kDrive, &read, &m_info), 1);
  for (Field f : kBaseFields) {
    if (f != &ProfileRecord::VideoOut && f != &ProfileRecord::MotionSensitivity) {
      EXPECT_EQ(read.*f, p.*f);
    }
  }
  for (Field f : kImageFields) EXPECT_EQ(read.*f, p.*f);
  // The SYS file carries five fields and no motion sensitivity, so both VideoOut and
  // MotionSensitivity read back as 0.
  EXPECT_EQ(read.VideoOut, 0) << "no command file carries TV out";
  EXPECT_EQ(read.MotionSensitivity, 0);
}

}  // namespace
