#pragma once
// Misc settings of the Velk with firmware below 2033.
#include "pages/frames/CVelkPage.h"

class CDlgVelk1Frame2 : public CVelkPage {
 public:
  CDlgVelk1Frame2();
  const MessageMap* GetMessageMap() const override;

 protected:
  // The Velk Plus twin of the page: the same code on a template of its own.
  explicit CDlgVelk1Frame2(UINT nIdTemplate);
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;

 private:
  LRESULT OnPageFocus(WPARAM wParam, LPARAM lParam);
};
