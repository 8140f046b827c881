// The manifest's values, the four-group versions and the versions of the program and its
// language libraries.
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "core/DigitGroups.h"
#include "platform/ResourceLibrary.h"
#include "updates/CMyProgUpdate.h"
#include "updates/FWPaths.h"
#include "updates/ProgUpdateManifest.h"

namespace {

constexpr int kGroups = 4;
constexpr wchar_t kNoVersion[] = L"0.0.0.0";

struct VersionGroups {
  unsigned n[kGroups] = {};
};

// Splits a version into up to four unsigned groups. Every character IsDigit rejects closes the
// current group, so "1..2" gives 1, 0, 2, 0, and text before the first digit uses up groups as
// zeros: "Vers. 1.2" fills all four groups with 0 before reaching the 1.
VersionGroups SplitVersion(const CString& str) {
  VersionGroups v;
  int nGroup = 0;
  unsigned nValue = 0;
  bool bDigits = false;
  for (int i = 0; i < str.GetLength() && nGroup < kGroups; ++i) {
    wchar_t c = str[i];
    if (IsDigit(c)) {
      nValue = nValue * 10 + static_cast<unsigned>(c - L'0');
      bDigits = true;
      continue;
    }
    // Once the fourth group closes, the loop ends, so in "1.2.3.4.5" the 5 is never read.
    v.n[nGroup++] = nValue;
    nValue = 0;
    bDigits = false;
  }
  if (bDigits && nGroup < kGroups) v.n[nGroup] = nValue;
  return v;
}

bool IsNoVersion(const CString& str) { return str == kNoVersion; }

// The text up to its last '.', unless that '.' ends it; "Vers. 1.2.3.4" gives "Vers. 1.2.3".
CString WithoutLastGroup(const CString& str) {
  int nDot = str.ReverseFind(L'.');
  // Text without any '.' comes back whole.
  return nDot >= 0 && nDot < str.GetLength() - 1 ? str.Left(nDot) : str;
}

// The text before its last '.'; empty without one.
CString HeadBeforeLastDot(const CString& str) {
  int nDot = str.ReverseFind(L'.');
  return nDot >= 0 ? str.Left(nDot) : CString();
}

CString FromFirstDigit(const CString& str) {
  for (int i = 0; i < str.GetLength(); ++i)
    if (IsDigit(str[i])) return str.Mid(i);
  return CString();
}

// Keeps the trailing backslash so that file names can be appended. Without a backslash,
// ReverseFind gives -1 and the result is empty.
CString FolderOf(const CString& strPath) { return strPath.Left(strPath.ReverseFind(L'\\') + 1); }

// The fixed version information of a version block, or null.
const VS_FIXEDFILEINFO* FixedInfo(const std::vector<BYTE>& block) {
  VS_FIXEDFILEINFO* pInfo = nullptr;
  UINT nSize = 0;
  // The size check ensures the fields read through the pointer lie inside what VerQueryValue
  // reported.
  if (block.empty() || !::VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&pInfo), &nSize) || !pInfo ||
      nSize < sizeof(VS_FIXEDFILEINFO))
    return nullptr;
  return pInfo;
}

std::vector<BYTE> FileVersionBlock(const CString& strPath) {
  DWORD dwHandle = 0;
  DWORD nSize = ::GetFileVersionInfoSizeW(strPath, &dwHandle);
  std::vector<BYTE> block(nSize);
  // An empty block stands for no version resource, and FixedInfo turns that into null.
  if (nSize == 0 || !::GetFileVersionInfoW(strPath, 0, nSize, block.data())) block.clear();
  return block;
}

// A copy of a loaded module's version resource (VerQueryValue may write into its block).
std::vector<BYTE> ModuleVersionBlock(HMODULE hModule) {
  std::vector<BYTE> block;
  HRSRC hRes = ::FindResourceW(hModule, MAKEINTRESOURCEW(VS_VERSION_INFO), MAKEINTRESOURCEW(16));
  HGLOBAL hData = hRes ? ::LoadResource(hModule, hRes) : nullptr;
  const void* p = hData ? ::LockResource(hData) : nullptr;
  DWORD nSize = hRes ? ::SizeofResource(hModule, hRes) : 0;
  if (p && nSize) {
    // The block is twice the resource's size: the copy fills the first half and the rest stays
    // zeroed.
    block.resize(static_cast<size_t>(nSize) * 2);
    std::memcpy(block.data(), p, nSize);
  }
  return block;
}

CString FourGroups(const wchar_t* pszFormat, DWORD dwMost, DWORD dwLeast) {
  CString str;
  str.Format(pszFormat, HIWORD(dwMost), LOWORD(dwMost), HIWORD(dwLeast), LOWORD(dwLeast));
  return str;
}

}  // namespace

CString PackageVersionFromName(const CString& strName) {
  CString str(strName);
  int nEnd = str.GetLength();
  while (nEnd > 1 && !IsDigit(str[nEnd - 1])) --nEnd;
  str = str.Left(nEnd);
  for (int i = str.GetLength() - 1; i > 0; --i) {
    if (!IsDigit(str[i]) && str[i] != L'.') return str.Mid(i + 1);
  }
  return str;
}

bool SameVersion(const CString& strFirst, const CString& strSecond) {
  if (strFirst.IsEmpty() || strSecond.IsEmpty()) return false;
  VersionGroups a = SplitVersion(strFirst), b = SplitVersion(strSecond);
  return std::memcmp(a.n, b.n, sizeof(a.n)) == 0;
}

int CMyProgUpdate::CompareVersions(const CString& strFirst, const CString& strSecond, int nGroups) {
  if (IsNoVersion(strFirst) || IsNoVersion(strSecond)) return 0;
  VersionGroups a = SplitVersion(strFirst), b = SplitVersion(strSecond);
  for (int i = 0; i < nGroups && i < kGroups; ++i) {
    if (a.n[i] != b.n[i]) return a.n[i] > b.n[i] ? 1 : -1;
  }
  return 0;
}

void CMyProgUpdate::TrimValue(CString& strValue) {
  // Strips control characters, spaces and '=' from both ends: "= 1.2.3 \r\n" becomes "1.2.3". A
  // value made only of these becomes empty.
  auto isTrimmed = [](wchar_t c) { return c <= L' ' || c == L'='; };
  int nStart = 0, nEnd = strValue.GetLength();
  while (nStart < nEnd && isTrimmed(strValue[nStart])) ++nStart;
  while (nEnd > nStart && isTrimmed(strValue[nEnd - 1])) --nEnd;
  strValue = strValue.Mid(nStart, nEnd - nStart);
}

// Finds the first occurrence of the tag, ignoring case. The value runs to whichever of the two
// other tags comes first after it, or to the end of the text, and is then trimmed. A missing tag
// gives an empty string.
CString CMyProgUpdate::GetTagValue(const CString& strText, const CString& strTag, const CString& strOther1,
                                   const CString& strOther2) {
  int nAt = Lower(strText).Find(Lower(strTag));
  if (nAt < 0) return CString();
  CString strValue = strText.Mid(nAt + strTag.GetLength());
  for (const CString* pOther : {&strOther1, &strOther2}) {
    int nCut = Lower(strValue).Find(Lower(*pOther));
    if (nCut >= 0) strValue = strValue.Left(nCut);
  }
  TrimValue(strValue);
  return strValue;
}

// Skips spaces and '=' after the tag, then takes characters up to the next control character or
// space. "<lang_de.dll> = lang_de_1.2.3.4.zip\r\n" gives "lang_de_1.2.3.4.zip". One character or
// none after the tag gives an empty string.
CString CMyProgUpdate::GetLangTagValue(const CString& strText, const CString& strTag) {
  int nAt = Lower(strText).Find(Lower(strTag));
  if (nAt < 0) return CString();
  int i = nAt + strTag.GetLength();
  if (strText.GetLength() - i <= 1) return CString();
  while (i < strText.GetLength() && (strText[i] == L' ' || strText[i] == L'=')) ++i;
  int nStart = i;
  while (i < strText.GetLength() && strText[i] > L' ') ++i;
  return strText.Mid(nStart, i - nStart);
}

void CMyProgUpdate::ParseManifest(const CString& strText, CString& strVersion, CString& strPackageName,
                                  CString& strDescription) {
  // Each value stops at either of the other two tags, so the three tags may stand in any order.
  strVersion = GetTagValue(strText, L"<version>", L"<filename>", L"<description>");
  strVersion.Replace(L',', L'.');
  strPackageName = GetTagValue(strText, L"<filename>", L"<version>", L"<description>");
  strDescription = GetTagValue(strText, L"<description>", L"<filename>", L"<version>");
}

// Uses the file version, not the product version. An empty result means no readable version, and
// RunUpdateCheck fails the run on that.
CString CMyProgUpdate::GetFileVersion(const CString& strPath) {
  const std::vector<BYTE> block = FileVersionBlock(strPath);
  const VS_FIXEDFILEINFO* pInfo = FixedInfo(block);
  if (!pInfo) return CString();
  return FourGroups(L"%d.%d.%d.%d", pInfo->dwFileVersionMS, pInfo->dwFileVersionLS);
}

// Uses the product version with a "Vers. " prefix. A null module reads the program file on disk.
// Returns FALSE with an empty text when there is no fixed info.
BOOL CMyProgUpdate::GetDllVersionText(HMODULE hModule, CString& strVersionText) const {
  strVersionText.Empty();
  const std::vector<BYTE> block = hModule ? ModuleVersionBlock(hModule) : FileVersionBlock(m_strProgramFile);
  const VS_FIXEDFILEINFO* pInfo = FixedInfo(block);
  if (!pInfo) return FALSE;
  strVersionText = FourGroups(L"Vers. %d.%d.%d.%d", pInfo->dwProductVersionMS, pInfo->dwProductVersionLS);
  return TRUE;
}

CMyProgUpdate::CMyProgUpdate() {
  wchar_t szPath[MAX_PATH] = {};
  const DWORD nLength = ::GetModuleFileNameW(nullptr, szPath, MAX_PATH);
  // A length of MAX_PATH means a truncated path, so the program file stays empty.
  if (nLength > 0 && nLength < MAX_PATH) m_strProgramFile = szPath;
}

CString CMyProgUpdate::ProgramFolder() const { return FolderOf(m_strProgramFile); }

void CMyProgUpdate::FindLanguageDlls() {
  ClearItems();
  // The folder ends in a backslash, so the search pattern and file names can be appended directly.
  const CString strFolder = ProgramFolder();
  CString strOwnText;
  GetDllVersionText(nullptr, strOwnText);
  const CString strOwnHead = WithoutLastGroup(strOwnText);
  WIN32_FIND_DATAW fd = {};
  HANDLE hFind = ::FindFirstFileW(strFolder + L"Kavrin*.dll", &fd);
  if (hFind == INVALID_HANDLE_VALUE) return;
  do {
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    // Loaded as an image of resources: none of a library's code runs.
    HINSTANCE hLibrary = AfxLoadResourceLibrary(strFolder + fd.cFileName);
    if (!hLibrary) continue;
    auto pInfo = std::make_unique<LanguageDllInfo>();
    pInfo->strFileName = fd.cFileName;
    CString strText;
    GetDllVersionText(hLibrary, strText);
    pInfo->strVersion = WithoutLastGroup(strText) == strOwnHead ? FromFirstDigit(strText) : CString(kNoVersion);
    m_arrLangDlls.push_back(std::move(pInfo));
    // Once its name and version are copied, the library is no longer needed.
    AfxFreeResourceLibrary(hLibrary);
  } while (::FindNextFileW(hFind, &fd));
  ::FindClose(hFind);
}

// Fills each found library's package name, new version and update flag from the manifest. A
// library with no tag gets an empty package and version, and so no update.
void CMyProgUpdate::ReadDllVersions(const CString& strManifest) {
  const CString strOwnHead = HeadBeforeLastDot(GetFileVersion(m_strProgramFile));
  for (const auto& pInfo : m_arrLangDlls) {
    CString strTag;
    strTag.Format(L"<%s>", pInfo->strFileName.GetString());
    pInfo->strManifestValue = GetLangTagValue(strManifest, Lower(strTag));
    pInfo->strNewVersion = PackageVersionFromName(pInfo->strManifestValue);
    if (!IsNoVersion(pInfo->strVersion)) {
      pInfo->bUpdate = CompareVersions(pInfo->strNewVersion, pInfo->strVersion, 4) == 1 &&
                       CompareVersions(pInfo->strNewVersion, pInfo->strVersion, 3) == 0;
    } else {
      const CString strHead = HeadBeforeLastDot(pInfo->strNewVersion);
      pInfo->bUpdate = !strHead.IsEmpty() && strHead == strOwnHead;
    }
  }
}

// Reads the bytes up to the first NUL or nSize, whichever comes first. Null data gives empty text.
// The package and version lists follow arrLibraries in order, one entry each.
ProgManifest ParseManifestBuffer(const void* pData, size_t nSize, const std::vector<CString>& arrLibraries) {
  ProgManifest m;
  const char* p = static_cast<const char*>(pData);
  const size_t nText = p ? strnlen(p, nSize) : 0;
  // The length is capped at INT_MAX to fit AnsiToWide's int parameter.
  m.strText = AnsiToWide(p, static_cast<int>(std::min<size_t>(nText, INT_MAX)));
  CMyProgUpdate::ParseManifest(m.strText, m.strVersion, m.strPackageName, m.strDescription);
  for (const CString& strLibrary : arrLibraries) {
    CString strTag;
    strTag.Format(L"<%s>", Lower(strLibrary).GetString());
    m.arrLangPackages.push_back(CMyProgUpdate::GetLangTagValue(m.strText, strTag));
    m.arrLangVersions.push_back(PackageVersionFromName(m.arrLangPackages.back()));
  }
  return m;
}
