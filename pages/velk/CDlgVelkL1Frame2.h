#pragma once
// Misc settings of the Velk Plus with firmware 2011 and below: the Velk's first misc page.
#include "pages/velk/CDlgVelk1Frame2.h"

class CDlgVelkL1Frame2 : public CDlgVelk1Frame2 {
 public:
  explicit CDlgVelkL1Frame2(const PageContext& ctx = PageContext());
};
