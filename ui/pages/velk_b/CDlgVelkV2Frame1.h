#pragma once
// Basic settings of the Velk with firmware 2033 and later: clock, date, power, TV out and
// on-screen displays as radio groups.
#include "ui/pages/velk_a/CVelkPage.h"

class CDlgVelkV2Frame1 : public CVelkPage {
 public:
  CDlgVelkV2Frame1();

 protected:
  CString GetHoverText(const HoverEntry& entry) override;
};
