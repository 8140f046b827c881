#pragma once
// Image settings of photos of the Velk with firmware 2033 and later.
#include "pages/velk/CVelkImagePage.h"

class CDlgVelkV2Photo2 : public CVelkImagePage {
 public:
  explicit CDlgVelkV2Photo2(const PageContext& ctx = PageContext());
};
