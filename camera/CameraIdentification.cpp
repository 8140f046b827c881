/*
 * Identifies the camera behind a removable drive letter. IdentifyCamera clears the record, keeping
 * the last type and firmware version, and records the file system. It then maps the volume to its
 * disk device number and the disk to the VID and PID of its USB parent. Two id pairs are settled
 * by card files alone. Otherwise come, in order: the vendor link query with its device-information
 * block, a SCSI INQUIRY for known vendors, the id decision table, and model naming for the chip
 * family. Any stage may return early, leaving later fields zero.
 */
#include "camera/CameraIdentification.h"

#include <cstdio>
#include <cstring>
#include <cwctype>
#include <string>

#include "camera/CMyCamLink.h"
#include "camera/DeviceInfoParsers.h"
#include "platform/system/DeviceIo.h"
#include "platform/system/DeviceTree.h"
#include "platform/system/Volumes.h"

namespace {

// GUID_DEVINTERFACE_DISK
constexpr GUID kDiskInterface = {0x53f56307, 0xb6bf, 0x11d0, {0x94, 0xf2, 0x00, 0xa0, 0xc9, 0x1e, 0xfb, 0x8b}};
constexpr DWORD kMaxInterfaceDetail = 1024;

// Only these vendor ids go on to INQUIRY and the later stages; compared case-insensitively.
const char* const kKnownVendors[] = {"04FC", "0525", "0546", "05E1", "0603", "0604", "0608", "2AAD", "4255"};

struct UsbIds {
  const char* pszVid;
  const char* pszPid;
};

// Cameras of one chip family, named by model when the camera answered.
const UsbIds kNovatekIds[] = {{"0603", "8611"}, {"0603", "7611"}, {"0604", "8611"}, {"0608", "8681"}, {"4255", "1001"}};

// Decisions on the USB ids once the camera has answered or not; the first match is taken.
struct IdDecision {
  UsbIds ids;
  // The entry is skipped when the link stage already set a camera type.
  bool bOnlyWithoutType;
  // This and the next two fields are applied only when nonzero or non-null; otherwise the record
  // keeps its value.
  int nCounterfeit;
  int nConfigKind;
  const char* pszModelName;
  bool bGoOn;  // the model-name step still follows
};
// First match wins. Example: 0603/1001 with no type marks a counterfeit and stops. With a type
// set, the entry is skipped, no other entry matches, DecideByIds returns true, and the naming step
// runs.
const IdDecision kIdDecisions[] = {
    {{"05E1", "0801"}, false, kCounterfeitKnown, 0, nullptr, false},
    {{"2AAD", "635C"}, false, 0, CONFIG_KIND_VELK_DISK, nullptr, false},
    {{"2AAD", "6351"}, false, 0, CONFIG_KIND_PIRL_DISK, nullptr, false},
    {{"2AAD", "6371"}, false, 0, CONFIG_KIND_VELK4K_DISK, nullptr, false},
    {{"0603", "1001"}, true, kCounterfeitKnown, 0, nullptr, false},
    {{"04FC", "0171"}, false, 0, 0, "Sunplus Co. Ltd. (#3)", false},
    {{"0546", "3304"}, false, 0, 0, "#16 Keychain Camera", true},
};

// The Velk 4K in removable-disk mode reports the product text of its webcam chip.
const char kVelk4KInquiry[] = "Camera VGeneral UVC Came";

// "tlcam" cameras tell their model by a word of their description; the first match counts.
struct TlcamModel {
  const char* pszWord;
  int nCameraType;
  void (*pfnParse)(const BYTE*, CameraInfo&);
};
// The first word found in the description decides, so the entries are tried in this order.
const TlcamModel kTlcamModels[] = {
    {"TL808S", CAMERA_TYPE_RA32S, ParseRa32SDeviceInfo},     {"TL32SVD", CAMERA_TYPE_RA32S_D, ParseRa32SDeviceInfo},
    {"OP02", CAMERA_TYPE_ORVIANPIRL2, ParsePirl2DeviceInfo}, {"TLO1S", CAMERA_TYPE_ORVIAN1S, ParseOrvian1SDeviceInfo},
    {"ZXQ01", CAMERA_TYPE_ZXQ1, ParseOrvian1SDeviceInfo},
};

// Types named after the model on the chip family's ids; others get the chip maker's name.
const int kNamedOnNovatek[] = {CAMERA_TYPE_ORVIAN, CAMERA_TYPE_RA32S, CAMERA_TYPE_RA32S_D, CAMERA_TYPE_ORVIANPIRL2,
                               CAMERA_TYPE_ORVIAN1S};
const char kNovatekName[] = "Novatek Microelectronic Corp. (1080p cameras)";

// Case-insensitive, unlike the dialog's note rules.
bool IdsAre(const CameraInfo& info, const UsbIds& ids) {
  return _stricmp(info.szVid, ids.pszVid) == 0 && _stricmp(info.szPid, ids.pszPid) == 0;
}

bool IsKnownVendor(const char* pszVid) {
  for (const char* v : kKnownVendors)
    if (_stricmp(pszVid, v) == 0) return true;
  return false;
}

bool IsNovatek(const CameraInfo& info) {
  for (const UsbIds& ids : kNovatekIds)
    if (IdsAre(info, ids)) return true;
  return false;
}

// 'E' gives "E:\".
std::wstring DriveRoot(wchar_t cDrive) { return std::wstring(1, cDrive) + L":\\"; }

// Looks in the card's syscfg folder; a directory of that name does not count.
bool CardFileExists(wchar_t cDrive, const wchar_t* pszName) {
  const DWORD attr = ::GetFileAttributesW((DriveRoot(cDrive) + L"syscfg\\" + pszName).c_str());
  return attr != INVALID_FILE_ATTRIBUTES && !(attr & FILE_ATTRIBUTE_DIRECTORY);
}

// 1 for FAT, 2 for FAT32, 3 for exFAT; 0 for any other file system or when the volume cannot be
// queried.
int FileSystemKind(wchar_t cDrive) {
  wchar_t szFileSystem[MAX_PATH + 1] = {};
  if (!sys::Volumes().VolumeInformation(DriveRoot(cDrive).c_str(), nullptr, 0, nullptr, nullptr, nullptr, szFileSystem,
                                        MAX_PATH + 1))
    return 0;
  if (_wcsicmp(szFileSystem, L"FAT") == 0) return 1;
  if (_wcsicmp(szFileSystem, L"FAT32") == 0) return 2;
  if (_wcsicmp(szFileSystem, L"EXFAT") == 0) return 3;
  return 0;
}

bool DeviceNumberOf(const wchar_t* pszPath, DWORD* pnNumber) {
  // Opened with no access rights, which is enough for the device-number query; the handle is
  // closed whatever the result.
  HANDLE h = sys::DeviceIo().Open(pszPath, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, 0);
  if (h == INVALID_HANDLE_VALUE) return false;
  const bool bOk = sys::GetStorageDeviceNumber(h, nullptr, pnNumber);
  sys::DeviceIo().Close(h);
  return bOk;
}

// The description of a device information block, up to its first NUL.
std::string BlockDescription(const BYTE* pBlock) {
  const char* p = reinterpret_cast<const char*>(pBlock + kDevInfoDescription);
  return std::string(p, strnlen(p, kDevInfoDescriptionSize));
}

void IdentifyEasyPic(const BYTE* pBlock, CameraInfo& info) {
  // A description containing "MicroDVR" means CAMERA_TYPE_RI16, anything else CAMERA_TYPE_ORVIAN.
  // The colour is set before the block is parsed.
  const bool bMicroDvr = BlockDescription(pBlock).find("MicroDVR") != std::string::npos;
  info.nCameraType = bMicroDvr ? CAMERA_TYPE_RI16 : CAMERA_TYPE_ORVIAN;
  info.crModelColor = GetCameraModel(info.nCameraType).crColor;
  ParseEasyPicDeviceInfo(pBlock, info);
}

void IdentifyTlcam(const BYTE* pBlock, CameraInfo& info) {
  const std::string description = BlockDescription(pBlock);
  for (const TlcamModel& m : kTlcamModels) {
    if (description.find(m.pszWord) == std::string::npos) continue;
    // No matching word leaves type and colour as cleared.
    info.nCameraType = m.nCameraType;
    // The #32S-D also answers "TL808S"; its USB vendor tells it apart.
    if (m.nCameraType == CAMERA_TYPE_RA32S && _stricmp(info.szVid, "0604") == 0) info.nCameraType = CAMERA_TYPE_RA32S_D;
    info.crModelColor = GetCameraModel(info.nCameraType).crColor;
    m.pfnParse(pBlock, info);
    return;
  }
}

// Asks the camera for its link answer and, for the two known answers, its device
// information. A block that could not be read decides nothing.
void IdentifyByLink(CMyCamLink& link, wchar_t cDrive, CameraInfo& info) {
  HANDLE h = OpenCameraDrive(cDrive);
  if (!h) return;
  char answer[kCamLinkAnswerSize];
  BYTE block[kCamDeviceInfoSize];
  if (link.Link(h, answer)) {
    // Fixed-length prefix compares, so the answer needs no terminating NUL.
    const bool bEasyPic = strncmp(answer, "EasyPicTech", 11) == 0;
    const bool bTlcam = strncmp(answer, "tlcam", 5) == 0;
    if ((bEasyPic || bTlcam) && link.ReadDeviceInfo(h, block)) {
      if (bEasyPic)
        IdentifyEasyPic(block, info);
      else
        IdentifyTlcam(block, info);
    }
  }
  // Reached on every path after a successful open.
  CloseCameraDrive(h);
}

// DvConfigs.bin takes precedence with its own config kind. Otherwise the kind is
// CONFIG_KIND_SYSCFG even when neither other file exists, with bSyscfgFile 0.
void MarkSyscfgCard(wchar_t cDrive, CameraInfo& info) {
  if (CardFileExists(cDrive, L"DvConfigs.bin")) {
    info.bSyscfgFile = 1;
    info.nConfigKind = CONFIG_KIND_DVCONFIGS;
    return;
  }
  info.bSyscfgFile = CardFileExists(cDrive, L"sys_config.bin") || CardFileExists(cDrive, L"tl808_config.bin");
  info.nConfigKind = CONFIG_KIND_SYSCFG;
}

// Up to the first NUL of a fixed field of the INQUIRY data.
template <size_t N>
void CopyInquiryText(char (&field)[N], const BYTE* pData, size_t nWidth) {
  const char* p = reinterpret_cast<const char*>(pData);
  SetCameraText(field, std::string(p, strnlen(p, nWidth)).c_str());
  // Trailing spaces are cleared across the whole field width.
  TrimFixedField(field, N);
}

// Reuses the pass-through block but replaces the vendor command with a standard INQUIRY,
// allocation length in CDB bytes 3-4, high byte first. The handle is closed before the data is
// parsed.
bool ReadInquiry(wchar_t cDrive, CameraInfo& info) {
  HANDLE h = OpenCameraDrive(cDrive);
  if (!h) return false;
  BYTE data[kInquiryTransferSize] = {};
  CamPassThrough block;
  PrepareCamCommand(&block, true, 0, 0, 0, data, sizeof(data));
  // Cleared because PrepareCamCommand wrote the vendor opcode and length bytes.
  memset(block.spt.Cdb, 0, sizeof(block.spt.Cdb));
  block.spt.Cdb[0] = kScsiOpInquiry;
  block.spt.Cdb[3] = static_cast<UCHAR>(sizeof(data) >> 8);
  block.spt.Cdb[4] = static_cast<UCHAR>(sizeof(data));
  const BOOL bOk = SendPassThrough(h, &block);
  CloseCameraDrive(h);
  if (!bOk) return false;

  // Standard INQUIRY layout: device type in the low five bits of byte 0, the removable bit as bit
  // 7 of byte 1, vendor and product identification together in bytes 8-31, revision in bytes
  // 32-35.
  info.nDeviceType = data[0] & 0x1F;
  info.bRemovable = (data[1] & 0x80) ? 1 : 0;
  CopyInquiryText(info.szInquiryProduct, data + 8, 24);
  CopyInquiryText(info.szRevision, data + 32, 4);
  return true;
}

// The decisions on the USB ids; false when identification is done.
bool DecideByIds(CameraInfo& info) {
  for (const IdDecision& d : kIdDecisions) {
    if (!IdsAre(info, d.ids) || (d.bOnlyWithoutType && info.nCameraType != CAMERA_TYPE_NONE)) continue;
    if (d.nCounterfeit) info.nCounterfeit = d.nCounterfeit;
    if (d.nConfigKind) info.nConfigKind = d.nConfigKind;
    if (d.pszModelName) SetCameraText(info.szModelName, d.pszModelName);
    // Only the 2AAD/6371 entry carries this config kind, so only that camera's exact product text
    // is renamed.
    if (d.nConfigKind == CONFIG_KIND_VELK4K_DISK && _stricmp(info.szInquiryProduct, kVelk4KInquiry) == 0)
      SetCameraText(info.szInquiryProduct, "Velk 4K");
    return d.bGoOn;
  }
  // No matching entry lets the naming step run.
  return true;
}

// Known types take their own model name. 0603/7611 with one particular INQUIRY product text
// becomes CAMERA_TYPE_ZXQ1. Everything else gets the generic chip-family name, overwriting any
// earlier model name.
void NameNovatekModel(CameraInfo& info) {
  for (int nType : kNamedOnNovatek) {
    if (info.nCameraType == nType) {
      SetCameraText(info.szModelName, GetCameraModel(nType).pszName);
      return;
    }
  }
  if (IdsAre(info, {"0603", "7611"}) && _stricmp(info.szInquiryProduct, "DYITECHDYI-DSC") == 0) {
    info.nCameraType = CAMERA_TYPE_ZXQ1;
    SetCameraText(info.szModelName, GetCameraModel(CAMERA_TYPE_ZXQ1).pszName);
    return;
  }
  SetCameraText(info.szModelName, kNovatekName);
}

}  // namespace

// Returns the first disk interface whose storage device number matches, or 0 when none does.
// Detail sizes of 0 or above 1024 are skipped.
DEVINST FindDiskDevInstByNumber(DWORD nDeviceNumber) {
  for (const sys::DeviceInterfaceInfo& i : sys::DeviceTree().ListInterfaces(kDiskInterface)) {
    if (i.nDetailSize == 0 || i.nDetailSize > kMaxInterfaceDetail) continue;
    DWORD nNumber = 0;
    if (DeviceNumberOf(i.strDevicePath.c_str(), &nNumber) && nNumber == nDeviceNumber) return i.devInst;
  }
  return 0;
}

// Looks through the upper-cased device ids for the node whose first child is the disk. Ids missing
// VID_ or PID_, or starting with either tag, are skipped. The four characters after each tag are
// read as hex and rewritten as four uppercase digits ("vid_0603" gives "0603"), so each buffer
// needs room for five characters.
bool GetUSBParentVidPid(DEVINST diskDevInst, char* pszVid, char* pszPid) {
  sys::IDeviceTree& tree = sys::DeviceTree();
  for (std::wstring id : tree.ListDeviceIds()) {
    for (wchar_t& c : id) c = static_cast<wchar_t>(std::towupper(c));
    const DEVINST node = tree.Locate(id);
    if (!node || tree.FirstChild(node) != diskDevInst) continue;
    const size_t nVid = id.find(L"VID_"), nPid = id.find(L"PID_");
    if (nVid == std::wstring::npos || nVid == 0 || nPid == std::wstring::npos || nPid == 0) continue;
    const unsigned long vid = wcstoul(id.substr(nVid + 4, 4).c_str(), nullptr, 16);
    const unsigned long pid = wcstoul(id.substr(nPid + 4, 4).c_str(), nullptr, 16);
    snprintf(pszVid, 5, "%04lX", vid & 0xFFFF);
    snprintf(pszPid, 5, "%04lX", pid & 0xFFFF);
    return true;
  }
  return false;
}

void TrimFixedField(char* pText, int nWidth) {
  // Works backward from the last byte, turning spaces and NULs into NUL until another character:
  // "AB  " becomes "AB".
  for (int i = nWidth - 1; i >= 0 && (pText[i] == ' ' || pText[i] == 0); --i) pText[i] = 0;
}

void CMyCamLink::IdentifyCamera(wchar_t cDrive, CameraInfo& info) {
  // Saved so the clear below keeps them while everything else restarts at zero.
  const INT32 nLastType = info.nLastCameraType;
  const INT64 nLastVersion = info.nLastFirmwareVersion;
  memset(&info, 0, sizeof(info));
  info.nLastCameraType = nLastType;
  info.nLastFirmwareVersion = nLastVersion;
  info.crModelColor = kCameraColorNone;
  // Checked before any disk access; the dialog passes 0 for an empty drive.
  if (cDrive < L'A') return;

  // Recorded even for non-removable drives, which stop on the next line.
  info.nFileSystem = FileSystemKind(cDrive);
  if (sys::Volumes().DriveType(DriveRoot(cDrive).c_str()) != DRIVE_REMOVABLE) return;
  wchar_t szVolume[] = L"\\\\.\\X:";
  szVolume[4] = cDrive;
  DWORD nNumber = 0;
  if (!DeviceNumberOf(szVolume, &nNumber)) return;
  const DEVINST disk = FindDiskDevInstByNumber(nNumber);
  if (!disk || !GetUSBParentVidPid(disk, info.szVid, info.szPid)) return;

  // This id pair with an o2s config file is settled by the card alone and never queried.
  if (IdsAre(info, {"0603", "1001"}) && CardFileExists(cDrive, L"o2s_config.bin")) {
    info.bSyscfgFile = 1;
    info.nConfigKind = CONFIG_KIND_O2S;
    return;
  }
  // These cameras take their settings from card files and are never sent vendor commands.
  if (IdsAre(info, {"0525", "A4A5"})) {
    MarkSyscfgCard(cDrive, info);
    return;
  }
  IdentifyByLink(*this, cDrive, info);
  // An unknown vendor keeps only what the link stage set, and a failed INQUIRY also stops before
  // the id decisions.
  if (!IsKnownVendor(info.szVid) || !ReadInquiry(cDrive, info)) return;
  if (!DecideByIds(info)) return;
  // Naming runs for 0603/1001 as well as for the chip family's ids.
  if (IdsAre(info, {"0603", "1001"}) || IsNovatek(info)) NameNovatekModel(info);
}
