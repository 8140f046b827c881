/*
 * Turns a profile record into its block of settings-file lines, and stores single key and value
 * pairs back into a record. Tables of ProfileKey entries pair each key text with a kind and a
 * member pointer. The writer walks the general table and then, by camera type and firmware, the
 * Velk, Velk 4K or Pirl2 table. The reader searches the general, Velk, Velk 4K and legacy tables
 * in that order and stores the first key that matches. A key's kind decides how its value is
 * written and which range check applies when it is read.
 */
#include "app/ProfileBlock.h"

#include <cstring>
#include <string>
#include <vector>

#include "camera/CameraInfo.h"
#include "app/SettingsText.h"

namespace {

using P = ProfileRecord;

// How a key's value is written and read. The last three kinds reach fixed record fields directly
// instead of through member pointers. Every other kind is written as a plain number and differs
// only in the check CheckedNumber applies on reading.
enum class K {
  kNumber,       // stored unchanged
  kTimeSync,     // 0..2, else 0
  kTimeLapse,    // 0..60, else 0
  kNotNegative,  // below 0 becomes 0
  kGain,         // an Orvian ActionCam gain below 100 becomes 256
  kFileName,
  kCustomID,
  kFirmware,
};

// One key of a table. Entries of the file-name, custom-ID and firmware kinds leave both member
// pointers null, because AppendLines and StoreKey reach those fields directly. Every other entry
// needs pField, since writing and reading dereference it without a check.
struct ProfileKey {
  const wchar_t* pszKey;  // as written
  K kind;
  int P::*pField;
  // When set, StoreKey writes the same checked value to both fields, so one legacy key fills video
  // modes 1 and 2 alike. AppendLines never reads it.
  int P::*pField2;  // a second field some old keys also set
};

using KeyTable = std::vector<ProfileKey>;

// Written for every profile, in this order.
const KeyTable& GeneralKeys() {
  // Built once, on first use. The order of this table is the order of the general lines in every
  // written block. It is also the first table searched on reading, so a key here shadows the same
  // text in any later table.
  static const KeyTable kKeys = {
      {L"TimeSync", K::kTimeSync, &P::TimeSync, nullptr},
      {L"OSDLanguage", K::kNumber, &P::OSDLanguage, nullptr},
      {L"DateFormat", K::kNumber, &P::DateFormat, nullptr},
      {L"TimeStamp1", K::kNumber, &P::TimeStamp1, nullptr},
      {L"TimeStamp2", K::kNumber, &P::TimeStamp2, nullptr},
      {L"AutoRecord", K::kNumber, &P::AutoRecord, nullptr},
      {L"PowerOnDelay", K::kNumber, &P::PowerOnDelay, nullptr},
      {L"PowerOnRecord", K::kNumber, &P::PowerOnRecord, nullptr},
      {L"PowerOff", K::kNumber, &P::PowerOff, nullptr},
      {L"PowerOnRecordExt", K::kNumber, &P::PowerOnRecordExt, nullptr},
      {L"PowerOffExtDelay", K::kNumber, &P::PowerOffExtDelay, nullptr},
      {L"PowerOffExtDelayTime", K::kNumber, &P::PowerOffExtDelayTime, nullptr},
      {L"ButtonOnDelay", K::kNumber, &P::ButtonOnDelay, nullptr},
      {L"ButtonOffDelay", K::kNumber, &P::ButtonOffDelay, nullptr},
      {L"PowerOnMode", K::kNumber, &P::PowerOnMode, nullptr},
      {L"Beeper", K::kNumber, &P::Beeper, nullptr},
      {L"GPS", K::kNumber, &P::GPS, nullptr},
      {L"USBCharging", K::kNumber, &P::USBCharging, nullptr},
      {L"LensType", K::kNumber, &P::LensType, nullptr},
      {L"Frequency", K::kNumber, &P::Frequency, nullptr},
      {L"VideoOut", K::kNumber, &P::VideoOut, nullptr},
      {L"VideoOutDelay", K::kNumber, &P::VideoOutDelay, nullptr},
      {L"VideoOutRatio", K::kNumber, &P::VideoOutRatio, nullptr},
      {L"FormatFileSystem", K::kNumber, &P::FormatFileSystem, nullptr},
      {L"Webcam", K::kNumber, &P::Webcam, nullptr},
      {L"WebcamFlip", K::kNumber, &P::WebcamFlip, nullptr},
      {L"FileName", K::kFileName, nullptr, nullptr},
      {L"CustomID", K::kCustomID, nullptr, nullptr},
      {L"FramerateFormat", K::kNumber, &P::FramerateFormat, nullptr},
      {L"FirmwareRevision", K::kFirmware, nullptr, nullptr},
      {L"AudioOnly1", K::kNumber, &P::AudioOnly1, nullptr},
      {L"AudioVolume1", K::kNumber, &P::AudioVolume1, nullptr},
      {L"FlipVideo1", K::kNumber, &P::FlipVideo1, nullptr},
      {L"AutoFlip1", K::kNumber, &P::AutoFlip1, nullptr},
      {L"VideoCodec1", K::kNumber, &P::VideoCodec1, nullptr},
      {L"LoopRecord1", K::kNumber, &P::LoopRecord1, nullptr},
      {L"VideoAOV1", K::kNumber, &P::VideoAOV1, nullptr},
      {L"MovieWDR1", K::kNumber, &P::MovieWDR1, nullptr},
      {L"VideoQuality1", K::kNumber, &P::VideoQuality1, nullptr},
      {L"VideoBitStream1", K::kNumber, &P::VideoBitStream1, nullptr},
      {L"VideoDefog1", K::kNumber, &P::VideoDefog1, nullptr},
      {L"VideoLDC1", K::kNumber, &P::VideoLDC1, nullptr},
      {L"VideoFormat1", K::kNumber, &P::VideoFormat1, nullptr},
      {L"VideoLength1", K::kNumber, &P::VideoLength1, nullptr},
      {L"VideoTimeLapse1", K::kTimeLapse, &P::VideoTimeLapse1, nullptr},
      {L"VideoCustomTimeLapse1", K::kNotNegative, &P::VideoCustomTimeLapse1, nullptr},
      {L"VideoResolution1", K::kNumber, &P::VideoResolution1, nullptr},
      {L"VideoFrameRate1", K::kNumber, &P::VideoFrameRate1, nullptr},
      {L"AudioOnly2", K::kNumber, &P::AudioOnly2, nullptr},
      {L"AudioVolume2", K::kNumber, &P::AudioVolume2, nullptr},
      {L"FlipVideo2", K::kNumber, &P::FlipVideo2, nullptr},
      {L"VideoCodec2", K::kNumber, &P::VideoCodec2, nullptr},
      {L"LoopRecord2", K::kNumber, &P::LoopRecord2, nullptr},
      {L"VideoAOV2", K::kNumber, &P::VideoAOV2, nullptr},
      {L"MovieWDR2", K::kNumber, &P::MovieWDR2, nullptr},
      {L"VideoQuality2", K::kNumber, &P::VideoQuality2, nullptr},
      {L"VideoBitStream2", K::kNumber, &P::VideoBitStream2, nullptr},
      {L"VideoDefog2", K::kNumber, &P::VideoDefog2, nullptr},
      {L"VideoLDC2", K::kNumber, &P::VideoLDC2, nullptr},
      {L"VideoFormat2", K::kNumber, &P::VideoFormat2, nullptr},
      {L"VideoLength2", K::kNumber, &P::VideoLength2, nullptr},
      {L"VideoTimeLapse2", K::kTimeLapse, &P::VideoTimeLapse2, nullptr},
      {L"VideoCustomTimeLapse2", K::kNotNegative, &P::VideoCustomTimeLapse2, nullptr},
      {L"VideoResolution2", K::kNumber, &P::VideoResolution2, nullptr},
      {L"VideoFrameRate2", K::kNumber, &P::VideoFrameRate2, nullptr},
      {L"MotionDetect", K::kNumber, &P::MotionDetect, nullptr},
      {L"MotionTimeout", K::kNumber, &P::MotionTimeout, nullptr},
      {L"MotionSensitivity", K::kNumber, &P::MotionSensitivity, nullptr},
      {L"PhotoFlip", K::kNumber, &P::PhotoFlip, nullptr},
      {L"PhotoStamp", K::kNumber, &P::PhotoStamp, nullptr},
      {L"PhotoDeFog", K::kNumber, &P::PhotoDeFog, nullptr},
      {L"PhotoLDC", K::kNumber, &P::PhotoLDC, nullptr},
      {L"RecordLED", K::kNumber, &P::RecordLED, nullptr},
      {L"TimeLapse", K::kNumber, &P::TimeLapse, nullptr},
      {L"TimeLapseCustom", K::kNumber, &P::TimeLapseCustom, nullptr},
      {L"PhotoSize", K::kNumber, &P::PhotoSize, nullptr},
      {L"ImageStabilizer", K::kNumber, &P::ImageStabilizer, nullptr},
      {L"ExternalMic", K::kNumber, &P::ExternalMic, nullptr},
      {L"VideoOSD", K::kNumber, &P::VideoOSD, nullptr},
      {L"TimeLapseLength", K::kNumber, &P::TimeLapseLength, nullptr},
      {L"PowerBurst", K::kNumber, &P::PowerBurst, nullptr},
      {L"ShutterMode", K::kNumber, &P::ShutterMode, nullptr},
      {L"PhotoOSD", K::kNumber, &P::PhotoOSD, nullptr},
      {L"PhotoQuality", K::kNumber, &P::PhotoQuality, nullptr},
      {L"Metering", K::kNumber, &P::Metering, nullptr},
      {L"VideoOutFullScreen", K::kNumber, &P::VideoOutFullScreen, nullptr},
      {L"GSensor1", K::kNumber, &P::GSensor1, nullptr},
      {L"WiFiAuto1", K::kNumber, &P::WiFiAuto1, nullptr},
      {L"WiFiKeepConnect1", K::kNumber, &P::WiFiKeepConnect1, nullptr},
      {L"AEAWBLock", K::kNumber, &P::AEAWBLock, nullptr},
      {L"ImgSharpness", K::kNumber, &P::ImgSharpness, nullptr},
      {L"ImgExposure", K::kNumber, &P::ImgExposure, nullptr},
      {L"ImgExposurePriority", K::kNumber, &P::ImgExposurePriority, nullptr},
      {L"ImgContrast", K::kNumber, &P::ImgContrast, nullptr},
      {L"ImgSaturation", K::kNumber, &P::ImgSaturation, nullptr},
      {L"ImgLongExposure", K::kNumber, &P::ImgLongExposure, nullptr},
      {L"ImgColorSetting", K::kNumber, &P::ImgColorSetting, nullptr},
      {L"ImgWhiteBal", K::kNumber, &P::ImgWhiteBal, nullptr},
      {L"ImgWhiteBalRed1", K::kGain, &P::ImgWhiteBalRed1, nullptr},
      {L"ImgWhiteBalGreen1", K::kGain, &P::ImgWhiteBalGreen1, nullptr},
      {L"ImgWhiteBalBlue1", K::kGain, &P::ImgWhiteBalBlue1, nullptr},
      {L"ImgWhiteBalRed2", K::kGain, &P::ImgWhiteBalRed2, nullptr},
      {L"ImgWhiteBalGreen2", K::kGain, &P::ImgWhiteBalGreen2, nullptr},
      {L"ImgWhiteBalBlue2", K::kGain, &P::ImgWhiteBalBlue2, nullptr},
      {L"ImgWhiteBalRed3", K::kGain, &P::ImgWhiteBalRed3, nullptr},
      {L"ImgWhiteBalGreen3", K::kGain, &P::ImgWhiteBalGreen3, nullptr},
      {L"ImgWhiteBalBlue3", K::kGain, &P::ImgWhiteBalBlue3, nullptr},
  };
  return kKeys;
}

// Written for the Velk Plus, and for the Velk from firmware 2033 on.
const KeyTable& VelkKeys() {
  // Video1_FOV, Video1_WDRMode and their mode-2 twins point at the general VideoAOV and MovieWDR
  // fields. A Velk block therefore carries those values twice, and reading either key sets the
  // same field, so the line read last wins.
  static const KeyTable kKeys = {
      {L"Video1_Ext_Mic", K::kNumber, &P::Video1_Ext_Mic, nullptr},
      {L"Video1_Recording_LED", K::kNumber, &P::Video1_Recording_LED, nullptr},
      {L"Video1_Stabilizer", K::kNumber, &P::Video1_Stabilizer, nullptr},
      {L"Video1_AE/AWB_Lock", K::kNumber, &P::Video1_AE_AWB_Lock, nullptr},
      {L"Video1_Sharpness", K::kNumber, &P::Video1_Sharpness, nullptr},
      {L"Video1_Exposure", K::kNumber, &P::Video1_Exposure, nullptr},
      {L"Video1_Contrast", K::kNumber, &P::Video1_Contrast, nullptr},
      {L"Video1_Saturation", K::kNumber, &P::Video1_Saturation, nullptr},
      {L"Video1_White_Balance", K::kNumber, &P::Video1_White_Balance, nullptr},
      {L"Video1_AE_Metering", K::kNumber, &P::Video1_AE_Metering, nullptr},
      {L"Video1_FOV", K::kNumber, &P::VideoAOV1, nullptr},
      {L"Video1_WDRMode", K::kNumber, &P::MovieWDR1, nullptr},
      {L"Video1_Effect", K::kNumber, &P::Video1_Effect, nullptr},
      {L"Video2_Ext_Mic", K::kNumber, &P::Video2_Ext_Mic, nullptr},
      {L"Video2_Recording_LED", K::kNumber, &P::Video2_Recording_LED, nullptr},
      {L"Video2_Stabilizer", K::kNumber, &P::Video2_Stabilizer, nullptr},
      {L"Video2_AE/AWB_Lock", K::kNumber, &P::Video2_AE_AWB_Lock, nullptr},
      {L"Video2_Sharpness", K::kNumber, &P::Video2_Sharpness, nullptr},
      {L"Video2_Exposure", K::kNumber, &P::Video2_Exposure, nullptr},
      {L"Video2_Contrast", K::kNumber, &P::Video2_Contrast, nullptr},
      {L"Video2_Saturation", K::kNumber, &P::Video2_Saturation, nullptr},
      {L"Video2_White_Balance", K::kNumber, &P::Video2_White_Balance, nullptr},
      {L"Video2_AE_Metering", K::kNumber, &P::Video2_AE_Metering, nullptr},
      {L"Video2_FOV", K::kNumber, &P::VideoAOV2, nullptr},
      {L"Video2_Auto_Flip", K::kNumber, &P::Video2_Auto_Flip, nullptr},
      {L"Video2_WDRMode", K::kNumber, &P::MovieWDR2, nullptr},
      {L"Video2_Effect", K::kNumber, &P::Video2_Effect, nullptr},
  };
  return kKeys;
}

// Written for the Velk 4K.
const KeyTable& Velk4KKeys() {
  // Video1_Recording_LED and Video2_Recording_LED also appear in the Velk table with the same
  // fields. Reading searches the Velk table first, so these two entries here only take effect when
  // writing.
  static const KeyTable kKeys = {
      {L"Video1_Recording_LED", K::kNumber, &P::Video1_Recording_LED, nullptr},
      {L"Video2_Recording_LED", K::kNumber, &P::Video2_Recording_LED, nullptr},
      {L"Video1_LowLight", K::kNumber, &P::Video1_LowLight, nullptr},
      {L"Video2_LowLight", K::kNumber, &P::Video2_LowLight, nullptr},
      {L"Video1_Seamless", K::kNumber, &P::Video1_Seamless, nullptr},
      {L"Video2_Seamless", K::kNumber, &P::Video2_Seamless, nullptr},
      {L"Video1_SlowMotion", K::kNumber, &P::Video1_SlowMotion, nullptr},
      {L"Video2_SlowMotion", K::kNumber, &P::Video2_SlowMotion, nullptr},
      {L"Video1_VideoSaveGyro", K::kNumber, &P::Video1_VideoSaveGyro, nullptr},
      {L"Video2_VideoSaveGyro", K::kNumber, &P::Video2_VideoSaveGyro, nullptr},
      {L"Video1_MotionDetect", K::kNumber, &P::Video1_MotionDetect, nullptr},
      {L"Video1_MotionTimeout", K::kNumber, &P::Video1_MotionTimeout, nullptr},
      {L"Video1_MotionSensitivity", K::kNumber, &P::Video1_MotionSensitivity, nullptr},
      {L"Video2_MotionDetect", K::kNumber, &P::Video2_MotionDetect, nullptr},
      {L"Video2_MotionTimeout", K::kNumber, &P::Video2_MotionTimeout, nullptr},
      {L"Video2_MotionSensitivity", K::kNumber, &P::Video2_MotionSensitivity, nullptr},
      {L"Video1_AutoExpose", K::kNumber, &P::Video1_AutoExpose, nullptr},
      {L"Video2_AutoExpose", K::kNumber, &P::Video2_AutoExpose, nullptr},
      {L"PhotoAutoExpose", K::kNumber, &P::PhotoAutoExpose, nullptr},
      {L"PhotoBurst", K::kNumber, &P::PhotoBurst, nullptr},
      {L"PhotoLongExpose", K::kNumber, &P::PhotoLongExpose, nullptr},
  };
  return kKeys;
}

// The Pirl2 keeps its exposure metering here.
const KeyTable& Pirl2Keys() {
  // ReadProfileKey never searches this table. Its single key is still read, because the Velk table
  // holds the same key text with the same field.
  static const KeyTable kKeys = {
      {L"Video1_AE_Metering", K::kNumber, &P::Video1_AE_Metering, nullptr},
  };
  return kKeys;
}

// Keys of older files, read but never written.
const KeyTable& LegacyKeys() {
  // Searched last when reading, so it only handles keys that no current table matches. Keys are
  // compared in any letter case, yet "timestamp" still differs from "TimeStamp1". These entries
  // use the plain-number kind, so the old white-balance keys skip the Orvian gain check that the
  // current gain keys get.
  static const KeyTable kKeys = {
      {L"timestamp", K::kNumber, &P::TimeStamp1, &P::TimeStamp2},
      {L"videoformat", K::kNumber, &P::VideoFormat1, &P::VideoFormat2},
      {L"videotimelapse", K::kNumber, &P::VideoTimeLapse1, &P::VideoTimeLapse2},
      {L"audiovolume", K::kNumber, &P::AudioVolume1, &P::AudioVolume2},
      {L"looprecord", K::kNumber, &P::LoopRecord1, &P::LoopRecord2},
      {L"videolength", K::kNumber, &P::VideoLength1, &P::VideoLength2},
      {L"videoquality", K::kNumber, &P::VideoQuality1, &P::VideoQuality2},
      {L"moviehdr", K::kNumber, &P::MovieWDR1, &P::MovieWDR2},
      {L"poweronrecordbtn", K::kNumber, &P::PowerOnRecord, nullptr},
      {L"lensaperture", K::kNumber, &P::LensType, nullptr},
      {L"resolution1", K::kNumber, &P::VideoResolution1, nullptr},
      {L"resolution2", K::kNumber, &P::VideoResolution2, nullptr},
      {L"flipvideo", K::kNumber, &P::FlipVideo1, nullptr},
      {L"imgwhitebalred", K::kNumber, &P::ImgWhiteBalRed1, nullptr},
      {L"imgwhitebalgreen", K::kNumber, &P::ImgWhiteBalGreen1, nullptr},
      {L"imgwhitebalblue", K::kNumber, &P::ImgWhiteBalBlue1, nullptr},
  };
  return kKeys;
}

// Decides whether a block gets the Velk lines. Every CAMERA_TYPE_ORVIANVELKL record gets them, but
// a CAMERA_TYPE_ORVIANVELK record gets them only from firmware 2033 on; a Velk at 2032 writes none
// of them.
bool HasVelkLines(const ProfileRecord* p) {
  return p->CameraType == CAMERA_TYPE_ORVIANVELKL ||
         (p->CameraType == CAMERA_TYPE_ORVIANVELK && p->FirmwareRevision >= 2033);
}

// Reads a fixed-size char field that need not end in a zero byte. It counts characters up to the
// first zero byte or up to nMax, whichever comes first, so a full field without a terminator still
// yields nMax characters.
CString FixedText(const char* pch, int nMax) {
  int n = 0;
  while (n < nMax && pch[n]) ++n;
  return CString(pch, n);
}

// Fills the field with "0" characters and puts the start of the value over them.
void SetFixedText(char* pField, int nSize, const CString& strValue) {
  // The field is padded with '0' characters, not zero bytes, so a value shorter than the field
  // leaves the rest filled with '0'. For example, in an 8-byte field "rec_" is stored as
  // "rec_0000", and FixedText later reads back all eight characters.
  std::memset(pField, '0', static_cast<size_t>(nSize));
  const std::string ansi = strValue.ToAnsi();
  // Copies at most nSize bytes of the ANSI form and adds no terminator, so a longer value is cut
  // at the field size.
  std::memcpy(pField, ansi.data(), ansi.size() < static_cast<size_t>(nSize) ? ansi.size() : static_cast<size_t>(nSize));
}

// Appends one "key=value" line, ended by CR LF, for each table entry in table order.
void AppendLines(CString& strBlock, const ProfileRecord* p, const KeyTable& keys) {
  for (const ProfileKey& key : keys) {
    switch (key.kind) {
      case K::kFileName:
        strBlock.AppendFormat(L"%s=%s\r\n", key.pszKey, FixedText(p->FileName, sizeof(p->FileName)).GetString());
        break;
      case K::kCustomID:
        strBlock.AppendFormat(L"%s=%s\r\n", key.pszKey, FixedText(p->CustomID, sizeof(p->CustomID)).GetString());
        break;
      case K::kFirmware:
        // The firmware line is left out when the revision is 0 or below, so a profile without a
        // known firmware has no FirmwareRevision line. It is formatted with %lld because the field
        // holds a 64-bit number.
        if (p->FirmwareRevision > 0) strBlock.AppendFormat(L"%s=%lld\r\n", key.pszKey, p->FirmwareRevision);
        break;
      default:
        // Every remaining kind, the checked ones included, is written unchanged as a decimal int;
        // the range checks only act on reading.
        strBlock.AppendFormat(L"%s=%d\r\n", key.pszKey, p->*key.pField);
        break;
    }
  }
}

// Applies a kind's read-side check to a parsed number. For example, a time lapse of 75 becomes 0,
// a time sync of -1 becomes 0, and a custom time lapse of -5 becomes 0. A white-balance gain of 64
// becomes 256 for a CAMERA_TYPE_ORVIAN record but stays 64 for any other type.
int CheckedNumber(K kind, int nValue, const ProfileRecord* p) {
  switch (kind) {
    case K::kTimeSync:
      return (nValue < 0 || nValue > 2) ? 0 : nValue;
    case K::kTimeLapse:
      return (nValue < 0 || nValue > 60) ? 0 : nValue;
    case K::kNotNegative:
      return nValue < 0 ? 0 : nValue;
    case K::kGain:
      // Uses the CameraType the record holds at the moment the key is read. Setting the type
      // afterwards does not recheck gains already stored.
      return (p->CameraType == CAMERA_TYPE_ORVIAN && nValue < 100) ? 256 : nValue;
    default:
      return nValue;
  }
}

// Stores one matched value according to its kind.
void StoreKey(const ProfileKey& key, const CString& strValue, ProfileRecord* p) {
  switch (key.kind) {
    case K::kFileName: {
      // The file name is stored in lower case. A copy is lowered so strValue stays untouched; for
      // example, reading "REC_" stores "rec_" followed by '0' padding.
      CString strLower(strValue);
      SetFixedText(p->FileName, sizeof(p->FileName), strLower.MakeLower());
      break;
    }
    case K::kCustomID:
      SetFixedText(p->CustomID, sizeof(p->CustomID), strValue);
      break;
    case K::kFirmware:
      // Parsed as a 64-bit number with no range check. A later write leaves the line out again if
      // the value is 0 or below.
      p->FirmwareRevision = ParseSettingsNumber64(strValue);
      break;
    default: {
      // The check runs before either field is set, so both fields of a legacy key get the same
      // checked value.
      const int nValue = CheckedNumber(key.kind, ParseSettingsNumber(strValue), p);
      p->*key.pField = nValue;
      if (key.pField2) p->*key.pField2 = nValue;
      break;
    }
  }
}

}  // namespace

// Writes the header "Profile[type]=name", then the general lines, then extra tables chosen by
// type. For example, a CAMERA_TYPE_VELK4K record gets the general and Velk 4K lines, while a
// CAMERA_TYPE_ORVIANPIRL2 record gets the general lines and the one Pirl2 line.
CString BuildProfileBlock(const ProfileRecord* pRecord) {
  CString strBlock;
  strBlock.Format(L"Profile[%d]=%s\r\n", pRecord->CameraType, pRecord->Name.GetString());
  AppendLines(strBlock, pRecord, GeneralKeys());
  if (HasVelkLines(pRecord)) AppendLines(strBlock, pRecord, VelkKeys());
  if (pRecord->CameraType == CAMERA_TYPE_VELK4K) AppendLines(strBlock, pRecord, Velk4KKeys());
  if (pRecord->CameraType == CAMERA_TYPE_ORVIANPIRL2) AppendLines(strBlock, pRecord, Pirl2Keys());
  return strBlock;
}

// Searches the tables in a fixed order and stops at the first key that matches in any letter case,
// so a key text found in two tables is always handled by the earlier one. An unknown key leaves
// the record unchanged and returns FALSE.
BOOL ReadProfileKey(const CString& strKey, const CString& strValue, ProfileRecord* pRecord) {
  for (const KeyTable* pTable : {&GeneralKeys(), &VelkKeys(), &Velk4KKeys(), &LegacyKeys()}) {
    for (const ProfileKey& key : *pTable) {
      if (strKey.CompareNoCase(key.pszKey) == 0) {
        StoreKey(key, strValue, pRecord);
        return TRUE;
      }
    }
  }
  return FALSE;
}
