/*
 * Sends progress-bar messages to a window of the common progress class. SetPos and StepIt return
 * the previous position, and SetStep returns the previous step.
 */
#pragma once
// Progress bars.
#include "platform/CWnd.h"

class CProgressCtrl : public CWnd {
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nId) {
    return CWnd::Create(PROGRESS_CLASSW, L"", dwStyle, rect, pParentWnd, nId);
  }
  // Both limits are passed whole as 32-bit values, so a range such as 0 to 100000 fits.
  void SetRange32(int nLower, int nUpper) { SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper); }
  int SetPos(int nPos) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(nPos))); }
  int GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
  int SetStep(int nStep) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(nStep))); }
  int StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }
};
