// Identification of the camera behind a drive letter, over simulated drives: USB ids,
// card files, the link answer with its device information, and INQUIRY.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "camera/CMyCamLink.h"
#include "camera/CameraIdentification.h"
#include "sim/SimCamera.h"
#include "support/FileBytes.h"
#include "support/TestSupport.h"

namespace {

// kPlain is a drive without the link answer, as the "without link" row shows.
enum class Family { kPlain, kEasyPic, kTlcam };

struct DriveCase {
  const char* name;
  const wchar_t* vid;
  const wchar_t* pid;
  Family family;
  const char* description;  // device information description
  const char* inquiry;      // INQUIRY vendor and product text; null: the simulation's default
  const wchar_t* cardFile;  // a file under "syscfg" on the card, or null
  // Expected camera type, config kind, counterfeit mark and syscfg flag, followed by model name
  // and colour.
  int nType;
  int nKind;
  int nCounterfeit;
  int bSyscfg;
  const char* model;
  COLORREF colour;
  bool bVendorCommands;  // the drive was sent vendor commands
};

// Short alias for "no model colour" used in the table.
const COLORREF kNone = kCameraColorNone;
// The model name Novatek ids get when the link names no known model or cannot be read.
const char kNovatek[] = "Novatek Microelectronic Corp. (1080p cameras)";

// Some rows fix which rule wins. A card file under syscfg decides the kind before any vendor
// command is sent. Ids 0525:A4A5 give kind 7 even without files, and a lower-case pid is stored
// upper-case. 0603:1001 is counterfeit unless the link answers. An INQUIRY text alone, in lower
// case too, identifies the ZXQ1.
const DriveCase kDrives[] = {
    {"#16", L"0546", L"3304", Family::kEasyPic, "808 MicroDVR 1234 07/07/2012 V0.37", nullptr, nullptr, 1, 0, 0, 0,
     "#16 Keychain Camera", 0x000066, true},
    {"#16 without link", L"0546", L"3304", Family::kPlain, "", nullptr, nullptr, 0, 0, 0, 0, "#16 Keychain Camera",
     kNone, true},
    {"ActionCam, Novatek ids", L"0603", L"8611", Family::kEasyPic, "Orvian 1080P 07/09/2012 V1.10", nullptr, nullptr, 2,
     0, 0, 0, "Orvian ActionCam", 0xC00080, true},
    {"ActionCam, other ids", L"04FC", L"1234", Family::kEasyPic, "Orvian 1080P 07/09/2012 V1.10", nullptr, nullptr, 2,
     0, 0, 0, "", 0xC00080, true},
    {"#32S", L"0603", L"8611", Family::kTlcam, "TL808S 20140521 V1.2.3", nullptr, nullptr, 10, 0, 0, 0,
     "Orvian #32S 808", 0x000077, true},
    {"#32S on vendor 0604", L"0604", L"8611", Family::kTlcam, "TL808S 20140521 V1.2.3", nullptr, nullptr, 11, 0, 0, 0,
     "Orvian #32S-D 808", 0x000077, true},
    {"#32S-D", L"0603", L"8611", Family::kTlcam, "TL32SVD 20150101 V2.0", nullptr, nullptr, 11, 0, 0, 0,
     "Orvian #32S-D 808", 0x000077, true},
    {"Pirl2", L"0608", L"8681", Family::kTlcam, "OP02_V1.0.5_20150302", nullptr, nullptr, 12, 0, 0, 0, "Orvian Pirl2",
     0x002580, true},
    {"Orvian 1S", L"4255", L"1001", Family::kTlcam, "TLO1S 20160517 V1.023", nullptr, nullptr, 13, 0, 0, 0, "Orvian 1S",
     0xE60099, true},
    {"ZXQ1 by link", L"0603", L"7611", Family::kTlcam, "ZXQ01 20170301 V20", "DYITECHDYI-DSC", nullptr, 14, 0, 0, 0,
     "Orvian ZXQ1", 0xFF0064, true},
    {"ZXQ1 by INQUIRY", L"0603", L"7611", Family::kPlain, "", "dyitechdyi-dsc", nullptr, 14, 0, 0, 0, "Orvian ZXQ1",
     kNone, true},
    {"tlcam of no known model", L"0603", L"8611", Family::kTlcam, "XY99 20170301 V20", nullptr, nullptr, 0, 0, 0, 0,
     kNovatek, kNone, true},
    {"#32S on 0603:1001", L"0603", L"1001", Family::kTlcam, "TL808S 20140521 V1.2.3", nullptr, nullptr, 10, 0, 0, 0,
     "Orvian #32S 808", 0x000077, true},
    {"counterfeit 0603:1001", L"0603", L"1001", Family::kPlain, "", nullptr, nullptr, 0, 0, 2, 0, "", kNone, true},
    {"Velk 5M card", L"0603", L"1001", Family::kTlcam, "TL808S 20140521 V1.2.3", nullptr, L"o2s_config.bin", 0, 8, 0, 1,
     "", kNone, false},
    {"Orvian2 card", L"0525", L"A4A5", Family::kEasyPic, "x", nullptr, L"DvConfigs.bin", 0, 3, 0, 1, "", kNone, false},
    {"#32 card", L"0525", L"a4a5", Family::kEasyPic, "x", nullptr, L"tl808_config.bin", 0, 7, 0, 1, "", kNone, false},
    {"#32 card, sys_config", L"0525", L"A4A5", Family::kPlain, "", nullptr, L"sys_config.bin", 0, 7, 0, 1, "", kNone,
     false},
    {"#32 without files", L"0525", L"A4A5", Family::kPlain, "", nullptr, nullptr, 0, 7, 0, 0, "", kNone, false},
    {"Pirl disk", L"2AAD", L"6351", Family::kPlain, "", nullptr, nullptr, 0, 4, 0, 0, "", kNone, true},
    {"Velk disk", L"2AAD", L"635C", Family::kPlain, "", nullptr, nullptr, 0, 5, 0, 0, "", kNone, true},
    {"Velk 4K disk", L"2AAD", L"6371", Family::kPlain, "", nullptr, nullptr, 0, 9, 0, 0, "", kNone, true},
    {"counterfeit 05E1:0801", L"05E1", L"0801", Family::kPlain, "", nullptr, nullptr, 0, 0, 2, 0, "", kNone, true},
    {"#3", L"04FC", L"0171", Family::kPlain, "", nullptr, nullptr, 0, 0, 0, 0, "Sunplus Co. Ltd. (#3)", kNone, true},
    {"unknown vendor", L"0951", L"1666", Family::kPlain, "", nullptr, nullptr, 0, 0, 0, 0, "", kNone, true},
};

// Builds the simulated device for a row; the family picks which answers it gives.
std::shared_ptr<sim::SimCamera> MakeCamera(const DriveCase& c) {
  std::shared_ptr<sim::SimCamera> camera = c.family == Family::kEasyPic ? sim::SimCamera::EasyPic(c.description)
                                           : c.family == Family::kTlcam ? sim::SimCamera::Tlcam(c.description)
                                                                        : sim::SimCamera::PlainDrive();
  // Only rows with their own INQUIRY text override the simulation's default.
  if (c.inquiry) camera->SetInquiryIdentification(c.inquiry);
  return camera;
}

// Stored ids are compared upper-cased, so the row's "a4a5" must come out as "A4A5". Each wide
// character is narrowed to char, which holds for the ASCII hex digits of ids.
std::string UpperAscii(const wchar_t* psz) {
  std::string s;
  for (; *psz; ++psz) s += static_cast<char>(towupper(*psz));
  return s;
}

TEST(IdentifyCamera, EverySimulatedDrive) {
  // Each row gets its own simulated system and card folder, so nothing is left over from an
  // earlier row.
  for (const DriveCase& c : kDrives) {
    SCOPED_TRACE(c.name);
    sim::SimSystem system;
    auto camera = MakeCamera(c);
    system.AddUsbDrive(L'E', c.vid, c.pid, 1, sim::SimVolumes::Drive(), camera);
    testsupport::TempFolder card;
    std::unique_ptr<sim::DriveFolder> drive;
    // The card file is written before identifying, because its presence is what the card rows
    // test.
    if (c.cardFile) {
      ::CreateDirectoryW(card.File(L"syscfg").c_str(), nullptr);
      ASSERT_TRUE(testsupport::WriteFileBytes(card.File(L"syscfg\\") + c.cardFile, "cfg"));
      drive = std::make_unique<sim::DriveFolder>(L'E', card.Path());
      ASSERT_TRUE(drive->Ok());
    }

    CameraInfo info = {};
    CMyCamLink().IdentifyCamera(L'E', info);
    EXPECT_EQ(info.nCameraType, c.nType);
    EXPECT_EQ(info.nConfigKind, c.nKind);
    EXPECT_EQ(info.nCounterfeit, c.nCounterfeit);
    EXPECT_EQ(info.bSyscfgFile, c.bSyscfg);
    EXPECT_STREQ(info.szModelName, c.model);
    EXPECT_EQ(info.crModelColor, c.colour);
    // The default simulated volume gives 2, as FAT32 does in the file-system test.
    EXPECT_EQ(info.nFileSystem, 2);
    EXPECT_EQ(info.szVid, UpperAscii(c.vid));
    EXPECT_EQ(info.szPid, UpperAscii(c.pid));
    // Vendor commands reach the device only when identification gets that far; the card-file rows
    // stop before that.
    EXPECT_EQ(!camera->Commands().empty(), c.bVendorCommands);
    // Every handle that identification opened has been closed again.
    EXPECT_EQ(system.m_deviceIo.OpenHandles(), 0);
  }
}

TEST(IdentifyCamera, InquiryFillsTheSupplementaryFields) {
  sim::SimSystem system;
  auto camera = sim::SimCamera::PlainDrive();
  camera->SetInquiry("Camera V", "General UVC Camera", "1.2");
  system.AddUsbDrive(L'F', L"2AAD", L"6371", 4, sim::SimVolumes::Drive(), camera);
  CameraInfo info = {};
  CMyCamLink().IdentifyCamera(L'F', info);
  // On 2AAD:6371 this webcam-chip INQUIRY answer gives the name "Velk 4K".
  EXPECT_STREQ(info.szInquiryProduct, "Velk 4K");

  // The same identification in lower case still gives the same name.
  camera->SetInquiryIdentification("camera vgeneral uvc came");
  CMyCamLink().IdentifyCamera(L'F', info);
  EXPECT_STREQ(info.szInquiryProduct, "Velk 4K");  // the 4K's disk mode reports its webcam chip
  EXPECT_STREQ(info.szRevision, "1.2");
  EXPECT_EQ(info.bRemovable, 1);
  EXPECT_EQ(info.nDeviceType, 0);

  // The last argument false makes the answer non-removable.
  camera->SetInquiry("SIM", "CARD", "0001", false);
  // The low five bits of byte 0 are the SCSI peripheral device type: 0xE5 & 0x1F = 5, and the high
  // bits are ignored.
  camera->m_inquiry[0] = 0xE5;
  CMyCamLink().IdentifyCamera(L'F', info);
  // Vendor "SIM" padded to its eight-byte field, followed by product "CARD".
  EXPECT_STREQ(info.szInquiryProduct, "SIM     CARD");
  EXPECT_EQ(info.bRemovable, 0);
  EXPECT_EQ(info.nDeviceType, 5);

  // The request asks for as much as its buffer takes, in a length older devices read too.
  const auto& inquiry = camera->m_commands.back();
  // 0x12 is the SCSI INQUIRY opcode.
  EXPECT_EQ(inquiry.cdb[0], 0x12);
  EXPECT_EQ(inquiry.cdb[3], 0);
  // Byte 3 zero and byte 4 255 make an allocation length of 255 that fits in a single byte.
  EXPECT_EQ(inquiry.cdb[4], 255);
  EXPECT_EQ(inquiry.nTransferLength, 255u);
  EXPECT_EQ(inquiry.nDataIn, SCSI_IOCTL_DATA_IN);
  EXPECT_EQ(inquiry.nSenseInfoLength, 24);
}

TEST(IdentifyCamera, FailedInquiryKeepsWhatWasFound) {
  sim::SimSystem system;
  auto camera = sim::SimCamera::Tlcam("TL808S 20140521 V1.2.3");
  // The type and model still come from the link answer; only the INQUIRY product stays empty.
  camera->m_bAnswersInquiry = false;  // answers with sense data: still "succeeds"
  system.AddUsbDrive(L'E', L"0603", L"8611", 1, sim::SimVolumes::Drive(), camera);
  CameraInfo info = {};
  CMyCamLink().IdentifyCamera(L'E', info);
  EXPECT_EQ(info.nCameraType, CAMERA_TYPE_RA32S);
  EXPECT_STREQ(info.szModelName, "Orvian #32S 808");

  EXPECT_STREQ(info.szInquiryProduct, "");

  camera->m_bInquiryFails = true;  // a failed request ends identification before the names
  // Identification clears the record first, so whatever survives this call was found again before
  // the failed request: the type and VID, but no model name.
  CMyCamLink().IdentifyCamera(L'E', info);
  EXPECT_EQ(info.nCameraType, CAMERA_TYPE_RA32S);
  EXPECT_STREQ(info.szVid, "0603");
  EXPECT_STREQ(info.szModelName, "");
}

TEST(IdentifyCamera, UnreadableDeviceInformationDecidesNothing) {
  sim::SimSystem system;
  auto camera = sim::SimCamera::EasyPic("MicroDVR 07/07/2012 V0.37");
  // One injected sense fault makes the device-information read fail.
  camera->m_faults.push_back({true, 2, 1, sim::SimFault::kSense});
  system.AddUsbDrive(L'E', L"0603", L"8611", 1, sim::SimVolumes::Drive(), camera);
  CameraInfo info = {};
  CMyCamLink().IdentifyCamera(L'E', info);
  // Without device information the type stays 0 and no colour is set, while the Novatek ids still
  // give the vendor model name.
  EXPECT_EQ(info.nCameraType, 0);
  EXPECT_EQ(info.crModelColor, kCameraColorNone);
  EXPECT_STREQ(info.szModelName, kNovatek);
  EXPECT_STREQ(info.szVersion, "");
}

TEST(IdentifyCamera, KeepsOnlyTheLastCameraFields) {
  sim::SimSystem system;
  CameraInfo info;
  // Every byte, padding included, is set to 0x5A. The memcmp over the whole object then shows that
  // identifying letter 0 clears all of it except the two last-camera fields, and sets crModelColor
  // to kCameraColorNone.
  memset(&info, 0x5A, sizeof(info));
  info.nLastCameraType = CAMERA_TYPE_ZXQ1;
  info.nLastFirmwareVersion = 1023;
  CMyCamLink().IdentifyCamera(0, info);
  CameraInfo expected = {};
  expected.nLastCameraType = CAMERA_TYPE_ZXQ1;
  expected.nLastFirmwareVersion = 1023;
  expected.crModelColor = kCameraColorNone;
  EXPECT_EQ(memcmp(&info, &expected, sizeof(info)), 0);
}

TEST(IdentifyCamera, FileSystemAndDriveType) {
  // FAT, FAT32 and exFAT map to 1, 2 and 3, anything else to 0. The file system is recorded for
  // every drive type, but only removable drives get device controls.
  struct Case {
    const wchar_t* fs;
    UINT nType;
    int nFileSystem;
    bool bAsksDevice;
  } cases[] = {
      {L"FAT", DRIVE_REMOVABLE, 1, true},  {L"FAT32", DRIVE_REMOVABLE, 2, true}, {L"exFAT", DRIVE_REMOVABLE, 3, true},
      {L"NTFS", DRIVE_REMOVABLE, 0, true}, {L"FAT32", DRIVE_FIXED, 2, false},    {L"FAT32", DRIVE_CDROM, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nType << " " << c.fs);
    sim::SimSystem system;
    sim::SimVolumes::Drive d;
    d.strFileSystem = c.fs;
    d.nType = c.nType;
    auto drive = system.AddUsbDrive(L'G', L"0603", L"8611", 7, d);
    CameraInfo info = {};
    CMyCamLink().IdentifyCamera(L'G', info);
    EXPECT_EQ(info.nFileSystem, c.nFileSystem);
    EXPECT_EQ(!drive.pVolume->m_controls.empty(), c.bAsksDevice);
  }
}

TEST(IdentifyCamera, DriveWithoutUsbIdsStaysUnknown) {
  sim::SimSystem system;
  // No device number.
  auto numberless = system.AddUsbDrive(L'E', L"0603", L"8611", 1);
  // The volume cannot report its device number, so its USB device cannot be found.
  numberless.pVolume->m_bNumberFails = true;
  // On a composite device the disk is not the USB device's first child.
  auto camera = sim::SimCamera::Tlcam("TL808S 20140521 V1.2.3");
  // Composite USB node: the HID interface is added first, so the disk is its second child.
  DEVINST usb = system.m_deviceTree.AddNode(L"USB\\VID_0603&PID_8611\\COMPOSITE");
  system.m_deviceTree.AddNode(L"HID\\VID_0603&PID_8611&MI_01\\1", usb);
  DEVINST disk = system.m_deviceTree.AddNode(L"USBSTOR\\DISK&VEN_SIM\\COMPOSITE&0", usb);
  // GUID_DEVINTERFACE_DISK, the disk device interface class.
  const GUID diskClass = {0x53f56307, 0xb6bf, 0x11d0, {0x94, 0xf2, 0x00, 0xa0, 0xc9, 0x1e, 0xfb, 0x8b}};
  // The interface path leads to a device reporting number 9, the same number the camera on F:
  // reports.
  system.m_deviceTree.AddInterface(diskClass, L"\\\\?\\usbstor#composite", disk);
  auto diskDevice = std::make_shared<sim::SimDevice>();
  diskDevice->m_nDeviceNumber = 9;
  system.m_deviceIo.Add(L"\\\\?\\usbstor#composite", diskDevice);
  camera->m_nDeviceNumber = 9;
  system.m_deviceIo.Add(L"\\\\.\\F:", camera);
  system.m_volumes.Add(L'F', sim::SimVolumes::Drive());
  // A disk whose interface detail is implausibly large is passed over.
  DEVINST oddDisk = system.m_deviceTree.AddNode(L"USBSTOR\\DISK&VEN_SIM\\ODD&0");
  // Gives this disk interface a 2000-byte detail.
  system.m_deviceTree.AddInterface(diskClass, L"\\\\?\\usbstor#odd", oddDisk, 2000);
  auto oddDevice = std::make_shared<sim::SimDevice>();
  oddDevice->m_nDeviceNumber = 11;
  system.m_deviceIo.Add(L"\\\\?\\usbstor#odd", oddDevice);

  // Both drives stay unknown. E: has no device number, and F:'s disk is found but is not its USB
  // device's first child.
  for (wchar_t letter : {L'E', L'F'}) {
    SCOPED_TRACE(static_cast<char>(letter));
    CameraInfo info = {};
    CMyCamLink().IdentifyCamera(letter, info);
    EXPECT_EQ(info.nCameraType, 0);
    EXPECT_STREQ(info.szVid, "");
    EXPECT_STREQ(info.szPid, "");
  }
  // Without ids, no vendor command goes to the camera.
  EXPECT_TRUE(camera->Commands().empty());
  // The lookup by device number walks the disk interfaces. 9 finds the composite disk and 42
  // matches none. 11 belongs to the passed-over interface, whose device is never opened.
  EXPECT_EQ(FindDiskDevInstByNumber(9), disk);
  EXPECT_EQ(FindDiskDevInstByNumber(42), 0u);
  EXPECT_EQ(FindDiskDevInstByNumber(11), 0u);
  EXPECT_TRUE(oddDevice->m_controls.empty());
  EXPECT_EQ(system.m_deviceIo.OpenHandles(), 0);
}

TEST(IdentifyCamera, ParentIdsNeedBothMarkersAfterTheFirstCharacter) {
  sim::SimSystem system;
  DEVINST disk = system.m_deviceTree.AddNode(L"USBSTOR\\DISK\\1");
  // Only the node whose first child is the disk counts, and only with both markers.
  DEVINST hub = system.m_deviceTree.AddNode(L"USB\\ROOT_HUB30\\4&1");
  system.m_deviceTree.AddNode(L"USB\\VID_1111&PID_2222\\other", hub);
  // Markers match in any case and hex digits are upper-cased, so "2aad" gives "2AAD". Text after
  // the PID digits, such as "&REV_0100", is ignored. A missing PID_ returns false with both
  // outputs empty, and markers at the very start are not found.
  struct Case {
    const wchar_t* id;
    bool bFound;
    const char* vid;
    const char* pid;
  } cases[] = {
      {L"usb\\vid_0603&pid_8611\\x", true, "0603", "8611"},
      {L"USB\\VID_2aad&PID_635c&REV_0100", true, "2AAD", "635C"},
      {L"USB\\VID_0603\\NOPRODUCT", false, "", ""},
      {L"VID_0603&PID_8611", false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id, c.id + wcslen(c.id)));
    sim::SimDeviceTree tree;
    DEVINST usb = tree.AddNode(c.id);
    DEVINST child = tree.AddNode(L"USBSTOR\\DISK\\1", usb);
    // Each case swaps in its own tree and restores the old one afterwards, because
    // GetUSBParentVidPid reads the global tree.
    sys::IDeviceTree* pOld = sys::SetDeviceTree(&tree);
    // Four hex digits plus the terminator.
    char vid[5] = {}, pid[5] = {};
    EXPECT_EQ(GetUSBParentVidPid(child, vid, pid), c.bFound);
    EXPECT_STREQ(vid, c.vid);
    EXPECT_STREQ(pid, c.pid);
    sys::SetDeviceTree(pOld);
  }
  char vid[5] = {}, pid[5] = {};
  EXPECT_FALSE(GetUSBParentVidPid(disk, vid, pid));
}

}  // namespace
