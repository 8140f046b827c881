#pragma once
// One named set of camera settings for one camera model, and its defaults.
#include "platform/CString.h"

// One custom white-balance gain set of the Orvian ActionCam and the #16 camera.
struct WBGainEntry {
  int r = 0;
  int g = 0;
  int b = 0;
  int enabled = 0;  // 1 when the firmware uses this set
};

constexpr int kWbGainTableSize = 11;

// Every field starts at zero, so a fresh record never carries stray values. Each field
// is named by its key in a profile block of the settings file.
struct ProfileRecord {
  CString Name;
  int CameraType = 0;              // CAMERA_TYPE_*
  long long FirmwareRevision = 0;  // version number of the firmware the profile was made with
  int Reserved1 = 0;               // not stored; kept by CopyProfile
  int DateFormat = 0;
  int TimeSync = 0;  // 1: set the camera clock when the profile is written
  int OSDLanguage = 0;
  int AutoRecord = 0;
  int PowerOnDelay = 0;
  int PowerOnRecord = 0;
  int PowerOff = 0;
  int PowerOnRecordExt = 0;
  int PowerOffExtDelay = 0;
  int PowerOffExtDelayTime = 0;
  int ButtonOnDelay = 0;
  int ButtonOffDelay = 0;
  int USBCharging = 0;
  int LensType = 0;
  int Frequency = 0;
  int PhotoFlip = 0;
  int PhotoStamp = 0;
  int RecordLED = 0;
  int PowerOnMode = 0;
  int Beeper = 0;
  int GPS = 0;
  int FormatFileSystem = 0;
  int ImageStabilizer = 0;
  int ExternalMic = 0;
  int VideoOSD = 0;
  int VideoOutFullScreen = 0;
  int VideoLength1 = 0;
  int VideoLength2 = 0;
  int TimeLapse = 0;
  int TimeLapseCustom = 0;
  int TimeLapseLength = 0;
  int PowerBurst = 0;
  int ShutterMode = 0;
  int PhotoOSD = 0;
  int MotionDetect = 0;
  int MotionTimeout = 0;
  int MotionSensitivity = 0;
  int Video1_Ext_Mic = 0;
  int Video2_Ext_Mic = 0;
  int Video1_Recording_LED = 0;
  int Video2_Recording_LED = 0;
  int VideoFormat1 = 0;
  int VideoFormat2 = 0;
  int TimeStamp1 = 0;
  int TimeStamp2 = 0;
  int VideoBitStream1 = 0;
  int VideoBitStream2 = 0;
  int VideoDefog1 = 0;
  int VideoDefog2 = 0;
  int VideoLDC1 = 0;
  int VideoLDC2 = 0;
  int AudioVolume1 = 0;
  int AudioVolume2 = 0;
  int AudioOnly1 = 0;
  int AudioOnly2 = 0;
  int LoopRecord1 = 0;
  int LoopRecord2 = 0;
  int VideoTimeLapse1 = 0;
  int VideoTimeLapse2 = 0;
  int VideoCustomTimeLapse1 = 0;
  int VideoCustomTimeLapse2 = 0;
  int FramerateFormat = 0;  // frame-rate scheme of the later Orvian ActionCam firmware
  int VideoFrameRate1 = 0;
  int VideoFrameRate2 = 0;
  int VideoResolution1 = 0;
  int VideoResolution2 = 0;
  int VideoCodec1 = 0;
  int VideoCodec2 = 0;
  int PhotoSize = 0;
  int PhotoQuality = 0;
  int PhotoDeFog = 0;
  int PhotoLDC = 0;
  int VideoQuality1 = 0;
  int VideoQuality2 = 0;
  int MovieWDR1 = 0;  // also read as "Video1_WDRMode"
  int MovieWDR2 = 0;  // also read as "Video2_WDRMode"
  int FlipVideo1 = 0;
  int FlipVideo2 = 0;
  int AutoFlip1 = 0;
  int Video2_Auto_Flip = 0;
  int GSensor1 = 0;
  int GSensor2 = 0;  // not stored; follows GSensor1 on the Velk 4K
  int WiFiAuto1 = 0;
  int Reserved2 = 0;  // not stored
  int WiFiKeepConnect1 = 0;
  int Reserved3 = 0;  // not stored
  int Reserved4 = 0;  // not stored
  int ResetWiFi = 0;  // Velk 4K "reset WiFi" request; not stored
  int VideoAOV1 = 0;  // also read as "Video1_FOV"
  int VideoAOV2 = 0;  // also read as "Video2_FOV"
  int Video1_Stabilizer = 0;
  int Video2_Stabilizer = 0;
  int Video1_AE_AWB_Lock = 0;  // key "Video1_AE/AWB_Lock"
  int Video2_AE_AWB_Lock = 0;  // key "Video2_AE/AWB_Lock"
  int Video1_Sharpness = 0;
  int Video2_Sharpness = 0;
  int Video1_Exposure = 0;
  int Video2_Exposure = 0;
  int Video1_Contrast = 0;
  int Video2_Contrast = 0;
  int Video1_Saturation = 0;
  int Video2_Saturation = 0;
  int Video1_White_Balance = 0;
  int Video2_White_Balance = 0;
  int Video1_AE_Metering = 0;
  int Video2_AE_Metering = 0;
  int Video1_Effect = 0;
  int Video2_Effect = 0;
  int Video1_LowLight = 0;
  int Video2_LowLight = 0;
  int Video1_Seamless = 0;
  int Video2_Seamless = 0;
  int Video1_SlowMotion = 0;
  int Video2_SlowMotion = 0;
  int Video1_VideoSaveGyro = 0;
  int Video2_VideoSaveGyro = 0;
  int Video1_MotionDetect = 0;
  int Video1_MotionTimeout = 0;
  int Video1_MotionSensitivity = 0;
  int Video2_MotionDetect = 0;
  int Video2_MotionTimeout = 0;
  int Video2_MotionSensitivity = 0;
  int Video1_AutoExpose = 0;
  int Video2_AutoExpose = 0;
  int PhotoAutoExpose = 0;
  int PhotoBurst = 0;
  int PhotoLongExpose = 0;
  int VideoOut = 0;
  int VideoOutDelay = 0;
  int VideoOutRatio = 0;
  int Webcam = 0;
  char FileName[4] = {};   // file-name prefix, no terminator
  char CustomID[16] = {};  // NUL-terminated when shorter
  int WebcamFlip = 0;
  int Metering = 0;
  int ImgExposurePriority = 0;
  int AEAWBLock = 0;
  int ImgSharpness = 0;
  int ImgExposure = 0;
  int ImgContrast = 0;
  int ImgColorSetting = 0;
  int ImgSaturation = 0;
  int ImgWhiteBal = 0;
  int ImgLongExposure = 0;
  int ImgWhiteBalRed1 = 0;
  int ImgWhiteBalGreen1 = 0;
  int ImgWhiteBalBlue1 = 0;
  int ImgWhiteBalRed2 = 0;
  int ImgWhiteBalGreen2 = 0;
  int ImgWhiteBalBlue2 = 0;
  int ImgWhiteBalRed3 = 0;
  int ImgWhiteBalGreen3 = 0;
  int ImgWhiteBalBlue3 = 0;
  WBGainEntry WBGainTable[kWbGainTableSize] = {};  // not stored
};

// Name of the live profile that holds the values last read from or written to the camera.
extern const wchar_t* const kProfileCameraValues;

// Copies every field except Reserved1, which keeps the destination's value.
void CopyProfile(const ProfileRecord* pSource, ProfileRecord* pDest);

// Gives the record the defaults of the current camera (its type and firmware version
// number). With bKeepType the record keeps its own CameraType; the values still follow
// the current camera's type.
void SetProfileDefaults(ProfileRecord* pRecord, CString strName, BOOL bKeepType, int nCurrentCameraType,
                        long long nCurrentFirmware);
