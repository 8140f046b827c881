/*
 * Declares the volume seam: one method per Win32 drive or volume query, each taking that call's
 * parameters and returning its result as is. Callers go through Volumes(). Tests install a
 * replacement with SetVolumes, which returns the previous one, and restore the real one by passing
 * null.
 */
#pragma once
// Seam: drive letters and what the system knows of their volumes.
#include <windows.h>

namespace sys {

class IVolumes {
 public:
  virtual ~IVolumes() = default;
  virtual DWORD LogicalDrives() = 0;                   // GetLogicalDrives
  virtual UINT DriveType(const wchar_t* pszRoot) = 0;  // GetDriveType
  virtual BOOL VolumeInformation(const wchar_t* pszRoot, wchar_t* pszLabel, DWORD nLabelSize, DWORD* pnSerial,
                                 DWORD* pnMaxComponent, DWORD* pnFlags, wchar_t* pszFileSystem,
                                 DWORD nFileSystemSize) = 0;  // GetVolumeInformation
  virtual BOOL DiskFreeSpace(const wchar_t* pszRoot, ULARGE_INTEGER* pAvailable, ULARGE_INTEGER* pTotal,
                             ULARGE_INTEGER* pTotalFree) = 0;  // GetDiskFreeSpaceEx
  virtual BOOL DiskClusters(const wchar_t* pszRoot, DWORD* pnSectorsPerCluster, DWORD* pnBytesPerSector,
                            DWORD* pnFreeClusters, DWORD* pnTotalClusters) = 0;           // GetDiskFreeSpace
  virtual DWORD DosDevice(const wchar_t* pszDevice, wchar_t* pszTarget, DWORD nMax) = 0;  // QueryDosDevice
};

IVolumes& Volumes();
IVolumes* SetVolumes(IVolumes* pVolumes);

}  // namespace sys
