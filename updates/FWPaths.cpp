#include "updates/FWPaths.h"

#include "core/DigitGroups.h"

namespace {

// Longest name one folder entry of the card's file systems holds.
constexpr int kMaxFileName = 255;

// Names the system keeps for devices, also with an extension ("NUL.bin"): a file of that
// name opens the device.
bool IsDeviceName(const CString& strName) {
  static const wchar_t* const kDevices[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
  const int nDot = strName.Find(L'.');
  CString strBase = nDot < 0 ? strName : strName.Left(nDot);
  strBase.TrimRight(L' ');
  for (const wchar_t* pszDevice : kDevices)
    if (strBase.CompareNoCase(pszDevice) == 0) return true;
  if (strBase.GetLength() != 4) return false;
  const CString strPort = strBase.Left(3);
  const wchar_t cDigit = strBase[3];
  const bool bDigit = IsDigit(cDigit) || cDigit == L'\u00B9' || cDigit == L'\u00B2' || cDigit == L'\u00B3';
  return bDigit && (strPort.CompareNoCase(L"COM") == 0 || strPort.CompareNoCase(L"LPT") == 0);
}

}  // namespace

bool IsPlainFileName(const CString& strName) {
  if (strName.IsEmpty() || strName.GetLength() > kMaxFileName) return false;
  // The system drops trailing dots and spaces, so the file would get another name.
  const wchar_t cLast = strName[strName.GetLength() - 1];
  if (cLast == L'.' || cLast == L' ') return false;
  for (int i = 0; i < strName.GetLength(); ++i) {
    const wchar_t c = strName[i];
    if (c < 0x20 || c == 0x7F || wcschr(L"\\/:*?\"<>|", c)) return false;
  }
  return !IsDeviceName(strName);
}

bool IsRelativePathBelow(const CString& strPath) {
  if (strPath.IsEmpty() || strPath.Find(L':') >= 0) return false;
  if (strPath[0] == L'/' || strPath[0] == L'\\') return false;
  int nStart = 0;
  for (int i = 0; i <= strPath.GetLength(); ++i) {
    if (i < strPath.GetLength() && strPath[i] != L'/' && strPath[i] != L'\\') {
      if (strPath[i] < 0x20) return false;
      continue;
    }
    CString strStep = strPath.Mid(nStart, i - nStart);
    if (strStep == L"..") return false;
    nStart = i + 1;
  }
  return true;
}

CString Lower(const CString& str) {
  CString s(str);
  return s.MakeLower();
}

CString Upper(const CString& str) {
  CString s(str);
  return s.MakeUpper();
}

bool Contains(const CString& str, const wchar_t* pszPart) { return str.Find(pszPart) >= 0; }

CString WithoutFolderPart(const CString& strName) {
  int nSlash = strName.ReverseFind(L'/');
  return nSlash > 0 ? strName.Mid(nSlash + 1) : strName;
}
