#pragma once
// The firmware library: lists, downloads, the local store and installation. It writes
// its log lines into the data folder's debug log while its switch is on.
#include "platform/CString.h"

class CMyFWLib {
 public:
  void* m_hInternet = nullptr;  // the WinINet session in progress
  CString m_strLogFolder;       // the data folder
  int m_bWriteDebug = 0;
  int m_bDumpHtml = 0;

  void SetLogFolder(const CString& strFolder) { m_strLogFolder = strFolder; }
  // Appends the line to the folder's debug log when the log is on or bForce is set.
  int WriteDebugLine(const CString& strFolder, const CString& strText, BOOL bForce);
};
