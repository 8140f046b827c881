#pragma once
// "Misc." of the Orvian 1S camera: the gravity sensor (from firmware 1.06) and motion
// detection.
#include "pages/frames/CTrackedPage.h"

class CDlgOrvian1SFrame2 : public CTrackedPage {
 public:
  explicit CDlgOrvian1SFrame2(const PageContext& ctx = PageContext());

 protected:
  // A twin camera's page on its own copy of the template.
  CDlgOrvian1SFrame2(const PageContext& ctx, UINT nIdTemplate);
  CString GetHoverText(const HoverEntry& entry) override;
};
