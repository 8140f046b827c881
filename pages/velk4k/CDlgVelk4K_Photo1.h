/*
 * The Velk 4K photo page class. SetAEModeScale and ShowScrollValues are public, and its message
 * handlers are private.
 */
#pragma once
// The Velk 4K's photo settings and its AE Mode slider.
#include "platform/CSliderCtrl.h"
#include "pages/frames/CVelkPage.h"

class CDlgVelk4K_Photo1 : public CVelkPage {
 public:
  explicit CDlgVelk4K_Photo1(const PageContext& ctx = PageContext());

  void SetAEModeScale();
  // Both parameters go unused, so callers may pass nothing.
  void ShowScrollValues(CSliderCtrl* pSlider = nullptr, int nUnused = 0);

  const MessageMap* GetMessageMap() const override;

  CString m_strFirstSizeCaption;

 protected:
  void OnInitPage() override;
  void OnFontsSet() override;

 private:
  LRESULT OnPageFocus(WPARAM wParam, LPARAM lParam);
  void OnShowWindow(BOOL bShow, UINT nStatus);
  void OnTickLabel(UINT nId);
};
