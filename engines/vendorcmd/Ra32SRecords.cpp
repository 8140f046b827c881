/*
 * Copies a profile into a Ra32S parameter record and back through one table of profile fields kept
 * in layout-2 word order. Layout 1 reuses that table by stepping over the two entries it lacks.
 * Both copy functions walk words 1 to count−1 through FieldOfWord and never touch word 0. The
 * ra32s functions give the bit-rate limit, and the text for the camera's own bit rate, from
 * resolution, frame-rate and codec codes and the firmware number.
 */
#include "engines/vendorcmd/Ra32SRecords.h"

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"
#include "pages/ra32/Ra32SPages.h"

namespace {

using P = ProfileRecord;

// Words 1 to 39 of layout 2; layout 1 has neither the file type (word 12) nor the
// power-button delay (word 16).
int P::*const kWordsV2[kRa32SWordsV2 - 1] = {
    &P::DateFormat,       &P::PowerOnMode,       &P::VideoResolution1,  &P::VideoFrameRate1,  &P::AudioVolume1,
    &P::LoopRecord1,      &P::VideoLength1,      &P::VideoTimeLapse1,   &P::TimeStamp1,       &P::VideoQuality1,
    &P::VideoCodec1,      &P::VideoFormat1,      &P::PhotoSize,         &P::PhotoStamp,       &P::FlipVideo1,
    &P::PowerOnDelay,     &P::PowerOff,          &P::AutoRecord,        &P::Frequency,        &P::RecordLED,
    &P::MotionDetect,     &P::MotionTimeout,     &P::MotionSensitivity, &P::AEAWBLock,        &P::ImgWhiteBal,
    &P::ImgWhiteBalRed1,  &P::ImgWhiteBalGreen1, &P::ImgWhiteBalBlue1,  &P::ImgWhiteBalRed2,  &P::ImgWhiteBalGreen2,
    &P::ImgWhiteBalBlue2, &P::ImgWhiteBalRed3,   &P::ImgWhiteBalGreen3, &P::ImgWhiteBalBlue3, &P::ImgColorSetting,
    &P::ImgExposure,      &P::ImgContrast,       &P::ImgSaturation,     &P::ImgSharpness};
constexpr int kFormatWord = 12;
constexpr int kDelayWord = 16;

// The field of word n (1-based) in a layout.
int P::*FieldOfWord(CamRecordVersion nVersion, int n) {
  // Any number other than 2 reads as layout 1. There, words from 12 on step over the file type,
  // and words from 15 on also step over the delay: layout-1 word 15 takes entry 16, PowerOff,
  // which is layout-2 word 17.
  if (nVersion == 2) return kWordsV2[n - 1];
  const int nSkipped = (n >= kFormatWord ? 1 : 0) + (n + 1 >= kDelayWord ? 1 : 0);
  return kWordsV2[n - 1 + nSkipped];
}

constexpr int kRes1080 = 0;
constexpr int kRes720 = 1;
constexpr int kFps30 = 0;
constexpr int kFps25 = 2;
constexpr int kFps50 = 3;
bool IsNewer(INT64 nFirmware) { return nFirmware >= ra32spages::kWideQualityFirmware; }

}  // namespace

CamRecordVersion Ra32SRecordVersion(const CameraInfo* pInfo) {
  return pInfo && pInfo->nFirmwareVersion >= kRa32SRecordV2Firmware ? 2 : 1;
}

int Ra32SWordCount(CamRecordVersion nVersion) { return nVersion == 2 ? kRa32SWordsV2 : kRa32SWordsV1; }

void Ra32SProfileToParams(CamRecordVersion nVersion, const ProfileRecord& profile, INT32* pRecord) {
  for (int n = 1; n < Ra32SWordCount(nVersion); ++n) pRecord[n] = profile.*FieldOfWord(nVersion, n);
}

void Ra32SParamsToProfile(CamRecordVersion nVersion, const INT32* pRecord, ProfileRecord* pProfile) {
  for (int n = 1; n < Ra32SWordCount(nVersion); ++n) pProfile->*FieldOfWord(nVersion, n) = pRecord[n];
}

namespace ra32s {

int MaxVideoQuality(INT64 nFirmware) { return ra32spages::MaxVideoQuality(nFirmware); }

CString DefaultQualityText(int nResolution, int nFrameRate, int nCodec, INT64 nFirmware) {
  if (nResolution != kRes1080 && nResolution != kRes720) return CString();
  // This covers frame-rate codes 0 to 3. For example, resolution 720 (1) at code 3 with codec 0 on
  // older firmware gives "24".
  const bool bListedRate = nFrameRate >= kFps30 && nFrameRate <= kFps50;
  if (nCodec != 0) return bListedRate ? L"8" : L"12";
  if (IsNewer(nFirmware)) return bListedRate ? L"12" : L"32";
  return nFrameRate == kFps30 || nFrameRate == kFps25 ? L"12" : L"24";
}

}  // namespace ra32s
