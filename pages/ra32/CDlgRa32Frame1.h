#pragma once
// "Basic" of the #32 camera: clock, light frequency, recording light, TV out, motion
// detection, date format, lens, power-on mode, standby and auto record.
#include "pages/frames/CVelkPage.h"

class CDlgRa32Frame1 : public CVelkPage {
 public:
  explicit CDlgRa32Frame1(const PageContext& ctx = PageContext());
};
