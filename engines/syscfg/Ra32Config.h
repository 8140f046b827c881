#pragma once
// The #32 camera's configuration file "tl808_config.bin": three layouts of one byte per
// setting (16-bit little-endian for the photo interval and the custom gains), chosen by
// firmware version or, without one, by size; the version text it carries.
#include <windows.h>

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"

namespace ra32 {

constexpr int kLayoutCount = 3;
constexpr int kLargestLayoutSize = 74;
constexpr int kVersionLength = 19;
// Firmware from these version numbers on has motion detection, then the image settings.
constexpr long long kMotionFirmware = 1000016LL;
constexpr long long kImageFirmware = 1000019LL;
constexpr COLORREF kRa32Color = RGB(190, 0, 0);

int LayoutSize(int nLayout);  // 44, 46, 74; 0 for any other layout
// The layout a firmware version number expects (0: none read; negative: unusable).
int LayoutByVersion(long long nVersion);
// The layout of a file of this size when no version is known.
int LayoutBySize(long long nSize);

// Sets to 0 the settings of the first two layouts; the image settings are kept.
void ClearTl808ProfileFields(ProfileRecord* pProfile);
// Decodes the settings the layout carries, each kept within its range; others are kept.
void Tl808ConfigToProfile(int nLayout, const unsigned char* pBytes, ProfileRecord* pProfile);

// The version number of a version text: its dot groups from the right.
long long VersionNumber(const char* pszVersion);
// Version texts and number into the record; type, colour and model for a number above 0.
void TakeVersionInfo(int nLayout, const unsigned char* pBytes, CameraInfo* pInfo);
// A camera not identified yet whose card is not FAT or FAT32: named, coloured, not read.
bool IsUnreadableCard(const CameraInfo& info);
void MarkUnreadableCard(CameraInfo* pInfo);

}  // namespace ra32
