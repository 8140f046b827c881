#pragma once
// The information line under the drive list: model and firmware of the selected camera.
#include "camera/CameraInfo.h"
#include "platform/CString.h"

// The line for the identified camera; for a drive without a camera type, the note of its
// configuration kind or USB ids.
CString ComposeInfoLine(const CameraInfo& info);

// The firmware text of an identified camera, and the word that goes before it in the drive
// list (the build word of a vendor-command camera's description: MOV or AVI builds).
CString FirmwareText(const CameraInfo& info);
CString FirmwarePrefixText(const CameraInfo& info);

// The bootloader text, or the #16's hardware generation "V1".."V3" named by its date.
CString BootloaderDisplayText(const CameraInfo& info);

// A camera clock date that can be shown at all (1900-01-01 to 2200-12-31).
bool IsValidClockDate(int nDate);

// The note a Velk, Velk Plus or Velk 4K line gets when its clock still reads nothing valid
// after the retries; empty for other types.
CString ClockRetryNote(int nCameraType, int nRetries, int nDelay, int nDate, int nTime);
