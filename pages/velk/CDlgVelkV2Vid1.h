#pragma once
// One video mode of the Velk with firmware 2033 and later; the page set has one per mode.
#include "pages/velk/CVelkVideoModePage.h"

class CDlgVelkV2Vid1 : public CVelkVideoModePage {
 public:
  explicit CDlgVelkV2Vid1(const PageContext& ctx = PageContext());

 protected:
  // The Velk Plus twin: 1080p and 720p, eight frame rates, wide dynamic range and no
  // stabilizer mark of its own.
  CDlgVelkV2Vid1(const PageContext& ctx, UINT nIdTemplate, bool bPlus);
};
