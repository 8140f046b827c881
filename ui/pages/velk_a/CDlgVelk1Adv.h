#pragma once
// Advanced image settings of the Velk with firmware below 2033: four sliders with clickable
// stop labels, the lock mode and the exposure metering.
#include "platform/CSliderCtrl.h"
#include "ui/pages/velk_a/CVelkPage.h"

class CDlgVelk1Adv : public CVelkPage {
 public:
  CDlgVelk1Adv();

  // The stop labels (and value texts) of one slider, or of all with null.
  void ShowScrollValues(CSliderCtrl* pSlider);
  // Back to the five-step sharpness scale.
  void SetSharpnessScale();

  const MessageMap* GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;

 protected:
  // The Velk Plus twin of the page: the same code on a template of its own.
  explicit CDlgVelk1Adv(UINT nIdTemplate);

  void OnInitPage() override;
  void OnFontsSet() override;

 private:
  void ShowSliderValues(int nSlider);
  void OnStopLabel(UINT nId);
  void OnScroll(UINT nCode, UINT nPos, CScrollBar* pScrollBar);
  void OnShowWindow(BOOL bShow, UINT nStatus);

  CSliderCtrl m_sliders[4];
  CString m_strSharpnessCaption[5];
};
