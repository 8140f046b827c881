// The ZXQ1 records as bytes: which firmware takes which layout, every word's field in both
// directions for the newest layout, the first layout against the Orvian 1S record it is,
// the long-exposure word of the second, and the camera's default bit rates.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"
#include "engines/vendorcmd/CMySettingsZXQ1.h"
#include "engines/vendorcmd/Orvian1SRecords.h"
#include "engines/vendorcmd/ZXQ1Records.h"

namespace {

using P = ProfileRecord;

// Words 1 to 58 of layout 3, in the camera's order.
int P::*const kOrderV3[] = {
    &P::DateFormat,       &P::PowerOnMode,       &P::VideoResolution1, &P::VideoFrameRate1,   &P::AudioVolume1,
    &P::LoopRecord1,      &P::VideoLength1,      &P::VideoTimeLapse1,  &P::TimeStamp1,        &P::VideoQuality1,
    &P::VideoCodec1,      &P::VideoFormat1,      &P::MovieWDR1,        &P::VideoResolution2,  &P::VideoFrameRate2,
    &P::AudioVolume2,     &P::LoopRecord2,       &P::VideoLength2,     &P::VideoTimeLapse2,   &P::TimeStamp2,
    &P::VideoQuality2,    &P::VideoCodec2,       &P::VideoFormat2,     &P::MovieWDR2,         &P::PhotoSize,
    &P::PhotoStamp,       &P::FlipVideo1,        &P::GSensor1,         &P::PowerOnDelay,      &P::PowerOff,
    &P::PowerOnRecordExt, &P::PowerOnRecord,     &P::PowerOffExtDelay, &P::Frequency,         &P::RecordLED,
    &P::VideoOut,         &P::VideoOutRatio,     &P::MotionDetect,     &P::MotionTimeout,     &P::MotionSensitivity,
    &P::AEAWBLock,        &P::ImgWhiteBal,       &P::ImgWhiteBalRed1,  &P::ImgWhiteBalGreen1, &P::ImgWhiteBalBlue1,
    &P::ImgWhiteBalRed2,  &P::ImgWhiteBalGreen2, &P::ImgWhiteBalBlue2, &P::ImgWhiteBalRed3,   &P::ImgWhiteBalGreen3,
    &P::ImgWhiteBalBlue3, &P::ImgColorSetting,   &P::ImgExposure,      &P::Metering,          &P::ImgContrast,
    &P::ImgSaturation,    &P::ImgSharpness,      &P::ImgLongExposure};

// A profile whose fields of layout 3 hold 1000 + their word number, the rest -7.
ProfileRecord Numbered() {
  ProfileRecord p;
  // Index i of kOrderV3 is word i + 1, hence 1001 + i. DateFormat gets 1001 for word 1, and
  // ImgLongExposure gets 1058 for word 58.
  for (size_t i = 0; i < std::size(kOrderV3); ++i) p.*kOrderV3[i] = 1001 + static_cast<int>(i);
  // TimeLapse is not among layout 3's words; -7 would show if a writer picked it up.
  p.TimeLapse = -7;
  return p;
}

TEST(ZXQ1Records, FirmwareChoosesTheLayoutAndItsLength) {
  struct Case {
    INT64 nFirmware;
    CamRecordVersion nVersion;
    int nBytes;
  };
  // Each boundary is tried on both sides: below 8 is layout 1 of 56 words, 8 to 19 layout 2 of 57,
  // and 20 and above layout 3 of 59.
  const Case cases[] = {{0, 1, 224}, {7, 1, 224}, {8, 2, 228}, {19, 2, 228}, {20, 3, 236}, {1023, 3, 236}};
  for (const Case& c : cases) {
    CameraInfo info = {};
    info.nFirmwareVersion = c.nFirmware;
    EXPECT_EQ(ZXQ1RecordVersion(&info), c.nVersion) << c.nFirmware;
    EXPECT_EQ(4 * ZXQ1WordCount(c.nVersion), c.nBytes) << c.nFirmware;
  }
  EXPECT_EQ(ZXQ1RecordVersion(nullptr), 3) << "no camera information";
  // Versions 0 and 4, just outside the three layouts, count no words.
  EXPECT_EQ(ZXQ1WordCount(0), 0);
  EXPECT_EQ(ZXQ1WordCount(4), 0);
}

TEST(ZXQ1Records, NewestLayoutHoldsEveryFieldInItsWord) {
  // Every word starts at -1 so one the writer skips stands out; word 0 must stay -1.
  std::vector<INT32> words(59, -1);
  ZXQ1ProfileToParams(3, Numbered(), words.data());
  EXPECT_EQ(words[0], -1) << "the magic is the writer's";
  for (int n = 1; n < 59; ++n) EXPECT_EQ(words[n], 1000 + n) << "word " << n;

  ProfileRecord back;
  back.TimeLapse = 55;
  ZXQ1ParamsToProfile(3, words.data(), &back);
  for (size_t i = 0; i < std::size(kOrderV3); ++i) EXPECT_EQ(back.*kOrderV3[i], 1001 + static_cast<int>(i)) << i;
  EXPECT_EQ(back.TimeLapse, 55) << "a field of no layout stays";
}

TEST(ZXQ1Records, FirstLayoutIsTheOrvian1SThirdByteForByte) {
  const ProfileRecord p = Numbered();
  // Layout 1 is 56 words, 224 bytes. The same profile through the Orvian 1S writer's version 3
  // must give identical bytes.
  std::vector<INT32> zxq1(56, 0), orvian(56, 0);
  ZXQ1ProfileToParams(1, p, zxq1.data());
  Orvian1SProfileToParams(3, p, orvian.data());
  EXPECT_EQ(0, memcmp(zxq1.data(), orvian.data(), 224));
  // Word 55, the last of 56, holds sharpness, 1057 with Numbered.
  EXPECT_EQ(zxq1[55], p.ImgSharpness) << "the record ends with sharpness";

  ProfileRecord back;
  // 9 marks the two fields layout 1 lacks; the read must leave both alone.
  back.ImgLongExposure = 9, back.MovieWDR1 = 9;
  ZXQ1ParamsToProfile(1, zxq1.data(), &back);
  EXPECT_EQ(back.Metering, p.Metering);
  EXPECT_EQ(back.ImgLongExposure, 9) << "not in the first layout";
  EXPECT_EQ(back.MovieWDR1, 9);
}

TEST(ZXQ1Records, SecondLayoutAddsLongExposureAtTheEnd) {
  ProfileRecord p = Numbered();
  std::vector<INT32> v2(57, 0), v1(56, 0);
  ZXQ1ProfileToParams(2, p, v2.data());
  ZXQ1ProfileToParams(1, p, v1.data());
  // Layout 2 is layout 1 with one word appended: the first 224 bytes match, and word 56 holds
  // ImgLongExposure, 1058.
  EXPECT_EQ(0, memcmp(v2.data(), v1.data(), 224));
  EXPECT_EQ(v2[56], p.ImgLongExposure);

  v2[56] = 1;
  v2[13] = 4;  // video mode 2's resolution here, wide dynamic range in layout 3
  ProfileRecord back;
  // MovieWDR1 starts at 5 and must survive, since layout 2 has no wide-dynamic-range word even
  // though word 13 is 4.
  back.MovieWDR1 = 5;
  ZXQ1ParamsToProfile(2, v2.data(), &back);
  EXPECT_EQ(back.ImgLongExposure, 1);
  EXPECT_EQ(back.VideoResolution2, 4);
  EXPECT_EQ(back.MovieWDR1, 5);
}

TEST(ZXQ1Records, DefaultBitRates) {
  struct Case {
    int nResolution, nFrameRate, nCodecNumber, nMbps;
  };
  // The codec number here is 1 for H.264 and 2 for H.265; for example, resolution 0 with code 4
  // and H.264 gives 32. Resolution 2, frame-rate code 5 and codec number 3 each have no row and
  // give 22.
  const Case cases[] = {
      {1, 4, 2, 12},  // 720p, 100 fps, H.265
      {0, 4, 1, 32}, {0, 2, 2, 8}, {0, 1, 1, 20},
      {1, 0, 1, 6},  {1, 3, 2, 8}, {2, 0, 1, 22},  // a resolution the camera lacks
      {0, 5, 1, 22},                               // 120 fps
      {0, 0, 3, 22},                               // no such codec number
  };
  // GetDefaultVideoQuality is static, so no engine or camera info is needed.
  for (const Case& c : cases)
    EXPECT_EQ(CMySettingsZXQ1::GetDefaultVideoQuality(c.nResolution, c.nFrameRate, c.nCodecNumber), c.nMbps)
        << c.nResolution << "/" << c.nFrameRate << "/" << c.nCodecNumber;
}

}  // namespace
