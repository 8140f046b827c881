/*
 * Opens existing devices and sends them I/O controls through a replaceable seam.
 * GetStorageDeviceNumber also goes through that seam, so a replacement answers it too.
 */
#include "platform/system/DeviceIo.h"

#include <winioctl.h>

#include "platform/system/Seam.h"

namespace sys {
namespace {

class RealDeviceIo : public IDeviceIo {
 public:
  HANDLE Open(const wchar_t* pszPath, DWORD dwAccess, DWORD dwShare, DWORD dwFlags) override {
    return ::CreateFileW(pszPath, dwAccess, dwShare, nullptr, OPEN_EXISTING, dwFlags, nullptr);
  }
  BOOL Control(HANDLE hDevice, DWORD dwCode, void* pIn, DWORD nInSize, void* pOut, DWORD nOutSize,
               DWORD* pnReturned) override {
    // DeviceIoControl needs a byte-count pointer when no OVERLAPPED is given, so this local
    // receives the count when the caller passes null.
    DWORD dummy = 0;
    return ::DeviceIoControl(hDevice, dwCode, pIn, nInSize, pOut, nOutSize, pnReturned ? pnReturned : &dummy,
                             nullptr);
  }
  BOOL Close(HANDLE hDevice) override { return ::CloseHandle(hDevice); }
};

RealDeviceIo g_real;
Seam<IDeviceIo> g_seam(&g_real);

}  // namespace

IDeviceIo& DeviceIo() { return g_seam.Get(); }
IDeviceIo* SetDeviceIo(IDeviceIo* pDeviceIo) { return g_seam.Set(pDeviceIo); }

bool GetStorageDeviceNumber(HANDLE hDevice, DWORD* pnDeviceType, DWORD* pnDeviceNumber, DWORD* pnPartition) {
  STORAGE_DEVICE_NUMBER sdn = {};
  DWORD returned = 0;
  // A reply shorter than the structure counts as failure, so every field read below was written.
  if (!DeviceIo().Control(hDevice, IOCTL_STORAGE_GET_DEVICE_NUMBER, nullptr, 0, &sdn, sizeof(sdn), &returned) ||
      returned < sizeof(sdn))
    return false;
  // Each output pointer is optional.
  if (pnDeviceType) *pnDeviceType = sdn.DeviceType;
  if (pnDeviceNumber) *pnDeviceNumber = sdn.DeviceNumber;
  if (pnPartition) *pnPartition = sdn.PartitionNumber;
  return true;
}

}  // namespace sys
