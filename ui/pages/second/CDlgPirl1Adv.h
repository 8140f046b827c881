#pragma once
// Advanced image settings of the Pirl: four sliders with clickable stop labels, the lock
// mode and the exposure metering. Older firmware has a three-step sharpness scale, other
// value texts and fewer settings, which the hover help says.
#include "platform/CSliderCtrl.h"
#include "ui/pages/velk_a/CVelkPage.h"

class CDlgPirl1Adv : public CVelkPage {
 public:
  CDlgPirl1Adv();

  // The stop labels (and value texts) of one slider, or of all with null.
  void ShowScrollValues(CSliderCtrl* pSlider);
  // The five-step or three-step sharpness scale, by the firmware.
  void SetSharpnessScale();
  bool IsFiveStepSharpness() const;

  const MessageMap* GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;

 protected:
  void OnInitPage() override;
  void OnFontsSet() override;
  CString GetHoverText(const HoverEntry& entry) override;

 private:
  void ShowSliderValues(int nSlider);
  // The slider position a stop label stands for; -1 for a label the scale hides.
  int StopPosition(int nSlider, int nStop) const;
  void OnStopLabel(UINT nId);
  void OnScroll(UINT nCode, UINT nPos, CScrollBar* pScrollBar);
  void OnShowWindow(BOOL bShow, UINT nStatus);

  CSliderCtrl m_sliders[4];
  CString m_strSharpnessCaption[5];
};
