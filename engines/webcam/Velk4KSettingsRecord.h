#pragma once
// The Velk 4K keeps every user setting in one text record, its settings file. Three layouts
// exist, chosen by the camera's firmware: versions 1 and 2 hold each value as an ASCII digit
// and the video size as one code; version 3 holds raw values and resolution and frame rate
// apart. The layouts are data: one list of fields, each with the versions that carry it.
#include <windows.h>

#include <vector>

#include "app/ProfileRecord.h"

namespace velk4k {

constexpr int kRecordSize = 239;
constexpr int kStampAt = 18;
constexpr int kStampLength = 14;
constexpr int kClockFlagAt = 34;
constexpr int kBodyAt = 39;
// Bytes that parsing turns from digits into values.
constexpr int kDigitsEnd = 139;

// Firmware thresholds, compared as signed 64-bit numbers.
constexpr long long kFirmware2004 = 2000004004;  // version 3 alone; nine AE steps from here
constexpr long long kFirmware2005 = 2000004005;  // version 2 from here
constexpr long long kFirmware2048 = 2000004008;  // table B and the late resolutions
constexpr long long kFirmware2500 = 2000005000;  // 30 s standby no longer limits the photo time-lapse
constexpr long long kFirmware2508 = 2000005008;  // version 3 again, table C and the late frame rates

enum class FieldKind {
  Plain,                 // the profile value's low byte
  VideoSize,             // the video-size code of the mode's resolution and frame rate
  BeepSound,             // Beeper: on or off
  Volume,                // Beeper: its level
  SleepTime,             // PowerOff: 1 and 2 as they are, else 0
  PowerOnRecord,         // PowerOnRecordExt 1 or 3
  PowerOnRecordAdapter,  // PowerOnRecordExt 2 or 3
  Ldc,                   // VideoLDC1 out, both modes in
};

// Version bits.
constexpr int kV1 = 1, kV2 = 2, kV3 = 4;

struct RecordField {
  const char* pszName;
  int nVersions;  // kV* bits
  FieldKind kind;
  int ProfileRecord::*pField;
  int nMode;  // 1 or 2 for a video-size field, else 0
};

// A field at its byte in one version.
struct PlacedField {
  const RecordField* pField;
  int nAt;
};

// The fields of a version in byte order, and where its request bytes lie.
struct RecordLayout {
  int nVersion;
  std::vector<PlacedField> fields;
  std::vector<int> separators;  // the first byte of each "##"
  int nFormatAt;                // -1: the version has no known format request
  int nResetAt;
};

const RecordLayout& GetRecordLayout(int nVersion);

// The value a field carries for the profile; a video-size code is -1 for a pair outside
// the firmware's table (bFallback: the resolution's first row instead).
int FieldValue(const RecordField& field, const ProfileRecord& profile, bool bFallback);

}  // namespace velk4k
