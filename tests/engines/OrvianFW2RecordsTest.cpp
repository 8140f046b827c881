// The later-firmware Orvian ActionCam records: the layout each firmware number selects, every
// layout word by word from a reference profile, the conversions and the compare text.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"
#include "engines/vendorcmd/OrvianFW2Records.h"

namespace {

using P = ProfileRecord;

// The layouts written out word by word, row by row, apart from the engine's column table.
// M magic, R1/R2 resolution words, G1-G3 packed gains, F12 the layout-9 flip word,
// FN the file-name characters, ID the custom identification (four words).
const char kLayout9[] =
    "M PowerOnMode R1 VideoFrameRate1 R2 VideoFrameRate2 PhotoSize TimeLapse PhotoFlip VideoLength2 LoopRecord2 "
    "TimeStamp2 AudioVolume2 F12 VideoQuality2 MovieWDR2 VideoFormat2 VideoTimeLapse1 PowerOnDelay PowerOff "
    "PowerOnRecordExt PowerOnRecord PowerOffExtDelay RecordLED USBCharging LensType Frequency VideoOut VideoOutRatio "
    "MotionDetect MotionTimeout MotionSensitivity ImgWhiteBal G1 G2 G3 ImgColorSetting ImgExposure ImgContrast "
    "ImgSaturation ImgSharpness";
const char kLayout10[] =
    "M PowerOnMode R1 VideoFrameRate1 VideoTimeLapse1 AudioVolume1 VideoLength1 LoopRecord1 FlipVideo1 TimeStamp1 "
    "VideoQuality1 MovieWDR1 VideoFormat1 R2 VideoFrameRate2 VideoTimeLapse2 AudioVolume2 VideoLength2 LoopRecord2 "
    "FlipVideo2 TimeStamp2 VideoQuality2 MovieWDR2 VideoFormat2 PhotoSize TimeLapse TimeLapseCustom PhotoFlip "
    "PowerOnDelay PowerOff PowerOnRecordExt PowerOnRecord PowerOffExtDelay RecordLED USBCharging LensType Frequency "
    "Webcam VideoOut VideoOutRatio MotionDetect MotionTimeout MotionSensitivity ImgWhiteBal G1 G2 G3 ImgColorSetting "
    "ImgExposure ImgContrast ImgSaturation ImgSharpness";
// Ends with a space, and kImage starts with one, so the pieces join into separate tokens.
const char kHead11[] =
    "M DateFormat PowerOnMode R1 VideoFrameRate1 VideoTimeLapse1 VideoCustomTimeLapse1 AudioVolume1 VideoLength1 "
    "LoopRecord1 FlipVideo1 TimeStamp1 VideoQuality1 MovieWDR1 VideoFormat1 R2 VideoFrameRate2 VideoTimeLapse2 "
    "VideoCustomTimeLapse2 AudioVolume2 VideoLength2 LoopRecord2 FlipVideo2 TimeStamp2 VideoQuality2 MovieWDR2 "
    "VideoFormat2 PhotoSize TimeLapse TimeLapseCustom PhotoFlip PhotoStamp PowerOnDelay PowerOff PowerOnRecordExt "
    "PowerOnRecord PowerOffExtDelay RecordLED USBCharging LensType Frequency Webcam WebcamFlip ";
const char kImage[] = " ImgWhiteBal G1 G2 G3 ImgColorSetting ImgExposure ImgContrast ImgSaturation ImgSharpness";

// Layouts 11 and up begin with the 43 words of kHead11. 12 adds FormatFileSystem, 13 adds
// AEAWBLock and 14 adds the file-name word at index 43. Any other number, as used for 15 and 16,
// also adds four custom ID words, giving 57, 58, 59, 60 and 64 words.
std::string LayoutText(int nLayout) {
  const std::string head = kHead11;
  const std::string motion = "MotionDetect MotionTimeout MotionSensitivity";
  switch (nLayout) {
    case 9:
      return kLayout9;
    case 10:
      return kLayout10;
    case 11:
      return head + "VideoOut VideoOutRatio " + motion + kImage;
    case 12:
      return head + "VideoOut VideoOutRatio FormatFileSystem " + motion + kImage;
    case 13:
      return head + "VideoOut VideoOutRatio FormatFileSystem " + motion + " AEAWBLock" + kImage;
    case 14:
      return head + "FN VideoOut VideoOutRatio FormatFileSystem " + motion + " AEAWBLock" + kImage;
    default:
      return head + "FN ID ID ID ID VideoOut VideoOutRatio FormatFileSystem " + motion + " AEAWBLock" + kImage;
  }
}

// A std::map keeps the names sorted, and that order decides which number Reference gives each
// field.
const std::map<std::string, int P::*>& Fields() {
  static const std::map<std::string, int P::*> kFields = {
      {"DateFormat", &P::DateFormat},
      {"PowerOnMode", &P::PowerOnMode},
      {"VideoFrameRate1", &P::VideoFrameRate1},
      {"VideoFrameRate2", &P::VideoFrameRate2},
      {"VideoTimeLapse1", &P::VideoTimeLapse1},
      {"VideoTimeLapse2", &P::VideoTimeLapse2},
      {"VideoCustomTimeLapse1", &P::VideoCustomTimeLapse1},
      {"VideoCustomTimeLapse2", &P::VideoCustomTimeLapse2},
      {"AudioVolume1", &P::AudioVolume1},
      {"AudioVolume2", &P::AudioVolume2},
      {"VideoLength1", &P::VideoLength1},
      {"VideoLength2", &P::VideoLength2},
      {"LoopRecord1", &P::LoopRecord1},
      {"LoopRecord2", &P::LoopRecord2},
      {"FlipVideo1", &P::FlipVideo1},
      {"FlipVideo2", &P::FlipVideo2},
      {"TimeStamp1", &P::TimeStamp1},
      {"TimeStamp2", &P::TimeStamp2},
      {"VideoQuality1", &P::VideoQuality1},
      {"VideoQuality2", &P::VideoQuality2},
      {"MovieWDR1", &P::MovieWDR1},
      {"MovieWDR2", &P::MovieWDR2},
      {"VideoFormat1", &P::VideoFormat1},
      {"VideoFormat2", &P::VideoFormat2},
      {"PhotoSize", &P::PhotoSize},
      {"TimeLapse", &P::TimeLapse},
      {"TimeLapseCustom", &P::TimeLapseCustom},
      {"PhotoFlip", &P::PhotoFlip},
      {"PhotoStamp", &P::PhotoStamp},
      {"PowerOnDelay", &P::PowerOnDelay},
      {"PowerOff", &P::PowerOff},
      {"PowerOnRecordExt", &P::PowerOnRecordExt},
      {"PowerOnRecord", &P::PowerOnRecord},
      {"PowerOffExtDelay", &P::PowerOffExtDelay},
      {"RecordLED", &P::RecordLED},
      {"USBCharging", &P::USBCharging},
      {"LensType", &P::LensType},
      {"Frequency", &P::Frequency},
      {"Webcam", &P::Webcam},
      {"WebcamFlip", &P::WebcamFlip},
      {"VideoOut", &P::VideoOut},
      {"VideoOutRatio", &P::VideoOutRatio},
      {"FormatFileSystem", &P::FormatFileSystem},
      {"MotionDetect", &P::MotionDetect},
      {"MotionTimeout", &P::MotionTimeout},
      {"MotionSensitivity", &P::MotionSensitivity},
      {"AEAWBLock", &P::AEAWBLock},
      {"ImgWhiteBal", &P::ImgWhiteBal},
      {"ImgColorSetting", &P::ImgColorSetting},
      {"ImgExposure", &P::ImgExposure},
      {"ImgContrast", &P::ImgContrast},
      {"ImgSaturation", &P::ImgSaturation},
      {"ImgSharpness", &P::ImgSharpness},
  };
  return kFields;
}

// Every plain field a value of its own; the packed ones chosen so that each part shows.
ProfileRecord Reference() {
  ProfileRecord p;
  int n = 100;
  // Each field gets its own number from 100 upward, so a word taken from the wrong field shows.
  for (const auto& f : Fields()) p.*f.second = n++;
  p.VideoResolution1 = 1;  // 1280x720 narrow: 3 by either rule
  p.VideoAOV1 = 0;
  p.VideoResolution2 = 2;  // 848x480 wide: 4 by rule A, 4 by rule B
  p.VideoAOV2 = 1;
  // Both flips are 1, so the layout 9 flip word F12 is 1 | (1 << 1) = 3.
  p.FlipVideo1 = 1;
  p.FlipVideo2 = 1;
  // Set 1 packs to 300 | (256 << 10) | (400 << 20) = 0x1904012C, the G1 word.
  p.ImgWhiteBalRed1 = 300, p.ImgWhiteBalGreen1 = 256, p.ImgWhiteBalBlue1 = 400;
  p.ImgWhiteBalRed2 = 1, p.ImgWhiteBalGreen2 = 2, p.ImgWhiteBalBlue2 = 3;
  // The extremes 1023 and 0 check that each 10-bit part stays in its field; G3 is 1023 | (512 <<
  // 20).
  p.ImgWhiteBalRed3 = 1023, p.ImgWhiteBalGreen3 = 0, p.ImgWhiteBalBlue3 = 512;
  memcpy(p.FileName, "AB00", 4);
  strcpy(p.CustomID, "Kavrin-7");
  return p;
}

// Walks the layout text token by token. Markers become their fixed words, ID tokens take the next
// 4 bytes of the custom ID, and any other name is read from Fields(), so an unknown name throws
// from at().
std::vector<INT32> Expected(int nLayout, const ProfileRecord& p) {
  std::vector<INT32> words;
  std::istringstream in(LayoutText(nLayout));
  std::string t;
  int nId = 0;
  while (in >> t) {
    if (t == "M")
      words.push_back(static_cast<INT32>(0xCD78AB90));
    else if (t == "R1")
      words.push_back(3);
    else if (t == "R2")
      words.push_back(4);
    else if (t == "G1")
      words.push_back(0x1904012C);
    else if (t == "G2")
      words.push_back(1 | (2 << 10) | (3 << 20));
    else if (t == "G3")
      words.push_back(1023 | (512 << 20));
    else if (t == "F12")
      words.push_back(3);
    else if (t == "FN")
      words.push_back(0x30304241);
    else if (t == "ID") {
      INT32 w = 0;
      // nId counts ID tokens, giving offsets 0, 4, 8 and 12 into a 16-byte, zero-padded copy of
      // the custom ID.
      memcpy(&w, "Kavrin-7\0\0\0\0\0\0\0\0" + 4 * nId++, 4);
      words.push_back(w);
    } else {
      words.push_back(p.*Fields().at(t));
    }
  }
  return words;
}

CameraInfo Camera(INT64 nFirmware) {
  CameraInfo info = {};
  info.nCameraType = CAMERA_TYPE_ORVIAN;
  info.nFirmwareVersion = nFirmware;
  return info;
}

// Used to place firmware numbers beyond 32 bits, so the whole 64-bit value has to decide the
// layout.
const INT64 kHighHalf = INT64(1) << 32;

struct Boundary {
  INT64 nFirmware;
  int nLayout;
};
// 2015 drops back to layout 11 between two layout 12 numbers. Negative numbers select 9, and
// numbers from 2043 up, including those past 32 bits, select 16.
const Boundary kBoundaries[] = {
    {0, 9},     {1999, 9},       {2000, 9},           {2001, 10},  {2002, 11}, {2012, 11},
    {2013, 12}, {2014, 12},      {2015, 11},          {2016, 12},  {2027, 12}, {2028, 13},
    {2039, 13}, {2040, 14},      {2041, 14},          {2042, 15},  {2043, 16}, {-kHighHalf + 2043, 9},
    {-1, 9},    {kHighHalf, 16}, {kHighHalf + 5, 16}, {99999, 16},
};

TEST(OrvianFW2RecordsTest, FirmwareSelectsTheLayoutAndItsSize) {
  // A null camera info selects layout 9.
  EXPECT_EQ(OrvianFW2LayoutFor(nullptr), 9);
  // Byte sizes for layouts 9 to 16, indexed by layout − 9: 41, 52, 57, 58, 59, 60, 64 and 64
  // words.
  const int kSizes[] = {164, 208, 228, 232, 236, 240, 256, 256};
  for (const Boundary& b : kBoundaries) {
    const CameraInfo info = Camera(b.nFirmware);
    EXPECT_EQ(OrvianFW2LayoutFor(&info), b.nLayout) << b.nFirmware;
    EXPECT_EQ(OrvianFW2WordCount(b.nLayout) * 4, kSizes[b.nLayout - 9]) << b.nLayout;
  }
}

TEST(OrvianFW2RecordsTest, GoldenRecordAtEveryBoundary) {
  const ProfileRecord p = Reference();
  for (const Boundary& b : kBoundaries) {
    SCOPED_TRACE(testing::Message() << "firmware " << b.nFirmware);
    const CameraInfo info = Camera(b.nFirmware);
    COrvianFW2Records records;
    const int nLayout = OrvianFW2LayoutFor(&info);
    const int nSize = records.ProfileToParams(&p, nLayout);
    const std::vector<INT32> expected = Expected(nLayout, p);
    // ASSERT stops the test before a buffer shorter than expected could be read past its end.
    ASSERT_EQ(static_cast<size_t>(nSize), expected.size() * 4);
    EXPECT_EQ(std::vector<INT32>(records.Buffer(nLayout), records.Buffer(nLayout) + expected.size()), expected);
  }
}

TEST(OrvianFW2RecordsTest, ReadingGivesBackWhatTheLayoutCarries) {
  const ProfileRecord p = Reference();
  // Layout 9 is left out because its shared words read back into both modes, which
  // Layout9SharesTheModeWords covers.
  for (int nLayout = 10; nLayout <= 16; ++nLayout) {
    SCOPED_TRACE(nLayout);
    COrvianFW2Records records;
    records.ProfileToParams(&p, nLayout);
    ProfileRecord q;
    q.TimeSync = 77;  // no layout carries it
    COrvianFW2Records::ParamsToProfile(records.Buffer(nLayout), &q, nLayout);
    EXPECT_EQ(q.TimeSync, 77);
    const std::string text = " " + LayoutText(nLayout) + " ";
    for (const auto& f : Fields()) {
      // Spaces on both sides mean only whole names match, so "VideoOut" is not found inside
      // "VideoOutRatio".
      if (text.find(" " + f.first + " ") != std::string::npos) {
        EXPECT_EQ(q.*f.second, p.*f.second) << f.first;
      }
    }
    // Packed words read back too: R2's 4 gives 848x480 wide, and G3 gives its red and blue.
    EXPECT_EQ(q.VideoResolution2, 2);
    EXPECT_EQ(q.VideoAOV2, 1);
    EXPECT_EQ(q.ImgWhiteBalRed3, 1023);
    EXPECT_EQ(q.ImgWhiteBalBlue3, 512);
  }
}

// In layout 9 one word serves both modes. Clip length (word 9) comes from mode 2, time lapse (word
// 17) from mode 1, and flip (word 13) is flip1 | flip2 << 1. Reading copies the shared length and
// time-lapse values into both modes.
TEST(OrvianFW2RecordsTest, Layout9SharesTheModeWords) {
  ProfileRecord p;
  p.VideoLength1 = 0, p.VideoLength2 = 3;
  p.FlipVideo1 = 1, p.FlipVideo2 = 0;
  p.VideoTimeLapse1 = 5, p.VideoTimeLapse2 = 9;
  COrvianFW2Records records;
  records.ProfileToParams(&p, 9);
  const INT32* w = records.Buffer(9);
  EXPECT_EQ(w[9], 3);
  EXPECT_EQ(w[13], 1);
  EXPECT_EQ(w[17], 5);
  ProfileRecord q;
  COrvianFW2Records::ParamsToProfile(w, &q, 9);
  EXPECT_EQ(q.VideoLength1, 3);
  EXPECT_EQ(q.VideoLength2, 3);
  EXPECT_EQ(q.VideoTimeLapse2, 5);
  EXPECT_EQ(q.FlipVideo1, 1);
  EXPECT_EQ(q.FlipVideo2, 0);
  p.FlipVideo1 = 0, p.FlipVideo2 = 1;
  records.ProfileToParams(&p, 9);
  EXPECT_EQ(records.Buffer(9)[13], 2);
}

TEST(OrvianFW2RecordsTest, ResolutionWordRules) {
  struct Case {
    int nLayout, nRes, nAov, nAudioOnly, nFps;
    INT32 nWord;
    int nReadRes, nReadAov, nReadAudioOnly;
  };
  const Case cases[] = {
      // rule A: wide 1080p 0, narrow 1, 720p 2 and 3, 848x480 4 whatever the angle
      {9, 0, 1, 0, 3, 0, 0, 1, 0},
      {9, 0, 0, 0, 3, 1, 0, 0, 0},
      {10, 1, 1, 0, 3, 2, 1, 1, 0},
      {10, 2, 0, 0, 3, 4, 2, 1, 0},
      {10, 2, 1, 1, 3, 4, 2, 1, 0},
      // rule B: sound only writes 6 and reads the resolution from the frame rate
      {11, 0, 1, 1, 3, 6, 0, 1, 1},
      {12, 0, 1, 1, 1, 6, 1, 0, 1},
      {16, 2, 0, 0, 3, 5, 2, 0, 0},
      {16, 1, 1, 0, 3, 2, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "layout " << c.nLayout << " word " << c.nWord);
    ProfileRecord p;
    p.VideoResolution1 = c.nRes, p.VideoAOV1 = c.nAov, p.AudioOnly1 = c.nAudioOnly, p.VideoFrameRate1 = c.nFps;
    COrvianFW2Records records;
    records.ProfileToParams(&p, c.nLayout);
    // The resolution word is at index 2 in layouts 9 and 10, and at index 3 from layout 11, where
    // DateFormat comes first.
    const int nWord = c.nLayout >= 11 ? 3 : 2;
    EXPECT_EQ(records.Buffer(c.nLayout)[nWord], c.nWord);
    ProfileRecord q;
    // 9 marks AudioOnly1 as untouched, which only rule A layouts must keep.
    q.AudioOnly1 = 9;  // rule A leaves it alone
    COrvianFW2Records::ParamsToProfile(records.Buffer(c.nLayout), &q, c.nLayout);
    EXPECT_EQ(q.VideoResolution1, c.nReadRes);
    EXPECT_EQ(q.VideoAOV1, c.nReadAov);
    EXPECT_EQ(q.AudioOnly1, c.nLayout >= 11 ? c.nReadAudioOnly : 9);
  }
}

TEST(OrvianFW2RecordsTest, TextWords) {
  COrvianFW2Records records;
  // Returns the record size in bytes. Layout 14 presets word 43 to "REC_", while layout 13 leaves
  // that word 0.
  EXPECT_EQ(records.ClearParamRecord(14), 240);
  EXPECT_EQ(memcmp(&records.Buffer(14)[43], "REC_", 4), 0);
  EXPECT_EQ(records.ClearParamRecord(13), 236);
  EXPECT_EQ(records.Buffer(13)[43], 0);
  EXPECT_EQ(records.ClearParamRecord(3), 256);  // unknown numbers are the newest layout

  ProfileRecord p;
  memcpy(p.CustomID, "0123456789ABCDEF", 16);
  records.ProfileToParams(&p, 16);
  // Sixteen characters fill words 44 to 47 with no terminator, and word 48 is still 0.
  EXPECT_EQ(memcmp(&records.Buffer(16)[44], "0123456789ABCDEF", 16), 0);
  EXPECT_EQ(records.Buffer(16)[48], 0);
  memset(p.CustomID, 0, 16);
  strcpy(p.CustomID, "abc");
  records.ProfileToParams(&p, 15);
  const char kShort[16] = {'a', 'b', 'c'};
  // A shorter ID is padded with zeros up to 16 bytes.
  EXPECT_EQ(memcmp(&records.Buffer(15)[44], kShort, 16), 0);

  char target[16];
  memset(target, 'x', 16);
  // Zeros overwrite all 16 bytes after the text, replacing the 'x' fill.
  CopyFixedText16("hi", target);
  EXPECT_EQ(memcmp(target, "hi\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16), 0);
  // At most 16 characters are taken, so the text is cut even with no terminator in range.
  EXPECT_EQ(FixedTextToString("0123456789ABCDEFGHIJ"), CString(L"0123456789ABCDEF"));
}

TEST(OrvianFW2RecordsTest, CompareNamesTheResolutionWordsTwice) {
  ProfileRecord p = Reference();
  COrvianFW2Records records;
  records.ProfileToParams(&p, 12);
  std::vector<INT32> read(records.Buffer(12), records.Buffer(12) + 58);
  CString str;
  // A read equal to the written record returns 1 with empty text. Word 3 is listed twice, under
  // both resolution names, and the written 3 is shown against the read 0.
  EXPECT_EQ(records.LogParamCompare(12, read.data(), &str), 1);
  EXPECT_TRUE(str.IsEmpty());
  read[3] = 0;
  EXPECT_EQ(records.LogParamCompare(12, read.data(), &str), 0);
  EXPECT_EQ(str, CString(L"Param=Write/Read:\nMovieMode1Res=3/0, MovieRes1=3/0"));
}

TEST(OrvianFW2RecordsTest, CompareOrderGainsAndTexts) {
  ProfileRecord p = Reference();
  p.ImgWhiteBalRed2 = p.ImgWhiteBalGreen2 = p.ImgWhiteBalBlue2 = 0;
  COrvianFW2Records records;
  records.ProfileToParams(&p, 16);
  std::vector<INT32> read(64, 0);
  // Only the magic matches, so the text starts at Dateformat. Set 2 is all zero and is left out,
  // the file name follows Sharpness, and the custom ID is last.
  read[0] = static_cast<INT32>(0xCD78AB90);
  CString str;
  EXPECT_EQ(records.LogParamCompare(16, read.data(), &str), 0);
  // 43 then the custom text come last; an unwritten gain set is left out.
  const std::wstring s = str.GetString();
  EXPECT_EQ(s.rfind(L",\nCustomChar=Kavrin-7/"), s.size() - wcslen(L",\nCustomChar=Kavrin-7/"));
  EXPECT_EQ(s.find(L"MWBGgainRgain2"), std::wstring::npos);
  EXPECT_LT(s.find(L"Sharpness="), s.find(L"DCFFreechar=AB00/"));
  // Gain words are shown in hex and as their unpacked RGB. A read of 0 is printed in a padded hex
  // field as RGB(000,000,000).
  EXPECT_NE(s.find(L",\nMWBGgainRgain1=0x1904012c -> RGB(300,256,400) / 0x       0 -> RGB(000,000,000)"),
            std::wstring::npos);
  EXPECT_EQ(s.find(L"Param=Write/Read:\nDateformat="), 0u);

  // Layout 10 compares in its own order and names.
  records.ProfileToParams(&p, 10);
  std::vector<INT32> read10(records.Buffer(10), records.Buffer(10) + 52);
  // Words 13, 6, 4 and 19 are listed in the order mode-2 resolution, clip length 1, flip 2, time
  // lapse 1, not by index. Each call replaces the earlier text.
  read10[13] = 9, read10[6] = 8, read10[4] = 7, read10[19] = 6;
  EXPECT_EQ(records.LogParamCompare(10, read10.data(), &str), 0);
  CString expected;
  expected.Format(
      L"Param=Write/Read:\nMovieMode2Res=4/9, MovieCycleRecTime1=%d/8, IsFlip2=1/6, MovieTimeLapseRec1=%d/7",
      p.VideoLength1, p.VideoTimeLapse1);
  EXPECT_EQ(str, expected);
}

}  // namespace
