/*
 * A RECT with constructors, measurements and in-place edits that change the rectangle itself.
 * Sizes are differences of edges, so the rectangle 10,20,110,70 measures 100 by 50.
 */
#pragma once
#include <windows.h>

#include "platform/CPoint.h"
#include "platform/CSize.h"

class CRect : public RECT {
 public:
  CRect() { SetRectEmpty(); }
  CRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
  CRect(const RECT& rc) { CopyRect(&rc); }
  /* A null pointer gives the all-zero rectangle. */
  CRect(const RECT* prc) { if (prc) CopyRect(prc); else SetRectEmpty(); }
  /* Point (5,5) with size (10,20) gives 5,5,15,25. */
  CRect(POINT pt, SIZE sz) { left = pt.x; top = pt.y; right = pt.x + sz.cx; bottom = pt.y + sz.cy; }

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return CSize(Width(), Height()); }
  CPoint TopLeft() const { return CPoint(left, top); }
  CPoint BottomRight() const { return CPoint(right, bottom); }
  /* Integer division truncates, so left 0 and right 5 give a centre x of 2. */
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
  /* True when the width or height is not positive: 5,5,5,9 is empty but not null. IsRectNull is
     true only when all four edges are zero. */
  bool IsRectEmpty() const { return ::IsRectEmpty(this) != FALSE; }
  bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  bool PtInRect(POINT pt) const { return ::PtInRect(this, pt) != FALSE; }

  void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
  void SetRectEmpty() { left = top = right = bottom = 0; }
  void CopyRect(const RECT* prc) { left = prc->left; top = prc->top; right = prc->right; bottom = prc->bottom; }
  void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
  void OffsetRect(POINT pt) { OffsetRect(pt.x, pt.y); }
  /* Grows each side outward by dx and dy, so InflateRect(2,3) on 0,0,10,10 gives -2,-3,12,13.
     Negative amounts shrink it, which is how DeflateRect works. */
  void InflateRect(int dx, int dy) { left -= dx; right += dx; top -= dy; bottom += dy; }
  void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
  /* Moves the rectangle without changing its size: 10,20,110,70 moved to 0,0 becomes 0,0,100,50. */
  void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
  void MoveToX(int x) { OffsetRect(x - left, 0); }
  void MoveToY(int y) { OffsetRect(0, y - top); }
  /* Swaps crossed edges so that Width and Height become non-negative; for example, 10,0,0,5
     becomes 0,0,10,5. */
  void NormalizeRect() {
    if (left > right) { int t = left; left = right; right = t; }
    if (top > bottom) { int t = top; top = bottom; bottom = t; }
  }
  /* The result is stored in this rectangle. With no overlap it becomes all zeros and false is
     returned. */
  bool IntersectRect(const RECT* a, const RECT* b) { return ::IntersectRect(this, a, b) != FALSE; }
  bool UnionRect(const RECT* a, const RECT* b) { return ::UnionRect(this, a, b) != FALSE; }

  /* Compares all four edges exactly. */
  bool operator==(const RECT& rc) const { return ::EqualRect(this, &rc) != FALSE; }
  bool operator!=(const RECT& rc) const { return !(*this == rc); }
  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }
};
