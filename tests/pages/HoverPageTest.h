#pragma once
// Pages in a stand-in main window with the cursor moved over their controls as the user
// would: where the cursor goes, the tip the page shows then, a control's text, and a
// firmware note as a page builds it.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/pages/PageHost.h"
#include "pages/frames/PageTools.h"

// A help string with the version it asks for in place of its "$".
inline CString Note(UINT nId, const wchar_t* pszVersion) {
  CString s = pages::LoadText(nId);
  s.Replace(L"$", pszVersion);
  return s;
}

class HoverPageTest : public ::testing::Test {
 protected:
  void TearDown() override { ::SetCursorPos(0, 0); }

  static RECT Screen(CWnd& page, int nId) {
    RECT rc;
    ::GetWindowRect(::GetDlgItem(page.m_hWnd, nId), &rc);
    return rc;
  }
  // The cursor a little inside the top left of the control, and the page told so.
  static void Hover(CSettingsPage& page, int nId, int dx = 3, int dy = 4) {
    page.HideTip();
    const RECT rc = Screen(page, nId);
    POINT pt = {rc.left + dx, rc.top + dy};
    ::SetCursorPos(pt.x, pt.y);
    page.ScreenToClient(&pt);
    page.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  }
  static CString Tip(CSettingsPage& page) {
    return page.m_wndTip.IsWindowVisible() ? page.m_wndTip.m_strTip : CString(L"(none)");
  }
  static std::wstring Text(CWnd& page, int nId) {
    wchar_t sz[256] = {};
    ::GetDlgItemTextW(page.m_hWnd, nId, sz, 256);
    return sz;
  }

  CPageHost m_host;
};
