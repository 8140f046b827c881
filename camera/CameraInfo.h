#pragma once
// What the program knows of one camera: how its USB device presents itself, what the
// camera reports about itself and what identification concluded.
#include <windows.h>

// Camera models; the same numbers are firmware kinds, profile camera types and the
// startup-camera settings.
enum : int {
  CAMERA_TYPE_NONE = 0,
  CAMERA_TYPE_RI16 = 1,
  CAMERA_TYPE_ORVIAN = 2,
  CAMERA_TYPE_ORVIAN2 = 3,
  CAMERA_TYPE_ORVIANPIRL = 4,
  CAMERA_TYPE_ORVIANVELK = 5,
  CAMERA_TYPE_ORVIANVELKL = 6,
  CAMERA_TYPE_RA32 = 7,
  CAMERA_TYPE_VELK5M = 8,
  CAMERA_TYPE_VELK4K = 9,
  CAMERA_TYPE_RA32S = 10,
  CAMERA_TYPE_RA32S_D = 11,
  CAMERA_TYPE_ORVIANPIRL2 = 12,
  CAMERA_TYPE_ORVIAN1S = 13,
  CAMERA_TYPE_ZXQ1 = 14,
  CAMERA_TYPE_COUNT = 15
};

// The model a drive is expected to be when identification infers it from USB ids or
// card files rather than from the camera's own answer.
enum : int {
  CONFIG_KIND_NONE = 0,
  CONFIG_KIND_DVCONFIGS = 3,
  CONFIG_KIND_PIRL_DISK = 4,
  CONFIG_KIND_VELK_DISK = 5,
  CONFIG_KIND_SYSCFG = 7,
  CONFIG_KIND_O2S = 8,
  CONFIG_KIND_VELK4K_DISK = 9
};

// nCounterfeit of a camera known to be counterfeit.
constexpr int kCounterfeitKnown = 2;

// Colour of a drive without a camera type, RGB(139,136,120).
constexpr COLORREF kCameraColorNone = 0x78888B;

struct CameraInfo {
  INT32 bRemovable;
  BYTE nDeviceType;
  char szInquiryProduct[32];
  char szRevision[8];
  char szVid[8];
  char szPid[8];
  INT32 bSyscfgFile;
  INT32 nFileSystem;
  INT32 nCounterfeit;
  INT32 nConfigKind;
  INT32 nCameraType;
  INT32 nLastCameraType;
  COLORREF crModelColor;
  char szModelName[64];
  char szDeviceInfo[64];
  char szBootloaderVersion[16];
  char szBootloaderDate[16];
  char szDeviceInfoExtra[16];
  char szHardware[8];
  char szVersion[16];
  char szInfoWord[8];
  char szFirmwareDateText[16];
  char szKernelVersion[16];
  char szRootfsVersion[16];
  INT64 nHardwareVersion;
  INT64 nFirmwareVersion;
  INT32 nFirmwareDate;
  INT64 nLastFirmwareVersion;
  INT32 nBootloaderDate;
  INT32 nCameraDate;
  INT32 nCameraTime;
  INT32 bCameraClockValid;
};

// Copies text into a fixed field of the record: cut to the field, always terminated.
template <size_t N>
void SetCameraText(char (&field)[N], const char* pszText) {
  size_t i = 0;
  for (; pszText && pszText[i] && i + 1 < N; ++i) field[i] = pszText[i];
  for (; i < N; ++i) field[i] = 0;
}

// Model name and default display colour of each camera type; the main dialog later
// replaces the colour with the one the user chose for the model.
struct CameraModel {
  const char* pszName;
  COLORREF crColor;
};

inline const CameraModel& GetCameraModel(int nCameraType) {
  static const CameraModel kModels[CAMERA_TYPE_COUNT] = {
      {"", kCameraColorNone},
      {"#16 Keychain Camera", 0x000066},
      {"Orvian ActionCam", 0xC00080},
      {"Orvian2 ActionCam", 0x0000A0},
      {"Orvian Pirl ActionCam", 0x810050},
      {"Orvian Velk ActionCam", 0xD40050},
      {"Orvian Velk Plus", 0xD40050},
      {"Orvian #32 808", 0x0000BE},
      {"Orvian Velk 5M", 0x003B80},
      {"Orvian Velk 4K", 0x004BC0},
      {"Orvian #32S 808", 0x000077},
      {"Orvian #32S-D 808", 0x000077},
      {"Orvian Pirl2", 0x002580},
      {"Orvian 1S", 0xE60099},
      {"Orvian ZXQ1", 0xFF0064},
  };
  return kModels[nCameraType > 0 && nCameraType < CAMERA_TYPE_COUNT ? nCameraType : 0];
}
