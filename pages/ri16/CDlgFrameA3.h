#pragma once
// "Advanced Image Settings" of the #16 keychain camera: five vertical sliders with named
// stops. The stop where a slider stands is drawn bold, which is also how the page reports a
// moved slider to the change check; three groups show the step under the slider.
#include "pages/frames/CTrackedPage.h"

class CDlgFrameA3 : public CTrackedPage {
 public:
  explicit CDlgFrameA3(const PageContext& ctx = PageContext());

  const MessageMap* GetMessageMap() const override;

  // Stop fonts and value texts from the slider positions: the group of hChanged's slider,
  // or every group for null.
  void ShowScrollValues(HWND hChanged);

  int SliderPos(int nSlider) const;
  void SetSliderPos(int nSlider, int nPos);

 protected:
  void OnInitPage() override;
  void OnFontsSet() override;

  void OnScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void OnShowWindow(BOOL bShow, UINT nStatus);
  void OnStopClicked(UINT nId);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
};
