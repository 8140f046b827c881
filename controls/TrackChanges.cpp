#include "controls/TrackChanges.h"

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

void TrackAllChildren(HWND hParent, WPARAM nCode, LPARAM lParam) {
  for (HWND h = ::GetWindow(hParent, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) SendTrackChanges(h, nCode, lParam);
}

void RememberAllChildren(HWND hParent) {
  TrackAllChildren(hParent, TRACK_SET_COLOR, TRACK_COLOR_NORMAL);
  TrackAllChildren(hParent, TRACK_SET_DISABLED_COLOR, TRACK_COLOR_DISABLED);
  TrackAllChildren(hParent, TRACK_REMEMBER, TRACK_COLOR_CHANGED);
}

HWND FindModifiedChild(HWND hParent) {
  for (HWND h = ::GetWindow(hParent, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
    if (SendTrackChanges(h, TRACK_IS_MODIFIED) == 1) return h;
  return nullptr;
}
