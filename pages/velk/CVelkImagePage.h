#pragma once
// The image settings of one video mode or of photos on the later Velk models: four signed
// sliders with value rows, colour options, white balance whose custom stops show the gains
// of the custom sets, the lock switches (video pages only) and the exposure metering.
#include "platform/CSliderCtrl.h"
#include "platform/CSpinButtonCtrl.h"
#include "controls/CMyEdit.h"
#include "controls/CMyStatic.h"
#include "pages/frames/CVelkPage.h"

class CScrollBar;

class CVelkImagePage : public CVelkPage {
 public:
  // bLockRow: the page has the lock switches; their saturation "Lowest" leaves the focus alone.
  CVelkImagePage(const PageContext& ctx, UINT nIdTemplate, bool bLockRow);

  // Red, green and blue gains of custom sets 1 to 3; written by the engine.
  int m_nCustomGainR[3] = {0, 0, 0};
  int m_nCustomGainG[3] = {0, 0, 0};
  int m_nCustomGainB[3] = {0, 0, 0};
  BOOL m_bSettingSpin = FALSE;  // set while ShowScrollValues moves a spin

  // Tick labels, value labels, value edits and the gain display of one slider, or of all
  // with null; any other window refreshes nothing.
  void ShowScrollValues(CWnd* pSlider);

  const MessageMap* GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;

 protected:
  void OnInitPage() override;
  void OnFontsSet() override;

 private:
  void OnScroll(UINT nCode, UINT nPos, CScrollBar* pBar);
  void OnShowWindow(BOOL bShow, UINT nStatus);
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnClickLabel(UINT nId);
  void OnChangeValueEdit(UINT nId);
  void ShowStops(const int* pStops, int nStops, int nPos);
  void ShowWhiteBalance();
  void MoveSlider(CSliderCtrl& slider, int nPos, bool bFocus);

  const bool m_bLockRow;
  CSliderCtrl m_sliders[6];  // the four value rows, colour options, white balance
  CSpinButtonCtrl m_spins[4];
  CMyEdit m_edits[4];
  CMyStatic m_labels[4 + 12 + 8 + 9];  // value labels, then the tick labels
};
