#include "controls/TrackChanges.h"

#include <algorithm>
#include <vector>

#include "controls/CMyButton.h"
#include "controls/CMyEdit.h"
#include "controls/CMyStatic.h"

BOOL IsTrackingControl(HWND hWnd) {
  CWnd* p = CWnd::FromHandlePermanent(hWnd);
  return p && (dynamic_cast<CMyButton*>(p) || dynamic_cast<CMyStatic*>(p) || dynamic_cast<CMyEdit*>(p));
}

LRESULT SendTrackChanges(HWND hWnd, WPARAM nCode, LPARAM lParam) {
  if (!IsTrackingControl(hWnd)) return 0;
  return ::SendMessageW(hWnd, WM_TRACK_CHANGES, nCode, lParam);
}

// Tracking controls are bound objects: the handle map names them, so the passes need not walk
// every child. Each control answers for itself alone, so the order does not matter.
void TrackAllChildren(HWND hParent, WPARAM nCode, LPARAM lParam) {
  for (HWND h : CWnd::BoundChildren(hParent)) SendTrackChanges(h, nCode, lParam);
}

void RememberAllChildren(HWND hParent) {
  TrackAllChildren(hParent, TRACK_SET_COLOR, TRACK_COLOR_NORMAL);
  TrackAllChildren(hParent, TRACK_SET_DISABLED_COLOR, TRACK_COLOR_DISABLED);
  TrackAllChildren(hParent, TRACK_REMEMBER, TRACK_COLOR_CHANGED);
}

HWND FindModifiedChild(HWND hParent) {
  std::vector<HWND> modified;
  for (HWND h : CWnd::BoundChildren(hParent))
    if (SendTrackChanges(h, TRACK_IS_MODIFIED) == 1) modified.push_back(h);
  if (modified.size() <= 1) return modified.empty() ? nullptr : modified.front();
  // Of several, the first in the window order.
  for (HWND h = ::GetWindow(hParent, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
    if (std::find(modified.begin(), modified.end(), h) != modified.end()) return h;
  return modified.front();
}
