/*
 * The real volume queries behind the Volumes seam, each passing straight through to its Win32
 * call. The three calls that touch the volume itself switch off the system's critical-error box
 * for the call's duration. Volumes returns whatever SetVolumes last installed, starting with the
 * real one.
 */
#include "platform/system/Volumes.h"

#include "platform/system/Seam.h"

namespace sys {
namespace {

class RealVolumes : public IVolumes {
 public:
  DWORD LogicalDrives() override { return ::GetLogicalDrives(); }
  UINT DriveType(const wchar_t* pszRoot) override { return ::GetDriveTypeW(pszRoot); }
  BOOL VolumeInformation(const wchar_t* pszRoot, wchar_t* pszLabel, DWORD nLabelSize, DWORD* pnSerial,
                         DWORD* pnMaxComponent, DWORD* pnFlags, wchar_t* pszFileSystem,
                         DWORD nFileSystemSize) override {
    // No "insert a disk" box for an empty card reader.
    UINT old = ::SetErrorMode(SEM_FAILCRITICALERRORS);
    BOOL ok = ::GetVolumeInformationW(pszRoot, pszLabel, nLabelSize, pnSerial, pnMaxComponent, pnFlags,
                                      pszFileSystem, nFileSystemSize);
    ::SetErrorMode(old);
    return ok;
  }
  BOOL DiskFreeSpace(const wchar_t* pszRoot, ULARGE_INTEGER* pAvailable, ULARGE_INTEGER* pTotal,
                     ULARGE_INTEGER* pTotalFree) override {
    UINT old = ::SetErrorMode(SEM_FAILCRITICALERRORS);
    BOOL ok = ::GetDiskFreeSpaceExW(pszRoot, pAvailable, pTotal, pTotalFree);
    ::SetErrorMode(old);
    return ok;
  }
  BOOL DiskClusters(const wchar_t* pszRoot, DWORD* pnSectorsPerCluster, DWORD* pnBytesPerSector, DWORD* pnFreeClusters,
                    DWORD* pnTotalClusters) override {
    UINT old = ::SetErrorMode(SEM_FAILCRITICALERRORS);
    BOOL ok = ::GetDiskFreeSpaceW(pszRoot, pnSectorsPerCluster, pnBytesPerSector, pnFreeClusters, pnTotalClusters);
    ::SetErrorMode(old);
    return ok;
  }
  // Returns the characters written, 0 on failure, as QueryDosDevice does.
  DWORD DosDevice(const wchar_t* pszDevice, wchar_t* pszTarget, DWORD nMax) override {
    return ::QueryDosDeviceW(pszDevice, pszTarget, nMax);
  }
};

RealVolumes g_real;
Seam<IVolumes> g_seam(&g_real);

}  // namespace

IVolumes& Volumes() { return g_seam.Get(); }
IVolumes* SetVolumes(IVolumes* pVolumes) { return g_seam.Set(pVolumes); }

}  // namespace sys
