// The layout a scaling dialog makes for itself.
#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "controls/LayoutOwner.h"

namespace {

class ScalingOwner : public CWnd, public LayoutOwner {
 public:
  using LayoutOwner::MakeScalingLayout;
};

HWND Child(HWND hParent, int x, int y, int cx, int cy) {
  return ::CreateWindowExW(0, L"STATIC", L"x", WS_CHILD | WS_VISIBLE, x, y, cx, cy, hParent, nullptr, nullptr, nullptr);
}

TEST(LayoutOwner, ScalesByTheClientAreaAndRemakingStartsOver) {
  ctest::CHostDlg& host = ctest::Host();
  ScalingOwner owner;
  // A border makes the client area smaller than the window: the layout must scale by the former.
  ASSERT_TRUE(
      owner.CreateEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 302, 202, host.m_hWnd, nullptr));
  RECT rcClient;
  owner.GetClientRect(&rcClient);
  ASSERT_EQ(rcClient.right, 300);
  HWND hFirst = Child(owner.m_hWnd, 10, 10, 100, 20);
  EXPECT_EQ(owner.m_pLayout, nullptr);

  owner.MakeScalingLayout(&owner);
  ASSERT_NE(owner.m_pLayout, nullptr);
  EXPECT_EQ(owner.m_pLayout->m_pOwner, &owner);
  EXPECT_EQ(owner.m_pLayout->m_nMode, LAYOUT_MODE_SCALE);
  owner.SetWindowPos(static_cast<HWND>(nullptr), 0, 0, 602, 402, SWP_NOMOVE | SWP_NOZORDER);
  owner.m_pLayout->OnSize(SIZE_RESTORED, 600, 400);
  EXPECT_EQ(ctest::ClientRectIn(hFirst, owner.m_hWnd), (RECT{20, 20, 220, 60}));

  // Made again at the new size: the children are recorded where they now are, the later one too.
  HWND hLater = Child(owner.m_hWnd, 300, 200, 100, 40);
  owner.MakeScalingLayout(&owner);
  EXPECT_EQ(owner.m_pLayout->m_nOrigCx, 600);
  EXPECT_EQ(owner.m_pLayout->m_nOrigCy, 400);
  owner.SetWindowPos(static_cast<HWND>(nullptr), 0, 0, 302, 202, SWP_NOMOVE | SWP_NOZORDER);
  owner.m_pLayout->OnSize(SIZE_RESTORED, 300, 200);
  EXPECT_EQ(ctest::ClientRectIn(hFirst, owner.m_hWnd), (RECT{10, 10, 110, 30}));
  EXPECT_EQ(ctest::ClientRectIn(hLater, owner.m_hWnd), (RECT{150, 100, 200, 120}));
  owner.DestroyWindow();
}

}  // namespace
