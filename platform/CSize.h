/*
 * Wraps SIZE with zeroing and value constructors and member-wise equality, so it passes wherever
 * SIZE is expected.
 */
#pragma once
#include <windows.h>

class CSize : public SIZE {
 public:
  CSize() { cx = 0; cy = 0; }
  CSize(int w, int h) { cx = w; cy = h; }
  CSize(SIZE s) { cx = s.cx; cy = s.cy; }
  bool operator==(SIZE s) const { return cx == s.cx && cy == s.cy; }
  bool operator!=(SIZE s) const { return !(*this == s); }
};
