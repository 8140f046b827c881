// Installation of a package from the local store onto the camera's card: single images of
// the first models, the parts of an Orvian2 package, and the images of the newer models'
// packages. Every written file is checked against the CRC-32 the package records, and
// nothing on the card is deleted before the whole installation is known to fit.
#include <algorithm>
#include <vector>

#include "core/ZipArchive.h"
#include "platform/system/Volumes.h"
#include "updates/CMyFWLib.h"
#include "updates/FWPaths.h"

namespace {

// An open package, closed exactly once when it goes away.
class CPackage {
 public:
  explicit CPackage(const CString& strPath) : m_hZip(OpenZipHandle(strPath.GetString(), 0, kZipFileName)) {}
  ~CPackage() { Close(); }
  CPackage(const CPackage&) = delete;
  CPackage& operator=(const CPackage&) = delete;
  bool IsOpen() const { return m_hZip != nullptr; }
  bool Item(int nIndex, ZipEntryInfo& info, DWORD& dwCrc) {
    return m_hZip && GetZipItemInfo(m_hZip, nIndex, &info, &dwCrc) == kZipOk;
  }
  bool Extract(int nIndex, const CString& strTarget) {
    return UnzipZipItem(m_hZip, nIndex, const_cast<wchar_t*>(strTarget.GetString()), 0, kZipFileName) == kZipOk;
  }
  void Close() {
    if (m_hZip) CloseZipHandle(m_hZip);
    m_hZip = nullptr;
  }

 private:
  ZipHandle* m_hZip;
};

struct PackageItem {
  int nIndex;
  CString strName;
  ULONGLONG nSize;
  DWORD dwCrc;
};

// A file item with data. A folder item is none, also when its writer compressed it (its name
// without the folder part is empty and would match every card file).
bool IsFileItem(const ZipEntryInfo& info) {
  return info.nCompressedSize > 0 && !(info.dwAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

ULONGLONG ItemSize(const ZipEntryInfo& info) { return static_cast<DWORD>(info.nUncompressedSize); }

ULONGLONG FileSize(const CString& strPath) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!::GetFileAttributesExW(strPath, GetFileExInfoStandard, &data)) return 0;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return 0;
  return (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// Whether nNeeded bytes fit on the drive once the files to be replaced are gone. A failing
// free-space query does not stop the installation.
bool Fits(const CString& strDriveRoot, ULONGLONG nNeeded, const std::vector<CString>& replaced) {
  ULARGE_INTEGER available = {}, total = {}, totalFree = {};
  if (!sys::Volumes().DiskFreeSpace(strDriveRoot.Left(3), &available, &total, &totalFree)) return true;
  ULONGLONG nFreed = 0;
  for (const CString& strPath : replaced) nFreed += FileSize(strPath);
  return nNeeded < available.QuadPart + nFreed;
}

void DeleteAll(const std::vector<CString>& paths) {
  for (const CString& strPath : paths) CMyFWLib::DeleteFileIfExists(strPath);
}

// The folders of a card path below the drive root ("S:\a\b\x.bin" makes "S:\a" and "S:\a\b").
void CreateFoldersFor(const CString& strDriveRoot, const CString& strPath) {
  for (int n = strPath.Find(L'\\', strDriveRoot.GetLength()); n >= 0; n = strPath.Find(L'\\', n + 1))
    ::CreateDirectoryW(strPath.Left(n), nullptr);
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

struct ConfigFiles {
  int nKind;
  const wchar_t* pszFiles[2];
};

const ConfigFiles kConfigFiles[] = {
    {7, {L"tl808config.txt", nullptr}},
    {8, {L"O2SConfig.txt", nullptr}},
    {9, {nullptr, nullptr}},
    {10, {L"changethis.txt", nullptr}},
    {11, {L"changethis.txt", nullptr}},
    {12, {L"OP02Config.txt", nullptr}},
    {13, {L"O1SConfig.txt", nullptr}},
    {14, {L"ZXQ01Config.txt", L"ZXQ01Config.BAK.txt"}},
};

std::vector<CString> ConfigPaths(const CString& strDriveRoot, int nKind) {
  std::vector<CString> paths;
  for (const ConfigFiles& row : kConfigFiles)
    if (row.nKind == nKind)
      for (const wchar_t* psz : row.pszFiles)
        if (psz) paths.push_back(strDriveRoot + psz);
  return paths;
}

int InstallSingleImage(const CString& strZipPath, const CString& strDriveRoot, int nKind) {
  CString strImage = SingleImageName(nKind, strZipPath);
  CString strTarget = strDriveRoot + strImage;
  CPackage package(strZipPath);
  if (!package.IsOpen()) return FW_INSTALL_NOT_OPENED;
  std::vector<PackageItem> candidates;
  ZipEntryInfo info = {};
  DWORD dwCrc = 0;
  for (int i = 0; package.Item(i, info, dwCrc); ++i)
    if (IsFileItem(info) && Contains(Upper(WithoutFolderPart(info.szName)), strImage))
      candidates.push_back({i, info.szName, ItemSize(info), dwCrc});
  // Without a matching image the card stays as it was.
  if (candidates.empty()) return 0;
  // Later candidates are tried when one fails to unzip: the largest has to fit.
  ULONGLONG nLargest = 0;
  for (const PackageItem& item : candidates) nLargest = std::max(nLargest, item.nSize);
  std::vector<CString> replaced = {strTarget, strDriveRoot + L"SYSCFG.TXT"};
  if (!Fits(strDriveRoot, nLargest, replaced)) return FW_INSTALL_NO_SPACE;
  DeleteAll(replaced);
  for (const PackageItem& item : candidates) {
    if (!package.Extract(item.nIndex, strTarget)) continue;
    package.Close();
    if (CMyFWLib::IsFileCrcEqual(strTarget, item.dwCrc))
      return CMyFWLib::FileExists(strTarget) ? 1 : FW_INSTALL_VERIFY_FAILED;
    ::DeleteFileW(strTarget);
    return 0;
  }
  package.Close();
  CMyFWLib::DeleteFileIfExists(strTarget);
  return 0;
}

}  // namespace

int CMyFWLib::CopyFirmwareToCamera(const CString& strZipPath, const CString& strDriveRoot, int nKind,
                                   int nInstallMode) {
  if (nKind == 3) return InstallO2Firmware(strZipPath, strDriveRoot, nInstallMode);
  if (nKind >= 7 && nKind <= 14) return InstallFWPackage(strZipPath, strDriveRoot, nKind);
  return InstallSingleImage(strZipPath, strDriveRoot, nKind);
}

ULONGLONG CMyFWLib::GetZipItemsSize(const CString& strZipPath, CString strName1, CString strName2, CString strName3,
                                    CString strName4, CString strName5) {
  CPackage package(strZipPath);
  ULONGLONG nSum = 0;
  ZipEntryInfo info = {};
  DWORD dwCrc = 0;
  for (int i = 0; package.Item(i, info, dwCrc); ++i) {
    if (!IsFileItem(info)) continue;
    CString strName = Lower(WithoutFolderPart(info.szName));
    for (const CString* p : {&strName1, &strName2, &strName3, &strName4, &strName5}) {
      if (!p->IsEmpty() && Contains(strName, Lower(*p))) {
        nSum += ItemSize(info);
        break;
      }
    }
  }
  return nSum;
}

int CMyFWLib::InstallO2Firmware(const CString& strZipPath, const CString& strDriveRoot, int nInstallMode) {
  auto selected = [nInstallMode](int nBit) { return nInstallMode == FW_INSTALL_ALL || (nInstallMode & nBit); };
  CString strApp = selected(FW_INSTALL_APP) ? L"TLC.S001.MB00100000" : L"";
  CString strKernel = selected(FW_INSTALL_KERNEL) ? L"kernel" : L"";
  CString strRootfs = selected(FW_INSTALL_ROOTFS) ? L"rootfs" : L"";
  std::vector<CString> targets;
  for (const CString* p : {&strApp, &strKernel, &strRootfs})
    if (!p->IsEmpty()) targets.push_back(strDriveRoot + *p);

  CPackage package(strZipPath);
  if (!package.IsOpen()) return 0;
  // Which item goes to which card file: the first target whose lower-case path holds its name.
  std::vector<std::pair<PackageItem, CString>> parts;
  ZipEntryInfo info = {};
  DWORD dwCrc = 0;
  for (int i = 0; package.Item(i, info, dwCrc); ++i) {
    if (!IsFileItem(info)) continue;
    CString strName = Lower(WithoutFolderPart(info.szName));
    for (const CString& strTarget : targets) {
      if (Contains(Lower(strTarget), strName)) {
        parts.push_back({{i, strName, ItemSize(info), dwCrc}, Lower(strTarget)});
        break;
      }
    }
  }
  if (parts.empty()) return 0;
  std::vector<CString> replaced = targets;
  replaced.push_back(strDriveRoot + L"syscfg2.txt");
  if (!Fits(strDriveRoot, GetZipItemsSize(strZipPath, strApp, strKernel, strRootfs, L"", L""), replaced))
    return FW_INSTALL_NO_SPACE;
  DeleteAll(replaced);

  int nResult = 0;
  for (const auto& [item, strTarget] : parts) {
    // A part that fails to unzip leaves a package that cannot be installed.
    if (!package.Extract(item.nIndex, strTarget)) {
      nResult = 0;
      break;
    }
    if (!IsFileCrcEqual(strTarget, item.dwCrc) || !FileExists(strTarget)) {
      nResult = FW_INSTALL_VERIFY_FAILED;
      break;
    }
    nResult = 1;
  }
  package.Close();
  if (nResult == 1) return 1;
  DeleteAll(targets);
  return nResult;
}

int CMyFWLib::InstallFWPackage(const CString& strZipPath, const CString& strDriveRoot, int nKind) {
  CPackage package(strZipPath);
  if (!package.IsOpen()) return 0;
  std::vector<PackageItem> images;
  ZipEntryInfo info = {};
  DWORD dwCrc = 0;
  for (int i = 0; package.Item(i, info, dwCrc); ++i) {
    if (!IsFileItem(info) || Contains(Lower(info.szName), L".txt")) continue;
    // An image goes below the card root under its own name, never elsewhere.
    if (!IsRelativePathBelow(info.szName)) return 0;
    CString strName(info.szName);
    strName.Replace(L'/', L'\\');
    images.push_back({i, strName, ItemSize(info), dwCrc});
  }
  if (images.empty()) return 0;
  ULONGLONG nNeeded = 0;
  std::vector<CString> replaced = ConfigPaths(strDriveRoot, nKind);
  for (const PackageItem& image : images) {
    nNeeded += image.nSize;
    replaced.push_back(strDriveRoot + image.strName);
  }
  if (!Fits(strDriveRoot, nNeeded, replaced)) return FW_INSTALL_NO_SPACE;
  DeleteAll(replaced);

  int nResult = 0;
  std::vector<CString> written;
  for (const PackageItem& image : images) {
    CString strPath = strDriveRoot + image.strName;
    CreateFoldersFor(strDriveRoot, strPath);
    // An image that fails to unzip fails the installation: a camera must not get half a set.
    if (!package.Extract(image.nIndex, strPath)) {
      nResult = 0;
      break;
    }
    ++nResult;
    written.push_back(strPath);
    if (!IsFileCrcEqual(strPath, image.dwCrc)) {
      nResult = 0;
      break;
    }
    if (!FileExists(strPath)) {
      nResult = FW_INSTALL_VERIFY_FAILED;
      break;
    }
  }
  package.Close();
  if (nResult > 0) return nResult;
  DeleteAll(written);
  return nResult;
}
