#pragma once
// The update manifest "kVers.txt" as the server sends it: 8-bit text in the ANSI code page.
#include <cstddef>
#include <vector>

#include "platform/CString.h"

struct ProgManifest {
  CString strText;  // the bytes up to the first zero byte, as UTF-16
  CString strVersion;
  CString strPackageName;
  CString strDescription;
  // Per library name asked for: the value of its tag and the package version it gives.
  std::vector<CString> arrLangPackages;
  std::vector<CString> arrLangVersions;
};

// Reads a manifest from the bytes received; the names are language libraries' file names
// whose tags are looked up. The parsing entry point for outside input.
ProgManifest ParseManifestBuffer(const void* pData, size_t nSize, const std::vector<CString>& arrLibraries = {});
