#pragma once
// Basic settings of the Pirl: twelve radio groups, the captions in the model's colour and
// their hover help.
#include "pages/frames/CVelkPage.h"

class CDlgPirl1Frame1 : public CVelkPage {
 public:
  explicit CDlgPirl1Frame1(const PageContext& ctx = PageContext());
  const MessageMap* GetMessageMap() const override;

 protected:
  CString GetHoverText(const HoverEntry& entry) override;

 private:
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
};
