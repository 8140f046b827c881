#pragma once
// Misc settings of the Velk with firmware 2033 and later: motion detection, gravity sensor,
// beeper and the WiFi switches.
#include "pages/frames/CVelkPage.h"

class CDlgVelkV2Frame2 : public CVelkPage {
 public:
  CDlgVelkV2Frame2();

  const MessageMap* GetMessageMap() const override;

 protected:
  // The Velk Plus twin of the page: the same controls on a template of its own.
  explicit CDlgVelkV2Frame2(UINT nIdTemplate);

  CString GetHoverText(const HoverEntry& entry) override;

 private:
  LRESULT OnPageFocus(WPARAM wParam, LPARAM lParam);
};
