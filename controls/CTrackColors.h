#pragma once
// The text colours of a tracking control (CMyButton, CMyEdit, CMyStatic): the changed
// colour comes with TRACK_REMEMBER, the other two with their own codes.
#include <windows.h>

#include "controls/KavrinMessages.h"

class CTrackColors {
 public:
  COLORREF m_clrChanged = 0;
  COLORREF m_clrNormal = 0;
  COLORREF m_clrDisabled = 0;

 protected:
  // TRACK_SET_COLOR or TRACK_SET_DISABLED_COLOR; false for any other code.
  bool SetTrackColor(WPARAM nCode, LPARAM lParam) {
    if (nCode == TRACK_SET_COLOR) m_clrNormal = static_cast<COLORREF>(lParam);
    else if (nCode == TRACK_SET_DISABLED_COLOR) m_clrDisabled = static_cast<COLORREF>(lParam);
    else return false;
    return true;
  }
  // The colour of text that equals its remembered value.
  COLORREF UnchangedColor(BOOL bEnabled) const { return bEnabled ? m_clrNormal : m_clrDisabled; }
};
