/*
 * Wraps a trackbar child window: Create makes a window of the trackbar class, and the other
 * members send trackbar messages and cast the answers to int or BOOL.
 */
#pragma once
// Track-bar (slider) controls.
#include "platform/CWnd.h"

class CSliderCtrl : public CWnd {
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nId) {
    return CWnd::Create(TRACKBAR_CLASSW, L"", dwStyle, rect, pParentWnd, nId);
  }
  int GetPos() const { return static_cast<int>(SendMessage(TBM_GETPOS)); }
  // TRUE in wParam makes the control redraw the thumb at its new position at once.
  void SetPos(int nPos) { SendMessage(TBM_SETPOS, TRUE, nPos); }
  int GetRangeMin() const { return static_cast<int>(SendMessage(TBM_GETRANGEMIN)); }
  int GetRangeMax() const { return static_cast<int>(SendMessage(TBM_GETRANGEMAX)); }
  void GetRange(int& nMin, int& nMax) const {
    nMin = GetRangeMin();
    nMax = GetRangeMax();
  }
  void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE) {
    // Both ends travel in one LPARAM as low and high 16-bit words, e.g. 0..100 becomes
    // MAKELPARAM(0, 100); SetRangeMin and SetRangeMax carry each end as a full int.
    SendMessage(TBM_SETRANGE, bRedraw, MAKELPARAM(nMin, nMax));
  }
  void SetRangeMin(int nMin, BOOL bRedraw = FALSE) { SendMessage(TBM_SETRANGEMIN, bRedraw, nMin); }
  void SetRangeMax(int nMax, BOOL bRedraw = FALSE) { SendMessage(TBM_SETRANGEMAX, bRedraw, nMax); }
  void SetTicFreq(int nFreq) { SendMessage(TBM_SETTICFREQ, static_cast<WPARAM>(nFreq)); }
  // Returns whether the control accepted the extra tick mark at that position.
  BOOL SetTic(int nTic) { return static_cast<BOOL>(SendMessage(TBM_SETTIC, 0, nTic)); }
  void ClearTics(BOOL bRedraw = FALSE) { SendMessage(TBM_CLEARTICS, bRedraw); }
  // Returns the page size the control had before this call.
  int SetPageSize(int nSize) { return static_cast<int>(SendMessage(TBM_SETPAGESIZE, 0, nSize)); }
  int SetLineSize(int nSize) { return static_cast<int>(SendMessage(TBM_SETLINESIZE, 0, nSize)); }
};
