#pragma once
// A window that stands in for the main dialog: it hosts pages, gives them the fonts and the
// header, and counts the WM_CHECK_MODIFIED and keeps the log lines it receives.
#include <windows.h>

#include <memory>
#include <vector>

#include "app/ProfileRecord.h"
#include "platform/CFont.h"
#include "platform/CWnd.h"
#include "controls/CSettingsPage.h"

class CPageHost : public CWnd {
 public:
  CPageHost();
  ~CPageHost() override;

  const MessageMap* GetMessageMap() const override;

  // Fills the page's header and makes its window at the top left, shown.
  bool Host(CSettingsPage& page, UINT nTemplate);

  std::vector<LPARAM> m_checks;  // lParam of every WM_CHECK_MODIFIED
  std::vector<CString> m_log;    // the texts of WM_WRITE_LOG
  LONGLONG m_nFirmware = 0;
  COLORREF m_crModel = 0xC00080;
  BOOL m_bShowToolTips = TRUE;
  WBGainEntry m_cameraGains[kWbGainTableSize] = {};
  PageFonts m_fonts;

 private:
  LRESULT OnLocalFuncs(WPARAM wParam, LPARAM lParam);
  CFont m_title, m_normal, m_small, m_bold, m_range;
};

// Clicks a control as the user would: button down and up at its centre, through the
// page's message filter.
void ClickControl(HWND hCtrl, UINT nDown = WM_LBUTTONDOWN);
