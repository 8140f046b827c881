/*
 * Draws text turned by quarter turns through a memory context. Begin cuts the given rectangle to
 * the target's clip box and turns it. It fills the memory bitmap with the target's pixels turned
 * the same way, so transparent drawing lands on the real background. The caller draws upright into
 * m_rcRotated. Finish reads the picture back, turns it the other way and writes it over the clip
 * rectangle. End restores the saved selections and frees the bitmap; the destructor runs Finish
 * then End.
 */
#include "controls/cdxCRot90DC.h"

#include <algorithm>
#include <vector>

// Negative counts wrap: -1 gives three turns, 5 gives one.
POINT cdxCRot90DC::Turn(POINT pt, int nQuarters) {
  // Screen y grows downward: a quarter turn takes +x to +y.
  for (int i = 0; i < (nQuarters % 4 + 4) % 4; ++i) pt = {-pt.y, pt.x};
  return pt;
}

// Turning both corners and re-sorting them gives a normalised rectangle: {0,0,4,2} turned once has
// corners (0,0) and (-2,4), so {-2,0,0,4}.
RECT cdxCRot90DC::TurnRect(const RECT& rc, int nQuarters) {
  const POINT a = Turn({rc.left, rc.top}, nQuarters);
  const POINT b = Turn({rc.right, rc.bottom}, nQuarters);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The pictures are turned pixel by pixel: a parallelogram blit does not turn them on
// every system.
std::vector<DWORD> cdxCRot90DC::ReadPixels(HDC hDC, const RECT& rc) {
  const int w = rc.right - rc.left, h = rc.bottom - rc.top;
  std::vector<DWORD> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  DWORD* pBits = nullptr;
  HBITMAP hDib = CreateDib(w, h, &pBits);
  // If no DIB can be made, the pixels stay zero.
  if (!hDib) return pixels;
  HDC hMem = ::CreateCompatibleDC(hDC);
  HGDIOBJ hOld = ::SelectObject(hMem, hDib);
  ::BitBlt(hMem, 0, 0, w, h, hDC, rc.left, rc.top, SRCCOPY);
  ::GdiFlush();
  // GdiFlush above makes the blit finish before the DIB bits are read directly.
  std::copy(pBits, pBits + pixels.size(), pixels.begin());
  ::SelectObject(hMem, hOld);
  ::DeleteDC(hMem);
  ::DeleteObject(hDib);
  return pixels;
}

void cdxCRot90DC::WritePixels(HDC hDC, const RECT& rc, const std::vector<DWORD>& pixels) {
  const int w = rc.right - rc.left, h = rc.bottom - rc.top;
  DWORD* pBits = nullptr;
  HBITMAP hDib = CreateDib(w, h, &pBits);
  if (!hDib) return;
  std::copy(pixels.begin(), pixels.end(), pBits);
  HDC hMem = ::CreateCompatibleDC(hDC);
  HGDIOBJ hOld = ::SelectObject(hMem, hDib);
  ::BitBlt(hDC, rc.left, rc.top, w, h, hMem, 0, 0, SRCCOPY);
  ::SelectObject(hMem, hOld);
  ::DeleteDC(hMem);
  ::DeleteObject(hDib);
}

HBITMAP cdxCRot90DC::CreateDib(int w, int h, DWORD** ppBits) {
  if (w <= 0 || h <= 0) return nullptr;
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
  bmi.bmiHeader.biWidth = w;
  bmi.bmiHeader.biHeight = -h;  // top-down
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  return ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, reinterpret_cast<void**>(ppBits), nullptr, 0);
}

std::vector<DWORD> cdxCRot90DC::TurnPixels(const std::vector<DWORD>& pixels, const RECT& rcFrom, int nQuarters) {
  const RECT rcTo = TurnRect(rcFrom, nQuarters);
  const int w = rcFrom.right - rcFrom.left, h = rcFrom.bottom - rcFrom.top;
  const int wTo = rcTo.right - rcTo.left;
  std::vector<DWORD> out(pixels.size());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Pixel centres in doubled coordinates stay whole numbers when turned.
      const POINT c = Turn({2 * (rcFrom.left + x) + 1, 2 * (rcFrom.top + y) + 1}, nQuarters);
      // The doubled values undo exactly. With rcFrom {0,0,2,1} and one turn, pixel (1,0) has
      // centre (3,1), which turns to (-1,3). rcTo is {-1,0,0,2}, so xTo = (-1+2-1)/2 = 0 and yTo =
      // (3-0-1)/2 = 1.
      const int xTo = (c.x - 2 * rcTo.left - 1) / 2, yTo = (c.y - 2 * rcTo.top - 1) / 2;
      out[static_cast<size_t>(yTo) * wTo + xTo] = pixels[static_cast<size_t>(y) * w + x];
    }
  }
  return out;
}

cdxCRot90DC::cdxCRot90DC(CDC* pTarget, const RECT& rc, int nAngle) { Begin(pTarget, rc, nAngle); }

cdxCRot90DC::~cdxCRot90DC() {
  Finish();
  End();
}

POINT cdxCRot90DC::RotatePoint(POINT pt) const { return Turn(pt, m_nQuarter); }

BOOL cdxCRot90DC::Begin(CDC* pTarget, const RECT& rc, int nAngle) {
  m_pTarget = nullptr;
  m_rcRotated = m_rcRotClip = m_rcClip = {0, 0, 0, 0};
  m_rcGiven = rc;
  // A null target or a printer gives up with m_pTarget null, so Finish copies nothing.
  if (!pTarget || pTarget->GetDeviceCaps(TECHNOLOGY) == DT_RASPRINTER) return FALSE;
  RECT rcBox;
  ::GetClipBox(*pTarget, &rcBox);
  if (!::IntersectRect(&m_rcClip, &rc, &rcBox)) return FALSE;

  // The angle counts in whole quarters: 90 gives 1, -90 gives 3, 45 gives 0.
  m_nQuarter = ((nAngle / 90) % 4 + 4) % 4;
  m_rcRotClip = TurnRect(m_rcClip, m_nQuarter);
  // The picture starts at the turned clip rectangle's corner.
  m_rcRotated = TurnRect(rc, m_nQuarter);
  ::OffsetRect(&m_rcRotated, -m_rcRotClip.left, -m_rcRotClip.top);

  // The context and its original selections are created and saved once, so a later Begin reuses
  // them and End restores the first state.
  if (!m_hDC) {
    if (!CreateCompatibleDC(pTarget)) return FALSE;
    m_clrOldBk = ::GetBkColor(m_hDC);
    m_nOldBkMode = ::GetBkMode(m_hDC);
    m_clrOldText = ::GetTextColor(m_hDC);
    m_hOldFont = ::GetCurrentObject(m_hDC, OBJ_FONT);
    m_hOldBitmap = ::GetCurrentObject(m_hDC, OBJ_BITMAP);
  }
  ::SetBkColor(m_hDC, ::GetBkColor(*pTarget));
  ::SetBkMode(m_hDC, ::GetBkMode(*pTarget));
  ::SetTextColor(m_hDC, ::GetTextColor(*pTarget));
  ::SelectObject(m_hDC, ::GetCurrentObject(*pTarget, OBJ_FONT));

  const int cx = m_rcRotClip.right - m_rcRotClip.left, cy = m_rcRotClip.bottom - m_rcRotClip.top;
  // The bitmap only grows: a smaller picture reuses the larger one, and the old bitmap is
  // deselected before it is deleted.
  if (!m_hBitmap || m_nBitmapCx < cx || m_nBitmapCy < cy) {
    ::SelectObject(m_hDC, m_hOldBitmap);
    if (m_hBitmap) ::DeleteObject(m_hBitmap);
    m_hBitmap = ::CreateCompatibleBitmap(*pTarget, cx, cy);
    m_nBitmapCx = cx;
    m_nBitmapCy = cy;
  }
  ::SelectObject(m_hDC, m_hBitmap);
  ::SetMapMode(m_hDC, MM_TEXT);
  RECT rcPicture = {0, 0, cx, cy};
  ::SetBoundsRect(m_hDC, &rcPicture, DCB_RESET | DCB_ENABLE);

  // Start from what the target shows there, so transparent text lands on it.
  WritePixels(m_hDC, rcPicture, TurnPixels(ReadPixels(*pTarget, m_rcClip), m_rcClip, m_nQuarter));
  m_pTarget = pTarget;
  m_bFinished = false;
  return TRUE;
}

void cdxCRot90DC::Finish() {
  // Runs once per successful Begin; after a failed Begin or a released context it does nothing.
  if (m_bFinished || !m_pTarget || !m_hDC) return;
  m_bFinished = true;
  const RECT rcPicture = {0, 0, m_rcRotClip.right - m_rcRotClip.left, m_rcRotClip.bottom - m_rcRotClip.top};
  // Turning by 4 - m_nQuarter undoes the turn Begin applied.
  WritePixels(*m_pTarget, m_rcClip, TurnPixels(ReadPixels(m_hDC, rcPicture), m_rcRotClip, 4 - m_nQuarter));
}

void cdxCRot90DC::End() {
  if (!m_hDC) return;
  ::SetBkColor(m_hDC, m_clrOldBk);
  ::SetBkMode(m_hDC, m_nOldBkMode);
  ::SetTextColor(m_hDC, m_clrOldText);
  if (m_hOldFont) ::SelectObject(m_hDC, m_hOldFont);
  if (m_hOldBitmap) ::SelectObject(m_hDC, m_hOldBitmap);
  if (m_hBitmap) ::DeleteObject(m_hBitmap);
  m_hBitmap = nullptr;
  DeleteDC();
  m_pTarget = nullptr;
}
