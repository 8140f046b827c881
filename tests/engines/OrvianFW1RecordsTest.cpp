// The early-firmware Orvian ActionCam records: the layout each firmware number selects, every
// layout word by word against hand-written word lists, the conversions both ways and the
// compare text.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"
#include "engines/vendorcmd/OrvianFW1Records.h"

namespace {

using P = ProfileRecord;

// Fields that a layout copies unchanged; each gets a value of its own in the reference profile.
const std::map<std::string, int P::*> kPlainFields = {
    {"PhotoSize", &P::PhotoSize},         {"TimeLapse", &P::TimeLapse},
    {"PhotoFlip", &P::PhotoFlip},         {"VideoLength1", &P::VideoLength1},
    {"LoopRecord1", &P::LoopRecord1},     {"TimeStamp1", &P::TimeStamp1},
    {"AudioVolume1", &P::AudioVolume1},   {"VideoQuality1", &P::VideoQuality1},
    {"MovieWDR1", &P::MovieWDR1},         {"PowerOnDelay", &P::PowerOnDelay},
    {"PowerOff", &P::PowerOff},           {"PowerOnRecordExt", &P::PowerOnRecordExt},
    {"PowerOnRecord", &P::PowerOnRecord}, {"PowerOffExtDelay", &P::PowerOffExtDelay},
    {"RecordLED", &P::RecordLED},         {"Beeper", &P::Beeper},
    {"USBCharging", &P::USBCharging},     {"LensType", &P::LensType},
    {"Frequency", &P::Frequency},         {"VideoOut", &P::VideoOut},
    {"VideoOutRatio", &P::VideoOutRatio}, {"MotionDetect", &P::MotionDetect},
    {"MotionTimeout", &P::MotionTimeout}, {"MotionSensitivity", &P::MotionSensitivity},
    {"ImgWhiteBal", &P::ImgWhiteBal},     {"ImgColorSetting", &P::ImgColorSetting},
    {"ImgExposure", &P::ImgExposure},     {"ImgContrast", &P::ImgContrast},
    {"ImgSaturation", &P::ImgSaturation}, {"ImgSharpness", &P::ImgSharpness},
};

// The reference profile: plain fields 100, 101, ...; mode-2 copies of one-set fields other
// values, so a word that took the wrong mode shows.
P Reference() {
  P p;
  int n = 100;
  // std::map walks its keys in sorted order, so the values follow the names alphabetically, not
  // the order written above: AudioVolume1 gets 100, Beeper 101, and so on through VideoQuality1 at
  // 129, with ImgWhiteBal at 108.
  for (const auto& f : kPlainFields) p.*f.second = n++;
  // 77 lies outside 100..129, so a mode-2 copy sent where a layout wants the mode-1 field fails
  // the word compare.
  p.VideoLength2 = p.LoopRecord2 = p.TimeStamp2 = p.AudioVolume2 = p.VideoQuality2 = p.MovieWDR2 = 77;
  // The two modes get different resolution-and-angle pairs, so the expected 3 at word 1 and 2 at
  // word 3 of layouts 5 to 8 show which mode fed each word.
  p.VideoResolution1 = 1, p.VideoAOV1 = 0;  // resolution word 3
  p.VideoResolution2 = 1, p.VideoAOV2 = 1;  // resolution word 2
  // Word 2 is 1 in every layout list, and mode 2 gets 0 so it cannot pass for mode 1.
  p.VideoFrameRate1 = 1, p.VideoFrameRate2 = 0;
  p.FlipVideo1 = 0, p.FlipVideo2 = 1;                                            // flip word 2
  // Each gain set has its own values, so the words 419692844 (0x1904012C), 3147777 (0x00300801)
  // and 1023 (0x3FF) in layout 8 tell the three sets apart; 0x1904012C splits as bits 0-9 = 300,
  // bits 10-19 = 256, bits 20-29 = 400, matching the RGB(300,256,400) the compare text prints.
  p.ImgWhiteBalRed1 = 300, p.ImgWhiteBalGreen1 = 256, p.ImgWhiteBalBlue1 = 400;  // 0x1904012C
  p.ImgWhiteBalRed2 = 1, p.ImgWhiteBalGreen2 = 2, p.ImgWhiteBalBlue2 = 3;        // 0x00300801
  p.ImgWhiteBalRed3 = 1023, p.ImgWhiteBalGreen3 = 0, p.ImgWhiteBalBlue3 = 0;     // 0x000003FF
  return p;
}

// The layouts written out word by word. Numbers stand for themselves, M is the magic word.
// Layouts 1 to 4 send the plain resolution (1, 1) and mode 1's flip (0).
const char* const kLayouts[] = {
    "",
    "M 1 1 1 0 PhotoSize TimeLapse VideoLength1 LoopRecord1 TimeStamp1 AudioVolume1 0 VideoQuality1 PowerOnDelay "
    "PowerOff PowerOnRecordExt RecordLED Beeper USBCharging VideoOut VideoOutRatio ImgExposure ImgWhiteBal ImgContrast "
    "ImgColorSetting ImgSaturation",
    "M 1 1 1 2 PhotoSize TimeLapse VideoLength1 LoopRecord1 TimeStamp1 AudioVolume1 0 VideoQuality1 PowerOnDelay "
    "PowerOff PowerOnRecordExt RecordLED USBCharging VideoOut VideoOutRatio",
    "M 1 1 1 2 PhotoSize TimeLapse VideoLength1 LoopRecord1 TimeStamp1 AudioVolume1 0 VideoQuality1 MovieWDR1 "
    "PowerOnDelay PowerOff PowerOnRecordExt RecordLED USBCharging VideoOut VideoOutRatio",
    "M 1 1 1 2 PhotoSize TimeLapse VideoLength1 LoopRecord1 TimeStamp1 AudioVolume1 0 VideoQuality1 MovieWDR1 "
    "PowerOnDelay PowerOff PowerOnRecordExt RecordLED USBCharging VideoOut VideoOutRatio MotionDetect MotionTimeout "
    "MotionSensitivity ImgWhiteBal 419692844 ImgColorSetting ImgExposure ImgContrast ImgSaturation ImgSharpness",
    "M 3 1 2 2 PhotoSize TimeLapse VideoLength1 LoopRecord1 TimeStamp1 AudioVolume1 2 VideoQuality1 MovieWDR1 "
    "PowerOnDelay PowerOff PowerOnRecordExt PowerOnRecord PowerOffExtDelay RecordLED USBCharging LensType VideoOut "
    "VideoOutRatio",
    "M 3 1 2 2 PhotoSize TimeLapse PhotoFlip VideoLength1 LoopRecord1 TimeStamp1 AudioVolume1 2 VideoQuality1 "
    "MovieWDR1 PowerOnDelay PowerOff PowerOnRecordExt PowerOnRecord PowerOffExtDelay RecordLED USBCharging LensType "
    "Frequency VideoOut VideoOutRatio",
    "M 3 1 2 2 PhotoSize TimeLapse PhotoFlip VideoLength1 LoopRecord1 TimeStamp1 AudioVolume1 2 VideoQuality1 "
    "MovieWDR1 PowerOnDelay PowerOff PowerOnRecordExt PowerOnRecord PowerOffExtDelay RecordLED USBCharging LensType "
    "Frequency VideoOut VideoOutRatio MotionDetect MotionTimeout MotionSensitivity ImgWhiteBal 419692844 "
    "ImgColorSetting ImgExposure ImgContrast ImgSaturation ImgSharpness",
    "M 3 1 2 2 PhotoSize TimeLapse PhotoFlip VideoLength1 LoopRecord1 TimeStamp1 AudioVolume1 2 VideoQuality1 "
    "MovieWDR1 PowerOnDelay PowerOff PowerOnRecordExt PowerOnRecord PowerOffExtDelay RecordLED USBCharging LensType "
    "Frequency VideoOut VideoOutRatio MotionDetect MotionTimeout MotionSensitivity ImgWhiteBal 419692844 3147777 1023 "
    "ImgColorSetting ImgExposure ImgContrast ImgSaturation ImgSharpness",
};

// The little-endian bytes the layout's word list stands for.
std::vector<BYTE> ExpectedBytes(int nLayout) {
  // Each token becomes one 32-bit word: M the fixed value, a plain field name its reference value,
  // anything else the number itself, so "M 1 1 1 0 PhotoSize" gives six words, 24 bytes.
  const P ref = Reference();
  std::istringstream in(kLayouts[nLayout]);
  std::vector<BYTE> bytes;
  // The literals of each layout end in a space, so after joining, >> still splits names such as
  // ImgContrast and ImgColorSetting apart; an unknown name reaches std::stoul, which throws, so a
  // misspelt field fails the test instead of giving a wrong word.
  for (std::string token; in >> token;) {
    UINT32 w;
    if (token == "M")
      w = 0xCD78AB90;
    else if (kPlainFields.count(token))
      w = static_cast<UINT32>(ref.*kPlainFields.at(token));
    else
      w = static_cast<UINT32>(std::stoul(token));
    // Lowest byte first: 0x0000012C becomes 2C 01 00 00.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<BYTE>(w >> (8 * i)));
  }
  return bytes;
}

CameraInfo Info(INT64 nFirmware) {
  // Zero-initialised, so only the firmware number can steer the layout choice.
  CameraInfo info = {};
  info.nFirmwareVersion = nFirmware;
  return info;
}

TEST(OrvianFW1Records, FirmwareNumberSelectsLayout) {
  struct Case {
    INT64 nFirmware;
    CamRecordVersion nLayout;
    int nBytes;
  };
  // The firmware numbers sit on the edges of each range: up to 17 gives layout 1, 18-26 layout 2,
  // 27-47 layout 3, 48-49 layout 5, 50-999 layout 6, 1000-1003 layout 4, 1004-1010 layout 7 and
  // 1011 up layout 8, so layout numbers do not follow firmware order. 1 << 32 cut to 32 bits would
  // read as 0 and give layout 1, so expecting layout 8 there checks the full 64-bit value.
  const Case cases[] = {
      {-1, 1, 104},   {-(INT64(1) << 40), 1, 104},
      {0, 1, 104},    {17, 1, 104},
      {18, 2, 80},    {26, 2, 80},
      {27, 3, 84},    {47, 3, 84},
      {48, 5, 96},    {49, 5, 96},
      {50, 6, 104},   {999, 6, 104},
      {1000, 4, 124}, {1001, 4, 124},
      {1003, 4, 124}, {1004, 7, 144},
      {1010, 7, 144}, {1011, 8, 152},
      {1999, 8, 152}, {INT64(1) << 32, 8, 152},
  };
  for (const Case& c : cases) {
    const CameraInfo info = Info(c.nFirmware);
    EXPECT_EQ(OrvianFW1LayoutFor(&info), c.nLayout) << c.nFirmware;
    // Word count times four gives the record size, e.g. layout 2 has 20 words, 80 bytes.
    EXPECT_EQ(OrvianFW1WordCount(c.nLayout) * 4, c.nBytes) << c.nFirmware;
  }
  // With no camera info the oldest layout is chosen.
  EXPECT_EQ(OrvianFW1LayoutFor(nullptr), 1);
  // 38 words is layout 8's count (152 / 4) and the largest, which is why the read tests below use
  // 38-word arrays.
  EXPECT_EQ(OrvianFW1WordCount(0), 38);  // outside the list: the newest layout
  EXPECT_EQ(OrvianFW1WordCount(9), 38);
}

TEST(OrvianFW1Records, EveryLayoutWordByWord) {
  const P ref = Reference();
  for (int nLayout = 1; nLayout <= 8; ++nLayout) {
    COrvianFW1Records records;
    // Firmware 1003 for every layout keeps the firmware-dependent words fixed; the return value is
    // the record length in bytes, checked before any word is compared.
    const int nSize = records.ProfileToParams(&ref, nLayout, 1003);
    const std::vector<BYTE> expected = ExpectedBytes(nLayout);
    ASSERT_EQ(nSize, static_cast<int>(expected.size())) << "layout " << nLayout;
    // Reading the built buffer as bytes checks each word's in-memory byte order against the
    // little-endian list, not only its value.
    const BYTE* pBuilt = reinterpret_cast<const BYTE*>(records.Buffer(nLayout));
    // Comparing four bytes at a time lets a failure name its word index.
    for (int i = 0; i < nSize; i += 4)
      EXPECT_EQ(0, memcmp(pBuilt + i, expected.data() + i, 4)) << "layout " << nLayout << " word " << i / 4;
  }
}

TEST(OrvianFW1Records, RebuildingClearsWordsOfAnEarlierRecord) {
  COrvianFW1Records records;
  P p = Reference();
  // At firmware 1001 word 25 follows ImgWhiteBal: the reference value 108 gives 0, 8 gives gains
  // and 5 gives 0 again.
  records.ProfileToParams(&p, 4, 1001);
  EXPECT_EQ(records.Buffer(4)[25], 0) << "white balance not custom: no gains";
  p.ImgWhiteBal = 8;
  records.ProfileToParams(&p, 4, 1001);
  EXPECT_EQ(records.Buffer(4)[25], 26214700);
  p.ImgWhiteBal = 5;
  // The same object still holds gains in word 25 here, so this passes only if each build clears
  // words it does not set rather than keeping them from the build before.
  records.ProfileToParams(&p, 4, 1001);
  EXPECT_EQ(records.Buffer(4)[25], 0);
}

TEST(OrvianFW1Records, FrameRateLimit) {
  struct Case {
    int nRate;
    INT32 nLayout1, nLayout2;
  };
  // Layout 1 sends any rate unchanged, negative and out-of-range ones too; layout 2 keeps only 1
  // and 2 and sends 2 for the rest, e.g. 3 becomes 2.
  const Case cases[] = {{0, 0, 2}, {1, 1, 1}, {2, 2, 2}, {3, 3, 2}, {-1, -1, 2}, {7, 7, 2}};
  for (const Case& c : cases) {
    P p;
    p.VideoFrameRate1 = c.nRate;
    COrvianFW1Records records;
    records.ProfileToParams(&p, 1, 0);
    // Both layouts are built in one object, so layout 1's buffer is checked after layout 2 was
    // written into the same object.
    records.ProfileToParams(&p, 2, 0);
    EXPECT_EQ(records.Buffer(1)[2], c.nLayout1) << c.nRate;
    EXPECT_EQ(records.Buffer(2)[2], c.nLayout2) << c.nRate;
  }
  // Reading keeps 1 and 2 and takes every other word as 30 fps.
  for (INT32 w : {0, 3, -1, 1, 2}) {
    INT32 words[38] = {};
    words[2] = w;
    P p;
    // Firmware 1005 selects layout 7 in the table above; only word 2 is non-zero, so the frame
    // rate is the one field under test.
    COrvianFW1Records::ParamsToProfile(words, &p, 7, 1005);
    EXPECT_EQ(p.VideoFrameRate1, w == 1 || w == 2 ? w : 2) << w;
  }
}

TEST(OrvianFW1Records, DecodesConversionWords) {
  struct Case {
    const char* pszWhat;
    CamRecordVersion nLayout;
    INT64 nFirmware;
    int nWord;
    INT32 nValue;
    std::vector<std::pair<int P::*, int>> expected;
  };
  // Words 1 and 3 are the two modes' resolution words, decoded into resolution and angle: 3 gives
  // (1, 0), 2 gives (1, 1), 1 gives (0, 0). The flip word is at 11 or 12, depending on whether the
  // layout carries PhotoFlip. Older layouts fill both mode sets from one word; layout 1 sets all
  // three auto-record fields from word 15, while layout 6 has a word for each, so its zeroed words
  // 18 and 19 read as 0. At firmware 1001 the gain word is read in another form than at 1002:
  // 26214700 gives green 255, 0x1904012C gives 256.
  const Case cases[] = {
      {"resolution word 3", 6, 500, 1, 3, {{&P::VideoResolution1, 1}, {&P::VideoAOV1, 0}}},
      {"resolution word 2", 8, 1011, 3, 2, {{&P::VideoResolution2, 1}, {&P::VideoAOV2, 1}}},
      {"resolution word 1", 5, 48, 1, 1, {{&P::VideoResolution1, 0}, {&P::VideoAOV1, 0}}},
      {"plain resolution of layout 3", 3, 30, 1, 3, {{&P::VideoResolution1, 3}, {&P::VideoAOV1, -9}}},
      {"flip word 2", 7, 1005, 12, 2, {{&P::FlipVideo1, 0}, {&P::FlipVideo2, 1}}},
      {"flip word 1", 5, 49, 11, 1, {{&P::FlipVideo1, 1}, {&P::FlipVideo2, 0}}},
      {"one-set flip of layout 4", 4, 1000, 11, 1, {{&P::FlipVideo1, 1}, {&P::FlipVideo2, 1}}},
      {"one-set clip length", 6, 60, 8, 3, {{&P::VideoLength1, 3}, {&P::VideoLength2, 3}}},
      {"layout-1 auto record",
       1,
       10,
       15,
       1,
       {{&P::PowerOnRecordExt, 1}, {&P::PowerOnRecord, 1}, {&P::PowerOffExtDelay, 1}}},
      {"auto record of layout 6 in its own words",
       6,
       60,
       17,
       1,
       {{&P::PowerOnRecordExt, 1}, {&P::PowerOnRecord, 0}, {&P::PowerOffExtDelay, 0}}},
      {"old gain word",
       4,
       1001,
       25,
       26214700,
       {{&P::ImgWhiteBalRed1, 300}, {&P::ImgWhiteBalGreen1, 255}, {&P::ImgWhiteBalBlue1, 400}}},
      {"packed gain word of layout 4",
       4,
       1002,
       25,
       0x1904012C,
       {{&P::ImgWhiteBalRed1, 300}, {&P::ImgWhiteBalGreen1, 256}, {&P::ImgWhiteBalBlue1, 400}}},
      {"gain word 3 of layout 8",
       8,
       1011,
       32,
       0x10040100,
       {{&P::ImgWhiteBalRed3, 256}, {&P::ImgWhiteBalGreen3, 256}, {&P::ImgWhiteBalBlue3, 256}}},
  };
  for (const Case& c : cases) {
    INT32 words[38] = {};
    words[c.nWord] = c.nValue;
    P p;
    // Seeding the checked fields with -9 shows which ones the read leaves alone: layout 3's plain
    // resolution word sets only VideoResolution1, so VideoAOV1 stays -9.
    for (const auto& e : c.expected) p.*e.first = -9;
    COrvianFW1Records::ParamsToProfile(words, &p, c.nLayout, c.nFirmware);
    for (const auto& e : c.expected) EXPECT_EQ(p.*e.first, e.second) << c.pszWhat;
  }
}

TEST(OrvianFW1Records, ReadingLeavesFieldsTheLayoutLacks) {
  P p = Reference();
  INT32 words[38] = {};
  // Layout 2's list has no ImgWhiteBal, Beeper or MovieWDR1, so those keep the reference values,
  // while PhotoSize, which it has, takes the zero word.
  COrvianFW1Records::ParamsToProfile(words, &p, 2, 20);
  EXPECT_EQ(p.ImgWhiteBal, Reference().ImgWhiteBal);
  EXPECT_EQ(p.Beeper, Reference().Beeper);
  EXPECT_EQ(p.MovieWDR1, Reference().MovieWDR1);
  EXPECT_EQ(p.PhotoSize, 0);
}

TEST(OrvianFW1Records, ThreeCustomSetsAtNeutralGains) {
  P p;
  p.ImgWhiteBalRed1 = p.ImgWhiteBalGreen1 = p.ImgWhiteBalBlue1 = 256;
  p.ImgWhiteBalRed2 = p.ImgWhiteBalGreen2 = p.ImgWhiteBalBlue2 = 256;
  p.ImgWhiteBalRed3 = p.ImgWhiteBalGreen3 = p.ImgWhiteBalBlue3 = 256;
  COrvianFW1Records records;
  // Gains of 256 pack to 256 in each 10-bit field, 0x10040100, for each set at words 30 to 32.
  records.ProfileToParams(&p, 8, 1011);
  for (int w : {30, 31, 32}) EXPECT_EQ(records.Buffer(8)[w], 0x10040100) << w;
}

// A read-back copy of the record built for the layout, with words changed.
std::wstring CompareText(COrvianFW1Records& records, CamRecordVersion nLayout,
                         const std::vector<std::pair<int, INT32>>& changes, int* pResult = nullptr) {
  // The copy starts from exactly what was written, so only the listed changes differ; the text is
  // preset to "old" so an empty result shows the call replaces the text rather than appending to
  // it.
  std::vector<INT32> read(records.Buffer(nLayout), records.Buffer(nLayout) + ORVIAN_FW1_MAX_WORDS);
  for (const auto& c : changes) read[c.first] = c.second;
  CString strText = L"old";
  const int nResult = records.LogParamCompare(nLayout, read.data(), &strText);
  if (pResult) *pResult = nResult;
  return strText.GetString();
}

TEST(OrvianFW1Records, CompareText) {
  P p = Reference();
  COrvianFW1Records records;
  // Every layout is built from the same profile into one object, so each compare below reads its
  // own layout's buffer.
  for (int nLayout = 1; nLayout <= 8; ++nLayout) records.ProfileToParams(&p, nLayout, 1003);
  int nResult = -1;
  EXPECT_EQ(CompareText(records, 7, {}, &nResult), L"");
  EXPECT_EQ(nResult, 1);

  struct Case {
    const char* pszWhat;
    CamRecordVersion nLayout;
    std::vector<std::pair<int, INT32>> changes;
    std::wstring text;
  };
  // Differences come out in word order whatever order they were changed in (2 before 25, 1 before
  // 13), except that layout 5 puts LensType, word 21, ahead of words 19 and 20. Layouts 1 and 2
  // label words by index, later ones by name. Gain words print as space-padded hex and three-digit
  // RGB; layout 8 adds the set number 1, layouts 7 and 4 do not.
  const Case cases[] = {
      {"numbers in layout 1, the last word too",
       1,
       {{25, 9}, {2, 5}},
       L"Param=Write/Read:\n2=1/5, 25=" + std::to_wstring(p.ImgSaturation) + L"/9"},
      {"numbers in layout 2", 2, {{19, 4}}, L"Param=Write/Read:\n19=" + std::to_wstring(p.VideoOutRatio) + L"/4"},
      {"names from layout 3 on",
       3,
       {{13, 8}, {1, 0}},
       L"Param=Write/Read:\nMovieMode1Res=1/0, MovieHDR=" + std::to_wstring(p.MovieWDR1) + L"/8"},
      {"layout 5 reports the lens before words 19 and 20",
       5,
       {{19, 0}, {21, 0}, {22, 0}},
       L"Param=Write/Read:\nLensType=" + std::to_wstring(p.LensType) + L"/0, IsSysRecLEDFlick=" +
           std::to_wstring(p.RecordLED) + L"/0, DisplayTvoutMode=" + std::to_wstring(p.VideoOut) + L"/0"},
      {"gains in RGB form, layout 8 with its own name",
       8,
       {{30, 0x10040100}, {33, 1}},
       L"Param=Write/Read:\nMWBGgainRgain1=0x1904012c -> RGB(300,256,400) / 0x10040100 -> RGB(256,256,256)"
       L", ColorEffect=" +
           std::to_wstring(p.ImgColorSetting) + L"/1"},
      {"layout 7 names the set without a number",
       7,
       {{30, 0}},
       L"Param=Write/Read:\nMWBGgainRgain=0x1904012c -> RGB(300,256,400) / 0x       0 -> RGB(000,000,000)"},
  };
  for (const Case& c : cases) EXPECT_EQ(CompareText(records, c.nLayout, c.changes), c.text) << c.pszWhat;
}

TEST(OrvianFW1Records, GainWordWrittenZeroIsReportedOnlyInLayout4) {
  P p = Reference();
  p.ImgWhiteBalRed1 = p.ImgWhiteBalGreen1 = p.ImgWhiteBalBlue1 = 0;
  COrvianFW1Records records;
  records.ProfileToParams(&p, 8, 1011);
  records.ProfileToParams(&p, 4, 1001);  // white balance not custom: word 25 is 0
  int nResult = -1;
  // Layout 8's gain word, written as 0 from zero gains, is not reported when read back as 5;
  // layout 4's word 25, also written 0, is reported with result 0.
  EXPECT_EQ(CompareText(records, 8, {{30, 5}}, &nResult), L"");
  EXPECT_EQ(nResult, 1);
  EXPECT_EQ(CompareText(records, 4, {{25, 5}}, &nResult),
            L"Param=Write/Read:\nMWBGgainRgain=0x       0 -> RGB(000,000,000) / 0x       5 -> RGB(005,000,000)");
  EXPECT_EQ(nResult, 0);
}

}  // namespace
