/*
 * Converts between a profile and the Orvian 1S parameter record, whose layout grows with the
 * firmware. One table lists every record field next to the layout that first has it. Walking that
 * table, and skipping the fields newer than the layout, gives each field's word number, the
 * layout's word count and both copy directions. The firmware number picks the layout by counting
 * how many firmware bounds it has reached. The allowed resolution and frame-rate pairs are turned
 * into frame-rate rules once, on first use.
 */
#include "engines/vendorcmd/Orvian1SRecords.h"

#include <iterator>

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"

namespace {

using P = ProfileRecord;

// Words 1 onward of the newest layout, each with the layout that brought it in; an older
// layout is this list without the fields that came later, so its tail moves up.
struct LayoutWord {
  // The profile field that this word carries.
  int P::*field;
  // The first layout that has the word; older layouts drop it, and every later word moves up by
  // one.
  CamRecordVersion nSince;
};
// clang-format off
const LayoutWord kWords[] = {
    {&P::DateFormat, 1}, {&P::PowerOnMode, 1},
    {&P::VideoResolution1, 1}, {&P::VideoFrameRate1, 1}, {&P::AudioVolume1, 1}, {&P::LoopRecord1, 1},
    {&P::VideoLength1, 1}, {&P::VideoTimeLapse1, 1}, {&P::TimeStamp1, 1}, {&P::VideoQuality1, 1},
    {&P::VideoCodec1, 1}, {&P::VideoFormat1, 1}, {&P::MovieWDR1, 4},
    {&P::VideoResolution2, 1}, {&P::VideoFrameRate2, 1}, {&P::AudioVolume2, 1}, {&P::LoopRecord2, 1},
    {&P::VideoLength2, 1}, {&P::VideoTimeLapse2, 1}, {&P::TimeStamp2, 1}, {&P::VideoQuality2, 1},
    {&P::VideoCodec2, 1}, {&P::VideoFormat2, 1}, {&P::MovieWDR2, 4},
    {&P::PhotoSize, 1}, {&P::PhotoStamp, 1}, {&P::TimeLapse, 5}, {&P::FlipVideo1, 1}, {&P::GSensor1, 2},
    {&P::PowerOnDelay, 1}, {&P::PowerOff, 1}, {&P::PowerOnRecordExt, 1}, {&P::PowerOnRecord, 1},
    {&P::PowerOffExtDelay, 1}, {&P::Frequency, 1}, {&P::RecordLED, 1}, {&P::VideoOut, 1}, {&P::VideoOutRatio, 1},
    {&P::MotionDetect, 1}, {&P::MotionTimeout, 1}, {&P::MotionSensitivity, 1}, {&P::AEAWBLock, 1},
    {&P::ImgWhiteBal, 1},
    {&P::ImgWhiteBalRed1, 1}, {&P::ImgWhiteBalGreen1, 1}, {&P::ImgWhiteBalBlue1, 1},
    {&P::ImgWhiteBalRed2, 1}, {&P::ImgWhiteBalGreen2, 1}, {&P::ImgWhiteBalBlue2, 1},
    {&P::ImgWhiteBalRed3, 1}, {&P::ImgWhiteBalGreen3, 1}, {&P::ImgWhiteBalBlue3, 1},
    {&P::ImgColorSetting, 1}, {&P::ImgExposure, 1}, {&P::Metering, 3},
    {&P::ImgContrast, 1}, {&P::ImgSaturation, 1}, {&P::ImgSharpness, 1},
};
// clang-format on
static_assert(std::size(kWords) + 1 == kOrvian1SMaxWords, "the newest layout has 59 words");

// The first firmware of layouts 2 to 5.
const INT64 kLayoutFirmware[kOrvian1SLayouts - 1] = {1006, 1008, 1016, 1023};

// The layout's words in order: calls f(word number, field).
template <class F>
void ForEachWord(CamRecordVersion nVersion, F f) {
  // A number outside 1 to 5 gets no words at all, so the word count is 0 and both copies change
  // nothing.
  if (nVersion < 1 || nVersion > kOrvian1SLayouts) return;
  // Numbering starts at 1 because word 0 belongs to the writer. In layout 3, MovieWDR1 (from
  // layout 4) is skipped, so VideoResolution2 is word 13 rather than its word 14 in layout 5.
  int n = 1;
  for (const LayoutWord& w : kWords)
    if (w.nSince <= nVersion) f(n++, w.field);
}

using namespace tlcam;
// The resolution and frame-rate pairs the camera records; Rates builds its rules from this list.
const FrameRatePair kAllowedPairs[] = {
    {pirl2::kRes1080, pirl2::kFps60}, {pirl2::kRes1080, pirl2::kFps30}, {pirl2::kRes1080, pirl2::kFps25},
    {pirl2::kRes1080, pirl2::kFps50}, {pirl2::kRes720, pirl2::kFps120}, {pirl2::kRes720, pirl2::kFps30},
    {pirl2::kRes720, pirl2::kFps60},  {pirl2::kRes720, pirl2::kFps25},  {pirl2::kRes720, pirl2::kFps50},
    {pirl2::kRes720, pirl2::kFps100}, {pirl2::kRes1440, pirl2::kFps60}, {pirl2::kRes1440, pirl2::kFps30},
    {pirl2::kRes1440, pirl2::kFps25}, {pirl2::kRes1440, pirl2::kFps50},
};

}  // namespace

// Starts at layout 1 and adds one for each bound reached. Firmware 1010 passes 1006 and 1008 but
// not 1016, giving layout 3. A negative number passes none and gives layout 1.
CamRecordVersion Orvian1SRecordVersion(INT64 nFirmware) {
  CamRecordVersion v = 1;
  for (INT64 nFirst : kLayoutFirmware)
    if (nFirmware >= nFirst) ++v;
  return v;
}

CamRecordVersion Orvian1SRecordVersion(const CameraInfo* pInfo) {
  // Without camera information the newest layout is assumed.
  return pInfo ? Orvian1SRecordVersion(pInfo->nFirmwareVersion) : kOrvian1SLayouts;
}

int Orvian1SWordCount(CamRecordVersion nVersion) {
  int nWords = 0;
  // The count is the last word number plus one, for word 0. Layout 5 uses all 58 table entries and
  // gives 59 words. Layout 1 drops five entries and gives 54.
  ForEachWord(nVersion, [&](int n, int P::*) { nWords = n + 1; });
  return nWords;
}

void Orvian1SProfileToParams(CamRecordVersion nVersion, const ProfileRecord& profile, INT32* pRecord) {
  // pRecord needs room for Orvian1SWordCount words. Words outside the layout, and word 0, are left
  // as they were.
  ForEachWord(nVersion, [&](int n, int P::*field) { pRecord[n] = profile.*field; });
}

void Orvian1SParamsToProfile(CamRecordVersion nVersion, const INT32* pRecord, ProfileRecord* pProfile) {
  ForEachWord(nVersion, [&](int n, int P::*field) { pProfile->*field = pRecord[n]; });
}

namespace orvian1s {

const tlcam::FrameRateRules& Rates() {
  // A function-local static, built on the first call and shared by every later one.
  static const tlcam::FrameRateRules kRates(kAllowedPairs);
  return kRates;
}

}  // namespace orvian1s
