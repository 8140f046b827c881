// The group box's enabling of its contents and its band, and the quarter-turn context.
#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "controls/CXGroupBox.h"
#include "controls/cdxCRot90DC.h"

namespace {

// A group box disables only the windows lying wholly within its rectangle, itself included.
TEST(GroupBox, EnablesWhatLiesWhollyInside) {
  ctest::CHostDlg& host = ctest::Host();
  CXGroupBox group;
  ASSERT_TRUE(group.Create(L"Group", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 110), &host));
  auto child = [&](int l, int t, int r, int b) {
    return ::CreateWindowExW(0, L"BUTTON", L"x", WS_CHILD | WS_VISIBLE, l, t, r - l, b - t, host.m_hWnd, nullptr,
                             nullptr, nullptr);
  };
  HWND hInside = child(20, 30, 100, 50);
  // Runs from 150 to 250 across the box's right edge at 210, so it only overlaps and must stay
  // enabled.
  HWND hOverlap = child(150, 90, 250, 120);
  // The count of 2 matches the inside child and the box itself.
  EXPECT_EQ(CXGroupBox::EnableGroup(&group, FALSE), 2);
  EXPECT_FALSE(::IsWindowEnabled(hInside));
  EXPECT_FALSE(group.IsWindowEnabled());
  EXPECT_TRUE(::IsWindowEnabled(hOverlap));
  EXPECT_EQ(CXGroupBox::EnableGroup(&group, TRUE), 2);
  EXPECT_TRUE(::IsWindowEnabled(hInside));
  ::DestroyWindow(hInside);
  ::DestroyWindow(hOverlap);
  group.DestroyWindow();
}

TEST(GroupBox, CaptionFromTextOrStringTable) {
  ctest::CHostDlg& host = ctest::Host();
  CXGroupBox group;
  ASSERT_TRUE(group.Create(L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 110), &host));
  group.UpdateWindow();
  // An empty caption leaves a half band of 0 and the frame starting at the top row.
  EXPECT_EQ(group.m_nHalfBand, 0) << "an empty caption has a band of 1";
  EXPECT_EQ(group.m_rcLastFrame.top, 0);
  group.SetCaption(IDS_CT_GROUP);
  EXPECT_STREQ(group.GetWindowText(), L"Group from the string table");
  EXPECT_GT(group.m_nHalfBand, 0);
  // Each setter returns the box, so the calls chain; the caption font must end up bold and italic.
  group.SetCaption(L"Own text")->SetBold(TRUE)->SetItalic();
  LOGFONTW lf = {};
  group.m_fontCaption.GetLogFont(&lf);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_TRUE(lf.lfItalic);
  // A string id of 0 clears the caption.
  group.SetCaption(0U);
  EXPECT_STREQ(group.GetWindowText(), L"");
  group.DestroyWindow();
}

TEST(GroupBox, DisabledFrameAndCaptionAreGrey) {
  ctest::CHostDlg& host = ctest::Host();
  CXGroupBox group;
  ASSERT_TRUE(group.Create(L"Group", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 110), &host));
  // Distinct frame and caption colours, so the pixel check can tell when they give way to grey.
  group.m_clrFrame = RGB(255, 0, 0);
  group.m_clrCaption = RGB(0, 0, 255);
  group.RedrawWindow();
  EXPECT_TRUE(ctest::WindowHasColor(group.m_hWnd, RGB(255, 0, 0)));
  EXPECT_TRUE(ctest::WindowHasColor(group.m_hWnd, RGB(0, 0, 255)));
  group.EnableWindow(FALSE);
  group.RedrawWindow();
  EXPECT_FALSE(ctest::WindowHasColor(group.m_hWnd, RGB(255, 0, 0)));
  EXPECT_FALSE(ctest::WindowHasColor(group.m_hWnd, RGB(0, 0, 255)));
  // Disabled, frame and caption draw in the 3D shadow colour instead.
  EXPECT_TRUE(ctest::WindowHasColor(group.m_hWnd, ::GetSysColor(COLOR_3DSHADOW)));
  group.DestroyWindow();
}

// A 100 x 100 white picture to draw into.
class Picture {
 public:
  // Bitmap selected into a memory DC compatible with the screen, and filled white so black marks
  // can be found.
  Picture() {
    HDC hScreen = ::GetDC(nullptr);
    m_dc.Attach(::CreateCompatibleDC(hScreen));
    m_hBitmap = ::CreateCompatibleBitmap(hScreen, 100, 100);
    ::ReleaseDC(nullptr, hScreen);
    m_hOld = ::SelectObject(m_dc, m_hBitmap);
    RECT rc = {0, 0, 100, 100};
    ::FillRect(m_dc, &rc, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  }
  ~Picture() {
    ::SelectObject(m_dc, m_hOld);
    ::DeleteObject(m_hBitmap);
  }
  CDC m_dc;

 private:
  HBITMAP m_hBitmap;
  HGDIOBJ m_hOld;
};

// Fills the start of the "text" (the first columns of the turned rectangle) black.
void MarkTextStart(int nAngle, const RECT& rc, Picture& pic) {
  // The turned context is drawn into with turned coordinates; m_rcRotated is the rectangle laid
  // along its length.
  cdxCRot90DC turned(&pic.m_dc, rc, nAngle);
  ASSERT_NE(turned.m_pTarget, nullptr);
  RECT start = turned.m_rcRotated;
  EXPECT_EQ(start.right - start.left, rc.bottom - rc.top) << "drawn along the turned length";
  // Marks the first 5 columns of the turned rectangle.
  start.right = start.left + 5;
  ::FillRect(turned, &start, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
}

TEST(QuarterTurnContext, TextStartsAtTheBottomAt90AndAtTheTopAt270) {
  // 20 wide and 50 high, so the turned length is 50.
  const RECT rc = {10, 10, 30, 60};
  {
    Picture pic;
    MarkTextStart(90, rc, pic);
    // At 90 degrees the text starts at the bottom, so row 57, within 5 of the bottom at 60, is
    // black.
    EXPECT_EQ(::GetPixel(pic.m_dc, 20, 57), RGB(0, 0, 0));
    EXPECT_EQ(::GetPixel(pic.m_dc, 20, 12), RGB(255, 255, 255));
    EXPECT_EQ(::GetPixel(pic.m_dc, 20, 70), RGB(255, 255, 255)) << "nothing outside the rectangle";
  }
  {
    Picture pic;
    MarkTextStart(270, rc, pic);
    // At 270 degrees the start is at the top instead, row 12.
    EXPECT_EQ(::GetPixel(pic.m_dc, 20, 12), RGB(0, 0, 0));
    EXPECT_EQ(::GetPixel(pic.m_dc, 20, 57), RGB(255, 255, 255));
  }
}

TEST(QuarterTurnContext, NothingOutsideTheClipBox) {
  Picture pic;
  ::IntersectClipRect(pic.m_dc, 0, 0, 40, 40);
  // The rectangle lies wholly outside the 40 x 40 clip box, so no target is made.
  cdxCRot90DC turned(&pic.m_dc, RECT{50, 50, 70, 90}, 90);
  EXPECT_EQ(turned.m_pTarget, nullptr);
  // Turning (1, 0) one way or the other puts y at 1 or at -1.
  EXPECT_EQ(cdxCRot90DC::Turn({1, 0}, 1).y, 1);
  EXPECT_EQ(cdxCRot90DC::Turn({1, 0}, -1).y, -1);
}

}  // namespace
