/*
 * Builds the information-line text from a camera record. ComposeInfoLine looks up the type's model
 * rules, and their line kind picks one of four layouts that join the model name with the firmware
 * and, for some kinds, the bootloader or the kernel and rootfs versions. A record without rules
 * gets an unidentified note instead.
 */
#include "shell/CameraInfoLine.h"
#include "shell/MainDlgRules.h"

#include "res/camera_ids.h"
#include "res/maindlg_ids.h"
#include "shell/ModelRules.h"

namespace {

// The #16's three hardware generations, told by their bootloader date.
struct BootloaderGeneration {
  const char* pszDate;
  const wchar_t* pszName;
};
// Matched by exact string equality with the record's bootloader date; the first match gives the
// shown name.
constexpr BootloaderGeneration kBootloaderGenerations[] = {
    {"11/04/2011", L"V1"},
    {"01/06/2012", L"V2"},
    {"09/28/2012", L"V3"},
};

// Family cameras attached as a plain drive: their settings are reached in webcam mode.
constexpr const char* kDiskModePids[] = {"6351", "635C", "6371"};

CString Name(int nCameraType) { return CString(GetCameraModel(nCameraType).pszName); }

CString FirmwarePart(const CameraInfo& info) { return LoadText(IDS_FIRMWARE_PREFIX) + FirmwareText(info); }

// The separator comes from the model rules. The extra device text is appended only when it is not
// empty.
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

// The order matters: a configuration kind with its own note wins over the VID/PID checks, and the
// generic "not supported" text comes last.
CString UnidentifiedLine(const CameraInfo& info) {
  const ModelRules* pKind = FindModelRules(info.nConfigKind);
  if (pKind && pKind->nUnidentifiedNoteId) return LoadText(pKind->nUnidentifiedNoteId);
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
  // A date that is not in the table shows the bootloader version as it was read.
  return CString(info.szBootloaderVersion);
}

CString ComposeInfoLine(const CameraInfo& info) {
  const ModelRules* pRules = FindModelRules(info.nCameraType);
  if (!pRules) return UnidentifiedLine(info);
  switch (pRules->infoLine) {
    case InfoLineKind::Bootloader:
      return KeychainOrActionCamLine(info, pRules->pszInfoSeparator);
    case InfoLineKind::CardConfig:
      return CardConfigLine(info);
    case InfoLineKind::Firmware:
      return Name(info.nCameraType) + L", " + FirmwarePart(info);
    case InfoLineKind::FirmwareIfKnown:
      // An empty version string shows the model name alone, without the firmware prefix.
      return info.szVersion[0] ? Name(info.nCameraType) + L", " + FirmwarePart(info) : Name(info.nCameraType);
  }
  return UnidentifiedLine(info);
}

bool IsValidClockDate(int nDate) { return nDate >= 19000101 && nDate <= 22001231; }

CString ClockRetryNote(int nCameraType, int nRetries, int nDelay, int nDate, int nTime) {
  CString s;
  const ModelRules* pRules = FindModelRules(nCameraType);
  // The format receives the retries, delay, date and time in that order; a type without a format
  // gets an empty note.
  if (pRules && pRules->pszClockRetryFormat) s.Format(pRules->pszClockRetryFormat, nRetries, nDelay, nDate, nTime);
  return s;
}
