#pragma once
// One firmware package known to the program: from the maker's listing, a forum post or the
// local store. The arrays that hold entries own them.
#include "platform/CString.h"

class CProgressCtrl;
class CWnd;

class CFWEntry {
 public:
  CProgressCtrl* m_pProgressBar = nullptr;
  CWnd* m_pProgressText = nullptr;
  int m_nKind = 0;  // the camera type the package is for; 0 unknown
  CString m_strURL;
  CString m_strFileName;
  CString m_strVersion;
  CString m_strDescription;
  int m_bBootloader = 0;
  int m_nBootloaderDate = 0;
  int m_nSource = -1;  // 0 online, 1 in the local store, -1 unset
  CString m_strFolder;
  CString m_strSortKey;
  int m_nListRow = -1;
  int m_nInstallMode = 0;
  CString m_strKernelVersion;
  CString m_strRootfsVersion;
  long long m_nVersionNumber = 0;
  int m_nDownloadState = -1;
};

// Firmware sources of m_nSource.
enum : int { FW_SOURCE_UNSET = -1, FW_SOURCE_ONLINE = 0, FW_SOURCE_LOCAL = 1 };
