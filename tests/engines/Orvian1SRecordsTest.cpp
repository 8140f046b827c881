// The Orvian 1S records as bytes: which firmware takes which layout, every word's field in
// both directions for the first and the newest layout, the inserted words of the others,
// and the frame rates and bit rates of the engine.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"
#include "engines/vendorcmd/CMySettingsOrvian1S.h"
#include "engines/vendorcmd/Orvian1SRecords.h"

namespace {

using P = ProfileRecord;

// Words 1 to 53 of layout 1, in the camera's order.
int P::*const kOrderV1[] = {
    &P::DateFormat,        &P::PowerOnMode,       &P::VideoResolution1, &P::VideoFrameRate1,   &P::AudioVolume1,
    &P::LoopRecord1,       &P::VideoLength1,      &P::VideoTimeLapse1,  &P::TimeStamp1,        &P::VideoQuality1,
    &P::VideoCodec1,       &P::VideoFormat1,      &P::VideoResolution2, &P::VideoFrameRate2,   &P::AudioVolume2,
    &P::LoopRecord2,       &P::VideoLength2,      &P::VideoTimeLapse2,  &P::TimeStamp2,        &P::VideoQuality2,
    &P::VideoCodec2,       &P::VideoFormat2,      &P::PhotoSize,        &P::PhotoStamp,        &P::FlipVideo1,
    &P::PowerOnDelay,      &P::PowerOff,          &P::PowerOnRecordExt, &P::PowerOnRecord,     &P::PowerOffExtDelay,
    &P::Frequency,         &P::RecordLED,         &P::VideoOut,         &P::VideoOutRatio,     &P::MotionDetect,
    &P::MotionTimeout,     &P::MotionSensitivity, &P::AEAWBLock,        &P::ImgWhiteBal,       &P::ImgWhiteBalRed1,
    &P::ImgWhiteBalGreen1, &P::ImgWhiteBalBlue1,  &P::ImgWhiteBalRed2,  &P::ImgWhiteBalGreen2, &P::ImgWhiteBalBlue2,
    &P::ImgWhiteBalRed3,   &P::ImgWhiteBalGreen3, &P::ImgWhiteBalBlue3, &P::ImgColorSetting,   &P::ImgExposure,
    &P::ImgContrast,       &P::ImgSaturation,     &P::ImgSharpness};

// Words 1 to 58 of layout 5.
int P::*const kOrderV5[] = {
    &P::DateFormat,        &P::PowerOnMode,      &P::VideoResolution1,  &P::VideoFrameRate1,  &P::AudioVolume1,
    &P::LoopRecord1,       &P::VideoLength1,     &P::VideoTimeLapse1,   &P::TimeStamp1,       &P::VideoQuality1,
    &P::VideoCodec1,       &P::VideoFormat1,     &P::MovieWDR1,         &P::VideoResolution2, &P::VideoFrameRate2,
    &P::AudioVolume2,      &P::LoopRecord2,      &P::VideoLength2,      &P::VideoTimeLapse2,  &P::TimeStamp2,
    &P::VideoQuality2,     &P::VideoCodec2,      &P::VideoFormat2,      &P::MovieWDR2,        &P::PhotoSize,
    &P::PhotoStamp,        &P::TimeLapse,        &P::FlipVideo1,        &P::GSensor1,         &P::PowerOnDelay,
    &P::PowerOff,          &P::PowerOnRecordExt, &P::PowerOnRecord,     &P::PowerOffExtDelay, &P::Frequency,
    &P::RecordLED,         &P::VideoOut,         &P::VideoOutRatio,     &P::MotionDetect,     &P::MotionTimeout,
    &P::MotionSensitivity, &P::AEAWBLock,        &P::ImgWhiteBal,       &P::ImgWhiteBalRed1,  &P::ImgWhiteBalGreen1,
    &P::ImgWhiteBalBlue1,  &P::ImgWhiteBalRed2,  &P::ImgWhiteBalGreen2, &P::ImgWhiteBalBlue2, &P::ImgWhiteBalRed3,
    &P::ImgWhiteBalGreen3, &P::ImgWhiteBalBlue3, &P::ImgColorSetting,   &P::ImgExposure,      &P::Metering,
    &P::ImgContrast,       &P::ImgSaturation,    &P::ImgSharpness};

// A record as the camera sends it: little-endian words, word n holding 1000 + n.
std::vector<INT32> CameraWords(int nWords) {
  // Builds the bytes little-endian by hand, so the expected words do not depend on the host's byte
  // order. Index 0, the magic word, holds 1000, so field word n holds 1000 + n; for example, 1002
  // is stored as 234, 3, 0, 0.
  std::vector<BYTE> bytes(4 * nWords);
  for (int n = 0; n < nWords; ++n)
    for (int b = 0; b < 4; ++b) bytes[4 * n + b] = static_cast<BYTE>((1000 + n) >> (8 * b));
  std::vector<INT32> words(nWords);
  // Reinterprets the bytes as host INT32s; on a little-endian host each word reads back as 1000 +
  // n.
  memcpy(words.data(), bytes.data(), bytes.size());
  return words;
}

// Layout boundaries fall at firmware 1006, 1008, 1016 and 1023. Negative and zero firmware take
// layout 1, and a value above 32 bits takes layout 5.
TEST(Orvian1SRecords, FirmwareChoosesTheLayout) {
  struct Case {
    INT64 nFirmware;
    CamRecordVersion nVersion;
    int nBytes;
  };
  // Bytes are 4 × words. Layout 1 has 54 words (the magic word plus 53 fields), which is 216
  // bytes. Layouts 2, 3 and 5 each add one word, and layout 4 adds two (224 to 232 bytes).
  const Case cases[] = {{1005, 1, 216}, {1006, 2, 220}, {1007, 2, 220},     {1008, 3, 224},
                        {1015, 3, 224}, {1016, 4, 232}, {1022, 4, 232},     {1023, 5, 236},
                        {-1, 1, 216},   {0, 1, 216},    {1LL << 32, 5, 236}};
  for (const Case& c : cases) {
    CameraInfo info = {};
    info.nFirmwareVersion = c.nFirmware;
    EXPECT_EQ(Orvian1SRecordVersion(&info), c.nVersion) << c.nFirmware;
    EXPECT_EQ(Orvian1SWordCount(c.nVersion) * 4, c.nBytes) << c.nFirmware;
  }
  // With no camera info the newest layout is used. A version outside 1 to 5 has no words.
  EXPECT_EQ(Orvian1SRecordVersion(nullptr), 5);
  EXPECT_EQ(Orvian1SWordCount(0), 0);
  EXPECT_EQ(Orvian1SWordCount(6), 0);
}

// Reads a record of numbered words into a profile and writes it back, for the two layouts whose
// full order is tabled above.
TEST(Orvian1SRecords, FirstAndNewestLayoutsPlaceEveryField) {
  struct Layout {
    CamRecordVersion nVersion;
    int P::*const* pOrder;
    size_t nCount;
  };
  const Layout layouts[] = {{1, kOrderV1, std::size(kOrderV1)}, {5, kOrderV5, std::size(kOrderV5)}};
  for (const Layout& l : layouts) {
    // One word more than the field table, for the magic word at index 0.
    ASSERT_EQ(static_cast<size_t>(Orvian1SWordCount(l.nVersion)), l.nCount + 1);
    const std::vector<INT32> record = CameraWords(static_cast<int>(l.nCount) + 1);
    ProfileRecord p;
    Orvian1SParamsToProfile(l.nVersion, record.data(), &p);
    // Table entry n is word n + 1, so it must hold 1001 + n.
    for (size_t n = 0; n < l.nCount; ++n) EXPECT_EQ(p.*l.pOrder[n], 1001 + static_cast<int>(n)) << "word " << n + 1;
    std::vector<INT32> out(l.nCount + 1, 0);
    Orvian1SProfileToParams(l.nVersion, p, out.data());
    // The output was zeroed, and word 0 must stay 0 because the profile writer does not fill it.
    EXPECT_EQ(out[0], 0) << "the magic word is the writer's";
    for (size_t n = 1; n <= l.nCount; ++n) EXPECT_EQ(out[n], record[n]) << "layout " << l.nVersion << " word " << n;
  }
}

// Each case names a word a layout inserted, or a later word pushed back by it. For example, layout
// 2 puts GSensor1 at word 26, so PowerOnDelay moves from 26 to 27 and ImgSharpness from 53 to 54.
TEST(Orvian1SRecords, EachLayoutInsertsItsFieldsAndMovesTheTail) {
  struct Case {
    CamRecordVersion nVersion;
    int nWord;
    int P::*field;
  };
  const Case cases[] = {
      {2, 26, &P::GSensor1}, {2, 27, &P::PowerOnDelay}, {2, 54, &P::ImgSharpness}, {3, 51, &P::ImgExposure},
      {3, 52, &P::Metering}, {3, 55, &P::ImgSharpness}, {4, 13, &P::MovieWDR1},    {4, 24, &P::MovieWDR2},
      {4, 28, &P::GSensor1}, {4, 54, &P::Metering},     {4, 57, &P::ImgSharpness}, {5, 27, &P::TimeLapse},
  };
  for (const Case& c : cases) {
    const std::vector<INT32> record = CameraWords(Orvian1SWordCount(c.nVersion));
    ProfileRecord p;
    Orvian1SParamsToProfile(c.nVersion, record.data(), &p);
    // The field must hold 1000 plus its word index, because CameraWords numbers words from 0.
    EXPECT_EQ(p.*c.field, 1000 + c.nWord) << "layout " << c.nVersion << " word " << c.nWord;
  }
}

// Layout 2 has no Metering, MovieWDR1 or TimeLapse word, so reading must keep their earlier values
// while GSensor1 takes word 26.
TEST(Orvian1SRecords, ReadingChangesOnlyTheFieldsOfTheLayout) {
  ProfileRecord p;
  p.Metering = 3;
  p.MovieWDR1 = 1;
  p.TimeLapse = 7;
  const std::vector<INT32> record = CameraWords(Orvian1SWordCount(2));
  Orvian1SParamsToProfile(2, record.data(), &p);
  EXPECT_EQ(p.Metering, 3);
  EXPECT_EQ(p.MovieWDR1, 1);
  EXPECT_EQ(p.TimeLapse, 7);
  EXPECT_EQ(p.GSensor1, 1026);
  // No clamping on the way out.
  p.VideoQuality1 = 99;
  p.ImgExposure = -4;
  std::vector<INT32> out(Orvian1SWordCount(3), 0);
  Orvian1SProfileToParams(3, p, out.data());
  // VideoQuality1 is word 10 as in layout 1, and ImgExposure is word 51, where the cases above
  // place it for layout 3; both values go out unchanged.
  EXPECT_EQ(out[10], 99);
  EXPECT_EQ(out[51], -4);
}

// Rows are resolution indices 0 to 2 and columns the rates from 120 down to 25. Only row 1 allows
// 120 and 100, and both queries must agree on every pair.
TEST(Orvian1SRecords, FrameRatesEachResolutionAllows) {
  using namespace pirl2;
  const int kRates[] = {kFps120, kFps100, kFps60, kFps50, kFps30, kFps25};
  const bool kAllowed[3][6] = {{false, false, true, true, true, true},
                               {true, true, true, true, true, true},
                               {false, false, true, true, true, true}};
  const tlcam::FrameRateRules& rates = orvian1s::Rates();
  for (int r = 0; r < 3; ++r)
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(rates.IsFrameRateEnabled(r, kRates[i]), kAllowed[r][i]) << r << "/" << kRates[i];
      EXPECT_EQ(rates.IsAllowedPair(r, kRates[i]), kAllowed[r][i]) << r << "/" << kRates[i];
    }
  // Index 5 lies outside the table, so no rate is refused for it.
  EXPECT_TRUE(rates.IsFrameRateEnabled(5, kFps120)) << "an unknown resolution allows every rate";
  EXPECT_EQ(rates.StandardFrameRate(kRes1080), kFps60);
  EXPECT_EQ(rates.StandardFrameRate(kRes720), kFps120);
  EXPECT_EQ(rates.StandardFrameRate(kRes1440), kFps60);
  // 1440p at 60 fps has no bit-rate row of its own.
  EXPECT_EQ(CMySettingsOrvian1S::GetDefaultVideoQuality(kRes1440, kFps60, 1), 22);
  EXPECT_EQ(CMySettingsOrvian1S::GetDefaultVideoQuality(kRes1080, kFps30, 2), 8);
}

}  // namespace
