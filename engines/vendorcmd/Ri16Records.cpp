/*
 * Maps a profile onto the #16 camera's records through one table: each row names a profile field
 * and the word it takes in each layout column, or none. Ri16LayoutFor picks the layout from the
 * firmware date. CRi16Records keeps one buffer per layout; ProfileToParams clears them all and
 * fills the layout's own. LogParamCompare checks whatever that buffer holds against a read-back
 * copy, so a later build or clear changes what it compares. Two rows convert their value, and only
 * in the columns IsConverted names.
 */
#include "engines/vendorcmd/Ri16Records.h"

#include <vector>

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"

namespace {

using P = ProfileRecord;

constexpr int kNone = -1;
constexpr int kColumns = 6;  // layouts -1, 0, 2, 3, 4, 5
constexpr CamRecordVersion kLayouts[kColumns] = {-1, 0, 2, 3, 4, 5};
constexpr int kWordCounts[kColumns] = {13, 18, 20, 24, 25, 26};

enum class Conv {
  Plain,
  TimeLapse,  // layout 2 counts from one second
  VideoOut    // layout 5 at hardware 3 counts NTSC as 0
};

// words[c] is the row's word in column c, or kNone where the layout lacks it. field2 is written
// only when a record is read; a build sends field alone.
struct WordRow {
  int P::*field;
  int P::*field2;  // the other video mode, which reads the same word
  Conv conv;
  int words[kColumns];
};

// clang-format off
const WordRow kRows[] = {
  {&P::VideoResolution1, nullptr, Conv::Plain, {0, 0, 1, 1, 1, 1}},
  {&P::VideoLength1, &P::VideoLength2, Conv::Plain, {1, 1, 2, 3, 3, 3}},
  {&P::LoopRecord1, &P::LoopRecord2, Conv::Plain, {2, 2, 3, 4, 4, 4}},
  {&P::TimeStamp1, &P::TimeStamp2, Conv::Plain, {3, 3, 4, 5, 5, 5}},
  {&P::AudioVolume1, &P::AudioVolume2, Conv::Plain, {4, 4, 5, 6, 6, 6}},
  {&P::RecordLED, nullptr, Conv::Plain, {5, 5, 6, 7, 7, 7}},
  {&P::VideoQuality1, &P::VideoQuality2, Conv::Plain, {6, 6, 7, 8, 8, 8}},
  {&P::PowerOff, nullptr, Conv::Plain, {7, 7, 8, 9, 9, 9}},
  {&P::FlipVideo1, nullptr, Conv::Plain, {8, 8, 9, 11, 11, 11}},
  {&P::MotionDetect, nullptr, Conv::Plain, {9, 9, 10, 21, 21, 21}},
  {&P::VideoOut, nullptr, Conv::VideoOut, {10, 10, 11, 12, 12, 12}},
  {&P::PhotoSize, nullptr, Conv::Plain, {11, 11, 12, 13, 13, 13}},
  {&P::AutoRecord, nullptr, Conv::Plain, {12, 12, 13, 14, 14, 14}},
  {&P::VideoFrameRate1, nullptr, Conv::Plain, {kNone, kNone, kNone, 2, 2, 2}},
  {&P::PowerOnDelay, nullptr, Conv::Plain, {kNone, kNone, kNone, 10, 10, 10}},
  {&P::ImgExposure, nullptr, Conv::Plain, {kNone, kNone, 14, 15, 15, 15}},
  {&P::ImgWhiteBal, nullptr, Conv::Plain, {kNone, kNone, 15, 16, 16, 16}},
  {&P::ImgContrast, nullptr, Conv::Plain, {kNone, kNone, 16, 17, 17, 17}},
  {&P::ImgColorSetting, nullptr, Conv::Plain, {kNone, kNone, 17, 18, 18, 18}},
  {&P::ImgSaturation, nullptr, Conv::Plain, {kNone, kNone, 18, 19, 19, 19}},
  {&P::TimeLapse, nullptr, Conv::TimeLapse, {kNone, kNone, 19, 20, 20, 20}},
  {&P::MotionTimeout, nullptr, Conv::Plain, {kNone, kNone, kNone, 22, 22, 22}},
  {&P::MotionSensitivity, nullptr, Conv::Plain, {kNone, kNone, kNone, 23, 23, 23}},
  {&P::VideoOutRatio, nullptr, Conv::Plain, {kNone, kNone, kNone, kNone, 24, 24}},
  {&P::USBCharging, nullptr, Conv::Plain, {kNone, kNone, kNone, kNone, kNone, 25}},
};
// clang-format on

// The firmware date from which each layout holds.
struct DateStep {
  INT32 nFirstDate;
  CamRecordVersion nLayout;
};
// The list runs newest first because Ri16LayoutFor takes the first date the firmware reaches. For
// example, 20121101 fails 20131205 and 20121117, then reaches 20121026 and gets layout 3.
const DateStep kDateSteps[] = {
    {20131205, 5}, {20121117, 4}, {20121026, 3}, {20120911, 2}, {20120802, 0},
};

// A read-back word from this on (unsigned) means the camera keeps nothing further.
constexpr UINT32 kStopWord = 999;

// A number not in kLayouts, such as 1, gets the last column, layout 5.
int Column(CamRecordVersion nLayout) {
  for (int c = 0; c < kColumns; ++c)
    if (kLayouts[c] == nLayout) return c;
  return kColumns - 1;
}

// Columns 2 onward (layouts 2 to 5) hold the magic in word 0; layouts -1 and 0 carry data there.
bool HasMagic(int nColumn) { return nColumn >= 2; }

bool IsConverted(const WordRow& r, int nColumn, INT64 nHardware) {
  if (r.conv == Conv::TimeLapse) return kLayouts[nColumn] == 2;
  if (r.conv == Conv::VideoOut) return kLayouts[nColumn] == 5 && nHardware >= RI16_HARDWARE_V3;
  return false;
}

INT32 ToCamera(const WordRow& r, INT32 nValue) {
  // Values 0 and 1 pass unchanged; from 2 on the value drops by 2, so profile 5 is sent as 3.
  if (r.conv == Conv::TimeLapse) return static_cast<UINT32>(nValue) >= 2 ? nValue - 2 : nValue;
  return nValue - 1;  // TV out
}

INT32 FromCamera(const WordRow& r, INT32 nWord) {
  // Word 3 reads back as 5, and word 0 stays 0.
  if (r.conv == Conv::TimeLapse) return nWord > 0 ? nWord + 2 : nWord;
  return nWord + 1;  // TV out
}

// The words compared after a write, in order; word 2 of layout 3 (the frame rate) is not.
std::vector<int> ComparedWords(int nColumn) {
  std::vector<int> words;
  const int nFirst = HasMagic(nColumn) ? 1 : 0;
  // Layouts -1 and 0 are compared on words 0 to 12 whatever their size. Layout 3 yields word 1 and
  // words 3 to 23, which is 22 entries.
  const int nLast = nColumn <= 1 ? 12 : kWordCounts[nColumn] - 1;
  for (int w = nFirst; w <= nLast; ++w)
    if (!(kLayouts[nColumn] == 3 && w == 2)) words.push_back(w);
  return words;
}

}  // namespace

CamRecordVersion Ri16LayoutFor(const CameraInfo* pInfo) {
  if (!pInfo) return 0;
  for (const DateStep& s : kDateSteps)
    if (pInfo->nFirmwareDate >= s.nFirstDate) return s.nLayout;
  return -1;
}

int Ri16WordCount(CamRecordVersion nLayout) { return kWordCounts[Column(nLayout)]; }

CRi16Records::CRi16Records() {
  for (auto& b : m_buffers) b.fill(0);
  m_read.fill(0);
}

INT32* CRi16Records::Buffer(CamRecordVersion nLayout) { return m_buffers[Column(nLayout)].data(); }

const INT32* CRi16Records::Buffer(CamRecordVersion nLayout) const { return m_buffers[Column(nLayout)].data(); }

// All six buffers and the read buffer are zeroed, not only this layout's. Layout 4 gives 25 × 4 =
// 100 bytes.
int CRi16Records::ClearParamRecord(CamRecordVersion nLayout) {
  for (auto& b : m_buffers) b.fill(0);
  m_read.fill(0);
  return Ri16WordCount(nLayout) * 4;
}

int CRi16Records::ProfileToParams(const ProfileRecord* pProfile, CamRecordVersion nLayout, INT64 nHardware) {
  // Clearing first leaves every word that no row names at zero, such as words 13 to 17 of layout
  // 0.
  const int nSize = ClearParamRecord(nLayout);
  const int c = Column(nLayout);
  INT32* pRecord = Buffer(nLayout);
  if (HasMagic(c)) pRecord[0] = static_cast<INT32>(CAM_PARAM_MAGIC);
  for (const WordRow& r : kRows) {
    const int w = r.words[c];
    if (w == kNone) continue;
    const INT32 v = pProfile->*r.field;
    pRecord[w] = IsConverted(r, c, nHardware) ? ToCamera(r, v) : v;
  }
  return nSize;
}

void CRi16Records::ParamsToProfile(const INT32* pRecord, ProfileRecord* pProfile, CamRecordVersion nLayout,
                                   INT64 nHardware) {
  const int c = Column(nLayout);
  for (const WordRow& r : kRows) {
    const int w = r.words[c];
    if (w == kNone) continue;
    const INT32 v = IsConverted(r, c, nHardware) ? FromCamera(r, pRecord[w]) : pRecord[w];
    pProfile->*r.field = v;
    if (r.field2) pProfile->*r.field2 = v;
  }
}

int CRi16Records::LogParamCompare(CamRecordVersion nLayout, const INT32* pRead, CString* pMismatch) const {
  const INT32* pWritten = Buffer(nLayout);
  CParamCompareText text;
  const std::vector<int> words = ComparedWords(Column(nLayout));
  // Entries are numbered by position in the compared list, not by word: in layout 3, word 3 is
  // entry 2.
  for (size_t i = 0; i < words.size(); ++i) {
    const int w = words[i];
    // The cast makes negative answers such as -1 count as at least 999. On the first compared word
    // this adds entry 1, so the result is 0. On a later word it ends the compare with the
    // differences found so far.
    if (static_cast<UINT32>(pRead[w]) >= kStopWord) {
      // A camera may answer -1 beyond what it keeps; one that gives back none of the record
      // has not taken it.
      if (i == 0) text.AddNumber(1, pWritten[w], pRead[w]);
      break;
    }
    if (pWritten[w] != pRead[w]) text.AddNumber(static_cast<int>(i) + 1, pWritten[w], pRead[w]);
  }
  return text.Finish(pMismatch);
}
