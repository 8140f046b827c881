#pragma once
// The Orvian2 camera's configuration file "DvConfigs.bin": six layouts of little-endian
// 32-bit words told apart by size, the version windows and the version number.
#include <string>

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"

namespace orvian2 {

constexpr int kLayoutCount = 6;
constexpr int kLargestLayoutSize = 388;
constexpr int kVersionWindowSize = 16;

// The layout (1 to 6) of a file of this size; 0 for any other size.
int LayoutBySize(long long nSize);
int LayoutSize(int nLayout);

// Copies the settings words of the layout into the profile; fields the layout does not
// carry keep their values. Frame-rate words of layouts 1 to 5 also carry the WDR flag.
void DvConfigsToProfile(int nLayout, const unsigned char* pBytes, ProfileRecord* pProfile);

// The digits and dots at the start of a 16-byte window.
std::string TakeVersionText(const unsigned char* pWindow);
// The version number of a version text (64-bit arithmetic).
long long VersionNumber(const std::string& strText, int nLayout);
// Version texts, version number and, for a number above 0, the camera's type and model.
void TakeVersionInfo(int nLayout, const unsigned char* pBytes, CameraInfo* pInfo);

}  // namespace orvian2
