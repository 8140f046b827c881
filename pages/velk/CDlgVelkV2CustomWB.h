#pragma once
// The custom white-balance sets of the Velk with firmware 2033 and later, gains 0 to 255.
// Leaving an edit reports nothing itself: every text it puts right reaches the main dialog
// through the edit's change.
#include "pages/velk/CVelkCustomWBPage.h"

class CDlgVelkV2CustomWB : public CVelkCustomWBPage {
 public:
  explicit CDlgVelkV2CustomWB(const PageContext& ctx = PageContext());
};
