#pragma once
// The firmware library: online lists (maker's listing, forum posts), downloads into the
// local store, package names, the local store itself and the installation into a camera.
// One plain object; every operation runs on the caller's thread and keeps nothing between
// calls, so a worker thread may use an object of its own with the same switches.
#include <windows.h>

#include <vector>

#include "platform/CString.h"
#include "updates/CFWEntry.h"

typedef LPVOID HINTERNET;  // as winhttp.h and wininet.h declare it

class CProgressCtrl;
class CRunFile;
class CWnd;

// Installation results besides 1 or more (images installed) and 0 (nothing installed).
enum {
  FW_INSTALL_NOT_OPENED = -2,
  FW_INSTALL_CONFIG_KEPT = -251,  // the firmware is in, but the card kept the old configuration file
  FW_INSTALL_MISPLACED = -252,    // a package item would go elsewhere on the card than firmware belongs
  FW_INSTALL_VERIFY_FAILED = -253,
  FW_INSTALL_NO_SPACE = -254,
  FW_INSTALL_NO_DRIVE = -255,
};

// The result of every download operation for a package larger than any package can be (its
// announced length or the bytes sent over kCapPackage): nothing of it is kept.
enum { FW_RESULT_TOO_LARGE = -7 };

class CMyFWLib {
 public:
  CMyFWLib() = default;

  // Each WinINet operation keeps its own session handle, so a list fetch on a worker thread
  // and a download on the user-interface thread never share one; this stays null.
  HINTERNET m_hInternet = nullptr;
  CString m_strLogFolder;  // data folder: Kavrin.dbg and Kavrin.html
  int m_bWriteDebug = 0;
  int m_bDumpHtml = 0;

  void SetLogFolder(const CString& strFolder) { m_strLogFolder = strFolder; }
  static void ResetFWEntry(CFWEntry* pEntry);
  int WriteDebugLine(const CString& strFolder, const CString& strText, BOOL bForce) const;

  // Web transports.
  // pdwStatus, when given, receives the reply's status code (0 when none came).
  int PrepareWinHTTP(const CString& strURL, HINTERNET& hSession, HINTERNET& hConnect, HINTERNET& hRequest,
                     DWORD* pdwStatus = nullptr) const;
  static DWORD QueryFileSize(HINTERNET hRequest);
  static void CloseWinHTTP(HINTERNET& hSession, HINTERNET& hConnect, HINTERNET& hRequest);

  // The maker's listing and descriptions.
  int GetFWArrayFromMySite_WinHTTP(const CString& strURL, CFWEntryArray& arrFW, int bUseWinInet);
  int GetFWArrayFromMySite(const CString& strURL, CFWEntryArray& arrFW, int bUseWinInet);
  int LoadDescriptionFromMySite(const CString& strFileName, CString& strText, int bUseWinInet);
  int LoadDescriptionFromMySite_WinInet(const CString& strFileName, CString& strText);
  static int GetFWKindAndVersion(const CString& strName, CString& strVersion, long long& nVersion, int& nBuildKind,
                                 int& nBootloaderDate);

  // Downloads.
  int DownloadFirmwareFromMySite(int bUseWinInet, CFWEntryArray& arrFW, CFWEntry* pEntry);
  int DownloadFirmwareFromMySite_WinInet(CFWEntryArray& arrFW, CFWEntry* pEntry);
  int V2DownloadFirmware(CFWEntry* pEntry);
  int DownloadFirmware(CFWEntry* pEntry);
  // Receives the opened address into a new file of the run's own in strFolder (target).
  int DownloadZipFile(HINTERNET hUrl, const CString& strFolder, CRunFile& target, CProgressCtrl* pProgressBar,
                      CWnd* pProgressText);

  // Forum posts.
  int GetFWArray(const CString& strURL, const CString& strDataFolder, CFWEntryArray& arrFW, int bUseWinInet, int nKind);
  int V2GetFWArray(const CString& strURL, const CString& strDataFolder, CFWEntryArray& arrFW, int bUseWinInet,
                   int nKind);
  int GetFWArray2(const CString& strURL, CFWEntryArray& arrFW, int nKind);
  void ExtractFileNames(const std::vector<CString>& lines, CFWEntryArray& arrFW, int bUseWinInet, int nKind);
  void ExtractFileNames2(const std::vector<CString>& lines, CFWEntryArray& arrFW, int nKind);
  int GetO2Description(const CString& strLink, CString& strDescription);
  static CString GetInternetErrorText(DWORD nError);

  // Versions and package names.
  static CString GetVersionFromFileName(const CString& strName, CString& strFileName, int* pnBootloaderDate,
                                        int& nBuildKind);
  static CString GetPackageVersionFromName(const CString& strName);
  static CString GetO2VersionFromName(const CString& strName, CString& strFileName, int& nNumber1, int& nNumber2);
  static int EvalFWVersion(const CString& strImagePath, CString& strPackageName);
  static int MakeFWZipName(const FILETIME& zipTime, const CString& strImagePath, const CString& strPackageName,
                           CString& strOutName, int nKind);
  int CreateFWZipFile(CFWEntry* pEntry);
  int CreateFWZipFileOrvian2(CFWEntry* pEntry);
  static int FileExists(const CString& strPath);

  // The local store.
  void GetFWArrayFromPC(const CString& strFolder, CFWEntryArray& arrFW);
  int GetZipDescription(const CString& strZipPath, CString& strDescription);
  int GetO2PackageInfo(const CString& strZipPath, CString& strKernel, CString& strRootfs, long long& nVersion,
                       CString& strDescription);
  static int GetFWKind(const CString& strName, long long& nVersion);

  // Installation into the camera's card.
  int CopyFirmwareToCamera(const CString& strZipPath, const CString& strDriveRoot, int nKind, int nInstallMode);
  int InstallO2Firmware(const CString& strZipPath, const CString& strDriveRoot, int nInstallMode);
  int InstallFWPackage(const CString& strZipPath, const CString& strDriveRoot, int nKind);
  static BOOL IsFileCrcEqual(const CString& strPath, DWORD dwCrc32);
  // The paths of the configuration files an install of the kind removes that the card still
  // holds, joined by ", "; empty when none.
  static CString ConfigFilesLeft(const CString& strDriveRoot, int nKind);

  // A line in the library's log (when its switch is on); the printf form formats first.
  void Log(const CString& strText) const { WriteDebugLine(m_strLogFolder, strText, 0); }
  void LogFormat(const wchar_t* pszFormat, ...) const;
};
