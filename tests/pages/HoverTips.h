#pragma once
// A fixture for the hover help of hosted pages: the cursor put over a control (and the
// page told so), the tip it shows, and string-table texts to compare with.
#include <gtest/gtest.h>
#include <windows.h>

#include "controls/CSettingsPage.h"

class HoverTips : public ::testing::Test {
 protected:
  // nDx pixels right of the control's left edge, halfway down.
  void HoverAt(CSettingsPage& page, int nId, int nDx) {
    RECT rc;
    ::GetWindowRect(::GetDlgItem(page.m_hWnd, nId), &rc);
    POINT pt = {rc.left + nDx, (rc.top + rc.bottom) / 2};
    ::SetCursorPos(pt.x, pt.y);
    page.ScreenToClient(&pt);
    page.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  }
  // Empty while no tip shows.
  CString Tip(CSettingsPage& page) { return page.m_wndTip.IsWindowVisible() ? page.m_wndTip.m_strTip : CString(); }
  static CString Load(UINT nId) {
    CString s;
    s.LoadString(nId);
    return s;
  }
  void TearDown() override { ::SetCursorPos(0, 0); }
};
