#pragma once
// Readers of the device information block that vendor-command cameras answer with:
// description, firmware and bootloader versions and dates.
#include <windows.h>

#include "camera/CameraInfo.h"

// Offsets of the text fields of an "EasyPicTech" block (112 bytes).
constexpr int DEVINFO_DESCRIPTION = 0;
constexpr int DEVINFO_DESCRIPTION_SIZE = 64;
constexpr int DEVINFO_BOOTLOADER_VERSION = 64;
constexpr int DEVINFO_BOOTLOADER_DATE = 80;
constexpr int DEVINFO_EXTRA = 96;
constexpr int DEVINFO_TEXT_SIZE = 16;

void ParseEasyPicDeviceInfo(const BYTE* pBlock, CameraInfo& info);
void ParseRa32SDeviceInfo(const BYTE* pBlock, CameraInfo& info);
void ParsePirl2DeviceInfo(const BYTE* pBlock, CameraInfo& info);
void ParseOrvian1SDeviceInfo(const BYTE* pBlock, CameraInfo& info);
