// Installation of a package from the local store onto the camera's card: single images of
// the first models, the parts of an Orvian2 package, and the images of the newer models'
// packages. New files go onto the card under temporary names and are checked against the
// package before any old file goes (CCardInstall), so a failed install leaves the card's
// firmware as it was.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/ZipArchive.h"
#include "platform/system/CardFiles.h"
#include "updates/CCardInstall.h"
#include "updates/CMyFWLib.h"
#include "updates/FWCardNames.h"
#include "updates/FWPaths.h"

namespace {

// An open package, closed exactly once when it goes away.
class CPackage {
 public:
  explicit CPackage(const CString& strPath) : m_hZip(OpenZipHandle(strPath.GetString(), 0, kZipFileName)) {}
  ~CPackage() {
    if (m_hZip) CloseZipHandle(m_hZip);
  }
  CPackage(const CPackage&) = delete;
  CPackage& operator=(const CPackage&) = delete;
  bool IsOpen() const { return m_hZip != nullptr; }
  ZipHandle* Handle() const { return m_hZip; }
  bool Item(int nIndex, ZipEntryInfo& info, DWORD& dwCrc) {
    return m_hZip && GetZipItemInfo(m_hZip, nIndex, &info, &dwCrc) == kZipOk;
  }

 private:
  ZipHandle* m_hZip;
};

struct PackageItem {
  int nIndex;
  ULONGLONG nSize;
  DWORD dwCrc;
  CString strCardPath;
};
using Plan = std::vector<PackageItem>;

// A file item with data. A folder item is none, also when its writer compressed it (its name
// without the folder part is empty and would match every card file).
bool IsFileItem(const ZipEntryInfo& info) {
  return info.nCompressedSize > 0 && !(info.dwAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

ULONGLONG ItemSize(const ZipEntryInfo& info) { return static_cast<DWORD>(info.nUncompressedSize); }

// Of several items meant for one card file the last is written, as when each replaced the
// one before it; the others keep their order. One pass: a package may hold many items.
Plan LastWins(const Plan& items) {
  std::vector<std::wstring> keys;
  std::map<std::wstring, size_t> last;
  for (size_t i = 0; i < items.size(); ++i) {
    keys.push_back(Upper(items[i].strCardPath).str());
    last[keys.back()] = i;
  }
  Plan plan;
  for (size_t i = 0; i < items.size(); ++i)
    if (last[keys[i]] == i) plan.push_back(items[i]);
  return plan;
}

std::vector<ULONGLONG> Sizes(const Plan& plan) {
  std::vector<ULONGLONG> sizes;
  for (const PackageItem& item : plan) sizes.push_back(item.nSize);
  return sizes;
}

const wchar_t* SingleImageName(int nKind, const CString& strZipPath) {
  const wchar_t* pszName = nKind == 2   ? L"FWTLCAM.BIN"
                           : nKind == 4 ? L"FWTPMN.BRN"
                           : nKind == 5 ? L"FWTP2C.BRN"
                                        : L"FWMICDVR.BIN";
  if (strZipPath.Find(L"RIVAZIVE") > 0) pszName = L"RIVAZIVE.BIN";
  if (strZipPath.Find(L"VUZOVAV") >= 0) pszName = L"VUZOVAV.BIN";
  if (strZipPath.Find(L"UNKNOWN") >= 0) pszName = L"UNKNOWN.BIN";
  return pszName;
}

// Where an image item goes below the card root: its own name in the root, or in the folder
// the camera keeps; empty for any other place (a recording's folder, a step upwards).
CString CardPlace(const CString& strItemName, const PackageKind* pKind) {
  CString strName(strItemName);
  strName.Replace(L'/', L'\\');
  const int nSlash = strName.ReverseFind(L'\\');
  const CString strFile = strName.Mid(nSlash + 1);
  // A name of the install's own forms would pass for what a cut install leaves.
  const CString strUpper = Upper(strFile);
  if (!IsPlainFileName(strFile) || CCardInstall::IsTemporaryName(strUpper) || CCardInstall::IsSetAsideName(strUpper) ||
      CCardInstall::IsRecordName(strUpper))
    return CString();
  if (nSlash < 0) return strFile;
  if (pKind && pKind->pszFolder && strName.Left(nSlash).CompareNoCase(pKind->pszFolder) == 0)
    return CString(pKind->pszFolder) + L"\\" + strFile;
  return CString();
}

std::vector<CString> RemoveConfigOnCommit(CCardInstall& card, const CString& strDriveRoot, int nKind) {
  std::vector<CString> paths;
  for (const CString& strName : ConfigFiles(nKind)) paths.push_back(strDriveRoot + strName);
  for (const CString& strPath : paths) card.RemoveOnCommit(strPath);
  return paths;
}

bool KeptAConfig(const CCardInstall& card, const std::vector<CString>& configs) {
  for (const CString& strKept : card.Kept())
    for (const CString& strConfig : configs)
      if (strKept.CompareNoCase(strConfig) == 0) return true;
  return false;
}

// The new files take their names: nInstalled, or FW_INSTALL_CONFIG_KEPT when the card kept a
// configuration file, which the camera would start the new firmware with.
int CommitResult(CCardInstall& card, const std::vector<CString>& configs, int nInstalled) {
  if (!card.Commit()) return FW_INSTALL_VERIFY_FAILED;
  return KeptAConfig(card, configs) ? FW_INSTALL_CONFIG_KEPT : nInstalled;
}

// An earlier install's record stays and nothing is written: when the card keeps the
// configuration file that install removes, the user is told to delete it, as after that
// install, not that the card failed.
int SettleResult(const CCardInstall& card, const std::vector<CString>& configs) {
  return KeptAConfig(card, configs) ? FW_INSTALL_CONFIG_KEPT : FW_INSTALL_VERIFY_FAILED;
}

bool IsFolder(const CString& strPath) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  return sys::CardFiles().Attributes(strPath, &data) && (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The folders below the root that the plan's files need and the card lacks.
int MissingFolders(const CString& strDriveRoot, const Plan& plan) {
  std::set<std::wstring> folders;
  for (const PackageItem& item : plan) {
    const int nSlash = item.strCardPath.ReverseFind(L'\\');
    if (nSlash > strDriveRoot.GetLength()) folders.insert(Upper(item.strCardPath.Left(nSlash)).str());
  }
  int nMissing = 0;
  for (const std::wstring& strFolder : folders) nMissing += IsFolder(strFolder.c_str()) ? 0 : 1;
  return nMissing;
}

int InstallSingleImage(const CMyFWLib& lib, const CString& strZipPath, const CString& strDriveRoot, int nKind) {
  const CString strImage = SingleImageName(nKind, strZipPath);
  const CString strTarget = strDriveRoot + strImage;
  CPackage package(strZipPath);
  if (!package.IsOpen()) return FW_INSTALL_NOT_OPENED;
  Plan candidates;
  ZipEntryInfo info = {};
  DWORD dwCrc = 0;
  for (int i = 0; package.Item(i, info, dwCrc); ++i)
    if (IsFileItem(info) && Contains(Upper(WithoutFolderPart(info.szName)), strImage))
      candidates.push_back({i, ItemSize(info), dwCrc, strTarget});
  // Without a matching image the card stays as it was.
  if (candidates.empty()) return 0;
  // Later candidates are tried when one fails to unzip: the largest has to fit.
  ULONGLONG nLargest = 0;
  for (const PackageItem& item : candidates) nLargest = std::max(nLargest, item.nSize);
  CCardInstall card(strDriveRoot, lib);
  const std::vector<CString> configs = RemoveConfigOnCommit(card, strDriveRoot, nKind);
  if (!card.SettleCard()) return SettleResult(card, configs);
  if (!card.Fits({nLargest}, 0)) return FW_INSTALL_NO_SPACE;
  for (const PackageItem& item : candidates) {
    switch (card.Write(package.Handle(), item.nIndex, strTarget, item.nSize, item.dwCrc)) {
      case CCardInstall::kNoItem:
        continue;
      case CCardInstall::kDamaged:
      case CCardInstall::kTooMany:
        return 0;
      case CCardInstall::kCardFault:
        return FW_INSTALL_VERIFY_FAILED;
      case CCardInstall::kWritten:
        return CommitResult(card, configs, 1);
    }
  }
  return 0;
}

}  // namespace

int CMyFWLib::CopyFirmwareToCamera(const CString& strZipPath, const CString& strDriveRoot, int nKind,
                                   int nInstallMode) {
  if (nKind == 3) return InstallO2Firmware(strZipPath, strDriveRoot, nInstallMode);
  if (nKind >= 7 && nKind <= 14) return InstallFWPackage(strZipPath, strDriveRoot, nKind);
  return InstallSingleImage(*this, strZipPath, strDriveRoot, nKind);
}

int CMyFWLib::InstallO2Firmware(const CString& strZipPath, const CString& strDriveRoot, int nInstallMode) {
  auto selected = [nInstallMode](int nBit) { return nInstallMode == FW_INSTALL_ALL || (nInstallMode & nBit); };
  std::vector<CString> targets;
  for (const O2Part& part : kO2Parts)
    if (selected(part.nBit)) targets.push_back(strDriveRoot + part.pszName);

  CPackage package(strZipPath);
  if (!package.IsOpen()) return 0;
  // Which item goes to which card file: the first target whose lower-case path holds its
  // name; the card file gets the lower-case form.
  Plan parts;
  ZipEntryInfo info = {};
  DWORD dwCrc = 0;
  for (int i = 0; package.Item(i, info, dwCrc); ++i) {
    if (!IsFileItem(info)) continue;
    CString strName = Lower(WithoutFolderPart(info.szName));
    for (const CString& strTarget : targets) {
      if (Contains(Lower(strTarget), strName)) {
        parts.push_back({i, ItemSize(info), dwCrc, Lower(strTarget)});
        break;
      }
    }
  }
  parts = LastWins(parts);
  if (parts.empty()) return 0;
  CCardInstall card(strDriveRoot, *this);
  // The camera's settings go, and so does a selected part the package lacks.
  const std::vector<CString> configs = RemoveConfigOnCommit(card, strDriveRoot, 3);
  for (const CString& strTarget : targets) card.RemoveOnCommit(strTarget);
  if (!card.SettleCard()) return SettleResult(card, configs);
  if (!card.Fits(Sizes(parts), 0)) return FW_INSTALL_NO_SPACE;
  for (const PackageItem& part : parts) {
    switch (card.Write(package.Handle(), part.nIndex, part.strCardPath, part.nSize, part.dwCrc)) {
      case CCardInstall::kWritten:
        continue;
      case CCardInstall::kNoItem:
      case CCardInstall::kTooMany:
        return 0;
      case CCardInstall::kDamaged:
      case CCardInstall::kCardFault:
        return FW_INSTALL_VERIFY_FAILED;
    }
  }
  return CommitResult(card, configs, 1);
}

int CMyFWLib::InstallFWPackage(const CString& strZipPath, const CString& strDriveRoot, int nKind) {
  CPackage package(strZipPath);
  if (!package.IsOpen()) return 0;
  const PackageKind* pKind = FindPackageKind(nKind);
  Plan images;
  ZipEntryInfo info = {};
  DWORD dwCrc = 0;
  for (int i = 0; package.Item(i, info, dwCrc); ++i) {
    if (!IsFileItem(info) || Contains(Lower(info.szName), L".txt")) continue;
    // A cut name is not the item's: the card would get a file of another name.
    if (info.bNameCut) return FW_INSTALL_MISPLACED;
    // One item meant for another place refuses the whole package: its maker did not mean
    // it for this camera.
    const CString strPlace = CardPlace(info.szName, pKind);
    if (strPlace.IsEmpty()) return FW_INSTALL_MISPLACED;
    images.push_back({i, ItemSize(info), dwCrc, strDriveRoot + strPlace});
  }
  images = LastWins(images);
  if (images.empty()) return 0;
  CCardInstall card(strDriveRoot, *this);
  const std::vector<CString> configs = RemoveConfigOnCommit(card, strDriveRoot, nKind);
  if (!card.SettleCard()) return SettleResult(card, configs);
  if (!card.Fits(Sizes(images), MissingFolders(strDriveRoot, images))) return FW_INSTALL_NO_SPACE;
  for (const PackageItem& image : images) {
    switch (card.Write(package.Handle(), image.nIndex, image.strCardPath, image.nSize, image.dwCrc)) {
      case CCardInstall::kWritten:
        continue;
      // A camera must not get half a set.
      case CCardInstall::kNoItem:
      case CCardInstall::kDamaged:
      case CCardInstall::kTooMany:
        return 0;
      case CCardInstall::kCardFault:
        return FW_INSTALL_VERIFY_FAILED;
    }
  }
  return CommitResult(card, configs, card.Files());
}

CString CMyFWLib::ConfigFilesLeft(const CString& strDriveRoot, int nKind) {
  CString strLeft;
  for (const CString& strName : ConfigFiles(nKind)) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!sys::CardFiles().Attributes(strDriveRoot + strName, &data)) continue;
    strLeft += (strLeft.IsEmpty() ? L"" : L", ") + strDriveRoot + strName;
  }
  return strLeft;
}
