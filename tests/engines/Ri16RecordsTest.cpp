// The #16 records: the layout by firmware date, each layout built and decoded against
// byte fixtures, the two conversions and the comparison after a write.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"
#include "engines/vendorcmd/Ri16Records.h"

namespace {

constexpr INT32 M = static_cast<INT32>(0xCD78AB90);

// Every field a record carries, each with a value of its own.
ProfileRecord Distinct() {
  ProfileRecord p;
  p.VideoResolution1 = 2, p.VideoLength1 = 3, p.LoopRecord1 = 1, p.TimeStamp1 = 1, p.AudioVolume1 = 2;
  p.RecordLED = 1, p.VideoQuality1 = 1, p.PowerOff = 3, p.FlipVideo1 = 1, p.MotionDetect = 1, p.VideoOut = 2;
  p.PhotoSize = 1, p.AutoRecord = 1, p.VideoFrameRate1 = 4, p.PowerOnDelay = 1, p.ImgExposure = 3;
  p.ImgWhiteBal = 4, p.ImgContrast = 1, p.ImgColorSetting = 5, p.ImgSaturation = 0, p.TimeLapse = 6;
  p.MotionTimeout = 2, p.MotionSensitivity = 1, p.VideoOutRatio = 1, p.USBCharging = 1;
  return p;
}

// What the camera gets for Distinct(), word by word.
const std::vector<INT32> kOldest = {2, 3, 1, 1, 2, 1, 1, 3, 1, 1, 2, 1, 1};
const std::vector<INT32> kLayout0 = {2, 3, 1, 1, 2, 1, 1, 3, 1, 1, 2, 1, 1, 0, 0, 0, 0, 0};
const std::vector<INT32> kLayout2 = {M, 2, 3, 1, 1, 2, 1, 1, 3, 1, 1, 2, 1, 1, 3, 4, 1, 5, 0, 4};
const std::vector<INT32> kLayout3 = {M, 2, 4, 3, 1, 1, 2, 1, 1, 3, 1, 1, 2, 1, 1, 3, 4, 1, 5, 0, 6, 1, 2, 1};
const std::vector<INT32> kLayout4 = {M, 2, 4, 3, 1, 1, 2, 1, 1, 3, 1, 1, 2, 1, 1, 3, 4, 1, 5, 0, 6, 1, 2, 1, 1};
const std::vector<INT32> kLayout5 = {M, 2, 4, 3, 1, 1, 2, 1, 1, 3, 1, 1, 2, 1, 1, 3, 4, 1, 5, 0, 6, 1, 2, 1, 1, 1};

std::vector<INT32> Built(CRi16Records& r, const ProfileRecord& p, CamRecordVersion v, INT64 nHardware = 0) {
  const int nSize = r.ProfileToParams(&p, v, nHardware);
  // ProfileToParams returns the record's length in bytes, so dividing by four gives the number of
  // INT32 words to copy out of the buffer for that layout.
  return std::vector<INT32>(r.Buffer(v), r.Buffer(v) + nSize / 4);
}

TEST(Ri16Records, LayoutFollowsTheFirmwareDate) {
  struct Case {
    INT32 nDate;
    CamRecordVersion nLayout;
    int nBytes;
  };
  // Each pair is the last date before a switch and the first date of the next layout; dates
  // compare as YYYYMMDD integers. Layout 1 never appears, and the byte sizes are four times the
  // word counts: 13, 18, 20, 24, 25 and 26 words.
  const Case cases[] = {{0, -1, 52},        {20120801, -1, 52}, {20120802, 0, 72},  {20120910, 0, 72},
                        {20120911, 2, 80},  {20121025, 2, 80},  {20121026, 3, 96},  {20121116, 3, 96},
                        {20121117, 4, 100}, {20131204, 4, 100}, {20131205, 5, 104}, {20991231, 5, 104}};
  for (const Case& c : cases) {
    CameraInfo info = {};
    info.nFirmwareDate = c.nDate;
    EXPECT_EQ(Ri16LayoutFor(&info), c.nLayout) << c.nDate;
    EXPECT_EQ(Ri16WordCount(c.nLayout) * 4, c.nBytes) << c.nDate;
  }
  // With no camera info, the layout is 0, not the oldest layout -1.
  EXPECT_EQ(Ri16LayoutFor(nullptr), 0);
  EXPECT_EQ(Ri16WordCount(7), 26);  // unknown numbers count as the newest layout
}

TEST(Ri16Records, EachLayoutBuildsItsWordsAndDecodesThemBack) {
  struct Case {
    CamRecordVersion nLayout;
    const std::vector<INT32>* pWords;
  };
  // The fixtures trace Distinct() word by word: layouts from 2 on start with M, layout 3 puts the
  // frame rate (4) at word 2, and TimeLapse 6 goes out as 4 in layout 2 but as 6 in layout 3.
  const Case cases[] = {{-1, &kOldest}, {0, &kLayout0}, {2, &kLayout2}, {3, &kLayout3}, {4, &kLayout4}, {5, &kLayout5}};
  for (const Case& c : cases) {
    CRi16Records r;
    const ProfileRecord p = Distinct();
    EXPECT_EQ(Built(r, p, c.nLayout), *c.pWords) << "layout " << c.nLayout;

    // Decoding gives the record's fields to both video modes and leaves the others alone.
    ProfileRecord q;
    // Each of these starts as 9, so a field the layout does not carry shows up as untouched after
    // decoding.
    q.VideoFrameRate1 = 9, q.USBCharging = 9, q.ImgExposure = 9;
    CRi16Records::ParamsToProfile(c.pWords->data(), &q, c.nLayout, 0);
    // Re-building from the decoded record must give the fixture back exactly, which checks that
    // decoding and building agree.
    EXPECT_EQ(Built(r, q, c.nLayout), *c.pWords) << "layout " << c.nLayout;
    EXPECT_EQ(q.VideoLength2, 3);
    EXPECT_EQ(q.LoopRecord2, 1);
    EXPECT_EQ(q.TimeStamp2, 1);
    EXPECT_EQ(q.AudioVolume2, 2);
    EXPECT_EQ(q.VideoQuality2, 1);
    // The frame rate is carried from layout 3 on, USB charging only in layout 5, and exposure from
    // layout 2 on.
    EXPECT_EQ(q.VideoFrameRate1, c.nLayout >= 3 ? 4 : 9);
    EXPECT_EQ(q.USBCharging, c.nLayout == 5 ? 1 : 9);
    EXPECT_EQ(q.ImgExposure, c.nLayout >= 2 ? 3 : 9);
  }
}

TEST(Ri16Records, LayoutZeroSendsItsUnusedWordsAsZero) {
  CRi16Records r;
  // The same object has just built the longer layout 5, so words 13 to 17 of layout 0 must still
  // come out as zero.
  Built(r, Distinct(), 5);  // another layout leaves nothing behind
  ProfileRecord p = Distinct();
  EXPECT_EQ(Built(r, p, 0), kLayout0);
}

TEST(Ri16Records, TimeLapseAndTvOutConversions) {
  struct Case {
    CamRecordVersion nLayout;
    INT64 nHardware;
    int ProfileRecord::*field;
    int nWord;
    INT32 nValue;
    INT32 nSent;
    INT32 nRead;  // what the sent word reads back as
  };
  using P = ProfileRecord;
  // Layout 2 counts its intervals from one second: the two fast ones have no word there.
  const Case cases[] = {
      {2, 0, &P::TimeLapse, 19, 4, 2, 4},   {2, 0, &P::TimeLapse, 19, 3, 1, 3},   {2, 0, &P::TimeLapse, 19, 2, 0, 0},
      {2, 0, &P::TimeLapse, 19, 1, 1, 3},   {2, 0, &P::TimeLapse, 19, 0, 0, 0},   {3, 0, &P::TimeLapse, 20, 4, 4, 4},
      {5, 3000, &P::VideoOut, 12, 1, 0, 1}, {5, 3000, &P::VideoOut, 12, 2, 1, 2}, {5, 2999, &P::VideoOut, 12, 1, 1, 1},
      {4, 3000, &P::VideoOut, 12, 1, 1, 1},
  };
  for (const Case& c : cases) {
    CRi16Records r;
    ProfileRecord p;
    // The pointer to member sets only the field under test, and the rest keep ProfileRecord's
    // defaults.
    p.*c.field = c.nValue;
    EXPECT_EQ(Built(r, p, c.nLayout, c.nHardware)[c.nWord], c.nSent)
        << "layout " << c.nLayout << " hardware " << c.nHardware << " value " << c.nValue;
    ProfileRecord q;
    // The preset 77 would remain if decoding did not write the field.
    q.*c.field = 77;
    // Decoding reads from the object's own buffer, which holds the words just built.
    CRi16Records::ParamsToProfile(r.Buffer(c.nLayout), &q, c.nLayout, c.nHardware);
    EXPECT_EQ(q.*c.field, c.nRead) << "layout " << c.nLayout << " value " << c.nValue;
  }
}

// The comparison of a read-back against the record last built for the layout.
struct CompareCase {
  const char* pszWhat;
  CamRecordVersion nLayout;
  // Patches applied to an exact copy of the built record before comparing.
  std::vector<std::pair<int, INT32>> changes;  // word, read-back value
  // 1 when the read-back matches, 0 when a difference is reported.
  int nResult;
  const wchar_t* pszText;
};

TEST(Ri16Records, CompareReportsNumberedDifferences) {
  // Parameter numbers skip M and, in layout 3, the frame-rate word. Layout 3's word 3 is reported
  // as parameter 2, and layout 0's word 12 as 13. Comparison stops at a -1 or 999 once differences
  // exist. A -1 in the first compared word fails, while later -1s after equal words pass.
  const CompareCase cases[] = {
      {"equal", 4, {}, 1, L""},
      {"layout 0 compares words 0 to 12", 0, {{12, 0}, {13, 5}, {17, 6}}, 0, L"Param=Write/Read:\n13=1/0"},
      {"layout 0 beyond word 12", 0, {{13, 5}}, 1, L""},
      {"layout 3 skips the frame rate", 3, {{2, 1}}, 1, L""},
      {"layout 3 word 3 is parameter 2", 3, {{3, 0}}, 0, L"Param=Write/Read:\n2=3/0"},
      {"layout 3 numbers after the gap", 3, {{23, 0}}, 0, L"Param=Write/Read:\n22=1/0"},
      {"a -1 stops after earlier differences",
       4,
       {{1, 0}, {5, 0}, {8, -1}, {9, 0}},
       0,
       L"Param=Write/Read:\n1=2/0, 5=1/0"},
      {"a -1 after equal words passes", 5, {{20, -1}, {21, -1}}, 1, L""},
      {"999 stops too", 2, {{2, 0}, {4, 999}, {5, 0}}, 0, L"Param=Write/Read:\n2=3/0"},
      {"nothing given back fails", 5, {{1, -1}}, 0, L"Param=Write/Read:\n1=2/-1"},
      {"nothing given back, oldest layout", -1, {{0, -1}}, 0, L"Param=Write/Read:\n1=2/-1"},
  };
  for (const CompareCase& c : cases) {
    CRi16Records r;
    std::vector<INT32> read = Built(r, Distinct(), c.nLayout);
    for (const auto& [w, v] : c.changes) read[w] = v;
    // Starting with "x" shows the text is replaced, and is left empty when the words are equal.
    CString strText = L"x";
    EXPECT_EQ(r.LogParamCompare(c.nLayout, read.data(), &strText), c.nResult) << c.pszWhat;
    EXPECT_EQ(std::wstring(strText.GetString()), c.pszText) << c.pszWhat;
  }
}

TEST(Ri16Records, EveryWordMinusOneFailsEveryLayout) {
  for (CamRecordVersion v : {-1, 0, 2, 3, 4, 5}) {
    CRi16Records r;
    std::vector<INT32> read(Built(r, Distinct(), v).size(), -1);
    // A null text pointer is accepted, and the result alone decides.
    EXPECT_EQ(r.LogParamCompare(v, read.data(), nullptr), 0) << "layout " << v;
  }
}

}  // namespace
