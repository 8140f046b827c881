#pragma once
// The Velk 4K's image settings: five sliders with clickable tick labels and the exposure
// metering.
#include "platform/CSliderCtrl.h"
#include "pages/frames/CVelkPage.h"

class CDlgVelk4K_Adv : public CVelkPage {
 public:
  explicit CDlgVelk4K_Adv(const PageContext& ctx = PageContext());

  // The tick labels of one slider, or of all with null.
  void ShowScrollValues(CSliderCtrl* pSlider);

  const MessageMap* GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;

 protected:
  void OnInitPage() override;
  void OnFontsSet() override;

 private:
  void ShowSliderValues(int nSlider);
  void OnTickLabel(UINT nId);
  void OnScroll(UINT nCode, UINT nPos, CScrollBar* pScrollBar);
  void OnShowWindow(BOOL bShow, UINT nStatus);

  CSliderCtrl m_sliders[5];
};
