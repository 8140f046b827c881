#pragma once
// Basic settings of the Velk Plus with firmware 2012 and later: the Velk's later basic page.
#include "pages/velk/CDlgVelkV2Frame1.h"

class CDlgVelkL2Frame1 : public CDlgVelkV2Frame1 {
 public:
  explicit CDlgVelkL2Frame1(const PageContext& ctx = PageContext());
};
