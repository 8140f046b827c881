#include "controls/CaptionHitTest.h"

#include <algorithm>

#include "controls/KavrinMessages.h"
#include "controls/TrackChanges.h"

namespace {

constexpr int kCheckBoxOffset = 18;
constexpr int kLowered = 2;

struct TextSize {
  SIZE text;
  SIZE bar;  // of "|"
};

TextSize Measure(CWnd* pCtrl, const CString& strText) {
  TextSize ts = {};
  HDC hDC = ::GetDC(pCtrl->m_hWnd);
  HGDIOBJ hOld = ::SelectObject(hDC, reinterpret_cast<HFONT>(pCtrl->SendMessage(WM_GETFONT)));
  ::GetTextExtentPoint32W(hDC, strText, strText.GetLength(), &ts.text);
  ::GetTextExtentPoint32W(hDC, L"|", 1, &ts.bar);
  ::SelectObject(hDC, hOld);
  ::ReleaseDC(pCtrl->m_hWnd, hDC);
  return ts;
}

// One axis of a static's text: [a, b) of length n inside [a, b), by the alignment.
void Align(LONG& a, LONG& b, int n, bool bEnd, bool bCenter) {
  if (bEnd) {
    a = b - n;
  } else {
    if (bCenter) a += (b - a - n) / 2;
    b = a + n;
  }
}

// The text area of a static: along the text by SS_RIGHT / SS_CENTER, across it by
// SS_CENTERIMAGE; a control not wider than high holds upright text.
void NarrowStatic(RECT& rc, DWORD dwStyle, int nLength, int nThick) {
  const DWORD type = dwStyle & SS_TYPEMASK;
  const bool bRight = type == SS_RIGHT, bCenter = type == SS_CENTER;
  const bool bCenterAcross = (dwStyle & SS_CENTERIMAGE) != 0;
  if (rc.right - rc.left > rc.bottom - rc.top) {
    nLength = std::min<int>(nLength, rc.right - rc.left);
    nThick = std::min<int>(nThick, rc.bottom - rc.top);
    Align(rc.left, rc.right, nLength, bRight, bCenter);
    Align(rc.top, rc.bottom, nThick, false, bCenterAcross);
  } else {
    nLength = std::min<int>(nLength, rc.bottom - rc.top);
    nThick = std::min<int>(nThick, rc.right - rc.left);
    Align(rc.top, rc.bottom, nLength, bRight, bCenter);
    Align(rc.left, rc.right, nThick, false, bCenterAcross);
  }
}

}  // namespace

BOOL IsCursorOverCaption(CWnd* pCtrl, POINT pt, RECT* pRect, UINT nFlags) {
  if (!pCtrl || !::IsWindow(pCtrl->m_hWnd) || !pRect) return FALSE;
  if ((nFlags & kCaptionVisibleOnly) && !pCtrl->IsWindowVisible()) return FALSE;
  RECT rc;
  pCtrl->GetWindowRect(&rc);
  if (nFlags & kCaptionWholeRect) {
    *pRect = rc;
    return ::PtInRect(&rc, pt);
  }
  const CString strText = pCtrl->GetWindowText();
  if (strText.IsEmpty()) return FALSE;  // no drawn text to rest on
  const bool bLowered = (nFlags & kCaptionLowered) != 0;
  if (bLowered) ::OffsetRect(&rc, 0, kLowered);
  if (!bLowered && (nFlags & kCaptionCheckBoxOffset)) rc.left += kCheckBoxOffset;
  *pRect = rc;
  if (!::PtInRect(&rc, pt)) return FALSE;

  const TextSize ts = Measure(pCtrl, strText);
  const CString strClass = pCtrl->GetClassName();
  if (strClass.CompareNoCase(L"Static") == 0) {
    const int nHeight = rc.bottom - rc.top, nWidth = rc.right - rc.left;
    const int nAcross = nWidth > nHeight ? nHeight : nWidth;
    // The caption form allows a "|" more along the text and 2 px less across it.
    const int nLength = bLowered ? ts.text.cx : ts.text.cx + ts.bar.cx;
    const int nThick = bLowered ? std::min<int>(ts.text.cy, nAcross) : std::min<int>(ts.text.cy, nAcross) - 2;
    NarrowStatic(rc, pCtrl->GetStyle(), nLength, nThick);
  } else if (bLowered && strClass.CompareNoCase(L"Button") == 0) {
    // The caption starts where the button's own drawing put it.
    rc.left = rc.right - static_cast<LONG>(SendTrackChanges(pCtrl->m_hWnd, TRACK_GET_TEXT_WIDTH));
    rc.right = rc.left + ts.text.cx;
    const int nExcess = (rc.bottom - rc.top) - ts.bar.cy;
    if ((nFlags & kCaptionNarrowButton) && nExcess > 2) {
      rc.top += nExcess / 2 + 1;
      rc.bottom -= nExcess / 2 + 1;
    }
  } else {
    rc.right = rc.left + ts.text.cx;
  }
  *pRect = rc;
  return ::PtInRect(&rc, pt);
}
