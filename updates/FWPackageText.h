#pragma once
// What the local store reads inside a package: the description of an image package, and
// the read-me and part versions of a newer model's package.
#include <cstddef>

#include "core/ZipArchive.h"
#include "platform/CString.h"

// Every text item (".txt" in its name), in archive order, joined without separator, up to
// kCapDescription characters: the rest of the package's texts is not read. Each text ends at
// its first zero byte. Only the package's first items and text items are looked at, so a
// package costs little to read whatever it holds.
void ReadImagePackageText(ZipHandle* hZip, CString& strDescription);

// The first read-me or text item as the description; kernel and rootfs versions from the
// names of the "O2 kernel" and "O2 rootfs" folder items. Within the same bounds.
void ReadNewerPackageInfo(ZipHandle* hZip, CString& strKernel, CString& strRootfs, CString& strDescription);

// Both readers over a package in memory (the entry point for fuzzing package contents);
// returns the length of the image package's description.
size_t ReadPackageBytes(const unsigned char* pData, size_t nSize);
