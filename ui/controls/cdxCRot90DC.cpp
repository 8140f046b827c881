/*
 * A memory DC for drawing turned by quarter turns: Begin clips the given rectangle to the target's
 * clip box, turns it, copies what the target shows there into a compatible bitmap, and callers
 * draw into this DC in turned coordinates. Finish turns the bitmap back onto the target once, and
 * End restores the DC's saved state and frees the bitmap. The destructor runs Finish then End. The
 * bitmap is reused across Begin calls and only replaced when too small.
 */
#include "ui/controls/cdxCRot90DC.h"

#include <algorithm>

POINT cdxCRot90DC::Turn(POINT pt, int nQuarters) {
  // Screen y grows downward: a quarter turn takes +x to +y.
  for (int i = 0; i < (nQuarters % 4 + 4) % 4; ++i) pt = {-pt.y, pt.x};
  return pt;
}

RECT cdxCRot90DC::TurnRect(const RECT& rc, int nQuarters) {
  const POINT a = Turn({rc.left, rc.top}, nQuarters);
  const POINT b = Turn({rc.right, rc.bottom}, nQuarters);
  // A turn can swap which corner is top-left, so min and max rebuild a normalised rectangle.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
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
  // On any failure m_pTarget stays null, so a later Finish copies nothing.
  if (!pTarget || pTarget->GetDeviceCaps(TECHNOLOGY) == DT_RASPRINTER) return FALSE;
  RECT rcBox;
  ::GetClipBox(*pTarget, &rcBox);
  // A rectangle wholly outside the target's clip box fails here with nothing set up.
  if (!::IntersectRect(&m_rcClip, &rc, &rcBox)) return FALSE;

  // Integer division truncates: -90 gives -1, hence 3 quarters; 450 gives 5, hence 1.
  m_nQuarter = ((nAngle / 90) % 4 + 4) % 4;
  m_rcRotated = TurnRect(rc, m_nQuarter);
  m_rcRotClip = TurnRect(m_rcClip, m_nQuarter);

  // The DC's original state is saved only when it is first created, so repeated Begin calls still
  // let End restore the real originals.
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
  // A larger bitmap from an earlier Begin is kept; it is replaced only when either side of the
  // turned clip is bigger.
  if (!m_hBitmap || m_nBitmapCx < cx || m_nBitmapCy < cy) {
    ::SelectObject(m_hDC, m_hOldBitmap);
    if (m_hBitmap) ::DeleteObject(m_hBitmap);
    m_hBitmap = ::CreateCompatibleBitmap(*pTarget, cx, cy);
    m_nBitmapCx = cx;
    m_nBitmapCy = cy;
  }
  ::SelectObject(m_hDC, m_hBitmap);
  ::SetMapMode(m_hDC, MM_TEXT);
  ::SetWindowOrgEx(m_hDC, m_rcRotClip.left, m_rcRotClip.top, nullptr);
  ::SetBoundsRect(m_hDC, &m_rcRotClip, DCB_RESET | DCB_ENABLE);

  // Start from what the target shows there, so transparent text lands on it.
  RECT rcSrc = m_rcClip;
  ::InflateRect(&rcSrc, 1, 1);
  if (m_nQuarter == 0) {
    ::BitBlt(m_hDC, rcSrc.left, rcSrc.top, rcSrc.right - rcSrc.left, rcSrc.bottom - rcSrc.top, *pTarget, rcSrc.left,
             rcSrc.top, SRCCOPY);
  } else {
    // PlgBlt maps the source's top-left, top-right and bottom-left corners onto these three turned
    // points.
    const POINT plg[3] = {Turn({rcSrc.left, rcSrc.top}, m_nQuarter), Turn({rcSrc.right, rcSrc.top}, m_nQuarter),
                          Turn({rcSrc.left, rcSrc.bottom}, m_nQuarter)};
    ::PlgBlt(m_hDC, plg, *pTarget, rcSrc.left, rcSrc.top, rcSrc.right - rcSrc.left, rcSrc.bottom - rcSrc.top,
             nullptr, 0, 0);
  }
  m_pTarget = pTarget;
  m_bFinished = false;
  return TRUE;
}

void cdxCRot90DC::Finish() {
  // m_bFinished keeps the destructor from copying a second time after an explicit Finish.
  if (m_bFinished || !m_pTarget || !m_hDC) return;
  m_bFinished = true;
  const RECT& r = m_rcRotClip;
  if (m_nQuarter == 0) {
    ::BitBlt(*m_pTarget, m_rcClip.left, m_rcClip.top, m_rcClip.right - m_rcClip.left, m_rcClip.bottom - m_rcClip.top,
             m_hDC, m_rcClip.left, m_rcClip.top, SRCCOPY);
    return;
  }
  // The remaining quarters complete a full turn: after 1 quarter, 3 more bring the image back
  // upright.
  const int nBack = 4 - m_nQuarter;
  const POINT plg[3] = {Turn({r.left, r.top}, nBack), Turn({r.right, r.top}, nBack), Turn({r.left, r.bottom}, nBack)};
  ::PlgBlt(*m_pTarget, plg, m_hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, nullptr, 0, 0);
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
