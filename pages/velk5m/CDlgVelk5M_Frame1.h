#pragma once
// The Velk 5M camera's basic settings: clock, date format, light frequency, TV out (kept
// hidden), power-on mode, standby and recording on external power.
#include "pages/frames/CVelkPage.h"

class CDlgVelk5M_Frame1 : public CVelkPage {
 public:
  explicit CDlgVelk5M_Frame1(const PageContext& ctx = PageContext());
};
