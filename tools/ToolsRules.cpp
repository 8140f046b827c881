/*
 * Decides what the Tools dialog shows and allows, without calling into any window. It covers which
 * firmware entries the checked model boxes let into the list, how entries sort and are named, and
 * what selecting one means for the button and title. It also covers when the card blocks an
 * install, how a camera's card is formatted and which version numbers file names carry. The list
 * code calls IsEntryShown, FirmwareSortKey and ModelNameOfKind while filling, JudgeSelection on a
 * selection and CardBlockText while refreshing. Results are string resource ids or texts loaded
 * through ToolsText.
 */
#include "tools/ToolsRules.h"

#include <cwctype>
#include <utility>

#include "camera/CameraInfo.h"
#include "core/VersionNumbers.h"
#include "maindlg_ids.h"
#include "tools_dlg_ids.h"
#include "updates/CFWEntry.h"

namespace tools {

// Each row ties a checkbox to its setting, the kind it admits (plus nKind2 when that is nonzero)
// and an optional tag that versions must contain. The two RI16 rows share one kind and split it by
// tag. Row order is BoxStates' index order.
const ModelBox kModelBoxes[14] = {
    {IDC_TOOLS_FW_RI16_MOV, &ProgramSettings::EnableFWCheckRi16MOV, CAMERA_TYPE_RI16, 0, L"MOV"},
    {IDC_TOOLS_FW_RI16_AVI, &ProgramSettings::EnableFWCheckRi16AVI, CAMERA_TYPE_RI16, 0, L"AVI"},
    {IDC_TOOLS_FW_RA32, &ProgramSettings::EnableFWCheckRa32, CAMERA_TYPE_RA32, 0, nullptr},
    {IDC_TOOLS_FW_RA32S, &ProgramSettings::EnableFWCheckRa32S, CAMERA_TYPE_RA32S, CAMERA_TYPE_RA32S_D, nullptr},
    {IDC_TOOLS_FW_ORVIAN, &ProgramSettings::EnableFWCheckOrvian, CAMERA_TYPE_ORVIAN, 0, nullptr},
    {IDC_TOOLS_FW_ORVIAN1S, &ProgramSettings::EnableFWCheckOrvian1S, CAMERA_TYPE_ORVIAN1S, 0, nullptr},
    {IDC_TOOLS_FW_ORVIAN2, &ProgramSettings::EnableFWCheckOrvian2, CAMERA_TYPE_ORVIAN2, 0, nullptr},
    {IDC_TOOLS_FW_PIRL, &ProgramSettings::EnableFWCheckOrvianPirl, CAMERA_TYPE_ORVIANPIRL, 0, nullptr},
    {IDC_TOOLS_FW_PIRL2, &ProgramSettings::EnableFWCheckPirl2, CAMERA_TYPE_ORVIANPIRL2, 0, nullptr},
    {IDC_TOOLS_FW_VELK, &ProgramSettings::EnableFWCheckOrvianVelk, CAMERA_TYPE_ORVIANVELK, 0, nullptr},
    {IDC_TOOLS_FW_VELKL, &ProgramSettings::EnableFWCheckOrvianVelkL, CAMERA_TYPE_ORVIANVELKL, 0, nullptr},
    {IDC_TOOLS_FW_VELK5M, &ProgramSettings::EnableFWCheckVelk5M, CAMERA_TYPE_VELK5M, 0, nullptr},
    {IDC_TOOLS_FW_VELK4K, &ProgramSettings::EnableFWCheckVelk4K, CAMERA_TYPE_VELK4K, 0, nullptr},
    {IDC_TOOLS_FW_ZXQ1, &ProgramSettings::EnableFWCheckZXQ1, CAMERA_TYPE_ZXQ1, 0, nullptr},
};

namespace {

// True for exactly three kinds; used by both the list filter and the card check.
bool IsProvisionalWebcamKind(int nKind) {
  return nKind == CAMERA_TYPE_ORVIANPIRL || nKind == CAMERA_TYPE_ORVIANVELK || nKind == CAMERA_TYPE_VELK4K;
}

// Example: the MOV row admits an RI16 firmware "v1.2 mov", whose uppercased "V1.2 MOV" holds
// "MOV", but not "v1.2 avi". Bootloaders of the kind pass without the tag.
bool BoxLetsIn(const ModelBox& box, const CFWEntry& entry) {
  if (entry.m_nKind != box.nKind && (box.nKind2 == 0 || entry.m_nKind != box.nKind2)) return false;
  if (!box.pszBuild || entry.m_bBootloader) return true;
  CString strUpper = entry.m_strVersion;
  strUpper.MakeUpper();
  return strUpper.Find(box.pszBuild) >= 0;
}

}  // namespace

bool IsEntryShown(const CFWEntry& entry, const BoxStates& boxes, const CameraKinds& camera) {
  bool bLetIn = false;
  for (size_t i = 0; i < 14 && !bLetIn; ++i) bLetIn = boxes.bChecked[i] && BoxLetsIn(kModelBoxes[i], entry);
  if (!bLetIn) return false;
  // A camera type above 0 shows only its own kind. Otherwise a provisional kind accepted by
  // IsProvisionalWebcamKind does the same, and with neither every admitted entry shows.
  if (camera.nType > 0) return entry.m_nKind == camera.nType;
  if (IsProvisionalWebcamKind(camera.nProvisional)) return entry.m_nKind == camera.nProvisional;
  return true;
}

// Example: kind 3, not a bootloader, version "V1.05" gives "3 1 V1.05". Within one kind,
// bootloaders (0) therefore come before firmware (1), then entries sort by version text.
CString FirmwareSortKey(const CFWEntry& entry) {
  CString str;
  str.Format(L"%d %d %s", entry.m_nKind, entry.m_bBootloader ? 0 : 1, entry.m_strVersion.GetString());
  return str;
}

// Kinds of 0 or below and kinds at or past CAMERA_TYPE_COUNT give empty text.
const wchar_t* ModelNameOfKind(int nKind) {
  static const wchar_t* const kNames[CAMERA_TYPE_COUNT] = {
      L"",        L"#16",         L"Orvian",       L"Orvian2",     L"Orvian Pirl",
      L"Orvian Velk", L"",        L"Orvian #32",   L"Velk 5M",     L"Velk 4K",
      L"Orvian #32S", L"Orvian #32S-D", L"Orvian Pirl2", L"Orvian 1S", L"Orvian ZXQ1",
  };
  return nKind > 0 && nKind < CAMERA_TYPE_COUNT ? kNames[nKind] : L"";
}

void UnescapeHtmlEntities(CString& strText) {
  // "&quot;" is replaced before "&amp;", so "&amp;quot;" comes out as "&quot;" rather than a quote
  // mark.
  strText.Replace(L"&quot;", L"\"");
  strText.Replace(L"&amp;", L"&");
}

// Tries each marker in turn. The first one found is followed by one skipped separator, and the
// next 8 characters are read as a number: marker + "_12345678.bin" gives 12345678. No marker, or
// no leading digits, gives 0, which JudgeSelection treats as plain firmware.
int BootloaderNumberOfFile(const CString& strFileName) {
  for (const wchar_t* pszMarker : {L"RIVAZIVE", L"VUZOVAV"}) {
    const int nAt = strFileName.Find(pszMarker);
    if (nAt < 0) continue;
    const CString strDigits = strFileName.Mid(nAt + static_cast<int>(wcslen(pszMarker)) + 1, 8);
    return _wtoi(strDigits.GetString());
  }
  return 0;
}

// Example: "v1.05b" becomes "V1.05B", with major 1 and minor 5 (parsing stops at B), so the result
// is 1*1000 + 5 = 1005; "V0.98" gives 98. A V without at least two characters after it returns
// 99999999.
int MajorMinorOfVersion(const CString& strVersion) {
  CString strUpper = strVersion;
  strUpper.MakeUpper();
  const int nV = strUpper.Find(L'V');
  if (nV < 0 || nV >= strUpper.GetLength() - 2) return 99999999;
  int nMajor = 0, nMinor = 0;
  bool bMinor = false;
  for (int i = nV + 1; i < strUpper.GetLength(); ++i) {
    const wchar_t c = strUpper[i];
    if (c == L'.' && !bMinor) {
      bMinor = true;
      continue;
    }
    if (!iswdigit(c)) break;
    int& n = bMinor ? nMinor : nMajor;
    // Digits are dropped once a part reaches 100000, so each part stays below 1000000 and the
    // result stays within int.
    if (n < 100000) n = n * 10 + (c - L'0');
  }
  return nMajor * 1000 + nMinor;
}

namespace {

bool KindFitsCamera(int nKind, const SelectedCamera& camera) {
  return nKind == camera.nType || nKind == camera.nProvisional;
}

// A kind mismatch marks the entry incompatible; a fitting firmware leaves bInstallAllowed
// untouched. Example: an RI16 camera with nFirmwareNumber 3000 and entry "V0.98" (98 < 1000) gets
// IDS_TOOLS_NEEDS_V100 unless Ctrl is held.
void JudgeLocalFirmware(const CFWEntry& entry, const SelectedCamera& camera, bool bCtrlDown, SelectionVerdict* pV) {
  if (!KindFitsCamera(entry.m_nKind, camera)) {
    pV->nTitleId = IDS_TOOLS_FW_INCOMPATIBLE;
    pV->bInstallAllowed = false;
    pV->bIncompatible = true;
    return;
  }
  pV->nTitleId = IDS_TOOLS_INSTALL_FW;
  // Later #16 hardware cannot run the first firmware generation.
  if (camera.nType == CAMERA_TYPE_RI16 && camera.nFirmwareNumber >= 3000 &&
      MajorMinorOfVersion(entry.m_strVersion) < 1000 && !bCtrlDown) {
    pV->nTitleId = IDS_TOOLS_NEEDS_V100;
    pV->bInstallAllowed = false;
  }
}

void JudgeLocalBootloader(const CFWEntry& entry, int nNumber, const SelectedCamera& camera, SelectionVerdict* pV) {
  // A matching bootloader date counts as installed before the kind is even checked.
  if (nNumber == camera.nBootloaderDate) {
    pV->nTitleId = IDS_TOOLS_BOOT_INSTALLED;
    pV->bInstallAllowed = false;
    return;
  }
  if (!KindFitsCamera(entry.m_nKind, camera)) {
    pV->nTitleId = IDS_TOOLS_BOOT_INCOMPATIBLE;
    pV->bInstallAllowed = false;
    pV->bIncompatible = true;
    return;
  }
  // A camera that reports no bootloader text cannot have this one already.
  CString strVersion = entry.m_strVersion, strCamera = camera.strBootloaderVersion;
  strVersion.MakeUpper();
  strCamera.MakeUpper();
  // The entry version must contain the camera's text, both uppercased, so camera "v2" matches
  // entry "Boot V2".
  if (!strCamera.IsEmpty() && strVersion.Find(strCamera.GetString()) >= 0) {
    pV->nTitleId = IDS_TOOLS_BOOT_INSTALLED;
    pV->bInstallAllowed = false;
    return;
  }
  pV->nTitleId = IDS_TOOLS_INSTALL_BOOT;
}

}  // namespace

// Bootloader or firmware is decided by the number in the file name, not by m_bBootloader, and
// online entries get only Download texts. A camera with type and provisional kind both 0 gets the
// no-camera title last, overriding every branch, while the button text and flags stay as set.
SelectionVerdict JudgeSelection(const CFWEntry& entry, const SelectedCamera& camera, bool bCtrlDown) {
  SelectionVerdict verdict;
  const int nNumber = BootloaderNumberOfFile(entry.m_strFileName);
  if (entry.m_nSource == FW_SOURCE_LOCAL) {
    verdict.nButtonId = IDS_TOOLS_INSTALL;
    if (nNumber == 0)
      JudgeLocalFirmware(entry, camera, bCtrlDown, &verdict);
    else
      JudgeLocalBootloader(entry, nNumber, camera, &verdict);
  } else {
    verdict.nButtonId = IDS_TOOLS_DOWNLOAD;
    verdict.nTitleId = nNumber > 0 ? IDS_TOOLS_CLICK_DOWNLOAD_BOOT : IDS_TOOLS_DOWNLOAD_FW;
  }
  if (camera.nType == 0 && camera.nProvisional == 0) verdict.nTitleId = IDS_TOOLS_NO_CAMERA;
  return verdict;
}

// Returns a block text id, or 0 for none. The two new kinds are blocked from capacity 900 upward
// whatever the entry. Otherwise only a local entry is blocked with the exFAT text, and only when
// the file system is neither 1 nor 2, the title is not the V1.00 one, and neither the new kinds
// nor a kind accepted by IsProvisionalWebcamKind is involved.
UINT CardBlockText(int nType, int nProvisional, bool bLocalEntry, bool bTitleNeedsV100, int nFileSystem,
                   int nCapacity) {
  const bool bNewModel = nType == CAMERA_TYPE_ORVIAN1S || nType == CAMERA_TYPE_ZXQ1;
  if (bNewModel && nCapacity >= 900) return IDS_TOOLS_BIG_CARD;
  const bool bFat = nFileSystem == 1 || nFileSystem == 2;
  const bool bWebcam = IsProvisionalWebcamKind(nType) || IsProvisionalWebcamKind(nProvisional);
  if (bLocalEntry && !bTitleNeedsV100 && !bFat && !bWebcam && !bNewModel) return IDS_TOOLS_EXFAT;
  return 0;
}

CString ToolsText(UINT nId) {
  CString str;
  str.LoadString(nId);
  return str;
}

namespace {

CString Lines(UINT nFirst, UINT nSecond) { return ToolsText(nFirst) + L"\n" + ToolsText(nSecond); }

FormatPlan Explain(FormatAction action, const CString& strText) { return FormatPlan{action, strText}; }

}  // namespace

// Checks run in order and the first match wins. Example: an ORVIANPIRL type with provisional kind
// 0 and firmware 40 gets the needs-V053 explanation, firmware 0 gets the needs-webcam one, and
// firmware 60 reaches CheckThenFormat.
FormatPlan PlanFormat(int nType, int nProvisional, long long nFirmware) {
  const bool bPirl = nType == CAMERA_TYPE_ORVIANPIRL || nProvisional == CAMERA_TYPE_ORVIANPIRL;
  const bool bVelk4K = nType == CAMERA_TYPE_VELK4K || nProvisional == CAMERA_TYPE_VELK4K;
  if (nType == CAMERA_TYPE_ORVIAN2)
    return Explain(FormatAction::RemoveAndExplain, ToolsText(IDS_TOOLS_O2_FORMAT_STEPS));
  if (nType == CAMERA_TYPE_RA32) return Explain(FormatAction::RemoveAndExplain, ToolsText(IDS_RA32_FORMAT_STEPS));
  if (bPirl && nFirmware >= 1 && nFirmware <= 52)
    return Explain(FormatAction::Explain, Lines(IDS_TOOLS_FORMAT_NEEDS_V053, IDS_TOOLS_PIRL_FORMAT_STEPS));
  if (bPirl && (nProvisional == CAMERA_TYPE_ORVIANPIRL || nFirmware == 0))
    return Explain(FormatAction::Explain, Lines(IDS_TOOLS_FORMAT_NEEDS_WEBCAM, IDS_TOOLS_PIRL_FORMAT_STEPS));
  if (nType == CAMERA_TYPE_ORVIANPIRL) return {FormatAction::CheckThenFormat, CString()};
  if (nType >= CAMERA_TYPE_ORVIANPIRL2 && nType <= CAMERA_TYPE_ZXQ1) return {FormatAction::Prepare, CString()};
  if (nType == CAMERA_TYPE_ORVIANVELK && (nProvisional == CAMERA_TYPE_ORVIANVELK || nFirmware == 0))
    return Explain(FormatAction::Explain, Lines(IDS_TOOLS_FORMAT_NEEDS_WEBCAM, IDS_TOOLS_PIRL_FORMAT_STEPS));
  if (nType == CAMERA_TYPE_ORVIANVELK) return {FormatAction::CheckThenFormat, CString()};
  if (nProvisional == CAMERA_TYPE_ORVIANVELK)
    return Explain(FormatAction::Explain, Lines(IDS_TOOLS_FORMAT_NEEDS_WEBCAM, IDS_TOOLS_PIRL_FORMAT_STEPS));
  // The text's first '$' is replaced by the formatted version; a text without '$' gets the version
  // appended in parentheses.
  if (bVelk4K && nFirmware >= 2000005008LL && nFirmware <= 2000009999LL) {
    const CString strText = ToolsText(IDS_TOOLS_FORMAT_FW_UNSUPPORTED);
    const CString strVersion = FormatVersionNumber(nFirmware);
    const int nAt = strText.Find(L'$');
    return Explain(FormatAction::Explain, nAt < 0 ? strText + L" (" + strVersion + L")"
                                                  : strText.Left(nAt) + strVersion + strText.Mid(nAt + 1));
  }
  // RA32S kinds below firmware number 1010020 get only an explanation; from that number on they
  // are prepared.
  if ((nType == CAMERA_TYPE_RA32S || nType == CAMERA_TYPE_RA32S_D) && nFirmware < 1010020)
    return Explain(FormatAction::Explain, ToolsText(IDS_TOOLS_FORMAT_UNSUPPORTED));
  if (nType == CAMERA_TYPE_RA32S || nType == CAMERA_TYPE_RA32S_D) return {FormatAction::Prepare, CString()};
  return {FormatAction::Format, CString()};
}

// Results -1, -2 and -3 have their own reasons and any other result gets the unknown-reason text,
// always below the prefix line.
CString FormatFailureText(UINT nPrefixId, int nResult) {
  struct Reason {
    int nResult;
    UINT nId;
  };
  static constexpr Reason kReasons[] = {
      {-1, IDS_TOOLS_FORMAT_UNKNOWN_ERROR},
      {-2, IDS_TOOLS_FORMAT_NO_CARD},
      {-3, IDS_TOOLS_FORMAT_LOCKED},
  };
  UINT nReason = IDS_TOOLS_FORMAT_UNKNOWN_REASON;
  for (const Reason& r : kReasons)
    if (r.nResult == nResult) nReason = r.nId;
  return Lines(nPrefixId, nReason);
}

CString PlainFormatFailureText(int nResult) {
  // Only -1 keeps its reason; every other result, -2 and -3 included, becomes 0 and shows the
  // unknown-reason text.
  return FormatFailureText(IDS_TOOLS_FORMAT_NOT_POSSIBLE, nResult == -1 ? -1 : 0);
}

}  // namespace tools

namespace tools {

// Cuts strFirst before its capacity part when the capacity format starts with "%s". Example:
// format "%s (%d MB)" leaves " (%d MB)", whose lead " (" has non-blank text; it is found at 2 in
// "E: (512 MB)", so that text becomes "E:" and the result is "E:,  model,  firmware". An empty
// strFirst gives empty text.
CString DriveRowDescription(const CString& strFirst, const CString& strModel, const CString& strFirmware,
                            const CString& strCapacityFormat) {
  if (strFirst.IsEmpty()) return CString();
  CString strText = strFirst;
  CString strFormat = strCapacityFormat;
  if (strFormat.GetLength() > 2 && strFormat.Left(2) == L"%s") {
    strFormat = strFormat.Mid(2);
    if (strFormat.GetLength() > 2) {
      const int nPercent = strFormat.Find(L'%');
      const CString strLead = nPercent < 0 ? strFormat : strFormat.Left(nPercent);
      CString strBlanks = strLead;
      const bool bHasText = strBlanks.Trim(L' ').GetLength() > 0;
      const int nAt = strText.Find(strLead.GetString());
      if (bHasText && nAt >= 2) strText = strText.Left(nAt);
    }
  }
  return strText + L",  " + strModel + L",  " + strFirmware;
}

}  // namespace tools

namespace tools {

namespace {

CString TrimTrailingNonDigits(CString str) {
  while (!str.IsEmpty() && !iswdigit(str[str.GetLength() - 1])) str = str.Left(str.GetLength() - 1);
  return str;
}

}  // namespace

// The bootloader text defaults to the entry's version. A name starting with the first marker takes
// its first digit run, which must be exactly 8 digits long, as the date, and three listed dates
// also set a version name. Otherwise the first prefix that matches the start of the name, case
// included, skips nSkip more characters and parses the rest with trailing non-digits removed. A
// name with no matching prefix keeps the defaults.
NewVersionValues NewVersionOfFile(const CString& strFileName, const CString& strEntryVersion) {
  NewVersionValues v;
  v.strBootloaderVersion = strEntryVersion;
  struct Prefix {
    const wchar_t* pszPrefix;
    int nSkip;  // characters after the prefix before the version: "_yyyymmdd_"
  };
  static constexpr Prefix kFirmwarePrefixes[] = {
      {L"FWMICDVR", 10}, {L"FWTLCAM", 10},  {L"Pirl FW", 0},   {L"Velk FW", 0},
      {L"Ra32 FW", 0},   {L"Ra32S FW", 0},  {L"Velk5M FW", 0}, {L"Velk4K FW", 0},
  };
  if (strFileName.Left(8) == L"RIVAZIVE") {
    CString strRest = strFileName.Mid(8);
    int i = 0;
    while (i < strRest.GetLength() && !iswdigit(strRest[i])) ++i;
    int nDigits = 0;
    while (i + nDigits < strRest.GetLength() && iswdigit(strRest[i + nDigits])) ++nDigits;
    if (nDigits != 8) return v;
    v.nBootloaderDate = _wtoi(strRest.Mid(i, 8).GetString());
    for (const auto& [nDate, pszName] : {std::pair<int, const wchar_t*>{20111104, L"V1"}, {20120106, L"V2"}, {20120928, L"V3"}})
      if (v.nBootloaderDate == nDate) v.strBootloaderVersion = pszName;
    return v;
  }
  for (const Prefix& p : kFirmwarePrefixes) {
    const int nLength = static_cast<int>(wcslen(p.pszPrefix));
    if (strFileName.Left(nLength) != p.pszPrefix) continue;
    const CString strVersion = TrimTrailingNonDigits(strFileName.Mid(nLength + p.nSkip));
    v.nNewVersion = ParseFirmwareVersion(strVersion, nullptr);
    return v;
  }
  return v;
}

}  // namespace tools

namespace tools {

namespace {

// Collects the digits among the first nMax characters, so "v3.10-r2" gives "3102".
CString DigitsOf(const CString& strText, int nMax) {
  CString strDigits;
  for (int i = 0; i < strText.GetLength() && i < nMax; ++i)
    if (iswdigit(strText[i])) strDigits += strText[i];
  return strDigits;
}

}  // namespace

// Only digits are compared: camera texts up to their first 16 characters, entry texts in full.
// When both parts differ, the result returns before bAsk is set. Otherwise the user is asked, with
// the detail naming the differing part, or the standard firmware when neither differs.
O2Choice ChooseO2Update(const CString& strCameraKernel, const CString& strCameraRootfs, const CString& strEntryKernel,
                        const CString& strEntryRootfs, bool bSameFirmware) {
  constexpr int kCameraTextMax = 16;
  O2Choice c;
  c.bKernelDiffers = DigitsOf(strCameraKernel, kCameraTextMax) != DigitsOf(strEntryKernel, 0x7FFFFFFF);
  c.bRootfsDiffers = DigitsOf(strCameraRootfs, kCameraTextMax) != DigitsOf(strEntryRootfs, 0x7FFFFFFF);
  if (c.bKernelDiffers && c.bRootfsDiffers) return c;
  c.bAsk = true;
  UINT nDetail = IDS_TOOLS_STANDARD_FIRMWARE;
  if (c.bKernelDiffers) nDetail = IDS_TOOLS_STANDARD_KERNEL;
  if (c.bRootfsDiffers) nDetail = IDS_TOOLS_STANDARD_ROOTFS;
  c.strText = ToolsText(IDS_TOOLS_STANDARD_OR_FULL) + L"\n" + ToolsText(nDetail);
  if (bSameFirmware) c.strText += L"\n\n" + ToolsText(IDS_TOOLS_SAME_VERSION_NOTE);
  return c;
}

}  // namespace tools
