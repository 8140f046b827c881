#pragma once
// Advanced image settings of the Velk Plus with firmware 2011 and below: the Velk's first
// advanced page with the two light-priority metering choices.
#include "pages/velk/CDlgVelk1Adv.h"

class CDlgVelkL1Adv : public CDlgVelk1Adv {
 public:
  explicit CDlgVelkL1Adv(const PageContext& ctx = PageContext());
};
