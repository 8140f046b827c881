/*
 * Passes a control's mouse messages to its parent with the point remapped into the parent's client
 * coordinates, and builds message-table entries that do so.
 */
#include "controls/MouseForward.h"

#include "platform/CWnd.h"

void ForwardMouseToParent(HWND hWnd, UINT message, UINT nFlags, POINT point) {
  HWND hParent = ::GetParent(hWnd);
  // Without a parent the message is dropped.
  if (!hParent) return;
  ::MapWindowPoints(hWnd, hParent, &point, 1);
  ::SendMessageW(hParent, message, nFlags, MAKELPARAM(point.x, point.y));
}

MsgEntry ForwardMouseEntry(UINT message, bool bThenDefault) {
  return msg::Entry(message, 0, 0, 0, [message, bThenDefault](CWnd* w, WPARAM wp, LPARAM lp, LRESULT* pResult) {
    ForwardMouseToParent(w->m_hWnd, message, static_cast<UINT>(wp), CPoint(lp));
    if (bThenDefault) *pResult = w->Default();
    return TRUE;
  });
}
