#pragma once
// Image settings of photos of the Velk Plus with firmware 2014 and later.
#include "pages/velk/CVelkImagePage.h"

class CDlgVelkL2Photo2 : public CVelkImagePage {
 public:
  explicit CDlgVelkL2Photo2(const PageContext& ctx = PageContext());
};
