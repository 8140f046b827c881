#pragma once
// Seam: opening devices ("\\.\X:", device interface paths) and I/O controls on them
// (SCSI pass-through, storage device number, storage property).
#include <windows.h>

namespace sys {

class IDeviceIo {
 public:
  virtual ~IDeviceIo() = default;
  // As CreateFile with OPEN_EXISTING; INVALID_HANDLE_VALUE and the last error on failure.
  virtual HANDLE Open(const wchar_t* pszPath, DWORD dwAccess, DWORD dwShare, DWORD dwFlags) = 0;
  // As DeviceIoControl without overlapped I/O.
  virtual BOOL Control(HANDLE hDevice, DWORD dwCode, void* pIn, DWORD nInSize, void* pOut, DWORD nOutSize,
                       DWORD* pnReturned) = 0;
  virtual BOOL Close(HANDLE hDevice) = 0;
};

IDeviceIo& DeviceIo();
// Installs a replacement (null restores the real one); returns the previous one.
IDeviceIo* SetDeviceIo(IDeviceIo* pDeviceIo);

// The storage device number of an open device (IOCTL_STORAGE_GET_DEVICE_NUMBER).
bool GetStorageDeviceNumber(HANDLE hDevice, DWORD* pnDeviceType, DWORD* pnDeviceNumber, DWORD* pnPartition = nullptr);

}  // namespace sys
