#pragma once
// The Velk 4K's camera-wide settings: clock, date format, mains frequency, TV output,
// beeper, gravity sensor, standby, auto-record and the on-screen language.
#include "pages/frames/CVelkPage.h"

class CDlgVelk4K_Frame1 : public CVelkPage {
 public:
  explicit CDlgVelk4K_Frame1(const PageContext& ctx = PageContext());

 protected:
  void OnInitPage() override;
  CString GetHoverText(const HoverEntry& entry) override;
};
