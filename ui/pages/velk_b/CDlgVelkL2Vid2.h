#pragma once
// Image settings of one video mode of the Velk Plus with firmware 2012 and later; one per mode.
#include "ui/pages/velk_b/CVelkImagePage.h"

class CDlgVelkL2Vid2 : public CVelkImagePage {
 public:
  CDlgVelkL2Vid2();
};
