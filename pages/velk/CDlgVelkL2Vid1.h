#pragma once
// One video mode of the Velk Plus with firmware 2012 and later; the set has one per mode.
#include "pages/velk/CDlgVelkV2Vid1.h"

class CDlgVelkL2Vid1 : public CDlgVelkV2Vid1 {
 public:
  explicit CDlgVelkL2Vid1(const PageContext& ctx = PageContext());
};
