// The hover tip: its lines, its place inside the bounding window, and that it never
// takes the activation.
#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "controls/CTipWnd.h"

namespace {

// Tabs and carriage returns are dropped, and trailing lines holding only spaces vanish. A blank
// line ends the splitting: the rest is kept as one last line, starting with the newline that
// followed it. An empty text leaves the vector as it was.
TEST(TipLines, SplitAtLineBreaks) {
  struct Case {
    const wchar_t* pszText;
    std::vector<std::wstring> lines;
  };
  const Case cases[] = {
      {L"One line", {L"One line"}},
      {L"First\nSecond", {L"First", L"Second"}},
      {L"Tabs\tand\r\nreturns", {L"Tabsand", L"returns"}},
      {L"Trailing\n \n\n  ", {L"Trailing"}},
      {L"Text\n\nclosing remark\nend", {L"Text", L"\nclosing remark\nend"}},
  };
  for (const Case& c : cases) {
    std::vector<CString> lines;
    CTipWnd::SplitLines(c.pszText, lines);
    std::vector<std::wstring> got;
    for (const CString& s : lines) got.push_back(s.str());
    EXPECT_EQ(got, c.lines) << c.pszText;
  }
  std::vector<CString> kept = {L"kept"};
  CTipWnd::SplitLines(L"", kept);
  ASSERT_EQ(kept.size(), 1u) << "an empty text keeps the previous lines";
}

class TipWnd : public ::testing::Test {
 protected:
  void SetUp() override {
    // The host's screen rectangle is the default bounding window for every placement check.
    ASSERT_TRUE(m_tip.Create(&m_host));
    ::GetWindowRect(m_host.m_hWnd, &m_rcHost);
  }
  void TearDown() override { m_tip.DestroyWindow(); }
  RECT TipRect() { return ctest::ScreenRect(m_tip.m_hWnd); }
  POINT ClientOf(int xScreen, int yScreen) {
    POINT pt = {xScreen, yScreen};
    m_host.ScreenToClient(&pt);
    return pt;
  }

  ctest::CHostDlg& m_host = ctest::Host();
  CTipWnd m_tip;
  RECT m_rcHost;
};

// With the TRUE flag only the text is taken and nothing is shown. Before the first paint the size
// lacks the side margins; once shown, the width grows by exactly twice m_nMarginX.
TEST_F(TipWnd, MeasuresOnlyAfterItsFirstPaint) {
  m_tip.ShowTip(L"Some help\nwith two lines", 0, TRUE, 0, 0);
  EXPECT_FALSE(m_tip.IsWindowVisible()) << "text only: nothing shown";
  const SIZE before = m_tip.GetTipSize();
  m_tip.ShowTip(L"Some help\nwith two lines", 0, FALSE, 20, 60);
  const SIZE after = m_tip.GetTipSize();
  EXPECT_GT(m_tip.m_nMarginX, 0);
  EXPECT_EQ(after.cx - before.cx, 2 * m_tip.m_nMarginX);
  EXPECT_EQ(after.cx, m_tip.m_sizeTip.cx);
  EXPECT_EQ(after.cy, m_tip.m_sizeTip.cy);
}

// Points are given in host client coordinates. With TIP_ABOVE, the tip's left edge is at the point
// and its bottom edge on it.
TEST_F(TipWnd, StandsAboveThePointWithTheAboveFlag) {
  m_tip.m_nTipStyle = CTipWnd::TIP_ABOVE;
  POINT pt = ClientOf(m_rcHost.left + 50, m_rcHost.top + 200);
  m_tip.ShowTip(L"Help", 0, FALSE, pt.x, pt.y);
  RECT rc = TipRect();
  EXPECT_EQ(rc.left, m_rcHost.left + 50);
  EXPECT_EQ(rc.bottom, m_rcHost.top + 200);
  EXPECT_TRUE(m_tip.IsWindowVisible());
}

TEST_F(TipWnd, StaysInsideTheBoundingWindow) {
  m_tip.m_nTipStyle = CTipWnd::TIP_ABOVE;
  // Right of the right edge: its right edge goes on the window's.
  POINT pt = ClientOf(m_rcHost.right - 5, m_rcHost.top + 200);
  m_tip.ShowTip(L"A rather long help text for the right edge", 0, FALSE, pt.x, pt.y);
  EXPECT_EQ(TipRect().right, m_rcHost.right);
  // Taller than the room above the point: moved down into the window.
  pt = ClientOf(m_rcHost.left + 10, m_rcHost.top + 3);
  // Three lines do not fit in the 3 px above the point, so the tip's top is clamped to the host's
  // top.
  m_tip.ShowTip(L"One\nTwo\nThree", 0, FALSE, pt.x, pt.y);
  EXPECT_EQ(TipRect().top, m_rcHost.top);
  // Another bounding window.
  CWnd small;
  small.CreateEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 100, 100, 200, 100, m_host.m_hWnd, nullptr);
  m_tip.m_pClampWnd = &small;
  // Client point 0,0 lies outside the child window at 100,100, so clamping to m_pClampWnd moves
  // the tip to that window's top-left corner.
  m_tip.ShowTip(L"Bounded", 0, FALSE, 0, 0);
  RECT rcSmall = ctest::ScreenRect(small.m_hWnd);
  EXPECT_EQ(TipRect().left, rcSmall.left);
  EXPECT_EQ(TipRect().top, rcSmall.top);
  m_tip.m_pClampWnd = nullptr;
  small.DestroyWindow();
}

TEST_F(TipWnd, HidingPointStillTakesTheText) {
  m_tip.ShowTip(L"Shown", 7, FALSE, 30, 30);
  ASSERT_TRUE(m_tip.IsWindowVisible());
  // A point of -1,-1 hides the tip but still stores the text and its two lines.
  m_tip.ShowTip(L"Hidden\ntext", 0, FALSE, -1, -1);
  EXPECT_FALSE(m_tip.IsWindowVisible());
  EXPECT_STREQ(m_tip.m_strTip, L"Hidden\ntext");
  EXPECT_EQ(m_tip.m_arrLines.size(), 2u);
  // An empty text reuses the stored lines and shows them at the new point.
  m_tip.ShowTip(L"", 0, FALSE, 40, 40);  // an empty text shows the previous lines
  EXPECT_TRUE(m_tip.IsWindowVisible());
  EXPECT_EQ(m_tip.m_arrLines.size(), 2u);
  // HideTip also resets the last point and the data value given with the text.
  m_tip.HideTip();
  EXPECT_FALSE(m_tip.IsWindowVisible());
  EXPECT_EQ(m_tip.m_ptLast.x, 0);
  EXPECT_EQ(m_tip.m_dwData, 0u);
}

// Showing the tip must leave the host active and the edit focused.
TEST_F(TipWnd, NeverTakesTheActivationOrTheFocus) {
  CWnd edit;
  edit.CreateEx(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 10, 10, 80, 20, m_host.m_hWnd, nullptr);
  edit.SetFocus();
  m_tip.ShowTip(L"Help", 0, FALSE, 20, 60);
  testsupport::PumpPending();
  EXPECT_EQ(::GetActiveWindow(), m_host.m_hWnd);
  EXPECT_EQ(::GetFocus(), edit.m_hWnd);
  edit.DestroyWindow();
}

}  // namespace
