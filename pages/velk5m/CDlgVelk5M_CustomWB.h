#pragma once
// The Velk 5M camera's custom white-balance sets: gains from 100 to 999.
#include "pages/velk5m/GainTablePage.h"

class CDlgVelk5M_CustomWB : public CGainTablePage {
 public:
  explicit CDlgVelk5M_CustomWB(const PageContext& ctx = PageContext());
};
