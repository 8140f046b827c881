/*
 * An edit control that hands its left-button presses and releases to its parent, with the point in
 * the parent's client coordinates, and then lets the edit process them as usual.
 */
#include "ui/controls/CMyEdit2.h"

#include "ui/controls/MouseForward.h"

const MessageMap* CMyEdit2::GetMessageMap() const {
  static const MessageMap map(CEdit::GetMessageMap(), {
                                                          Msg::Mouse(WM_LBUTTONDOWN, &CMyEdit2::OnLButtonDown),
                                                          Msg::Mouse(WM_LBUTTONUP, &CMyEdit2::OnLButtonUp),
                                                      });
  return &map;
}

void CMyEdit2::OnLButtonDown(UINT nFlags, CPoint point) {
  // The parent is told first, then Default() runs the edit's own handling, so the caret and
  // selection still follow the click.
  ForwardMouseToParent(m_hWnd, WM_LBUTTONDOWN, nFlags, point);
  Default();
}

void CMyEdit2::OnLButtonUp(UINT nFlags, CPoint point) {
  ForwardMouseToParent(m_hWnd, WM_LBUTTONUP, nFlags, point);
  Default();
}
