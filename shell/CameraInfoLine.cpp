#include "shell/CameraInfoLine.h"
#include "shell/MainDlgRules.h"

#include "res/camera_ids.h"
#include "res/maindlg_ids.h"

namespace {

// The #16's three hardware generations, told by their bootloader date.
struct BootloaderGeneration {
  const char* pszDate;
  const wchar_t* pszName;
};
constexpr BootloaderGeneration kBootloaderGenerations[] = {
    {"11/04/2011", L"V1"},
    {"01/06/2012", L"V2"},
    {"09/28/2012", L"V3"},
};

// Notes of drives without a camera type, by configuration kind.
struct KindNote {
  int nKind;
  UINT nStringId;
};
constexpr KindNote kKindNotes[] = {
    {3, IDS_ORVIAN2_FW_NOT_SUPPORTED},   {7, IDS_INFO_RA32_UNSUPPORTED},   {10, IDS_INFO_RA32S_UNSUPPORTED},
    {11, IDS_INFO_RA32S_D_UNSUPPORTED},  {8, IDS_INFO_VELK5M_UNSUPPORTED}, {12, IDS_INFO_PIRL2_UNSUPPORTED},
    {13, IDS_INFO_ORVIAN1S_UNSUPPORTED}, {14, IDS_INFO_ZXQ1_UNSUPPORTED},
};

// Family cameras attached as a plain drive: their settings are reached in webcam mode.
constexpr const char* kDiskModePids[] = {"6351", "635C", "6371"};

struct RetryNote {
  int nCameraType;
  const wchar_t* pszFormat;
};
constexpr RetryNote kRetryNotes[] = {
    {CAMERA_TYPE_ORVIANVELK, L" ([...Retry=%d] %d: %d, %d)"},
    {CAMERA_TYPE_ORVIANVELKL, L" ([..Retry=%d] %d: %d, %d)"},
    {CAMERA_TYPE_VELK4K, L" ([.Retry=%d] %d: %d, %d)"},
};

CString Name(int nCameraType) { return CString(GetCameraModel(nCameraType).pszName); }

CString FirmwarePart(const CameraInfo& info) { return LoadText(IDS_FIRMWARE_PREFIX) + FirmwareText(info); }

CString KeychainOrActionCamLine(const CameraInfo& info, const wchar_t* pszSeparator) {
  CString s = Name(info.nCameraType) + pszSeparator + LoadText(IDS_BOOTLOADER_PREFIX) + BootloaderDisplayText(info) +
              L", " + FirmwarePart(info);
  if (info.szDeviceInfoExtra[0]) s += L" " + CString(info.szDeviceInfoExtra);
  return s;
}

CString CardConfigLine(const CameraInfo& info) {
  return Name(info.nCameraType) + L", " + LoadText(IDS_INFO_KERNEL) + CString(info.szKernelVersion) + L", " +
         LoadText(IDS_INFO_ROOTFS) + CString(info.szRootfsVersion) + L", " + FirmwarePart(info);
}

CString UnidentifiedLine(const CameraInfo& info) {
  for (const KindNote& k : kKindNotes)
    if (k.nKind == info.nConfigKind) return LoadText(k.nStringId);
  if (strcmp(info.szVid, "2AAD") == 0)
    for (const char* pszPid : kDiskModePids)
      if (strcmp(info.szPid, pszPid) == 0) return LoadText(IDS_PRESS_SHUTTER);
  CString s;
  s.Format(L"VID=%s, PID=%s.  %s", CString(info.szVid).GetString(), CString(info.szPid).GetString(),
           LoadText(IDS_DEVICE_NOT_SUPPORTED).GetString());
  return s;
}

}  // namespace

CString FirmwareText(const CameraInfo& info) { return CString(info.szVersion); }

CString FirmwarePrefixText(const CameraInfo& info) { return CString(info.szInfoWord); }

CString BootloaderDisplayText(const CameraInfo& info) {
  for (const BootloaderGeneration& g : kBootloaderGenerations)
    if (strcmp(info.szBootloaderDate, g.pszDate) == 0) return g.pszName;
  return CString(info.szBootloaderVersion);
}

CString ComposeInfoLine(const CameraInfo& info) {
  switch (info.nCameraType) {
    case CAMERA_TYPE_RI16:
      return KeychainOrActionCamLine(info, L",  ");
    case CAMERA_TYPE_ORVIAN:
      return KeychainOrActionCamLine(info, L", ");
    case CAMERA_TYPE_ORVIAN2:
    case CAMERA_TYPE_RA32:
    case CAMERA_TYPE_VELK5M:
      return CardConfigLine(info);
    case CAMERA_TYPE_RA32S:
    case CAMERA_TYPE_RA32S_D:
    case CAMERA_TYPE_ORVIANPIRL2:
    case CAMERA_TYPE_ORVIAN1S:
    case CAMERA_TYPE_ZXQ1:
      return Name(info.nCameraType) + L", " + FirmwarePart(info);
    case CAMERA_TYPE_ORVIANPIRL:
    case CAMERA_TYPE_ORVIANVELK:
    case CAMERA_TYPE_ORVIANVELKL:
    case CAMERA_TYPE_VELK4K:
      return info.szVersion[0] ? Name(info.nCameraType) + L", " + FirmwarePart(info) : Name(info.nCameraType);
    default:
      return UnidentifiedLine(info);
  }
}

bool IsValidClockDate(int nDate) { return nDate >= 19000101 && nDate <= 22001231; }

CString ClockRetryNote(int nCameraType, int nRetries, int nDelay, int nDate, int nTime) {
  CString s;
  for (const RetryNote& r : kRetryNotes)
    if (r.nCameraType == nCameraType) s.Format(r.pszFormat, nRetries, nDelay, nDate, nTime);
  return s;
}
