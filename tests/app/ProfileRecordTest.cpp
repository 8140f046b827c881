/*
 * Tests ProfileRecord at the byte level: construction zeroes every field, and CopyProfile copies
 * everything except Reserved1. SetProfileDefaults is checked for the fields common to all types,
 * each camera type's values and its firmware rules. Expected values are tables of Expect entries
 * built by F, which CheckAll reads back field by field. MarkedRecord fills fields with a marker
 * first, so a field a type leaves alone can be told from one it sets.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "camera/CameraInfo.h"
#include "app/ProfileRecord.h"

namespace {

using P = ProfileRecord;

// Pairs a pointer to an int member of ProfileRecord with the value expected there and the field's
// name for the failure message.
struct Expect {
  int P::*pField;
  int nValue;
  const char* pszName;
};
// F stringizes the field, so a failure names it.
#define F(field, value) \
  Expect { &P::field, value, #field }

// A record whose every byte-level field holds a marker, to see what the defaults touch.
ProfileRecord MarkedRecord(int nMark) {
  // Type 7 and firmware 123 differ from what the defaults write, so leftover values would show.
  ProfileRecord p;
  p.CameraType = 7;
  p.FirmwareRevision = 123;
  p.Reserved1 = nMark;
  p.VideoLength1 = p.VideoLength2 = nMark;
  p.VideoFrameRate1 = p.VideoFrameRate2 = nMark;
  p.VideoResolution1 = p.VideoResolution2 = nMark;
  p.PhotoSize = p.VideoOut = nMark;
  p.GSensor2 = p.Reserved2 = p.Reserved3 = p.Reserved4 = nMark;
  p.DateFormat = p.Webcam = p.ImgWhiteBal = nMark;
  // The gain table entry gets its own marker, which the defaults are expected to leave alone: its
  // g of 2 is checked afterwards.
  p.WBGainTable[3] = {1, 2, 3, 1};
  return p;
}

void CheckAll(const ProfileRecord& p, const std::vector<Expect>& expected, const std::string& what) {
  for (const Expect& e : expected) EXPECT_EQ(p.*e.pField, e.nValue) << what << ": " << e.pszName;
}

// The same red, green and blue gains for all three white-balance sets.
std::vector<Expect> Gains(int r, int g, int b) {
  return {F(ImgWhiteBalRed1, r), F(ImgWhiteBalGreen1, g), F(ImgWhiteBalBlue1, b),
          F(ImgWhiteBalRed2, r), F(ImgWhiteBalGreen2, g), F(ImgWhiteBalBlue2, b),
          F(ImgWhiteBalRed3, r), F(ImgWhiteBalGreen3, g), F(ImgWhiteBalBlue3, b)};
}

}  // namespace

// Placement new over a buffer filled with 0xAB shows the constructor itself writes zeros instead
// of relying on zeroed memory.
TEST(ProfileRecord, FreshRecordIsZero) {
  // Built over memory full of garbage: every field must come out zero all the same.
  alignas(ProfileRecord) unsigned char buffer[sizeof(ProfileRecord)];
  std::memset(buffer, 0xAB, sizeof(buffer));
  ProfileRecord* p = new (buffer) ProfileRecord;
  auto bytes = [](const void* pFrom, const void* pTo) {
    return std::string(static_cast<const char*>(pFrom), static_cast<const char*>(pTo));
  };
  // Collects CameraType and the bytes from FirmwareRevision through the end of WBGainTable; any
  // nonzero byte fails.
  const std::string fields =
      bytes(&p->CameraType, &p->CameraType + 1) + bytes(&p->FirmwareRevision, p->WBGainTable + kWbGainTableSize);
  EXPECT_EQ(fields.find_first_not_of('\0'), std::string::npos);
  EXPECT_TRUE(p->Name.IsEmpty());
  // Placement new needs the destructor called by hand; the buffer itself is not freed.
  p->~ProfileRecord();
}

// CopyProfile copies the name and the body of the record but leaves the destination's Reserved1.
TEST(ProfileRecord, CopyKeepsOnlyReserved1) {
  ProfileRecord src = MarkedRecord(9);
  src.Name = L"Beach";
  src.ResetWiFi = 1;
  std::memcpy(src.CustomID, "ABCDEFGHIJKLMNOP", 16);
  ProfileRecord dst;
  dst.Reserved1 = 5;
  CopyProfile(&src, &dst);
  EXPECT_EQ(dst.Reserved1, 5);
  EXPECT_EQ(dst.Name, CString(L"Beach"));
  // Once the two Reserved1 values agree, equal bytes show every other field in the range was
  // copied.
  src.Reserved1 = 5;
  auto body = [](const ProfileRecord& r) {
    return std::string(reinterpret_cast<const char*>(&r.FirmwareRevision),
                       reinterpret_cast<const char*>(r.WBGainTable + kWbGainTableSize));
  };
  EXPECT_EQ(body(dst), body(src));
  EXPECT_EQ(dst.CameraType, src.CameraType);
}

TEST(ProfileRecord, DefaultsCommonToEveryType) {
  ProfileRecord p = MarkedRecord(77);
  // For type NONE at firmware 0, the name and type are stored, FileName starts with REC_ and
  // CustomID is 16 zero bytes. Each listed field must also lose its marker of 77.
  SetProfileDefaults(&p, L"Name", FALSE, CAMERA_TYPE_NONE, 0);
  EXPECT_EQ(p.Name, CString(L"Name"));
  EXPECT_EQ(p.CameraType, CAMERA_TYPE_NONE);
  EXPECT_EQ(p.FirmwareRevision, 0);
  EXPECT_EQ(0, std::memcmp(p.FileName, "REC_", 4));
  EXPECT_EQ(std::string(p.CustomID, 16), std::string(16, '\0'));
  CheckAll(p,
           {F(TimeSync, 1), F(PowerOff, 1), F(RecordLED, 1), F(DateFormat, 0), F(Webcam, 0), F(ImgWhiteBal, 0),
            F(Reserved1, 0), F(Reserved2, 0), F(Reserved3, 0), F(Reserved4, 0), F(GSensor2, 0), F(FramerateFormat, 0)},
           "common");
  // The gain table belongs to the engines.
  EXPECT_EQ(p.WBGainTable[3].g, 2);
}

// Each case lists the values a type sets, plus fields it must leave at kMark; fields not listed
// are not checked.
TEST(ProfileRecord, DefaultsPerCameraType) {
  const int kMark = 77;  // fields a type leaves alone keep it
  struct Case {
    int nType;
    std::vector<Expect> values;
  };
  // Appends the shared gain expectations to a type's own list.
  auto join = [](std::vector<Expect> a, const std::vector<Expect>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // An unlisted number such as 99 must get VideoQuality2 3 and VideoOut 1, as ORVIAN2 does. RA32,
  // VELK5M, VELK4K, RA32S and RA32S_D leave some video fields at kMark.
  const Case cases[] = {
      {CAMERA_TYPE_NONE, join({F(PowerOffExtDelay, 0), F(ButtonOnDelay, 1), F(Frequency, 0), F(PhotoStamp, 1),
                               F(VideoLength1, 0), F(VideoLength2, 0), F(MotionTimeout, 0), F(AudioVolume1, 2),
                               F(VideoFrameRate1, 1), F(VideoFrameRate2, 0), F(VideoResolution2, 1), F(PhotoSize, 0),
                               F(VideoQuality1, 3), F(VideoAOV2, 2), F(VideoOut, 1), F(Metering, 2)},
                              Gains(256, 256, 256))},
      {CAMERA_TYPE_ORVIAN2, {F(VideoQuality2, 3), F(VideoOut, 1), F(ImgWhiteBalBlue3, 256)}},
      {99, {F(VideoQuality2, 3), F(VideoOut, 1)}},
      {CAMERA_TYPE_RI16,
       {F(VideoLength1, 3), F(PhotoSize, 1), F(VideoOut, 0), F(ImgExposure, 2), F(Frequency, 1),
        F(ImgWhiteBalRed1, 255), F(ImgWhiteBalBlue1, 255), F(ImgWhiteBalRed2, 0), F(ImgWhiteBalBlue3, 0),
        F(VideoQuality1, 1)}},
      {CAMERA_TYPE_ORVIAN, join({F(PowerOnDelay, 1), F(VideoLength2, 4), F(AudioVolume1, 1), F(VideoFrameRate1, 2),
                                 F(PowerOffExtDelay, 1), F(VideoAOV2, 2)},
                                Gains(256, 256, 256))},
      {CAMERA_TYPE_ORVIANPIRL, join({F(VideoOSD, 1), F(VideoFormat2, 2), F(AudioOnly1, 1), F(VideoResolution1, 1),
                                     F(ImgSharpness, 1), F(ImgExposure, 6), F(Metering, 1)},
                                    Gains(0, 0, 0))},
      {CAMERA_TYPE_ORVIANVELK, join({F(Beeper, 1), F(AudioOnly2, 2), F(VideoResolution1, 3), F(VideoResolution2, 4),
                                     F(WiFiKeepConnect1, 1), F(VideoFormat1, 2), F(Video1_Recording_LED, 0)},
                                    Gains(100, 64, 100))},
      {CAMERA_TYPE_ORVIANVELKL, join({F(Beeper, 1), F(VideoFormat1, 1), F(VideoFormat2, 1), F(MovieWDR2, 1),
                                      F(Video2_Saturation, 6), F(Video1_AE_Metering, 1), F(VideoResolution2, 4)},
                                     Gains(100, 64, 100))},
      {CAMERA_TYPE_RA32, join({F(LoopRecord1, 1), F(VideoQuality1, 0), F(VideoQuality2, 1), F(ImgContrast, 50),
                               F(VideoLength2, kMark), F(VideoFrameRate2, kMark), F(VideoResolution2, kMark)},
                              Gains(484, 256, 416))},
      {CAMERA_TYPE_VELK5M, join({F(PowerOnRecordExt, 1), F(VideoQuality2, 0), F(AudioVolume2, 1),
                                 F(VideoLength2, kMark), F(VideoResolution2, kMark)},
                                Gains(484, 256, 416))},
      {CAMERA_TYPE_VELK4K, join({F(PhotoStamp, 2), F(Beeper, 2), F(AudioVolume1, 3), F(VideoResolution2, 2),
                                 F(PhotoAutoExpose, 2), F(PowerOff, 1), F(Metering, 0), F(VideoFrameRate1, kMark),
                                 F(VideoResolution1, kMark), F(PhotoSize, kMark), F(VideoOut, kMark)},
                                Gains(0, 0, 0))},
      {CAMERA_TYPE_RA32S, join({F(Frequency, 1), F(ImgSaturation, 100), F(VideoLength2, kMark)}, Gains(484, 256, 416))},
      {CAMERA_TYPE_RA32S_D, {F(Frequency, 0), F(ImgSaturation, 100), F(VideoFrameRate2, kMark)}},
      {CAMERA_TYPE_ORVIANPIRL2,
       join({F(Frequency, 0), F(VideoResolution1, 2), F(PhotoSize, 2), F(ImgExposure, 100), F(PowerOffExtDelay, 2)},
            Gains(256, 256, 256))},
      {CAMERA_TYPE_ORVIAN1S,
       {F(Frequency, 1), F(PowerOffExtDelay, 0), F(ImgExposure, 50), F(PhotoSize, 2), F(PowerOnDelay, 0)}},
      {CAMERA_TYPE_ZXQ1, {F(Frequency, 1), F(PowerOffExtDelay, 0), F(ImgContrast, 50), F(PowerOnDelay, 1)}},
  };
  // Every case starts from a fresh marked record at firmware 0, so no case sees another's values.
  for (const Case& c : cases) {
    ProfileRecord p = MarkedRecord(kMark);
    SetProfileDefaults(&p, L"", FALSE, c.nType, 0);
    CheckAll(p, c.values, "type " + std::to_string(c.nType));
  }
}

// Cases come in pairs around a firmware threshold. For ORVIAN, PowerOffExtDelay is 1 up to 47, 2
// from 48 and 4 at 2035. From 2001, FramerateFormat becomes 1, VideoFrameRate1 3 and VideoAOV2 0.
TEST(ProfileRecord, FirmwareRules) {
  struct Case {
    int nType;
    long long nFirmware;
    std::vector<Expect> values;
  };
  const Case cases[] = {
      {CAMERA_TYPE_ORVIAN, 0, {F(PowerOffExtDelay, 1), F(FramerateFormat, 0)}},
      {CAMERA_TYPE_ORVIAN, 47, {F(PowerOffExtDelay, 1)}},
      {CAMERA_TYPE_ORVIAN, 48, {F(PowerOffExtDelay, 2)}},
      {CAMERA_TYPE_ORVIAN, 2000, {F(FramerateFormat, 0), F(VideoFrameRate1, 2), F(VideoAOV2, 2)}},
      {CAMERA_TYPE_ORVIAN,
       2001,
       {F(FramerateFormat, 1), F(VideoFrameRate1, 3), F(VideoAOV2, 0), F(PowerOffExtDelay, 2)}},
      {CAMERA_TYPE_ORVIAN, 2035, {F(PowerOffExtDelay, 4)}},
      {CAMERA_TYPE_ORVIANPIRL, 66, {F(ImgSharpness, 1), F(AudioOnly1, 1)}},
      {CAMERA_TYPE_ORVIANPIRL, 67, {F(ImgSharpness, 2), F(AudioOnly1, 1)}},
      {CAMERA_TYPE_ORVIANPIRL, 82, {F(AudioOnly1, 2), F(AudioOnly2, 2)}},
      {CAMERA_TYPE_ORVIANVELK, 2032, {F(PhotoStamp, 0), F(WiFiKeepConnect1, 1), F(ImgSharpness, 2)}},
      {CAMERA_TYPE_ORVIANVELK,
       2033,
       {F(PhotoStamp, 2), F(Video2_Recording_LED, 3), F(Video1_AE_Metering, 1), F(WiFiKeepConnect1, 0),
        F(ImgSharpness, 0), F(ImgExposure, 0)}},
      {CAMERA_TYPE_ORVIANVELKL, 2013, {F(VideoResolution1, 3), F(Video1_Sharpness, 2)}},
      {CAMERA_TYPE_ORVIANVELKL,
       2014,
       {F(PhotoStamp, 2), F(VideoFrameRate1, 1), F(VideoFrameRate2, 0), F(VideoResolution1, 0), F(VideoResolution2, 1),
        F(Video2_Exposure, 0), F(ImgSaturation, 0)}},
      {CAMERA_TYPE_VELK4K, 2000004003, {F(PhotoAutoExpose, 2)}},
      {CAMERA_TYPE_VELK4K, 2000004007, {F(PhotoAutoExpose, 4), F(PowerOff, 1), F(Metering, 0)}},
      {CAMERA_TYPE_VELK4K, 2000004008, {F(PowerOff, 2), F(VideoResolution2, 3), F(Metering, 1), F(VideoFrameRate2, 1)}},
      {CAMERA_TYPE_VELK4K, 2000005008, {F(VideoFrameRate2, 9)}},
      {CAMERA_TYPE_ORVIAN1S, 1019, {F(PowerOnDelay, 0)}},
      {CAMERA_TYPE_ORVIAN1S, 1020, {F(PowerOnDelay, 1)}},
  };
  for (const Case& c : cases) {
    // Starts from a zeroed record instead of a marked one.
    ProfileRecord p;
    SetProfileDefaults(&p, L"", FALSE, c.nType, c.nFirmware);
    // The firmware passed in is stored in the record.
    EXPECT_EQ(p.FirmwareRevision, c.nFirmware);
    CheckAll(p, c.values, "type " + std::to_string(c.nType) + " fw " + std::to_string(c.nFirmware));
  }
}

// With keep-type TRUE the record keeps its RA32 type and firmware 0, but takes the values and
// firmware rules of the camera passed in. 2040 is past the ORVIANVELK threshold of 2033, so
// PhotoStamp is 2, and LoopRecord1 stays 0 instead of RA32's 1.
TEST(ProfileRecord, KeepTypeTakesTheCurrentCamerasValues) {
  ProfileRecord p;
  p.CameraType = CAMERA_TYPE_RA32;
  SetProfileDefaults(&p, L"x", TRUE, CAMERA_TYPE_ORVIANVELK, 2040);
  EXPECT_EQ(p.CameraType, CAMERA_TYPE_RA32);
  EXPECT_EQ(p.FirmwareRevision, 0);
  EXPECT_EQ(p.Beeper, 1);       // Velk value
  EXPECT_EQ(p.PhotoStamp, 2);   // Velk firmware rule
  EXPECT_EQ(p.LoopRecord1, 0);  // not the #32 value
}
