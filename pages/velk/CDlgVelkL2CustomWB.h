#pragma once
// The custom white-balance sets of the Velk Plus, gains 0 to 255. Leaving an edit reports
// the gains to the main dialog, which copies them into the image pages.
#include "pages/velk/CVelkCustomWBPage.h"

class CDlgVelkL2CustomWB : public CVelkCustomWBPage {
 public:
  explicit CDlgVelkL2CustomWB(const PageContext& ctx = PageContext());
};
