#include "shell/MainDlgRules.h"

#include <cmath>
#include <cstdlib>
#include <map>

#include "core/VersionNumbers.h"
#include "updates/CFWEntry.h"
#include "shell/ModelRules.h"
#include "shell/WebcamEntries.h"

// ---- Command line ----

namespace {

bool BeginsWithNoCase(const CString& strText, const wchar_t* pszPrefix) {
  const int n = static_cast<int>(wcslen(pszPrefix));
  if (strText.GetLength() < n) return false;
  CString strHead = strText.Left(n);
  strHead.MakeLower();
  return strHead == pszPrefix;
}

// The command line without the program path: a quoted path up to its closing quote, an
// unquoted one up to the first blank.
CString StripProgramPath(const CString& strRaw) {
  if (!strRaw.IsEmpty() && strRaw[0] == L'"') {
    const int nClose = strRaw.Find(L'"', 1);
    return nClose < 0 ? CString() : strRaw.Mid(nClose + 1);
  }
  CString strTrimmed = strRaw;
  strTrimmed.TrimLeft(L' ');
  // Started with the arguments alone (a restart names the program apart from its line).
  if (strTrimmed == L"Restart" || BeginsWithNoCase(strTrimmed, L"update=")) return strTrimmed;
  const int nBlank = strRaw.Find(L' ');
  return nBlank < 0 ? CString() : strRaw.Mid(nBlank);
}

CString UpdateListPath(const CString& strArgs) {
  CString strPath = strArgs.Mid(7);  // after "update="
  strPath.TrimLeft(L'"');
  const int nQuote = strPath.Find(L'"');
  return nQuote < 0 ? strPath : strPath.Left(nQuote);
}

}  // namespace

CommandLine ParseCommandLine(const CString& strRaw) {
  CommandLine cmd;
  cmd.strText = StripProgramPath(strRaw);
  cmd.strText.TrimLeft(L' ');
  cmd.bRestart = cmd.strText == L"Restart";
  cmd.bUpdate = BeginsWithNoCase(cmd.strText, L"update=");
  if (cmd.bUpdate) {
    cmd.strListPath = UpdateListPath(cmd.strText);
    CString strLower = cmd.strText;
    strLower.MakeLower();
    cmd.bDllOnly = strLower.Find(L"/dllonly") >= 0;
  }
  return cmd;
}

// ---- Texts ----

CString ReplaceDollar(const CString& strText, const CString& strValue, BOOL bAppend) {
  const int nDollar = strText.Find(L'$');
  if (nDollar >= 0) return strText.Left(nDollar) + strValue + strText.Mid(nDollar + 1);
  return bAppend ? strText + L" " + strValue : strText;
}

CString BuildWindowTitle(const CString& strTemplate, const CString& strProgVersion, const CString& strDllVersion,
                         BOOL bOemBuild, const CString& strProgramFile) {
  CString strVersion = strProgVersion;
  if (!strDllVersion.IsEmpty())
    strVersion.Format(L"%s (DLL %s)", strProgVersion.GetString(), strDllVersion.GetString());
  CString strTitle = ReplaceDollar(strTemplate, strVersion, TRUE);
  if (bOemBuild && strProgramFile.GetLength() > 4)
    strTitle.Replace(L"Kavrin", strProgramFile.Left(strProgramFile.GetLength() - 4));
  return strTitle;
}

const wchar_t* UnsupportedModelName(int nCameraType) {
  const ModelRules* pRules = FindModelRules(nCameraType);
  return pRules ? pRules->pszUnsupportedName : L"";
}

CString BuildModelList(const CString& strHeading) {
  static const wchar_t* const kModels[] = {
      L"#16 Keychain Camera", L"Orvian #32 808",        L"Orvian #32S 808", L"Orvian ActionCam",
      L"Orvian2 ActionCam",   L"Orvian Pirl ActionCam", L"Orvian Pirl2",    L"Orvian 1S",
      L"Orvian ZXQ1",         L"Orvian Velk ActionCam", L"Orvian Velk 4K",
  };
  CString strList = strHeading;
  for (const wchar_t* pszName : kModels) strList.AppendFormat(L" \n\x25CF %s", pszName);
  return strList;
}

CString BuildClockHint(BOOL bClockDiffers, long long llOffset, const CString& strSync, const CString& strCorrect,
                       const CString& strOff, BOOL* pbHand) {
  if (bClockDiffers) {
    *pbHand = TRUE;
    return strSync;
  }
  const long long llAbs = llOffset < 0 ? -llOffset : llOffset;
  if (llAbs <= 3) return strCorrect;
  CString strSeconds;
  strSeconds.Format(L"%d", static_cast<int>(llAbs));
  *pbHand = TRUE;
  return ReplaceDollar(strOff, strSeconds, TRUE) + L"\n" + strSync;
}

// ---- Sizes ----

BOOL FitStartSizeToWorkArea(int nStartWidth, int nStartHeight, int nWorkWidth, int nWorkHeight, int* pnWidth,
                            int* pnHeight) {
  // Percent steps in integers, so that 0.90 x 1000 is exactly 900.
  for (int nPercent = 90; nPercent >= 41; --nPercent) {
    const long long h = static_cast<long long>(nPercent) * nStartHeight;
    const long long w = static_cast<long long>(nPercent) * nStartWidth;
    if (h <= 100LL * nWorkHeight && w <= 100LL * nWorkWidth) {
      *pnWidth = static_cast<int>(w / 100);
      *pnHeight = static_cast<int>(h / 100);
      return TRUE;
    }
  }
  return FALSE;
}

void DriveListColumnWidths(int nListWidth, int nSampleWidth, int anWidths[3]) {
  anWidths[0] = ((nListWidth - nSampleWidth) / 17) * 12;
  anWidths[1] = nListWidth - nSampleWidth - anWidths[0];
  anWidths[2] = nSampleWidth;
}

int DiagonalEscapement(int nWidth, int nHeight) {
  if (nWidth == 0) return 900;
  return static_cast<int>(std::atan(static_cast<double>(nHeight) / nWidth) * 180.0 / 3.14159265 * 10.0);
}

// ---- Fonts ----

namespace {

struct FontRecipe {
  bool bFromFirst;  // the stop fonts keep the first-made size
  int nHeightDelta;
  int nWeight;  // 0 keeps the weight
  bool bItalic;
  bool bUnderline;
  bool bArial;
};

// Heights are negative, so adding makes a font smaller.
const FontRecipe kFontRecipes[FONT_ROLE_COUNT] = {
    {false, 0, 0, false, false, false},      // normal
    {true, 1, 0, false, false, false},       // stop
    {true, 0, 700, false, false, false},     // stop bold
    {false, 0, 0, false, true, false},       // underline
    {false, 3, 0, false, false, false},      // small
    {false, 4, 0, false, false, true},       // range
    {false, 2, 700, false, false, false},    // bold small 2
    {false, 1, 700, false, false, false},    // bold small 1
    {false, 0, 700, false, false, false},    // bold
    {false, 0, 700, true, false, false},     // title
    {false, 3, 700, false, false, false},    // bold small 3
    {false, -10, 700, false, false, false},  // large
    {false, -14, 800, false, false, false},  // heavy
    {false, -18, 800, true, false, false},   // status
};

}  // namespace

LOGFONTW DeriveFont(FontRole nRole, const LOGFONTW& lfFitted, const LOGFONTW& lfFirst, int nEscapement) {
  const FontRecipe& r = kFontRecipes[nRole];
  LOGFONTW lf = r.bFromFirst ? lfFirst : lfFitted;
  lf.lfHeight += r.nHeightDelta;
  if (r.nWeight) lf.lfWeight = r.nWeight;
  if (r.bItalic) lf.lfItalic = TRUE;
  if (r.bUnderline) lf.lfUnderline = TRUE;
  if (r.bArial) wcscpy_s(lf.lfFaceName, L"Arial");
  if (nRole == FONT_STATUS) lf.lfEscapement = lf.lfOrientation = nEscapement;
  return lf;
}

LOGFONTW FirstFontForScreen(const LOGFONTW& lfDialog, int nScreenHeight) {
  LOGFONTW lf = lfDialog;
  if (nScreenHeight <= 600) lf.lfHeight += 3;
  return lf;
}

// ---- Update hints ----

namespace {

// The firmware check switch of a model; a model checked by build is on with either build.
int ModelSwitch(int nKind, const ProgramSettings& s) {
  const ModelRules* pRules = FindModelRules(nKind);
  if (!pRules) return 0;
  if (pRules->pFirmwareCheckAvi)
    return (s.*(pRules->pFirmwareCheck) == 1 || s.*(pRules->pFirmwareCheckAvi) == 1) ? 1 : 0;
  return s.*(pRules->pFirmwareCheck);
}

// Whether a model's packages come apart by build (MOV, AVI).
bool PackagesByBuild(int nKind) {
  const ModelRules* pRules = FindModelRules(nKind);
  return pRules && pRules->pFirmwareCheckAvi;
}

// The switch of one package: by its build where the model's packages go by build.
int PackageSwitch(int nKind, int nBuild, const ProgramSettings& s) {
  if (!PackagesByBuild(nKind)) return ModelSwitch(nKind, s);
  const ModelRules* pRules = FindModelRules(nKind);
  if (nBuild == kBuildKindMov) return s.*(pRules->pFirmwareCheck);
  if (nBuild == kBuildKindAvi) return s.*(pRules->pFirmwareCheckAvi);
  return 0;
}

// The model whose switch governs the hint for the selected camera; 0 none. The camera's
// own type first, then the models also known by kind, in the order of the table.
int HintModel(const CameraInfo& camera) {
  for (const ModelRules* p : AllModelRules())
    if (p->hint == HintMatch::ByType && camera.nCameraType == p->nCameraType) return p->nCameraType;
  for (const ModelRules* p : AllModelRules()) {
    const bool bByKind = p->nHintKind != 0 && camera.nConfigKind == p->nHintKind;
    const bool bByTypeOrKind = p->hint == HintMatch::ByTypeOrKind &&
                               (camera.nCameraType == p->nCameraType || camera.nConfigKind == p->nCameraType);
    if (bByKind || bByTypeOrKind) return p->nCameraType;
  }
  return 0;
}

struct PackageVersion {
  long long nVersion;
  int nBuild;
};

bool ReadPackageVersion(const CFWEntry& entry, PackageVersion* pOut) {
  CString strText = entry.m_strVersion;
  strText.MakeLower();
  pOut->nBuild = kBuildKindNone;
  pOut->nVersion = ParseFirmwareVersion(strText, &pOut->nBuild);
  return pOut->nVersion < VERSION_NUMBER_UNKNOWN;
}

bool BuildMatchesWord(int nBuild, const char* pszWord) {
  if (nBuild == kBuildKindMov) return strcmp(pszWord, "MOV") == 0;
  if (nBuild == kBuildKindAvi) return strcmp(pszWord, "AVI") == 0;
  return false;
}

}  // namespace

int FindNewFirmware(const CFWEntryArray& arrFirmware, const CameraInfo& camera, const ProgramSettings& settings) {
  const int nModel = HintModel(camera);
  if (nModel == 0 || ModelSwitch(nModel, settings) != 1) return NEW_FW_NONE;
  const ModelRules* pCamera = FindModelRules(camera.nCameraType);
  for (const auto& p : arrFirmware) {
    PackageVersion v;
    if (!p || !ReadPackageVersion(*p, &v)) continue;
    long long nCamera = camera.nFirmwareVersion;
    if (pCamera && pCamera->nFirmwareReadAs != 0 && p->m_nKind == camera.nCameraType) {
      if (v.nVersion == pCamera->nFirmwareReadAs) v.nVersion = pCamera->nFirmwareReadAsValue;
      if (nCamera == pCamera->nFirmwareReadAs) nCamera = pCamera->nFirmwareReadAsValue;
    }
    if (v.nVersion <= nCamera) continue;
    if (p->m_nKind == camera.nCameraType) {
      if (PackagesByBuild(p->m_nKind) && !BuildMatchesWord(v.nBuild, camera.szInfoWord)) continue;
      return p->m_nSource == FW_SOURCE_LOCAL ? NEW_FW_LOCAL : NEW_FW_ONLINE;
    }
    // Webcam-mode models are also known by the kind their drive mode suggests.
    if (IsWebcamModel(p->m_nKind) && p->m_nKind == camera.nConfigKind && p->m_nSource == FW_SOURCE_ONLINE)
      return NEW_FW_ONLINE;
  }
  return NEW_FW_NONE;
}

BOOL IsLocalStoreBehind(const CFWEntryArray& arrFirmware, int nCameraType, const ProgramSettings& settings) {
  if (settings.AutoFWUpdatePC == 0) return FALSE;
  // The newest local version per kind and build; builds are kept apart where packages go by build.
  std::map<std::pair<int, int>, long long> newestLocal;
  auto Key = [](int nKind, int nBuild) { return std::make_pair(nKind, PackagesByBuild(nKind) ? nBuild : 0); };
  for (const auto& p : arrFirmware) {
    PackageVersion v;
    if (!p || p->m_nSource != FW_SOURCE_LOCAL || !ReadPackageVersion(*p, &v)) continue;
    if (PackageSwitch(p->m_nKind, v.nBuild, settings) != 1) continue;
    long long& nNewest = newestLocal[Key(p->m_nKind, v.nBuild)];
    if (v.nVersion > nNewest) nNewest = v.nVersion;
  }
  for (const auto& p : arrFirmware) {
    PackageVersion v;
    if (!p || p->m_nSource != FW_SOURCE_ONLINE || !ReadPackageVersion(*p, &v)) continue;
    if (PackageSwitch(p->m_nKind, v.nBuild, settings) != 1) continue;
    auto it = newestLocal.find(Key(p->m_nKind, v.nBuild));
    const long long nLocal = it == newestLocal.end() ? 0 : it->second;
    if (v.nVersion > nLocal && (nCameraType == 0 || nCameraType == p->m_nKind)) return TRUE;
  }
  return FALSE;
}

// ---- Drive removal ----

RemoveDecision DecideRemoveDrive(LPARAM nMode, wchar_t cOwnDrive, wchar_t cSelected, int nSafelyRemove) {
  const bool bOwn = cSelected != 0 && towupper(cSelected) == towupper(cOwnDrive);
  const bool bNone = cSelected == 0;
  // A webcam-mode camera (its key a device number) is no drive: nothing to remove, and it
  // stays attached as a drive kept on purpose does.
  if ((nMode == 1 || nMode == 2) && IsWebcamKey(CString(cSelected))) return {FALSE, 2};
  if (nMode == 2) {
    if (bOwn) return {FALSE, 1};
    if (bNone) return {FALSE, 0};
    return {TRUE, 1};
  }
  if (nMode == 1) {
    if (bOwn) return {FALSE, 1};
    if (nSafelyRemove == 0) return {FALSE, 2};
    if (bNone) return {FALSE, 0};
    return {TRUE, nSafelyRemove};
  }
  if (bOwn) return {FALSE, 0};
  return {FALSE, nSafelyRemove};
}

CString LoadText(UINT nId) {
  CString s;
  s.LoadString(nId);
  return s;
}
