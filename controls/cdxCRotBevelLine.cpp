/*
 * Paints the static control as a two-pixel etched line through the middle of its client area,
 * horizontal when wider than tall and vertical otherwise, with the window text laid over it as a
 * caption. OnPaint fills the background, draws the line, gets the caption's text, angle and
 * rectangle from LayoutCaption, then clips to that rectangle, blanks the line under it and hands
 * the text to DrawCaptionText, through cdxCRot90DC on a vertical line. OnEnable repaints so the
 * caption switches between its normal and embossed forms.
 */
#include "controls/cdxCRotBevelLine.h"

#include <utility>

#include "platform/CDC.h"
#include "controls/cdxCRot90DC.h"

namespace {

// The padding between the line and its caption.
const wchar_t kPad[] = L"  ";

// These values are the low style bits read in LayoutCaption; any larger value is treated there as
// kLeft.
enum Align { kLeft = 0, kCenter = 1, kRight = 2 };

// Outlines rc one pixel wide, top and left edges in the first colour, right and bottom in the
// second; on OnPaint's two-pixel line the top row (or left column) gets the first colour and the
// other row the second.
void Draw3dRect(HDC hDC, const RECT& rc, COLORREF clrTopLeft, COLORREF clrBottomRight) {
  const int w = rc.right - rc.left, h = rc.bottom - rc.top;
  auto fill = [hDC](int x, int y, int cx, int cy, COLORREF clr) {
    RECT r = {x, y, x + cx, y + cy};
    // The right and bottom edges pass negative extents; swapping turns them into the one-pixel
    // strip just inside rc's right or bottom edge.
    if (r.right < r.left) std::swap(r.left, r.right);
    if (r.bottom < r.top) std::swap(r.top, r.bottom);
    const COLORREF old = ::SetBkColor(hDC, clr);
    ::ExtTextOutW(hDC, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
    ::SetBkColor(hDC, old);
  };
  fill(rc.left, rc.top, w - 1, 1, clrTopLeft);
  fill(rc.left, rc.top, 1, h - 1, clrTopLeft);
  fill(rc.left + w, rc.top, -1, h, clrBottomRight);
  fill(rc.left, rc.top + h, w, -1, clrBottomRight);
}

// Puts a length along [from, to) by the alignment: start, end or centre.
void PlaceAlong(LONG from, LONG to, int nLength, int nAlign, bool bStartAtEnd, LONG& a, LONG& b) {
  if (nAlign == kCenter) {
    a = from + (to - from - nLength) / 2;
  } else if ((nAlign == kRight) != bStartAtEnd) {
    // Right alignment goes to the end unless bStartAtEnd flips the sense, which also sends left
    // alignment to the end. Example: from 0, to 100, length 40 gives 30..70 centred, 60..100 at
    // the end, 0..40 at the start.
    a = to - nLength;
  } else {
    a = from;
  }
  b = a + nLength;
}

}  // namespace

// The button-text colour counts in OnPaint as no custom colour, so the line keeps its system
// colours.
cdxCRotBevelLine::cdxCRotBevelLine() : m_clrText(::GetSysColor(COLOR_BTNTEXT)) {}

cdxCRotBevelLine::~cdxCRotBevelLine() = default;

const MessageMap* cdxCRotBevelLine::GetMessageMap() const {
  static const MessageMap kMap(CStatic::GetMessageMap(),
                               {
                                   msg::Paint(&cdxCRotBevelLine::OnPaint),
                                   msg::Message<WM_ENABLE>(&cdxCRotBevelLine::OnEnable),
                                   msg::Message<WM_ERASEBKGND>(&cdxCRotBevelLine::OnEraseBkgnd),
                               });
  return &kMap;
}

LRESULT cdxCRotBevelLine::OnEnable(WPARAM, LPARAM) {
  // Redraw stays off while the default handler runs, then one invalidation repaints the caption in
  // its enabled or embossed form.
  SendMessage(WM_SETREDRAW, FALSE);
  LRESULT result = Default();
  SendMessage(WM_SETREDRAW, TRUE);
  Invalidate(TRUE);
  return result;
}

bool cdxCRotBevelLine::LayoutCaption(HDC hDC, const RECT& rcLine, bool bHorizontal, Caption& cap) const {
  CString strText = GetWindowText();
  if (strText.IsEmpty()) return false;
  cap.nAngle = bHorizontal ? 0 : 90;
  // A leading '~' is dropped from the text; on a vertical line it selects 270 degrees instead of
  // 90.
  if (strText[0] == L'~') {
    strText = strText.Mid(1);
    if (!bHorizontal) cap.nAngle = 270;
  }
  int nAlign = static_cast<int>(GetStyle() & 0x1F);
  if (nAlign > kRight) nAlign = kLeft;
  // Padding goes on the side or sides facing the line, leaving a gap between text and line inside
  // the blanked rectangle.
  if (nAlign == kLeft) strText = strText + kPad;
  if (nAlign == kCenter) strText = kPad + strText + kPad;
  if (nAlign == kRight) strText = kPad + strText;
  cap.strText = strText;

  RECT rcSize = {0, 0, 0, 0};
  ::DrawTextW(hDC, strText, strText.GetLength(), &rcSize, DT_CALCRECT | DT_NOCLIP | DT_SINGLELINE);
  const int cx = rcSize.right - rcSize.left, cy = rcSize.bottom - rcSize.top;
  RECT& rc = cap.rc;
  if (bHorizontal) {
    // Example: line top 10 and text height 16 give top 10 - 8 - 2 = 0 and bottom 16, then 17 after
    // the +1 below.
    rc.top = rcLine.top - cy / 2 - 2;
    rc.bottom = rc.top + cy;
    PlaceAlong(rcLine.left, rcLine.right, cx, nAlign, false, rc.left, rc.right);
  } else {
    // Along a vertical line "left" is where the text begins: the bottom at 90 degrees.
    rc.left = rcLine.left - cy / 2 + (cap.nAngle == 90 ? -1 : 1);
    // The measured height cy becomes the horizontal extent here, and the width cx is placed along
    // the line's vertical span.
    rc.right = rc.left + cy;
    PlaceAlong(rcLine.top, rcLine.bottom, cx, nAlign, cap.nAngle == 90, rc.top, rc.bottom);
  }
  rc.bottom += 1;
  if (nAlign == kRight) rc.left -= 1;
  return true;
}

void cdxCRotBevelLine::DrawCaptionText(HDC hDC, const CString& strText, RECT rc, POINT ptEmboss) const {
  const UINT kFlags = DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER;
  const int nOldMode = ::SetBkMode(hDC, TRANSPARENT);
  const COLORREF clrOld = ::GetTextColor(hDC);
  // Disabled text is drawn twice: in the highlight colour shifted by ptEmboss, then in the shadow
  // colour at rc, giving the embossed look.
  if (!IsWindowEnabled()) {
    RECT rcLight = rc;
    ::OffsetRect(&rcLight, ptEmboss.x, ptEmboss.y);
    ::SetTextColor(hDC, ::GetSysColor(COLOR_3DHILIGHT));
    ::DrawTextW(hDC, strText, strText.GetLength(), &rcLight, kFlags);
    ::SetTextColor(hDC, ::GetSysColor(COLOR_3DSHADOW));
  } else {
    ::SetTextColor(hDC, m_clrText);
  }
  ::DrawTextW(hDC, strText, strText.GetLength(), &rc, kFlags);
  ::SetTextColor(hDC, clrOld);
  ::SetBkMode(hDC, nOldMode);
}

void cdxCRotBevelLine::OnPaint() {
  CPaintDC dc(this);
  if (m_bNoPaint) return;
  HDC hDC = dc.GetSafeHdc();
  HGDIOBJ hOldFont = ::SelectObject(hDC, reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
  const COLORREF clrOldBk = ::GetBkColor(hDC);
  COLORREF clrFirst = ::GetSysColor(m_bSunken ? COLOR_3DSHADOW : COLOR_3DHILIGHT);
  const COLORREF clrSecond = ::GetSysColor(m_bSunken ? COLOR_3DHILIGHT : COLOR_3DSHADOW);
  // A custom caption colour also replaces the line's first colour.
  if (m_clrText != ::GetSysColor(COLOR_BTNTEXT)) clrFirst = m_clrText;

  RECT rcClient;
  GetClientRect(&rcClient);
  ::FillRect(hDC, &rcClient, ::GetSysColorBrush(COLOR_BTNFACE));
  const int w = rcClient.right - rcClient.left, h = rcClient.bottom - rcClient.top;
  const bool bHorizontal = h < w;
  // Two pixels thick through the middle: a 100 x 20 client gives rows 10 and 11.
  RECT rcLine = bHorizontal ? RECT{rcClient.left, rcClient.top + h / 2, rcClient.right, rcClient.top + h / 2 + 2}
                            : RECT{rcClient.left + w / 2, rcClient.top, rcClient.left + w / 2 + 2, rcClient.bottom};
  if (m_bDrawLine) Draw3dRect(hDC, rcLine, clrFirst, clrSecond);

  Caption cap;
  if (LayoutCaption(hDC, rcLine, bHorizontal, cap)) {
    // Clipping keeps the fill that erases the line under the caption, and the text itself, inside
    // the caption rectangle; RestoreDC removes the clip.
    const int nSaved = ::SaveDC(hDC);
    ::IntersectClipRect(hDC, cap.rc.left, cap.rc.top, cap.rc.right, cap.rc.bottom);
    ::FillRect(hDC, &cap.rc, ::GetSysColorBrush(COLOR_BTNFACE));
    if (cap.nAngle == 0) {
      DrawCaptionText(hDC, cap.strText, cap.rc, {1, 1});
    } else {
      // Rotated text is drawn only when m_pTarget is set, using the rotated rectangle and the
      // rotated emboss offset.
      cdxCRot90DC rotated(&dc, cap.rc, cap.nAngle);
      if (rotated.m_pTarget)
        DrawCaptionText(rotated.GetSafeHdc(), cap.strText, rotated.m_rcRotated, rotated.RotatePoint({1, 1}));
    }
    ::RestoreDC(hDC, nSaved);
  }
  ::SetBkColor(hDC, clrOldBk);
  ::SelectObject(hDC, hOldFont);
}
