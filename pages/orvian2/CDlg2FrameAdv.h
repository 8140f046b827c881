#pragma once
// "Advanced Image Settings" of the later Orvian2 firmware: four value sliders, colour
// options, white balance with presets and three custom gain sets, lock, metering and
// exposure priority.
#include "platform/CSliderCtrl.h"
#include "platform/CSpinButtonCtrl.h"
#include "controls/CMyButton.h"
#include "controls/CMyEdit.h"
#include "controls/CMyStatic.h"
#include "controls/CSettingsPage.h"
#include "pages/frames/AdvancedPageRows.h"

class CDlg2FrameAdv : public CSettingsPage {
 public:
  explicit CDlg2FrameAdv(const PageContext& ctx = PageContext());

  BOOL m_bSettingSpin = FALSE;  // set while ShowScrollValues moves a spin
  CMyStatic m_staticMarker[3];  // "*" beside Custom 1-3 while their gains differ from the saved ones

  // Brings labels, spins, gains and markers in line with the sliders: one slider's group,
  // or every group for null.
  void ShowScrollValues(CWnd* pChangedSlider);
  // The white-balance gain edits as the current gains of the selected custom set.
  void StoreGainEdits();

  CSliderCtrl* Slider(int nId);
  CMyStatic* Label(int nId);
  CMyEdit* Edit(int nId);

  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap* GetMessageMap() const override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  void OnInitPage() override;
  void OnFontsSet() override;
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;

 private:
  void OnVScroll(UINT nCode, UINT nPos, CScrollBar* pBar);
  void OnShowWindow(BOOL bShow, UINT nStatus);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnStopClicked(UINT nId);
  void OnValueEditChange(UINT nId);
  void OnGainEditKillFocus(UINT nId);
  void ShowWhiteBalance();
  void PlaceMarkers();
  void CopyGainsFrom(POINT ptScreen);
  bool IsGainEdit(HWND hWnd) const;
  int ExposureStop() const;
  void Remember(CWnd* pCtrl);
  CString ItemText(int nId) const;

  CSliderCtrl m_sliders[6];
  CSpinButtonCtrl m_spins[7];
  CMyEdit m_edits[7];
  CMyStatic m_statics[56];  // captions, stop, value and range labels (53)
  CMyButton m_buttons[9];
};
