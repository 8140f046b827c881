#pragma once
// One firmware package known to the program: from the maker's listing, a forum post or the
// local store. Lists hold entries by owning pointer.
#include <memory>
#include <vector>

#include "platform/CString.h"

class CProgressCtrl;
class CWnd;

// Where an entry came from (m_nSource).
enum { FW_SOURCE_UNSET = -1, FW_SOURCE_ONLINE = 0, FW_SOURCE_LOCAL = 1 };

// Download state (m_nDownloadState), set by the WinINet downloads.
enum { FW_DOWNLOAD_NONE = -1, FW_DOWNLOAD_DONE = 1, FW_DOWNLOAD_FAILED = 255 };

// Install-mode bits of an Orvian2 package (m_nInstallMode); 0 installs every part.
enum { FW_INSTALL_ALL = 0, FW_INSTALL_KERNEL = 1, FW_INSTALL_ROOTFS = 2, FW_INSTALL_APP = 4 };

class CFWEntry {
 public:
  // A new entry is in the reset state with version number 0. Copies carry every field;
  // the progress pointers are borrowed and stay valid only during one download.
  CFWEntry() = default;

  CProgressCtrl* m_pProgressBar = nullptr;  // borrowed; null: no progress shown
  CWnd* m_pProgressText = nullptr;          // borrowed; null: no percentage text
  int m_nKind = 0;                          // CAMERA_TYPE_* of the model; 0 unknown
  CString m_strURL;
  CString m_strFileName;
  CString m_strVersion;
  CString m_strDescription;
  int m_bBootloader = 0;
  int m_nBootloaderDate = 0;  // yyyymmdd
  int m_nSource = FW_SOURCE_UNSET;
  CString m_strFolder;  // ends with a backslash
  CString m_strSortKey;
  int m_nListRow = -1;
  int m_nInstallMode = FW_INSTALL_ALL;
  CString m_strKernelVersion;
  CString m_strRootfsVersion;
  long long m_nVersionNumber = 0;
  int m_nDownloadState = FW_DOWNLOAD_NONE;
};

// A list of entries that owns them (the main dialog's m_arrFirmware and m_arrFirmwareCheck).
using CFWEntryArray = std::vector<std::unique_ptr<CFWEntry>>;
