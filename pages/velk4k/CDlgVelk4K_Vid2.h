#pragma once
// Further settings of one Velk 4K video mode: low light, slow motion, motion detection,
// time-lapse video, stabiliser, lens correction, gyro data and the AE Mode slider, with a
// small panel beside the stabiliser that names the lens correction the camera will apply.
#include "platform/CSliderCtrl.h"
#include "controls/CTipWnd.h"
#include "pages/frames/CVelkPage.h"

class CDlgVelk4K_Vid2 : public CVelkPage {
 public:
  explicit CDlgVelk4K_Vid2(const PageContext& ctx = PageContext());

  void SetAEModeScale();
  void ShowScrollValues(CSliderCtrl* pSlider = nullptr, int nUnused = 0);
  // 1 to 4 name a correction, 9 shows " ... ", anything else no text.
  void SetLensCorrectionInfo(int nKind);
  void UpdateLensInfoPanel(BOOL bForce);

  const MessageMap* GetMessageMap() const override;

  // Set by the engine on the page of its mode; the LDC note names the other mode.
  CDlgVelk4K_Vid2* m_pVideo1Page = nullptr;  // borrowed
  CDlgVelk4K_Vid2* m_pVideo2Page = nullptr;  // borrowed

  CTipWnd m_wndInfo;
  CString m_strLensInfo;
  int m_nInfoDx = 0;
  int m_nInfoDy = 0;
  // The font the panel was last built with; all zero until then, so that the first move of
  // the main window builds it.
  LOGFONTW m_lfInfo = {};

 protected:
  void OnInitPage() override;
  void OnFontsSet() override;
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;
  CString GetHoverText(const HoverEntry& entry) override;

 private:
  LRESULT OnShowToolTipsChanged(WPARAM, LPARAM) { return 1; }
  LRESULT OnPageFocus(WPARAM wParam, LPARAM lParam);
  LRESULT OnMainDlgMoveSize(WPARAM, LPARAM);
  void OnShowWindow(BOOL bShow, UINT nStatus);
  void OnTickLabel(UINT nId);
  // The top-right corner of the stabiliser's "On" in screen coordinates: the panel's anchor.
  POINT InfoAnchor() const;
};
