/*
 * Fills a profile record with the default settings for a camera type and firmware, and copies
 * records. SetProfileDefaults first resets the record, keeping its identity, the white-balance
 * gain table and eight fields that only a type row sets. It then applies three layers in order:
 * the common defaults, the current camera type's row, and each matching firmware rule. Each layer
 * is a list of member-pointer and value pairs applied by assignment. A later entry for the same
 * field therefore overrides an earlier one, whether it comes later in the same list or in a later
 * layer.
 */
#include "app/ProfileRecord.h"

#include <climits>
#include <cstring>
#include <vector>

#include "camera/CameraInfo.h"

const wchar_t* const kProfileCameraValues = L"Camera values";

void CopyProfile(const ProfileRecord* pSource, ProfileRecord* pDest) {
  if (!pSource || !pDest || pSource == pDest) return;
  // Copies the whole record but keeps the destination's Reserved1. Null pointers and a copy onto
  // itself do nothing.
  const int nKeep = pDest->Reserved1;
  *pDest = *pSource;
  pDest->Reserved1 = nKeep;
}

namespace {

using P = ProfileRecord;

// One assignment in a defaults list: the int member and the value it receives.
struct FieldValue {
  int P::*pField;
  int nValue;
};
using FieldValues = std::vector<FieldValue>;

// Joins two lists with b after a. Because Apply assigns in order, b's entries win for any field
// both lists set. TypeOrvian1S relies on this to replace the Pirl2 row's Frequency 0 with 1 and
// its image levels of 100 with 50.
FieldValues operator+(FieldValues a, const FieldValues& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Gives all three white-balance gain sets one red, green and blue triple; for example, Gains(256,
// 256, 256) writes 256 to all nine fields.
FieldValues Gains(int r, int g, int b) {
  return {{&P::ImgWhiteBalRed1, r}, {&P::ImgWhiteBalGreen1, g}, {&P::ImgWhiteBalBlue1, b},
          {&P::ImgWhiteBalRed2, r}, {&P::ImgWhiteBalGreen2, g}, {&P::ImgWhiteBalBlue2, b},
          {&P::ImgWhiteBalRed3, r}, {&P::ImgWhiteBalGreen3, g}, {&P::ImgWhiteBalBlue3, b}};
}

// One level for sharpness, exposure, contrast and saturation; exposure priority is not included.
FieldValues ImageLevels(int n) {
  return {{&P::ImgSharpness, n}, {&P::ImgExposure, n}, {&P::ImgContrast, n}, {&P::ImgSaturation, n}};
}

// Values every record starts from; all other fields are zero.
const FieldValues& CommonDefaults() {
  // Applied before any type's row, so these values stand only where the type row does not set the
  // same field. For example, TypeNone replaces Frequency 1 here with 0.
  static const FieldValues kValues = {
      {&P::TimeSync, 1},  {&P::PowerOff, 1},      {&P::PowerOffExtDelay, 2}, {&P::Frequency, 1},
      {&P::RecordLED, 1}, {&P::MotionTimeout, 2}, {&P::VideoQuality1, 1},    {&P::VideoQuality2, 1},
  };
  return kValues;
}

// The first row also serves cameras without a type of their own (none, Orvian2, unknown).
FieldValues TypeNone() {
  // Serves row 0, row 3 and any type number outside the table.
  return FieldValues{
             {&P::PowerOffExtDelay, 0}, {&P::ButtonOnDelay, 1},   {&P::ButtonOffDelay, 1},   {&P::Frequency, 0},
             {&P::PhotoStamp, 1},       {&P::VideoLength1, 0},    {&P::VideoLength2, 0},     {&P::MotionTimeout, 0},
             {&P::TimeStamp1, 1},       {&P::TimeStamp2, 1},      {&P::AudioVolume1, 2},     {&P::AudioVolume2, 2},
             {&P::VideoFrameRate1, 1},  {&P::VideoFrameRate2, 0}, {&P::VideoResolution1, 0}, {&P::VideoResolution2, 1},
             {&P::VideoCodec1, 1},      {&P::VideoCodec2, 1},     {&P::PhotoSize, 0},        {&P::VideoQuality1, 3},
             {&P::VideoQuality2, 3},    {&P::VideoAOV1, 1},       {&P::VideoAOV2, 2},        {&P::VideoOut, 1},
             {&P::Metering, 2}} +
         Gains(256, 256, 256);
}

// Only the first gain set gets 255; gain sets 2 and 3 keep the values the reset left.
FieldValues TypeRi16() {
  return {
      {&P::VideoLength1, 3},      {&P::VideoLength2, 3},        {&P::MotionSensitivity, 1}, {&P::AudioVolume1, 2},
      {&P::AudioVolume2, 2},      {&P::VideoFrameRate1, 0},     {&P::VideoFrameRate2, 1},   {&P::VideoResolution1, 0},
      {&P::VideoResolution2, 1},  {&P::PhotoSize, 1},           {&P::VideoAOV1, 1},         {&P::VideoAOV2, 2},
      {&P::VideoOut, 0},          {&P::ImgExposure, 2},         {&P::ImgContrast, 2},       {&P::ImgSaturation, 2},
      {&P::ImgWhiteBalRed1, 255}, {&P::ImgWhiteBalGreen1, 255}, {&P::ImgWhiteBalBlue1, 255}};
}

FieldValues TypeOrvian() {
  return FieldValues{{&P::PowerOnDelay, 1},      {&P::VideoLength1, 4},    {&P::VideoLength2, 4},
                     {&P::MotionSensitivity, 1}, {&P::AudioVolume1, 1},    {&P::AudioVolume2, 1},
                     {&P::VideoFrameRate1, 2},   {&P::VideoFrameRate2, 1}, {&P::VideoResolution1, 0},
                     {&P::VideoResolution2, 1},  {&P::PhotoSize, 0},       {&P::VideoAOV1, 1},
                     {&P::VideoAOV2, 2},         {&P::VideoOut, 0}} +
         Gains(256, 256, 256);
}

// Sets no gains, so every gain field keeps its reset value; 12 of the 15 rows set all nine gains.
FieldValues TypePirl() {
  return {{&P::Frequency, 0},       {&P::VideoOSD, 1},         {&P::VideoLength1, 1},     {&P::VideoLength2, 1},
          {&P::PhotoOSD, 1},        {&P::VideoFormat1, 2},     {&P::VideoFormat2, 2},     {&P::TimeStamp1, 2},
          {&P::TimeStamp2, 2},      {&P::AudioOnly1, 1},       {&P::AudioOnly2, 1},       {&P::VideoFrameRate1, 2},
          {&P::VideoFrameRate2, 1}, {&P::VideoResolution1, 1}, {&P::VideoResolution2, 2}, {&P::PhotoSize, 0},
          {&P::PhotoQuality, 2},    {&P::VideoOut, 0},         {&P::Metering, 1},         {&P::ImgSharpness, 1},
          {&P::ImgExposure, 6},     {&P::ImgSaturation, 6}};
}

// Its gains of 100, 64, 100 differ from the 256 triple that most other rows use.
FieldValues TypeVelk() {
  return FieldValues{
             {&P::PowerOffExtDelay, 0}, {&P::Frequency, 0},       {&P::Beeper, 1},          {&P::VideoOSD, 1},
             {&P::VideoLength1, 1},     {&P::VideoLength2, 1},    {&P::PhotoOSD, 1},        {&P::VideoFormat1, 2},
             {&P::VideoFormat2, 2},     {&P::TimeStamp1, 2},      {&P::TimeStamp2, 2},      {&P::AudioOnly1, 2},
             {&P::AudioOnly2, 2},       {&P::VideoFrameRate1, 2}, {&P::VideoFrameRate2, 1}, {&P::VideoResolution1, 3},
             {&P::VideoResolution2, 4}, {&P::PhotoSize, 0},       {&P::PhotoQuality, 2},    {&P::WiFiKeepConnect1, 1},
             {&P::VideoOut, 0},         {&P::Metering, 1},        {&P::ImgSharpness, 2},    {&P::ImgExposure, 6},
             {&P::ImgSaturation, 6}} +
         Gains(100, 64, 100);
}

// Starts from the whole Velk row and adds the per-mode fields. VideoFormat1 and VideoFormat2 end
// at 1 because these entries come after the Velk row's value of 2.
FieldValues TypeVelkL() {
  return TypeVelk() + FieldValues{{&P::Video1_Recording_LED, 3},
                                  {&P::Video2_Recording_LED, 3},
                                  {&P::MovieWDR1, 1},
                                  {&P::MovieWDR2, 1},
                                  {&P::Video1_Sharpness, 2},
                                  {&P::Video2_Sharpness, 2},
                                  {&P::Video1_Exposure, 6},
                                  {&P::Video2_Exposure, 6},
                                  {&P::Video1_Saturation, 6},
                                  {&P::Video2_Saturation, 6},
                                  {&P::Video1_AE_Metering, 1},
                                  {&P::Video2_AE_Metering, 1},
                                  {&P::VideoFormat1, 1},
                                  {&P::VideoFormat2, 1}};
}

// #32 and Velk 5M leave the second video mode as it was.
FieldValues TypeRa32() {
  // Its image levels of 50 and gains of 484, 256, 416 are the same as those of the Velk 5M row.
  return FieldValues{{&P::Frequency, 0},         {&P::PhotoStamp, 1},      {&P::VideoLength1, 0},
                     {&P::MotionSensitivity, 1}, {&P::TimeStamp1, 1},      {&P::AudioVolume1, 2},
                     {&P::LoopRecord1, 1},       {&P::VideoFrameRate1, 0}, {&P::VideoResolution1, 0},
                     {&P::PhotoSize, 0},         {&P::VideoQuality1, 0},   {&P::VideoOut, 0}} +
         ImageLevels(50) + Gains(484, 256, 416);
}

FieldValues TypeVelk5M() {
  return FieldValues{{&P::PowerOnRecordExt, 1}, {&P::Frequency, 0},         {&P::PhotoStamp, 1},
                     {&P::VideoLength1, 0},     {&P::MotionSensitivity, 1}, {&P::TimeStamp1, 1},
                     {&P::TimeStamp2, 1},       {&P::AudioVolume1, 1},      {&P::AudioVolume2, 1},
                     {&P::VideoFrameRate1, 0},  {&P::VideoResolution1, 0},  {&P::PhotoSize, 0},
                     {&P::VideoQuality1, 0},    {&P::VideoQuality2, 0},     {&P::VideoOut, 0}} +
         ImageLevels(50) + Gains(484, 256, 416);
}

// The Velk 4K leaves video mode 1's frame rate and resolution, the photo size and video out.
FieldValues TypeVelk4K() {
  // Sets no gains and no ImgExposure, so those keep their reset values.
  return {{&P::Frequency, 0},
          {&P::PhotoStamp, 2},
          {&P::Beeper, 2},
          {&P::VideoLength1, 2},
          {&P::VideoLength2, 2},
          {&P::Video1_Recording_LED, 1},
          {&P::Video2_Recording_LED, 1},
          {&P::TimeStamp1, 2},
          {&P::TimeStamp2, 2},
          {&P::AudioVolume1, 3},
          {&P::AudioVolume2, 3},
          {&P::VideoFrameRate2, 1},
          {&P::VideoResolution2, 2},
          {&P::Video1_AutoExpose, 4},
          {&P::Video2_AutoExpose, 4},
          {&P::PhotoAutoExpose, 2},
          {&P::ImgSharpness, 4},
          {&P::ImgContrast, 4},
          {&P::ImgSaturation, 4}};
}

// Serves row 10. Row 11 is this row plus Frequency 0, since this row leaves Frequency at the
// common default of 1.
FieldValues TypeRa32S() {
  return FieldValues{{&P::PhotoStamp, 1},   {&P::VideoLength1, 0},    {&P::TimeStamp1, 1},
                     {&P::AudioVolume1, 1}, {&P::VideoFrameRate1, 0}, {&P::VideoResolution1, 0},
                     {&P::PhotoSize, 0},    {&P::VideoQuality1, 0},   {&P::VideoOut, 0}} +
         ImageLevels(100) + Gains(484, 256, 416);
}

FieldValues TypePirl2() {
  return FieldValues{
             {&P::Frequency, 0},       {&P::PhotoStamp, 1},      {&P::VideoLength1, 0},     {&P::VideoLength2, 0},
             {&P::TimeStamp1, 1},      {&P::TimeStamp2, 1},      {&P::AudioVolume1, 1},     {&P::AudioVolume2, 1},
             {&P::VideoFrameRate1, 0}, {&P::VideoFrameRate2, 1}, {&P::VideoResolution1, 2}, {&P::VideoResolution2, 0},
             {&P::PhotoSize, 2},       {&P::VideoQuality1, 0},   {&P::VideoQuality2, 0},    {&P::VideoOut, 0}} +
         ImageLevels(100) + Gains(256, 256, 256);
}

// Serves rows 13 and 14. Row 14 adds PowerOnDelay 1 for every firmware, whereas row 13 gets it
// only from firmware 1020 on, through the firmware rules.
FieldValues TypeOrvian1S() {
  return TypePirl2() + FieldValues{{&P::Frequency, 1}, {&P::PowerOffExtDelay, 0}} + ImageLevels(50);
}

// Built once, on first call. Each row's position is the camera type number it serves, as the
// trailing numbers show.
const FieldValues& TypeDefaults(int nCameraType) {
  static const std::vector<FieldValues> kTable = {
      TypeNone(),                                           // 0
      TypeRi16(),                                           // 1
      TypeOrvian(),                                         // 2
      TypeNone(),                                           // 3
      TypePirl(),                                           // 4
      TypeVelk(),                                           // 5
      TypeVelkL(),                                          // 6
      TypeRa32(),                                           // 7
      TypeVelk5M(),                                         // 8
      TypeVelk4K(),                                         // 9
      TypeRa32S(),                                          // 10
      TypeRa32S() + FieldValues{{&P::Frequency, 0}},        // 11
      TypePirl2(),                                          // 12
      TypeOrvian1S(),                                       // 13
      TypeOrvian1S() + FieldValues{{&P::PowerOnDelay, 1}},  // 14
  };
  // A negative type, or one at or past the row count (such as -1 or 15), falls back to row 0.
  if (nCameraType < 0 || nCameraType >= static_cast<int>(kTable.size())) return kTable[0];
  return kTable[static_cast<size_t>(nCameraType)];
}

// Values that depend on the firmware, applied in this order after the type's values.
struct FirmwareRule {
  // Compared with the current camera type passed to SetProfileDefaults, not with the record's own
  // type.
  int nCameraType;
  long long nFrom;  // inclusive bounds of the firmware version number
  long long nTo;
  // Applied over the type row when the current firmware lies within the bounds.
  FieldValues values;
};

const std::vector<FirmwareRule>& FirmwareRules() {
  // Rules of the same type can overlap, and all matching rules apply in list order. For example, a
  // CAMERA_TYPE_ORVIAN at firmware 2035 gets PowerOffExtDelay 4, VideoFrameRate1 3 and VideoAOV2
  // 0. A CAMERA_TYPE_VELK4K at 2000005008 passes three rules and ends with VideoFrameRate2 9
  // instead of the previous rule's 1. A firmware of 0 still matches a lower bound of LLONG_MIN, so
  // an Orvian with firmware 0 gets PowerOffExtDelay 1.
  static const std::vector<FirmwareRule> kRules = {
      {CAMERA_TYPE_ORVIAN, LLONG_MIN, 47, {{&P::PowerOffExtDelay, 1}}},
      {CAMERA_TYPE_ORVIAN, 2035, LLONG_MAX, {{&P::PowerOffExtDelay, 4}}},
      {CAMERA_TYPE_ORVIAN, 2001, LLONG_MAX, {{&P::VideoFrameRate1, 3}, {&P::VideoAOV2, 0}}},
      {CAMERA_TYPE_ORVIANPIRL, 82, LLONG_MAX, {{&P::AudioOnly1, 2}, {&P::AudioOnly2, 2}}},
      {CAMERA_TYPE_ORVIANPIRL, 67, LLONG_MAX, {{&P::ImgSharpness, 2}}},
      {CAMERA_TYPE_ORVIANVELK,
       2033,
       LLONG_MAX,
       {{&P::PhotoStamp, 2},
        {&P::Video1_Recording_LED, 3},
        {&P::Video2_Recording_LED, 3},
        {&P::Video1_AE_Metering, 1},
        {&P::Video2_AE_Metering, 1},
        {&P::WiFiKeepConnect1, 0},
        {&P::ImgSharpness, 0},
        {&P::ImgExposure, 0},
        {&P::ImgSaturation, 0}}},
      {CAMERA_TYPE_ORVIANVELKL,
       2014,
       LLONG_MAX,
       {{&P::PhotoStamp, 2},
        {&P::VideoFrameRate1, 1},
        {&P::VideoFrameRate2, 0},
        {&P::VideoResolution1, 0},
        {&P::VideoResolution2, 1},
        {&P::WiFiKeepConnect1, 0},
        {&P::Video1_Sharpness, 0},
        {&P::Video2_Sharpness, 0},
        {&P::Video1_Exposure, 0},
        {&P::Video2_Exposure, 0},
        {&P::Video1_Saturation, 0},
        {&P::Video2_Saturation, 0},
        {&P::ImgSharpness, 0},
        {&P::ImgExposure, 0},
        {&P::ImgSaturation, 0}}},
      {CAMERA_TYPE_VELK4K, 2000004004, LLONG_MAX, {{&P::PhotoAutoExpose, 4}}},
      {CAMERA_TYPE_VELK4K,
       2000004008,
       LLONG_MAX,
       {{&P::PowerOff, 2}, {&P::VideoResolution2, 3}, {&P::Metering, 1}, {&P::VideoFrameRate2, 1}}},
      {CAMERA_TYPE_VELK4K, 2000005008, LLONG_MAX, {{&P::VideoFrameRate2, 9}}},
      {CAMERA_TYPE_ORVIAN1S, 1020, LLONG_MAX, {{&P::PowerOnDelay, 1}}},
  };
  return kRules;
}

// Assigns in list order, so a field listed twice keeps the later value.
void Apply(ProfileRecord* p, const FieldValues& values) {
  for (const FieldValue& v : values) p->*v.pField = v.nValue;
}

// Clears every setting except those that only the camera type sets, so that a type
// without its own value for them leaves them as they were.
void ClearCommonFields(ProfileRecord* p) {
  // These eight survive the reset, so a type row that does not set them inherits what the record
  // held before; the Velk 4K's mode 1 frame rate and resolution are an example.
  static int P::*const kTypeOnly[] = {&P::VideoLength1,    &P::VideoLength2,     &P::VideoFrameRate1,
                                      &P::VideoFrameRate2, &P::VideoResolution1, &P::VideoResolution2,
                                      &P::PhotoSize,       &P::VideoOut};
  int kept[sizeof(kTypeOnly) / sizeof(kTypeOnly[0])];
  for (size_t i = 0; i < sizeof(kTypeOnly) / sizeof(kTypeOnly[0]); ++i) kept[i] = p->*kTypeOnly[i];

  // Starts from a default-constructed record and carries over the name, camera type, firmware
  // revision and the white-balance gain table. Every other field takes the default-constructed
  // value.
  ProfileRecord cleared;
  cleared.Name = p->Name;
  cleared.CameraType = p->CameraType;
  cleared.FirmwareRevision = p->FirmwareRevision;
  std::memcpy(cleared.WBGainTable, p->WBGainTable, sizeof(p->WBGainTable));
  *p = cleared;
  // Puts the saved type-only values back over the reset record.
  for (size_t i = 0; i < sizeof(kTypeOnly) / sizeof(kTypeOnly[0]); ++i) p->*kTypeOnly[i] = kept[i];
}

}  // namespace

// The type row and the firmware rules follow nCurrentCameraType and nCurrentFirmware, not the
// record's own type. With bKeepType, a record of another type therefore still receives the current
// camera's values.
void SetProfileDefaults(ProfileRecord* pRecord, CString strName, BOOL bKeepType, int nCurrentCameraType,
                        long long nCurrentFirmware) {
  if (!pRecord) return;
  pRecord->Name = strName;
  if (!bKeepType) pRecord->CameraType = nCurrentCameraType;
  pRecord->FirmwareRevision = 0;
  // The record keeps the current firmware only when its type matches the current camera; a
  // firmware of 0 or below leaves the revision at 0.
  if (pRecord->CameraType == nCurrentCameraType && nCurrentFirmware >= 1) pRecord->FirmwareRevision = nCurrentFirmware;

  ClearCommonFields(pRecord);
  Apply(pRecord, CommonDefaults());
  // Writes only the first four bytes; the rest of FileName keeps whatever the reset left.
  std::memcpy(pRecord->FileName, "REC_", 4);

  Apply(pRecord, TypeDefaults(nCurrentCameraType));
  for (const FirmwareRule& rule : FirmwareRules()) {
    if (rule.nCameraType == nCurrentCameraType && nCurrentFirmware >= rule.nFrom && nCurrentFirmware <= rule.nTo)
      Apply(pRecord, rule.values);
  }
  // Set last, after all rules: 1 only for a CAMERA_TYPE_ORVIAN at firmware 2001 or above,
  // otherwise 0 for every type.
  pRecord->FramerateFormat = (nCurrentCameraType == CAMERA_TYPE_ORVIAN && nCurrentFirmware >= 2001) ? 1 : 0;
}
