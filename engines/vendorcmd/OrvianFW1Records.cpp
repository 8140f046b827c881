/*
 * Converts between a profile and the Orvian parameter records of eight layouts, chosen by firmware
 * number. Each row of one table names a setting, how its fields pack into one word, and the word
 * it takes in each layout (kNone where the layout lacks it). Building, reading and comparing
 * records all walk that table. Conversion decides, per layout and firmware, which packing a row
 * uses. COrvianFW1Records keeps one buffer per layout: ProfileToParams fills it, and
 * LogParamCompare checks a read-back record against that same buffer, so the same layout must have
 * been built first.
 */
#include "engines/vendorcmd/OrvianFW1Records.h"

#include <cstring>

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"

namespace {

// How a word is written and read; some change with the layout (Conversion below).
enum class Conv {
  Plain,       // the field's value as it is
  FrameRate,   // 1 or 2, every other rate as 2 (layout 1: plain)
  OneSet,      // one value for both video modes
  Resolution,  // layouts 5 to 8: resolution and angle of view in one word (1 to 4: plain)
  Flip,        // layouts 1 to 4: one set; 5 to 8: both modes' flips as bits of one word
  AutoRecord,  // layouts 1 to 4: one auto-record value for both sources (5 to 8: plain)
  Gains,       // red, green and blue of a custom set, ten bits each
  OldGains     // layout 4 below firmware 1002: blue in the high half, red in the low one
};

// Marks a layout that has no word for the row; every walk skips it.
constexpr int kNone = -1;
constexpr int kOldGainsFirmware = 1002;

// words[n - 1] is the row's word number in layout n.
struct WordRow {
  const wchar_t* pszName;   // the camera's name; null where the word is reported by number only
  const wchar_t* pszName8;  // the name layout 8 prints, when another
  Conv conv;
  int ProfileRecord::*f1;             // the field, or resolution / red / the mode-1 field
  int ProfileRecord::*f2;             // angle of view / green / the mode-2 field / the second source
  int ProfileRecord::*f3;             // blue
  int words[ORVIAN_FW1_LAST_LAYOUT];  // layouts 1 to 8
};

using P = ProfileRecord;

// clang-format off
const WordRow kRows[] = {
  {L"MovieMode1Res", nullptr, Conv::Resolution, &P::VideoResolution1, &P::VideoAOV1, nullptr, {1, 1, 1, 1, 1, 1, 1, 1}},
  {L"MovieMode1FPS", nullptr, Conv::FrameRate, &P::VideoFrameRate1, nullptr, nullptr, {2, 2, 2, 2, 2, 2, 2, 2}},
  {L"MovieMode2Res", nullptr, Conv::Resolution, &P::VideoResolution2, &P::VideoAOV2, nullptr, {3, 3, 3, 3, 3, 3, 3, 3}},
  {L"MovieMode2FPS", nullptr, Conv::FrameRate, &P::VideoFrameRate2, nullptr, nullptr, {4, 4, 4, 4, 4, 4, 4, 4}},
  {L"PhotoRes", nullptr, Conv::Plain, &P::PhotoSize, nullptr, nullptr, {5, 5, 5, 5, 5, 5, 5, 5}},
  {L"TimeLapseShooting", nullptr, Conv::Plain, &P::TimeLapse, nullptr, nullptr, {6, 6, 6, 6, 6, 6, 6, 6}},
  {L"IsPhotoFlip", nullptr, Conv::Plain, &P::PhotoFlip, nullptr, nullptr, {kNone, kNone, kNone, kNone, kNone, 7, 7, 7}},
  {L"MovieCycleRecTime", nullptr, Conv::OneSet, &P::VideoLength1, &P::VideoLength2, nullptr, {7, 7, 7, 7, 7, 8, 8, 8}},
  {L"IsMovieCycleRec", nullptr, Conv::OneSet, &P::LoopRecord1, &P::LoopRecord2, nullptr, {8, 8, 8, 8, 8, 9, 9, 9}},
  {L"IsMovieStamp", nullptr, Conv::OneSet, &P::TimeStamp1, &P::TimeStamp2, nullptr, {9, 9, 9, 9, 9, 10, 10, 10}},
  {L"MovieSound", nullptr, Conv::OneSet, &P::AudioVolume1, &P::AudioVolume2, nullptr, {10, 10, 10, 10, 10, 11, 11, 11}},
  {L"IsFlip", nullptr, Conv::Flip, &P::FlipVideo1, &P::FlipVideo2, nullptr, {11, 11, 11, 11, 11, 12, 12, 12}},
  {L"MovieQuality", nullptr, Conv::OneSet, &P::VideoQuality1, &P::VideoQuality2, nullptr, {12, 12, 12, 12, 12, 13, 13, 13}},
  {L"MovieHDR", nullptr, Conv::OneSet, &P::MovieWDR1, &P::MovieWDR2, nullptr, {kNone, kNone, 13, 13, 13, 14, 14, 14}},
  {L"IsPoweronDelay", nullptr, Conv::Plain, &P::PowerOnDelay, nullptr, nullptr, {13, 13, 14, 14, 14, 15, 15, 15}},
  {L"IsAutoPoweroff", nullptr, Conv::Plain, &P::PowerOff, nullptr, nullptr, {14, 14, 15, 15, 15, 16, 16, 16}},
  {L"IsAutoRec", nullptr, Conv::AutoRecord, &P::PowerOnRecordExt, &P::PowerOnRecord, nullptr, {15, 15, 16, 16, 16, 17, 17, 17}},
  {L"IsAutoRecWithPowerKey", nullptr, Conv::Plain, &P::PowerOnRecord, nullptr, nullptr, {kNone, kNone, kNone, kNone, 17, 18, 18, 18}},
  {L"RecStopWithExtPowerPlugOut", nullptr, Conv::Plain, &P::PowerOffExtDelay, nullptr, nullptr, {kNone, kNone, kNone, kNone, 18, 19, 19, 19}},
  {L"IsSysRecLEDFlick", nullptr, Conv::Plain, &P::RecordLED, nullptr, nullptr, {16, 16, 17, 17, 19, 20, 20, 20}},
  {nullptr, nullptr, Conv::Plain, &P::Beeper, nullptr, nullptr, {17, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},
  {L"IsChargeFromUSB", nullptr, Conv::Plain, &P::USBCharging, nullptr, nullptr, {18, 17, 18, 18, 20, 21, 21, 21}},
  {L"LensType", nullptr, Conv::Plain, &P::LensType, nullptr, nullptr, {kNone, kNone, kNone, kNone, 21, 22, 22, 22}},
  {L"Frequency", nullptr, Conv::Plain, &P::Frequency, nullptr, nullptr, {kNone, kNone, kNone, kNone, kNone, 23, 23, 23}},
  {L"DisplayTvoutMode", nullptr, Conv::Plain, &P::VideoOut, nullptr, nullptr, {19, 18, 19, 19, 22, 24, 24, 24}},
  {L"DisplayTVRatio", nullptr, Conv::Plain, &P::VideoOutRatio, nullptr, nullptr, {20, 19, 20, 20, 23, 25, 25, 25}},
  {L"IsMotionDet", nullptr, Conv::Plain, &P::MotionDetect, nullptr, nullptr, {kNone, kNone, kNone, 21, kNone, kNone, 26, 26}},
  {L"MotionDetTimeout", nullptr, Conv::Plain, &P::MotionTimeout, nullptr, nullptr, {kNone, kNone, kNone, 22, kNone, kNone, 27, 27}},
  {L"MotionDetSensitivity", nullptr, Conv::Plain, &P::MotionSensitivity, nullptr, nullptr, {kNone, kNone, kNone, 23, kNone, kNone, 28, 28}},
  {L"WhiteBalance", nullptr, Conv::Plain, &P::ImgWhiteBal, nullptr, nullptr, {22, kNone, kNone, 24, kNone, kNone, 29, 29}},
  {L"MWBGgainRgain", L"MWBGgainRgain1", Conv::Gains, &P::ImgWhiteBalRed1, &P::ImgWhiteBalGreen1, &P::ImgWhiteBalBlue1, {kNone, kNone, kNone, 25, kNone, kNone, 30, 30}},
  {L"MWBGgainRgain2", nullptr, Conv::Gains, &P::ImgWhiteBalRed2, &P::ImgWhiteBalGreen2, &P::ImgWhiteBalBlue2, {kNone, kNone, kNone, kNone, kNone, kNone, kNone, 31}},
  {L"MWBGgainRgain3", nullptr, Conv::Gains, &P::ImgWhiteBalRed3, &P::ImgWhiteBalGreen3, &P::ImgWhiteBalBlue3, {kNone, kNone, kNone, kNone, kNone, kNone, kNone, 32}},
  {L"ColorEffect", nullptr, Conv::Plain, &P::ImgColorSetting, nullptr, nullptr, {24, kNone, kNone, 26, kNone, kNone, 31, 33}},
  {L"Exposure", nullptr, Conv::Plain, &P::ImgExposure, nullptr, nullptr, {21, kNone, kNone, 27, kNone, kNone, 32, 34}},
  {L"Contrast", nullptr, Conv::Plain, &P::ImgContrast, nullptr, nullptr, {23, kNone, kNone, 28, kNone, kNone, 33, 35}},
  {L"Saturation", nullptr, Conv::Plain, &P::ImgSaturation, nullptr, nullptr, {25, kNone, kNone, 29, kNone, kNone, 34, 36}},
  {L"Sharpness", nullptr, Conv::Plain, &P::ImgSharpness, nullptr, nullptr, {kNone, kNone, kNone, 30, kNone, kNone, 35, 37}},
};
// clang-format on

constexpr int kWordCounts[ORVIAN_FW1_LAST_LAYOUT] = {26, 20, 21, 31, 24, 26, 36, 38};

// Layout 5 reports the lens type before the words in front of it.
const int kLayout5Order[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 19, 20, 22, 23};

// Any number outside 1 to 8 is treated as layout 8, so both 0 and 9 index the last buffer and word
// column.
CamRecordVersion Normal(CamRecordVersion nLayout) {
  return nLayout >= 1 && nLayout <= ORVIAN_FW1_LAST_LAYOUT ? nLayout : ORVIAN_FW1_LAST_LAYOUT;
}

int WordOf(const WordRow& r, CamRecordVersion nLayout) { return r.words[Normal(nLayout) - 1]; }

// The conversion a row takes in the layout: the oldest layouts keep some words plainer.
Conv Conversion(const WordRow& r, CamRecordVersion nLayout, INT64 nFirmware) {
  // Layouts 1 to 4 keep resolution and flip plain or shared, and keep the combined auto-record
  // value.
  const bool bOld = nLayout <= 4;
  switch (r.conv) {
    case Conv::FrameRate:
      return nLayout == 1 ? Conv::Plain : Conv::FrameRate;
    case Conv::Resolution:
      return bOld ? Conv::Plain : Conv::Resolution;
    case Conv::Flip:
      return bOld ? Conv::OneSet : Conv::Flip;
    case Conv::AutoRecord:
      return bOld ? Conv::AutoRecord : Conv::Plain;
    case Conv::Gains:
      // Old gains apply only to layout 4 and only below firmware 1002; every other layout packs
      // three ten-bit gains.
      return nLayout == 4 && nFirmware < kOldGainsFirmware ? Conv::OldGains : Conv::Gains;
    default:
      return r.conv;
  }
}

// Rates other than 60 (1) and 30 (2) fps go to the camera as 30 fps.
INT32 LimitFrameRate(UINT32 n) { return n == 1 || n == 2 ? static_cast<INT32>(n) : 2; }

// Each channel is masked to ten bits, red lowest. For example, red 1, green 2 and blue 3 give (3
// << 20) | (2 << 10) | 1 = 3147777.
INT32 PackGains(int nRed, int nGreen, int nBlue) {
  return static_cast<INT32>((UINT32(nBlue & 0x3FF) << 20) | (UINT32(nGreen & 0x3FF) << 10) | UINT32(nRed & 0x3FF));
}

INT32 BuildWord(const ProfileRecord& p, const WordRow& r, Conv conv) {
  switch (conv) {
    case Conv::FrameRate:
      // The cast to unsigned sends a negative rate to 2 as well; for example, -1 and 3 both become
      // 2.
      return LimitFrameRate(static_cast<UINT32>(p.*r.f1));
    case Conv::Resolution:
      // Resolution sits in bit 1 and the inverted angle of view in bit 0. Resolution 1 with angle
      // 0 gives 2 + 1 = 3, and ReadWord turns 3 back into resolution 1 and angle 0.
      return (p.*r.f1) * 2 + ((p.*r.f2) ^ 1);
    case Conv::Flip:
      // Mode-1 flip is bit 0 and mode-2 flip is bit 1.
      return (p.*r.f1) + 2 * (p.*r.f2);
    case Conv::Gains:
      return PackGains(p.*r.f1, p.*r.f2, p.*r.f3);
    case Conv::OldGains:
      // Only the custom stop carries gains in this layout.
      if (p.ImgWhiteBal != 8) return 0;
      // Blue goes in the high half and red in the low half. Green is not written, and ReadWord
      // sets it to 255.
      return static_cast<INT32>((UINT32(p.*r.f3) << 16) + (UINT32(p.*r.f1) & 0xFFFF));
    default:
      // Plain, OneSet and AutoRecord all write the first field only. For OneSet that is the mode-1
      // value, and for AutoRecord it is PowerOnRecordExt.
      return p.*r.f1;
  }
}

void ReadWord(INT32 w, ProfileRecord& p, const WordRow& r, Conv conv) {
  const UINT32 u = static_cast<UINT32>(w);
  switch (conv) {
    case Conv::FrameRate:
      // Any value other than 1 or 2 reads back as 2, just as LimitFrameRate writes it.
      p.*r.f1 = w == 1 || w == 2 ? w : 2;
      break;
    case Conv::OneSet:
      p.*r.f1 = p.*r.f2 = w;
      break;
    case Conv::Resolution:
      // Only bits 0 and 1 are read; a clear bit 0 means angle of view 1.
      p.*r.f2 = (u & 1) == 0 ? 1 : 0;
      p.*r.f1 = static_cast<int>((u >> 1) & 1);
      break;
    case Conv::Flip:
      p.*r.f1 = static_cast<int>(u & 1);
      p.*r.f2 = static_cast<int>((u >> 1) & 1);
      break;
    case Conv::AutoRecord:
      p.*r.f1 = p.*r.f2 = w;
      // Layouts 1 to 4 have no word for PowerOffExtDelay, so reading one of them sets it to 1.
      p.PowerOffExtDelay = 1;
      break;
    case Conv::Gains:
      p.*r.f1 = static_cast<int>(u & 0x3FF);
      p.*r.f2 = static_cast<int>((u >> 10) & 0x3FF);
      p.*r.f3 = static_cast<int>((u >> 20) & 0x3FF);
      break;
    case Conv::OldGains:
      p.*r.f1 = static_cast<int>(u & 0xFFFF);
      // The old packing has no green, so green is fixed at 255.
      p.*r.f2 = 255;
      p.*r.f3 = static_cast<int>(u >> 16);
      break;
    default:
      p.*r.f1 = w;
      break;
  }
}

// Finds the row placed at this word of the layout by a linear search over the table; it returns
// null when no row uses the word.
const WordRow* RowOfWord(CamRecordVersion nLayout, int nWord) {
  for (const WordRow& r : kRows)
    if (WordOf(r, nLayout) == nWord) return &r;
  return nullptr;
}

}  // namespace

CamRecordVersion OrvianFW1LayoutFor(const CameraInfo* pInfo) {
  // Without camera information the oldest layout is used.
  if (!pInfo) return 1;
  const INT64 f = pInfo->nFirmwareVersion;
  // Each bound starts a layout; the numbers do not follow the firmware order.
  struct Step {
    INT64 nFrom;
    CamRecordVersion nLayout;
  };
  // The bounds are tried from highest to lowest, and the first one reached wins. Firmware 1005
  // gives 7, 100 gives 6, 49 gives 5, and 10 falls through to 1.
  static const Step kSteps[] = {{1011, 8}, {1004, 7}, {1000, 4}, {50, 6}, {48, 5}, {27, 3}, {18, 2}};
  for (const Step& s : kSteps)
    if (f >= s.nFrom) return s.nLayout;
  return 1;
}

// The word count includes word 0, the magic.
int OrvianFW1WordCount(CamRecordVersion nLayout) { return kWordCounts[Normal(nLayout) - 1]; }

COrvianFW1Records::COrvianFW1Records() {
  // Every buffer starts at zero, so comparing before any build compares against zeros.
  for (auto& b : m_buffers) b.fill(0);
}

INT32* COrvianFW1Records::Buffer(CamRecordVersion nLayout) { return m_buffers[Normal(nLayout) - 1].data(); }
const INT32* COrvianFW1Records::Buffer(CamRecordVersion nLayout) const { return m_buffers[Normal(nLayout) - 1].data(); }

// Returns the record size in bytes, four per word; layout 4 has 31 words and gives 124.
int COrvianFW1Records::ClearParamRecord(CamRecordVersion nLayout) {
  m_buffers[Normal(nLayout) - 1].fill(0);
  return OrvianFW1WordCount(nLayout) * 4;
}

int COrvianFW1Records::ProfileToParams(const ProfileRecord* pProfile, CamRecordVersion nLayout, INT64 nFirmware) {
  nLayout = Normal(nLayout);
  // Clearing first leaves zero in any word of the layout that no row fills.
  const int nSize = ClearParamRecord(nLayout);
  INT32* pWords = Buffer(nLayout);
  // Word 0 always holds the magic; the rows start at word 1.
  pWords[0] = static_cast<INT32>(CAM_PARAM_MAGIC);
  for (const WordRow& r : kRows) {
    const int w = WordOf(r, nLayout);
    // Each row's conversion is chosen for this layout and firmware, so gains in layout 4 pack
    // differently below firmware 1002.
    if (w != kNone) pWords[w] = BuildWord(*pProfile, r, Conversion(r, nLayout, nFirmware));
  }
  return nSize;
}

// pRecord must hold the layout's word count. Fields without a word in the layout stay as they
// were, except the extra fields set by the OneSet, AutoRecord and OldGains conversions.
void COrvianFW1Records::ParamsToProfile(const INT32* pRecord, ProfileRecord* pProfile, CamRecordVersion nLayout,
                                        INT64 nFirmware) {
  nLayout = Normal(nLayout);
  for (const WordRow& r : kRows) {
    const int w = WordOf(r, nLayout);
    if (w != kNone) ReadWord(pRecord[w], *pProfile, r, Conversion(r, nLayout, nFirmware));
  }
}

// Compares against the buffer that ProfileToParams last built for this layout. pRead must hold the
// layout's word count.
int COrvianFW1Records::LogParamCompare(CamRecordVersion nLayout, const INT32* pRead, CString* pMismatch) const {
  nLayout = Normal(nLayout);
  const INT32* pWritten = Buffer(nLayout);
  const int nWords = OrvianFW1WordCount(nLayout);
  CParamCompareText text;
  // The two oldest layouts report word numbers.
  if (nLayout <= 2) {
    for (int w = 1; w < nWords; ++w)
      if (pWritten[w] != pRead[w]) text.AddNumber(w, pWritten[w], pRead[w]);
    return text.Finish(pMismatch);
  }
  // Words with no row in the layout, and words that match, add nothing to the report.
  auto compare = [&](int w) {
    const WordRow* r = RowOfWord(nLayout, w);
    const INT32 a = pWritten[w], b = pRead[w];
    if (!r || a == b) return;
    // Layout 8 uses the row's second name where it has one, such as the first custom set.
    const wchar_t* pszName = nLayout == 8 && r->pszName8 ? r->pszName8 : r->pszName;
    if (r->conv != Conv::Gains) {
      text.AddNumber(pszName, a, b);
    } else if (a != 0 || nLayout == 4) {
      // A custom set written as 0 was never filled; only layout 4 still reports it.
      text.AddGains(pszName, static_cast<UINT32>(a), static_cast<UINT32>(b));
    }
  };
  // Layout 5 reports in its own order, with word 21 (the lens type) before words 19 and 20.
  if (nLayout == 5) {
    for (int w : kLayout5Order) compare(w);
  } else {
    for (int w = 1; w < nWords; ++w) compare(w);
  }
  // Finish produces the result and the mismatch text from whatever was added.
  return text.Finish(pMismatch);
}
