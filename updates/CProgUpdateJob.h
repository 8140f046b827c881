#pragma once
// The request and the result of one run of the update engine. The caller owns it and fills
// the request; the engine fills the rest.
#include <vector>

#include "platform/CString.h"

class CProgressCtrl;
class CWnd;

class CProgUpdateJob {
 public:
  CWnd* m_pOwner = nullptr;  // the window that started the run; the engine does not read it
  int m_nMode = 0;           // 0 check only, 1 check and download
  CProgressCtrl* m_pProgressBar = nullptr;
  CWnd* m_pProgressText = nullptr;
  CString m_strBaseUrl;       // the update folder, ending with "/"
  CString m_strManifestName;  // "kVers.txt"
  CString m_strLocalFolder;   // the data folder, ending with a backslash

  CString m_strNewVersion;
  CString m_strPackageName;
  CString m_strDescription;
  int m_nResult = -1;
  int m_nLangUpdates = 0;
  CString m_strListFile;  // empty when no list was written
  // SHA-256 of each listed package (lower-case hex), in list order, taken when the package
  // was verified: the elevated installer takes only these packages.
  std::vector<CString> m_arrPackageHashes;

  // Empties what the engine fills.
  void ClearResults() {
    m_strNewVersion.Empty();
    m_strPackageName.Empty();
    m_strDescription.Empty();
    m_strListFile.Empty();
    m_arrPackageHashes.clear();
    m_nResult = -1;
    m_nLangUpdates = 0;
  }
};
