// The owner-drawn tab control: enabled tabs, keyboard and mouse selection, markers.
#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "controls/CMyTabCtrl.h"

namespace {

class TabCtrl : public ::testing::Test {
 protected:
  void SetUp() override {
    // The control font must be set before CreateTabFonts, because the selected and normal tab
    // fonts are derived from it.
    ASSERT_TRUE(m_tab.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 410, 150), &m_host, ctest::kTabId));
    m_tab.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    for (int i = 0; i < 5; ++i) {
      CString s;
      s.Format(L"Tab %d", i);
      m_tab.InsertItem(i, s);
    }
    // Tabs 1 and 3 stay disabled.
    for (int i : {0, 2, 4}) m_tab.EnableTab(i, TRUE);
    m_tab.SetCurSel(0);
    m_tab.CreateTabFonts();
    testsupport::PumpPending();
  }
  void TearDown() override { m_tab.DestroyWindow(); }

  // Each arrow key is expected to be consumed, even at either end where the selection does not
  // move.
  void Key(UINT nKey) { EXPECT_TRUE(ctest::Deliver(m_tab.m_hWnd, WM_KEYDOWN, nKey, 1)) << "always consumed"; }
  // The real cursor is placed at the tab's centre as well, since the control may hit-test the
  // cursor position rather than only the message's point. Both button-down and button-up are sent.
  void ClickTab(int nTab) {
    RECT rc;
    m_tab.GetItemRect(nTab, &rc);
    POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    POINT ptScreen = pt;
    m_tab.ClientToScreen(&ptScreen);
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    m_tab.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    m_tab.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    testsupport::PumpPending();
  }

  ctest::CHostDlg& m_host = ctest::Host();
  CMyTabCtrl m_tab;
};

// The selection moves 0 to 2 to 4, then back 4 to 2 to 0, for four changes. The presses at either
// end change nothing and are not counted.
TEST_F(TabCtrl, ArrowKeysSkipDisabledTabs) {
  Key(VK_RIGHT);
  EXPECT_EQ(m_tab.GetCurSel(), 2);
  Key(VK_RIGHT);
  EXPECT_EQ(m_tab.GetCurSel(), 4);
  Key(VK_RIGHT);  // past the last enabled tab
  EXPECT_EQ(m_tab.GetCurSel(), 4);
  Key(VK_LEFT);
  Key(VK_LEFT);
  EXPECT_EQ(m_tab.GetCurSel(), 0);
  Key(VK_LEFT);  // before the first
  EXPECT_EQ(m_tab.GetCurSel(), 0);
  EXPECT_EQ(m_host.m_nSelChanges, 4);
}

// The cursor resting over disabled tab 1 must not stop the keyboard from moving to tab 2.
TEST_F(TabCtrl, KeyboardSelectionDoesNotDependOnWhereTheMouseRests) {
  RECT rc;
  m_tab.GetItemRect(1, &rc);
  POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  m_tab.ClientToScreen(&pt);
  ::SetCursorPos(pt.x, pt.y);  // over a disabled tab
  Key(VK_RIGHT);
  EXPECT_EQ(m_tab.GetCurSel(), 2);
}

TEST_F(TabCtrl, ClickOnADisabledTabLeavesTheSelection) {
  ClickTab(1);
  EXPECT_EQ(m_tab.GetCurSel(), 0);
  ClickTab(2);
  EXPECT_EQ(m_tab.GetCurSel(), 2);
  m_tab.EnableTab(1, TRUE);
  ClickTab(1);
  EXPECT_EQ(m_tab.GetCurSel(), 1);
}

// The host answers the selection-changing notification with m_nSelChangingAnswer. A nonzero answer
// refuses the change, so SelectTab returns false and the selection stays. Only the allowed change
// is counted.
TEST_F(TabCtrl, ParentMayRefuseASelection) {
  m_host.m_nSelChangingAnswer = -1;
  EXPECT_FALSE(m_tab.SelectTab(2));
  EXPECT_EQ(m_tab.GetCurSel(), 0);
  m_host.m_nSelChangingAnswer = 0;
  EXPECT_TRUE(m_tab.SelectTab(2));
  EXPECT_EQ(m_tab.GetCurSel(), 2);
  EXPECT_EQ(m_host.m_nSelChanges, 1);
}

// Asking about a tab past the count answers false, and EnableTab on one is ignored.
// GetNextEnabledTab skips disabled tab 1 and returns -1 past the last enabled tab.
TEST_F(TabCtrl, EnableFlagsGrowWithTheTabsAndStopAtTheCount) {
  EXPECT_FALSE(m_tab.IsTabEnabled(3));
  EXPECT_FALSE(m_tab.IsTabEnabled(9));
  m_tab.EnableTab(9, TRUE);  // no such tab
  EXPECT_FALSE(m_tab.IsTabEnabled(9));
  EXPECT_EQ(m_tab.GetNextEnabledTab(0), 2);
  EXPECT_EQ(m_tab.GetNextEnabledTab(4), -1);
}

// Giving a tab a marker puts "_" before its text, but not on text that already starts with it. The
// marker arrays grow to the tab count, 5, and ignore tab 7. A tab without a marker has a null
// brush. Tab -1 clears both arrays while the "_" stays.
TEST_F(TabCtrl, MarkersMakeRoomOnceAndAreClearedTogether) {
  m_tab.SetTabMarkerColors(0, RGB(255, 0, 0), RGB(1, 1, 1), RGB(0, 0, 255), RGB(2, 2, 2), -1, -1);
  m_tab.SetTabMarkerColors(2, RGB(0, 255, 0), RGB(3, 3, 3), -1, -1, -1, -1);
  m_tab.SetItemText(4, L"_Own");
  m_tab.SetTabMarkerColors(4, RGB(0, 255, 0), RGB(3, 3, 3), -1, -1, -1, -1);
  m_tab.SetTabMarkerColors(7, RGB(0, 255, 0), RGB(3, 3, 3), -1, -1, -1, -1);  // no such tab
  EXPECT_STREQ(m_tab.GetItemText(0), L"_Tab 0");
  EXPECT_STREQ(m_tab.GetItemText(4), L"_Own");
  ASSERT_EQ(m_tab.m_arrMarkers.size(), 5u);
  EXPECT_EQ(m_tab.m_arrMarkers[0]->m_clr2, RGB(0, 0, 255));
  EXPECT_FALSE(m_tab.m_arrMarkers[1]->m_pBrush1);
  // Colours are shared out alternately: the first marker takes the first and third colour, the
  // second marker the second and fourth.
  EXPECT_EQ(m_tab.m_arrMarkers2[0]->m_clr1, RGB(1, 1, 1));
  m_tab.SetTabMarkerColors(-1, 0, 0, 0, 0, 0, 0);
  EXPECT_TRUE(m_tab.m_arrMarkers.empty());
  EXPECT_TRUE(m_tab.m_arrMarkers2.empty());
  EXPECT_STREQ(m_tab.GetItemText(0), L"_Tab 0");
}

TEST_F(TabCtrl, TwoColourMarkerIsSplitFromBottomLeftToTopRight) {
  m_tab.SetTabMarkerColors(1, RGB(255, 0, 0), RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 0, 255), -1, -1);
  HDC hScreen = ::GetDC(nullptr);
  HDC hMem = ::CreateCompatibleDC(hScreen);
  HBITMAP hBmp = ::CreateCompatibleBitmap(hScreen, 120, 40);
  HGDIOBJ hOld = ::SelectObject(hMem, hBmp);
  ::SelectObject(hMem, ::GetStockObject(DEFAULT_GUI_FONT));
  RECT rcAll = {0, 0, 120, 40};
  ::FillRect(hMem, &rcAll, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  DRAWITEMSTRUCT dis = {};
  dis.CtlType = ODT_TAB;
  dis.itemID = 1;
  dis.hDC = hMem;
  dis.rcItem = rcAll;
  // DrawItem is called directly on a 120 x 40 white memory bitmap, so the pixels can be read back.
  m_tab.DrawItem(&dis);
  // The marker square: left + 2, half the height of "o", centred vertically.
  SIZE o;
  ::GetTextExtentPoint32W(hMem, L"o", 1, &o);
  const int h = o.cy / 2;
  // For example, if "o" is 13 px high and SM_CXEDGE is 2, then h = 6 and top = 2 + (40 - 2 - 6) /
  // 2 + 1 = 19.
  const int left = 2, top = ::GetSystemMetrics(SM_CXEDGE) + (40 - ::GetSystemMetrics(SM_CXEDGE) - h) / 2 + 1;
  // One pixel inside the top-left corner must be the first colour and one inside the bottom-right
  // the second, which shows the square is split along the diagonal from bottom-left to top-right.
  EXPECT_EQ(::GetPixel(hMem, left + 1, top + 1), RGB(255, 0, 0));
  EXPECT_EQ(::GetPixel(hMem, left + h - 2, top + h - 2), RGB(0, 0, 255));
  ::SelectObject(hMem, hOld);
  ::DeleteObject(hBmp);
  ::DeleteDC(hMem);
  ::ReleaseDC(nullptr, hScreen);
}

TEST_F(TabCtrl, FontsAreMadeFromTheControlFont) {
  LOGFONTW sel = {}, normal = {};
  ASSERT_TRUE(m_tab.m_fontSel.GetLogFont(&sel));
  ASSERT_TRUE(m_tab.m_fontNormal.GetLogFont(&normal));
  EXPECT_EQ(sel.lfWeight, FW_BOLD);
  EXPECT_TRUE(sel.lfItalic);
  EXPECT_EQ(normal.lfWeight, FW_MEDIUM);
  EXPECT_FALSE(normal.lfItalic);
  // The control's own font becomes the selected-tab font, and owner drawing must be on for
  // DrawItem to be used.
  EXPECT_EQ(reinterpret_cast<HFONT>(m_tab.SendMessage(WM_GETFONT)), static_cast<HFONT>(m_tab.m_fontSel));
  EXPECT_TRUE(m_tab.GetStyle() & TCS_OWNERDRAWFIXED);
}

}  // namespace
