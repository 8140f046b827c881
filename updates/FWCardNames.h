#pragma once
// What a firmware install may touch on the card besides the images it writes: the
// configuration files it removes so that the camera starts the new firmware with its
// defaults, the Orvian2 parts, and the one folder besides the root that a camera keeps files
// in. The install and the reading of its record share these tables.
#include <vector>

#include "platform/CString.h"

// The one folder besides the root a camera keeps files in.
constexpr wchar_t kCameraFolder[] = L"syscfg";

// A newer model's package kind, with the configuration files it removes and its folder.
struct PackageKind {
  int nKind;
  const wchar_t* pszConfig[2];
  const wchar_t* pszFolder;
};
const PackageKind* FindPackageKind(int nKind);

// The Orvian2 parts in the card root, with their bits of the install mode, in the order
// the install goes through them.
struct O2Part {
  int nBit;
  const wchar_t* pszName;
};
extern const O2Part kO2Parts[3];

// The configuration files an install of this kind removes from the card root.
std::vector<CString> ConfigFiles(int nKind);

// Whether an install of any kind removes a file of this name (any case) from the card root.
bool IsRemovedByInstall(const CString& strName);
