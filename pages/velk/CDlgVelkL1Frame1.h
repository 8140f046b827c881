#pragma once
// Basic settings of the Velk Plus with firmware 2011 and below: the Velk's first basic page
// with the two LEDs and all four rotations at every firmware.
#include "pages/velk/CDlgVelk1Frame1.h"

class CDlgVelkL1Frame1 : public CDlgVelk1Frame1 {
 public:
  explicit CDlgVelkL1Frame1(const PageContext& ctx = PageContext());
};
