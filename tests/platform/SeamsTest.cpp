// The real seams answer "nothing there" cleanly where the system has no such hardware,
// and the simulations behave like the system calls they replace.
#include <gtest/gtest.h>

#include <objbase.h>
#include <winioctl.h>
#include <ntddscsi.h>

#include "platform/system/Clock.h"
#include "platform/system/DeviceIo.h"
#include "platform/system/DeviceTree.h"
#include "platform/system/Volumes.h"
#include "platform/system/Webcams.h"
#include "sim/SimSystem.h"
#include "support/FileBytes.h"
#include "support/TestSupport.h"

// entries starts with one element, so the empty check proves Enumerate clears the list rather than
// only leaving it unfilled.
TEST(RealSeams, NoCaptureDevicesMeansAnEmptyList) {
  HRESULT hrInit = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  std::vector<sys::WebcamEntry> entries(1);
  HRESULT hr = sys::Webcams().Enumerate(&entries);
  EXPECT_TRUE(hr == S_OK || hr == S_FALSE) << std::hex << hr;
  EXPECT_TRUE(entries.empty());
  std::unique_ptr<sys::IWebcamFilter> filter;
  // Binding a made-up device path must fail and leave filter empty.
  EXPECT_FALSE(SUCCEEDED(sys::Webcams().Bind(L"\\\\?\\usb#vid_0000&pid_0000#none", &filter)));
  EXPECT_FALSE(filter);
  // Only a successful CoInitializeEx is balanced; a failed one must not be undone here.
  if (SUCCEEDED(hrInit)) ::CoUninitialize();
}

TEST(RealSeams, NoCameraDrivesOrPassThrough) {
  // Q: is expected to be absent; if it opens anyway, the calls below only have to return.
  HANDLE h = sys::DeviceIo().Open(L"\\\\.\\Q:", 0, FILE_SHARE_READ | FILE_SHARE_WRITE, 0);
  if (h != INVALID_HANDLE_VALUE) {
    DWORD number = 0;
    sys::GetStorageDeviceNumber(h, nullptr, &number);  // may fail; must not crash
    sys::DeviceIo().Close(h);
  }
  // Disk interfaces may or may not exist; each one listed carries a path.
  GUID disk = {0x53f56307, 0xb6bf, 0x11d0, {0x94, 0xf2, 0x00, 0xa0, 0xc9, 0x1e, 0xfb, 0x8b}};
  for (const auto& i : sys::DeviceTree().ListInterfaces(disk)) EXPECT_FALSE(i.strDevicePath.empty());
  // Only has to return; the list is not checked.
  sys::DeviceTree().ListDeviceIds();
  // An unknown instance id locates to 0.
  EXPECT_EQ(sys::DeviceTree().Locate(L"USB\\VID_FFFF&PID_FFFF\\kNone"), 0u);
  EXPECT_NE(sys::Volumes().LogicalDrives(), 0u);  // C: and Z: at least
  // The system drive tells its cluster; a drive that is not there does not.
  DWORD nSectors = 0, nBytes = 0, nFree = 0, nTotal = 0;
  // Sectors per cluster times bytes per sector gives the cluster size, which must be above 0 for
  // C:.
  ASSERT_TRUE(sys::Volumes().DiskClusters(L"C:\\", &nSectors, &nBytes, &nFree, &nTotal));
  EXPECT_GT(nSectors * nBytes, 0u);
  EXPECT_FALSE(sys::Volumes().DiskClusters(L"Q:\\", &nSectors, &nBytes, &nFree, &nTotal));
}

TEST(RealSeams, ClockReadsTheLocalTime) {
  SYSTEMTIME t = {};
  sys::Clock().LocalTime(&t);
  EXPECT_GE(t.wYear, 2020);
}

// Constructing SimSystem swaps the sys seams for its simulations until it is destroyed, as
// RealSeamsComeBackAfterwards checks.
TEST(SimSystem, UsbDriveAnswersLikeTheSystem) {
  sim::SimSystem system;
  sim::SimVolumes::Drive card;
  card.strLabel = L"CAM";
  card.nTotalBytes = 31914983424ULL;
  card.nFreeBytes = 1000;
  // The letter, the two id strings and the number 3 come back below: the drive as E:, 3 as its
  // storage device number and in the instance path usb\vid_0603&pid_8611\sim3.
  auto drive = system.AddUsbDrive(L'E', L"0603", L"8611", 3, card);

  // Bit 0 is A:, so 1 << 4 is E: alone; the simulation shows no other drive, not even C:.
  EXPECT_EQ(sys::Volumes().LogicalDrives(), 1u << 4);
  EXPECT_EQ(sys::Volumes().DriveType(L"E:\\"), static_cast<UINT>(DRIVE_REMOVABLE));
  wchar_t label[32], fs[32];
  ASSERT_TRUE(sys::Volumes().VolumeInformation(L"E:\\", label, 32, nullptr, nullptr, nullptr, fs, 32));
  EXPECT_STREQ(label, L"CAM");
  EXPECT_STREQ(fs, L"FAT32");
  // Clusters of 4 KB unless told: the free bytes are no whole cluster.
  DWORD nSectors = 0, nBytes = 0, nFree = 9, nTotal = 0;
  ASSERT_TRUE(sys::Volumes().DiskClusters(L"E:\\", &nSectors, &nBytes, &nFree, &nTotal));
  EXPECT_EQ(nSectors * nBytes, 4096u);
  EXPECT_EQ(nFree, 0u);
  EXPECT_EQ(nTotal, static_cast<DWORD>(31914983424ULL / 4096));

  // The lower-case letter opens the same drive.
  HANDLE h = sys::DeviceIo().Open(L"\\\\.\\e:", 0, FILE_SHARE_READ | FILE_SHARE_WRITE, 0);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  // Starts at 99, so reading 3 proves it was written.
  DWORD number = 99;
  EXPECT_TRUE(sys::GetStorageDeviceNumber(h, nullptr, &number));
  EXPECT_EQ(number, 3u);
  // The simulated drive answers no SCSI pass-through.
  EXPECT_FALSE(sys::DeviceIo().Control(h, IOCTL_SCSI_PASS_THROUGH_DIRECT, nullptr, 0, nullptr, 0, nullptr));
  EXPECT_TRUE(sys::DeviceIo().Close(h));
  // Each handle opened was closed again.
  EXPECT_EQ(system.m_deviceIo.OpenHandles(), 0);

  EXPECT_EQ(system.m_deviceTree.FirstChild(drive.usbDevice), drive.disk);
  EXPECT_EQ(system.m_deviceTree.Parent(drive.disk), drive.usbDevice);
  EXPECT_EQ(system.m_deviceTree.Locate(L"usb\\vid_0603&pid_8611\\sim3"), drive.usbDevice);
  // The answers are returned one per request, in order: first a veto for an open handle, then
  // success.
  system.m_deviceTree.SetEjectAnswers(drive.usbDevice, {{CR_REMOVE_VETOED, PNP_VetoOutstandingOpen},
                                                        {CR_SUCCESS, PNP_VetoTypeUnknown}});
  PNP_VETO_TYPE veto;
  EXPECT_EQ(sys::DeviceTree().RequestEject(drive.usbDevice, &veto), static_cast<CONFIGRET>(CR_REMOVE_VETOED));
  EXPECT_EQ(sys::DeviceTree().RequestEject(drive.usbDevice, &veto), static_cast<CONFIGRET>(CR_SUCCESS));
  // Both requests are counted, the vetoed one included.
  EXPECT_EQ(system.m_deviceTree.EjectRequests(drive.usbDevice), 2);
}

TEST(SimSystem, SimClockRecordsWaitsAndMoves) {
  sim::SimSystem system;
  SYSTEMTIME t0, t1;
  sys::Clock().LocalTime(&t0);
  // The simulated clock records the wait and moves its time on by it instead of sleeping.
  sys::Clock().Wait(1500);
  sys::Clock().LocalTime(&t1);
  EXPECT_EQ(system.m_clock.m_waits, (std::vector<DWORD>{1500}));
  EXPECT_EQ((t1.wSecond * 1000 + t1.wMilliseconds) - (t0.wSecond * 1000 + t0.wMilliseconds), 1500);
}

TEST(SimSystem, RealSeamsComeBackAfterwards) {
  sys::IVolumes* before = &sys::Volumes();
  { sim::SimSystem system; EXPECT_NE(&sys::Volumes(), before); }
  EXPECT_EQ(&sys::Volumes(), before);
  // A nested simulation hands the outer one back, not the real seams.
  sim::SimSystem outer;
  { sim::SimSystem inner; EXPECT_EQ(&sys::Clock(), &inner.m_clock); }
  EXPECT_EQ(&sys::Clock(), &outer.m_clock);
  EXPECT_EQ(&sys::DeviceIo(), &outer.m_deviceIo);
  EXPECT_EQ(&sys::DeviceTree(), &outer.m_deviceTree);
  EXPECT_EQ(&sys::Volumes(), &outer.m_volumes);
}

TEST(DriveFolder, LetterShowsTheFolderFiles) {
  testsupport::TempFolder folder;
  { ASSERT_TRUE(testsupport::WriteFileBytes(folder.File(L"marker.txt"), "card")); }
  // Shows the folder under drive letter R:; Ok reports whether that worked.
  sim::DriveFolder drive(L'R', folder.Path());
  ASSERT_TRUE(drive.Ok());
  EXPECT_NE(::GetFileAttributesW(L"R:\\marker.txt"), INVALID_FILE_ATTRIBUTES);
}
