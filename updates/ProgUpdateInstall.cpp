// The installation of downloaded packages over the program folder. A package is touched
// only once its signature verifies on the handle it is installed from. Each goes in whole
// or not at all: its items are first extracted into a staging folder (CRC-32
// checked), then every target moves to its ".bak" copy and the new file in; a failed step
// puts every file of the package back as it was.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ZipArchive.h"
#include "updates/CMyFWLib.h"
#include "updates/CMyProgUpdate.h"
#include "updates/FWPaths.h"
#include "updates/PackageSignature.h"
#include "updates/ProgUpdateFiles.h"

namespace {

// A language library's name, as the program's search for them finds it ("Kavrin*.dll").
bool IsLanguageLibraryName(const CString& strLower) {
  return strLower.Left(6) == L"kavrin" && strLower.GetLength() > 10 && strLower.Right(4) == L".dll";
}

// The rule by which a download run offers a language package: its version has the
// program's first three groups, and a copy made for this program is replaced only by a
// higher fourth group.
bool LanguageFits(const CString& strVersion, const CString& strProgramVersion, const CString& strInstalled) {
  if (strVersion.IsEmpty() || strProgramVersion.IsEmpty() || strVersion == L"0.0.0.0") return false;
  if (CMyProgUpdate::CompareVersions(strVersion, strProgramVersion, 3) != 0) return false;
  const bool bInstalledFits = !strInstalled.IsEmpty() && strInstalled != L"0.0.0.0" &&
                              CMyProgUpdate::CompareVersions(strInstalled, strProgramVersion, 3) == 0;
  return !bInstalledFits || CMyProgUpdate::CompareVersions(strVersion, strInstalled, 4) == 1;
}

// One file of a package on its way in, and what undoing it needs.
struct CommitStep {
  CString strTarget, strBackup, strSavedBackup;
  bool bHadOld = false;
  bool bPlaced = false;
};

class CPackageInstall {
 public:
  explicit CPackageInstall(const CString& strFolder) : m_strFolder(strFolder) {}
  // Only the work folders this install made go, with the files it put there.
  ~CPackageInstall() {
    if (!m_strStaging.IsEmpty()) RemoveFlatFolder(m_strStaging);
    if (!m_strOld.IsEmpty()) RemoveFlatFolder(m_strOld);
  }

  // Every item of a size above 0 into the staging folder under its flattened name.
  int Stage(ZipHandle* pZip) {
    m_strStaging = NewWorkFolder(m_strFolder);
    m_strOld = NewWorkFolder(m_strFolder);
    if (m_strStaging.IsEmpty() || m_strOld.IsEmpty()) return UNZIP_EXTRACT_FAILED;
    ZipEntryInfo info = {};
    if (GetZipItemInfo(pZip, -1, &info) != kZipOk) return UNZIP_NO_PACKAGE;
    const int nItems = info.nIndex;
    for (int i = 0; i < nItems; ++i) {
      if (GetZipItemInfo(pZip, i, &info) != kZipOk) return UNZIP_EXTRACT_FAILED;
      if (info.nCompressedSize <= 0) continue;
      const CString strName = FlattenedName(info.szName);
      if (!IsPlainFileName(strName)) return UNZIP_BAD_NAME;
      const CString strTarget = m_strStaging + strName;
      if (UnzipZipItem(pZip, i, const_cast<wchar_t*>(strTarget.GetString()), 0, kZipFileName) != kZipOk)
        return UNZIP_EXTRACT_FAILED;
      AddName(strName);
    }
    return 0;
  }

  // What a download run would offer, checked again on the files themselves: a program
  // newer than the installed one, language libraries made for the installed program and
  // newer than their installed copies. A package holding neither is refused.
  int CheckVersions(const CString& strProgramVersion) const {
    bool bKnown = false;
    for (const CString& strName : m_arrNames) {
      const CString strLower = Lower(strName);
      const CString strVersion = CMyProgUpdate::GetFileVersion(m_strStaging + strName);
      if (strLower == Lower(kProgramFileName)) {
        if (CMyProgUpdate::CompareVersions(strVersion, strProgramVersion, 4) != 1) return UNZIP_NOT_NEWER;
        bKnown = true;
      } else if (IsLanguageLibraryName(strLower)) {
        if (!LanguageFits(strVersion, strProgramVersion, CMyProgUpdate::GetFileVersion(m_strFolder + strName)))
          return UNZIP_NOT_NEWER;
        bKnown = true;
      }
    }
    return bKnown ? 0 : UNZIP_NOT_NEWER;
  }

  int Commit() {
    for (size_t i = 0; i < m_arrNames.size(); ++i) {
      int nResult = CommitOne(m_arrNames[i], i);
      if (nResult != 0) {
        Undo();
        return nResult;
      }
    }
    return 0;
  }

 private:
  void AddName(const CString& strName) {
    for (const CString& str : m_arrNames)
      if (Lower(str) == Lower(strName)) return;
    m_arrNames.push_back(strName);
  }

  int CommitOne(const CString& strName, size_t nIndex) {
    m_steps.push_back(CommitStep());
    CommitStep& step = m_steps.back();
    step.strTarget = m_strFolder + strName;
    step.strBackup = step.strTarget + L".bak";
    if (CMyFWLib::FileExists(step.strBackup)) {
      // The older copy is kept aside until the package is in, so that undoing restores it.
      CString strSaved;
      strSaved.Format(L"%s%u", m_strOld.GetString(), static_cast<unsigned>(nIndex));
      if (!::MoveFileExW(step.strBackup, strSaved, MOVEFILE_COPY_ALLOWED)) return UNZIP_BACKUP_FAILED;
      step.strSavedBackup = strSaved;
    }
    if (CMyFWLib::FileExists(step.strTarget)) {
      if (!::MoveFileExW(step.strTarget, step.strBackup, MOVEFILE_COPY_ALLOWED)) return UNZIP_BACKUP_FAILED;
      step.bHadOld = true;
    }
    if (!::MoveFileExW(m_strStaging + strName, step.strTarget, MOVEFILE_COPY_ALLOWED)) return UNZIP_BACKUP_FAILED;
    step.bPlaced = true;
    return CMyFWLib::FileExists(step.strTarget) ? 0 : UNZIP_MISSING_AFTER;
  }

  void Undo() {
    for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it) {
      if (it->bPlaced) ::DeleteFileW(it->strTarget);
      if (it->bHadOld) ::MoveFileExW(it->strBackup, it->strTarget, MOVEFILE_COPY_ALLOWED);
      if (!it->strSavedBackup.IsEmpty()) ::MoveFileExW(it->strSavedBackup, it->strBackup, MOVEFILE_COPY_ALLOWED);
    }
    m_steps.clear();
  }

  CString m_strFolder, m_strStaging, m_strOld;
  std::vector<CString> m_arrNames;
  std::vector<CommitStep> m_steps;
};

// Installs the package open on hPackage, whose checks it passed, when its files are newer
// than those of the program of strProgramVersion.
int InstallOpenPackage(HANDLE hPackage, const CString& strFolder, const CString& strProgramVersion) {
  ZipHandle* pZip = OpenZipHandle(hPackage, 0, kZipFileHandle);
  if (!pZip) return UNZIP_NO_PACKAGE;
  CPackageInstall install(strFolder);
  int nResult = install.Stage(pZip);
  CloseZipHandle(pZip);
  if (nResult == 0) nResult = install.CheckVersions(strProgramVersion);
  return nResult == 0 ? install.Commit() : nResult;
}

// A listed package and its signature, both open without write or delete sharing from
// their checks until they are removed through those handles, so that what was checked is
// what gets installed and what goes.
class CListedPackage {
 public:
  explicit CListedPackage(const CString& strPath) : m_strPath(strPath), m_hFile(OpenRemovable(strPath)) {}
  ~CListedPackage() { Close(); }
  CListedPackage(const CListedPackage&) = delete;
  CListedPackage& operator=(const CListedPackage&) = delete;

  // 0 when its hash (with pHashes) and its signature match, else the package's failure.
  int Check(const std::vector<CString>* pHashes) {
    if (m_hFile == INVALID_HANDLE_VALUE) return m_nCheck = UNZIP_NO_PACKAGE;
    if (pHashes && !HashListed(HandleSha256(m_hFile), *pHashes)) return m_nCheck = UNZIP_HASH_MISMATCH;
    m_hSignature = OpenRemovable(SignaturePath(m_strPath));
    const bool bSigned = CheckPackageSignature(m_hFile, m_hSignature) == SIGNATURE_GOOD;
    return m_nCheck = bSigned ? 0 : UNZIP_BAD_SIGNATURE;
  }
  bool Matched() const { return m_nCheck == 0; }
  int Install(const CString& strFolder, const CString& strProgramVersion) {
    return Matched() ? InstallOpenPackage(m_hFile, strFolder, strProgramVersion) : m_nCheck;
  }

  // A package that matched goes with the signature it matched; any other file stays.
  void Remove() {
    if (Matched()) {
      RemoveThroughHandle(m_hFile);
      RemoveThroughHandle(m_hSignature);
    }
    Close();
  }
  const CString& Path() const { return m_strPath; }

 private:
  void Close() {
    for (HANDLE* ph : {&m_hFile, &m_hSignature}) {
      if (*ph != INVALID_HANDLE_VALUE) ::CloseHandle(*ph);
      *ph = INVALID_HANDLE_VALUE;
    }
  }
  CString m_strPath;
  HANDLE m_hFile;
  HANDLE m_hSignature = INVALID_HANDLE_VALUE;
  int m_nCheck = UNZIP_NO_PACKAGE;
};

// The folder of a path, made full, up to and including its last backslash; empty when the
// path cannot be made full.
CString FullFolderOf(const CString& strPath) {
  wchar_t szFull[MAX_PATH * 2] = {};
  const DWORD nLength = ::GetFullPathNameW(strPath, MAX_PATH * 2, szFull, nullptr);
  if (nLength == 0 || nLength >= MAX_PATH * 2) return CString();
  CString strFull(szFull);
  return Lower(strFull.Left(strFull.ReverseFind(L'\\') + 1));
}

}  // namespace

int CMyProgUpdate::UnzipPackage(const CString& strPackage, const CString& strProgramFolder,
                                const std::vector<CString>* pHashes) {
  CListedPackage package(strPackage);
  package.Check(pHashes);
  const int nResult = package.Install(strProgramFolder, GetFileVersion(m_strProgramFile));
  package.Remove();
  return nResult;
}

// The update list, read once and held without write or delete sharing until it goes
// through its own handle. Only the program's list name counts as one.
class CHeldList {
 public:
  explicit CHeldList(const CString& strPath) {
    if (Lower(FlattenedName(strPath)) == Lower(kUpdateListName)) m_hFile = OpenRemovable(strPath);
  }
  ~CHeldList() {
    if (m_hFile != INVALID_HANDLE_VALUE) ::CloseHandle(m_hFile);
  }
  CHeldList(const CHeldList&) = delete;
  CHeldList& operator=(const CHeldList&) = delete;
  int Read(std::vector<CString>& arrPaths) {
    return m_hFile == INVALID_HANDLE_VALUE ? INSTALL_NO_OPEN : ReadUpdateListHandle(m_hFile, arrPaths);
  }
  void Remove() { RemoveThroughHandle(m_hFile); }

 private:
  HANDLE m_hFile = INVALID_HANDLE_VALUE;
};

int CMyProgUpdate::InstallUpdates(const CString& strListFile, const CString& strProgramFolder,
                                  const std::vector<CString>* pHashes) {
  if (::GetFileAttributesW(strListFile) == INVALID_FILE_ATTRIBUTES) return 0;
  CHeldList list(strListFile);
  std::vector<CString> paths;
  const int nRead = list.Read(paths);
  if (nRead != 1) return nRead;
  std::vector<std::unique_ptr<CListedPackage>> packages;
  bool bAllMatched = true;
  for (const CString& strPath : paths) {
    packages.push_back(std::make_unique<CListedPackage>(strPath));
    bAllMatched = packages.back()->Check(pHashes) == 0 && bAllMatched;
  }
  // Named hashes come with the elevated step: a list that names any package nobody
  // verified installs nothing at all, and leaves every file where it is.
  if (pHashes && !bAllMatched) return INSTALL_PACKAGE_FAILED;
  // The program that runs, whatever its file is named: the check offered the packages for
  // its version, and the restart starts it again. Read before anything is installed.
  const CString strProgramVersion = GetFileVersion(m_strProgramFile);
  int nHandled = 0, nFailed = 0;
  for (const auto& pPackage : packages) {
    if (pPackage->Install(strProgramFolder, strProgramVersion) < 0) ++nFailed;
    ++nHandled;
  }
  // Only packages of the data folder, where the downloads and the list lie, are removed.
  const CString strDataFolder = FullFolderOf(strListFile);
  for (const auto& pPackage : packages)
    if (!strDataFolder.IsEmpty() && FullFolderOf(pPackage->Path()) == strDataFolder) pPackage->Remove();
  list.Remove();
  return nFailed ? INSTALL_PACKAGE_FAILED : nHandled;
}
