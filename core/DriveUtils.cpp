/*
 * Builds drive-list descriptions from volume information and free-space queries, and ejects drives
 * by matching storage device numbers. RemoveDrive resolves a letter to its volume's device number,
 * drive type and DOS device name. FindDeviceInstanceByNumber then walks the matching interface
 * class, opening each interface to compare device numbers. The parent of the instance it finds
 * receives the eject request. Hardware is reached only through the sys:: seams, and each handle
 * opened here is closed before the function returns.
 */
#include "core/DriveUtils.h"

#include <winioctl.h>
#include <initguid.h>
#include <ntddstor.h>

#include <cmath>
#include <cstdio>

#include "platform/system/Clock.h"
#include "platform/system/DeviceIo.h"
#include "platform/system/DeviceTree.h"
#include "platform/system/Volumes.h"
#include "res/core_ids.h"

namespace {

constexpr ULONGLONG kKiB = 1024ULL;
constexpr ULONGLONG kMiB = kKiB * 1024;
constexpr ULONGLONG kGiB = kMiB * 1024;
constexpr ULONGLONG kTiB = kGiB * 1024;
constexpr ULONGLONG k32GiB = 32 * kGiB;
constexpr DWORD kMaxInterfaceDetail = 1024;
constexpr int kEjectAttempts = 3;
constexpr DWORD kEjectedWaitMs = 250;
constexpr DWORD kRefusedWaitMs = 750;

// A byte count as text, with the capacity number of the unit it lands in.
CString SizeText(ULONGLONG nBytes, int* pnCapacity) {
  // The float only feeds the displayed number; the unit thresholds compare the exact integer.
  float fBytes = static_cast<float>(nBytes);
  CString str;
  *pnCapacity = 0;
  if (nBytes < kKiB) {
    str.Format(IDS_SIZE_BYTES, static_cast<int>(nBytes));
  } else if (nBytes < kMiB) {
    str.Format(IDS_SIZE_KB, fBytes / kKiB);
  } else if (nBytes < kGiB) {
    str.Format(IDS_SIZE_MB, fBytes / kMiB);
  } else if (nBytes < kTiB) {
    float fGiB = fBytes / kGiB;
    str.Format(IDS_SIZE_GB, fGiB);
    *pnCapacity = static_cast<int>(fGiB);
  } else {
    // For 2 TiB, fBytes / kGiB is 2048, so the capacity becomes 2048000.
    str.Format(IDS_SIZE_TB, fBytes / kTiB);
    // Whole GiB times 1000: large disks stay out of the camera drive list.
    *pnCapacity = static_cast<int>(std::trunc(fBytes / kGiB)) * 1000;
  }
  return str;
}

int FileSystemKind(CString strName) {
  // Matching ignores case, so exfat and EXFAT both give kFileSystemExFat; any other name gives
  // kFileSystemOther.
  strName.MakeUpper();
  if (strName == L"FAT") return kFileSystemFat;
  if (strName == L"FAT32") return kFileSystemFat32;
  if (strName == L"EXFAT") return kFileSystemExFat;
  return kFileSystemOther;
}

const GUID* InterfaceClassOf(UINT nDriveType, const wchar_t* pszDosDevice) {
  switch (nDriveType) {
    case DRIVE_REMOVABLE:
      // A removable drive whose DOS device path contains \Floppy is searched among floppy
      // interfaces, any other among disks.
      return CString(pszDosDevice).Find(L"\\Floppy") >= 0 ? &GUID_DEVINTERFACE_FLOPPY : &GUID_DEVINTERFACE_DISK;
    case DRIVE_FIXED:
      return &GUID_DEVINTERFACE_DISK;
    case DRIVE_CDROM:
      return &GUID_DEVINTERFACE_CDROM;
    default:
      // Other drive types, such as network or RAM drives, have no class, so no device instance is
      // found.
      return nullptr;
  }
}

bool DeviceNumberOf(const wchar_t* pszPath, DWORD* pnNumber) {
  sys::IDeviceIo& io = sys::DeviceIo();
  HANDLE h = io.Open(pszPath, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, 0);
  if (h == INVALID_HANDLE_VALUE) return false;
  bool bOk = sys::GetStorageDeviceNumber(h, nullptr, pnNumber);
  io.Close(h);
  return bOk;
}

}  // namespace

CString GetDriveDescription(const wchar_t* pszRoot, int* pbAbove32GiB, int* pnFileSystem, int* pnCapacity) {
  sys::IVolumes& volumes = sys::Volumes();
  wchar_t szLabel[MAX_PATH + 1] = {}, szFileSystem[MAX_PATH + 1] = {};
  CString strLabelPart;
  if (volumes.VolumeInformation(pszRoot, szLabel, MAX_PATH, nullptr, nullptr, nullptr, szFileSystem, MAX_PATH)) {
    // Parentheses are added only around a non-empty label, so an unlabeled drive shows none.
    if (szLabel[0]) strLabelPart.Format(L"(%s)", szLabel);
  } else {
    // After a failed volume query, label and file-system name are empty, and FileSystemKind reads
    // that as kFileSystemOther.
    szLabel[0] = szFileSystem[0] = 0;
  }

  ULARGE_INTEGER available, total, totalFree;
  if (!volumes.DiskFreeSpace(pszRoot, &available, &total, &totalFree)) return CString();

  int nCapacity = 0, nIgnored = 0;
  CString strCapacity = SizeText(total.QuadPart, &nCapacity);
  CString strFree = SizeText(totalFree.QuadPart, &nIgnored);
  // The test is strictly above: a volume of exactly 32 GiB is not flagged.
  bool bAbove32GiB = total.QuadPart > k32GiB;
  int nFileSystem = FileSystemKind(szFileSystem);
  // The FAT32 mark appears only beyond 32 GiB, while exFAT is marked at any size.
  if (bAbove32GiB && nFileSystem == kFileSystemFat32) strCapacity += L" (FAT32)";
  if (nFileSystem == kFileSystemExFat) strCapacity += L" (exFAT)";

  if (pbAbove32GiB) *pbAbove32GiB = bAbove32GiB ? 1 : 0;
  if (pnFileSystem) *pnFileSystem = nFileSystem;
  if (pnCapacity) *pnCapacity = nCapacity;
  CString str;
  str.Format(IDS_DRIVE_DESCRIPTION, static_cast<const wchar_t*>(strLabelPart), static_cast<const wchar_t*>(strCapacity),
             static_cast<const wchar_t*>(strFree));
  return str;
}

DEVINST FindDeviceInstanceByNumber(DWORD nDeviceNumber, UINT nDriveType, const wchar_t* pszDosDevice) {
  const GUID* pClass = InterfaceClassOf(nDriveType, pszDosDevice);
  if (!pClass) return 0;
  for (const sys::DeviceInterfaceInfo& info : sys::DeviceTree().ListInterfaces(*pClass)) {
    // Interfaces whose detail data exceeds 1024 bytes are skipped without being opened.
    if (info.nDetailSize > kMaxInterfaceDetail) continue;
    DWORD nNumber = 0;
    // The first interface with a matching number wins; interfaces that cannot be opened or queried
    // are passed over.
    if (DeviceNumberOf(info.strDevicePath.c_str(), &nNumber) && nNumber == nDeviceNumber) return info.devInst;
  }
  return 0;
}

int RemoveDrive(wchar_t cLetter) {
  // Lower-case letters fold to upper case, so 'e' becomes 'E'; anything outside A..Z is rejected
  // next.
  wchar_t c = (cLetter >= L'a' && cLetter <= L'z') ? static_cast<wchar_t>(cLetter - L'a' + L'A') : cLetter;
  if (c < L'A' || c > L'Z') return kRemoveDriveBadLetter;

  const wchar_t szVolume[] = {L'\\', L'\\', L'.', L'\\', c, L':', 0};
  const wchar_t szRoot[] = {c, L':', L'\\', 0};
  const wchar_t szDevice[] = {c, L':', 0};
  sys::IDeviceIo& io = sys::DeviceIo();
  HANDLE hVolume = io.Open(szVolume, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, 0);
  if (hVolume == INVALID_HANDLE_VALUE) return kRemoveDriveNoVolume;
  DWORD nDeviceNumber = 0;
  bool bNumber = sys::GetStorageDeviceNumber(hVolume, nullptr, &nDeviceNumber);
  // The volume handle is closed before the device search, which opens interfaces of its own.
  io.Close(hVolume);
  if (!bNumber) return kRemoveDriveNoNumber;

  UINT nDriveType = sys::Volumes().DriveType(szRoot);
  wchar_t szDosDevice[MAX_PATH] = {};
  if (!sys::Volumes().DosDevice(szDevice, szDosDevice, MAX_PATH)) return kRemoveDriveNoDosName;
  DEVINST devInst = FindDeviceInstanceByNumber(nDeviceNumber, nDriveType, szDosDevice);
  if (!devInst) return kRemoveDriveNoDevice;

  // The USB device that carries the disk is what goes.
  DEVINST parent = sys::DeviceTree().Parent(devInst);
  CONFIGRET cr = CR_SUCCESS;
  for (int nAttempt = 1; nAttempt <= kEjectAttempts; ++nAttempt) {
    PNP_VETO_TYPE veto = PNP_VetoTypeUnknown;
    cr = sys::DeviceTree().RequestEject(parent, &veto);
    // A call that succeeds but reports a veto type counts as refused and is tried again after the
    // longer wait.
    if (cr == CR_SUCCESS && veto == PNP_VetoTypeUnknown) {
      sys::Clock().Wait(kEjectedWaitMs);
      // The return value tells the caller which attempt, 1 to 3, was accepted.
      return nAttempt;
    }
    sys::Clock().Wait(kRefusedWaitMs);
  }
  // The last CONFIGRET is printed to standard output before giving up.
  std::printf("Result=0x%2X\n", static_cast<unsigned>(cr));
  return kRemoveDriveRefused;
}
