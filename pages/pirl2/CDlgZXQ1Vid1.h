#pragma once
// "Video 1" and "Video 2" of the ZXQ1 camera (one class, two pages): the Orvian 1S video
// page with two resolutions and five frame rates (the same ids stand for other rates
// there), wide dynamic range from firmware 0.20 and the under-water audio advice.
#include "pages/pirl2/CDlgOrvian1SVid1.h"

class CDlgZXQ1Vid1 : public CDlgOrvian1SVid1 {
 public:
  explicit CDlgZXQ1Vid1(const PageContext& ctx = PageContext());

 protected:
  CString GetHoverText(const HoverEntry& entry) override;
};
