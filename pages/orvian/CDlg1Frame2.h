#pragma once
// "Misc. Settings" of the Orvian ActionCam with firmware 0 or from 2000 on: motion
// detection, TV out, webcam, file name and custom identification, and the motion-detect
// note shown while the camera detects motion only through "Power-Off Disconnect".
#include "controls/CTipWnd.h"
#include "pages/frames/CTrackedPage.h"

class CDlg1Frame2 : public CTrackedPage {
 public:
  explicit CDlg1Frame2(const PageContext& ctx = PageContext());

  const MessageMap* GetMessageMap() const override;

  // 0 hides the note; negative hides it while the page is hidden, else acts as positive;
  // positive shows it above the "Motion Detect" caption when motion detection is off and
  // its options are enabled.
  void ShowMotionDetectNote(int nShow);

  CTipWnd m_wndNote;
  BOOL m_bInInit = TRUE;

 protected:
  void OnInitPage() override;
  void OnFontsSet() override;
  BOOL ReportsChangeFor(HWND hFocus) override;
  CString GetHoverText(const HoverEntry& entry) override;
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;

  LRESULT OnPageFocus(WPARAM wParam, LPARAM lParam);
  void OnShowWindow(BOOL bShow, UINT nStatus);
  void OnEditChange();
  void OnFileNameKillFocus();
};
