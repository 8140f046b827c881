#pragma once
// Helpers of the identification of the camera behind a drive letter
// (CMyCamLink::IdentifyCamera): the disk and USB device behind a drive, and fixed-width
// text fields.
#include <windows.h>
#include <cfgmgr32.h>

// The device instance of the disk with this storage device number; 0 when none.
DEVINST FindDiskDevInstByNumber(DWORD nDeviceNumber);

// The USB vendor and product ids of the device whose first child is the disk, as four
// upper-case hexadecimal digits each (room for five bytes); false when not found.
bool GetUSBParentVidPid(DEVINST diskDevInst, char* pszVid, char* pszPid);

// Replaces the trailing blanks and NULs of a fixed-width field by NULs.
void TrimFixedField(char* pText, int nWidth);

// The INQUIRY request: the allocation length matches the data-in buffer. 255 bytes fit in
// command byte 4 alone, which older devices read as the whole length (byte 3 reserved).
constexpr DWORD kInquiryTransferSize = 255;
constexpr BYTE kScsiOpInquiry = 0x12;
