#pragma once
// Drives: their description in the drive list and their safe removal. Hardware is reached
// through the seams of platform/system only.
#include <windows.h>
#include <cfgmgr32.h>

#include "platform/CString.h"

// File-system kinds (the values of CameraInfo::nFileSystem).
enum { kFileSystemOther = 0, kFileSystemFat = 1, kFileSystemFat32 = 2, kFileSystemExFat = 3 };

// "(label) Capacity = 29.72 GB, Free space = 1.00 GB" for a root path "X:\"; empty when the
// disk space cannot be read (the pointers are then left alone). The pointers (each may be
// null) receive whether the drive holds more than 32 GiB, its file-system kind and its
// capacity number (whole GiB; GiB times 1000 from 1 TiB on; 0 below 1 GiB).
CString GetDriveDescription(const wchar_t* pszRoot, int* pbAbove32GiB, int* pnFileSystem, int* pnCapacity);

// Asks the USB device behind a drive letter to eject, up to three times 750 ms apart.
// Returns the attempt that succeeded (1..3) or REMOVE_DRIVE_*.
enum {
  kRemoveDriveBadLetter = -1,
  kRemoveDriveNoVolume = -2,
  kRemoveDriveNoNumber = -3,
  kRemoveDriveNoDosName = -4,
  kRemoveDriveNoDevice = -5,
  kRemoveDriveRefused = -9,
};
int RemoveDrive(wchar_t cLetter);

// The disk, CD-ROM or floppy device with a storage device number, by drive type and the
// drive's DOS device name; 0 when none.
DEVINST FindDeviceInstanceByNumber(DWORD nDeviceNumber, UINT nDriveType, const wchar_t* pszDosDevice);
