/*
 * Draws a static label's text itself, in red, over whatever lies beneath it. Background erasing is
 * suppressed and the reflected colour message returns a null brush. Each WM_SETTEXT invalidates
 * and repaints at once, so the new text replaces the old immediately.
 */
#include "controls/CMyStaticTransparent.h"

#include <cmath>

#include "platform/CDC.h"

CMyStaticTransparent::CMyStaticTransparent() { m_brNull.CreateStockObject(NULL_BRUSH); }

CMyStaticTransparent::~CMyStaticTransparent() = default;

const MessageMap* CMyStaticTransparent::GetMessageMap() const {
  static const MessageMap kMap(CStatic::GetMessageMap(),
                               {
                                   msg::Message<WM_SETTEXT>(&CMyStaticTransparent::OnSetText),
                                   msg::ReflectCtlColor(&CMyStaticTransparent::CtlColor),
                                   msg::Message<WM_ERASEBKGND>(&CMyStaticTransparent::OnEraseBkgnd),
                                   msg::Paint(&CMyStaticTransparent::OnPaint),
                               });
  return &kMap;
}

LRESULT CMyStaticTransparent::OnSetText(WPARAM, LPARAM) {
  LRESULT result = Default();
  Invalidate(TRUE);
  UpdateWindow();
  return result;
}

HBRUSH CMyStaticTransparent::CtlColor(CDC* pDC, UINT) {
  pDC->SetBkMode(TRANSPARENT);
  return m_brNull;
}

void CMyStaticTransparent::OnPaint() {
  { CPaintDC dc(this); }
  DrawRotatedText();
}

void CMyStaticTransparent::DrawRotatedText() {
  CClientDC dc(this);
  HGDIOBJ hOldFont = ::SelectObject(dc, reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
  LOGFONTW lf = {};
  ::GetObjectW(::GetCurrentObject(dc, OBJ_FONT), sizeof(lf), &lf);
  // Escapement is in tenths of a degree. The integer division gives whole degrees, which are then
  // converted to radians: 450 becomes 45 degrees, about 0.785.
  const double dAngle = lf.lfEscapement / 10 * 0.017453292522222223;
  const CString strText = GetWindowText();
  SIZE ext = {0, 0};
  ::GetTextExtentPoint32W(dc, strText, strText.GetLength(), &ext);
  const int hx = ext.cx / 2, hy = ext.cy / 2;
  RECT rc;
  GetClientRect(&rc);
  const int mx = (rc.left + rc.right) / 2, my = (rc.top + rc.bottom) / 2;
  // Turns the half-extent vector about the client centre so the rotated text sits roughly centred.
  // At angle 0 this gives x = mx - hx and y = my + hy, the baseline start of centred text.
  const int x = mx - static_cast<int>(hx * std::cos(dAngle) - std::sin(dAngle) * hy);
  const int y = my + static_cast<int>(std::sin(dAngle) * hx + hy * std::cos(dAngle));
  ::SetTextAlign(dc, TA_BASELINE | TA_LEFT);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, RGB(255, 0, 0));
  ::ExtTextOutW(dc, x, y, 0, nullptr, strText, static_cast<UINT>(strText.GetLength()), nullptr);
  ::SelectObject(dc, hOldFont);
}
