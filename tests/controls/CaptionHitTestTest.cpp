// Whether the cursor rests on a caption's drawn text, for every form of the test.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ControlsTestSupport.h"
#include "controls/CMyButton.h"
#include "controls/CMyStatic.h"
#include "controls/CaptionHitTest.h"

namespace {

// Builds captions inside the shared host and asks IsCursorOverCaption about points relative to
// each control's screen rectangle.
class CaptionHitTest : public ::testing::Test {
 protected:
  // The host outlives every test, so each created control is destroyed here or it would stay in
  // the host for later tests.
  void TearDown() override {
    for (auto& p : m_owned) p->DestroyWindow();
  }

  template <class T>
  T* Make(const wchar_t* pszText, DWORD dwStyle, int x, int y, int cx, int cy) {
    // Each control is owned by m_owned and handed back as a raw pointer; all share the id 0xFFFF.
    auto p = std::make_unique<T>();
    p->Create(pszText, WS_CHILD | WS_VISIBLE | dwStyle, CRect(x, y, x + cx, y + cy), &m_host, 0xFFFF);
    // The stock GUI font is set so that TextSize measures the same font the control draws with.
    p->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    T* raw = p.get();
    m_owned.push_back(std::move(p));
    return raw;
  }
  static SIZE TextSize(CWnd* pCtrl) {
    HDC hDC = ::GetDC(pCtrl->m_hWnd);
    // Measures with the control's own font in its own DC, restoring the old font before the DC
    // goes back.
    HGDIOBJ hOld = ::SelectObject(hDC, reinterpret_cast<HFONT>(pCtrl->SendMessage(WM_GETFONT)));
    const CString str = pCtrl->GetWindowText();
    SIZE s = {0, 0};
    ::GetTextExtentPoint32W(hDC, str, str.GetLength(), &s);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(pCtrl->m_hWnd, hDC);
    return s;
  }
  // The test at a point given relative to the control's window (screen) rectangle.
  static BOOL Hit(CWnd* pCtrl, int dx, int dy, UINT nFlags) {
    RECT rc;
    pCtrl->GetWindowRect(&rc);
    // GetWindowRect is in screen coordinates, so the point passed on is a screen point too.
    POINT pt = {rc.left + dx, rc.top + dy};
    RECT rcOut = {};
    return IsCursorOverCaption(pCtrl, pt, &rcOut, nFlags);
  }

  ctest::CHostDlg& m_host = ctest::Host();
  std::vector<std::unique_ptr<CWnd>> m_owned;
};

TEST_F(CaptionHitTest, StaticTextFollowsItsAlignment) {
  CMyStatic* pLeft = Make<CMyStatic>(L"Picture Size", SS_LEFT, 10, 10, 220, 16);
  CMyStatic* pRight = Make<CMyStatic>(L"Picture Size", SS_RIGHT, 10, 30, 220, 16);
  CMyStatic* pCenter = Make<CMyStatic>(L"Picture Size", SS_CENTER, 10, 50, 220, 16);
  CMyStatic* pUpright = Make<CMyStatic>(L"Upright", SS_LEFT, 240, 10, 16, 150);
  CMyStatic* pUprightEnd = Make<CMyStatic>(L"Upright", SS_RIGHT, 260, 10, 16, 150);
  // All three horizontal captions share one text, so one width and height serve them; wUp is the
  // length of the upright text.
  const int w = TextSize(pLeft).cx, h = TextSize(pLeft).cy, wUp = TextSize(pUpright).cx;
  struct Case {
    CWnd* pCtrl;
    int dx, dy;
    UINT nFlags;
    BOOL bHit;
    const char* pszWhat;
  };
  // Rows 0 and h + 1 separate the two forms: the caption form covers rows 0 to h - 3, the lowered
  // form rows 2 to h + 1.
  const Case cases[] = {
      {pLeft, 3, 4, 0, TRUE, "on the text"},
      {pLeft, w + 30, 4, 0, FALSE, "past the text"},
      {pLeft, 3, 0, 0, TRUE, "top row of the caption form"},
      {pLeft, 3, 0, kCaptionLowered, FALSE, "the lowered form starts 2 px down"},
      {pLeft, 3, h + 1, 0, FALSE, "the caption form is 2 px less than the text high"},
      {pLeft, 3, h + 1, kCaptionLowered, TRUE, "the lowered form is as high as the text, 2 px down"},
      {pRight, 3, 4, 0, FALSE, "right-aligned: not at the left"},
      {pRight, 216, 4, 0, TRUE, "right-aligned: at the right"},
      {pCenter, 3, 4, kCaptionLowered, FALSE, "centred: not at the left"},
      {pCenter, 110, 4, kCaptionLowered, TRUE, "centred: in the middle"},
      {pCenter, 217, 4, kCaptionLowered, FALSE, "centred: not at the right"},
      {pUpright, 4, 3, 0, TRUE, "upright text starts at the top"},
      {pUpright, 4, wUp + 30, 0, FALSE, "and ends with its length"},
      {pUprightEnd, 4, 3, 0, FALSE, "upright right-aligned: not at the top"},
      {pUprightEnd, 4, 146, 0, TRUE, "upright right-aligned: at the bottom"},
      {pLeft, 200, 4, kCaptionWholeRect, TRUE, "the whole window counts"},
  };
  for (const Case& c : cases) EXPECT_EQ(Hit(c.pCtrl, c.dx, c.dy, c.nFlags), c.bHit) << c.pszWhat;

  // Hiding only matters when kCaptionVisibleOnly asks for it.
  pLeft->ShowWindow(SW_HIDE);
  EXPECT_FALSE(Hit(pLeft, 3, 4, kCaptionVisibleOnly)) << "hidden";
  EXPECT_TRUE(Hit(pLeft, 3, 4, 0)) << "hidden, visibility not tested";
  // With the text empty nothing can be hit, even where the text stood before.
  pRight->SetWindowText(L"");
  EXPECT_FALSE(Hit(pRight, 216, 4, kCaptionLowered)) << "no text to rest on";
}

TEST_F(CaptionHitTest, ButtonCaptionStartsPastTheBox) {
  CMyButton* pBox = Make<CMyButton>(L"Time Stamp", BS_AUTOCHECKBOX, 10, 80, 200, 16);
  // A 40-pixel-high check box, to see how kCaptionNarrowButton shrinks the height.
  CMyButton* pTall = Make<CMyButton>(L"Time Stamp", BS_AUTOCHECKBOX, 10, 100, 200, 40);
  // Where the themed paint put the caption: past the box.
  for (CMyButton* p : {pBox, pTall}) {
    RECT rc;
    p->GetClientRect(&rc);
    // Set by hand to the rectangle the paint code would store: 17 pixels past the box and 2 down,
    // reaching the right and bottom edges.
    p->m_rcCaption = {rc.left + 17, rc.top + 2, rc.right, rc.bottom};
  }
  const int w = TextSize(pBox).cx;
  struct Case {
    CWnd* pCtrl;
    int dx, dy;
    UINT nFlags;
    BOOL bHit;
    const char* pszWhat;
  };
  // The lowered form ends at 17 + w, so 17 + w + 10 lies past the text.
  const Case cases[] = {
      {pBox, 5, 6, 0, TRUE, "caption form: the text from the left edge"},
      {pBox, 5, 6, kCaptionCheckBoxOffset, FALSE, "with the offset the box does not count"},
      {pBox, 20, 6, kCaptionCheckBoxOffset, TRUE, "but the text past it does"},
      {pBox, 5, 6, kCaptionLowered, FALSE, "lowered: the box does not count"},
      {pBox, 20, 6, kCaptionLowered, TRUE, "lowered: the text does"},
      {pBox, 17 + w + 10, 6, kCaptionLowered, FALSE, "lowered: past the text"},
      {pTall, 20, 4, kCaptionLowered, TRUE, "a tall button keeps its height"},
      {pTall, 20, 4, kCaptionLowered | kCaptionNarrowButton, FALSE, "narrowed to the text height"},
      {pTall, 20, 22, kCaptionLowered | kCaptionNarrowButton, TRUE, "its middle still counts"},
  };
  for (const Case& c : cases) EXPECT_EQ(Hit(c.pCtrl, c.dx, c.dy, c.nFlags), c.bHit) << c.pszWhat;
}

}  // namespace
