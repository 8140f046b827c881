/*
 * Records each child's rectangle in the owner's client coordinates and, on every resize, either
 * scales each rectangle by the ratio of the new client size to the recorded one or shifts the
 * whole group so that its bounding box is centred. SetControlLayout, AddControl and AddAllChildren
 * fill a map keyed by window handle. OnSize filters the size events and calls Layout, which picks
 * Scale or Center by m_nMode. Scale applies each entry's per-axis constraints through ApplyAxis
 * and ApplyAspect, and leaves centring to a second pass. Both layouts subtract the owner's current
 * scroll positions, and nothing moves until m_nOrigCx and m_nOrigCy are set.
 */
#include "controls/CLayoutHelper.h"

#include <algorithm>
#include <cmath>

#include "platform/CComboBox.h"

namespace {

// Text that marks a child the layout must leave alone.
const wchar_t kGroupLineText[] = L"CGroupLine";

// Decides by the C++ type of the window object the handle maps to, not by the window class name.
bool IsComboObject(HWND hWnd) { return dynamic_cast<CComboBox*>(CWnd::FromHandlePermanent(hWnd)) != nullptr; }

// Truncates toward zero, so 2.7 gives 2 and -2.7 gives -2.
int Trunc(double v) { return static_cast<int>(v); }

// The parameter indices of one axis: min size, max size, min pos, max pos, fix pos,
// fix far edge, pos reference, far reference, centre.
struct AxisFlags {
  // The flag bits that switch each constraint on for this axis.
  DWORD minSize, maxSize, minPos, maxPos, fixPos, fixFar, posRef, farRef, center;
  // Indices into CLayoutEntry::m_params that hold each constraint's value.
  size_t pMinSize, pMaxSize, pMinPos, pMaxPos, pFixPos, pFixFar, pPosRef, pFarRef, pCenter;
};

// Each index equals the bit position of its flag (LAYOUT_FIX_LEFT is 0x200, bit 9, so its value is
// p[9]), which lets ApplyAxis serve both axes with one body.
const AxisFlags kHorizontal = {LAYOUT_MIN_WIDTH,
                               LAYOUT_MAX_WIDTH,
                               LAYOUT_MIN_LEFT,
                               LAYOUT_MAX_LEFT,
                               LAYOUT_FIX_LEFT,
                               LAYOUT_FIX_RIGHT,
                               LAYOUT_LEFT_REF,
                               LAYOUT_RIGHT_REF,
                               LAYOUT_CENTER_X,
                               0,
                               1,
                               5,
                               6,
                               9,
                               11,
                               13,
                               15,
                               17};
const AxisFlags kVertical = {LAYOUT_MIN_HEIGHT,
                             LAYOUT_MAX_HEIGHT,
                             LAYOUT_MIN_TOP,
                             LAYOUT_MAX_TOP,
                             LAYOUT_FIX_TOP,
                             LAYOUT_FIX_BOTTOM,
                             LAYOUT_TOP_REF,
                             LAYOUT_BOTTOM_REF,
                             LAYOUT_CENTER_Y,
                             2,
                             3,
                             7,
                             8,
                             10,
                             12,
                             14,
                             16,
                             18};

}  // namespace

// The default entry has an empty rectangle, so SetControlLayout measures the control as it stands
// now.
BOOL CLayoutHelper::AddControl(CWnd* pCtrl) { return SetControlLayout(pCtrl, CLayoutEntry()); }

BOOL CLayoutHelper::SetControlLayout(CWnd* pCtrl, const CLayoutEntry& entry) {
  // Fails when there is no owner, no control, or the control's window is already gone.
  if (!m_pOwner || !pCtrl || !::IsWindow(pCtrl->m_hWnd)) return FALSE;
  // Refusing group lines by caption is what makes AddAllChildren leave them unregistered.
  if (pCtrl->GetWindowText() == kGroupLineText) return FALSE;
  auto pEntry = std::make_unique<CLayoutEntry>(entry);
  RECT& rc = pEntry->m_rcCtrl;
  // A non-empty rectangle supplied in the entry is kept unchanged; only an empty one is measured
  // from the window.
  if (rc.right - rc.left < 1 || rc.bottom - rc.top < 1) {
    pCtrl->GetWindowRect(&rc);
    // Scale and Center position children in the owner's client coordinates, so the measured
    // rectangle must be in that space too.
    m_pOwner->ScreenToClient(&rc);
    if (IsComboObject(pCtrl->m_hWnd)) {
      // Count the open list, so that resizing keeps it at its full height.
      RECT rcDrop = {};
      ::SendMessageW(pCtrl->m_hWnd, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&rcDrop));
      rc.bottom += rcDrop.bottom - rcDrop.top;
    }
  }
  // Replaces any earlier entry for the same handle, so registering a control twice updates it
  // rather than adding a duplicate.
  m_mapEntries[pCtrl->m_hWnd] = std::move(pEntry);
  return TRUE;
}

BOOL CLayoutHelper::AddAllChildren() {
  if (!m_pOwner) return FALSE;
  // Walks only the owner's direct children, in Z order; AddControl's result is ignored, so refused
  // children are simply skipped.
  for (HWND h = ::GetWindow(m_pOwner->m_hWnd, GW_CHILD); h && ::IsWindow(h); h = ::GetWindow(h, GW_HWNDNEXT))
    AddControl(CWnd::FromHandle(h));
  return TRUE;
}

// TRUE only when an entry for that handle existed and was erased.
BOOL CLayoutHelper::RemoveControl(CWnd* pCtrl) { return pCtrl && m_mapEntries.erase(pCtrl->m_hWnd) > 0; }

BOOL CLayoutHelper::GetControlLayout(CWnd* pCtrl, CLayoutEntry& entry) const {
  if (!pCtrl) return FALSE;
  auto it = m_mapEntries.find(pCtrl->m_hWnd);
  if (it == m_mapEntries.end()) return FALSE;
  // Hands out a copy, so the caller cannot change the stored entry through it.
  entry = *it->second;
  return TRUE;
}

void CLayoutHelper::GetLayoutClientRect(CWnd* pDlg, RECT& rc) {
  pDlg->GetClientRect(&rc);
  RECT rcWindow;
  pDlg->GetWindowRect(&rcWindow);
  pDlg->ScreenToClient(&rcWindow);
  const int cxScroll = ::GetSystemMetrics(SM_CXVSCROLL);
  const int cyScroll = ::GetSystemMetrics(SM_CYHSCROLL);
  // The window rectangle reaches past the client area by at least a scroll bar's width only while
  // that bar is shown; for example client right 400, window right 420 and a bar width of 17 give
  // 420 >= 417, so right becomes 417.
  if (rcWindow.right >= rc.right + cxScroll) rc.right += cxScroll;
  if (rcWindow.bottom >= rc.bottom + cyScroll) rc.bottom += cyScroll;
}

void CLayoutHelper::OnSize(UINT nType, int cx, int cy) {
  if (!m_pOwner || !::IsWindow(m_pOwner->m_hWnd)) return;
  // Minimise and other size types are ignored, as are zero sizes; cx and cy serve only this
  // filter, because the layout measures the client rectangle itself.
  if ((nType != SIZE_RESTORED && nType != SIZE_MAXIMIZED) || cx < 1 || cy < 1) return;
  RECT rc;
  GetLayoutClientRect(m_pOwner, rc);
  const int nWidth = rc.right - rc.left, nHeight = rc.bottom - rc.top;
  if (m_nThreshold >= 2) {
    const int dx = std::abs(m_nLastCx - nWidth), dy = std::abs(m_nLastCy - nHeight);
    // With a threshold of 5, a change from 600 to 603 (dx 3, dy 0) is skipped; the last size is
    // not updated, so a slow drag adds up until it passes the threshold. No change at all still
    // lays out.
    if (dx <= m_nThreshold && dy <= m_nThreshold && (dx || dy)) return;
  }
  Layout(nWidth, nHeight);
  // The last size is stored only after a layout has actually run.
  m_nLastCx = nWidth;
  m_nLastCy = nHeight;
}

// Does not check m_pOwner; it is reached only after Layout has checked it.
int CLayoutHelper::ScrollPos(int nBar) const { return ::GetScrollPos(m_pOwner->m_hWnd, nBar); }

void CLayoutHelper::Layout(int cx, int cy) {
  // Requiring recorded sizes above zero keeps Scale from dividing by zero.
  if (m_mapEntries.empty() || !m_pOwner || !::IsWindow(m_pOwner->m_hWnd) || m_nOrigCx <= 0 || m_nOrigCy <= 0) return;
  if (m_nMode == LAYOUT_MODE_CENTER) {
    Center(cx, cy);
  } else {
    Scale(cx, cy);
  }
}

// Steps run in a fixed order: size limits, position limits, fixed near edge, fixed far edge,
// centring. With fixed far edge, r 1.5, reference 400, no scroll, p 10 and pos 90, size is 600 -
// 10 - 90 = 500; a maximum of 300 then moves pos to 290 so the far edge stays at 590.
void CLayoutHelper::ApplyAxis(const CLayoutEntry& e, const Axis& a, bool bVertical, int& pos, int& size) {
  const AxisFlags& f = bVertical ? kVertical : kHorizontal;
  const DWORD flags = e.m_dwFlags;
  int p = 0, q = 0;
  if ((flags & f.minSize) && e.Param(f.pMinSize, p)) size = std::max(size, p);
  if ((flags & f.maxSize) && e.Param(f.pMaxSize, p)) size = std::min(size, p);
  if ((flags & f.minPos) && e.Param(f.pMinPos, p)) pos = std::max(pos, p - a.scroll);
  if ((flags & f.maxPos) && e.Param(f.pMaxPos, p)) pos = std::min(pos, p - a.scroll);
  if ((flags & f.fixPos) && e.Param(f.pFixPos, p)) {
    if ((flags & f.posRef) && e.Param(f.pPosRef, q)) {
      // With a reference, the position is p pixels from the scaled reference; without one, p is an
      // unscaled position.
      pos = p + Trunc(a.r * (q - a.scroll));
    } else {
      pos = p - a.scroll;
    }
  }
  if ((flags & f.fixFar) && e.Param(f.pFixFar, p)) {
    // The default reference is the recorded client size, which scales to the current client size.
    int ref = a.orig;
    if ((flags & f.farRef) && e.Param(f.pFarRef, q)) ref = q;
    size = Trunc(a.r * (ref - a.scroll)) - p - pos;
    // A far edge left of the near edge clamps the size to 0 rather than going negative.
    if (size < 1) size = 0;
    if ((flags & f.maxSize) && e.Param(f.pMaxSize, q) && size > q) {
      pos += size - q;
      size = q;
    }
    if ((flags & f.minSize) && e.Param(f.pMinSize, q) && size < q) {
      pos -= q - size;
      size = q;
    }
  }
  // Puts the control's middle at the scaled parameter; p 200, r 1.5 and size 100 give pos 250.
  if ((flags & f.center) && e.Param(f.pCenter, p)) pos = Trunc((p - a.scroll) * a.r) - size / 2;
}

void CLayoutHelper::ApplyAspect(const CLayoutEntry& e, int& cx, int& cy) {
  int p = 0;
  // The ratio is p[4] times ten to the minus m_nExponent, so with the default exponent 3, p[4] =
  // 1500 means 1.5.
  if (!(e.m_dwFlags & LAYOUT_KEEP_ASPECT) || !e.Param(4, p) || cy <= 0 || p <= 0) return;
  const double ratio = p * std::pow(10.0, -e.m_nExponent);
  const int w = Trunc(ratio * cy);
  // Only the side that is too large shrinks: cx 300, cy 100 and ratio 1.5 give w 150, so cx
  // becomes 150; with cx 100, w 150 is not smaller, so cy becomes 66.
  if (w < cx) {
    cx = w;
  } else {
    cy = Trunc(cx / ratio);
  }
}

void CLayoutHelper::Scale(int cx, int cy) {
  // At or below the minimum an axis keeps scale 1, so its controls keep their recorded positions
  // and sizes.
  const bool bScaleX = !(m_nMinCx > 0 && cx <= m_nMinCx);
  const bool bScaleY = !(m_nMinCy > 0 && cy <= m_nMinCy);
  const Axis ax = {bScaleX ? static_cast<double>(cx) / m_nOrigCx : 1.0, ScrollPos(SB_HORZ), m_nOrigCx};
  const Axis ay = {bScaleY ? static_cast<double>(cy) / m_nOrigCy : 1.0, ScrollPos(SB_VERT), m_nOrigCy};
  for (const auto& [hWnd, pEntry] : m_mapEntries) {
    const RECT& rc = pEntry->m_rcCtrl;
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    // Entries with an empty rectangle are never moved.
    if (w < 1 || h < 1) continue;
    // Positions are taken relative to the scrolled origin before scaling.
    int x = rc.left - ax.scroll, y = rc.top - ay.scroll, ncx = w, ncy = h;
    if (bScaleX) {
      x = Trunc(x * ax.r);
      ncx = Trunc(ax.r * w);
    }
    if (bScaleY) {
      y = Trunc(y * ay.r);
      ncy = Trunc(ay.r * h);
    }
    // Centring comes after the aspect ratio, so it centres the final size.
    CLayoutEntry e = *pEntry;
    const DWORD dwCenter = e.m_dwFlags & (LAYOUT_CENTER_X | LAYOUT_CENTER_Y);
    // The first pass runs with the centre flags masked off.
    e.m_dwFlags &= ~dwCenter;
    ApplyAxis(e, ax, false, x, ncx);
    ApplyAxis(e, ay, true, y, ncy);
    ApplyAspect(e, ncx, ncy);
    // Only the centre flags remain, so the second pass runs just the centring step on the final
    // size.
    e.m_dwFlags = dwCenter;
    ApplyAxis(e, ax, false, x, ncx);
    ApplyAxis(e, ay, true, y, ncy);
    ::SetWindowPos(hWnd, nullptr, x, y, ncx, ncy, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void CLayoutHelper::Center(int cx, int cy) {
  bool bAny = false;
  RECT bounds = {0, 0, 0, 0};
  for (const auto& [hWnd, pEntry] : m_mapEntries) {
    RECT rc = pEntry->m_rcCtrl;
    if (rc.right - rc.left < 1 || rc.bottom - rc.top < 1) continue;
    // The recorded rectangle of a combo box includes its open list, which would otherwise widen
    // the bounds.
    if (IsComboObject(hWnd)) rc.bottom = rc.top + 21;  // the closed box
    if (!bAny) {
      bounds = rc;
      bAny = true;
    } else {
      bounds.left = std::min(bounds.left, rc.left);
      bounds.top = std::min(bounds.top, rc.top);
      bounds.right = std::max(bounds.right, rc.right);
      bounds.bottom = std::max(bounds.bottom, rc.bottom);
    }
  }
  if (!bAny) return;
  // With cx 800, bounds width 400 and left 50, dx is 200 - 50 = 150, so the group spans 200 to
  // 600; when the window is narrower than the group, dx is below 1 and the group is pinned to the
  // left edge.
  int dx = (cx - (bounds.right - bounds.left)) / 2;
  dx = dx < 1 ? -bounds.left : dx - bounds.left;
  int dy = (cy - (bounds.bottom - bounds.top)) / 2;
  dy = dy < 1 ? -bounds.top : dy - bounds.top;
  // At or below the minimum the children keep their recorded positions, which is not the same as
  // pinning them to the edge.
  if (m_nMinCx >= 1 && cx <= m_nMinCx) dx = 0;
  if (m_nMinCy >= 1 && cy <= m_nMinCy) dy = 0;
  const int sx = ScrollPos(SB_HORZ), sy = ScrollPos(SB_VERT);
  for (const auto& [hWnd, pEntry] : m_mapEntries) {
    const RECT& rc = pEntry->m_rcCtrl;
    if (rc.right - rc.left < 1 || rc.bottom - rc.top < 1) continue;
    ::SetWindowPos(hWnd, nullptr, rc.left + dx - sx, rc.top + dy - sy, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}
