#pragma once
// "Advanced Image Settings" of the Orvian ActionCam (both firmware lines): four value
// sliders with stop labels and spin edits, colour options, white balance with presets and
// custom stops, the gain rows of a custom stop, two lock boxes and the custom white-balance
// help behind the information icon. The page keeps its own copy of the eleven gain
// entries and marks custom stops whose gains differ from the camera's with a green "*".
#include <array>

#include "app/ProfileRecord.h"
#include "controls/CMyStatic.h"
#include "pages/frames/CTrackedPage.h"

class CDlgFrame4 : public CTrackedPage {
 public:
  explicit CDlgFrame4(const PageContext& ctx = PageContext());

  const MessageMap* GetMessageMap() const override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  const WBGainEntry* m_pCameraWBGains = nullptr;  // borrowed: the camera's gains, 11 entries
  WBGainEntry m_aWBGains[kWbGainTableSize];
  BOOL m_bFilling = FALSE;
  BOOL m_bSettingSpin = FALSE;
  int m_nLastWB = -1;
  BOOL m_bSettingGains = FALSE;
  CString m_strWBCaption[9];
  std::array<CMyStatic, 4> m_staticMarker;

  void ShowScrollValues(HWND hChanged);
  void SetRangesByFirmware(BOOL bResetLastWB);
  void ShowWBGains(int nStop);
  void ReloadWBGains();

  int SliderPos(int nSlider) const;
  void SetSliderPos(int nSlider, int nPos);
  int SpinPos(int nSpin) const;
  void SetSpinPos(int nSpin, int nPos);

 protected:
  void OnInitPage() override;
  void OnFontsSet() override;
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;

  void OnMouseMove(UINT nFlags, CPoint point);
  void OnScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void OnShowWindow(BOOL bShow, UINT nStatus);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnLabelClicked(UINT nId);
  void OnEditChange(UINT nId);
  void OnGainKillFocus(UINT nId);

 private:
  void LoadStopGains(int nPos);
  void StoreGainEdits();
  void PlaceMarker(int nStopLabel, CMyStatic& marker);
  void AppendGainsToTip(int nStop, CString& strTip);
  bool IsGainBad(int nEdit) const;
  // The tip at the caption; left placement puts it left of the caption, half a tip lower.
  void ShowTipAt(const RECT& rcCaption, const CString& strText, bool bLeft);
  bool m_bTipLeft = false;  // where the tip FindHoverTip found goes
  // The slider and position a stop label stands for; false when the id is no stop.
  bool FindStop(int nLabel, int& nSlider, int& nPos) const;
  LONGLONG Firmware() const { return GetFirmwareVersion(); }
};
