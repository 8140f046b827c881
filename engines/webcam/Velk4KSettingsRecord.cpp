// The Velk 4K settings record: layouts, video-size tables, building and parsing.
#include "engines/webcam/Velk4KSettingsRecord.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "camera/CameraInfo.h"
#include "engines/webcam/CMySettingsVelk4K.h"
#include "engines/webcam/WebcamParams.h"
#include "platform/system/Clock.h"

namespace velk4k {
namespace {

using R = ProfileRecord;
constexpr int kAll = kV1 | kV2 | kV3;
// These are versions 1 and 2, the layouts that store values as ASCII digits, so a row with this
// mask is left out of version 3's layout.
constexpr int kDigits = kV1 | kV2;

// A null name marks a "##" separator.
const RecordField kFields[] = {
    {"VideoSize_1", kDigits, FieldKind::VideoSize, &R::VideoResolution1, 1},
    {"VideoSize_1", kV3, FieldKind::Plain, &R::VideoResolution1, 0},
    {"VideoFrameRate_1", kV3, FieldKind::Plain, &R::VideoFrameRate1, 0},
    {"VideoMediaFormat_1", kAll, FieldKind::Plain, &R::VideoFormat1, 0},
    {"VideoRotate_1", kAll, FieldKind::Plain, &R::FlipVideo1, 0},
    {"VideoQuality_1", kAll, FieldKind::Plain, &R::VideoQuality1, 0},
    {"VideoRecVol_1", kAll, FieldKind::Plain, &R::AudioVolume1, 0},
    {"VideoRecLED_1", kAll, FieldKind::Plain, &R::Video1_Recording_LED, 0},
    {"VideoAEMode_1", kAll, FieldKind::Plain, &R::Video1_AutoExpose, 0},
    {"VideoEis_1", kDigits, FieldKind::Plain, &R::Video1_Stabilizer, 0},
    {"VideoEIS_1", kV3, FieldKind::Plain, &R::Video1_Stabilizer, 0},
    {"VideoSaveGyroData_1", kV3, FieldKind::Plain, &R::Video1_VideoSaveGyro, 0},
    {"VideoFileLength_1", kAll, FieldKind::Plain, &R::VideoLength1, 0},
    {"VideoLoopRecord_1", kAll, FieldKind::Plain, &R::LoopRecord1, 0},
    {"VideoSeamless_1", kV1, FieldKind::Plain, &R::Video1_Seamless, 0},
    {"VideoTimeLapseInterval_1", kAll, FieldKind::Plain, &R::VideoTimeLapse1, 0},
    {"VideoSlowMotion_1", kAll, FieldKind::Plain, &R::Video1_SlowMotion, 0},
    {"VideoFOV_1", kAll, FieldKind::Plain, &R::VideoAOV1, 0},
    {"VideoWDR_1", kAll, FieldKind::Plain, &R::MovieWDR1, 0},
    {"VideoAutoLowlight_1", kAll, FieldKind::Plain, &R::Video1_LowLight, 0},
    {"VideoStampMode_1", kAll, FieldKind::Plain, &R::TimeStamp1, 0},
    {"MotionDetect_1", kAll, FieldKind::Plain, &R::Video1_MotionDetect, 0},
    {"MotionDetectTimeout_1", kAll, FieldKind::Plain, &R::Video1_MotionTimeout, 0},
    {"MotionDetectSensitivity_1", kAll, FieldKind::Plain, &R::Video1_MotionSensitivity, 0},
    {nullptr, kAll, FieldKind::Plain, nullptr, 0},
    {"VideoSize_2", kDigits, FieldKind::VideoSize, &R::VideoResolution2, 2},
    {"VideoSize_2", kV3, FieldKind::Plain, &R::VideoResolution2, 0},
    {"VideoFrameRate_2", kV3, FieldKind::Plain, &R::VideoFrameRate2, 0},
    {"VideoMediaFormat_2", kAll, FieldKind::Plain, &R::VideoFormat2, 0},
    {"VideoRotate_2", kAll, FieldKind::Plain, &R::FlipVideo2, 0},
    {"VideoQuality_2", kAll, FieldKind::Plain, &R::VideoQuality2, 0},
    {"VideoRecVol_2", kAll, FieldKind::Plain, &R::AudioVolume2, 0},
    {"VideoRecLED_2", kAll, FieldKind::Plain, &R::Video2_Recording_LED, 0},
    {"VideoAEMode_2", kAll, FieldKind::Plain, &R::Video2_AutoExpose, 0},
    {"VideoEis_2", kAll, FieldKind::Plain, &R::Video2_Stabilizer, 0},
    {"VideoSaveGyroData_2", kV3, FieldKind::Plain, &R::Video2_VideoSaveGyro, 0},
    {"VideoFileLength_2", kAll, FieldKind::Plain, &R::VideoLength2, 0},
    {"VideoLoopRecord_2", kAll, FieldKind::Plain, &R::LoopRecord2, 0},
    {"VideoSeamless_2", kV1, FieldKind::Plain, &R::Video2_Seamless, 0},
    {"VideoTimeLapseInterval_2", kAll, FieldKind::Plain, &R::VideoTimeLapse2, 0},
    {"VideoSlowMotion_2", kAll, FieldKind::Plain, &R::Video2_SlowMotion, 0},
    {"VideoFOV_2", kAll, FieldKind::Plain, &R::VideoAOV2, 0},
    {"VideoWDR_2", kAll, FieldKind::Plain, &R::MovieWDR2, 0},
    {"VideoAutoLowlight_2", kAll, FieldKind::Plain, &R::Video2_LowLight, 0},
    {"VideoStampMode_2", kAll, FieldKind::Plain, &R::TimeStamp2, 0},
    {"MotionDetect_2", kAll, FieldKind::Plain, &R::Video2_MotionDetect, 0},
    {"MotionDetectTimeout_2", kAll, FieldKind::Plain, &R::Video2_MotionTimeout, 0},
    {"MotionDetectSensitivity_2", kAll, FieldKind::Plain, &R::Video2_MotionSensitivity, 0},
    {nullptr, kAll, FieldKind::Plain, nullptr, 0},
    {"PhotoSize", kAll, FieldKind::Plain, &R::PhotoSize, 0},
    {"PhotoRotate", kAll, FieldKind::Plain, &R::PhotoFlip, 0},
    {"PhotoAEMode", kAll, FieldKind::Plain, &R::PhotoAutoExpose, 0},
    {"PhotoTimeLapseInterval", kAll, FieldKind::Plain, &R::TimeLapse, 0},
    {"PhotoBurstMode", kAll, FieldKind::Plain, &R::PhotoBurst, 0},
    {"PhotoDelayTimer", kAll, FieldKind::Plain, &R::ShutterMode, 0},
    {"PhotoLongExposure", kAll, FieldKind::Plain, &R::PhotoLongExpose, 0},
    {"PhotoStampMode", kAll, FieldKind::Plain, &R::PhotoStamp, 0},
    {nullptr, kAll, FieldKind::Plain, nullptr, 0},
    {"TVOutMode", kAll, FieldKind::Plain, &R::VideoOut, 0},
    {"GSensorSense", kAll, FieldKind::Plain, &R::GSensor1, 0},
    {"LightFreq", kAll, FieldKind::Plain, &R::Frequency, 0},
    {"BeepSound", kAll, FieldKind::BeepSound, &R::Beeper, 0},
    {"Volume", kAll, FieldKind::Volume, &R::Beeper, 0},
    {"AEMetering", kAll, FieldKind::Plain, &R::Metering, 0},
    {"WBMode", kAll, FieldKind::Plain, &R::ImgWhiteBal, 0},
    {"EffectMode", kAll, FieldKind::Plain, &R::ImgColorSetting, 0},
    {"Sharpness", kAll, FieldKind::Plain, &R::ImgSharpness, 0},
    {"Saturation", kAll, FieldKind::Plain, &R::ImgSaturation, 0},
    {"Contrast", kAll, FieldKind::Plain, &R::ImgContrast, 0},
    {"LDC", kAll, FieldKind::Ldc, &R::VideoLDC1, 0},
    {"DateStyle", kAll, FieldKind::Plain, &R::DateFormat, 0},
    {"SleepTime", kDigits, FieldKind::SleepTime, &R::PowerOff, 0},
    {"AutoPowerOff", kV3, FieldKind::SleepTime, &R::PowerOff, 0},
    {"PowerOnRecord", kAll, FieldKind::PowerOnRecord, &R::PowerOnRecordExt, 0},
    {"PowerOnRecordAdapter", kAll, FieldKind::PowerOnRecordAdapter, &R::PowerOnRecordExt, 0},
    {"Language", kAll, FieldKind::Plain, &R::OSDLanguage, 0},
    {"ResetWiFiSetting", kAll, FieldKind::Plain, &R::ResetWiFi, 0},
};

// Builds one version's layout by walking kFields in table order and keeping the rows whose
// nVersions holds the version's bit (1, 2 or 4 for versions 1 to 3). Each kept field takes the
// next byte from kBodyAt, and each separator takes two bytes. Version 1 puts VideoSize_1 at 39,
// skips the two version-3 rows after it and puts VideoMediaFormat_1 at 40. Version 3 puts
// VideoSize_1 at 39, VideoFrameRate_1 at 40 and VideoMediaFormat_1 at 41.
RecordLayout MakeLayout(int nVersion) {
  const int nBit = 1 << (nVersion - 1);
  // Both request positions start at -1 and are set once the walk ends.
  RecordLayout layout{nVersion, {}, {}, -1, -1};
  int nAt = kBodyAt;
  for (const RecordField& field : kFields) {
    if (!(field.nVersions & nBit)) continue;
    if (!field.pszName) {
      // ProfileToRecord writes '#' into this byte and into the next one.
      layout.separators.push_back(nAt);
      nAt += 2;
      continue;
    }
    layout.fields.push_back({&field, nAt++});
  }
  // The requests follow the last field; which byte asks a version 3 camera to format its
  // card is not known, so that version has none.
  layout.nFormatAt = nVersion == 3 ? -1 : nAt;
  // The reset byte sits one past the format slot in every version, so on version 3 the byte at nAt
  // is assigned to nothing. Counting the table, the walk ends at 111 for version 1, 109 for
  // version 2 and 113 for version 3. That gives reset bytes 112, 110 and 114, all below
  // kDigitsEnd.
  layout.nResetAt = nAt + 1;
  return layout;
}

// Tables of (resolution, frame rate) pairs; a row's position is its video-size code.
const VideoSizeRow kTableA[] = {{0, 3}, {1, 3}, {2, 3}, {2, 2}, {2, 1}, {3, 1}, {3, 0}};
// TableFor serves table A below kFirmware2048 and table B from there up to kFirmware2508. In table
// B, code 3 is resolution 2 at frame rate 3.
const VideoSizeRow kTableB[] = {{0, 3}, {1, 3}, {1, 2}, {2, 3}, {2, 2}, {3, 3}, {3, 2}, {3, 1}, {4, 1}, {4, 0}};

// Table C: the frame rates 0 to n offered for each resolution of the late schemes.
std::vector<VideoSizeRow> MakeTableC() {
  // Resolution r gets the rates 0 to anLastRate[r], so the table has 6 + 8 + 8 + 10 + 11 + 11 = 54
  // rows. For example, resolution 1 at rate 0 is row 6.
  const int anLastRate[] = {5, 7, 7, 9, 10, 10};
  std::vector<VideoSizeRow> rows;
  for (int r = 0; r < 6; ++r)
    for (int f = 0; f <= anLastRate[r]; ++f) rows.push_back({r, f});
  return rows;
}

// Picks the table by firmware: table C from kFirmware2508, table B from kFirmware2048, and table A
// below that. The tables are function statics, built on the first call and shared afterwards.
const VideoSizeTable& TableFor(long long nRevision) {
  static const VideoSizeTable a(kTableA, static_cast<int>(std::size(kTableA)));
  static const VideoSizeTable b(kTableB, static_cast<int>(std::size(kTableB)));
  // c is declared before tableC, so it is built first, and being static it outlives the table
  // built over its data pointer.
  static const std::vector<VideoSizeRow> c = MakeTableC();
  static const VideoSizeTable tableC(c.data(), static_cast<int>(c.size()));
  if (nRevision >= kFirmware2508) return tableC;
  return nRevision >= kFirmware2048 ? b : a;
}

// The record starts with this text minus its terminator, 17 bytes at 0 to 16. That leaves byte 17
// zero before the time stamp at kStampAt.
const char kHead[] = "\"transID\":Velk3UI";

// Lays out the 39 bytes before the body. The record is zeroed and the header text written, leaving
// the 14-byte stamp slot at 18 to 31. Bytes 32 and 33 get fixed characters, with 33 set to '#' on
// version 3. Then come the clock flag at kClockFlagAt and four bytes at 35 to 38. Without time
// sync, the flag stays '0' and those four bytes stay "####".
void WriteHead(int nVersion, const ProfileRecord& p, BYTE* pRecord) {
  memset(pRecord, 0, kRecordSize);
  memcpy(pRecord, kHead, sizeof(kHead) - 1);
  pRecord[32] = ' ';
  pRecord[33] = nVersion == 3 ? '#' : ' ';
  pRecord[kClockFlagAt] = '0';
  memcpy(pRecord + 35, "####", 4);
  if (p.TimeSync != 1) return;
  // Every version carries the stamp with the clock request: a request without one would
  // ask the camera to set its clock to nothing.
  CMySettingsVelk4K::FormatTimeStamp(reinterpret_cast<char*>(pRecord + kStampAt));
  // Version 3 stores the flag as the raw value 1 and the others as the digit '1', matching how
  // each version stores its field values.
  pRecord[kClockFlagAt] = nVersion == 3 ? 1 : '1';
  // Versions 1 and 2 also replace the four bytes at 35 with " #0#", while version 3 keeps "####".
  if (nVersion != 3) memcpy(pRecord + 35, " #0#", 4);
}

}  // namespace

// All three layouts are built once, on the first call, and a version outside 1 to 3 gets version
// 1's layout.
const RecordLayout& GetRecordLayout(int nVersion) {
  static const RecordLayout layouts[3] = {MakeLayout(1), MakeLayout(2), MakeLayout(3)};
  return layouts[nVersion >= 1 && nVersion <= 3 ? nVersion - 1 : 0];
}

// Turns a profile value into the value its record byte carries, before any digit offset is added.
// Beeper is split over two fields: Beeper 0 gives beep 0 and volume 0, and Beeper 3 gives beep 1
// and volume 2. PowerOnRecordExt is split the same way: 1 sets only the record byte, 2 only the
// adapter byte, and 3 sets both. RecordToProfile joins the halves back together.
int FieldValue(const RecordField& field, const ProfileRecord& p, bool bFallback) {
  const int nValue = p.*field.pField;
  switch (field.kind) {
    // A video-size field ignores the value behind pField and encodes the resolution and frame rate
    // of the mode chosen by nMode.
    case FieldKind::VideoSize: {
      const bool bMode1 = field.nMode == 1;
      return CMySettingsVelk4K::MakeVideoSizeCode(p.FirmwareRevision, bMode1 ? p.VideoResolution1 : p.VideoResolution2,
                                                  bMode1 ? p.VideoFrameRate1 : p.VideoFrameRate2, bFallback);
    }
    case FieldKind::BeepSound:
      return nValue >= 1 ? 1 : 0;
    case FieldKind::Volume:
      return nValue >= 1 ? nValue - 1 : 0;
    // PowerOff values other than 1 and 2, such as 3 or -1, go out as 0.
    case FieldKind::SleepTime:
      return nValue == 1 || nValue == 2 ? nValue : 0;
    case FieldKind::PowerOnRecord:
      return nValue == 1 || nValue == 3 ? 1 : 0;
    case FieldKind::PowerOnRecordAdapter:
      return nValue == 2 || nValue == 3 ? 1 : 0;
    case FieldKind::Plain:
    case FieldKind::Ldc:
      break;
  }
  return nValue;
}

}  // namespace velk4k

using namespace velk4k;

// Fills kRecordSize bytes: first the head, then each field of the version's layout at its byte,
// then the '##' separators. Returns -1 if either pointer is null and 0 otherwise. The format and
// reset request bytes are not written here, so they stay zero from WriteHead.
int CMySettingsVelk4K::ProfileToRecord(int nVersion, const ProfileRecord* pProfile, BYTE* pRecord) {
  if (!pProfile || !pRecord) return -1;
  const RecordLayout& layout = GetRecordLayout(nVersion);
  WriteHead(layout.nVersion, *pProfile, pRecord);
  // Versions 1 and 2 add '0' to every value, so a quality of 2 becomes the character '2' (0x32),
  // while version 3 stores the 2 itself.
  const BYTE nDigit = layout.nVersion == 3 ? 0 : '0';
  for (const PlacedField& f : layout.fields)
    pRecord[f.nAt] = static_cast<BYTE>(FieldValue(*f.pField, *pProfile, true) + nDigit);
  for (int nAt : layout.separators) pRecord[nAt] = pRecord[nAt + 1] = '#';
  return 0;
}

// The three numbered entry points only fix the version passed to ProfileToRecord.
int CMySettingsVelk4K::ProfileToRecordV1(const ProfileRecord* pProfile, BYTE* pRecord) {
  return ProfileToRecord(1, pProfile, pRecord);
}
int CMySettingsVelk4K::ProfileToRecordV2(const ProfileRecord* pProfile, BYTE* pRecord) {
  return ProfileToRecord(2, pProfile, pRecord);
}
int CMySettingsVelk4K::ProfileToRecordV3(const ProfileRecord* pProfile, BYTE* pRecord) {
  return ProfileToRecord(3, pProfile, pRecord);
}

// Parses a record of the given version into the profile, returning -1 on a null pointer and 1
// otherwise. The caller must set FirmwareRevision first, since video-size codes are split with
// that firmware's table. Fields the layout lacks keep their profile values, except Beeper and
// PowerOnRecordExt, which are always rebuilt.
int CMySettingsVelk4K::RecordToProfile(int nVersion, BYTE* pRecord, ProfileRecord* pProfile) {
  if (!pProfile || !pRecord) return -1;
  // The record is changed in place. Each byte from kBodyAt up to kDigitsEnd that reads 0x30 or
  // more as a signed char loses 0x30, so '5' becomes 5. The '#' separators (0x23), lower raw
  // values and bytes of 0x80 or more are left alone.
  for (int i = kBodyAt; i < kDigitsEnd; ++i)
    if (static_cast<signed char>(pRecord[i]) >= 0x30) pRecord[i] -= 0x30;
  ProfileRecord& p = *pProfile;
  // Beeper and PowerOnRecordExt each come from two bytes, so their halves are gathered during the
  // loop and combined after it. A half the layout lacks counts as 0.
  int nBeep = 0, nVolume = 0, nRecord = 0, nAdapter = 0;
  for (const PlacedField& f : GetRecordLayout(nVersion).fields) {
    // The byte is read as signed, so 0xFF gives -1 rather than 255.
    const int nByte = static_cast<signed char>(pRecord[f.nAt]);
    switch (f.pField->kind) {
      case FieldKind::VideoSize: {
        int* pnResolution = f.pField->nMode == 1 ? &p.VideoResolution1 : &p.VideoResolution2;
        int* pnFrameRate = f.pField->nMode == 1 ? &p.VideoFrameRate1 : &p.VideoFrameRate2;
        // A code outside the firmware's table sets both indexes to 0.
        SplitVideoSizeCode(p.FirmwareRevision, nByte, pnResolution, pnFrameRate);
        break;
      }
      case FieldKind::BeepSound:
        nBeep = nByte;
        break;
      case FieldKind::Volume:
        nVolume = nByte;
        break;
      case FieldKind::SleepTime:
        // SleepTime in versions 1 and 2 and AutoPowerOff in version 3 both land here.
        p.PowerOff = nByte == 1 || nByte == 2 ? nByte : 0;
        break;
      case FieldKind::PowerOnRecord:
        nRecord = nByte;
        break;
      case FieldKind::PowerOnRecordAdapter:
        nAdapter = nByte;
        break;
      case FieldKind::Ldc:
        // One byte carries lens correction for both modes.
        p.VideoLDC1 = p.VideoLDC2 = nByte;
        break;
      case FieldKind::Plain:
        p.*f.pField->pField = nByte;
        break;
    }
  }
  // This undoes FieldValue's split: beep 1 with volume 2 gives Beeper 3, and beep 0 gives 0
  // whatever the volume.
  p.Beeper = nBeep <= 0 ? 0 : nVolume + 1;
  // Adapter 1 with record 1 gives 3, and adapter 1 with record 0 gives 2. Any other adapter byte
  // takes the record byte as it is.
  p.PowerOnRecordExt = nAdapter == 1 ? (nRecord > 0 ? 3 : 2) : nRecord;
  return 1;
}

int CMySettingsVelk4K::RecordToProfileV1(BYTE* pRecord, ProfileRecord* pProfile) {
  return RecordToProfile(1, pRecord, pProfile);
}
int CMySettingsVelk4K::RecordToProfileV2(BYTE* pRecord, ProfileRecord* pProfile) {
  return RecordToProfile(2, pRecord, pProfile);
}
int CMySettingsVelk4K::RecordToProfileV3(BYTE* pRecord, ProfileRecord* pProfile) {
  return RecordToProfile(3, pRecord, pProfile);
}

// Maps firmware to a record version. Below kFirmware2004 it is version 1, exactly kFirmware2004 is
// version 3, and anything between that and kFirmware2508 is version 2. From kFirmware2508 it is
// version 3 again, and without camera info the answer is 1.
int CMySettingsVelk4K::GetRecordVersion(const CameraInfo* pInfo) {
  if (!pInfo) return 1;
  const long long n = pInfo->nFirmwareVersion;
  if (n < kFirmware2004) return 1;
  if (n == kFirmware2004 || n >= kFirmware2508) return 3;
  return 2;
}

// Writes the local time, moved ahead by kVelk4KClockLead, as 14 digits: year, month, day, hour,
// minute and second. Only kStampLength bytes are copied, with no terminator, so the byte after the
// stamp slot is not touched.
void CMySettingsVelk4K::FormatTimeStamp(char* pDest) {
  const SYSTEMTIME t = LocalTimeAhead(kVelk4KClockLead);
  char sz[32];
  snprintf(sz, sizeof(sz), "%04d%02d%02d%02d%02d%02d", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
  memcpy(pDest, sz, kStampLength);
}

// Splits a table A or B code into resolution and frame rate and returns 1. For late firmware, or
// for a code outside the table, it returns 0 with both set to 0. On table A, code 4 gives
// resolution 2 at rate 1.
int CMySettingsVelk4K::SplitVideoSizeCode(long long nRevision, int nCode, int* pnResolution, int* pnFrameRate) {
  *pnResolution = *pnFrameRate = 0;
  // Records of the late firmware carry the two indexes themselves.
  if (nRevision >= kFirmware2508) return 0;
  const VideoSizeTable& table = TableFor(nRevision);
  if (nCode < 0 || nCode >= table.Rows()) return 0;
  table.SplitVideoSizeCode(nCode, pnResolution, pnFrameRate);
  return 1;
}

int CMySettingsVelk4K::MakeVideoSizeCode(long long nRevision, int nResolution, int nFrameRate, BOOL bFallback) {
  // From kFirmware2508 the code is taken from table B rather than table C; below that, the
  // firmware's own table is used.
  const VideoSizeTable& table = TableFor(nRevision < kFirmware2508 ? nRevision : kFirmware2048);
  return table.MakeVideoSizeCode(nResolution, nFrameRate, bFallback != FALSE);
}

// Returns the frame rate of the resolution's first row in table A or B, or of its last row in
// table C, or -1 if the resolution has no row. Table A gives rate 3 for resolution 2, and table C
// gives 9 for resolution 3, its anLastRate entry.
int CMySettingsVelk4K::GetDefaultFrameRate(long long nRevision, int nResolution) {
  const VideoSizeTable& table = TableFor(nRevision);
  int nFound = -1;
  // The late table offers every rate up to a resolution's highest: take that one.
  const bool bHighest = nRevision >= kFirmware2508;
  for (int i = 0; i < table.Rows(); ++i) {
    int r = 0, f = 0;
    table.SplitVideoSizeCode(i, &r, &f);
    if (r != nResolution) continue;
    nFound = f;
    // Tables A and B list each resolution's rows with the rate index falling, so the first match
    // is the largest index.
    if (!bHighest) break;
  }
  return nFound;
}

// An exact lookup with no fallback, giving -1 when the pair is not a row, for example resolution 0
// at rate 2 on table A. Unlike MakeVideoSizeCode, late firmware is looked up in table C.
int CMySettingsVelk4K::FindVideoSizeCode(long long nRevision, int nResolution, int nFrameRate) {
  return TableFor(nRevision).MakeVideoSizeCode(nResolution, nFrameRate, false);
}
