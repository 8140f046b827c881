/*
 * Holds the tables of card files an install removes, with lookups over them. ConfigFiles picks by
 * kind: syscfg2.txt for kind 3, the non-null names of a kPackageKinds row, or SYSCFG.TXT
 * otherwise. IsRemovedByInstall gathers every such name plus the Orvian2 parts.
 */
#include "updates/FWCardNames.h"

#include "updates/CFWEntry.h"

namespace {

// Null slots are skipped by both readers, so kind 9 removes nothing.
const PackageKind kPackageKinds[] = {
    {7, {L"tl808config.txt", nullptr}, kCameraFolder},
    {8, {L"O2SConfig.txt", nullptr}, kCameraFolder},
    {9, {nullptr, nullptr}, nullptr},
    {10, {L"changethis.txt", nullptr}, nullptr},
    {11, {L"changethis.txt", nullptr}, nullptr},
    {12, {L"OP02Config.txt", nullptr}, nullptr},
    {13, {L"O1SConfig.txt", nullptr}, nullptr},
    {14, {L"ZXQ01Config.txt", L"ZXQ01Config.BAK.txt"}, nullptr},
};

constexpr wchar_t kO2Settings[] = L"syscfg2.txt";
constexpr wchar_t kFirstSettings[] = L"SYSCFG.TXT";

}  // namespace

const O2Part kO2Parts[3] = {
    {FW_INSTALL_APP, L"TLC.S001.MB00100000"}, {FW_INSTALL_KERNEL, L"kernel"}, {FW_INSTALL_ROOTFS, L"rootfs"}};

const PackageKind* FindPackageKind(int nKind) {
  for (const PackageKind& row : kPackageKinds)
    if (row.nKind == nKind) return &row;
  return nullptr;
}

std::vector<CString> ConfigFiles(int nKind) {
  if (nKind == 3) return {kO2Settings};
  if (const PackageKind* pKind = FindPackageKind(nKind)) {
    std::vector<CString> names;
    for (const wchar_t* pszConfig : pKind->pszConfig)
      if (pszConfig) names.push_back(pszConfig);
    return names;
  }
  // Kinds that are neither 3 nor in the table, e.g. kind 1, fall back to SYSCFG.TXT.
  return {kFirstSettings};
}

bool IsRemovedByInstall(const CString& strName) {
  std::vector<const wchar_t*> names = {kO2Settings, kFirstSettings};
  for (const O2Part& part : kO2Parts) names.push_back(part.pszName);
  for (const PackageKind& row : kPackageKinds)
    for (const wchar_t* pszConfig : row.pszConfig)
      if (pszConfig) names.push_back(pszConfig);
  for (const wchar_t* pszName : names)
    if (strName.CompareNoCase(pszName) == 0) return true;
  return false;
}
