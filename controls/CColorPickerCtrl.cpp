/*
 * Draws one of two pickers into an off-screen bitmap and turns mouse and key input into a chosen
 * colour. Cells() builds the fixed hexagon once, in axial coordinates, with colours from FromHsv.
 * HexGeometry scales it to the client size, and CellCenter and CellAt convert between cells and
 * points. The bar draws HLS colours from m_dHue, m_dSat and a row-based luminance, with rows from
 * GetBarRows. Every choice goes through ChooseCell or ChooseRow, which set m_cr and call
 * NotifyParent.
 */
#include "controls/CColorPickerCtrl.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/CBrush.h"
#include "platform/CDC.h"
#include "platform/CPen.h"

namespace {

constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kPi = 3.14159265358979323846;
constexpr int kMargin = 3;     // room for the focus frame
constexpr int kPageRows = 10;  // Page Up / Page Down on the bar

// Clamps to 0..1 before scaling and rounds, e.g. 0.5 gives lround(127.5) = 128.
BYTE ToByte(double v) { return static_cast<BYTE>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

// Shift 0 reads red, 8 green and 16 blue, following the COLORREF byte order.
double Channel(COLORREF cr, int nShift) { return static_cast<double>((cr >> nShift) & 0xFF) / 255.0; }

// Hue in degrees, saturation and value 0 to 1.
COLORREF FromHsv(double h, double s, double v) {
  // c is the chroma and hh the sector 0..6; x is the middle component, e.g. h=90, s=1, v=1 gives
  // c=1, hh=1.5, x=0.5, so case 1 gives RGB(128,255,0).
  const double c = v * s;
  const double hh = std::fmod(h, 360.0) / 60.0;
  const double x = c * (1.0 - std::fabs(std::fmod(hh, 2.0) - 1.0));
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(hh)) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  // m lifts every component by the same amount so the largest reaches v.
  const double m = v - c;
  return RGB(ToByte(r + m), ToByte(g + m), ToByte(b + m));
}

struct Hls {
  double h, l, s;
};

// Lightness is the mean of the largest and smallest channel; saturation and hue stay 0 for greys.
Hls ToHls(COLORREF cr) {
  const double r = Channel(cr, 0), g = Channel(cr, 8), b = Channel(cr, 16);
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
  Hls hls = {0.0, (hi + lo) / 2.0, 0.0};
  const double d = hi - lo;
  if (d <= 0.0) return hls;  // a grey has no hue
  // Pure red gives l=0.5, d=1, s=1/(1+0)=1, and the first branch then gives hue 60*fmod(6,6)=0.
  hls.s = hls.l <= 0.5 ? d / (hi + lo) : d / (2.0 - hi - lo);
  if (hi == r) {
    hls.h = 60.0 * std::fmod((g - b) / d + 6.0, 6.0);
  } else if (hi == g) {
    hls.h = 60.0 * ((b - r) / d + 2.0);
  } else {
    hls.h = 60.0 * ((r - g) / d + 4.0);
  }
  return hls;
}

// t is wrapped into 0..360. The channel ramps from p to q over the first 60 degrees, holds q until
// 180, falls back to p by 240 and stays at p after that.
double HueChannel(double p, double q, double t) {
  t = std::fmod(t + 360.0, 360.0);
  if (t < 60.0) return p + (q - p) * t / 60.0;
  if (t < 180.0) return q;
  if (t < 240.0) return p + (q - p) * (240.0 - t) / 60.0;
  return p;
}

// Red is read 120 degrees ahead of the hue and blue 120 behind, e.g. h=0, l=0.5, s=1 gives q=1,
// p=0, hence RGB(255,0,0), the same red ToHls reads back.
COLORREF FromHls(double h, double l, double s) {
  if (s <= 0.0) return RGB(ToByte(l), ToByte(l), ToByte(l));
  const double q = l < 0.5 ? l * (1.0 + s) : l + s - l * s;
  const double p = 2.0 * l - q;
  return RGB(ToByte(HueChannel(p, q, h + 120.0)), ToByte(HueChannel(p, q, h)), ToByte(HueChannel(p, q, h - 120.0)));
}

// Distance from the middle cell in axial coordinates, e.g. (2,-1) lies on ring max(2,1,1)=2.
int RingOf(int q, int r) { return std::max({std::abs(q), std::abs(r), std::abs(q + r)}); }

// Squared RGB distance; it is only compared, so no root is taken.
int Distance2(COLORREF a, COLORREF b) {
  const int dr = GetRValue(a) - GetRValue(b), dg = GetGValue(a) - GetGValue(b), db = GetBValue(a) - GetBValue(b);
  return dr * dr + dg * dg + db * db;
}

// The static initialiser runs the registration once per process; its result is not checked.
void RegisterPickerClass() {
  static const bool bRegistered = [] {
    WNDCLASSW wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = CColorPickerCtrl::kClassName;
    return ::RegisterClassW(&wc) != 0;
  }();
  (void)bRegistered;
}

}  // namespace

// Registers the class before any window can be made from a template. White is the middle cell's
// colour, so that cell starts marked.
CColorPickerCtrl::CColorPickerCtrl() {
  RegisterPickerClass();
  SetColor(RGB(255, 255, 255));
}

CColorPickerCtrl::~CColorPickerCtrl() = default;

// Built once and chained to CWnd's map; both focus messages share one handler.
const MessageMap* CColorPickerCtrl::GetMessageMap() const {
  static const MessageMap map(CWnd::GetMessageMap(), {
                                                         msg::Paint(&CColorPickerCtrl::OnPaint),
                                                         msg::Message<WM_ERASEBKGND>(&CColorPickerCtrl::OnEraseBkgnd),
                                                         msg::Message<WM_GETDLGCODE>(&CColorPickerCtrl::OnGetDlgCode),
                                                         msg::Message<WM_SETFOCUS>(&CColorPickerCtrl::OnFocusChange),
                                                         msg::Message<WM_KILLFOCUS>(&CColorPickerCtrl::OnFocusChange),
                                                         msg::Message<WM_KEYDOWN>(&CColorPickerCtrl::OnKeyDown),
                                                         msg::Mouse<WM_LBUTTONDOWN>(&CColorPickerCtrl::OnLButtonDown),
                                                         msg::Mouse<WM_MOUSEMOVE>(&CColorPickerCtrl::OnMouseMove),
                                                         msg::Mouse<WM_LBUTTONUP>(&CColorPickerCtrl::OnLButtonUp),
                                                     });
  return &map;
}

// Rows r from -6 to 6 with q limited so |q+r| stays within 6: 3*6*7+1 = 127 cells. y is negated
// because screen y grows downwards, so hue 0 lies to the right and grows counter-clockwise.
// Saturation is ring/6 and value is always 1, so no cell is darker than full value.
const std::vector<CColorPickerCtrl::Cell>& CColorPickerCtrl::Cells() {
  static const std::vector<Cell> cells = [] {
    std::vector<Cell> v;
    for (int r = -kRings; r <= kRings; ++r) {
      for (int q = std::max(-kRings, -r - kRings); q <= std::min(kRings, -r + kRings); ++q) {
        // Hue by the direction from the middle, saturation by the ring.
        const double x = kSqrt3 * (q + r / 2.0), y = 1.5 * r;
        const double hue = std::fmod(std::atan2(-y, x) * 180.0 / kPi + 360.0, 360.0);
        v.push_back({q, r, FromHsv(hue, static_cast<double>(RingOf(q, r)) / kRings, 1.0)});
      }
    }
    return v;
  }();
  return cells;
}

// Any value other than MODE_LUMINANCE is painted as the hexagon.
void CColorPickerCtrl::SetMode(int nMode) {
  m_nMode = nMode;
  if (m_hWnd) Invalidate();
}

// Linear scan; the last matching cell wins, and -1 remains when none matches.
void CColorPickerCtrl::SetColor(COLORREF cr) {
  m_cr = cr & 0xFFFFFF;
  const std::vector<Cell>& cells = Cells();
  m_nSelected = -1;
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i].cr == m_cr) m_nSelected = static_cast<int>(i);
  const Hls hls = ToHls(m_cr);
  m_dLum = hls.l;
  m_dSat = hls.s;
  if (hls.s > 0.0) m_dHue = hls.h;  // a grey keeps the hue the bar had
  if (m_hWnd) Invalidate(FALSE);
}

// The width must hold 13 pointy-top cells (sqrt3 * radius each) and the height corner to corner
// (3*6+2) radii, e.g. 194 px both ways gives min(8.62, 9.7) = 8.62.
CColorPickerCtrl::Geometry CColorPickerCtrl::HexGeometry() const {
  CRect rc;
  GetClientRect(&rc);
  const double w = std::max(1, rc.Width() - 2 * kMargin), h = std::max(1, rc.Height() - 2 * kMargin);
  Geometry g;
  g.dRadius = std::min(w / (kSqrt3 * (2 * kRings + 1)), h / (3.0 * kRings + 2.0));
  g.dMidX = rc.Width() / 2.0;
  g.dMidY = rc.Height() / 2.0;
  return g;
}

// nCell is used unchecked and must index Cells().
POINT CColorPickerCtrl::CellCenter(int nCell) const {
  const Cell& c = Cells()[static_cast<size_t>(nCell)];
  const Geometry g = HexGeometry();
  return {static_cast<LONG>(std::lround(g.dMidX + g.dRadius * kSqrt3 * (c.q + c.r / 2.0))),
          static_cast<LONG>(std::lround(g.dMidY + g.dRadius * 1.5 * c.r))};
}

int CColorPickerCtrl::CellAt(POINT pt) const {
  const Geometry g = HexGeometry();
  const double x = pt.x - g.dMidX, y = pt.y - g.dMidY;
  // The nearest middle, by rounding the cube coordinates of the point.
  const double fq = (kSqrt3 / 3.0 * x - y / 3.0) / g.dRadius, fr = (2.0 / 3.0 * y) / g.dRadius, fs = -fq - fr;
  // Rounding each coordinate alone can break q+r+s=0; the one that moved most is rebuilt from the
  // other two, e.g. (0.4, 0.4, -0.8) rounds to (0, 0, -1) and r becomes 1.
  double q = std::round(fq), r = std::round(fr), s = std::round(fs);
  const double dq = std::fabs(q - fq), dr = std::fabs(r - fr), ds = std::fabs(s - fs);
  if (dq > dr && dq > ds) {
    q = -r - s;
  } else if (dr > ds) {
    r = -q - s;
  }
  const int nq = static_cast<int>(q), nr = static_cast<int>(r);
  // Points beyond the outer ring end here; any point inside finds its cell in the search.
  if (RingOf(nq, nr) > kRings) return -1;
  const std::vector<Cell>& cells = Cells();
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i].q == nq && cells[i].r == nr) return static_cast<int>(i);
  return -1;
}

// Half a marker is kept above and below so the triangle's tips stay inside. nBottom is held at
// least two rows below nTop, so nBottom - nTop - 1 is never 0, e.g. 40x200 gives marker 10, rows 8
// to 184.
void CColorPickerCtrl::GetBarRows(int& nTop, int& nBottom) const {
  CRect rc;
  GetClientRect(&rc);
  const int nMarker = std::clamp(rc.Width() / 4, 5, 10);
  nTop = kMargin + nMarker / 2;
  nBottom = std::max(nTop + 2, rc.Height() - kMargin - nMarker / 2);
}

// y is clamped into the rows, so points above or below give the end rows; with 176 rows, row 87
// gives l = 1 - 87/175, about 0.503.
COLORREF CColorPickerCtrl::BarColorAt(int y) const {
  int nTop = 0, nBottom = 0;
  GetBarRows(nTop, nBottom);
  const int nRow = std::clamp(y, nTop, nBottom - 1) - nTop;
  return FromHls(m_dHue, 1.0 - static_cast<double>(nRow) / (nBottom - nTop - 1), m_dSat);
}

// Inverse of the row mapping, rounded: luminance 1 gives row 0, luminance 0 the last row.
int CColorPickerCtrl::CurrentRow() const {
  int nTop = 0, nBottom = 0;
  GetBarRows(nTop, nBottom);
  return static_cast<int>(std::lround((1.0 - m_dLum) * (nBottom - nTop - 1)));
}

// The button-face pen outlines every cell so neighbours look apart; corners start straight up,
// matching the 1.5-radius row spacing.
void CColorPickerCtrl::DrawHexagon(HDC hDC) const {
  const Geometry g = HexGeometry();
  CPen penSeparator(PS_SOLID, 1, ::GetSysColor(COLOR_BTNFACE));
  HGDIOBJ hOldPen = ::SelectObject(hDC, penSeparator);
  auto corners = [&g](POINT mid, double dRadius, POINT* pts) {
    for (int k = 0; k < 6; ++k) {
      const double a = (60.0 * k - 90.0) * kPi / 180.0;
      pts[k] = {static_cast<LONG>(std::lround(mid.x + dRadius * std::cos(a))),
                static_cast<LONG>(std::lround(mid.y + dRadius * std::sin(a)))};
    }
  };
  const std::vector<Cell>& cells = Cells();
  POINT pts[6];
  for (size_t i = 0; i < cells.size(); ++i) {
    CBrush brush(cells[i].cr);
    HGDIOBJ hOldBrush = ::SelectObject(hDC, brush);
    corners(CellCenter(static_cast<int>(i)), g.dRadius, pts);
    ::Polygon(hDC, pts, 6);
    ::SelectObject(hDC, hOldBrush);
  }
  // Drawn after all cells so no neighbour covers it; the null brush leaves only outlines.
  if (m_nSelected >= 0) {
    // A dark ring with a light one inside shows on every cell colour.
    HGDIOBJ hOldBrush = ::SelectObject(hDC, ::GetStockObject(NULL_BRUSH));
    const POINT mid = CellCenter(m_nSelected);
    CPen penDark(PS_SOLID, 2, RGB(0, 0, 0)), penLight(PS_SOLID, 1, RGB(255, 255, 255));
    ::SelectObject(hDC, penDark);
    corners(mid, g.dRadius, pts);
    ::Polygon(hDC, pts, 6);
    ::SelectObject(hDC, penLight);
    corners(mid, std::max(1.0, g.dRadius - 2.0), pts);
    ::Polygon(hDC, pts, 6);
    ::SelectObject(hDC, hOldBrush);
  }
  ::SelectObject(hDC, hOldPen);
}

// nRight leaves room at the right for the marker; each row is one filled line.
void CColorPickerCtrl::DrawBar(HDC hDC) const {
  CRect rc;
  GetClientRect(&rc);
  int nTop = 0, nBottom = 0;
  GetBarRows(nTop, nBottom);
  const int nMarker = std::clamp(rc.Width() / 4, 5, 10);
  const int nLeft = kMargin + 1, nRight = std::max(nLeft + 1, rc.Width() - kMargin - nMarker - 2);
  CDC* pDC = CDC::FromHandle(hDC);
  for (int y = nTop; y < nBottom; ++y) {
    const CRect rcRow(nLeft, y, nRight, y + 1);
    pDC->FillSolidRect(&rcRow, BarColorAt(y));
  }
  const CRect rcFrame(nLeft - 1, nTop - 1, nRight + 1, nBottom + 1);
  ::FrameRect(hDC, &rcFrame, ::GetSysColorBrush(COLOR_BTNSHADOW));
  // The marker points at the row of the current luminance.
  const int y = nTop + CurrentRow();
  // The tip sits two pixels right of the bar and the base is nMarker tall.
  POINT pts[3] = {{nRight + 2, y}, {nRight + 2 + nMarker, y - nMarker / 2}, {nRight + 2 + nMarker, y + nMarker / 2}};
  HGDIOBJ hOldBrush = ::SelectObject(hDC, ::GetSysColorBrush(COLOR_BTNTEXT));
  HGDIOBJ hOldPen = ::SelectObject(hDC, ::GetStockObject(NULL_PEN));
  ::Polygon(hDC, pts, 3);
  ::SelectObject(hDC, hOldPen);
  ::SelectObject(hDC, hOldBrush);
}

// OnEraseBkgnd erases nothing, so the bitmap is filled with button face first. The old bitmap is
// selected back before the new one is deleted.
void CColorPickerCtrl::OnPaint() {
  CPaintDC dc(this);
  CRect rc;
  GetClientRect(&rc);
  // Drawn off screen first: a choice repaints everything and must not flicker.
  HDC hMem = ::CreateCompatibleDC(dc);
  HBITMAP hBitmap = ::CreateCompatibleBitmap(dc, std::max(1, rc.Width()), std::max(1, rc.Height()));
  HGDIOBJ hOldBitmap = ::SelectObject(hMem, hBitmap);
  ::FillRect(hMem, &rc, ::GetSysColorBrush(COLOR_BTNFACE));
  if (m_nMode == MODE_LUMINANCE) {
    DrawBar(hMem);
  } else {
    DrawHexagon(hMem);
  }
  if (::GetFocus() == m_hWnd) ::DrawFocusRect(hMem, &rc);
  ::BitBlt(dc, 0, 0, rc.Width(), rc.Height(), hMem, 0, 0, SRCCOPY);
  ::SelectObject(hMem, hOldBitmap);
  ::DeleteObject(hBitmap);
  ::DeleteDC(hMem);
}

LRESULT CColorPickerCtrl::OnFocusChange(WPARAM, LPARAM) {
  Invalidate(FALSE);
  return 0;
}

// Sent, not posted, so the parent's handler already sees the new colour through GetColor.
void CColorPickerCtrl::NotifyParent() {
  Invalidate(FALSE);
  const HWND hParent = ::GetParent(m_hWnd);
  if (hParent)
    ::SendMessageW(hParent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
}

// Only the colour and the mark change; the bar's hue, saturation and luminance keep their values
// until SetColor.
void CColorPickerCtrl::ChooseCell(int nCell) {
  m_nSelected = nCell;
  m_cr = Cells()[static_cast<size_t>(nCell)].cr;
  NotifyParent();
}

// Clamping lets any row in, e.g. INT_MAX/2 from End lands on the last row. m_dLum comes from the
// row itself, so the marker stays on that row.
void CColorPickerCtrl::ChooseRow(int nRow) {
  int nTop = 0, nBottom = 0;
  GetBarRows(nTop, nBottom);
  nRow = std::clamp(nRow, 0, nBottom - nTop - 1);
  m_cr = BarColorAt(nTop + nRow);
  m_dLum = 1.0 - static_cast<double>(nRow) / (nBottom - nTop - 1);
  NotifyParent();
}

void CColorPickerCtrl::ChooseAt(POINT pt) {
  if (m_nMode == MODE_LUMINANCE) {
    int nTop = 0, nBottom = 0;
    GetBarRows(nTop, nBottom);
    ChooseRow(pt.y - nTop);
    return;
  }
  const int nCell = CellAt(pt);
  if (nCell >= 0) ChooseCell(nCell);
}

// With no marked cell, the nearest by RGB distance is the start, and ties keep the lower index.
// Each key tries dq then dqAlt; where both leave the hexagon, the start cell comes back, so a key
// press with nothing marked snaps to the nearest cell.
int CColorPickerCtrl::StepCell(UINT nKey) const {
  const std::vector<Cell>& cells = Cells();
  int nFrom = m_nSelected;
  if (nFrom < 0) {
    // No cell has the colour: start from the nearest one.
    nFrom = 0;
    for (size_t i = 1; i < cells.size(); ++i)
      if (Distance2(cells[i].cr, m_cr) < Distance2(cells[static_cast<size_t>(nFrom)].cr, m_cr))
        nFrom = static_cast<int>(i);
  }
  const Cell& c = cells[static_cast<size_t>(nFrom)];
  // Rows are half a cell apart: up goes to the right-hand neighbour, down to the left-hand
  // one, so that up and down again come back to the same cell.
  struct Step {
    UINT nKey;
    int dq, dr, dqAlt;
  };
  static const Step kSteps[] = {{VK_LEFT, -1, 0, -1}, {VK_RIGHT, 1, 0, 1}, {VK_UP, 1, -1, 0}, {VK_DOWN, -1, 1, 0}};
  for (const Step& s : kSteps) {
    if (s.nKey != nKey) continue;
    for (int dq : {s.dq, s.dqAlt}) {
      const int q = c.q + dq, r = c.r + s.dr;
      if (RingOf(q, r) > kRings) continue;
      for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].q == q && cells[i].r == r) return static_cast<int>(i);
    }
  }
  return nFrom;
}

// Up lowers the row, so the colour grows lighter; Home is white. Every handled key notifies the
// parent, even when the row or cell stays the same.
LRESULT CColorPickerCtrl::OnKeyDown(WPARAM wParam, LPARAM) {
  const UINT nKey = static_cast<UINT>(wParam);
  if (m_nMode == MODE_LUMINANCE) {
    const int nRow = CurrentRow();
    struct Move {
      UINT nKey;
      int nTo;
    };
    const Move moves[] = {{VK_UP, nRow - 1},           {VK_DOWN, nRow + 1}, {VK_PRIOR, nRow - kPageRows},
                          {VK_NEXT, nRow + kPageRows}, {VK_HOME, 0},        {VK_END, INT_MAX / 2}};
    for (const Move& m : moves)
      if (m.nKey == nKey) ChooseRow(m.nTo);
    return 0;
  }
  if (nKey == VK_LEFT || nKey == VK_RIGHT || nKey == VK_UP || nKey == VK_DOWN) ChooseCell(StepCell(nKey));
  return 0;
}

// Capture keeps moves coming while the drag leaves the control; the press chooses at once.
void CColorPickerCtrl::OnLButtonDown(UINT, CPoint pt) {
  ::SetFocus(m_hWnd);
  SetCapture();
  ChooseAt(pt);
}

void CColorPickerCtrl::OnMouseMove(UINT nFlags, CPoint pt) {
  if (::GetCapture() != m_hWnd || !(nFlags & MK_LBUTTON)) return;
  // Dragging reports only a change.
  const bool bSame = m_nMode == MODE_LUMINANCE ? BarColorAt(pt.y) == m_cr : CellAt(pt) == m_nSelected;
  if (!bSame) ChooseAt(pt);
}

// Releases capture only when this window holds it.
void CColorPickerCtrl::OnLButtonUp(UINT, CPoint) {
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
}
