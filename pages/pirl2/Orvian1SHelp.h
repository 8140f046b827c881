#pragma once
// The firmware notes of the Orvian 1S pages: a help string with the version it asks for in
// place of its "$".
#include "pages/frames/PageTools.h"

namespace pages {

inline CString VersionNote(UINT nTextId, const wchar_t* pszVersion) {
  CString s = LoadText(nTextId);
  s.Replace(L"$", pszVersion);
  return s;
}

}  // namespace pages

// Firmware numbers of the Orvian 1S at which choices come.
constexpr LONGLONG kOrvian1SRotateFirmware = 1006;
constexpr LONGLONG kOrvian1SMeteringFirmware = 1008;
constexpr LONGLONG kOrvian1SWdrFirmware = 1016;
constexpr LONGLONG kOrvian1SPhotoLapseFirmware = 1023;
