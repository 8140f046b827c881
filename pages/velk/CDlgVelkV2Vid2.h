#pragma once
// Image settings of one video mode of the Velk with firmware 2033 and later; one per mode.
#include "pages/velk/CVelkImagePage.h"

class CDlgVelkV2Vid2 : public CVelkImagePage {
 public:
  explicit CDlgVelkV2Vid2(const PageContext& ctx = PageContext());
};
