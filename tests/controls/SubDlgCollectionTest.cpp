// The tab pages of a tab control: made, placed, shown one at a time, taken out, freed.
#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "controls/CSubDlgCollection.h"

namespace {

// Counts live CCountedPage objects, so the tests can check that the collection deletes every page
// it holds.
int g_nPagesAlive = 0;

class CCountedPage : public CDialog {
 public:
  CCountedPage() { ++g_nPagesAlive; }
  ~CCountedPage() override { --g_nPagesAlive; }
};

class SubDlgCollection : public ::testing::Test {
 protected:
  void SetUp() override {
    g_nPagesAlive = 0;
    // Heap-allocated so a test can delete it early and set it to null; TearDown's delete of null
    // then does nothing.
    m_pPages = new CSubDlgCollection();
    // The page area: 20,30 in the host's client area, 200 x 120.
    POINT pt = {20, 30};
    m_host.ClientToScreen(&pt);
    // m_rcDisplay is kept in screen coordinates. The host client point 20,30 is converted before
    // the 200 x 120 area is set.
    m_pPages->m_rcDisplay = {pt.x, pt.y, pt.x + 200, pt.y + 120};
  }
  void TearDown() override { delete m_pPages; }

  // AddPage takes ownership of the page. Its result is not checked here; the failure case is
  // tested separately.
  CDialog* Add(UINT nTemplate = IDD_CT_SMALLPAGE) {
    auto* p = new CCountedPage();
    m_pPages->AddPage(p, nTemplate, &m_host);
    return p;
  }
  RECT In(CDialog* p) { return ctest::ClientRectIn(p->m_hWnd, m_host.m_hWnd); }

  ctest::CHostDlg& m_host = ctest::Host();
  CSubDlgCollection* m_pPages = nullptr;
};

TEST_F(SubDlgCollection, PlacesPagesAtTheCornerOrCentred) {
  CDialog* pCorner = Add();
  EXPECT_EQ(In(pCorner).left, 20);
  EXPECT_EQ(In(pCorner).top, 30);
  EXPECT_FALSE(pCorner->IsWindowVisible()) << "added pages stay hidden";
  m_pPages->m_bCenter = true;
  CDialog* pSmall = Add();
  const RECT rcSmall = In(pSmall);
  const int w = rcSmall.right - rcSmall.left, h = rcSmall.bottom - rcSmall.top;
  // Centring offsets by half the spare room. With a width of 180 in the 200 area, left is 20 + 10
  // = 30.
  EXPECT_EQ(rcSmall.left, 20 + (200 - w) / 2);
  EXPECT_EQ(rcSmall.top, 30 + (120 - h) / 2);
  CDialog* pBig = Add(IDD_CT_BIGPAGE);  // larger than the area: overhangs on both sides
  const RECT rcBig = In(pBig);
  EXPECT_LT(rcBig.left, 20);
  // A page wider than the area gets a negative offset of half the excess, so it overhangs equally
  // on both sides.
  EXPECT_EQ(20 - rcBig.left, (rcBig.right - rcBig.left - 200) / 2);
}

TEST_F(SubDlgCollection, ShowsOnePageAtATime) {
  CDialog* p0 = Add();
  CDialog* p1 = Add();
  // ShowPage returns true only when the shown page changes. With nothing shown, -1 picks page 0.
  // An index already shown, or past the count, returns false and keeps m_nCurrent.
  EXPECT_TRUE(m_pPages->ShowPage(-1)) << "no page yet: page 0";
  EXPECT_EQ(m_pPages->m_nCurrent, 0);
  EXPECT_TRUE(p0->IsWindowVisible());
  EXPECT_FALSE(m_pPages->ShowPage(0)) << "already shown";
  EXPECT_TRUE(m_pPages->ShowPage(1));
  EXPECT_FALSE(p0->IsWindowVisible());
  EXPECT_TRUE(p1->IsWindowVisible());
  EXPECT_FALSE(m_pPages->ShowPage(2));
  EXPECT_EQ(m_pPages->m_nCurrent, 1);
  RECT rc = {5, 6, 105, 56};
  // MoveAllPages places every page, hidden or shown, at a rectangle in the host's client
  // coordinates.
  m_pPages->MoveAllPages(rc);
  EXPECT_EQ(In(p0), rc);
  EXPECT_EQ(In(p1), rc);
}

TEST_F(SubDlgCollection, RemovingFromTheFrontKeepsOrForgetsTheShownIndex) {
  CDialog* pages[3] = {Add(), Add(), Add()};
  m_pPages->ShowPage(1);
  // RemovePage hands the page back with its window intact and the caller must delete it. With page
  // 1 shown, removing page 0 leaves m_nCurrent at 1, which now indexes the former page 2.
  CDialog* pOut = m_pPages->RemovePage(0);
  EXPECT_EQ(pOut, pages[0]);
  EXPECT_EQ(m_pPages->m_nCurrent, 1) << "now names the former page 2";
  EXPECT_TRUE(pOut->IsWindow()) << "the caller owns it, window and all";
  delete pOut;
  EXPECT_EQ(m_pPages->RemovePage(2), nullptr);
  m_pPages->ShowPage(1);
  // Now two pages remain and index 1 is shown. Removing page 0 leaves one page, and m_nCurrent
  // becomes -1.
  delete m_pPages->RemovePage(0);
  EXPECT_EQ(m_pPages->m_nCurrent, -1);
  delete m_pPages->RemovePage(0);
  EXPECT_FALSE(m_pPages->ShowPage(-1)) << "nothing left";
}

TEST_F(SubDlgCollection, KeepsAFailedPageAndFreesWhatItHolds) {
  Add();
  // A template that cannot be created still leaves the page in the collection, so the count is 2.
  // A null page is refused and not counted.
  EXPECT_FALSE(m_pPages->AddPage(new CCountedPage(), 9999, &m_host));
  EXPECT_EQ(m_pPages->GetPageCount(), 2);
  EXPECT_FALSE(m_pPages->AddPage(nullptr, IDD_CT_SMALLPAGE, &m_host));
  EXPECT_FALSE(m_pPages->ShowPage(1)) << "the failed page has no window";
  HWND hFirst = m_pPages->m_arrPages[0]->m_hWnd;
  // Deleting the collection deletes every held page, including the one with no window, and
  // destroys the first page's window.
  delete m_pPages;
  m_pPages = nullptr;
  EXPECT_EQ(g_nPagesAlive, 0);
  EXPECT_FALSE(::IsWindow(hFirst));
}

}  // namespace
