#pragma once
// Misc settings of the Velk with firmware below 2033.
#include "pages/frames/CVelkPage.h"

class CDlgVelk1Frame2 : public CVelkPage {
 public:
  explicit CDlgVelk1Frame2(const PageContext& ctx = PageContext());
  const MessageMap* GetMessageMap() const override;

 protected:
  // The Velk Plus twin of the page: the same code on a template of its own.
  CDlgVelk1Frame2(const PageContext& ctx, UINT nIdTemplate);
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;

 private:
  LRESULT OnPageFocus(WPARAM wParam, LPARAM lParam);
};
