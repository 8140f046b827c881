// The simulated system as the drive list and device changes need it: the bus type behind a
// drive, and a drive that goes away.
#include <gtest/gtest.h>

#include <windows.h>
#include <winioctl.h>
#include <initguid.h>
#include <devguid.h>
#include <ntddstor.h>

#include <algorithm>
#include <memory>

#include "core/DriveUtils.h"
#include "sim/SimSystem.h"

namespace {

// The bus type the storage property query gives for a path; -1 when the query fails.
int BusType(const wchar_t* pszPath, DWORD nOutSize = sizeof(STORAGE_DEVICE_DESCRIPTOR)) {
  HANDLE h = sys::DeviceIo().Open(pszPath, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, 0);
  if (h == INVALID_HANDLE_VALUE) return -1;
  STORAGE_PROPERTY_QUERY query = {};
  query.PropertyId = StorageDeviceProperty;
  query.QueryType = PropertyStandardQuery;
  BYTE out[64] = {};
  DWORD nReturned = 0;
  const BOOL bOk =
      sys::DeviceIo().Control(h, IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof(query), out, nOutSize, &nReturned);
  sys::DeviceIo().Close(h);
  if (!bOk) return -1;
  EXPECT_EQ(nReturned, std::min<DWORD>(nOutSize, sizeof(STORAGE_DEVICE_DESCRIPTOR)));
  return reinterpret_cast<STORAGE_DEVICE_DESCRIPTOR*>(out)->BusType;
}

}  // namespace

TEST(SimDrives, StoragePropertyTellsTheBus) {
  sim::SimSystem system;
  system.AddUsbDrive(L'W', L"0603", L"8611", 3);
  auto internal = std::make_shared<sim::SimDevice>();
  system.m_deviceIo.Add(L"\\\\.\\X:", internal);
  auto broken = std::make_shared<sim::SimDevice>();
  broken->m_bPropertyFails = true;
  system.m_deviceIo.Add(L"\\\\.\\Y:", broken);

  EXPECT_EQ(BusType(L"\\\\.\\W:"), BusTypeUsb);
  EXPECT_EQ(BusType(L"\\\\.\\W:", 40), BusTypeUsb);  // the fixed part only
  EXPECT_EQ(BusType(L"\\\\.\\X:"), BusTypeSata);
  EXPECT_EQ(BusType(L"\\\\.\\Y:"), -1);
  EXPECT_EQ(system.m_deviceIo.OpenHandles(), 0);
}

TEST(SimDrives, RemovingADriveDropsLetterVolumeAndDevice) {
  sim::SimSystem system;
  auto kept = system.AddUsbDrive(L'W', L"0603", L"8611", 3);
  auto gone = system.AddUsbDrive(L'X', L"2AAD", L"6351", 4);
  HANDLE hOpen = sys::DeviceIo().Open(L"\\\\.\\X:", 0, FILE_SHARE_READ, 0);
  ASSERT_NE(hOpen, INVALID_HANDLE_VALUE);

  system.RemoveDrive(L'x');

  EXPECT_EQ(sys::Volumes().LogicalDrives(), 1u << (L'W' - L'A'));
  EXPECT_EQ(sys::Volumes().DriveType(L"X:\\"), static_cast<UINT>(DRIVE_NO_ROOT_DIR));
  EXPECT_EQ(sys::DeviceIo().Open(L"\\\\.\\X:", 0, FILE_SHARE_READ, 0), INVALID_HANDLE_VALUE);
  EXPECT_TRUE(sys::DeviceIo().Close(hOpen));  // a handle open before still closes
  EXPECT_EQ(sys::DeviceTree().Locate(L"USB\\VID_2AAD&PID_6351\\SIM4"), 0u);
  EXPECT_EQ(sys::DeviceTree().RequestEject(gone.usbDevice, nullptr), CR_INVALID_DEVNODE);
  EXPECT_EQ(sys::DeviceTree().FirstChild(gone.usbDevice), 0u);
  ASSERT_EQ(sys::DeviceTree().ListInterfaces(GUID_DEVINTERFACE_DISK).size(), 1u);
  EXPECT_EQ(sys::DeviceTree().ListInterfaces(GUID_DEVINTERFACE_DISK)[0].devInst, kept.disk);
  EXPECT_EQ(RemoveDrive(L'X'), kRemoveDriveNoVolume);

  // The drive left behind is untouched.
  EXPECT_EQ(sys::DeviceTree().Locate(L"USB\\VID_0603&PID_8611\\SIM3"), kept.usbDevice);
  EXPECT_EQ(RemoveDrive(L'W'), 1);
}
