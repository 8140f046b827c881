#pragma once
// Advanced image settings of the Velk with firmware below 2033: four sliders with clickable
// stop labels, the lock mode and the exposure metering.
#include "pages/frames/CStopSliderPage.h"

class CDlgVelk1Adv : public CStopSliderPage {
 public:
  explicit CDlgVelk1Adv(const PageContext& ctx = PageContext());

  // Back to the five-step sharpness scale.
  void SetSharpnessScale() override;

  const MessageMap* GetMessageMap() const override;

 protected:
  const wchar_t* const* ValueTexts(int nSlider) const override;
  // The Velk Plus twin of the page: the same code on a template of its own.
  CDlgVelk1Adv(const PageContext& ctx, UINT nIdTemplate);
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;
};
