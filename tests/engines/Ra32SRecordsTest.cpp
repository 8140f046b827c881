// The #32S records as bytes: which firmware takes which layout, every word's field in both
// directions, and the bit-rate range and camera defaults by firmware.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"
#include "engines/vendorcmd/CMySettingsRa32S.h"
#include "engines/vendorcmd/Ra32SRecords.h"

namespace {

using P = ProfileRecord;

// Words 1 to 37 of the shorter layout and 1 to 39 of the longer, in the camera's order.
int P::*const kOrderV1[] = {
    &P::DateFormat,        &P::PowerOnMode,      &P::VideoResolution1,  &P::VideoFrameRate1,  &P::AudioVolume1,
    &P::LoopRecord1,       &P::VideoLength1,     &P::VideoTimeLapse1,   &P::TimeStamp1,       &P::VideoQuality1,
    &P::VideoCodec1,       &P::PhotoSize,        &P::PhotoStamp,        &P::FlipVideo1,       &P::PowerOff,
    &P::AutoRecord,        &P::Frequency,        &P::RecordLED,         &P::MotionDetect,     &P::MotionTimeout,
    &P::MotionSensitivity, &P::AEAWBLock,        &P::ImgWhiteBal,       &P::ImgWhiteBalRed1,  &P::ImgWhiteBalGreen1,
    &P::ImgWhiteBalBlue1,  &P::ImgWhiteBalRed2,  &P::ImgWhiteBalGreen2, &P::ImgWhiteBalBlue2, &P::ImgWhiteBalRed3,
    &P::ImgWhiteBalGreen3, &P::ImgWhiteBalBlue3, &P::ImgColorSetting,   &P::ImgExposure,      &P::ImgContrast,
    &P::ImgSaturation,     &P::ImgSharpness};
// This matches the shorter order except that VideoFormat1 is inserted as word 12 and PowerOnDelay
// as word 16. Every later field is shifted by one or two, so index n - 1 holds word n.
int P::*const kOrderV2[] = {
    &P::DateFormat,       &P::PowerOnMode,       &P::VideoResolution1,  &P::VideoFrameRate1,  &P::AudioVolume1,
    &P::LoopRecord1,      &P::VideoLength1,      &P::VideoTimeLapse1,   &P::TimeStamp1,       &P::VideoQuality1,
    &P::VideoCodec1,      &P::VideoFormat1,      &P::PhotoSize,         &P::PhotoStamp,       &P::FlipVideo1,
    &P::PowerOnDelay,     &P::PowerOff,          &P::AutoRecord,        &P::Frequency,        &P::RecordLED,
    &P::MotionDetect,     &P::MotionTimeout,     &P::MotionSensitivity, &P::AEAWBLock,        &P::ImgWhiteBal,
    &P::ImgWhiteBalRed1,  &P::ImgWhiteBalGreen1, &P::ImgWhiteBalBlue1,  &P::ImgWhiteBalRed2,  &P::ImgWhiteBalGreen2,
    &P::ImgWhiteBalBlue2, &P::ImgWhiteBalRed3,   &P::ImgWhiteBalGreen3, &P::ImgWhiteBalBlue3, &P::ImgColorSetting,
    &P::ImgExposure,      &P::ImgContrast,       &P::ImgSaturation,     &P::ImgSharpness};

// A record as the camera sends it: little-endian words, word n holding 1000 + n.
std::vector<BYTE> CameraBytes(int nWords) {
  // Each word is written lowest byte first. For example, word 1 holds 1001 = 0x3E9 and becomes the
  // bytes E9 03 00 00.
  std::vector<BYTE> bytes(4 * nWords);
  for (int n = 0; n < nWords; ++n) {
    const UINT32 v = 1000 + n;
    for (int b = 0; b < 4; ++b) bytes[4 * n + b] = static_cast<BYTE>(v >> (8 * b));
  }
  return bytes;
}

std::vector<INT32> Words(const std::vector<BYTE>& bytes) {
  // The bytes are copied into words in memory order. The callers only pass whole words, so the
  // size is always a multiple of 4.
  std::vector<INT32> words(bytes.size() / 4);
  memcpy(words.data(), bytes.data(), bytes.size());
  return words;
}

// Without information the engine takes layout 1. Below 1010016 the record is 152 bytes and from
// there it is 160 bytes. At 1010017 the maximum rate rises from 24 to 32 and the 60 fps H.264 text
// drops from 24 to 12.
TEST(Ra32SRecords, FirmwareChoosesLayoutRangeAndDefaults) {
  struct Case {
    bool bInfo;
    INT64 nFirmware;
    CamRecordVersion nVersion;
    int nBytes;
    int nMaxRate;
    const wchar_t* psz30;   // H.264 at 30 fps
    const wchar_t* psz60;   // H.264 at 60 fps
    const wchar_t* psz265;  // H.265 at 60 fps
  };
  const Case cases[] = {
      {false, 0, 1, 152, 24, L"12", L"24", L"8"},      {true, 1000018, 1, 152, 24, L"12", L"24", L"8"},
      {true, 1010015, 1, 152, 24, L"12", L"24", L"8"}, {true, 1010016, 2, 160, 24, L"12", L"24", L"8"},
      {true, 1010017, 2, 160, 32, L"12", L"12", L"8"},
  };
  for (const Case& c : cases) {
    CameraInfo info = {};
    info.nFirmwareVersion = c.nFirmware;
    CMySettingsRa32S engine;
    engine.SetCameraInfo(c.bInfo ? &info : nullptr);
    EXPECT_EQ(engine.GetRecordVersion(), c.nVersion) << c.nFirmware;
    EXPECT_EQ(Ra32SWordCount(c.nVersion) * 4, c.nBytes);
    EXPECT_EQ(engine.MaxVideoQuality(), c.nMaxRate) << c.nFirmware;
    ProfileRecord p;
    // Index 0 for resolution, codec and frame rate is the first case in the struct: H.264 at 30
    // fps.
    p.VideoResolution1 = 0, p.VideoCodec1 = 0, p.VideoFrameRate1 = 0;
    EXPECT_EQ(engine.DefaultQualityText(p), c.psz30) << c.nFirmware;
    p.VideoFrameRate1 = 1;
    EXPECT_EQ(engine.DefaultQualityText(p), c.psz60) << c.nFirmware;
    p.VideoCodec1 = 1;
    EXPECT_EQ(engine.DefaultQualityText(p), c.psz265) << c.nFirmware;
  }
}

TEST(Ra32SRecords, DefaultTextByResolutionRateAndCodec) {
  struct Case {
    int nRes, nFps, nCodec;
    INT64 nFirmware;
    const wchar_t* pszText;
  };
  // The free function takes the firmware number directly. Resolution 2 at 1010017 and resolution
  // -1 give an empty text. At resolution 0 with H.264, rate index 7 gives 24 at firmware 0 but 32
  // at 1010017. Codec 5 at firmware 0 gives the same 8 as H.265.
  const Case cases[] = {
      {2, 0, 0, 1010017, L""},   {-1, 0, 1, 0, L""},        {1, 2, 0, 0, L"12"},       {1, 3, 0, 0, L"24"},
      {0, 7, 0, 0, L"24"},       {0, 3, 0, 1010017, L"12"}, {0, 7, 0, 1010017, L"32"}, {0, 3, 5, 0, L"8"},
      {0, 4, 1, 1010017, L"12"}, {1, -1, 1, 0, L"12"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ra32s::DefaultQualityText(c.nRes, c.nFps, c.nCodec, c.nFirmware), CString(c.pszText))
        << c.nRes << " " << c.nFps << " " << c.nCodec << " " << c.nFirmware;
}

TEST(Ra32SRecords, EachLayoutReadsEveryWordIntoItsField) {
  for (int nVersion : {1, 2}) {
    const int nWords = Ra32SWordCount(nVersion);
    // Word n holds 1000 + n, so the field at index n - 1 of the order table must read 1000 + n.
    const std::vector<INT32> record = Words(CameraBytes(nWords));
    ProfileRecord p;
    p.VideoFormat1 = -7;   // not in the shorter layout
    p.PowerOnDelay = -8;   // nor this
    p.VideoQuality2 = 77;  // in neither
    if (nVersion == 1)
      CMySettingsRa32S::ParamsToProfileV1(record.data(), &p);
    else
      CMySettingsRa32S::ParamsToProfileV2(record.data(), &p);
    int P::*const* order = nVersion == 1 ? kOrderV1 : kOrderV2;
    // Word 0, the magic, is not a field and is skipped.
    for (int n = 1; n < nWords; ++n) EXPECT_EQ(p.*order[n - 1], 1000 + n) << "layout " << nVersion << " word " << n;
    if (nVersion == 1) {
      EXPECT_EQ(p.VideoFormat1, -7);
      EXPECT_EQ(p.PowerOnDelay, -8);
    }
    // VideoQuality2 belongs to neither layout, so neither decoder may touch it.
    EXPECT_EQ(p.VideoQuality2, 77);
  }
}

TEST(Ra32SRecords, WritingBuildsTheCameraBytesUnchanged) {
  for (int nVersion : {1, 2}) {
    const int nWords = Ra32SWordCount(nVersion);
    const std::vector<BYTE> bytes = CameraBytes(nWords);
    ProfileRecord p;
    // Decoding goes through the free function and encoding through the static member, so the pair
    // is checked across the two entry points.
    Ra32SParamsToProfile(nVersion, Words(bytes).data(), &p);
    std::vector<INT32> out(nWords, 0);
    if (nVersion == 1)
      CMySettingsRa32S::ProfileToParamsV1(&p, out.data());
    else
      CMySettingsRa32S::ProfileToParamsV2(&p, out.data());
    EXPECT_EQ(out[0], 0) << "the magic word is the writer's";
    // Words 1 and up must equal the camera bytes after the 4-byte magic, so no field is lost or
    // moved on the way through the profile.
    EXPECT_EQ(memcmp(out.data() + 1, bytes.data() + 4, bytes.size() - 4), 0) << "layout " << nVersion;
  }
  // No clamping: values outside the choices travel as they are.
  ProfileRecord p;
  p.VideoQuality1 = 99;
  p.ImgExposure = -4;
  INT32 out[kRa32SWordsV1] = {};
  Ra32SProfileToParams(1, p, out);
  // The output is indexed by word number. In layout 1 VideoQuality1 is word 10 and ImgExposure is
  // word 34.
  EXPECT_EQ(out[10], 99);
  EXPECT_EQ(out[34], -4);
}

}  // namespace
