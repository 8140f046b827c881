#pragma once
// Basic settings of the Velk with firmware 2033 and later: clock, date, power, TV out and
// on-screen displays as radio groups.
#include "pages/frames/CVelkPage.h"

class CDlgVelkV2Frame1 : public CVelkPage {
 public:
  explicit CDlgVelkV2Frame1(const PageContext& ctx = PageContext());

 protected:
  // The Velk Plus twin of the page: the same controls on a template of its own.
  CDlgVelkV2Frame1(const PageContext& ctx, UINT nIdTemplate);

  CString GetHoverText(const HoverEntry& entry) override;
};
