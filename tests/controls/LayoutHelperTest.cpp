// Proportional layout of a window's children.
#include <gtest/gtest.h>

#include <memory>

#include "ControlsTestSupport.h"
#include "platform/CComboBox.h"
#include "controls/CLayoutHelper.h"

namespace {

// Each test owns a 300 x 200 window whose layout is told that this size is the original, so every
// resize scales from it.
class LayoutHelper : public ::testing::Test {
 protected:
  void SetUp() override {
    // A borderless child: its client area is its window, 300 x 200.
    ASSERT_TRUE(m_owner.CreateEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, m_host.m_hWnd, nullptr));
    // The original size is set by hand to match the owner rather than measured.
    m_layout.m_pOwner = &m_owner;
    m_layout.m_nOrigCx = 300;
    m_layout.m_nOrigCy = 200;
  }
  void TearDown() override { m_owner.DestroyWindow(); }

  HWND Child(const wchar_t* pszText, int x, int y, int cx, int cy, const wchar_t* pszClass = L"STATIC") {
    return ::CreateWindowExW(0, pszClass, pszText, WS_CHILD | WS_VISIBLE, x, y, cx, cy, m_owner.m_hWnd, nullptr,
                             nullptr, nullptr);
  }
  void Resize(int cx, int cy, UINT nType = SIZE_RESTORED) {
    // The window is resized first and OnSize called directly afterwards; nType lets a test pass
    // SIZE_MINIMIZED.
    m_owner.SetWindowPos(static_cast<HWND>(nullptr), 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
    m_layout.OnSize(nType, cx, cy);
  }
  // Gives the child's rectangle in the owner's client coordinates.
  RECT In(HWND h) { return ctest::ClientRectIn(h, m_owner.m_hWnd); }

  ctest::CHostDlg& m_host = ctest::Host();
  CWnd m_owner;
  CLayoutHelper m_layout;
};

TEST_F(LayoutHelper, ScalesPositionAndSizeTruncatingEach) {
  HWND h = Child(L"x", 10, 10, 101, 21);
  ASSERT_TRUE(m_layout.AddAllChildren());
  Resize(450, 300);
  // With a factor of 450 / 300 = 1.5, x 10 becomes 15, width 101 becomes 151.5 and is cut to 151,
  // and height 21 becomes 31.5 and is cut to 31.
  EXPECT_EQ(In(h), (RECT{15, 15, 15 + 151, 15 + 31}));
  Resize(200, 100);
  RECT rc = In(h);  // 10 x 2/3 = 6.67 -> 6; 101 x 2/3 = 67.3 -> 67
  // Height 21 x 100 / 200 = 10.5 is cut to 10, and top 10 x 1/2 = 5.
  EXPECT_EQ(rc, (RECT{6, 5, 6 + 67, 5 + 10}));
}

TEST_F(LayoutHelper, LeavesGroupLinesAndMinimisedOwnersAlone) {
  // Only the exact text CGroupLine is skipped; the lower-case copy is registered, so the match is
  // case-sensitive.
  HWND hLine = Child(L"CGroupLine", 10, 50, 100, 2);
  HWND hOther = Child(L"cgroupline", 10, 60, 100, 2);
  // A child of zero width is registered, but the expectation below leaves it unmoved.
  HWND hFlat = Child(L"flat", 10, 70, 0, 10);
  m_layout.AddAllChildren();
  CLayoutEntry e;
  EXPECT_FALSE(m_layout.GetControlLayout(CWnd::FromHandle(hLine), e));
  EXPECT_TRUE(m_layout.GetControlLayout(CWnd::FromHandle(hOther), e));
  EXPECT_TRUE(m_layout.GetControlLayout(CWnd::FromHandle(hFlat), e)) << "registered, never moved";
  // A minimised resize moves nothing: hOther keeps x 10.
  Resize(600, 400, SIZE_MINIMIZED);
  EXPECT_EQ(In(hOther).left, 10);
  Resize(600, 400);
  EXPECT_EQ(In(hLine), (RECT{10, 50, 110, 52}));
  // Doubling both sizes takes (10, 60) and 100 x 2 to (20, 120) and 200 x 4.
  EXPECT_EQ(In(hOther), (RECT{20, 120, 220, 124}));
  EXPECT_EQ(In(hFlat), (RECT{10, 70, 10, 80}));
  EXPECT_TRUE(m_layout.RemoveControl(CWnd::FromHandle(hOther)));
  // The entry is already gone, so a second removal reports failure.
  EXPECT_FALSE(m_layout.RemoveControl(CWnd::FromHandle(hOther)));
}

TEST_F(LayoutHelper, ComboBoxCountsWithItsOpenList) {
  CComboBox combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 110, 110), &m_owner, 5));
  RECT rcDrop = {};
  combo.GetDroppedControlRect(&rcDrop);
  const RECT rcClosed = In(combo.m_hWnd);
  ASSERT_TRUE(m_layout.AddControl(&combo));
  CLayoutEntry e;
  ASSERT_TRUE(m_layout.GetControlLayout(&combo, e));
  // Added through a CComboBox object, the recorded bottom is extended by the height of the dropped
  // list.
  EXPECT_EQ(e.m_rcCtrl.bottom, rcClosed.bottom + (rcDrop.bottom - rcDrop.top));
  // A plain window object over a combo box is not counted that way.
  CLayoutHelper plain;
  plain.m_pOwner = &m_owner;
  HWND hOther = Child(L"", 120, 10, 100, 100, L"COMBOBOX");
  ASSERT_TRUE(plain.AddControl(CWnd::FromHandle(hOther)));
  ASSERT_TRUE(plain.GetControlLayout(CWnd::FromHandle(hOther), e));
  EXPECT_EQ(e.m_rcCtrl.bottom, In(hOther).bottom);
  combo.DestroyWindow();
}

TEST_F(LayoutHelper, ShownScrollBarDoesNotCountAsLostSpace) {
  m_owner.ModifyStyle(0, WS_VSCROLL, SWP_FRAMECHANGED);
  ::ShowScrollBar(m_owner.m_hWnd, SB_VERT, TRUE);
  RECT rcClient;
  m_owner.GetClientRect(&rcClient);
  // Showing the scroll bar shrinks the client area below 300.
  ASSERT_LT(rcClient.right, 300);
  RECT rc;
  CLayoutHelper::GetLayoutClientRect(&m_owner, rc);
  // GetLayoutClientRect still reports 300, so the child at x 100 lands at 200 when the width
  // doubles to 600.
  EXPECT_EQ(rc.right, 300);
  HWND h = Child(L"x", 100, 10, 50, 10);
  m_layout.AddAllChildren();
  Resize(600, 200);
  EXPECT_EQ(In(h).left, 200);
}

TEST_F(LayoutHelper, ConstraintsApplyAfterScaling) {
  struct Case {
    DWORD dwFlags;
    std::vector<std::pair<int, int>> params;  // index, value
    RECT expected;                            // after 300 x 200 -> 600 x 400 of (10,10)-(110,30)
  };
  // Plain scaling gives (20,20)-(220,60). Max width 120 stops the right edge at 140. Fix left 5
  // keeps the scaled width of 200. Fix right 10 puts the right edge at 600 - 10 = 590. Keep aspect
  // leaves a width of 80 beside the height of 40. Centre 150 puts the middle at 300.
  const Case cases[] = {
      {0, {}, {20, 20, 220, 60}},
      {LAYOUT_MAX_WIDTH, {{1, 120}}, {20, 20, 140, 60}},
      {LAYOUT_FIX_LEFT, {{9, 5}}, {5, 20, 205, 60}},
      {LAYOUT_FIX_RIGHT, {{11, 10}}, {20, 20, 590, 60}},
      {LAYOUT_KEEP_ASPECT, {{4, 2000}}, {20, 20, 100, 60}},
      {LAYOUT_CENTER_X, {{17, 150}}, {200, 20, 400, 60}},
  };
  for (const Case& c : cases) {
    HWND h = Child(L"x", 10, 10, 100, 20);
    CLayoutEntry e;
    e.m_dwFlags = c.dwFlags;
    for (auto [i, v] : c.params) e.m_params[static_cast<size_t>(i)] = v;
    ASSERT_TRUE(m_layout.SetControlLayout(CWnd::FromHandle(h), e));
    Resize(600, 400);
    EXPECT_EQ(In(h), c.expected) << std::hex << c.dwFlags;
    m_layout.RemoveControl(CWnd::FromHandle(h));
    ::DestroyWindow(h);
    // Shrinking back to 300 x 200 lets the next case's child scale from the original size again.
    Resize(300, 200);
  }
}

}  // namespace
