#pragma once
// "Global Recording Settings" of the Orvian ActionCam with firmware 1 to 1999: recording,
// motion detection and photo settings.
#include "pages/orvian/COrvianFW1Page.h"

class CDlgFrame2 : public COrvianFW1Page {
 public:
  explicit CDlgFrame2(const PageContext& ctx = PageContext());

 protected:
  CString GetHoverText(const HoverEntry& entry) override;
};
