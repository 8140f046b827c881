// The colour chooser: what a click or a key chooses is what is drawn there, at every size.
#include <gtest/gtest.h>

#include <vector>

#include "ControlsTestSupport.h"
#include "controls/CColorPickerCtrl.h"

namespace {

// Control id the host filters on when recording commands.
constexpr UINT kPickerId = 1152;

// Host subclass procedure: records each WM_COMMAND from the picker into the vector given as
// reference data, then passes the message on so the host still handles it.
LRESULT CALLBACK RecordCommands(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
  if (m == WM_COMMAND && LOWORD(w) == kPickerId) reinterpret_cast<std::vector<WPARAM>*>(ref)->push_back(w);
  return ::DefSubclassProc(h, m, w, l);
}

// Linear search of the palette by hexagon coordinates q and r; -1 when no cell has them.
int FindCell(int q, int r) {
  const auto& cells = CColorPickerCtrl::Cells();
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i].q == q && cells[i].r == r) return static_cast<int>(i);
  return -1;
}

class ColorPicker : public ::testing::Test {
 protected:
  // Installed for every test so that m_commands shows whether a click or a key notified the host,
  // and removed again since the host is shared.
  void SetUp() override {
    ::SetWindowSubclass(m_host.m_hWnd, RecordCommands, 78, reinterpret_cast<DWORD_PTR>(&m_commands));
  }
  void TearDown() override {
    ::RemoveWindowSubclass(m_host.m_hWnd, RecordCommands, 78);
    if (m_picker.m_hWnd) m_picker.DestroyWindow();
  }

  void Make(int nMode, int cx, int cy) {
    // A picker left from an earlier Make in the same test is destroyed first, so modes and sizes
    // can change within a test.
    if (m_picker.m_hWnd) m_picker.DestroyWindow();
    ASSERT_TRUE(m_picker.Create(CColorPickerCtrl::kClassName, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                                CRect(8, 8, 8 + cx, 8 + cy), &m_host, kPickerId));
    // Pumping 20 ms lets the first paint finish before pixels are read.
    m_picker.SetMode(nMode);
    ctest::PumpFor(20);
  }
  void Click(POINT pt) {
    // Down and up go through Deliver as the message loop would, so pre-translation sees them.
    ctest::Deliver(m_picker.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    ctest::Deliver(m_picker.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
  }
  void Key(UINT nKey) { ctest::Deliver(m_picker.m_hWnd, WM_KEYDOWN, nKey, 1); }
  // The colour on the screen at a client point of the picker.
  COLORREF Drawn(POINT pt) {
    ctest::PumpFor(20);
    // Pumps first so pending painting is on the screen, then reads the pixel from the top-level
    // window's copy.
    ctest::WindowPixels pixels(m_picker.m_hWnd);
    return ::GetPixel(pixels.GetDC(), pt.x, pt.y);
  }
  POINT BarPoint(int y) {
    CRect rc;
    m_picker.GetClientRect(&rc);
    // A third of the width, a column inside the bar, at the given client row.
    return {rc.Width() / 3, y};
  }

  ctest::CHostDlg& m_host = ctest::Host();
  CColorPickerCtrl m_picker;
  std::vector<WPARAM> m_commands;
};

TEST_F(ColorPicker, AClickOnACellChoosesTheColourDrawnThere) {
  Make(CColorPickerCtrl::MODE_HEXAGON, 300, 300);
  // The centre cell, its right neighbour, and cells six steps out in several directions.
  const int cells[] = {FindCell(0, 0),  FindCell(1, 0),  FindCell(6, 0),
                       FindCell(-6, 6), FindCell(0, -6), FindCell(-3, 1)};
  for (int nCell : cells) {
    ASSERT_GE(nCell, 0);
    m_commands.clear();
    const POINT pt = m_picker.CellCenter(nCell);
    Click(pt);
    ASSERT_EQ(m_commands.size(), 1u) << nCell;
    EXPECT_EQ(m_commands[0], MAKEWPARAM(kPickerId, BN_CLICKED));
    EXPECT_EQ(m_picker.GetColor(), CColorPickerCtrl::Cells()[nCell].cr);
    EXPECT_EQ(m_picker.GetSelectedCell(), nCell);
    EXPECT_EQ(Drawn(pt), m_picker.GetColor()) << nCell;
  }
  EXPECT_EQ(CColorPickerCtrl::Cells()[FindCell(0, 0)].cr, RGB(255, 255, 255)) << "white in the middle";
  EXPECT_EQ(CColorPickerCtrl::Cells()[FindCell(6, 0)].cr, RGB(255, 0, 0)) << "full red at the right edge";

  m_commands.clear();
  const COLORREF crBefore = m_picker.GetColor();
  // The corner at (2, 2) lies outside the hexagon: no command, colour unchanged.
  Click({2, 2});  // a corner outside the hexagon
  EXPECT_TRUE(m_commands.empty());
  EXPECT_EQ(m_picker.GetColor(), crBefore);
}

TEST_F(ColorPicker, AClickOnTheBarChoosesTheColourDrawnThere) {
  Make(CColorPickerCtrl::MODE_LUMINANCE, 40, 300);
  m_picker.SetColor(RGB(200, 40, 40));
  EXPECT_TRUE(m_commands.empty()) << "setting a colour is no choice";
  int nTop = 0, nBottom = 0;
  m_picker.GetBarRows(nTop, nBottom);
  // Rows from the first to the last bar row, each of which must notify once and choose the colour
  // drawn there.
  for (int y : {nTop, nTop + 40, (nTop + nBottom) / 2, nBottom - 30, nBottom - 1}) {
    m_commands.clear();
    Click(BarPoint(y));
    ASSERT_EQ(m_commands.size(), 1u) << y;
    EXPECT_EQ(Drawn(BarPoint(y)), m_picker.GetColor()) << y;
  }
  // The last clicked row was nBottom - 1.
  EXPECT_EQ(m_picker.GetColor(), RGB(0, 0, 0)) << "black at the bottom";
  Click(BarPoint(nTop));
  EXPECT_EQ(m_picker.GetColor(), RGB(255, 255, 255)) << "white at the top";
  Click(BarPoint((nTop + nBottom) / 2));
  const COLORREF crMiddle = m_picker.GetColor();
  EXPECT_GT(GetRValue(crMiddle), GetGValue(crMiddle) + 100) << "the middle keeps the hue after black and white";
}

TEST_F(ColorPicker, ArrowKeysMoveTheChoice) {
  Make(CColorPickerCtrl::MODE_HEXAGON, 300, 300);
  m_picker.SetColor(RGB(255, 255, 255));
  struct Step {
    UINT nKey;
    int q, r;  // the cell chosen after the key
  };
  // Each key moves to a neighbouring cell: right adds 1 to q, up goes from (1, 0) to (2, -1), down
  // reverses that, left subtracts 1.
  const Step steps[] = {{VK_RIGHT, 1, 0}, {VK_UP, 2, -1},   {VK_DOWN, 1, 0},
                        {VK_LEFT, 0, 0},  {VK_LEFT, -1, 0}, {VK_DOWN, -2, 1}};
  for (const Step& s : steps) {
    m_commands.clear();
    Key(s.nKey);
    EXPECT_EQ(m_commands.size(), 1u);
    EXPECT_EQ(m_picker.GetSelectedCell(), FindCell(s.q, s.r)) << s.q << "," << s.r;
    EXPECT_EQ(m_picker.GetColor(), CColorPickerCtrl::Cells()[FindCell(s.q, s.r)].cr);
  }
  m_picker.SetColor(CColorPickerCtrl::Cells()[FindCell(6, 0)].cr);
  Key(VK_RIGHT);
  EXPECT_EQ(m_picker.GetSelectedCell(), FindCell(6, 0)) << "the edge holds";
  // RGB(250, 5, 5) is no palette colour; the nearest cell is (6, 0), so left lands on (5, 0).
  m_picker.SetColor(RGB(250, 5, 5));  // no cell's colour: keys start from the nearest cell
  Key(VK_LEFT);
  EXPECT_EQ(m_picker.GetSelectedCell(), FindCell(5, 0));

  Make(CColorPickerCtrl::MODE_LUMINANCE, 40, 300);
  m_picker.SetColor(RGB(200, 40, 40));
  // After a click at row 100, up and down move by one bar row, and Home and End jump to white and
  // black.
  Click(BarPoint(100));
  m_commands.clear();
  Key(VK_UP);
  EXPECT_EQ(m_picker.GetColor(), m_picker.BarColorAt(99));
  Key(VK_DOWN);
  Key(VK_DOWN);
  EXPECT_EQ(m_picker.GetColor(), m_picker.BarColorAt(101));
  Key(VK_HOME);
  EXPECT_EQ(m_picker.GetColor(), RGB(255, 255, 255));
  Key(VK_END);
  EXPECT_EQ(m_picker.GetColor(), RGB(0, 0, 0));
  // Up, down, down, Home and End each sent one command.
  EXPECT_EQ(m_commands.size(), 5u);
}

TEST_F(ColorPicker, SetColorThenGetColorGivesTheColourBack) {
  // A palette colour and several colours off the palette must all come back exactly, in both
  // modes.
  const COLORREF colours[] = {CColorPickerCtrl::Cells()[FindCell(-2, 3)].cr, RGB(102, 0, 0), RGB(128, 128, 128),
                              RGB(0, 0, 0), RGB(80, 0, 212)};
  for (int nMode : {CColorPickerCtrl::MODE_HEXAGON, CColorPickerCtrl::MODE_LUMINANCE}) {
    Make(nMode, 120, 120);
    for (COLORREF cr : colours) {
      m_picker.SetColor(cr);
      EXPECT_EQ(m_picker.GetColor(), cr) << nMode;
    }
  }
  m_picker.SetColor(CColorPickerCtrl::Cells()[FindCell(-2, 3)].cr);
  EXPECT_EQ(m_picker.GetSelectedCell(), FindCell(-2, 3)) << "a palette colour marks its cell";
  m_picker.SetColor(RGB(102, 0, 0));
  // A colour off the palette leaves no cell selected, and no SetColor call sent a command.
  EXPECT_EQ(m_picker.GetSelectedCell(), -1);
  EXPECT_TRUE(m_commands.empty());
}

TEST_F(ColorPicker, DrawsWholeAtEveryScale) {
  // The colour dialog's pickers at the main window's scale factors.
  for (double f : {1.0, 1.25, 1.5, 2.0}) {
    // At f = 1 the picker is 180 x 170, at 1.25 it is 225 x 212.
    const int cx = static_cast<int>(180 * f), cy = static_cast<int>(170 * f);
    Make(CColorPickerCtrl::MODE_HEXAGON, cx, cy);
    const int corners[] = {FindCell(6, 0), FindCell(-6, 0), FindCell(0, -6),
                           FindCell(0, 6), FindCell(6, -6), FindCell(-6, 6)};
    for (int nCell : corners) {
      const POINT pt = m_picker.CellCenter(nCell);
      // Each outer corner cell lies at least 4 pixels inside the picker, is found again by CellAt
      // and is drawn in its own colour.
      EXPECT_TRUE(pt.x > 4 && pt.x < cx - 4 && pt.y > 4 && pt.y < cy - 4) << f;
      EXPECT_EQ(m_picker.CellAt(pt), nCell);
      EXPECT_EQ(Drawn(pt), CColorPickerCtrl::Cells()[nCell].cr) << f << " cell " << nCell;
    }
    // The hexagon fits, and fills the side that limits it.
    const double dSqrt3 = 1.7320508;
    const POINT left = m_picker.CellCenter(FindCell(-6, 0)), right = m_picker.CellCenter(FindCell(6, 0));
    // Cells (-6, 0) and (6, 0) are 12 cell widths of sqrt(3) * radius apart; at 180 x 170 the
    // width 13 * sqrt(3) * r limits r to about 7.99, giving a height near 160 and a width ratio
    // near 1.
    const double dRadius = (right.x - left.x) / (12 * dSqrt3);
    const double dWidth = 13 * dSqrt3 * dRadius, dHeight = 20 * dRadius;
    EXPECT_LE(dWidth, cx) << f;
    EXPECT_LE(dHeight, cy) << f;
    EXPECT_GT(std::max(dWidth / cx, dHeight / cy), 0.95) << f;

    // The bar is 24 * f wide and must span all but 20 rows of the height, white at the top and
    // black at the bottom.
    Make(CColorPickerCtrl::MODE_LUMINANCE, static_cast<int>(24 * f), cy);
    m_picker.SetColor(RGB(0, 128, 0));
    int nTop = 0, nBottom = 0;
    m_picker.GetBarRows(nTop, nBottom);
    EXPECT_GT(nBottom - nTop, cy - 20) << f;
    EXPECT_EQ(Drawn(BarPoint(nTop)), RGB(255, 255, 255)) << f;
    EXPECT_EQ(Drawn(BarPoint(nBottom - 1)), RGB(0, 0, 0)) << f;
  }
}

}  // namespace
