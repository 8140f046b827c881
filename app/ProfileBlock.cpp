#include "app/ProfileBlock.h"

#include <cstring>
#include <string>
#include <vector>

#include "camera/CameraInfo.h"
#include "app/SettingsText.h"

namespace {

using P = ProfileRecord;

enum class K {
  Number,       // stored unchanged
  TimeSync,     // 0..2, else 0
  TimeLapse,    // 0..60, else 0
  NotNegative,  // below 0 becomes 0
  Gain,         // an Orvian ActionCam gain below 100 becomes 256
  FileName,
  CustomID,
  Firmware,
};

struct ProfileKey {
  const wchar_t* pszKey;  // as written
  K kind;
  int P::*pField;
  int P::*pField2;  // a second field some old keys also set
};

using KeyTable = std::vector<ProfileKey>;

// Written for every profile, in this order.
const KeyTable& GeneralKeys() {
  static const KeyTable keys = {
      {L"TimeSync", K::TimeSync, &P::TimeSync, nullptr},
      {L"OSDLanguage", K::Number, &P::OSDLanguage, nullptr},
      {L"DateFormat", K::Number, &P::DateFormat, nullptr},
      {L"TimeStamp1", K::Number, &P::TimeStamp1, nullptr},
      {L"TimeStamp2", K::Number, &P::TimeStamp2, nullptr},
      {L"AutoRecord", K::Number, &P::AutoRecord, nullptr},
      {L"PowerOnDelay", K::Number, &P::PowerOnDelay, nullptr},
      {L"PowerOnRecord", K::Number, &P::PowerOnRecord, nullptr},
      {L"PowerOff", K::Number, &P::PowerOff, nullptr},
      {L"PowerOnRecordExt", K::Number, &P::PowerOnRecordExt, nullptr},
      {L"PowerOffExtDelay", K::Number, &P::PowerOffExtDelay, nullptr},
      {L"PowerOffExtDelayTime", K::Number, &P::PowerOffExtDelayTime, nullptr},
      {L"ButtonOnDelay", K::Number, &P::ButtonOnDelay, nullptr},
      {L"ButtonOffDelay", K::Number, &P::ButtonOffDelay, nullptr},
      {L"PowerOnMode", K::Number, &P::PowerOnMode, nullptr},
      {L"Beeper", K::Number, &P::Beeper, nullptr},
      {L"GPS", K::Number, &P::GPS, nullptr},
      {L"USBCharging", K::Number, &P::USBCharging, nullptr},
      {L"LensType", K::Number, &P::LensType, nullptr},
      {L"Frequency", K::Number, &P::Frequency, nullptr},
      {L"VideoOut", K::Number, &P::VideoOut, nullptr},
      {L"VideoOutDelay", K::Number, &P::VideoOutDelay, nullptr},
      {L"VideoOutRatio", K::Number, &P::VideoOutRatio, nullptr},
      {L"FormatFileSystem", K::Number, &P::FormatFileSystem, nullptr},
      {L"Webcam", K::Number, &P::Webcam, nullptr},
      {L"WebcamFlip", K::Number, &P::WebcamFlip, nullptr},
      {L"FileName", K::FileName, nullptr, nullptr},
      {L"CustomID", K::CustomID, nullptr, nullptr},
      {L"FramerateFormat", K::Number, &P::FramerateFormat, nullptr},
      {L"FirmwareRevision", K::Firmware, nullptr, nullptr},
      {L"AudioOnly1", K::Number, &P::AudioOnly1, nullptr},
      {L"AudioVolume1", K::Number, &P::AudioVolume1, nullptr},
      {L"FlipVideo1", K::Number, &P::FlipVideo1, nullptr},
      {L"AutoFlip1", K::Number, &P::AutoFlip1, nullptr},
      {L"VideoCodec1", K::Number, &P::VideoCodec1, nullptr},
      {L"LoopRecord1", K::Number, &P::LoopRecord1, nullptr},
      {L"VideoAOV1", K::Number, &P::VideoAOV1, nullptr},
      {L"MovieWDR1", K::Number, &P::MovieWDR1, nullptr},
      {L"VideoQuality1", K::Number, &P::VideoQuality1, nullptr},
      {L"VideoBitStream1", K::Number, &P::VideoBitStream1, nullptr},
      {L"VideoDefog1", K::Number, &P::VideoDefog1, nullptr},
      {L"VideoLDC1", K::Number, &P::VideoLDC1, nullptr},
      {L"VideoFormat1", K::Number, &P::VideoFormat1, nullptr},
      {L"VideoLength1", K::Number, &P::VideoLength1, nullptr},
      {L"VideoTimeLapse1", K::TimeLapse, &P::VideoTimeLapse1, nullptr},
      {L"VideoCustomTimeLapse1", K::NotNegative, &P::VideoCustomTimeLapse1, nullptr},
      {L"VideoResolution1", K::Number, &P::VideoResolution1, nullptr},
      {L"VideoFrameRate1", K::Number, &P::VideoFrameRate1, nullptr},
      {L"AudioOnly2", K::Number, &P::AudioOnly2, nullptr},
      {L"AudioVolume2", K::Number, &P::AudioVolume2, nullptr},
      {L"FlipVideo2", K::Number, &P::FlipVideo2, nullptr},
      {L"VideoCodec2", K::Number, &P::VideoCodec2, nullptr},
      {L"LoopRecord2", K::Number, &P::LoopRecord2, nullptr},
      {L"VideoAOV2", K::Number, &P::VideoAOV2, nullptr},
      {L"MovieWDR2", K::Number, &P::MovieWDR2, nullptr},
      {L"VideoQuality2", K::Number, &P::VideoQuality2, nullptr},
      {L"VideoBitStream2", K::Number, &P::VideoBitStream2, nullptr},
      {L"VideoDefog2", K::Number, &P::VideoDefog2, nullptr},
      {L"VideoLDC2", K::Number, &P::VideoLDC2, nullptr},
      {L"VideoFormat2", K::Number, &P::VideoFormat2, nullptr},
      {L"VideoLength2", K::Number, &P::VideoLength2, nullptr},
      {L"VideoTimeLapse2", K::TimeLapse, &P::VideoTimeLapse2, nullptr},
      {L"VideoCustomTimeLapse2", K::NotNegative, &P::VideoCustomTimeLapse2, nullptr},
      {L"VideoResolution2", K::Number, &P::VideoResolution2, nullptr},
      {L"VideoFrameRate2", K::Number, &P::VideoFrameRate2, nullptr},
      {L"MotionDetect", K::Number, &P::MotionDetect, nullptr},
      {L"MotionTimeout", K::Number, &P::MotionTimeout, nullptr},
      {L"MotionSensitivity", K::Number, &P::MotionSensitivity, nullptr},
      {L"PhotoFlip", K::Number, &P::PhotoFlip, nullptr},
      {L"PhotoStamp", K::Number, &P::PhotoStamp, nullptr},
      {L"PhotoDeFog", K::Number, &P::PhotoDeFog, nullptr},
      {L"PhotoLDC", K::Number, &P::PhotoLDC, nullptr},
      {L"RecordLED", K::Number, &P::RecordLED, nullptr},
      {L"TimeLapse", K::Number, &P::TimeLapse, nullptr},
      {L"TimeLapseCustom", K::Number, &P::TimeLapseCustom, nullptr},
      {L"PhotoSize", K::Number, &P::PhotoSize, nullptr},
      {L"ImageStabilizer", K::Number, &P::ImageStabilizer, nullptr},
      {L"ExternalMic", K::Number, &P::ExternalMic, nullptr},
      {L"VideoOSD", K::Number, &P::VideoOSD, nullptr},
      {L"TimeLapseLength", K::Number, &P::TimeLapseLength, nullptr},
      {L"PowerBurst", K::Number, &P::PowerBurst, nullptr},
      {L"ShutterMode", K::Number, &P::ShutterMode, nullptr},
      {L"PhotoOSD", K::Number, &P::PhotoOSD, nullptr},
      {L"PhotoQuality", K::Number, &P::PhotoQuality, nullptr},
      {L"Metering", K::Number, &P::Metering, nullptr},
      {L"VideoOutFullScreen", K::Number, &P::VideoOutFullScreen, nullptr},
      {L"GSensor1", K::Number, &P::GSensor1, nullptr},
      {L"WiFiAuto1", K::Number, &P::WiFiAuto1, nullptr},
      {L"WiFiKeepConnect1", K::Number, &P::WiFiKeepConnect1, nullptr},
      {L"AEAWBLock", K::Number, &P::AEAWBLock, nullptr},
      {L"ImgSharpness", K::Number, &P::ImgSharpness, nullptr},
      {L"ImgExposure", K::Number, &P::ImgExposure, nullptr},
      {L"ImgExposurePriority", K::Number, &P::ImgExposurePriority, nullptr},
      {L"ImgContrast", K::Number, &P::ImgContrast, nullptr},
      {L"ImgSaturation", K::Number, &P::ImgSaturation, nullptr},
      {L"ImgLongExposure", K::Number, &P::ImgLongExposure, nullptr},
      {L"ImgColorSetting", K::Number, &P::ImgColorSetting, nullptr},
      {L"ImgWhiteBal", K::Number, &P::ImgWhiteBal, nullptr},
      {L"ImgWhiteBalRed1", K::Gain, &P::ImgWhiteBalRed1, nullptr},
      {L"ImgWhiteBalGreen1", K::Gain, &P::ImgWhiteBalGreen1, nullptr},
      {L"ImgWhiteBalBlue1", K::Gain, &P::ImgWhiteBalBlue1, nullptr},
      {L"ImgWhiteBalRed2", K::Gain, &P::ImgWhiteBalRed2, nullptr},
      {L"ImgWhiteBalGreen2", K::Gain, &P::ImgWhiteBalGreen2, nullptr},
      {L"ImgWhiteBalBlue2", K::Gain, &P::ImgWhiteBalBlue2, nullptr},
      {L"ImgWhiteBalRed3", K::Gain, &P::ImgWhiteBalRed3, nullptr},
      {L"ImgWhiteBalGreen3", K::Gain, &P::ImgWhiteBalGreen3, nullptr},
      {L"ImgWhiteBalBlue3", K::Gain, &P::ImgWhiteBalBlue3, nullptr},
  };
  return keys;
}

// Written for the Velk Plus, and for the Velk from firmware 2033 on.
const KeyTable& VelkKeys() {
  static const KeyTable keys = {
      {L"Video1_Ext_Mic", K::Number, &P::Video1_Ext_Mic, nullptr},
      {L"Video1_Recording_LED", K::Number, &P::Video1_Recording_LED, nullptr},
      {L"Video1_Stabilizer", K::Number, &P::Video1_Stabilizer, nullptr},
      {L"Video1_AE/AWB_Lock", K::Number, &P::Video1_AE_AWB_Lock, nullptr},
      {L"Video1_Sharpness", K::Number, &P::Video1_Sharpness, nullptr},
      {L"Video1_Exposure", K::Number, &P::Video1_Exposure, nullptr},
      {L"Video1_Contrast", K::Number, &P::Video1_Contrast, nullptr},
      {L"Video1_Saturation", K::Number, &P::Video1_Saturation, nullptr},
      {L"Video1_White_Balance", K::Number, &P::Video1_White_Balance, nullptr},
      {L"Video1_AE_Metering", K::Number, &P::Video1_AE_Metering, nullptr},
      {L"Video1_FOV", K::Number, &P::VideoAOV1, nullptr},
      {L"Video1_WDRMode", K::Number, &P::MovieWDR1, nullptr},
      {L"Video1_Effect", K::Number, &P::Video1_Effect, nullptr},
      {L"Video2_Ext_Mic", K::Number, &P::Video2_Ext_Mic, nullptr},
      {L"Video2_Recording_LED", K::Number, &P::Video2_Recording_LED, nullptr},
      {L"Video2_Stabilizer", K::Number, &P::Video2_Stabilizer, nullptr},
      {L"Video2_AE/AWB_Lock", K::Number, &P::Video2_AE_AWB_Lock, nullptr},
      {L"Video2_Sharpness", K::Number, &P::Video2_Sharpness, nullptr},
      {L"Video2_Exposure", K::Number, &P::Video2_Exposure, nullptr},
      {L"Video2_Contrast", K::Number, &P::Video2_Contrast, nullptr},
      {L"Video2_Saturation", K::Number, &P::Video2_Saturation, nullptr},
      {L"Video2_White_Balance", K::Number, &P::Video2_White_Balance, nullptr},
      {L"Video2_AE_Metering", K::Number, &P::Video2_AE_Metering, nullptr},
      {L"Video2_FOV", K::Number, &P::VideoAOV2, nullptr},
      {L"Video2_Auto_Flip", K::Number, &P::Video2_Auto_Flip, nullptr},
      {L"Video2_WDRMode", K::Number, &P::MovieWDR2, nullptr},
      {L"Video2_Effect", K::Number, &P::Video2_Effect, nullptr},
  };
  return keys;
}

// Written for the Velk 4K.
const KeyTable& Velk4KKeys() {
  static const KeyTable keys = {
      {L"Video1_Recording_LED", K::Number, &P::Video1_Recording_LED, nullptr},
      {L"Video2_Recording_LED", K::Number, &P::Video2_Recording_LED, nullptr},
      {L"Video1_LowLight", K::Number, &P::Video1_LowLight, nullptr},
      {L"Video2_LowLight", K::Number, &P::Video2_LowLight, nullptr},
      {L"Video1_Seamless", K::Number, &P::Video1_Seamless, nullptr},
      {L"Video2_Seamless", K::Number, &P::Video2_Seamless, nullptr},
      {L"Video1_SlowMotion", K::Number, &P::Video1_SlowMotion, nullptr},
      {L"Video2_SlowMotion", K::Number, &P::Video2_SlowMotion, nullptr},
      {L"Video1_VideoSaveGyro", K::Number, &P::Video1_VideoSaveGyro, nullptr},
      {L"Video2_VideoSaveGyro", K::Number, &P::Video2_VideoSaveGyro, nullptr},
      {L"Video1_MotionDetect", K::Number, &P::Video1_MotionDetect, nullptr},
      {L"Video1_MotionTimeout", K::Number, &P::Video1_MotionTimeout, nullptr},
      {L"Video1_MotionSensitivity", K::Number, &P::Video1_MotionSensitivity, nullptr},
      {L"Video2_MotionDetect", K::Number, &P::Video2_MotionDetect, nullptr},
      {L"Video2_MotionTimeout", K::Number, &P::Video2_MotionTimeout, nullptr},
      {L"Video2_MotionSensitivity", K::Number, &P::Video2_MotionSensitivity, nullptr},
      {L"Video1_AutoExpose", K::Number, &P::Video1_AutoExpose, nullptr},
      {L"Video2_AutoExpose", K::Number, &P::Video2_AutoExpose, nullptr},
      {L"PhotoAutoExpose", K::Number, &P::PhotoAutoExpose, nullptr},
      {L"PhotoBurst", K::Number, &P::PhotoBurst, nullptr},
      {L"PhotoLongExpose", K::Number, &P::PhotoLongExpose, nullptr},
  };
  return keys;
}

// The Pirl2 keeps its exposure metering here.
const KeyTable& Pirl2Keys() {
  static const KeyTable keys = {
      {L"Video1_AE_Metering", K::Number, &P::Video1_AE_Metering, nullptr},
  };
  return keys;
}

// Keys of older files, read but never written.
const KeyTable& LegacyKeys() {
  static const KeyTable keys = {
      {L"timestamp", K::Number, &P::TimeStamp1, &P::TimeStamp2},
      {L"videoformat", K::Number, &P::VideoFormat1, &P::VideoFormat2},
      {L"videotimelapse", K::Number, &P::VideoTimeLapse1, &P::VideoTimeLapse2},
      {L"audiovolume", K::Number, &P::AudioVolume1, &P::AudioVolume2},
      {L"looprecord", K::Number, &P::LoopRecord1, &P::LoopRecord2},
      {L"videolength", K::Number, &P::VideoLength1, &P::VideoLength2},
      {L"videoquality", K::Number, &P::VideoQuality1, &P::VideoQuality2},
      {L"moviehdr", K::Number, &P::MovieWDR1, &P::MovieWDR2},
      {L"poweronrecordbtn", K::Number, &P::PowerOnRecord, nullptr},
      {L"lensaperture", K::Number, &P::LensType, nullptr},
      {L"resolution1", K::Number, &P::VideoResolution1, nullptr},
      {L"resolution2", K::Number, &P::VideoResolution2, nullptr},
      {L"flipvideo", K::Number, &P::FlipVideo1, nullptr},
      {L"imgwhitebalred", K::Number, &P::ImgWhiteBalRed1, nullptr},
      {L"imgwhitebalgreen", K::Number, &P::ImgWhiteBalGreen1, nullptr},
      {L"imgwhitebalblue", K::Number, &P::ImgWhiteBalBlue1, nullptr},
  };
  return keys;
}

bool HasVelkLines(const ProfileRecord* p) {
  return p->CameraType == CAMERA_TYPE_ORVIANVELKL ||
         (p->CameraType == CAMERA_TYPE_ORVIANVELK && p->FirmwareRevision >= 2033);
}

CString FixedText(const char* pch, int nMax) {
  int n = 0;
  while (n < nMax && pch[n]) ++n;
  return CString(pch, n);
}

// Fills the field with "0" characters and puts the start of the value over them.
void SetFixedText(char* pField, int nSize, const CString& strValue) {
  std::memset(pField, '0', static_cast<size_t>(nSize));
  const std::string ansi = strValue.ToAnsi();
  std::memcpy(pField, ansi.data(), ansi.size() < static_cast<size_t>(nSize) ? ansi.size() : static_cast<size_t>(nSize));
}

void AppendLines(CString& strBlock, const ProfileRecord* p, const KeyTable& keys) {
  for (const ProfileKey& key : keys) {
    switch (key.kind) {
      case K::FileName:
        strBlock.AppendFormat(L"%s=%s\r\n", key.pszKey, FixedText(p->FileName, sizeof(p->FileName)).GetString());
        break;
      case K::CustomID:
        strBlock.AppendFormat(L"%s=%s\r\n", key.pszKey, FixedText(p->CustomID, sizeof(p->CustomID)).GetString());
        break;
      case K::Firmware:
        if (p->FirmwareRevision > 0) strBlock.AppendFormat(L"%s=%lld\r\n", key.pszKey, p->FirmwareRevision);
        break;
      default:
        strBlock.AppendFormat(L"%s=%d\r\n", key.pszKey, p->*key.pField);
        break;
    }
  }
}

int CheckedNumber(K kind, int nValue, const ProfileRecord* p) {
  switch (kind) {
    case K::TimeSync:
      return (nValue < 0 || nValue > 2) ? 0 : nValue;
    case K::TimeLapse:
      return (nValue < 0 || nValue > 60) ? 0 : nValue;
    case K::NotNegative:
      return nValue < 0 ? 0 : nValue;
    case K::Gain:
      return (p->CameraType == CAMERA_TYPE_ORVIAN && nValue < 100) ? 256 : nValue;
    default:
      return nValue;
  }
}

void StoreKey(const ProfileKey& key, const CString& strValue, ProfileRecord* p) {
  switch (key.kind) {
    case K::FileName: {
      CString strLower(strValue);
      SetFixedText(p->FileName, sizeof(p->FileName), strLower.MakeLower());
      break;
    }
    case K::CustomID:
      SetFixedText(p->CustomID, sizeof(p->CustomID), strValue);
      break;
    case K::Firmware:
      p->FirmwareRevision = ParseSettingsNumber64(strValue);
      break;
    default: {
      const int nValue = CheckedNumber(key.kind, ParseSettingsNumber(strValue), p);
      p->*key.pField = nValue;
      if (key.pField2) p->*key.pField2 = nValue;
      break;
    }
  }
}

}  // namespace

CString BuildProfileBlock(const ProfileRecord* pRecord) {
  CString strBlock;
  strBlock.Format(L"Profile[%d]=%s\r\n", pRecord->CameraType, pRecord->Name.GetString());
  AppendLines(strBlock, pRecord, GeneralKeys());
  if (HasVelkLines(pRecord)) AppendLines(strBlock, pRecord, VelkKeys());
  if (pRecord->CameraType == CAMERA_TYPE_VELK4K) AppendLines(strBlock, pRecord, Velk4KKeys());
  if (pRecord->CameraType == CAMERA_TYPE_ORVIANPIRL2) AppendLines(strBlock, pRecord, Pirl2Keys());
  return strBlock;
}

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
