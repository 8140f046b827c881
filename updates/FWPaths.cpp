#include "updates/FWPaths.h"

bool IsPlainFileName(const CString& strName) {
  if (strName.IsEmpty() || strName == L"." || strName == L"..") return false;
  for (int i = 0; i < strName.GetLength(); ++i) {
    wchar_t c = strName[i];
    if (c < 0x20 || c == 0x7F || c == L'\\' || c == L'/' || c == L':') return false;
  }
  return true;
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
