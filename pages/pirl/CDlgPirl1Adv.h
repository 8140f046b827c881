#pragma once
// Advanced image settings of the Pirl: four sliders with clickable stop labels, the lock
// mode and the exposure metering. Older firmware has a three-step sharpness scale, other
// value texts and fewer settings, which the hover help says.
#include "pages/frames/CStopSliderPage.h"

class CDlgPirl1Adv : public CStopSliderPage {
 public:
  explicit CDlgPirl1Adv(const PageContext& ctx = PageContext());

  // The five-step or three-step sharpness scale, by the firmware.
  void SetSharpnessScale() override;
  bool IsFiveStepSharpness() const;

  const MessageMap* GetMessageMap() const override;

 protected:
  CString GetHoverText(const HoverEntry& entry) override;
  int StopPosition(int nSlider, int nStop) const override;
  const wchar_t* const* ValueTexts(int nSlider) const override;
};
