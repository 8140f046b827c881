#pragma once
// Misc settings of the Velk with firmware 2033 and later: motion detection, gravity sensor,
// beeper and the WiFi switches.
#include "pages/frames/CVelkPage.h"

class CDlgVelkV2Frame2 : public CVelkPage {
 public:
  explicit CDlgVelkV2Frame2(const PageContext& ctx = PageContext());

  const MessageMap* GetMessageMap() const override;

 protected:
  // The Velk Plus twin of the page: the same controls on a template of its own.
  CDlgVelkV2Frame2(const PageContext& ctx, UINT nIdTemplate);

  CString GetHoverText(const HoverEntry& entry) override;

 private:
  LRESULT OnPageFocus(WPARAM wParam, LPARAM lParam);
};
