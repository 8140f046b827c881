// The local firmware store: the packages lying in the data folder, listed into a firmware
// array with kind, version, description and, for the newer models, their part versions.
#include <algorithm>
#include <vector>

#include "core/DigitGroups.h"
#include "core/ZipArchive.h"
#include "updates/CMyFWLib.h"
#include "updates/FWPackageText.h"
#include "updates/FWPaths.h"

namespace {

// Chooses which name parser fills an entry's version and file name.
enum class Rule { FileName, PackageName, Orvian2 };

// One search of the data folder: the folder and prefix are put into the pattern, and every match
// gets this row's kind, bootloader flag and rule.
struct StoreRow {
  const wchar_t* pszPrefix;
  const wchar_t* pszPattern;
  int nKind;
  int bBootloader;
  Rule rule;
};

// Group A (image packages) use the file-name rule, group B everything else.
const StoreRow kStoreRows[] = {
    {L"FWMICDVR", L"%s%s_20*.zip", 1, 0, Rule::FileName},
    {L"RIVAZIVE", L"%s%s_20*.zip", 1, 1, Rule::FileName},
    {L"FWTLCAM", L"%s%s_20*.zip", 2, 0, Rule::FileName},
    {L"Pirl FW", L"%s%s*.zip", 4, 0, Rule::FileName},
    {L"Pirl2 FW", L"%s%s *.zip", 12, 0, Rule::PackageName},
    {L"Orvian 1S FW", L"%s%s *.zip", 13, 0, Rule::PackageName},
    {L"Velk FW", L"%s%s*.zip", 5, 0, Rule::FileName},
    {L"O2 App FW", L"%s%s *.zip", 3, 0, Rule::Orvian2},
    {L"O2 FW", L"%s%s *.zip", 3, 0, Rule::Orvian2},
    {L"O2 kernel", L"%s%s *.zip", 3, 0, Rule::Orvian2},
    {L"O2 rootfs", L"%s%s *.zip", 3, 0, Rule::Orvian2},
    {L"Ra32 FW", L"%s%s *.zip", 7, 0, Rule::PackageName},
    {L"Ra32S FW", L"%s%s *.zip", 10, 0, Rule::PackageName},
    {L"Ra32S-D FW", L"%s%s *.zip", 11, 0, Rule::PackageName},
    {L"Orvian ZXQ1 FW", L"%s%s *.zip", 14, 0, Rule::PackageName},
    {L"Velk5M FW", L"%s%s *.zip", 8, 0, Rule::PackageName},
    {L"Velk4K FW", L"%s%s *.zip", 9, 0, Rule::PackageName},
};

// Returns the matching file names without folders, skipping directories, in the order the file
// system gives them. A failed search gives an empty list.
std::vector<CString> FindFiles(const CString& strPattern) {
  std::vector<CString> names;
  WIN32_FIND_DATAW data;
  HANDLE hFind = ::FindFirstFileW(strPattern, &data);
  if (hFind == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(data.cFileName);
  } while (::FindNextFileW(hFind, &data));
  ::FindClose(hFind);
  return names;
}

// The FileName rule also fills the bootloader date. The numbers from the Orvian2 rule are
// discarded. Under FileName or Orvian2, a name that yields no version leaves both the file name
// and the version empty.
void ApplyRule(const StoreRow& row, const CString& strName, CFWEntry& entry) {
  int nBuildKind = 0, nNumber1 = 0, nNumber2 = 0;
  switch (row.rule) {
    case Rule::FileName:
      entry.m_strVersion =
          CMyFWLib::GetVersionFromFileName(strName, entry.m_strFileName, &entry.m_nBootloaderDate, nBuildKind);
      break;
    case Rule::Orvian2:
      entry.m_strVersion = CMyFWLib::GetO2VersionFromName(strName, entry.m_strFileName, nNumber1, nNumber2);
      break;
    case Rule::PackageName:
      entry.m_strFileName = strName;
      entry.m_strVersion = CMyFWLib::GetPackageVersionFromName(strName);
      break;
  }
}

// A previous local entry matches by file name, version and bootloader date; its kind is not
// compared. The first match in the snapshot wins.
const CFWEntry* FindPrevious(const CFWEntryArray& snapshot, const CFWEntry& entry) {
  for (const auto& p : snapshot)
    if (p->m_nSource == FW_SOURCE_LOCAL && p->m_nBootloaderDate == entry.m_nBootloaderDate &&
        p->m_strFileName == entry.m_strFileName && p->m_strVersion == entry.m_strVersion)
      return p.get();
  return nullptr;
}

}  // namespace

void CMyFWLib::GetFWArrayFromPC(const CString& strFolder, CFWEntryArray& arrFW) {
  // Deep copies are taken before the erase, so the old local entries' list rows and descriptions
  // are still readable while the entries are rebuilt.
  CFWEntryArray snapshot;
  for (const auto& p : arrFW) snapshot.push_back(std::make_unique<CFWEntry>(*p));
  // Only local entries are removed. Online entries stay in place, and the rebuilt local entries
  // are appended after them.
  arrFW.erase(std::remove_if(arrFW.begin(), arrFW.end(), [](const auto& p) { return p->m_nSource == FW_SOURCE_LOCAL; }),
              arrFW.end());

  for (const StoreRow& row : kStoreRows) {
    CString strPattern;
    // The folder and prefix are joined without a separator, so strFolder must end with one. For
    // example "D:\fw\" with "Ra32 FW" gives "D:\fw\Ra32 FW *.zip".
    strPattern.Format(row.pszPattern, strFolder.GetString(), row.pszPrefix);
    bool bGroupA = row.rule == Rule::FileName;
    for (const CString& strName : FindFiles(strPattern)) {
      auto pEntry = std::make_unique<CFWEntry>();
      ResetFWEntry(pEntry.get());
      ApplyRule(row, strName, *pEntry);
      // Kind and bootloader flag come from the row, not from the name.
      pEntry->m_nKind = row.nKind;
      pEntry->m_bBootloader = row.bBootloader;
      pEntry->m_nSource = FW_SOURCE_LOCAL;
      pEntry->m_nInstallMode = FW_INSTALL_ALL;
      // A file seen before keeps its list row. Group A also keeps its description, so its zip is
      // opened only when that description is empty.
      if (const CFWEntry* pPrevious = FindPrevious(snapshot, *pEntry)) {
        pEntry->m_nListRow = pPrevious->m_nListRow;
        if (bGroupA) pEntry->m_strDescription = pPrevious->m_strDescription;
      }
      CString strPath;
      strPath.Format(L"%s%s", strFolder.GetString(), strName.GetString());
      if (bGroupA && pEntry->m_strDescription.IsEmpty()) GetZipDescription(strPath, pEntry->m_strDescription);
      // Group B always rereads its package, so its description and part versions come from the zip
      // on every call.
      if (!bGroupA)
        GetO2PackageInfo(strPath, pEntry->m_strKernelVersion, pEntry->m_strRootfsVersion, pEntry->m_nVersionNumber,
                         pEntry->m_strDescription);
      arrFW.push_back(std::move(pEntry));
    }
  }
}

// Returns the description's length, or 0 with the description empty when the zip cannot be opened.
int CMyFWLib::GetZipDescription(const CString& strZipPath, CString& strDescription) {
  strDescription.Empty();
  ZipHandle* hZip = OpenZipHandle(strZipPath.GetString(), 0, kZipFileName);
  if (!hZip) return 0;
  ReadImagePackageText(hZip, strDescription);
  CloseZipHandle(hZip);
  return strDescription.GetLength();
}

// Returns 0 in every case; callers read the output parameters. The version number is set only for
// "o2 app fw" paths, through GetFWKind on the whole path.
int CMyFWLib::GetO2PackageInfo(const CString& strZipPath, CString& strKernel, CString& strRootfs, long long& nVersion,
                               CString& strDescription) {
  strDescription.Empty();
  strKernel.Empty();
  strRootfs.Empty();
  nVersion = 0;
  if (Contains(Lower(strZipPath), L"o2 app fw")) GetFWKind(strZipPath, nVersion);
  ZipHandle* hZip = OpenZipHandle(strZipPath.GetString(), 0, kZipFileName);
  if (!hZip) return 0;
  ReadNewerPackageInfo(hZip, strKernel, strRootfs, strDescription);
  CloseZipHandle(hZip);
  return 0;
}

namespace {

struct KindMarker {
  const wchar_t* pszText;
  int nKind;
};

// The first marker found in the lower-cased name decides the kind.
const KindMarker kKindMarkers[] = {
    {L"O2 App FW", 3}, {L"Ra32 FW", 7},   {L"Ra32S FW", 10}, {L"Ra32S-D FW", 11}, {L"Orvian ZXQ1 FW", 14},
    {L"Velk5M FW", 8}, {L"Velk4K FW", 9}, {L"Pirl FW", 4},   {L"Pirl2 FW", 12},   {L"Orvian 1S FW", 13},
    {L"Velk FW", 5},   {L"FWTLCAM", 2},   {L"FWMICDVR", 1},
};

constexpr long long kLargestFactor = 100000000LL;

}  // namespace

// Example: "Ra32 FW v1.2.3.zip" gives kind 7. The trailing "zip" and '.' are skipped, and the
// groups read right to left are 3, 2 and 1, so the version is 1*1000000 + 2*1000 + 3 = 1002003.
int CMyFWLib::GetFWKind(const CString& strName, long long& nVersion) {
  nVersion = 0;
  if (strName.IsEmpty()) return 0;
  CString strLower = Lower(strName);
  int nKind = 0;
  for (const KindMarker& marker : kKindMarkers) {
    if (Contains(strLower, Lower(marker.pszText))) {
      nKind = marker.nKind;
      break;
    }
  }
  if (nKind == 0) return 0;

  // Groups of digits read from the end, right to left; the first character is never read.
  long long groups[4] = {};
  int nGroups = 0;
  bool bOtherEnded = false;
  int i = strName.GetLength() - 1;
  while (i > 0 && !IsDigit(strName[i])) --i;
  if (i > 0) {
    nGroups = 1;
    long long nFactor = 1;
    // Each '.' starts a new group. Past four groups, digits are no longer stored, so only the four
    // rightmost groups count.
    for (; i > 0; --i) {
      wchar_t c = strName[i];
      if (IsDigit(c)) {
        // Digits beyond nine in a group are dropped: the number stays within 64 bits.
        if (nGroups <= 4 && nFactor <= kLargestFactor) groups[nGroups - 1] += (c - L'0') * nFactor;
        if (nFactor <= kLargestFactor) nFactor *= 10;
      } else if (c == L'.') {
        ++nGroups;
        nFactor = 1;
      } else {
        bOtherEnded = true;
        break;
      }
    }
  }
  if (nKind != 3) {
    nVersion = groups[3] * 1000000000LL + groups[2] * 1000000LL + groups[1] * 1000LL + groups[0];
  } else if (nGroups == 2 && bOtherEnded) {
    nVersion = groups[1] * 1000000LL + groups[0] * 1000LL;
  } else {
    nVersion = groups[2] * 1000000LL + groups[1] * 1000LL + groups[0];
  }
  return nKind;
}
