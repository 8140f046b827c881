/*
 * Tests GetDriveDescription, RemoveDrive and FindDeviceInstanceByNumber against a sim::SimSystem,
 * whose volumes, device tree, device I/O and clock the tests fill before each call. The
 * drive-description tests check the text together with the three values it reports through
 * pointers. The RemoveDrive tests script the answers to eject requests and check the result, the
 * recorded waits, the requests per device and the handles left open. The final test places devices
 * under several interface classes and checks which instance each drive type and device path finds.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <winioctl.h>
#include <ntddstor.h>

#include "core/DriveUtils.h"
#include "sim/SimSystem.h"

namespace {
constexpr ULONGLONG kGiB = 1ULL << 30;

// Fills the label, the file system and both sizes; every other field keeps its default.
sim::SimVolumes::Drive MakeDrive(const wchar_t* label, const wchar_t* fs, ULONGLONG total, ULONGLONG free) {
  sim::SimVolumes::Drive d;
  d.strLabel = label;
  d.strFileSystem = fs;
  d.nTotalBytes = total;
  d.nFreeBytes = free;
  return d;
}
}  // namespace

TEST(DriveDescription, SizesLabelsAndFileSystems) {
  struct Case {
    sim::SimVolumes::Drive drive;
    const wchar_t* text;
    int above32, fileSystem, capacity;
  };
  // Sizes are in units of 1024, for example 31914983424 / 2^30 = 29.72 GB, whose capacity value is
  // 29. A size below 1024 is printed as whole bytes. A label goes in parentheses, and without one
  // the text starts with a blank. The file system is shown only for exFAT and for FAT32 above 32
  // GB; at exactly 32 GB above32 stays 0. The file-system codes are NTFS 0, FAT 1, FAT32 2 and
  // exFAT 3, with "fat" matched regardless of case.
  const Case cases[] = {
      {MakeDrive(L"CAM", L"FAT32", 31914983424ULL, kGiB), L"(CAM) Capacity = 29.72 GB, Free space = 1.00 GB", 0, 2, 29},
      {MakeDrive(L"", L"FAT32", 64021856256ULL, 0), L" Capacity = 59.63 GB (FAT32), Free space = 0 Bytes", 1, 2, 59},
      {MakeDrive(L"X", L"exFAT", 8 * kGiB, 3 << 20), L"(X) Capacity = 8.00 GB (exFAT), Free space = 3.00 MB", 0, 3, 8},
      {MakeDrive(L"", L"FAT", 32 * kGiB, 2048), L" Capacity = 32.00 GB, Free space = 2.00 KB", 0, 1, 32},
      {MakeDrive(L"BIG", L"NTFS", 2048 * kGiB, 1000), L"(BIG) Capacity = 2.00 TB, Free space = 1000 Bytes", 1, 0,
       2048000},
      {MakeDrive(L"", L"fat", 500ULL << 20, 1023), L" Capacity = 500.00 MB, Free space = 1023 Bytes", 0, 1, 0},
  };
  for (const Case& c : cases) {
    // A fresh system per case keeps earlier drives out of the lookup.
    sim::SimSystem system;
    system.m_volumes.Add(L'K', c.drive);
    int above32 = -1, fileSystem = -1, capacity = -1;
    EXPECT_STREQ(GetDriveDescription(L"K:\\", &above32, &fileSystem, &capacity), c.text);
    EXPECT_EQ(above32, c.above32) << c.text;
    EXPECT_EQ(fileSystem, c.fileSystem) << c.text;
    EXPECT_EQ(capacity, c.capacity) << c.text;
  }
}

TEST(DriveDescription, UnreadableDrives) {
  sim::SimSystem system;
  sim::SimVolumes::Drive noSpace = MakeDrive(L"CAM", L"FAT32", 4 * kGiB, kGiB);
  noSpace.bNoFreeSpace = true;
  system.m_volumes.Add(L'K', noSpace);
  sim::SimVolumes::Drive noInfo = MakeDrive(L"CAM", L"FAT32", 4 * kGiB, kGiB);
  noInfo.bNoVolumeInfo = true;
  system.m_volumes.Add(L'L', noInfo);

  int above32 = -1, fileSystem = -1, capacity = -1;
  EXPECT_STREQ(GetDriveDescription(L"K:\\", &above32, &fileSystem, &capacity), L"");
  // When the free space cannot be read, the text is empty and all three outputs keep -1.
  EXPECT_EQ(above32 + fileSystem + capacity, -3);  // left alone
  // Without volume information, the text has no label and no file system, and the file-system code
  // is 0.
  EXPECT_STREQ(GetDriveDescription(L"L:\\", &above32, &fileSystem, &capacity),
               L" Capacity = 4.00 GB, Free space = 1.00 GB");
  EXPECT_EQ(fileSystem, 0);
  // An unknown letter gives empty text, and null output pointers are accepted.
  EXPECT_STREQ(GetDriveDescription(L"Q:\\", nullptr, nullptr, nullptr), L"");
}

TEST(RemoveDrive, EjectsTheUsbDeviceBehindTheDrive) {
  using Answer = sim::SimDeviceTree::EjectAnswer;
  struct Case {
    std::vector<Answer> answers;
    int result;
    std::vector<DWORD> waits;
  };
  const Answer vetoed = {CR_REMOVE_VETOED, PNP_VetoOutstandingOpen};
  // Each answer is the result of one eject request, and an empty list lets the first request
  // succeed. A success code with a veto type other than unknown counts as a failure. A failed
  // attempt is followed by a 750 ms wait and a success by 250 ms. The result is the number of
  // attempts, or -9 after three failures, which the single vetoed answer also produces.
  const Case cases[] = {
      {{}, 1, {250}},
      {{vetoed, {CR_SUCCESS, PNP_VetoTypeUnknown}}, 2, {750, 250}},
      {{{CR_SUCCESS, PNP_VetoDevice}, {CR_FAILURE, PNP_VetoTypeUnknown}, {CR_SUCCESS, PNP_VetoTypeUnknown}},
       3,
       {750, 750, 250}},
      {{vetoed}, -9, {750, 750, 750}},
  };
  for (const Case& c : cases) {
    sim::SimSystem system;
    // A second drive with the same ids on another letter, so the device must be found through
    // drive K itself.
    system.AddUsbDrive(L'F', L"1B3F", L"2002", 2);
    auto drive = system.AddUsbDrive(L'K', L"1B3F", L"2002", 3);
    system.m_deviceTree.SetEjectAnswers(drive.usbDevice, c.answers);
    EXPECT_EQ(RemoveDrive(L'k'), c.result);
    EXPECT_EQ(system.m_clock.m_waits, c.waits) << c.result;
    // Ejects go to the USB device, never to the disk below it.
    EXPECT_EQ(system.m_deviceTree.EjectRequests(drive.usbDevice), static_cast<int>(c.waits.size()));
    EXPECT_EQ(system.m_deviceTree.EjectRequests(drive.disk), 0);
    EXPECT_EQ(system.m_deviceIo.OpenHandles(), 0);
  }
}

TEST(RemoveDrive, FailuresBeforeTheEject) {
  sim::SimSystem system;
  system.AddUsbDrive(L'K', L"1B3F", L"2002", 3);
  auto noNumber = system.AddUsbDrive(L'L', L"1B3F", L"2002", 4);
  noNumber.pVolume->m_bNumberFails = true;
  auto noDosName = system.AddUsbDrive(L'M', L"1B3F", L"2002", 5);
  system.m_volumes.Add(L'M', sim::SimVolumes::Drive{DRIVE_REMOVABLE, L"", L"FAT32", 0, 0, L""});
  system.AddUsbDrive(L'N', L"1B3F", L"2002", 6);
  system.m_volumes.Add(L'N', sim::SimVolumes::Drive{DRIVE_REMOTE, L"", L"FAT32", 0, 0, L"\\Device\\Net"});
  // A drive whose number no disk interface carries.
  system.m_deviceIo.Add(L"\\\\.\\P:", std::make_shared<sim::SimDevice>());
  system.m_volumes.Add(L'P', sim::SimVolumes::Drive{});

  struct Case {
    wchar_t letter;
    int result;
  };
  // A non-letter gives -1 and an unknown drive -2. A failing number query gives -3, an empty
  // device name -4, and a remote drive or a number that no disk interface carries -5.
  const Case cases[] = {{L'1', -1}, {L'\\', -1}, {L'Q', -2}, {L'L', -3}, {L'M', -4}, {L'N', -5}, {L'P', -5}};
  for (const Case& c : cases) EXPECT_EQ(RemoveDrive(c.letter), c.result) << static_cast<char>(c.letter);
  // No waits were recorded, because every failure comes before an eject request.
  EXPECT_TRUE(system.m_clock.m_waits.empty());
  EXPECT_EQ(system.m_deviceIo.OpenHandles(), 0);
}

TEST(RemoveDrive, FindsTheDeviceOfTheDrivesClass) {
  sim::SimSystem system;
  DEVINST cdrom = system.m_deviceTree.AddNode(L"IDE\\CDROM\\1");
  DEVINST floppy = system.m_deviceTree.AddNode(L"FDC\\FLOPPY\\1");
  DEVINST hugeDetail = system.m_deviceTree.AddNode(L"USBSTOR\\DISK\\HUGE");
  auto Add = [&](const GUID& cls, const wchar_t* path, DEVINST inst, DWORD number, DWORD detail = 200) {
    system.m_deviceTree.AddInterface(cls, path, inst, detail);
    auto dev = std::make_shared<sim::SimDevice>();
    dev->m_nDeviceNumber = number;
    system.m_deviceIo.Add(path, dev);
  };
  Add(GUID_DEVINTERFACE_CDROM, L"\\\\?\\cdrom#1", cdrom, 0);
  Add(GUID_DEVINTERFACE_FLOPPY, L"\\\\?\\floppy#1", floppy, 0);
  // A detail size of 1025, against the default 200, keeps this disk from being found.
  Add(GUID_DEVINTERFACE_DISK, L"\\\\?\\disk#huge", hugeDetail, 7, 1025);
  auto usb = system.AddUsbDrive(L'K', L"1B3F", L"2002", 0);

  EXPECT_EQ(FindDeviceInstanceByNumber(0, DRIVE_CDROM, L"\\Device\\CdRom0"), cdrom);
  EXPECT_EQ(FindDeviceInstanceByNumber(0, DRIVE_REMOVABLE, L"\\Device\\Floppy0"), floppy);
  // On a removable drive, a hard-disk device path leads to the disk class, not the floppy class.
  EXPECT_EQ(FindDeviceInstanceByNumber(0, DRIVE_REMOVABLE, L"\\Device\\Harddisk0\\DR0"), usb.disk);
  EXPECT_EQ(FindDeviceInstanceByNumber(0, DRIVE_FIXED, L"\\Device\\Harddisk0\\DR0"), usb.disk);
  EXPECT_EQ(FindDeviceInstanceByNumber(7, DRIVE_FIXED, L"\\Device\\Harddisk7\\DR7"), 0u);  // detail too large
  EXPECT_EQ(FindDeviceInstanceByNumber(0, DRIVE_RAMDISK, L"\\Device\\Ram"), 0u);
}
