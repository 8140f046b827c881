// The Velk 4K settings record byte by byte: the three layouts, the version rule, the
// video-size tables and the difference text.
#include <gtest/gtest.h>

#include <string>

#include "engines/webcam/CMySettingsVelk4K.h"
#include "sim/SimSystem.h"

namespace {

using Bytes = std::vector<BYTE>;
using V4K = CMySettingsVelk4K;

// Checks, byte by byte, the record the Velk 4K engine builds and parses, calling its static
// helpers directly under a simulated clock of 12:00:00. Expected records come from Record, which
// lays a head from byte 0 and a body from byte 39 over a zeroed record of velk4k::kRecordSize.
// Sample fills fields that land in both parts. The further tests cover the clock stamp, parsing
// back, the rule from firmware to layout, the video size tables and the difference text.
SYSTEMTIME At(int h, int m, int s, int ms) {
  SYSTEMTIME t = {};
  t.wYear = 2026;
  t.wMonth = 6;
  t.wDay = 1;
  t.wHour = static_cast<WORD>(h);
  t.wMinute = static_cast<WORD>(m);
  t.wSecond = static_cast<WORD>(s);
  t.wMilliseconds = static_cast<WORD>(ms);
  return t;
}

// A profile whose fields show in the bytes: two video-size pairs, the seamless field, both
// two-byte fields and a value the camera takes as 0.
ProfileRecord Sample(long long nRevision) {
  ProfileRecord p;
  p.FirmwareRevision = nRevision;
  p.VideoResolution1 = 2;
  p.VideoFrameRate1 = 1;
  p.VideoResolution2 = 0;
  p.VideoFrameRate2 = 3;
  p.VideoFormat1 = 1;
  p.Video1_Seamless = 1;
  p.Beeper = 3;
  p.PowerOnRecordExt = 2;
  p.PowerOff = 5;
  p.ResetWiFi = 1;
  p.TimeSync = 1;
  return p;
}

std::string Zeros(int n, char c = '0') { return std::string(n, c); }

// The expected record: head, then the body from byte 39, then zeros.
Bytes Record(const std::string& head, const std::string& body) {
  Bytes b(velk4k::kRecordSize, 0);
  std::copy(head.begin(), head.end(), b.begin());
  std::copy(body.begin(), body.end(), b.begin() + 39);
  return b;
}

// A zero byte sits at 17 and the 14-digit stamp fills bytes 18 to 31; the stamp is 12:00:00 plus
// 1.75 seconds with the fraction dropped.
const std::string kHead = std::string("\"transID\":Velk3UI") + '\0' + "20260601120001";

class Velk4KRecord : public ::testing::Test {
 protected:
  Velk4KRecord() { m_sim.m_clock.Set(At(12, 0, 0, 0)); }
  sim::SimSystem m_sim;
};

TEST_F(Velk4KRecord, GoldenBytesOfTheThreeVersions) {
  const std::string camera1 =
      "000"
      "12" +
      Zeros(8) +
      "0"
      "01"
      "0"
      "1";  // TV out .. reset WiFi
  // Layout 3 holds these fields as raw byte values where layouts 1 and 2 use ASCII digits.
  const std::string camera3 = std::string("\0\0\0\1\2", 5) + Zeros(8, '\0') + std::string("\0\0\1\0\1", 5);
  struct Case {
    int nVersion;
    Bytes expected;
  } cases[] = {
      {1, Record(kHead + "  1 #0#",
                 "41" + Zeros(8) + "1" + Zeros(9) + "##" + "0" + Zeros(19) + "##" + Zeros(8) + "##" + camera1)},
      // The clock request of version 2 carries its stamp too.
      {2, Record(kHead + "  1 #0#",
                 "41" + Zeros(8) + Zeros(9) + "##" + "0" + Zeros(18) + "##" + Zeros(8) + "##" + camera1)},
      {3, Record(kHead + " #\1####", std::string("\2\1\1", 3) + Zeros(18, '\0') + "##" + std::string("\0\3", 2) +
                                         Zeros(19, '\0') + "##" + Zeros(8, '\0') + "##" + camera3)},
  };
  for (const Case& c : cases) {
    // The 0xEE fill shows that every byte of the record is written, zeros included.
    Bytes built(velk4k::kRecordSize, 0xEE);
    const ProfileRecord p = Sample(2000004007);
    ASSERT_EQ(V4K::ProfileToRecord(c.nVersion, &p, built.data()), 0);
    EXPECT_EQ(built, c.expected) << "version " << c.nVersion;
  }
}

TEST_F(Velk4KRecord, WithoutClockRequestTheStampStaysZeroAndTheFlagOff) {
  ProfileRecord p = Sample(2000004007);
  p.TimeSync = 0;
  for (int nVersion : {1, 2, 3}) {
    Bytes b(velk4k::kRecordSize, 0);
    V4K::ProfileToRecord(nVersion, &p, b.data());
    // Without a clock request, bytes 18 to 31 stay zero, byte 34 is '0' and bytes 35 to 38 are
    // '#'.
    EXPECT_EQ(Bytes(b.begin() + 18, b.begin() + 32), Bytes(14, 0));
    EXPECT_EQ(b[34], '0');
    EXPECT_EQ(std::string(b.begin() + 35, b.begin() + 39), "####");
  }
  Bytes untouched(velk4k::kRecordSize, 0xEE);
  // A null profile returns -1 and leaves the buffer untouched.
  EXPECT_EQ(V4K::ProfileToRecordV1(nullptr, untouched.data()), -1);
  EXPECT_EQ(untouched, Bytes(velk4k::kRecordSize, 0xEE));
}

TEST_F(Velk4KRecord, StampIsLocalTimePlusOneAndThreeQuarterSecondsAcrossMidnight) {
  m_sim.m_clock.Set(At(23, 59, 58, 500));
  char sz[15] = {};
  // 23:59:58.500 plus 1.750 seconds is 00:00:00.250 of the next day, so the stamp rolls the day
  // over and keeps whole seconds only.
  V4K::FormatTimeStamp(sz);
  EXPECT_STREQ(sz, "20260602000000");
}

TEST_F(Velk4KRecord, ParsingRestoresTheProfileAndKeepsWhatTheRecordLacks) {
  for (int nVersion : {1, 2, 3}) {
    ProfileRecord asked = Sample(2000004007);
    asked.VideoLDC1 = 1;
    Bytes b(velk4k::kRecordSize, 0);
    V4K::ProfileToRecord(nVersion, &asked, b.data());
    ProfileRecord read;
    read.FirmwareRevision = 2000004007;
    // TimeSync and GSensor2 get values that no record sets, so finding them unchanged shows that
    // parsing keeps the fields the record lacks.
    read.TimeSync = 7;
    read.GSensor2 = 9;
    ASSERT_EQ(V4K::RecordToProfile(nVersion, b.data(), &read), 1);
    EXPECT_EQ(read.Beeper, 3);
    EXPECT_EQ(read.PowerOnRecordExt, 2);
    // PowerOff 5 is a value the camera takes as 0; VideoLDC2 reads back as 1 although only
    // VideoLDC1 was set, and the seamless flag survives in layout 1 only.
    EXPECT_EQ(read.PowerOff, 0);
    EXPECT_EQ(read.VideoResolution1, 2);
    EXPECT_EQ(read.VideoFrameRate1, 1);
    EXPECT_EQ(read.VideoFrameRate2, 3);
    EXPECT_EQ(read.VideoLDC1, 1);
    EXPECT_EQ(read.VideoLDC2, 1);
    EXPECT_EQ(read.Video1_Seamless, nVersion == 1 ? 1 : 0);
    EXPECT_EQ(read.TimeSync, 7);
    EXPECT_EQ(read.GSensor2, 9);
  }
}

TEST_F(Velk4KRecord, PowerOnRecordPairAndCodeOutsideTheTable) {
  Bytes b(velk4k::kRecordSize, 0);
  ProfileRecord p = Sample(2000004007);
  V4K::ProfileToRecordV1(&p, b.data());
  // Both bytes set read back as PowerOnRecordExt 3, and a '#' where mode 1's code should be makes
  // both the resolution and the frame rate 0 instead of keeping the preset 5.
  b[107] = b[108] = '1';  // both power-on sources
  b[39] = '#';            // no code where one is expected
  ProfileRecord read;
  read.FirmwareRevision = 2000004007;
  read.VideoResolution1 = read.VideoFrameRate1 = 5;
  V4K::RecordToProfileV1(b.data(), &read);
  EXPECT_EQ(read.PowerOnRecordExt, 3);
  EXPECT_EQ(read.VideoResolution1, 0);
  EXPECT_EQ(read.VideoFrameRate1, 0);
}

TEST(Velk4KVersionRule, ByFirmwareNumber) {
  const std::pair<long long, int> cases[] = {{-5, 1},         {2000004003, 1}, {2000004004, 3}, {2000004005, 2},
                                             {2000005007, 2}, {2000005008, 3}, {5000000000, 3}};
  for (const auto& [nFirmware, nVersion] : cases) {
    CameraInfo info = {};
    info.nFirmwareVersion = nFirmware;
    EXPECT_EQ(V4K::GetRecordVersion(&info), nVersion) << nFirmware;
  }
  EXPECT_EQ(V4K::GetRecordVersion(nullptr), 1);
}

TEST(Velk4KVideoSizes, TablesByProfileFirmware) {
  // Missing table entries give -1 from MakeVideoSizeCode, GetDefaultFrameRate and
  // FindVideoSizeCode, while SplitVideoSizeCode returns 0 and sets both outputs to 0.
  EXPECT_EQ(V4K::MakeVideoSizeCode(2000004007, 2, 1, FALSE), 4);
  EXPECT_EQ(V4K::MakeVideoSizeCode(2000004008, 3, 1, FALSE), 7);
  EXPECT_EQ(V4K::MakeVideoSizeCode(2000004008, 2, 1, FALSE), -1);
  EXPECT_EQ(V4K::MakeVideoSizeCode(2000005008, 3, 1, FALSE), 7);  // table B still

  int r = 9, f = 9;
  EXPECT_EQ(V4K::SplitVideoSizeCode(2000004007, 6, &r, &f), 1);
  EXPECT_EQ(std::make_pair(r, f), std::make_pair(3, 0));
  EXPECT_EQ(V4K::SplitVideoSizeCode(2000004007, 7, &r, &f), 0);
  EXPECT_EQ(std::make_pair(r, f), std::make_pair(0, 0));
  EXPECT_EQ(V4K::SplitVideoSizeCode(2000004008, 9, &r, &f), 1);
  EXPECT_EQ(std::make_pair(r, f), std::make_pair(4, 0));
  for (int nCode : {0, 3, 9}) {
    EXPECT_EQ(V4K::SplitVideoSizeCode(2000005008, nCode, &r, &f), 0);
    EXPECT_EQ(std::make_pair(r, f), std::make_pair(0, 0));
  }

  EXPECT_EQ(V4K::GetDefaultFrameRate(2000004007, 2), 3);
  EXPECT_EQ(V4K::GetDefaultFrameRate(2000004008, 3), 3);
  EXPECT_EQ(V4K::GetDefaultFrameRate(2000004008, 5), -1);
  EXPECT_EQ(V4K::GetDefaultFrameRate(2000005008, 0), 5);
  EXPECT_EQ(V4K::GetDefaultFrameRate(2000005008, 4), 10);

  EXPECT_EQ(V4K::FindVideoSizeCode(2000005008, 0, 0), 0);
  EXPECT_EQ(V4K::FindVideoSizeCode(2000005008, 5, 10), 53);
  EXPECT_EQ(V4K::FindVideoSizeCode(2000005008, 0, 6), -1);
  EXPECT_EQ(V4K::FindVideoSizeCode(2000004008, 3, 0), -1);
}

TEST(Velk4KCompare, DifferenceTextForOneAndTwelveFields) {
  ProfileRecord p;
  p.FirmwareRevision = 2000004007;
  p.PhotoSize = 1;
  p.VideoFrameRate1 = p.VideoFrameRate2 = 3;
  Bytes b(velk4k::kRecordSize, 0);
  V4K::ProfileToRecordV1(&p, b.data());
  Bytes readBack = b;
  // Byte 83 holds PhotoSize in layout 1, so changing it gives one difference; the result is 0 when
  // something differs, and 1 with an empty text when all bytes match.
  readBack[83] = '3';
  CString strText;
  EXPECT_EQ(V4K::LogRecordCompare(1, &p, readBack.data(), &strText), 0);
  EXPECT_EQ(strText, CString(L"Param=Write/Read:\nPhotoSize=1/3"));

  EXPECT_EQ(V4K::LogRecordCompare(1, &p, b.data(), &strText), 1);
  EXPECT_TRUE(strText.IsEmpty());

  // Twelve fields from the first: a heading, ten on one line, the last two on the next.
  Bytes twelve = b;
  // Bytes 40 to 51 are twelve one-byte fields of mode 1; the text breaks the line after every ten,
  // ending that line with a comma.
  for (int i = 40; i < 52; ++i) twelve[i] = '5';
  EXPECT_EQ(V4K::LogRecordCompare(1, &p, twelve.data(), &strText), 0);
  EXPECT_EQ(strText, CString(L"Param=Write/Read:\nVideoMediaFormat_1=0/5, VideoRotate_1=0/5, VideoQuality_1=0/5, "
                             L"VideoRecVol_1=0/5, VideoRecLED_1=0/5, VideoAEMode_1=0/5, VideoEis_1=0/5, "
                             L"VideoFileLength_1=0/5, VideoLoopRecord_1=0/5, VideoSeamless_1=0/5,\n"
                             L"VideoTimeLapseInterval_1=0/5, VideoSlowMotion_1=0/5"));
}

}  // namespace
