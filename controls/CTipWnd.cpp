/*
 * Draws a borderless popup that shows help text of several lines. ShowTip splits the text into
 * m_arrLines, shows the window and paints it at once. OnPaint measures margins and line height in
 * the tip font and stores the tip's size in m_sizeTip, and PlaceTip uses that size to size the
 * window and keep it inside the clamp window or the owner. GetTipSize measures the lines again
 * with the metrics of the last paint, and Create must come first, since it makes the font, the
 * brush and the window.
 */
#include "controls/CTipWnd.h"

#include <algorithm>

#include "platform/CDC.h"
#include "platform/CPen.h"

namespace {

// The sample whose height is a line of the tip.
const wchar_t kLineSample[] = L"\u00B0\u00E7";

// An empty string gives a zero size without asking GDI.
SIZE Extent(HDC hDC, const CString& str) {
  SIZE s = {0, 0};
  if (!str.IsEmpty()) ::GetTextExtentPoint32W(hDC, str, str.GetLength(), &s);
  return s;
}

// The width in pixels of the widest line, 0 when there are no lines.
int WidestLine(HDC hDC, const std::vector<CString>& lines) {
  int cx = 0;
  for (const CString& line : lines) cx = std::max(cx, static_cast<int>(Extent(hDC, line).cx));
  return cx;
}

}  // namespace

CTipWnd::~CTipWnd() {
  if (m_hWnd) DestroyWindow();
}

const MessageMap* CTipWnd::GetMessageMap() const {
  static const MessageMap kMap(CWnd::GetMessageMap(), {
                                                          msg::Paint(&CTipWnd::OnPaint),
                                                          msg::Plain<WM_CLOSE>(&CTipWnd::OnClose),
                                                      });
  return &kMap;
}

// CreatePointFont takes tenths of a point, so 90 is 9 points. The window starts 1 by 1 pixel, and
// painting and PlaceTip give it its size. The font and brush are dropped first, so Create can run
// again.
BOOL CTipWnd::Create(CWnd* pOwner) {
  m_pOwner = pOwner;
  m_pClampWnd = nullptr;
  m_dwData = 0;
  m_fontTip.DeleteObject();
  m_fontTip.CreatePointFont(90, L"Arial");
  m_brBack.DeleteObject();
  m_brBack.CreateSysColorBrush(COLOR_INFOBK);
  return CreateEx(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, pOwner ? pOwner->m_hWnd : nullptr, nullptr);
}

void CTipWnd::SplitLines(const CString& strText, std::vector<CString>& arrLines) {
  if (strText.IsEmpty()) return;  // the previous lines stay
  arrLines.clear();
  CString str = strText;
  str.Remove(L'\t');
  str.Remove(L'\r');
  // Tabs and carriage returns go, and trailing breaks and spaces are cut so no empty last line is
  // made.
  str.TrimRight(L"\n ");
  while (!str.IsEmpty()) {
    const int nBreak = str.Find(L'\n');
    if (nBreak == 0) {
      // An empty line: the rest stays together as the last line.
      arrLines.push_back(str);
      break;
    }
    if (nBreak < 0) {
      arrLines.push_back(str);
      break;
    }
    // Example: "A", a break, a break, "B" gives "A"; the rest, a break followed by "B", starts
    // with the break and is kept whole as the second line.
    arrLines.push_back(str.Left(nBreak));
    str = str.Mid(nBreak + 1);
  }
}

void CTipWnd::ShowTip(const CString& strText, DWORD dwData, BOOL bTextOnly, int x, int y) {
  m_dwData = dwData;
  SetWindowText(strText);
  // The point is remembered only for calls that show or hide, not for text-only calls.
  if (!bTextOnly) m_ptLast = {x, y};
  SplitLines(strText, m_arrLines);
  m_strTip = strText;
  if (bTextOnly) return;
  // (-1, -1) hides the window but keeps the new text and lines.
  if (x == -1 && y == -1) {
    ShowWindow(SW_HIDE);
    Invalidate();
    UpdateWindow();
    return;
  }
  ShowWindow(SW_SHOWNOACTIVATE);
  Invalidate();
  UpdateWindow();  // paints now, which measures the new lines
  // Placing must follow the paint, because PlaceTip sizes the window from m_sizeTip, which OnPaint
  // has just set.
  PlaceTip(x, y);
}

void CTipWnd::PlaceTip(int x, int y) {
  // With TIP_ABOVE the tip's bottom sits at the point. Otherwise it sits the cursor height less 12
  // pixels below, so a 32-pixel cursor puts it 20 pixels down.
  int nOffset = (m_nTipStyle & TIP_ABOVE) ? -m_sizeTip.cy : ::GetSystemMetrics(SM_CYCURSOR) - 12;
  if (m_nTipStyle & TIP_NOOFFSET) nOffset = 0;
  POINT pt = {x, y};
  if (m_pOwner) m_pOwner->ClientToScreen(&pt);
  RECT rc = {pt.x, pt.y + nOffset, pt.x + m_sizeTip.cx, pt.y + nOffset + m_sizeTip.cy};
  CWnd* pBounds = m_pClampWnd ? m_pClampWnd : m_pOwner;
  if (pBounds && pBounds->m_hWnd) {
    RECT rcBounds;
    pBounds->GetWindowRect(&rcBounds);
    // Left is checked before right and top before bottom, so a tip wider than the bounds ends
    // flush with the right edge. Example: bounds 0 to 100 and a tip at 90 to 150 move by -50, to
    // 40 to 100.
    if (rc.left < rcBounds.left) ::OffsetRect(&rc, rcBounds.left - rc.left, 0);
    if (rc.right > rcBounds.right) ::OffsetRect(&rc, rcBounds.right - rc.right, 0);
    if (rc.top < rcBounds.top) ::OffsetRect(&rc, 0, rcBounds.top - rc.top);
    if (rc.bottom > rcBounds.bottom) ::OffsetRect(&rc, 0, rcBounds.bottom - rc.bottom);
  }
  SetWindowPos(HWND_TOP, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, SWP_NOACTIVATE);
  m_rcLast = rc;
}

BOOL CTipWnd::HideTip() {
  // The data is cleared even when no window exists.
  m_dwData = 0;
  if (!m_hWnd) return FALSE;
  m_ptLast = {0, 0};
  return ShowWindow(SW_HIDE);
}

void CTipWnd::SetBkColor(COLORREF clr) {
  m_brBack.DeleteObject();
  // When the solid brush cannot be made, the system's info background is used instead.
  if (!m_brBack.CreateSolidBrush(clr)) m_brBack.CreateSysColorBrush(COLOR_INFOBK);
}

SIZE CTipWnd::GetTipSize() {
  SIZE size = {0, 0};
  if (!m_hWnd) return size;
  CClientDC dc(this);
  HGDIOBJ hOld = ::SelectObject(dc, m_fontTip);
  const int nSample = Extent(dc, kLineSample).cy;
  size.cx = WidestLine(dc, m_arrLines) + 2 * m_nMarginX;
  // The sample's height is a floor, so a tip with no lines is still one line tall. Margins and
  // line height come from the last paint and are 0 before any paint.
  size.cy = std::max(static_cast<int>(m_arrLines.size()) * m_nLineHeight, nSample) + 2 * m_nMarginY;
  ::SelectObject(dc, hOld);
  return size;
}

void CTipWnd::OnPaint() {
  ::Sleep(10);
  CPaintDC dc(this);
  CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ hOldPen = ::SelectObject(dc, pen);
  HGDIOBJ hOldBrush = ::SelectObject(dc, m_brBack);
  HGDIOBJ hOldFont = ::SelectObject(dc, m_fontTip);

  // Both margins are the width of an "8" in the tip font.
  m_nMarginX = m_nMarginY = Extent(dc, L"8").cx;
  m_nLineHeight = Extent(dc, kLineSample).cy;
  const bool bCompact = (m_nTipStyle & TIP_COMPACT) != 0;
  m_sizeTip.cx = WidestLine(dc, m_arrLines) + 2 * m_nMarginX;
  // The compact style uses one margin plus 4 pixels for top and bottom together instead of two
  // margins.
  m_sizeTip.cy = static_cast<int>(m_arrLines.size()) * m_nLineHeight + (bCompact ? m_nMarginY + 4 : 2 * m_nMarginY);

  RECT rc = {0, 0, m_sizeTip.cx, m_sizeTip.cy};
  if (m_nTipStyle & TIP_ROUNDED) {
    ::RoundRect(dc, rc.left, rc.top, rc.right, rc.bottom, 6, 6);
  } else {
    ::FillRect(dc, &rc, m_brBack);
    if (!(m_nTipStyle & TIP_NOEDGE)) ::DrawEdge(dc, &rc, EDGE_ETCHED, BF_RECT);
  }

  const COLORREF clrOld = ::SetTextColor(dc, ::GetSysColor(COLOR_INFOTEXT));
  const int nOldMode = ::SetBkMode(dc, TRANSPARENT);
  // Each line is centred vertically in a band. Normally the first band starts one margin down and
  // is two margins plus 2 pixels tall; compact, it starts 2 pixels down and is a line height plus
  // 4 tall. Each further line moves down by one line height.
  RECT rcLine = {m_nMarginX, m_nMarginY, m_sizeTip.cx, 3 * m_nMarginY + 2};
  if (bCompact) rcLine = {m_nMarginX, 2, m_sizeTip.cx, m_nLineHeight + 6};
  for (const CString& line : m_arrLines) {
    ::DrawTextW(dc, line, line.GetLength(), &rcLine, DT_SINGLELINE | DT_VCENTER);
    ::OffsetRect(&rcLine, 0, m_nLineHeight);
  }
  ::SetBkMode(dc, nOldMode);
  ::SetTextColor(dc, clrOld);
  ::SelectObject(dc, hOldFont);
  ::SelectObject(dc, hOldBrush);
  ::SelectObject(dc, hOldPen);
}

void CTipWnd::OnClose() {
  // The font and brush are released before the default handling, and Create makes them again.
  m_fontTip.DeleteObject();
  m_brBack.DeleteObject();
  Default();
}
