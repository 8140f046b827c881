/*
 * Maps a ProfileRecord onto the 32-bit word records of layouts 9 to 16 and back, and compares a
 * built record with one read back from the camera. One table row per setting gives its field or
 * fields, its conversion and its word in each of seven columns (15 and 16 share the last), so
 * building, reading and naming all walk the same rows. ProfileToParams clears and fills the
 * column's buffer, which LogParamCompare later checks word by word in the order CompareOrder
 * builds. ParamsToProfile works on any caller's record and touches no buffer.
 */
#include "engines/vendorcmd/OrvianFW2Records.h"

#include <cstring>
#include <vector>

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"

namespace {

// Chooses how a row's fields become one record word and back; ProfileToParams, ParamsToProfile and
// LogParamCompare each switch on it.
enum class Conv {
  Plain,       // the field's value as it is
  Resolution,  // resolution, angle of view and sound-only in one word (rule A or B)
  Gains,       // red, green and blue of a custom set, ten bits each
  Flip,        // layout 9 keeps both modes' flips as bits of one word
  FileName,    // four characters, the first in the lowest byte
  CustomId     // sixteen characters in four words
};

// Marks a column in which the row's setting has no word; every pass over the rows skips it.
constexpr int kNone = -1;
constexpr int kColumns = 7;  // layouts 9, 10, 11, 12, 13, 14, and 15 with 16

// One setting: its printed names, its conversion, the profile fields it uses and, per column, the
// word that holds it. In layout 9 several rows share a word, and RowOfWord, and so the comparison,
// takes the first of them.
struct WordRow {
  const wchar_t* pszName;
  const wchar_t* pszName9;   // the name layout 9 prints, when another
  const wchar_t* pszName10;  // the name layout 10 prints, when another
  Conv conv;
  int ProfileRecord::*f1;  // the field, or resolution / red
  int ProfileRecord::*f2;  // angle of view / green
  int ProfileRecord::*f3;  // sound-only / blue
  int nBit;                // the bit of a layout-9 flip
  bool bReadOnly9;         // layout 9 shares the word with mode 2, which writes it
  // Word index in each column, counted from 1; word 0 carries the magic and no row uses it.
  int words[kColumns];
};

using P = ProfileRecord;

// clang-format off
const WordRow kRows[] = {
  {L"Dateformat", nullptr, nullptr, Conv::Plain, &P::DateFormat, nullptr, nullptr, 0, false, {kNone, kNone, 1, 1, 1, 1, 1}},
  {L"DefaultMode", nullptr, nullptr, Conv::Plain, &P::PowerOnMode, nullptr, nullptr, 0, false, {1, 1, 2, 2, 2, 2, 2}},
  {L"MovieMode1Res", nullptr, nullptr, Conv::Resolution, &P::VideoResolution1, &P::VideoAOV1, &P::AudioOnly1, 0, false, {2, 2, 3, 3, 3, 3, 3}},
  {L"MovieMode1FPS", nullptr, nullptr, Conv::Plain, &P::VideoFrameRate1, nullptr, nullptr, 0, false, {3, 3, 4, 4, 4, 4, 4}},
  {L"MovieTimeLapseRec1", L"MovieTimeLapseRec", nullptr, Conv::Plain, &P::VideoTimeLapse1, nullptr, nullptr, 0, false, {17, 4, 5, 5, 5, 5, 5}},
  {L"MovieTimeLapseCustom1", nullptr, nullptr, Conv::Plain, &P::VideoCustomTimeLapse1, nullptr, nullptr, 0, false, {kNone, kNone, 6, 6, 6, 6, 6}},
  {L"MovieSound1", L"MovieSound", nullptr, Conv::Plain, &P::AudioVolume1, nullptr, nullptr, 0, true, {12, 5, 7, 7, 7, 7, 7}},
  {L"MovieCycleRecTime1", L"MovieCycleRecTime", nullptr, Conv::Plain, &P::VideoLength1, nullptr, nullptr, 0, true, {9, 6, 8, 8, 8, 8, 8}},
  {L"MovieCycleRec1", L"IsMovieCycleRec", L"IsMovieCycleRec1", Conv::Plain, &P::LoopRecord1, nullptr, nullptr, 0, true, {10, 7, 9, 9, 9, 9, 9}},
  {L"MovieFlip1", L"IsFlip", L"IsFlip1", Conv::Flip, &P::FlipVideo1, nullptr, nullptr, 0, false, {13, 8, 10, 10, 10, 10, 10}},
  {L"MovieStamp1", L"IsMovieStamp", L"IsMovieStamp1", Conv::Plain, &P::TimeStamp1, nullptr, nullptr, 0, true, {11, 9, 11, 11, 11, 11, 11}},
  {L"MovieQuality1", L"MovieQuality", nullptr, Conv::Plain, &P::VideoQuality1, nullptr, nullptr, 0, true, {14, 10, 12, 12, 12, 12, 12}},
  {L"MovieWDR1", L"MovieHDR", nullptr, Conv::Plain, &P::MovieWDR1, nullptr, nullptr, 0, true, {15, 11, 13, 13, 13, 13, 13}},
  {L"MovieFileFormat1", L"MovieFileFormat", nullptr, Conv::Plain, &P::VideoFormat1, nullptr, nullptr, 0, true, {16, 12, 14, 14, 14, 14, 14}},
  {L"MovieMode2Res", nullptr, nullptr, Conv::Resolution, &P::VideoResolution2, &P::VideoAOV2, &P::AudioOnly2, 0, false, {4, 13, 15, 15, 15, 15, 15}},
  {L"MovieMode2FPS", nullptr, nullptr, Conv::Plain, &P::VideoFrameRate2, nullptr, nullptr, 0, false, {5, 14, 16, 16, 16, 16, 16}},
  {L"MovieTimeLapseRec2", nullptr, nullptr, Conv::Plain, &P::VideoTimeLapse2, nullptr, nullptr, 0, true, {17, 15, 17, 17, 17, 17, 17}},
  {L"MovieTimeLapseCustom2", nullptr, nullptr, Conv::Plain, &P::VideoCustomTimeLapse2, nullptr, nullptr, 0, false, {kNone, kNone, 18, 18, 18, 18, 18}},
  {L"MovieSound2", nullptr, nullptr, Conv::Plain, &P::AudioVolume2, nullptr, nullptr, 0, false, {12, 16, 19, 19, 19, 19, 19}},
  {L"MovieCycleRecTime2", nullptr, nullptr, Conv::Plain, &P::VideoLength2, nullptr, nullptr, 0, false, {9, 17, 20, 20, 20, 20, 20}},
  {L"MovieCycleRec2", nullptr, L"IsMovieCycleRec2", Conv::Plain, &P::LoopRecord2, nullptr, nullptr, 0, false, {10, 18, 21, 21, 21, 21, 21}},
  {L"MovieFlip2", nullptr, L"IsFlip2", Conv::Flip, &P::FlipVideo2, nullptr, nullptr, 1, false, {13, 19, 22, 22, 22, 22, 22}},
  {L"MovieStamp2", nullptr, L"IsMovieStamp2", Conv::Plain, &P::TimeStamp2, nullptr, nullptr, 0, false, {11, 20, 23, 23, 23, 23, 23}},
  {L"MovieQuality2", nullptr, nullptr, Conv::Plain, &P::VideoQuality2, nullptr, nullptr, 0, false, {14, 21, 24, 24, 24, 24, 24}},
  {L"MovieWDR2", nullptr, nullptr, Conv::Plain, &P::MovieWDR2, nullptr, nullptr, 0, false, {15, 22, 25, 25, 25, 25, 25}},
  {L"MovieFileFormat2", nullptr, nullptr, Conv::Plain, &P::VideoFormat2, nullptr, nullptr, 0, false, {16, 23, 26, 26, 26, 26, 26}},
  {L"PhotoRes", nullptr, nullptr, Conv::Plain, &P::PhotoSize, nullptr, nullptr, 0, false, {6, 24, 27, 27, 27, 27, 27}},
  {L"TimeLapseShooting", nullptr, nullptr, Conv::Plain, &P::TimeLapse, nullptr, nullptr, 0, false, {7, 25, 28, 28, 28, 28, 28}},
  {L"TimeLapseCustom", nullptr, nullptr, Conv::Plain, &P::TimeLapseCustom, nullptr, nullptr, 0, false, {kNone, 26, 29, 29, 29, 29, 29}},
  {L"PhotoFlip", L"IsPhotoFlip", L"IsPhotoFlip", Conv::Plain, &P::PhotoFlip, nullptr, nullptr, 0, false, {8, 27, 30, 30, 30, 30, 30}},
  {L"PhotoStamp", nullptr, nullptr, Conv::Plain, &P::PhotoStamp, nullptr, nullptr, 0, false, {kNone, kNone, 31, 31, 31, 31, 31}},
  {L"IsPoweronDelay", nullptr, nullptr, Conv::Plain, &P::PowerOnDelay, nullptr, nullptr, 0, false, {18, 28, 32, 32, 32, 32, 32}},
  {L"IsAutoPoweroff", nullptr, nullptr, Conv::Plain, &P::PowerOff, nullptr, nullptr, 0, false, {19, 29, 33, 33, 33, 33, 33}},
  {L"IsAutoRecWithExtPower", nullptr, nullptr, Conv::Plain, &P::PowerOnRecordExt, nullptr, nullptr, 0, false, {20, 30, 34, 34, 34, 34, 34}},
  {L"IsAutoRecWithPowerKey", nullptr, nullptr, Conv::Plain, &P::PowerOnRecord, nullptr, nullptr, 0, false, {21, 31, 35, 35, 35, 35, 35}},
  {L"RecStopWithExtPowerPlugOut", nullptr, nullptr, Conv::Plain, &P::PowerOffExtDelay, nullptr, nullptr, 0, false, {22, 32, 36, 36, 36, 36, 36}},
  {L"IsSysRecLEDFlick", nullptr, nullptr, Conv::Plain, &P::RecordLED, nullptr, nullptr, 0, false, {23, 33, 37, 37, 37, 37, 37}},
  {L"IsChargeFromUSB", nullptr, nullptr, Conv::Plain, &P::USBCharging, nullptr, nullptr, 0, false, {24, 34, 38, 38, 38, 38, 38}},
  {L"LensType", nullptr, nullptr, Conv::Plain, &P::LensType, nullptr, nullptr, 0, false, {25, 35, 39, 39, 39, 39, 39}},
  {L"Frequency", nullptr, nullptr, Conv::Plain, &P::Frequency, nullptr, nullptr, 0, false, {26, 36, 40, 40, 40, 40, 40}},
  {L"WebCamMode", nullptr, nullptr, Conv::Plain, &P::Webcam, nullptr, nullptr, 0, false, {kNone, 37, 41, 41, 41, 41, 41}},
  {L"WebCamFlip", nullptr, nullptr, Conv::Plain, &P::WebcamFlip, nullptr, nullptr, 0, false, {kNone, kNone, 42, 42, 42, 42, 42}},
  {L"DCFFreechar", nullptr, nullptr, Conv::FileName, nullptr, nullptr, nullptr, 0, false, {kNone, kNone, kNone, kNone, kNone, 43, 43}},
  {L"CustomChar", nullptr, nullptr, Conv::CustomId, nullptr, nullptr, nullptr, 0, false, {kNone, kNone, kNone, kNone, kNone, kNone, 44}},
  {L"DisplayTvoutMode", nullptr, nullptr, Conv::Plain, &P::VideoOut, nullptr, nullptr, 0, false, {27, 38, 43, 43, 43, 44, 48}},
  {L"DisplayTVRatio", nullptr, nullptr, Conv::Plain, &P::VideoOutRatio, nullptr, nullptr, 0, false, {28, 39, 44, 44, 44, 45, 49}},
  {L"FormatFileSystem", nullptr, nullptr, Conv::Plain, &P::FormatFileSystem, nullptr, nullptr, 0, false, {kNone, kNone, kNone, 45, 45, 46, 50}},
  {L"IsMotionDet", nullptr, nullptr, Conv::Plain, &P::MotionDetect, nullptr, nullptr, 0, false, {29, 40, 45, 46, 46, 47, 51}},
  {L"MotionDetTimeout", nullptr, nullptr, Conv::Plain, &P::MotionTimeout, nullptr, nullptr, 0, false, {30, 41, 46, 47, 47, 48, 52}},
  {L"MotionDetSensitivity", nullptr, nullptr, Conv::Plain, &P::MotionSensitivity, nullptr, nullptr, 0, false, {31, 42, 47, 48, 48, 49, 53}},
  {L"AEAWBLock", nullptr, nullptr, Conv::Plain, &P::AEAWBLock, nullptr, nullptr, 0, false, {kNone, kNone, kNone, kNone, 49, 50, 54}},
  {L"WhiteBalance", nullptr, nullptr, Conv::Plain, &P::ImgWhiteBal, nullptr, nullptr, 0, false, {32, 43, 48, 49, 50, 51, 55}},
  {L"MWBGgainRgain1", nullptr, nullptr, Conv::Gains, &P::ImgWhiteBalRed1, &P::ImgWhiteBalGreen1, &P::ImgWhiteBalBlue1, 0, false, {33, 44, 49, 50, 51, 52, 56}},
  {L"MWBGgainRgain2", nullptr, nullptr, Conv::Gains, &P::ImgWhiteBalRed2, &P::ImgWhiteBalGreen2, &P::ImgWhiteBalBlue2, 0, false, {34, 45, 50, 51, 52, 53, 57}},
  {L"MWBGgainRgain3", nullptr, nullptr, Conv::Gains, &P::ImgWhiteBalRed3, &P::ImgWhiteBalGreen3, &P::ImgWhiteBalBlue3, 0, false, {35, 46, 51, 52, 53, 54, 58}},
  {L"ColorEffect", nullptr, nullptr, Conv::Plain, &P::ImgColorSetting, nullptr, nullptr, 0, false, {36, 47, 52, 53, 54, 55, 59}},
  {L"Exposure", nullptr, nullptr, Conv::Plain, &P::ImgExposure, nullptr, nullptr, 0, false, {37, 48, 53, 54, 55, 56, 60}},
  {L"Contrast", nullptr, nullptr, Conv::Plain, &P::ImgContrast, nullptr, nullptr, 0, false, {38, 49, 54, 55, 56, 57, 61}},
  {L"Saturation", nullptr, nullptr, Conv::Plain, &P::ImgSaturation, nullptr, nullptr, 0, false, {39, 50, 55, 56, 57, 58, 62}},
  {L"Sharpness", nullptr, nullptr, Conv::Plain, &P::ImgSharpness, nullptr, nullptr, 0, false, {40, 51, 56, 57, 58, 59, 63}},
};
// clang-format on

constexpr int kWordCounts[kColumns] = {41, 52, 57, 58, 59, 60, 64};
// Word of the four file-name characters in layouts 14 to 16, where ClearParamRecord seeds it and
// the comparison checks it after the other words.
constexpr int kFileNameWord = 43;
// The custom id fills words 44 to 47 of layouts 15 and 16, and the comparison checks those four
// words as one 16-byte block.
constexpr int kCustomIdWord = 44;
constexpr int kCustomIdWords = 4;

// Layouts 9 to 15 give columns 0 to 6; 16 and any number outside that range give column 6, so 12
// gives 3 and 16, like 15, gives 6. Every buffer and table look-up goes through here, so no layout
// number indexes past the arrays.
int Column(CamRecordVersion nLayout) {
  return nLayout >= ORVIAN_FW2_FIRST_LAYOUT && nLayout < ORVIAN_FW2_LAST_LAYOUT ? nLayout - ORVIAN_FW2_FIRST_LAYOUT
                                                                                : kColumns - 1;
}

// Linear search for the first row that places a setting at this word in this column; null for
// words no row uses, such as 45 to 47 of column 6.
const WordRow* RowOfWord(int nColumn, int nWord) {
  for (const WordRow& r : kRows)
    if (r.words[nColumn] == nWord) return &r;
  return nullptr;
}

// Columns 0 and 1 (layouts 9 and 10) print their own name when the row has one; every other column
// uses the common name.
const wchar_t* NameIn(const WordRow& r, int nColumn) {
  if (nColumn == 0 && r.pszName9) return r.pszName9;
  if (nColumn == 1 && r.pszName10) return r.pszName10;
  return r.pszName;
}

// Rule A (layouts 9, 10) and rule B (11 to 16) of the resolution word.
INT32 PackResolution(const ProfileRecord& p, const WordRow& r, bool bRuleB) {
  const int nResolution = p.*r.f1;
  const int nAov = p.*r.f2;
  // Rule B: sound only overrides resolution and angle and always packs as 6.
  if (bRuleB && p.*r.f3 == 1) return 6;
  // Rule A: resolutions above 1 ignore the angle of view, so resolution 2 packs as 4.
  if (!bRuleB && nResolution > 1) return nResolution + 2;
  // Resolution above bit 0, inverted angle in bit 0: resolution 1 with angle 0 gives 1*2+1 = 3,
  // resolution 0 with angle 1 gives 0.
  return nResolution * 2 + (nAov ^ 1);
}

// Inverse of PackResolution for one word; nFrameRateWord is the word after it, which in every
// column holds that mode's frame rate.
void UnpackResolution(UINT32 w, UINT32 nFrameRateWord, ProfileRecord& p, const WordRow& r, bool bRuleB) {
  if (!bRuleB) {
    // Words 4 and up are resolutions above 1, and the angle reads back as 1 whatever was packed: 4
    // gives resolution 2.
    if (w > 3) {
      p.*r.f1 = static_cast<int>(w - 2);
      p.*r.f2 = 1;
    } else {
      // Word 3 gives angle 0 and resolution 1, matching the packing example.
      p.*r.f2 = static_cast<int>(~w & 1);
      p.*r.f1 = static_cast<int>((w >> 1) & 1);
    }
    return;
  }
  if (w > 5) {
    // Sound only: the camera keeps no resolution; the frame rate tells which one fits.
    p.*r.f3 = 1;
    // A frame-rate word above 2 yields resolution 0 with angle 1; otherwise resolution 1 with
    // angle 0.
    p.*r.f2 = nFrameRateWord > 2 ? 1 : 0;
    p.*r.f1 = nFrameRateWord > 2 ? 0 : 1;
    return;
  }
  // Below 6 the word is resolution*2 plus the inverted angle, with two bits of resolution: 5 gives
  // resolution 2, angle 0, not sound only.
  p.*r.f3 = 0;
  p.*r.f2 = static_cast<int>(~w & 1);
  p.*r.f1 = static_cast<int>((w >> 1) & 3);
}

// Each gain keeps its low ten bits; red sits lowest, green at bit 10, blue at bit 20. Red 5, green
// 3, blue 1 give 1048576 + 3072 + 5 = 1051653.
INT32 PackGains(int nRed, int nGreen, int nBlue) {
  return static_cast<INT32>((UINT32(nBlue & 0x3FF) << 20) | (UINT32(nGreen & 0x3FF) << 10) | UINT32(nRed & 0x3FF));
}

// Reads the word's four bytes as characters; the fifth, zero byte ends the text when all four are
// set.
CString FileNameText(const INT32* pWord) {
  char sz[5] = {};
  memcpy(sz, pWord, 4);
  return CString(sz);
}

// One place in the comparison: a word under a name.
struct CompareEntry {
  int nWord;
  const wchar_t* pszName;
  Conv conv;
};

// Appends an entry for each word from nFirst to nLast inclusive that a row places in this column;
// words without a row stay out of the comparison.
void AppendWords(std::vector<CompareEntry>& out, int nColumn, int nFirst, int nLast) {
  for (int w = nFirst; w <= nLast; ++w) {
    const WordRow* r = RowOfWord(nColumn, w);
    if (r) out.push_back({w, NameIn(*r, nColumn), r->conv});
  }
}

// The order and names in which LogParamCompare reports words. Layout 9 goes in word order; layout
// 10 follows a fixed sequence for words 1 to 23 and word order after it.
std::vector<CompareEntry> CompareOrder(CamRecordVersion nLayout) {
  const int c = Column(nLayout);
  std::vector<CompareEntry> out;
  if (c == 0) {
    AppendWords(out, c, 1, kWordCounts[c] - 1);
    return out;
  }
  if (c == 1) {
    for (int w : {1, 2, 3, 13, 14, 6, 17, 7, 18, 9, 20, 5, 16, 8, 19, 10, 21, 11, 22, 12, 23, 4, 15})
      AppendWords(out, c, w, w);
    AppendWords(out, c, 24, kWordCounts[c] - 1);
    return out;
  }
  // The resolution and frame-rate words come first and again under their short names.
  for (int w : {1, 2, 3, 4, 15, 16}) AppendWords(out, c, w, w);
  // Words 3, 4, 15 and 16 are compared twice, under the row name and under these short names, so
  // one mismatch there is reported twice; the resolution word is compared as a plain number.
  out.push_back({3, L"MovieRes1", Conv::Plain});
  out.push_back({4, L"MovieFPS1", Conv::Plain});
  AppendWords(out, c, 5, 14);
  out.push_back({15, L"MovieRes2", Conv::Plain});
  out.push_back({16, L"MovieFPS2", Conv::Plain});
  // Layouts 11 to 13 have no file-name or custom-id word, so the rest follows in word order.
  if (c <= 4) {
    AppendWords(out, c, 17, kWordCounts[c] - 1);
    return out;
  }
  // Layouts 14 to 16 hold the text words back for the end: layout 14 resumes at 44, layouts 15 and
  // 16 at 48, past the custom id.
  AppendWords(out, c, 17, 42);
  AppendWords(out, c, c == 5 ? 44 : 48, kWordCounts[c] - 1);
  // The file name comes after all numeric words, followed in layouts 15 and 16 by the custom id.
  AppendWords(out, c, kFileNameWord, kFileNameWord);
  if (c == 6) AppendWords(out, c, kCustomIdWord, kCustomIdWord);
  return out;
}

}  // namespace

// No camera information gives 9, the first layout of this family.
CamRecordVersion OrvianFW2LayoutFor(const CameraInfo* pInfo) {
  if (!pInfo) return 9;
  const INT64 f = pInfo->nFirmwareVersion;
  struct Range {
    INT64 nFirst, nLast;
    CamRecordVersion nLayout;
  };
  // The first range that holds the number decides; a positive high half is above them all.
  static const Range kRanges[] = {
      {2015, 2015, 11}, {2043, INT64(0x7FFFFFFFFFFFFFFF), 16},
      {2042, 2042, 15}, {2040, 2041, 14},
      {2028, 2039, 13}, {2013, 2027, 12},
      {2002, 2012, 11}, {2001, 2001, 10},
  };
  // Firmware 2015 meets its own range before 2013 to 2027 and gets 11, not 12; 2000, or any number
  // in no range, gets 9.
  for (const Range& r : kRanges)
    if (f >= r.nFirst && f <= r.nLast) return r.nLayout;
  return 9;
}

// The count includes word 0: layout 9 has 41 words, layouts 15 and 16 have 64.
int OrvianFW2WordCount(CamRecordVersion nLayout) { return kWordCounts[Column(nLayout)]; }

// pszSource must hold a NUL or at least 16 readable characters; bytes after the first NUL stay
// zero.
void CopyFixedText16(const char* pszSource, char* pTarget) {
  memset(pTarget, 0, 16);
  for (int i = 0; i < 16 && pszSource[i]; ++i) pTarget[i] = pszSource[i];
}

// The 17th byte stays zero, so the result ends after at most 16 characters even when the source
// has no NUL.
CString FixedTextToString(const char* pSource) {
  char sz[17] = {};
  CopyFixedText16(pSource, sz);
  return CString(sz);
}

// Every layout's buffer holds zeros until it is cleared or built.
COrvianFW2Records::COrvianFW2Records() {
  for (auto& b : m_buffers) b.fill(0);
}

// Layouts 15 and 16, and any number outside 9 to 16, return the same buffer.
INT32* COrvianFW2Records::Buffer(CamRecordVersion nLayout) { return m_buffers[Column(nLayout)].data(); }
const INT32* COrvianFW2Records::Buffer(CamRecordVersion nLayout) const { return m_buffers[Column(nLayout)].data(); }

int COrvianFW2Records::ClearParamRecord(CamRecordVersion nLayout) {
  const int c = Column(nLayout);
  INT32* pWords = m_buffers[c].data();
  // Zeroes all 64 words, not only the layout's count, so words past the count are zero too.
  memset(pWords, 0, sizeof(INT32) * ORVIAN_FW2_MAX_WORDS);
  // Columns 5 and 6 (layouts 14 to 16) seed word 43 with four characters, lowest byte first.
  if (c >= 5) memcpy(&pWords[kFileNameWord], "REC_", 4);
  // Size in bytes of the layout's words, word 0 included: layout 14 gives 60 * 4 = 240.
  return kWordCounts[c] * 4;
}

int COrvianFW2Records::ProfileToParams(const ProfileRecord* pProfile, CamRecordVersion nLayout) {
  // Clearing first means every word no row fills stays zero, and the flip bits below can be added
  // onto a zero word.
  const int nSize = ClearParamRecord(nLayout);
  const int c = Column(nLayout);
  INT32* pWords = m_buffers[c].data();
  const ProfileRecord& p = *pProfile;
  // Word 0 holds the magic; no row writes it.
  pWords[0] = static_cast<INT32>(CAM_PARAM_MAGIC);
  for (const WordRow& r : kRows) {
    const int w = r.words[c];
    // Layout 9 skips the rows marked read-only, so the other row sharing the word fills it; word
    // 12, for example, takes AudioVolume2, not AudioVolume1.
    if (w == kNone || (c == 0 && r.bReadOnly9)) continue;
    switch (r.conv) {
      case Conv::Plain:
        pWords[w] = p.*r.f1;
        break;
      case Conv::Resolution:
        // Columns 2 and up (layouts 11 to 16) use rule B; layouts 9 and 10 use rule A.
        pWords[w] = PackResolution(p, r, c >= 2);
        break;
      case Conv::Gains:
        pWords[w] = PackGains(p.*r.f1, p.*r.f2, p.*r.f3);
        break;
      case Conv::Flip:
        // In layout 9 both flips land in word 13, mode 1 in bit 0 and mode 2 in bit 1, so both set
        // give 3.
        if (c == 0)
          pWords[w] += (p.*r.f1) << r.nBit;
        else
          pWords[w] = p.*r.f1;
        break;
      case Conv::FileName:
        // Replaces the seed ClearParamRecord put in word 43 with the profile's four characters.
        memcpy(&pWords[w], p.FileName, 4);
        break;
      case Conv::CustomId: {
        char szId[17] = {};
        // CustomID may lack a NUL; the 17-byte copy ends it, and the target words get the
        // characters up to the first NUL and zeros after.
        memcpy(szId, p.CustomID, 16);
        CopyFixedText16(szId, reinterpret_cast<char*>(&pWords[w]));
        break;
      }
    }
  }
  return nSize;
}

// Reads a caller's record in the layout's shape, not this object's buffers; pRecord must hold the
// layout's word count. In layout 9 every row is read, read-only ones too, so both fields sharing a
// word take its value.
void COrvianFW2Records::ParamsToProfile(const INT32* pRecord, ProfileRecord* pProfile, CamRecordVersion nLayout) {
  const int c = Column(nLayout);
  ProfileRecord& p = *pProfile;
  for (const WordRow& r : kRows) {
    const int w = r.words[c];
    if (w == kNone) continue;
    switch (r.conv) {
      case Conv::Plain:
        p.*r.f1 = pRecord[w];
        break;
      case Conv::Resolution:
        // Passes the next word, the frame rate, for the sound-only case of rule B.
        UnpackResolution(static_cast<UINT32>(pRecord[w]), static_cast<UINT32>(pRecord[w + 1]), p, r, c >= 2);
        break;
      case Conv::Gains: {
        const UINT32 u = static_cast<UINT32>(pRecord[w]);
        // Inverse of PackGains; bits above the tenth were dropped when packing and do not come
        // back.
        p.*r.f1 = static_cast<int>(u & 0x3FF);
        p.*r.f2 = static_cast<int>((u >> 10) & 0x3FF);
        p.*r.f3 = static_cast<int>((u >> 20) & 0x3FF);
        break;
      }
      case Conv::Flip:
        // Layout 9 takes this row's bit of the shared word; other layouts take the whole word.
        p.*r.f1 = c == 0 ? (pRecord[w] >> r.nBit) & 1 : pRecord[w];
        break;
      case Conv::FileName:
        memcpy(p.FileName, &pRecord[w], 4);
        break;
      case Conv::CustomId: {
        char szId[17] = {};
        // Takes the 16 bytes of words w to w+3 and ends them with a NUL before CopyFixedText16
        // writes CustomID.
        memcpy(szId, &pRecord[w], 16);
        CopyFixedText16(szId, p.CustomID);
        break;
      }
    }
  }
}

// Checks against this layout's buffer as the last build or clear left it; pRead must hold the
// layout's word count.
int COrvianFW2Records::LogParamCompare(CamRecordVersion nLayout, const INT32* pRead, CString* pMismatch) const {
  const INT32* pWritten = Buffer(nLayout);
  CParamCompareText text;
  for (const CompareEntry& e : CompareOrder(nLayout)) {
    const INT32 a = pWritten[e.nWord];
    const INT32 b = pRead[e.nWord];
    switch (e.conv) {
      case Conv::Gains:
        // A set the profile never filled is not worth a report.
        if (a != b && a != 0) text.AddGains(e.pszName, static_cast<UINT32>(a), static_cast<UINT32>(b));
        break;
      case Conv::FileName:
        // The file-name word is compared as a number but shown as text.
        if (a != b) text.AddText(e.pszName, FileNameText(&pWritten[e.nWord]), FileNameText(&pRead[e.nWord]));
        break;
      case Conv::CustomId:
        // The custom id is compared over all 16 bytes, so a difference after its first NUL still
        // counts.
        if (memcmp(&pWritten[e.nWord], &pRead[e.nWord], 4 * kCustomIdWords) != 0)
          text.AddLongText(e.pszName, FixedTextToString(reinterpret_cast<const char*>(&pWritten[e.nWord])),
                           FixedTextToString(reinterpret_cast<const char*>(&pRead[e.nWord])));
        break;
      default:
        // Resolution, flip and plain words are compared and shown as numbers.
        if (a != b) text.AddNumber(e.pszName, a, b);
        break;
    }
  }
  // Finish produces the mismatch text and the result, 1 when every compared word matched.
  return text.Finish(pMismatch);
}
