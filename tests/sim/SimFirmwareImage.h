#pragma once
// Firmware images on a simulated camera's card: a camera that was removed finds them in the
// card root at its next arrival, takes them (they are deleted) and from then on reports the
// version they carry ("KAVRIN-FW-VERSION=" and the version text, NUL-terminated).
#include <string>

namespace sim {

// Takes the images that match the pattern ("*.BIN") in the folder; the version text of the
// last one that carries a version, empty when none does (the images are taken anyway).
std::string TakeFirmwareImages(const std::wstring& strFolder, const wchar_t* pszPattern);

// "a.b.c.d" as the program packs it: ((a * 1000 + b) * 1000 + c) * 1000 + d.
long long PackedVersion(const std::string& strVersion);

}  // namespace sim
