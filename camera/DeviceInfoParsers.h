#pragma once
// Readers of the device information block that vendor-command cameras answer with:
// description, firmware and bootloader versions and dates.
#include <windows.h>

#include "camera/CameraInfo.h"

// Offsets of the text fields of an "EasyPicTech" block (112 bytes).
constexpr int kDevInfoDescription = 0;
constexpr int kDevInfoDescriptionSize = 64;
constexpr int kDevInfoBootloaderVersion = 64;
constexpr int kDevInfoBootloaderDate = 80;
constexpr int kDevInfoExtra = 96;
constexpr int kDevInfoTextSize = 16;

void ParseEasyPicDeviceInfo(const BYTE* pBlock, CameraInfo& info);
void ParseRa32SDeviceInfo(const BYTE* pBlock, CameraInfo& info);
void ParsePirl2DeviceInfo(const BYTE* pBlock, CameraInfo& info);
void ParseOrvian1SDeviceInfo(const BYTE* pBlock, CameraInfo& info);
