/*
 * A POINT with constructors, offset and comparison. The LPARAM form unpacks the coordinates of
 * mouse messages.
 */
#pragma once
#include <windows.h>

class CPoint : public POINT {
 public:
  CPoint() { x = 0; y = 0; }
  CPoint(int nx, int ny) { x = nx; y = ny; }
  CPoint(POINT pt) { x = pt.x; y = pt.y; }
  explicit CPoint(LPARAM lParam) {
    /* Casting each word to short keeps negative coordinates, so a low word of 0xFFFF gives x -1
       rather than 65535. */
    x = static_cast<short>(LOWORD(lParam));
    y = static_cast<short>(HIWORD(lParam));
  }
  void Offset(int dx, int dy) { x += dx; y += dy; }
  bool operator==(POINT pt) const { return x == pt.x && y == pt.y; }
  bool operator!=(POINT pt) const { return !(*this == pt); }
  operator LPPOINT() { return this; }
};
