#pragma once
// Image settings of photos of the Velk with firmware 2033 and later.
#include "ui/pages/velk_b/CVelkImagePage.h"

class CDlgVelkV2Photo2 : public CVelkImagePage {
 public:
  CDlgVelkV2Photo2();
};
