#pragma once
// Help texts of the Velk 4K pages: strings joined, and firmware versions put into notes.
#include <initializer_list>

#include "platform/CString.h"

namespace velk4khelp {

constexpr long long kFirmware2048 = 2000004008;
constexpr long long kFirmware2500 = 2000005000;
constexpr long long kFirmware2502 = 2000005002;
constexpr long long kFirmware2508 = 2000005008;

inline CString Join(std::initializer_list<int> ids) {
  CString strText, strPart;
  for (int nId : ids)
    if (strPart.LoadString(static_cast<UINT>(nId))) strText += strPart;
  return strText;
}

// The string with "$" (or, in older notes, "0.48") replaced by the version.
inline CString WithVersion(int nId, const wchar_t* pszVersion) {
  CString s = Join({nId});
  if (s.Find(L'$') >= 0)
    s.Replace(L"$", pszVersion);
  else
    s.Replace(L"0.48", pszVersion);
  return s;
}

}  // namespace velk4khelp
