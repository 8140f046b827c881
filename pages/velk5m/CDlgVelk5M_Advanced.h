#pragma once
// The Velk 5M camera's image settings: sharpness, exposure, contrast and saturation on
// value rows, colour options, white balance with the gains of its custom stops, lock mode,
// exposure priority and metering.
#include "controls/CMyEdit.h"
#include "controls/CMyStatic.h"
#include "pages/frames/AdvancedPageRows.h"
#include "pages/frames/CVelkPage.h"

class CDlgVelk5M_Advanced : public CVelkPage {
 public:
  explicit CDlgVelk5M_Advanced(const PageContext& ctx = PageContext());
  const MessageMap* GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;

  // Red, green and blue gains of the custom sets 1 to 3; filled by the engine.
  int m_nCustomGainR[3] = {};
  int m_nCustomGainG[3] = {};
  int m_nCustomGainB[3] = {};
  BOOL m_bSettingSpin = FALSE;

  // Tick labels, value labels, value edits and the custom gains in step with the sliders;
  // null: every slider.
  void ShowScrollValues(CWnd* pSlider);

 protected:
  void OnInitPage() override;
  void OnFontsSet() override;
  // The hand over a value label that shows a remembered value, then the help of the captions.
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;

 private:
  void OnScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void OnShowWindow(BOOL bShow, UINT nStatus);
  void OnLabelClicked(UINT nId);
  void OnValueEditChange(UINT nId);
  void MoveSlider(int nSlider, int nPos, bool bFocus);
  CMyEdit m_valueEdits[4];
  CMyStatic m_valueLabels[4];
  void ShowStops(int nSlider, const int* pStops, int nCount);
  void ShowCustomGains();
};
