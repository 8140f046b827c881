#pragma once
// One video mode of the Velk 5M camera (the page exists once per mode): resolution, frame
// rate, stabilizer, audio, clip length, loop, time-lapse with its speed-up, rotation, time
// stamp, codec and the quality row.
#include "pages/frames/CVelkPage.h"
#include "pages/frames/QualityRow.h"

class CDlgVelk5M_Vid1 : public CVelkPage {
 public:
  explicit CDlgVelk5M_Vid1(const PageContext& ctx = PageContext());
  const MessageMap* GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;

  // The speed-up label's template text ("Video speedup: $X"); the label starts empty.
  CString m_strSpeedupTemplate;
  CQualityRow m_quality;

  void ShowScrollValues(CSliderCtrl* pSlider) { m_quality.ShowScrollValues(pSlider ? pSlider->m_hWnd : nullptr); }
  void EnableDisable() { m_quality.EnableDisable(); }

 protected:
  void OnInitPage() override;
  void OnFontsSet() override;

 private:
  void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void OnChangeEditVidQuality() { m_quality.OnChangeEdit(); }
  void OnKillFocusEditVidQuality() { m_quality.OnKillFocusEdit(); }
  void OnClickedChkVidQuality() { m_quality.OnClickedDefault(); }
  LRESULT OnPageFocus(WPARAM wParam, LPARAM lParam);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  CString m_strLowCaption;  // the template's caption of the "Low" audio choice
};
