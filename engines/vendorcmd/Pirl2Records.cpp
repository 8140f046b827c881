/*
 * Maps a ProfileRecord onto the Pirl2 parameter words and back for two record versions, and holds
 * the default quality per resolution, frame rate and codec and the allowed resolution and
 * frame-rate pairs. Both copy directions walk words from 1 through FieldOfWord, which shifts the
 * last three fields when version 2 inserts the metering word. FrameRateRules answers queries over
 * the pair list it was built with; Rates builds the Pirl2 one once.
 */
#include "engines/vendorcmd/Pirl2Records.h"

#include <iterator>

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"

namespace {

using P = ProfileRecord;

// Words 1 to 49 of layout 1; layout 2 puts the metering at word 47 and moves the last three on.
int P::*const kWordsV1[kPirl2WordsV1 - 1] = {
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
// Version 2's word for the metering setting; ParamsToProfile gives its value to the mode-2
// metering field as well.
constexpr int kMeteringWord = 47;

// The field of word n (1-based) in a layout.
int P::*FieldOfWord(CamRecordVersion nVersion, int n) {
  // In version 2, words 48 to 50 take the fields of version 1's words 47 to 49, so word 48 gives
  // ImgContrast.
  if (nVersion == 2 && n == kMeteringWord) return &P::Video1_AE_Metering;
  if (nVersion == 2 && n > kMeteringWord) return kWordsV1[n - 2];
  // n runs from 1 to the version's count less one; word 0 has no field.
  return kWordsV1[n - 1];
}

struct QualityRow {
  int nResolution;
  int nFrameRate;
  int nH264;
  int nH265;
};
using namespace pirl2;
// Default quality per resolution and rate, by codec index 1 and 2: kRes1080 at kFps30 gives 12 and
// 8.
const QualityRow kQuality[] = {
    {kRes1440, kFps30, 20, 12}, {kRes1080, kFps60, 20, 12}, {kRes1080, kFps30, 12, 8},  {kRes720, kFps120, 20, 12},
    {kRes720, kFps60, 12, 8},   {kRes720, kFps30, 6, 4},    {kRes1440, kFps25, 20, 12}, {kRes1080, kFps50, 20, 12},
    {kRes1080, kFps25, 12, 8},  {kRes720, kFps100, 20, 12}, {kRes720, kFps50, 12, 8},   {kRes720, kFps25, 6, 4},
};
// Returned for any pair not in the table and for any codec index other than 1 or 2.
constexpr int kUnknownQuality = 22;

// The first pair of a resolution is its standard rate.
const tlcam::FrameRatePair kAllowedPairs[] = {
    {kRes1080, kFps60}, {kRes1080, kFps30}, {kRes1080, kFps25}, {kRes1080, kFps50},
    {kRes720, kFps120}, {kRes720, kFps30},  {kRes720, kFps60},  {kRes720, kFps25},
    {kRes720, kFps50},  {kRes720, kFps100}, {kRes1440, kFps30}, {kRes1440, kFps25},
};

}  // namespace

CamRecordVersion Pirl2RecordVersion(const CameraInfo* pInfo) {
  // Null camera information gives version 1.
  return pInfo && pInfo->nFirmwareVersion >= kPirl2RecordV2Firmware ? 2 : 1;
}

int Pirl2WordCount(CamRecordVersion nVersion) { return nVersion == 2 ? kPirl2WordsV2 : kPirl2WordsV1; }

void Pirl2ProfileToParams(CamRecordVersion nVersion, const ProfileRecord& profile, INT32* pRecord) {
  // Word 0 is never written here; the caller keeps it.
  for (int n = 1; n < Pirl2WordCount(nVersion); ++n) pRecord[n] = profile.*FieldOfWord(nVersion, n);
}

void Pirl2ParamsToProfile(CamRecordVersion nVersion, const INT32* pRecord, ProfileRecord* pProfile) {
  for (int n = 1; n < Pirl2WordCount(nVersion); ++n) pProfile->*FieldOfWord(nVersion, n) = pRecord[n];
  // Both metering fields take word 47.
  if (nVersion == 2) pProfile->Video2_AE_Metering = pRecord[kMeteringWord];
}

namespace pirl2 {

int DefaultVideoQuality(int nResolution, int nFrameRate, int nCodecIndex) {
  // The first matching row wins: kRes720 with kFps120 and codec 2 gives 12.
  for (const QualityRow& r : kQuality)
    if (r.nResolution == nResolution && r.nFrameRate == nFrameRate && (nCodecIndex == 1 || nCodecIndex == 2))
      return nCodecIndex == 2 ? r.nH265 : r.nH264;
  return kUnknownQuality;
}

const tlcam::FrameRateRules& Rates() {
  // Built on the first call and shared by every later one.
  static const tlcam::FrameRateRules kRates(kAllowedPairs);
  return kRates;
}

}  // namespace pirl2

namespace tlcam {

bool FrameRateRules::IsAllowedPair(int nResolution, int nFrameRate) const {
  for (size_t i = 0; i < m_nCount; ++i)
    if (m_pPairs[i].nResolution == nResolution && m_pPairs[i].nFrameRate == nFrameRate) return true;
  return false;
}

int FrameRateRules::StandardFrameRate(int nResolution) const {
  // The first pair listed for the resolution: kRes1080 gives kFps60, kRes720 kFps120, kRes1440
  // kFps30; 0 when the resolution is unlisted.
  for (size_t i = 0; i < m_nCount; ++i)
    if (m_pPairs[i].nResolution == nResolution) return m_pPairs[i].nFrameRate;
  return 0;
}

bool FrameRateRules::IsListed(int nResolution) const {
  for (size_t i = 0; i < m_nCount; ++i)
    if (m_pPairs[i].nResolution == nResolution) return true;
  return false;
}

bool FrameRateRules::IsFrameRateEnabled(int nResolution, int nFrameRate) const {
  // A resolution with no listed pair allows any rate; a listed one allows only its own pairs.
  return !IsListed(nResolution) || IsAllowedPair(nResolution, nFrameRate);
}

}  // namespace tlcam
