// The #32 engine against the simulated camera: tl808_config.bin in its three layouts with
// their clamps, the version text, the three sets of command files with their log lines,
// the unreadable card and the faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "SyscfgTestSupport.h"
#include "core/DriveUtils.h"
#include "engines/syscfg/CMySettingsRa32.h"
#include "engines/syscfg/Ra32Config.h"
#include "res/engines_ids.h"
#include "res/maindlg_ids.h"
#include "sim/SimRa32.h"
#include "support/FileBytes.h"
#include "support/TestSupport.h"

namespace {

using syscfgtest::BoxAnswerer;
using syscfgtest::Strings;
using syscfgtest::StringText;

// The simulated camera mounts on R: and every engine call addresses it through kDrive, so these
// two must name the same letter.
constexpr wchar_t kLetter = L'R';
const CString kDrive = L"R:";
// Firmware numbers in the form VersionNumber produces, for example "1.0.15" gives 1000015. kFw16
// is the first number of the second layout and kFw19 the first of the third, as
// LayoutByFirmwareAndBySize checks.
constexpr long long kFw15 = 1000015, kFw16 = 1000016, kFw19 = 1000019;

// Replaces the first '$' of the resource text with value, so the expected box text can be built
// the way the engine fills it. The resource must hold a '$'.
std::wstring WithDollar(UINT nId, const std::wstring& value) {
  std::wstring s = StringText(nId);
  return s.replace(s.find(L'$'), 1, value);
}

// Settings a camera could hold, each different from its default.
ProfileRecord SampleSettings() {
  // The values below are compared field by field after a round trip, so a field left at its
  // default could not show whether it was carried.
  ProfileRecord s;
  s.VideoResolution1 = 1;
  s.VideoFrameRate1 = 1;
  s.AudioVolume1 = 3;
  s.VideoLength1 = 2;
  s.LoopRecord1 = 1;
  s.VideoTimeLapse1 = 6;
  s.FlipVideo1 = 1;
  s.TimeStamp1 = 1;
  s.VideoQuality1 = 17;
  s.VideoCodec1 = 1;
  s.PhotoSize = 1;
  s.PhotoFlip = 1;
  s.PhotoStamp = 1;
  s.TimeLapse = 8;
  s.DateFormat = 2;
  s.PowerOnMode = 1;
  s.PowerOff = 3;
  s.PowerOnRecordExt = 1;
  s.RecordLED = 1;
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
  // 999 is a blue value the write keeps as it is; the corrections table in
  // NamesCarryTheValuesInTheirWidths checks that.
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
// Fields that all three layouts carry, so every firmware must read them back.
const Field kBaseFields[] = {&ProfileRecord::VideoQuality1, &ProfileRecord::VideoTimeLapse1, &ProfileRecord::TimeLapse,
                             &ProfileRecord::PowerOff,      &ProfileRecord::RecordLED,       &ProfileRecord::Frequency,
                             &ProfileRecord::VideoOut,      &ProfileRecord::LensType,        &ProfileRecord::PhotoSize};
// Motion fields exist from the 46-byte layout on. The 44-byte layout sets them to 0 rather than
// leaving them.
const Field kMotionFields[] = {&ProfileRecord::MotionDetect, &ProfileRecord::MotionTimeout,
                               &ProfileRecord::MotionSensitivity};
// Image fields exist only in the 74-byte layout. ImgSharpness is checked on its own because a
// smaller file leaves it as it was.
const Field kImageFields[] = {&ProfileRecord::AEAWBLock,        &ProfileRecord::ImgWhiteBal,
                              &ProfileRecord::ImgWhiteBalBlue1, &ProfileRecord::ImgWhiteBalRed3,
                              &ProfileRecord::ImgExposure,      &ProfileRecord::ImgContrast,
                              &ProfileRecord::Metering,         &ProfileRecord::ImgSharpness};

// Each test builds its camera through Plug and drives m_engine against the card folder. m_info is
// the camera info the engine sees through m_pCameraInfo.
class Ra32Engine : public syscfgtest::CardCameraFixture<sim::SimRa32Camera> {
 protected:
  // Builds a fresh camera for the given version text and firmware, then writes tl808_config.bin in
  // the layout that firmware selects.
  void Plug(const std::string& strVersion, long long nFirmware, const ProfileRecord& settings) {
    // The old camera is destroyed before the new one is built on the same letter and folder.
    m_pCamera.reset();
    m_pCamera =
        std::make_unique<sim::SimRa32Camera>(m_system, m_clock, kLetter, m_folder.Path(), strVersion, nFirmware);
    ASSERT_TRUE(m_pCamera->Ok());
    m_pCamera->m_settings = settings;
    m_pCamera->WriteConfigFile();
    // m_info is reset so nothing from an earlier Plug carries over. Only the firmware and the
    // FAT32 file system are set.
    m_info = {};
    m_info.nFirmwareVersion = nFirmware;
    m_info.nFileSystem = kFileSystemFat32;
    m_engine.m_pCameraInfo = &m_info;
  }
  // Reads the engine's log file. This only has content after SetLogFolder has pointed the engine
  // at m_log.
  std::string Log() const { return testsupport::ReadFileBytes(m_log.File(L"Kavrin.dbg")); }

  testsupport::TempFolder m_log;
  CMySettingsRa32 m_engine;
};

// --- The file's layouts ---

TEST(Ra32Config, LayoutByFirmwareAndBySize) {
  struct Case {
    long long version;
    int layout;
  };
  // Only 1000016 to 1000018 give layout 2, and 1000019 to 9999998 give layout 3. Every other
  // number gives layout 1, including 9999999, 0 and negatives.
  const Case kByVersion[] = {{1, 1},       {1000015, 1}, {1000016, 2},        {1000018, 2}, {1000019, 3},
                             {9999998, 3}, {9999999, 1}, {999999999999LL, 1}, {0, 1},       {-5, 1}};
  for (const Case& c : kByVersion) EXPECT_EQ(ra32::LayoutByVersion(c.version), c.layout) << c.version;
  // The version field is used here as a byte count: only 46 and 74 bytes choose layouts 2 and 3,
  // and any other size, even 0 or 50, gives 1.
  const Case kBySize[] = {{44, 1}, {46, 2}, {74, 3}, {50, 1}, {0, 1}};
  for (const Case& c : kBySize) EXPECT_EQ(ra32::LayoutBySize(c.version), c.layout) << c.version;
}

TEST(Ra32Config, VersionNumbers) {
  struct Case {
    const char* text;
    long long number;
  };
  // Three parts a.b.c give a*1000000 + b*1000 + c, so "1.0.15" gives 1000000 + 0 + 15. Two parts
  // read as a.b ("1.16" gives 1016000), and a single part as units. Four parts give only the last,
  // and an empty or dots-only text gives 0. An overlong number gives 999999999.
  const Case kCases[] = {{"1.0.15", 1000015},
                         {"1.0.16", 1000016},
                         {"1.0.18", 1000018},
                         {"1.0.19", 1000019},
                         {"9.999.999", 9999999},
                         {"1.16", 1016000},
                         {"7", 7},
                         {"1.2.3.4", 4},
                         {"", 0},
                         {"..", 0},
                         {"9999999999999999999", 999999999}};
  for (const Case& c : kCases) EXPECT_EQ(ra32::VersionNumber(c.text), c.number) << c.text;
}

TEST(Ra32Config, ClampsAndWhatEachLayoutCarries) {
  // Bytes 14-15 and 48-49 are little-endian pairs. 0x02, 0x01 gives 0x0102 = 258, and 0xE4, 0x01
  // gives 228 + 256 = 484.
  unsigned char bytes[74] = {};
  bytes[1] = 2;      // frame rate: only 1 is 25 fps
  bytes[3] = 9;      // clip length out of range
  bytes[5] = 8;      // time-lapse out of range
  bytes[14] = 0x02;  // photo interval 0x0102
  bytes[15] = 0x01;
  bytes[18] = 4;  // power-off out of range
  bytes[21] = 5;  // any non-zero frequency is 60 Hz
  bytes[24] = 2;  // motion: only 1 is on
  bytes[25] = 4;
  bytes[26] = 3;
  bytes[46] = 2;
  bytes[48] = 0xE4;  // 484
  bytes[49] = 0x01;
  ProfileRecord p;
  p.MotionDetect = 1;
  p.AEAWBLock = 9;
  // Clearing zeroes the motion fields but leaves image fields such as AEAWBLock.
  ra32::ClearTl808ProfileFields(&p);
  EXPECT_EQ(p.MotionDetect, 0);
  EXPECT_EQ(p.AEAWBLock, 9) << "image settings are not cleared";
  // Under layout 2 each out-of-range byte decodes to 0. The photo interval 258 gives TimeLapse 0,
  // and motion timeout 4 and sensitivity 3 give 0. Frequency 5 becomes 1.
  ra32::Tl808ConfigToProfile(2, bytes, &p);
  EXPECT_EQ(p.VideoFrameRate1, 0);
  EXPECT_EQ(p.VideoLength1, 0);
  EXPECT_EQ(p.VideoTimeLapse1, 0);
  EXPECT_EQ(p.TimeLapse, 0);
  EXPECT_EQ(p.PowerOff, 0);
  EXPECT_EQ(p.Frequency, 1);
  EXPECT_EQ(p.MotionDetect, 0);
  EXPECT_EQ(p.MotionTimeout, 0);
  EXPECT_EQ(p.MotionSensitivity, 0);
  EXPECT_EQ(p.AEAWBLock, 9) << "layout 2 leaves the image settings";
  // Layout 3 reads past byte 46 as well: the lock from byte 46 and ImgWhiteBalRed1 = 484 from
  // bytes 48-49.
  ra32::Tl808ConfigToProfile(3, bytes, &p);
  EXPECT_EQ(p.AEAWBLock, 2);
  EXPECT_EQ(p.ImgWhiteBalRed1, 484);
  // With in-range values the same layout-2 decode keeps them: interval 8, timeout 3 and
  // sensitivity 2. This holds while byte 24 still reads as motion off, so the timeout and
  // sensitivity are not cleared by motion being off.
  bytes[14] = 8;
  bytes[15] = 0;
  bytes[25] = 3;
  bytes[26] = 2;
  ra32::Tl808ConfigToProfile(2, bytes, &p);
  EXPECT_EQ(p.TimeLapse, 8);
  EXPECT_EQ(p.MotionTimeout, 3);
  EXPECT_EQ(p.MotionSensitivity, 2);
}

TEST_F(Ra32Engine, EachFirmwareReadsBackWhatTheCameraHolds) {
  struct Case {
    const char* version;
    long long firmware;
    size_t size;
  };
  // Each firmware writes its own size: 44 bytes for layout 1, 46 for layout 2, including 1000018,
  // and 74 for layout 3.
  const Case kCases[] = {{"1.0.15", kFw15, 44}, {"1.0.16", kFw16, 46}, {"1.0.18", 1000018, 46}, {"1.0.19", kFw19, 74}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.version);
    Plug(c.version, c.firmware, SampleSettings());
    EXPECT_EQ(Card()[L"tl808_config.bin"].size(), c.size);
    ProfileRecord read;
    // These preloads tell "left as it was" apart from "cleared".
    read.ImgSharpness = 11;  // smaller files leave it
    read.MotionTimeout = 3;  // the first layout clears it
    EXPECT_EQ(m_engine.ReadFromCamera(kDrive, &read, &m_info), 1);
    for (Field f : kBaseFields) EXPECT_EQ(read.*f, SampleSettings().*f);
    for (Field f : kMotionFields) EXPECT_EQ(read.*f, c.size > 44 ? SampleSettings().*f : 0);
    for (Field f : kImageFields) {
      if (f != &ProfileRecord::ImgSharpness) {
        // read starts as a default ProfileRecord, so a layout without image bytes must leave the
        // defaults untouched.
        EXPECT_EQ(read.*f, c.size > 46 ? SampleSettings().*f : ProfileRecord().*f);
      }
    }
    EXPECT_EQ(read.ImgSharpness, c.size > 46 ? 80 : 11);
  }
}

TEST_F(Ra32Engine, WithoutFirmwareTheSizeChoosesTheLayout) {
  for (long long firmware : {kFw15, kFw16, kFw19}) {
    SCOPED_TRACE(firmware);
    // The version text "1.0" plays no part here. With nFirmwareVersion 0 the engine falls back to
    // the file size, 44, 46 or 74 bytes, to pick the layout.
    Plug("1.0", firmware, SampleSettings());
    m_info.nFirmwareVersion = 0;
    ProfileRecord read;
    EXPECT_EQ(m_engine.ReadFromCamera(kDrive, &read, &m_info), 1);
    EXPECT_EQ(read.MotionTimeout, firmware >= kFw16 ? 2 : 0);
    EXPECT_EQ(read.ImgContrast, firmware >= kFw19 ? 100 : 0);
  }
}

TEST_F(Ra32Engine, VersionReadIdentifiesTheCamera) {
  // Trailing spaces in the version text are dropped: szVersion comes out as "v1.0.16", and the
  // firmware number 1000016 comes from the text itself.
  Plug("1.0.16   ", kFw16, SampleSettings());
  CameraInfo info = {};
  info.nFileSystem = kFileSystemFat;
  // A kernel text left from an earlier camera must be overwritten by the new read.
  SetCameraText(info.szKernelVersion, "9.9.9.9.9.9.9");  // an earlier camera's
  EXPECT_EQ(m_engine.ReadCameraVersion(kDrive, &info, TRUE, TRUE), 1);
  EXPECT_STREQ(info.szVersion, "v1.0.16");
  EXPECT_STREQ(info.szDeviceInfo, "v1.0.16");
  EXPECT_STREQ(info.szRootfsVersion, "1.0.16");
  EXPECT_STREQ(info.szKernelVersion, "1.0.16");
  EXPECT_EQ(info.nFirmwareVersion, kFw16);
  EXPECT_EQ(info.nCameraType, CAMERA_TYPE_RA32);
  EXPECT_EQ(info.crModelColor, RGB(190, 0, 0));
  EXPECT_STREQ(info.szModelName, "Orvian #32 808");

  // A text of 19 characters: cut to each field and terminated.
  m_pCamera->m_strVersion = "1234567890.12345678";
  // WriteConfigFile puts the new version text on the card. szRootfsVersion keeps the first 15
  // characters of the 19 and is terminated.
  m_pCamera->WriteConfigFile();
  info = {};
  m_info.nFirmwareVersion = kFw16;
  EXPECT_EQ(m_engine.ReadCameraVersion(kDrive, &info, FALSE, FALSE), 1);
  EXPECT_STREQ(info.szRootfsVersion, "1234567890.1234");

  // "V1": no version; type, colour and model stay, no earlier text is left.
  m_pCamera->m_strVersion = "V1";
  m_pCamera->WriteConfigFile();
  info = {};
  info.nFirmwareVersion = kFw16;
  // Colour 7 shows that an unreadable version keeps the caller's colour, while the firmware, the
  // type and the kernel text are reset.
  info.crModelColor = 7;
  SetCameraText(info.szKernelVersion, "1.0.15");
  EXPECT_EQ(m_engine.ReadCameraVersion(kDrive, &info, FALSE, FALSE), 1);
  EXPECT_EQ(info.nFirmwareVersion, 0);
  EXPECT_EQ(info.nCameraType, 0);
  EXPECT_EQ(info.crModelColor, 7u);
  EXPECT_STREQ(info.szKernelVersion, "");

  // Nor does a read that fails.
  SetCameraText(info.szKernelVersion, "1.0.15");
  ASSERT_TRUE(::DeleteFileW(SyscfgFile(L"tl808_config.bin").c_str()));
  // A missing file gives -91 and still clears the kernel text. An empty drive name gives 0.
  EXPECT_EQ(m_engine.ReadCameraVersion(kDrive, &info, FALSE, FALSE), -91);
  EXPECT_STREQ(info.szKernelVersion, "");
  EXPECT_EQ(m_engine.ReadCameraVersion(L"", &info, TRUE, TRUE), 0);
}

TEST_F(Ra32Engine, ExFatCardOfAnUnidentifiedCameraIsNotRead) {
  Plug("1.0.19", kFw19, SampleSettings());
  // A leftover command file, kept on exFAT and deleted on FAT32.
  testsupport::WriteFileBytes(SyscfgFile(L"MOVIE-1.bin"), "");
  const auto before = Card();
  for (int nFileSystem : {kFileSystemExFat, kFileSystemFat32}) {
    SCOPED_TRACE(nFileSystem);
    CameraInfo info = {};
    info.nConfigKind = CONFIG_KIND_SYSCFG;
    info.nFileSystem = nFileSystem;
    ProfileRecord read;
    BoxAnswerer boxes;
    // Under exFAT the camera is named in brackets with its colour, but the type stays 0. The card
    // is not read or touched. FAT32 reads normally and removes the leftover. Neither case raises a
    // box.
    const int nResult = m_engine.ReadTl808Config(kDrive, &read, &info, TRUE, TRUE, TRUE);
    if (nFileSystem == kFileSystemExFat) {
      EXPECT_EQ(nResult, 0);
      EXPECT_STREQ(info.szModelName, "[Orvian #32]");
      EXPECT_EQ(info.crModelColor, RGB(190, 0, 0));
      EXPECT_EQ(info.nCameraType, 0);
      EXPECT_EQ(Card(), before) << "nothing deleted";
    } else {
      EXPECT_EQ(nResult, 1);
      EXPECT_EQ(info.nCameraType, CAMERA_TYPE_RA32);
      EXPECT_EQ(Card().count(L"MOVIE-1.bin"), 0u);
    }
    EXPECT_TRUE(boxes.m_texts.empty());
  }
}

TEST_F(Ra32Engine, ReadFaultsGiveTheirResultAndMessage) {
  // The message shared by a missing file and a read of zero bytes.
  const std::wstring kSeeHelp = Strings({IDS_SYSCFG_ZERO_LENGTH, IDS_SYSCFG_ADVICE, IDS_SYSCFG_FORMAT_ADVICE});
  struct Case {
    const char* name;
    long long firmware;
    std::function<void(sim::SimRa32Camera&)> fault;
    int result;
    std::wstring message;
    bool bDeleted;
  };
  const Case kCases[] = {
      {"missing", kFw19, [](sim::SimRa32Camera& c) { c.m_bNoConfigFile = true; }, -91, kSeeHelp, false},
      {"50 bytes without a version", 0, [](sim::SimRa32Camera& c) { c.m_nExtraBytes = 6; }, -92,
       WithDollar(IDS_SYSCFG_BAD_LENGTH, L"50") + StringText(IDS_SYSCFG_ADVICE), false},
      {"74 bytes on a camera of the second layout", kFw16, [](sim::SimRa32Camera& c) { c.m_nExtraBytes = 28; }, -92,
       WithDollar(IDS_SYSCFG_BAD_LENGTH, L"74") + StringText(IDS_SYSCFG_ADVICE), false},
      {"read short", kFw19,
       [](sim::SimRa32Camera& c) {
         c.Files().m_strShortRead = L"tl808_config.bin";
         c.Files().m_nShortReadBytes = 50;
       },
       -92, WithDollar(IDS_SYSCFG_SHORT_READ, L" (74 / 50)") + StringText(IDS_SYSCFG_ADVICE), true},
      {"reads nothing", kFw19,
       [](sim::SimRa32Camera& c) {
         c.Files().m_strShortRead = L"tl808_config.bin";
         c.Files().m_nShortReadBytes = 0;
       },
       -91, kSeeHelp, true},
      {"read fails", kFw19, [](sim::SimRa32Camera& c) { c.Files().m_strReadFails = L"tl808_config.bin"; }, -4,
       Strings({IDS_SYSCFG_READ_FAILED, IDS_SYSCFG_ADVICE}), false},
      {"seek fails", kFw19, [](sim::SimRa32Camera& c) { c.Files().m_strSeekFails = L"tl808_config.bin"; }, -3, L"",
       false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Plug needs a real firmware to write a file, so the size-only case writes as kFw15 (44 bytes)
    // and then clears the firmware to 0.
    Plug("1.0", c.firmware == 0 ? kFw15 : c.firmware, SampleSettings());
    m_info.nFirmwareVersion = c.firmware;
    c.fault(*m_pCamera);
    ::DeleteFileW(SyscfgFile(L"tl808_config.bin").c_str());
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
    // PowerOff is 3 in the sample, so a 0 shows that no failed read decoded anything.
    EXPECT_EQ(read.PowerOff, 0) << "nothing decoded";
    const bool bThere = ::GetFileAttributesW(SyscfgFile(L"tl808_config.bin").c_str()) != INVALID_FILE_ATTRIBUTES;
    // Only the short reads delete the file. A missing file must also be absent afterwards.
    EXPECT_EQ(bThere, !c.bDeleted && !m_pCamera->m_bNoConfigFile);

    // While the drive list fills nothing shows but the read error and a wrong size.
    m_pCamera->Step();
    BoxAnswerer boxes;
    CameraInfo info = {};
    info.nFirmwareVersion = c.firmware;
    EXPECT_EQ(m_engine.ReadTl808Config(kDrive, nullptr, &info, TRUE, FALSE, FALSE), c.result);
    EXPECT_EQ(boxes.m_texts.size(), c.result == -4 ? 1u : 0u);
  }
}

TEST_F(Ra32Engine, ReadDeletesLeftoversButNotImageFiles) {
  Plug("1.0.19", kFw19, SampleSettings());
  // Leftover command files of every kind; a successful read removes all of them except the IQS
  // image file.
  for (const wchar_t* name : {L"TIME-2015.bin", L"MOVIE-1.bin", L"PHOTO-1.bin", L"SYS-1.bin", L"IQS-9.bin"})
    testsupport::WriteFileBytes(SyscfgFile(name), "");
  ProfileRecord read;
  EXPECT_EQ(m_engine.ReadFromCamera(kDrive, &read, &m_info), 1);
  const auto card = Card();
  EXPECT_EQ(card.size(), 2u);
  EXPECT_TRUE(card.count(L"IQS-9.bin") && card.count(L"tl808_config.bin"));
  BoxAnswerer boxes;
  // An empty drive gives 0 and the no-drive box.
  EXPECT_EQ(m_engine.ReadFromCamera(L"", &read, &m_info), 0);
  ASSERT_EQ(boxes.m_texts.size(), 1u);
  EXPECT_EQ(boxes.m_texts[0], StringText(IDS_NO_DRIVE_NUMBER));
}

// --- Writing ---

TEST_F(Ra32Engine, FirmwareChoosesTheSetOfFiles) {
  struct Case {
    long long firmware;
    int result;
    // The part of each created file's name before the first '-'.
    std::set<std::wstring> prefixes;  // of the files made
    size_t systemDigits;
  };
  const Case kCases[] = {
      {kFw15, 1, {L"MOVIE", L"PHOTO", L"SYS"}, 8},
      {kFw16, 1, {L"MOVIE", L"PHOTO", L"SYS"}, 11},
      {kFw19, 1, {L"MOVIE", L"PHOTO", L"SYS", L"IQS"}, 11},
      {999999999999LL, 1, {L"MOVIE", L"PHOTO", L"SYS"}, 8},
      {0, -1, {}, 0},
      {1000000000000LL, -1, {}, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.firmware);
    // The camera is always 1.0.19 with a 74-byte file. Only m_info's firmware changes the set, so
    // the choice comes from the info, not the card.
    Plug("1.0.19", kFw19, ProfileRecord());
    m_info.nFirmwareVersion = c.firmware;
    m_pCamera->Files().m_log.clear();
    m_system.m_clock.m_waits.clear();
    ProfileRecord profile = SampleSettings();
    EXPECT_EQ(m_engine.WriteToCamera(kDrive, &profile, 1000, 2000), c.result);
    std::set<std::wstring> made;
    // Log lines read "create <path>". The name after the last backslash is cut at its first '-' to
    // give the prefix.
    for (const std::wstring& line : m_pCamera->Files().m_log)
      if (line.compare(0, 7, L"create ") == 0) {
        std::wstring name = line.substr(7);
        name = name.substr(name.rfind(L'\\') + 1);
        made.insert(name.substr(0, name.find(L'-')));
        if (name.compare(0, 4, L"SYS-") == 0) {
          // "SYS-" plus the digits plus ".bin", for example 4 + 8 + 4 = 16 characters for the
          // first set.
          EXPECT_EQ(name.size(), 4 + c.systemDigits + 4) << name;
        }
      }
    EXPECT_EQ(made, c.prefixes);
    // Without TimeSync only the second wait argument (2000) is waited. A refused firmware waits
    // not at all.
    EXPECT_EQ(m_system.m_clock.m_waits, c.result == 1 ? std::vector<DWORD>{2000} : std::vector<DWORD>{})
        << "one second wait per write";
    // The camera takes every command file, so only tl808_config.bin remains.
    EXPECT_EQ(Card().size(), 1u) << "no command file left";
  }
  BoxAnswerer boxes;
  EXPECT_EQ(m_engine.WriteToCamera(L"", nullptr, 1, 2), 0);
  ASSERT_EQ(boxes.m_texts.size(), 1u);
  EXPECT_EQ(boxes.m_texts[0], StringText(IDS_NO_DRIVE_NUMBER));
}

TEST_F(Ra32Engine, NamesCarryTheValuesInTheirWidths) {
  Plug("1.0.19", kFw19, ProfileRecord());
  ProfileRecord p;
  p.AudioVolume1 = 2;
  p.VideoLength1 = 1;
  p.LoopRecord1 = 1;
  p.TimeStamp1 = 1;
  p.VideoQuality1 = 12;
  p.PhotoStamp = 1;
  p.TimeLapse = 3;
  p.PowerOff = 1;
  p.RecordLED = 1;
  p.MotionDetect = 1;
  p.MotionTimeout = 2;
  p.MotionSensitivity = 1;
  p.ImgWhiteBal = 8;
  p.ImgWhiteBalRed1 = 484, p.ImgWhiteBalGreen1 = 256, p.ImgWhiteBalBlue1 = 416;
  p.ImgWhiteBalRed2 = 50, p.ImgWhiteBalGreen2 = 256, p.ImgWhiteBalBlue2 = 380;  // 50 is corrected
  p.ImgWhiteBalRed3 = 484, p.ImgWhiteBalGreen3 = 256, p.ImgWhiteBalBlue3 = 416;
  p.ImgExposure = 101;  // corrected
  p.Metering = 2;
  p.ImgContrast = p.ImgSaturation = p.ImgSharpness = 50;
  EXPECT_EQ(m_engine.WriteToCamera(kDrive, &p, 10, 20), 1);
  // The white-balance triples appear as three-digit groups after "08", with Red2 written as its
  // corrected 484. The MOVIE name carries VideoQuality1 as "12" at characters 14-15.
  const std::set<std::wstring> kTaken = {
      L"MOVIE-00211001120.bin",
      L"PHOTO-0013.bin",
      L"SYS-00101000121.bin",
      L"IQS-08484256416484256380484256416050020050050050.bin",
  };
  EXPECT_EQ(std::set<std::wstring>(m_pCamera->m_taken.begin(), m_pCamera->m_taken.end()), kTaken);
  // The corrections are written back into the caller's profile, not just into the names.
  EXPECT_EQ(p.ImgWhiteBalRed2, 484) << "the profile keeps the corrections";
  EXPECT_EQ(p.ImgExposure, 50);

  struct Correction {
    Field field;
    int value, corrected;
  };
  // A red of 50 becomes 484, a green of 1000 becomes 256 and a blue of 99 becomes 416, while 999
  // stays. Exposure 101 becomes 50 but 0 stays. Sharpness -1 becomes 50 and saturation 100 stays.
  const Correction kCorrections[] = {
      {&ProfileRecord::ImgWhiteBalRed2, 50, 484},  {&ProfileRecord::ImgWhiteBalGreen1, 1000, 256},
      {&ProfileRecord::ImgWhiteBalBlue3, 99, 416}, {&ProfileRecord::ImgWhiteBalBlue1, 999, 999},
      {&ProfileRecord::ImgExposure, 101, 50},      {&ProfileRecord::ImgExposure, 0, 0},
      {&ProfileRecord::ImgSharpness, -1, 50},      {&ProfileRecord::ImgSaturation, 100, 100},
  };
  for (const Correction& c : kCorrections) {
    ProfileRecord q = p;
    q.*c.field = c.value;
    EXPECT_EQ(m_engine.WriteSyscfgFilesV3(kDrive, &q, 1, 2), 1);
    EXPECT_EQ(q.*c.field, c.corrected) << c.value;
  }
  // Quality takes two zero-padded digits at offset 14 of the MOVIE name, for example 7 gives "07".
  // The camera's settings take the unpadded value.
  for (auto [quality, digits] : {std::pair{7, L"07"}, {20, L"20"}, {0, L"00"}}) {
    p.VideoQuality1 = quality;
    m_pCamera->m_taken.clear();
    EXPECT_EQ(m_engine.WriteToCamera(kDrive, &p, 10, 20), 1);
    const auto movie = std::find_if(m_pCamera->m_taken.begin(), m_pCamera->m_taken.end(),
                                    [](const std::wstring& s) { return s.compare(0, 6, L"MOVIE-") == 0; });
    ASSERT_NE(movie, m_pCamera->m_taken.end());
    EXPECT_EQ(movie->substr(14, 2), digits);
    EXPECT_EQ(m_pCamera->m_settings.VideoQuality1, quality);
  }
}

TEST_F(Ra32Engine, ClockFileAndLogLines) {
  Plug("1.0.15", kFw15, ProfileRecord());
  m_engine.SetLogFolder(m_log.Path() + L"\\");
  // At 23:59:59.500 on a year's last day, the clock file's name rolls over the day, month and year
  // to 00:00:01.
  SYSTEMTIME st = {2014, 12, 0, 31, 23, 59, 59, 500};
  m_system.m_clock.Set(st);
  ProfileRecord p = SampleSettings();
  p.TimeSync = 1;
  EXPECT_EQ(m_engine.WriteToCamera(kDrive, &p, 1500, 2500), 1);
  ASSERT_FALSE(m_pCamera->m_taken.empty());
  EXPECT_EQ(m_pCamera->m_taken[0], L"TIME-2015-01-01-00-00-01.bin");
  // With TimeSync set, the first wait argument follows the clock file and the second follows the
  // other files.
  EXPECT_EQ(m_system.m_clock.m_waits, (std::vector<DWORD>{1500, 2500}));
  // The separator line of 111 dashes.
  const std::string kDashes(111, '-');
  const std::string log = Log();
  // Each log entry is tab-prefixed and ends in CRLF.
  auto lineOf = [&](const std::string& text) { return log.find("\t" + text + "\r\n"); };
  EXPECT_NE(lineOf("OK Set Time   [R:\\syscfg\\TIME-2015-01-01-00-00-01.bin]"), std::string::npos) << log;
  EXPECT_NE(lineOf("OK Set Mode1  [R:\\syscfg\\MOVIE-11321611171.bin]"), std::string::npos) << log;
  EXPECT_NE(lineOf("OK Set Photo  [R:\\syscfg\\PHOTO-1118.bin]"), std::string::npos) << log;
  // The first set's system file carries 8 digits.
  EXPECT_NE(lineOf("OK Set System [R:\\syscfg\\SYS-21311111.bin]"), std::string::npos) << log;
  EXPECT_EQ(log.find(kDashes), 0u) << "the clock line has the separator";
  // The separator opens the log once. With the clock set it belongs to the clock line, so the
  // video line has none.
  EXPECT_EQ(log.find(kDashes, 1), std::string::npos) << "with the clock set the video line has none";

  // Without the clock: no first wait, the video line after a separator.
  ::DeleteFileW(m_log.File(L"Kavrin.dbg").c_str());
  m_system.m_clock.m_waits.clear();
  // Firmware 1000019 adds the IQS file, whose log line reads "Advanced".
  m_info.nFirmwareVersion = kFw19;
  p.TimeSync = 0;
  EXPECT_EQ(m_engine.WriteToCamera(kDrive, &p, 1500, 2500), 1);
  EXPECT_EQ(m_system.m_clock.m_waits, (std::vector<DWORD>{2500}));
  const std::string log2 = Log();
  EXPECT_EQ(log2.find(kDashes), 0u);
  EXPECT_EQ(log2.find(kDashes, 1), std::string::npos);
  // The video file's line comes before the image file's line.
  EXPECT_LT(log2.find("\tOK Set Mode1  ["), log2.find("\tOK Set Advanced  [R:\\syscfg\\IQS-")) << log2;
}

TEST_F(Ra32Engine, WriteFaultsLeaveTheCardAsItWas) {
  struct Case {
    const char* name;
    std::function<void(sim::SimRa32Camera&)> fault;
    UINT nStep;
    const char* logStep;
  };
  // m_nFullFromCreate counts creates from 1. With TimeSync set, 1 is the clock file, then video,
  // photo, system and image.
  const Case kCases[] = {
      {"write-protected", [](sim::SimRa32Camera& c) { c.Files().m_bWriteProtected = true; }, IDS_SYSCFG_CLOCK_FAILED,
       "Time   "},
      {"full at the video file", [](sim::SimRa32Camera& c) { c.Files().m_nFullFromCreate = 2; },
       IDS_SYSCFG_MODE1_FAILED, "Mode1  "},
      {"full at the photo file", [](sim::SimRa32Camera& c) { c.Files().m_nFullFromCreate = 3; },
       IDS_SYSCFG_PHOTO_FAILED, "Photo  "},
      {"full at the system file", [](sim::SimRa32Camera& c) { c.Files().m_nFullFromCreate = 4; },
       IDS_SYSCFG_SYSTEM_FAILED, "System "},
      {"full at the image file", [](sim::SimRa32Camera& c) { c.Files().m_nFullFromCreate = 5; },
       IDS_SYSCFG_ADVANCED_FAILED, "Advanced  "},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Plug("1.0.19", kFw19, SampleSettings());
    m_engine.SetLogFolder(m_log.Path() + L"\\");
    ::DeleteFileW(m_log.File(L"Kavrin.dbg").c_str());
    const auto before = Card();
    m_pCamera->m_bSlow = true;  // the camera takes up nothing of the half write
    c.fault(*m_pCamera);
    ProfileRecord p = SampleSettings();
    p.TimeSync = 1;
    // The camera holds PowerOff 3, so a write that reached it would show as a change.
    p.PowerOff = 0;
    BoxAnswerer boxes;
    EXPECT_EQ(m_engine.WriteToCamera(kDrive, &p, 10, 20), -1);
    ASSERT_EQ(boxes.m_texts.size(), 1u);
    // One box per failure, naming the step that failed, followed by the advice text.
    EXPECT_EQ(boxes.m_texts[0], Strings({c.nStep, IDS_SYSCFG_ADVICE}));
    // Every file made before the failing one is removed again.
    EXPECT_EQ(Card(), before) << "byte-identical";
    EXPECT_EQ(m_pCamera->m_settings.PowerOff, 3);
    const std::string log = Log();
    // The failing step is logged as "ERROR Set <step>[path] --> [There is a problem!".
    EXPECT_NE(log.find(std::string("ERROR Set ") + c.logStep + "[R:\\syscfg\\"), std::string::npos) << log;
    EXPECT_NE(log.find("] --> [There is a problem!"), std::string::npos) << log;
    m_system.m_clock.m_waits.clear();
  }
}

// The profile takes the corrected image values only when the write reaches the image file.
TEST_F(Ra32Engine, CorrectionsReachTheProfileWithTheImageFile) {
  struct Case {
    const char* name;
    int nFullFrom;  // the clock file is the first one made
    int nRed2After;
  };
  // When the video file (create 2) fails, Red2 stays 50. When the image file (create 5) itself
  // fails, the profile already holds 484, so the correction comes before that create.
  const Case kCases[] = {{"full at the video file", 2, 50}, {"full at the image file", 5, 484}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Plug("1.0.19", kFw19, SampleSettings());
    m_pCamera->m_bSlow = true;
    m_pCamera->Files().m_nFullFromCreate = c.nFullFrom;
    ProfileRecord p = SampleSettings();
    p.TimeSync = 1;
    p.ImgWhiteBalRed2 = 50;
    BoxAnswerer boxes;
    EXPECT_EQ(m_engine.WriteToCamera(kDrive, &p, 10, 20), -1);
    EXPECT_EQ(p.ImgWhiteBalRed2, c.nRed2After);
  }
}

// A clock file the camera still holds after the first wait is tried again with the files
// of a step that fails.
TEST_F(Ra32Engine, FailedWriteTriesTheHeldClockFileAgain) {
  Plug("1.0.16", kFw16, SampleSettings());
  SYSTEMTIME st = {2020, 5, 0, 6, 7, 8, 9, 0};
  m_system.m_clock.Set(st);
  m_pCamera->m_bSlow = true;
  // The held clock file refuses deletion. The write stops at the photo file (create 3).
  m_pCamera->Files().m_held = {L"TIME-2020-05-06-07-08-10.bin"};
  m_pCamera->Files().m_nFullFromCreate = 3;  // the photo file
  ProfileRecord p = SampleSettings();
  p.TimeSync = 1;
  BoxAnswerer boxes;
  EXPECT_EQ(m_engine.WriteToCamera(kDrive, &p, 10, 20), -1);
  std::vector<std::wstring> deletions;
  for (const std::wstring& line : m_pCamera->Files().m_log)
    if (line.compare(0, 7, L"delete ") == 0) deletions.push_back(line);
  // The clock file is tried once after the first wait and again when the photo step fails. The
  // video file made before the failure is deleted.
  const std::vector<std::wstring> kDeletions = {L"delete TIME-2020-05-06-07-08-10.bin refused",
                                                L"delete TIME-2020-05-06-07-08-10.bin refused",
                                                L"delete MOVIE-11321611171.bin"};
  EXPECT_EQ(deletions, kDeletions);
}

TEST_F(Ra32Engine, SlowCameraKeepsItsSettingsAndTheNextReadShowsThem) {
  Plug("1.0.19", kFw19, SampleSettings());
  m_pCamera->m_bSlow = true;
  ProfileRecord p = SampleSettings();
  p.PowerOff = 1;
  // The camera leaves the files unread, yet the write returns 1: the engine does not check that
  // the camera took them.
  EXPECT_EQ(m_engine.WriteToCamera(kDrive, &p, 10, 20), 1) << "the waits are all the engine knows";
  EXPECT_EQ(Card().size(), 1u);
  ProfileRecord read;
  EXPECT_EQ(m_engine.ReadFromCamera(kDrive, &read, &m_info), 1);
  // The card shows only tl808_config.bin, which still holds PowerOff 3.
  EXPECT_EQ(read.PowerOff, 3);
}

TEST_F(Ra32Engine, AfterAWriteTheCameraHoldsTheProfile) {
  for (long long firmware : {kFw15, kFw16, kFw19}) {
    SCOPED_TRACE(firmware);
    Plug("1.0", firmware, ProfileRecord());
    ProfileRecord p = SampleSettings();
    EXPECT_EQ(m_engine.WriteToCamera(kDrive, &p, 10, 20), 1);
    // Detach and Attach let the camera apply the files before the read.
    m_pCamera->Detach();
    m_pCamera->Attach();
    // read starts as p, so the image fields that smaller layouts do not carry stay equal to p. The
    // 44-byte layout sets the motion fields to 0.
    ProfileRecord read = p;
    EXPECT_EQ(m_engine.ReadFromCamera(kDrive, &read, &m_info), 1);
    for (Field f : kBaseFields) EXPECT_EQ(read.*f, p.*f);
    for (Field f : kMotionFields) EXPECT_EQ(read.*f, firmware >= kFw16 ? p.*f : 0);
    for (Field f : kImageFields) EXPECT_EQ(read.*f, p.*f);
  }
}

}  // namespace
