/*
 * Finds language resource libraries in a folder and reads their version resources. The product
 * version becomes "Vers. a.b.c.d" text, and the InternalName string holds a bracketed name and
 * display name. A library is listed only when its version, with the program's last version part
 * put in place of its own, equals the program version. Lookups then match a name against either of
 * the two fields.
 */
#include "app/LanguageDlls.h"

#include <vector>

#include "platform/ResourceLibrary.h"

namespace {

// The version resource copied out, since VerQueryValue may write into its block.
bool LoadVersionBlock(HMODULE hModule, std::vector<BYTE>* pBlock) {
  // A null module means the running executable.
  if (!hModule) hModule = ::GetModuleHandleW(nullptr);
  HRSRC hRes = ::FindResourceW(hModule, MAKEINTRESOURCEW(VS_VERSION_INFO), MAKEINTRESOURCEW(16));  // RT_VERSION
  if (!hRes) return false;
  HGLOBAL hData = ::LoadResource(hModule, hRes);
  DWORD nSize = ::SizeofResource(hModule, hRes);
  const BYTE* p = hData ? static_cast<const BYTE*>(::LockResource(hData)) : nullptr;
  if (!p || nSize == 0) return false;
  // Room after the block for the conversions VerQueryValue makes in place.
  pBlock->assign(p, p + nSize);
  // The block is doubled in size, and the extra bytes are zero.
  pBlock->resize(static_cast<size_t>(nSize) * 2, 0);
  return true;
}

// Text between the next '[' from nStart and the following ']'; FALSE when a bracket is missing.
BOOL NextBracketed(const CString& str, int* pnStart, CString* pOut) {
  int nOpen = str.Find(L'[', *pnStart);
  if (nOpen < 0) return FALSE;
  int nClose = str.Find(L']', nOpen + 1);
  if (nClose < 0) return FALSE;
  *pOut = str.Mid(nOpen + 1, nClose - nOpen - 1);
  *pnStart = nClose + 1;
  return TRUE;
}

}  // namespace

BOOL ReadModuleVersionInfo(HMODULE hModule, CString* pVersion, CString* pInternalName) {
  pVersion->Empty();
  pInternalName->Empty();
  std::vector<BYTE> block;
  if (!LoadVersionBlock(hModule, &block)) return FALSE;
  VS_FIXEDFILEINFO* pFixed = nullptr;
  UINT nLen = 0;
  if (::VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&pFixed), &nLen) && pFixed) {
    pVersion->Format(L"Vers. %d.%d.%d.%d", HIWORD(pFixed->dwProductVersionMS), LOWORD(pFixed->dwProductVersionMS),
                     HIWORD(pFixed->dwProductVersionLS), LOWORD(pFixed->dwProductVersionLS));
  }
  WORD* pTranslation = nullptr;
  // The first translation entry (language and code page, two WORDs, so at least 4 bytes) builds
  // the string-table path.
  if (::VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&pTranslation), &nLen) &&
      pTranslation && nLen >= 4) {
    CString strPath;
    // Example: language 0x0409 with code page 0x04B0 gives "040904B0".
    strPath.Format(L"\\StringFileInfo\\%04X%04X\\InternalName", pTranslation[0], pTranslation[1]);
    wchar_t* pszValue = nullptr;
    if (::VerQueryValueW(block.data(), strPath, reinterpret_cast<void**>(&pszValue), &nLen) && pszValue)
      *pInternalName = pszValue;
  }
  return TRUE;
}

CString GetVersionWithoutBuild(const CString& strProgramVersion, const CString& strLibraryVersion) {
  CString strSuffix;
  int nDot = strProgramVersion.ReverseFind(L'.');
  if (nDot >= 0 && nDot < strProgramVersion.GetLength() - 1) strSuffix = strProgramVersion.Mid(nDot);
  CString strResult = strLibraryVersion;
  nDot = strLibraryVersion.ReverseFind(L'.');
  if (nDot >= 0 && nDot < strLibraryVersion.GetLength() - 1) strResult = strLibraryVersion.Left(nDot) + strSuffix;
  return strResult;
}

void ParseLanguageNames(const CString& strInternalName, CString* pName, CString* pDisplayName) {
  pName->Empty();
  pDisplayName->Empty();
  int nPos = 0;
  // The display name is read only after a name was found. Example: "[xx][Yy]" gives name "xx" and
  // display name "Yy".
  if (NextBracketed(strInternalName, &nPos, pName)) NextBracketed(strInternalName, &nPos, pDisplayName);
}

LanguageDllList ScanLanguageFolder(const CString& strFolder, const CString& strPattern,
                                   const CString& strProgramVersion) {
  LanguageDllList list;
  WIN32_FIND_DATAW fd;
  HANDLE hFind = ::FindFirstFileW(strFolder + strPattern, &fd);
  if (hFind == INVALID_HANDLE_VALUE) return list;
  do {
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    // Each library is loaded only to read its resources and is freed before the next one, so the
    // list keeps names and file names only.
    HINSTANCE hLib = AfxLoadResourceLibrary(strFolder + fd.cFileName);
    if (!hLib) continue;
    auto pInfo = std::make_unique<LanguageDllInfo>();
    pInfo->strFileName = fd.cFileName;
    CString strVersion, strInternal;
    ReadModuleVersionInfo(hLib, &strVersion, &strInternal);
    ParseLanguageNames(strInternal, &pInfo->strName, &pInfo->strDisplayName);
    // A library without a version resource gives an empty version, which never equals the program
    // version, so it is left out.
    if (GetVersionWithoutBuild(strProgramVersion, strVersion) == strProgramVersion) list.push_back(std::move(pInfo));
    AfxFreeResourceLibrary(hLib);
  } while (::FindNextFileW(hFind, &fd));
  ::FindClose(hFind);
  return list;
}

const LanguageDllInfo* FindLanguage(const LanguageDllList& list, const CString& strName) {
  if (strName.IsEmpty()) return nullptr;
  for (const auto& p : list)
    if (p->strName == strName || p->strDisplayName == strName) return p.get();
  return nullptr;
}

// TRUE for "English" itself, or for a name that matches a listed library whose name or display
// name is "English".
BOOL IsEnglishLanguageName(const LanguageDllList& list, const CString& strName) {
  if (strName.IsEmpty()) return FALSE;
  if (strName == L"English") return TRUE;
  for (const auto& p : list) {
    if (p->strName != strName && p->strDisplayName != strName) continue;
    if (p->strName == L"English" || p->strDisplayName == L"English") return TRUE;
  }
  return FALSE;
}

CString EncodeLineBreaks(const CString& strText) {
  CString s = strText;
  // The same substitution the settings writer makes, so the text fits on one line.
  s.Replace(L'\n', L'\x0C');
  s.Replace(L'\r', L'\x0B');
  return s;
}
