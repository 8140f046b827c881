#pragma once
// The main recording settings of one Velk 4K video mode; the main dialog makes one page per
// mode from the same template.
#include "pages/frames/CVelkPage.h"

class CDlgVelk4K_Vid1 : public CVelkPage {
 public:
  explicit CDlgVelk4K_Vid1(const PageContext& ctx = PageContext());

  const MessageMap* GetMessageMap() const override;

  CString m_strAudioLowCaption;

 protected:
  void OnInitPage() override;
  CString GetHoverText(const HoverEntry& entry) override;

 private:
  // The note of a rotation choice about the start-up rotation of "Auto".
  CString StartupText(int nId) const;
  LRESULT OnShowToolTipsChanged(WPARAM, LPARAM) { return 1; }
  LRESULT OnPageFocus(WPARAM wParam, LPARAM lParam);
};
