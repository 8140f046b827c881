#pragma once
// Radio buttons that leave the rest of their group checked when the program checks one of
// them: a window's automatic radios made plain. The common controls of this Wine uncheck
// the group by themselves, which hides a page that forgets to clear a group before it
// shows a value; through plain radios the stale check stays and the read-back shows it.
#include <windows.h>

#include <cwchar>

namespace testsupport {

inline void MakeRadiosPlain(HWND hParent) {
  for (HWND h = ::GetWindow(hParent, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
    wchar_t szClass[32] = {};
    ::GetClassNameW(h, szClass, 32);
    const LONG nStyle = ::GetWindowLongW(h, GWL_STYLE);
    if (_wcsicmp(szClass, L"Button") != 0 || (nStyle & BS_TYPEMASK) != BS_AUTORADIOBUTTON) continue;
    ::SendMessageW(h, BM_SETSTYLE, (nStyle & ~BS_TYPEMASK) | BS_RADIOBUTTON, FALSE);
  }
}

}  // namespace testsupport
