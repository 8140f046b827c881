#pragma once
// A memory device context for drawing turned by quarter turns: the caller draws ordinary
// text into m_rcRotated, and the destructor copies the picture into the target turned by
// the angle (90: text reads from bottom to top; 270: from top to bottom).
#include <vector>

#include "platform/CDC.h"

class cdxCRot90DC : public CDC {
 public:
  cdxCRot90DC(CDC* pTarget, const RECT& rc, int nAngle);
  ~cdxCRot90DC() override;

  CDC* m_pTarget = nullptr;         // null when the set-up failed: draw nothing then
  RECT m_rcRotated = {0, 0, 0, 0};  // where to draw, in this context's coordinates
  RECT m_rcRotClip = {0, 0, 0, 0};
  RECT m_rcGiven = {0, 0, 0, 0};
  RECT m_rcClip = {0, 0, 0, 0};  // the given rectangle cut to the target's clip box
  int m_nQuarter = 0;
  HBITMAP m_hBitmap = nullptr;
  int m_nBitmapCx = 0;
  int m_nBitmapCy = 0;
  bool m_bFinished = true;
  COLORREF m_clrOldBk = 0;
  int m_nOldBkMode = 0;
  COLORREF m_clrOldText = 0;
  HGDIOBJ m_hOldFont = nullptr;
  HGDIOBJ m_hOldBitmap = nullptr;

  BOOL Begin(CDC* pTarget, const RECT& rc, int nAngle);
  // Copies the picture into the target (once).
  void Finish();
  // Releases the memory context.
  void End();
  // Turns an offset of the target (an emboss shift) into this context's direction.
  POINT RotatePoint(POINT pt) const;

  // Turns a point by the given number of quarter turns.
  static POINT Turn(POINT pt, int nQuarters);
  static RECT TurnRect(const RECT& rc, int nQuarters);
  // The picture of a rectangle, turned: the picture of TurnRect(rcFrom, nQuarters).
  static std::vector<DWORD> TurnPixels(const std::vector<DWORD>& pixels, const RECT& rcFrom, int nQuarters);

 private:
  static std::vector<DWORD> ReadPixels(HDC hDC, const RECT& rc);
  static void WritePixels(HDC hDC, const RECT& rc, const std::vector<DWORD>& pixels);
  static HBITMAP CreateDib(int w, int h, DWORD** ppBits);
};
