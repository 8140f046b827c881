#pragma once
// The program update: compares the program and its language libraries with the manifest
// of the update folder, downloads and verifies newer packages and writes the update list;
// later installs the listed packages over the program folder. It shows nothing and writes
// no log: callers turn its result codes into messages.
#include <windows.h>

#include <memory>
#include <vector>

#include "app/LanguageDlls.h"
#include "platform/CString.h"
#include "updates/CProgUpdateJob.h"

typedef LPVOID HINTERNET;  // as winhttp.h and wininet.h declare it

// Results of a check or download run.
enum : int {
  PROGUPD_NEWER = 1,
  PROGUPD_NOTHING = 0,
  PROGUPD_NO_SESSION = -1,  // WinHTTP: the manifest could not be requested or read
  PROGUPD_NO_MANIFEST = -2,
  PROGUPD_MANIFEST_EMPTY = -3,
  PROGUPD_NO_OWN_VERSION = -4,
  PROGUPD_PROGRAM_SIZE = -5,   // also: the program package name is no plain file name
  PROGUPD_LANGUAGE_SIZE = -6,  // also: a language package name is no plain file name
  PROGUPD_PROGRAM_REQUEST = -7,
  PROGUPD_PROGRAM_FAILED = -8,   // download failed or the package failed its checks
  PROGUPD_LANGUAGE_FAILED = -9,  // request, download or checks of a language package failed
  PROGUPD_LIST_CREATE = -10,
  PROGUPD_LIST_WRITE = -11,
  PROGUPD_NO_SIGNATURE = -12,   // a package came without its signature
  PROGUPD_BAD_SIGNATURE = -13,  // a package's signature does not verify under the program's key
  PROGUPD_TOO_LARGE = -14,      // the manifest or a package is larger than any such file
  PROGUPD_ACCESS_DENIED = -255,
};

// Results of UnzipPackage besides 0 (installed whole).
enum : int {
  UNZIP_BACKUP_FAILED = -1,   // a file could not be moved to its ".bak" copy, or the new file in
  UNZIP_MISSING_AFTER = -2,   // an installed file is missing afterwards
  UNZIP_EXTRACT_FAILED = -3,  // an item failed to extract (CRC-32 included) into the staging folder
  UNZIP_NO_PACKAGE = -4,      // the package is missing or no zip archive
  UNZIP_HASH_MISMATCH = -5,   // the package is not one the caller's hashes name
  UNZIP_BAD_NAME = -6,        // an item's name is no plain file name
  UNZIP_BAD_SIGNATURE = -7,   // the signature beside the package is missing or does not verify
  UNZIP_NOT_NEWER = -8,       // no newer program, or a language library of another program version
};

// Results of InstallUpdates besides the number of packages.
enum : int { INSTALL_NO_OPEN = -1, INSTALL_NO_SEEK = -2, INSTALL_NO_READ = -3, INSTALL_PACKAGE_FAILED = -99 };

class CMyProgUpdate {
 public:
  // The program file defaults to the running module.
  CMyProgUpdate();
  ~CMyProgUpdate() { ClearItems(); }
  CMyProgUpdate(const CMyProgUpdate&) = delete;
  CMyProgUpdate& operator=(const CMyProgUpdate&) = delete;

  // The program file that runs, under whatever name: the check and the installation compare
  // its version; its folder holds the language libraries.
  CString m_strProgramFile;
  HINTERNET m_hInternet = nullptr;  // the WinINet session of the run in progress
  std::vector<std::unique_ptr<LanguageDllInfo>> m_arrLangDlls;

  // The whole run over WinINet (bUseWinInet 1) or WinHTTP.
  int CheckForUpdate(CProgUpdateJob* pJob, int bUseWinInet);
  int CheckForUpdateWinHTTP(CProgUpdateJob* pJob);

  // WinINet: opens an address on m_hInternet (the address becomes its canonical form);
  // null on failure or a status other than 200.
  HINTERNET OpenUrl(CString& strUrl);
  // 1 complete, 0 the file could not be created, -1 a short write, -2 a failed read or a
  // transfer short of its announced length, -4 a file over the package cap (announced or
  // sent), -255 access to the file refused.
  int DownloadFile(HINTERNET hRequest, const CString& strPath, CProgressCtrl* pBar, CWnd* pText, DWORD nTotal,
                   DWORD& nDone);
  // WinHTTP: 1 with the three handles open and status 200, else -1 with all closed.
  int PrepareWinHTTP(const CString& strUrl, HINTERNET& hSession, HINTERNET& hConnect, HINTERNET& hRequest);
  // As DownloadFile, -1 when the request fails and -3 for a short write.
  int DownloadFileWinHTTP(const CString& strUrl, const CString& strPath, CProgressCtrl* pBar, CWnd* pText,
                          ULONGLONG nTotal, ULONGLONG& nDone);
  void ClearItems() { m_arrLangDlls.clear(); }

  // Manifest and versions.
  void FindLanguageDlls();
  void ReadDllVersions(const CString& strManifest);
  static void ParseManifest(const CString& strText, CString& strVersion, CString& strPackageName,
                            CString& strDescription);
  static CString GetTagValue(const CString& strText, const CString& strTag, const CString& strOther1,
                             const CString& strOther2);
  static CString GetLangTagValue(const CString& strText, const CString& strTag);
  static void TrimValue(CString& strValue);
  static int CompareVersions(const CString& strFirst, const CString& strSecond, int nGroups);
  static CString GetFileVersion(const CString& strPath);
  // "Vers. %d.%d.%d.%d" of the product version; a null module means the program file.
  BOOL GetDllVersionText(HMODULE hModule, CString& strVersionText) const;

  // Installation. A package goes in only when the signature beside it verifies and, with
  // pHashes, its SHA-256 is one of them; with pHashes a list with any other package
  // installs nothing. Only packages that matched and lie in the list's folder are removed.
  int InstallUpdates(const CString& strListFile, const CString& strProgramFolder,
                     const std::vector<CString>* pHashes = nullptr);
  int UnzipPackage(const CString& strPackage, const CString& strProgramFolder,
                   const std::vector<CString>* pHashes = nullptr);

  CString ProgramFolder() const;
};

// The package version a name gives: its trailing run of digits and dots, once anything
// other than digits has been cut from its end.
CString PackageVersionFromName(const CString& strName);

// Both texts have four equal groups and neither is empty.
bool SameVersion(const CString& strFirst, const CString& strSecond);
