#pragma once
// "Basic" of the #32S and #32S-D cameras: clock, light frequency, recording light, motion
// detection, rotation, date format, power-on mode, power button, standby and auto record.
#include "pages/frames/CVelkPage.h"

class CDlgRa32SFrame1 : public CVelkPage {
 public:
  explicit CDlgRa32SFrame1(const PageContext& ctx = PageContext());
};
