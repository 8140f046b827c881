#pragma once
// The Velk 5M camera's configuration file "o2s_config.bin": three layouts of one byte per
// setting (16-bit little-endian for the photo interval and the custom gains), chosen by
// firmware version or, without one, by size; and the version text it carries.
#include <string>

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"

namespace velk5m {

constexpr int kLayoutCount = 3;
constexpr int kLargestLayoutSize = 90;
constexpr int kVersionAt = 39;
constexpr int kVersionLength = 19;
// Firmware above this has image settings in its file (and the second set of command files).
constexpr long long kImageFirmware = 1000001003LL;
constexpr COLORREF kVelk5MColor = RGB(128, 59, 0);

int LayoutSize(int nLayout);  // 68, 86, 90; 0 for any other layout
// The layout a firmware version number expects (0: none read, negative: unusable).
int LayoutByVersion(long long nVersion);
// True when that layout carries image settings, so the advanced and custom pages apply.
bool HasImageSettings(long long nVersion);
// The layout of a file of this size when no version is known.
int LayoutBySize(long long nSize);

// Sets to 0 the settings every layout carries and RecordLED, which none carries.
void ClearO2sProfileFields(ProfileRecord* pProfile);
// Copies the settings of the layout into the profile; fields it does not carry are kept.
void O2sConfigToProfile(int nLayout, const unsigned char* pBytes, ProfileRecord* pProfile);

// The version found in the 19 bytes of the version text: its digits and points and the
// version number made of its dot groups (64-bit, no overflow on long digit runs).
struct VersionText {
  std::string strText;
  long long nNumber = 0;
};
VersionText ParseVersionText(const unsigned char* pText);
// Version texts and number into the record; type, colour and model for a number above 0.
void TakeVersionInfo(const unsigned char* pBytes, CameraInfo* pInfo);
// Empties the firmware description a version read fills.
void ClearFirmwareDescription(CameraInfo* pInfo);

}  // namespace velk5m
