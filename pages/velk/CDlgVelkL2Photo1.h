#pragma once
// Photo settings of the Velk Plus with firmware 2014 and later: the Velk's later photo page.
#include "pages/velk/CDlgVelkV2Photo1.h"

class CDlgVelkL2Photo1 : public CDlgVelkV2Photo1 {
 public:
  explicit CDlgVelkL2Photo1(const PageContext& ctx = PageContext());
};
