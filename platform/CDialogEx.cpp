/*
 * Gives a dialog an optional solid background. SetBackgroundColor owns one brush, and the colour
 * and erase handlers hand that brush out to the dialog and to its statics and buttons. Without a
 * brush, every handler falls back to the default behaviour.
 */
#include "platform/CDialogEx.h"

#include "platform/CDC.h"

CDialogEx::~CDialogEx() {
  // SetBackgroundColor made this brush, so it is freed here.
  if (m_hBackground) ::DeleteObject(m_hBackground);
}

const MessageMap* CDialogEx::GetMessageMap() const {
  static const MessageMap kMap(CDialog::GetMessageMap(), {
                                                             msg::CtlColor(&CDialogEx::OnCtlColor),
                                                             msg::Message<WM_ERASEBKGND>(&CDialogEx::OnEraseBkgndMsg),
                                                         });
  return &kMap;
}

void CDialogEx::SetBackgroundColor(COLORREF color, BOOL bRepaint) {
  if (m_hBackground) ::DeleteObject(m_hBackground);
  // -1 means no colour: the brush is dropped and the defaults come back.
  m_hBackground = color == static_cast<COLORREF>(-1) ? nullptr : ::CreateSolidBrush(color);
  if (bRepaint && m_hWnd) Invalidate();
}

HBRUSH CDialogEx::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH hbr = CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
  if (m_hBackground && (nCtlColor == CTLCOLOR_DLG || nCtlColor == CTLCOLOR_STATIC || nCtlColor == CTLCOLOR_BTN)) {
    LOGBRUSH lb = {};
    ::GetObjectW(m_hBackground, sizeof(lb), &lb);
    if (pDC) pDC->SetBkColor(lb.lbColor);
    return m_hBackground;
  }
  return hbr;
}

BOOL CDialogEx::OnEraseBkgnd(CDC* pDC) {
  if (!m_hBackground || !pDC) return static_cast<BOOL>(Default());
  CRect rc;
  GetClientRect(&rc);
  pDC->FillRect(&rc, m_hBackground);
  return TRUE;
}

LRESULT CDialogEx::OnEraseBkgndMsg(WPARAM wParam, LPARAM) {
  return OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
}
