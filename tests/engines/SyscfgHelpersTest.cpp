// The helpers the syscfg engines share, and the decoding of the Orvian2 configuration file.
#include <gtest/gtest.h>

#include "core/CardFileUtils.h"
#include "engines/syscfg/Orvian2Config.h"
#include "engines/syscfg/SyscfgFrame.h"
#include "support/FileBytes.h"
#include "support/TestSupport.h"

namespace {

TEST(SyscfgHelpers, DollarIsReplacedOnceOrTheValueAppended) {
  // Only the first $ is replaced; text without a $ gets the value appended.
  EXPECT_STREQ(syscfg::ReplaceDollar(L"length of $ bytes $", L"245"), L"length of 245 bytes $");
  EXPECT_STREQ(syscfg::ReplaceDollar(L"no marker", L" (1 / 2)"), L"no marker (1 / 2)");
  // The "v" prefix is added even to an empty version.
  EXPECT_EQ(MakeVersionText(""), "v");
  EXPECT_EQ(MakeVersionText("2.0.5"), "v2.0.5");
}

TEST(SyscfgHelpers, DeleteByPatternSkipsWhatCannotGoAndSizeOfMissingIsMinusOne) {
  testsupport::TempFolder folder;
  for (const wchar_t* name : {L"MODE0-1.bin", L"MODE1-2.bin", L"MODE2-3.bin", L"SYS-1.bin"})
    ASSERT_TRUE(testsupport::WriteFileBytes(folder.File(name), ""));
  ::SetFileAttributesW(folder.File(L"MODE1-2.bin").c_str(), FILE_ATTRIBUTE_READONLY);
  // The read-only MODE1-2.bin cannot be deleted, so only two are counted. SYS-1.bin does not match
  // the pattern.
  EXPECT_EQ(DeleteFilesByPattern((folder.Path() + L"\\MODE*.bin").c_str()), 2);
  EXPECT_NE(::GetFileAttributesW(folder.File(L"MODE1-2.bin").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_NE(::GetFileAttributesW(folder.File(L"SYS-1.bin").c_str()), INVALID_FILE_ATTRIBUTES);
  // A pattern matching nothing deletes nothing and returns 0.
  EXPECT_EQ(DeleteFilesByPattern((folder.Path() + L"\\IQS*.bin").c_str()), 0);
  ::SetFileAttributesW(folder.File(L"MODE1-2.bin").c_str(), FILE_ATTRIBUTE_NORMAL);

  // A file that does not exist reports -1 rather than 0.
  EXPECT_EQ(GetFileSize64(folder.File(L"none.bin").c_str()), -1);
  ASSERT_TRUE(testsupport::WriteFileBytes(folder.File(L"DvConfigs.bin"), std::string(284, 'x')));
  EXPECT_EQ(GetFileSize64(folder.File(L"DvConfigs.bin").c_str()), 284);
}

TEST(Orvian2Config, SizeChoosesTheLayout) {
  // Only the exact sizes choose a layout: 245 lies between two sizes, and 389 is past the largest
  // (388), so both give 0, as do 0 and -1.
  const std::pair<long long, int> kCases[] = {{244, 1}, {252, 2}, {284, 3}, {372, 4}, {376, 5},
                                              {388, 6}, {245, 0}, {0, 0},   {-1, 0},  {389, 0}};
  for (auto [nSize, nLayout] : kCases) EXPECT_EQ(orvian2::LayoutBySize(nSize), nLayout) << nSize;
}

TEST(Orvian2Config, VersionNumbersByLayout) {
  struct Case {
    const char* text;
    int layout;
    long long number;
  };
  // "2.0.5" in layout 6 weighs the parts by a million, a thousand and one: 2·1000000 + 0 + 5 =
  // 2000005. A missing part counts as 0, so "2.1" gives 2001000. Results exceed 32 bits, as
  // 2148000001 shows.
  const Case kCases[] = {
      {"1.00.1.1.1.021", 1, 21},
      {"1.00.1.1.1.021", 3, 21},
      {"2.0.5", 6, 2000005},
      {"2.0.5", 1, 5},
      {"2.1", 3, 2001000},
      {"7", 4, 7},
      {"", 3, 0},
      {"2.", 3, 2000000},
      {"2148.0.1", 6, 2148000001LL},  // beyond 32 bits
      {"9999.999.999", 5, 9999999999LL},
      {"1234567890123456", 6, 1234567890123456LL},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(orvian2::VersionNumber(c.text, c.layout), c.number) << c.text << " " << c.layout;
}

TEST(Orvian2Config, VersionWindowStopsAtTheFirstOtherCharacterOrSixteen) {
  // The text stops at the zero byte, so the 9s after it are not taken.
  const unsigned char kWindow[16] = {'2', '.', '0', '.', '6', 0, '9', '9'};
  EXPECT_EQ(orvian2::TakeVersionText(kWindow), "2.0.6");
  const unsigned char kLetter[16] = {'v', '2', '.', '0'};
  // A leading letter ends the text before any digit, giving an empty string.
  EXPECT_EQ(orvian2::TakeVersionText(kLetter), "");
  unsigned char full[20];
  memset(full, '1', sizeof(full));
  // A window with no stopping character is cut at sixteen characters, even though the array holds
  // twenty.
  EXPECT_EQ(orvian2::TakeVersionText(full).size(), 16u);

  // A sixteen-digit version makes a seventeen-character text: cut to the record's field.
  std::vector<unsigned char> bytes(388, 0);
  memset(bytes.data(), '1', 16);
  CameraInfo info = {};
  // Sixteen '1' digits plus the "v" prefix make seventeen characters. szVersion keeps only "v" and
  // fourteen digits, szDeviceInfo keeps all seventeen, and the number uses all sixteen digits.
  orvian2::TakeVersionInfo(6, bytes.data(), &info);
  EXPECT_STREQ(info.szVersion, "v11111111111111");
  EXPECT_STREQ(info.szDeviceInfo, "v1111111111111111");
  EXPECT_EQ(info.nFirmwareVersion, 1111111111111111LL);
}

TEST(Orvian2Config, FrameRateWordsCarryTheWdrFlagBeforeTheNewestLayout) {
  struct Case {
    int layout, word, frameRate, wdr;
  };
  const Case kCases[] = {
      {1, 3, 2, 1}, {1, 7, 7, 0}, {1, 2, 2, 0}, {3, 3, 2, 1}, {4, 7, 6, 1},
      {5, 7, 6, 1}, {5, 3, 2, 1}, {6, 3, 3, 5}, {6, 7, 7, 5},
  };
  for (const Case& c : kCases) {
    std::vector<unsigned char> bytes(388, 0);
    // The frame-rate word of the second mode moves with the layout; index is the layout minus one,
    // and the byte offset is four times the word.
    const int nFrameRate2Word[] = {24, 24, 36, 36, 37, 37};
    bytes[4 * nFrameRate2Word[c.layout - 1]] = static_cast<unsigned char>(c.word);
    // In layout 6 the WDR flag has its own word 70 (byte 280); the frame-rate word is then taken
    // as it stands.
    if (c.layout == 6) bytes[4 * 70] = 5;  // the flag's own word
    ProfileRecord p;
    p.MovieWDR2 = 9;
    orvian2::DvConfigsToProfile(c.layout, bytes.data(), &p);
    // Before layout 6, one word carries both values: in layout 1, word 3 gives frame rate 2 with
    // WDR 1, while word 2 gives 2 with WDR 0.
    EXPECT_EQ(p.VideoFrameRate2, c.frameRate) << c.layout << "/" << c.word;
    EXPECT_EQ(p.MovieWDR2, c.wdr) << c.layout << "/" << c.word;
  }
}

// Layout 1 decodes its date format from byte 0 and time lapse from word 56. The preset fields it
// does not carry must keep their values.
TEST(Orvian2Config, FieldsALayoutDoesNotCarryKeepTheirValues) {
  std::vector<unsigned char> bytes(388, 0);
  bytes[0] = 2;       // date format in layout 1
  bytes[4 * 56] = 4;  // time lapse
  ProfileRecord p;
  p.LensType = 2;
  p.MotionDetect = 1;
  p.VideoBitStream1 = 1;
  p.ImgSharpness = -40;
  p.ButtonOnDelay = 1;
  p.Reserved1 = 77;
  orvian2::DvConfigsToProfile(1, bytes.data(), &p);
  EXPECT_EQ(p.DateFormat, 2);
  EXPECT_EQ(p.TimeLapse, 4);
  EXPECT_EQ(p.LensType, 2);
  EXPECT_EQ(p.MotionDetect, 1);
  EXPECT_EQ(p.VideoBitStream1, 1);
  EXPECT_EQ(p.ImgSharpness, -40);
  EXPECT_EQ(p.ButtonOnDelay, 1);
  EXPECT_EQ(p.Reserved1, 77);
}

}  // namespace
