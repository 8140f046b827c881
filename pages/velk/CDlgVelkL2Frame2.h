#pragma once
// Misc settings of the Velk Plus with firmware 2012 and later: the Velk's later misc page.
#include "pages/velk/CDlgVelkV2Frame2.h"

class CDlgVelkL2Frame2 : public CDlgVelkV2Frame2 {
 public:
  explicit CDlgVelkL2Frame2(const PageContext& ctx = PageContext());
};
