/*
 * Relays a mouse message from a control to its parent with the point remapped; a window without a
 * parent sends nothing.
 */
#include "ui/controls/MouseForward.h"

void ForwardMouseToParent(HWND hWnd, UINT message, UINT nFlags, POINT point) {
  HWND hParent = ::GetParent(hWnd);
  if (!hParent) return;
  ::MapWindowPoints(hWnd, hParent, &point, 1);
  ::SendMessageW(hParent, message, nFlags, MAKELPARAM(point.x, point.y));
}
