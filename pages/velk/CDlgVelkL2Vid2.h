#pragma once
// Image settings of one video mode of the Velk Plus with firmware 2012 and later; one per mode.
#include "pages/velk/CVelkImagePage.h"

class CDlgVelkL2Vid2 : public CVelkImagePage {
 public:
  explicit CDlgVelkL2Vid2(const PageContext& ctx = PageContext());
};
