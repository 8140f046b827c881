// The Pirl2 records as bytes: which firmware takes which layout, every word's field in both
// directions, the metering word of the longer layout, and the video tables of the engine.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"
#include "engines/vendorcmd/CMySettingsPirl2.h"
#include "engines/vendorcmd/Pirl2Records.h"

namespace {

using P = ProfileRecord;

// The record's words 1 to 49 of the shorter layout, in the camera's order.
int P::*const kOrder[] = {
    &P::DateFormat,       &P::PowerOnMode,       &P::VideoResolution1,  &P::VideoFrameRate1,  &P::AudioVolume1,
    &P::LoopRecord1,      &P::VideoLength1,      &P::VideoTimeLapse1,   &P::TimeStamp1,       &P::VideoQuality1,
    &P::VideoCodec1,      &P::VideoFormat1,      &P::VideoResolution2,  &P::VideoFrameRate2,  &P::AudioVolume2,
    &P::LoopRecord2,      &P::VideoLength2,      &P::VideoTimeLapse2,   &P::TimeStamp2,       &P::VideoQuality2,
    &P::VideoCodec2,      &P::VideoFormat2,      &P::PhotoSize,         &P::PhotoStamp,       &P::FlipVideo1,
    &P::PowerOnDelay,     &P::PowerOff,          &P::AutoRecord,        &P::Frequency,        &P::RecordLED,
    &P::MotionDetect,     &P::MotionTimeout,     &P::MotionSensitivity, &P::AEAWBLock,        &P::ImgWhiteBal,
    &P::ImgWhiteBalRed1,  &P::ImgWhiteBalGreen1, &P::ImgWhiteBalBlue1,  &P::ImgWhiteBalRed2,  &P::ImgWhiteBalGreen2,
    &P::ImgWhiteBalBlue2, &P::ImgWhiteBalRed3,   &P::ImgWhiteBalGreen3, &P::ImgWhiteBalBlue3, &P::ImgColorSetting,
    &P::ImgExposure,      &P::ImgContrast,       &P::ImgSaturation,     &P::ImgSharpness};

// A record as the camera sends it: little-endian words, word n holding 1000 + n.
std::vector<BYTE> CameraBytes(int nWords) {
  // Each word is written byte by byte from its low end, matching the camera's little-endian order
  // whatever the host. For example, word 1 holds 1001, sent as E9 03 00 00.
  std::vector<BYTE> bytes(4 * nWords);
  for (int n = 0; n < nWords; ++n) {
    const UINT32 v = 1000 + n;
    for (int b = 0; b < 4; ++b) bytes[4 * n + b] = static_cast<BYTE>(v >> (8 * b));
  }
  return bytes;
}

// Copies the bytes into INT32 words, so on a little-endian host word n reads back as 1000 + n.
std::vector<INT32> Words(const std::vector<BYTE>& bytes) {
  std::vector<INT32> words(bytes.size() / 4);
  memcpy(words.data(), bytes.data(), bytes.size());
  return words;
}

TEST(Pirl2Records, FirmwareChoosesTheLayout) {
  struct Case {
    INT64 nFirmware;
    CamRecordVersion nVersion;
    int nBytes;
  };
  // Firmware 0 and every version up to 1.00.10 take layout 1 of 50 words; 1.00.11 and later take
  // layout 2 of 51 words.
  const Case cases[] = {{0, 1, 200}, {1000005, 1, 200}, {1000010, 1, 200}, {1000011, 2, 204}, {1000018, 2, 204}};
  for (const Case& c : cases) {
    CameraInfo info = {};
    info.nFirmwareVersion = c.nFirmware;
    EXPECT_EQ(Pirl2RecordVersion(&info), c.nVersion) << c.nFirmware;
    EXPECT_EQ(Pirl2WordCount(c.nVersion) * 4, c.nBytes);
  }
  EXPECT_EQ(Pirl2RecordVersion(nullptr), 1);
}

TEST(Pirl2Records, ShorterLayoutReadsEveryWordAndLeavesMeteringAlone) {
  // Word 0 is the magic word and maps to no field, so words 1 to 49 are checked against kOrder
  // shifted by one.
  const std::vector<INT32> record = Words(CameraBytes(50));
  ProfileRecord p;
  // Set beforehand so the test can see they survive, since layout 1 carries no metering word.
  p.Video1_AE_Metering = 3;
  p.Video2_AE_Metering = 2;
  p.PhotoQuality = 77;  // not in the record
  CMySettingsPirl2::ParamsToProfileV1(record.data(), &p);
  for (int n = 1; n < 50; ++n) EXPECT_EQ(p.*kOrder[n - 1], 1000 + n) << "word " << n;
  EXPECT_EQ(p.Video1_AE_Metering, 3);
  EXPECT_EQ(p.Video2_AE_Metering, 2);
  EXPECT_EQ(p.PhotoQuality, 77);
}

TEST(Pirl2Records, LongerLayoutPutsMeteringAtWord47IntoBothModes) {
  // In layout 2, word 47 is metering and goes into both modes, so contrast, saturation and
  // sharpness move one word later, to words 48 to 50.
  const std::vector<INT32> record = Words(CameraBytes(51));
  ProfileRecord p;
  CMySettingsPirl2::ParamsToProfileV2(record.data(), &p);
  for (int n = 1; n < 47; ++n) EXPECT_EQ(p.*kOrder[n - 1], 1000 + n) << "word " << n;
  EXPECT_EQ(p.Video1_AE_Metering, 1047);
  EXPECT_EQ(p.Video2_AE_Metering, 1047);
  EXPECT_EQ(p.ImgContrast, 1048);
  EXPECT_EQ(p.ImgSaturation, 1049);
  EXPECT_EQ(p.ImgSharpness, 1050);
}

TEST(Pirl2Records, WritingCopiesEveryFieldBackUnchanged) {
  for (int nVersion : {1, 2}) {
    const int nWords = Pirl2WordCount(nVersion);
    const std::vector<INT32> record = Words(CameraBytes(nWords));
    ProfileRecord p;
    Pirl2ParamsToProfile(nVersion, record.data(), &p);
    p.Video2_AE_Metering = -5;  // only mode 1's metering is written
    std::vector<INT32> out(nWords, 0);
    Pirl2ProfileToParams(nVersion, p, out.data());
    EXPECT_EQ(out[0], 0) << "the magic word is the writer's";
    // Reading then writing must reproduce every word from 1 on, which also shows that the changed
    // Video2_AE_Metering never reaches the record.
    for (int n = 1; n < nWords; ++n) EXPECT_EQ(out[n], record[n]) << "layout " << nVersion << " word " << n;
  }
  // No clamping: values outside the choices travel as they are.
  ProfileRecord p;
  p.VideoQuality1 = 99;
  p.ImgExposure = -4;
  INT32 out[kPirl2WordsV1] = {};
  Pirl2ProfileToParams(1, p, out);
  // kOrder is one word behind the record, so VideoQuality1 is word 10 and ImgExposure word 46.
  EXPECT_EQ(out[10], 99);
  EXPECT_EQ(out[46], -4);
}

TEST(Pirl2Records, DefaultBitRateByResolutionRateAndCodec) {
  using namespace pirl2;
  struct Case {
    int nRes, nFps, nCodec, nMbps;
  };
  // At 1080p and 30 fps, codec 2 gives 8, codec 1 gives 12 and codec 0 gives 22. An unknown
  // resolution such as 7 also gives 22.
  const Case cases[] = {
      {kRes1080, kFps30, 2, 8},  {kRes1080, kFps30, 1, 12}, {kRes1440, kFps60, 1, 22},
      {kRes1440, kFps30, 1, 20}, {kRes720, kFps25, 2, 4},   {kRes720, kFps120, 1, 20},
      {kRes1080, kFps50, 2, 12}, {kRes1080, kFps30, 0, 22}, {7, kFps30, 1, 22},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CMySettingsPirl2::GetDefaultVideoQuality(c.nRes, c.nFps, c.nCodec), c.nMbps)
        << c.nRes << "/" << c.nFps << "/" << c.nCodec;
}

TEST(Pirl2Records, FrameRatesEachResolutionAllows) {
  using namespace pirl2;
  // 120, 100, 60, 50, 30, 25 fps
  const int kRates[] = {kFps120, kFps100, kFps60, kFps50, kFps30, kFps25};
  // Rows follow kRes (1080p, 720p, 1440p) and columns follow kRates from 120 down to 25: 1080p
  // loses 120 and 100, 720p allows all, and 1440p keeps only 30 and 25.
  const bool kAllowed[3][6] = {{false, false, true, true, true, true},
                               {true, true, true, true, true, true},
                               {false, false, false, false, true, true}};
  const int kRes[] = {kRes1080, kRes720, kRes1440};
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 6; ++k) EXPECT_EQ(IsFrameRateEnabled(kRes[r], kRates[k]), kAllowed[r][k]) << r << "/" << k;
  // An unknown resolution disables no rate, and its standard rate is 0.
  for (int k = 0; k < 6; ++k) EXPECT_TRUE(IsFrameRateEnabled(5, kRates[k]));
  EXPECT_EQ(StandardFrameRate(kRes1080), kFps60);
  EXPECT_EQ(StandardFrameRate(kRes720), kFps120);
  EXPECT_EQ(StandardFrameRate(kRes1440), kFps30);
  EXPECT_EQ(StandardFrameRate(9), 0);
}

TEST(Pirl2Records, RateMemoryKeepsOnePairPerResolution) {
  CMySettingsPirl2 engine;
  // The returned numbers fit the pair's position in the mode's list: resolution 0 goes in first at
  // 0 and resolution 2 next at 1. Setting resolution 0 again overwrites it with rate 3 instead of
  // adding a third pair, which leaves two pairs.
  EXPECT_EQ(engine.SetFpsForResolution(1, 0, 1), 0);
  EXPECT_EQ(engine.SetFpsForResolution(1, 2, 0), 1);
  EXPECT_EQ(engine.SetFpsForResolution(1, 0, 3), 0);
  EXPECT_EQ(engine.RememberedFps(1, 0), 3);
  EXPECT_EQ(engine.SetFpsForResolution(7, 0, 2), 0);  // any other mode is mode 2
  EXPECT_EQ(engine.RememberedFps(2, 0), 2);
  EXPECT_EQ(engine.RememberedFps(1, 0), 3);
  // A negative resolution or rate is refused with -1 and stores nothing.
  EXPECT_EQ(engine.SetFpsForResolution(1, -1, 0), -1);
  EXPECT_EQ(engine.SetFpsForResolution(1, 0, -1), -1);
  EXPECT_EQ(engine.m_aFpsByRes1.size(), 2u);
}

}  // namespace
