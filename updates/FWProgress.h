#pragma once
// The percentage of a download on its progress bar and text window.
#include "platform/CString.h"

class CProgressCtrl;
class CWnd;

class CDownloadProgress {
 public:
  CDownloadProgress(CProgressCtrl* pBar, CWnd* pText) : m_pBar(pBar), m_pText(pText) {}
  bool HasBar() const { return m_pBar != nullptr; }
  // Shows p when it is above the last value shown; the bar's range is left as it was.
  void Show(long long p, const CString& strText);

 private:
  CProgressCtrl* m_pBar;
  CWnd* m_pText;
  long long m_nLast = -1;
};
