#pragma once
// "Basic" of the ZXQ1 camera: the Orvian 1S basic page on its own template; the rotation
// help follows the Orvian 1S firmware numbers, so on this camera it is the short text.
#include "pages/pirl2/CDlgOrvian1SFrame1.h"

class CDlgZXQ1Frame1 : public CDlgOrvian1SFrame1 {
 public:
  explicit CDlgZXQ1Frame1(const PageContext& ctx = PageContext());

 protected:
  CString GetHoverText(const HoverEntry& entry) override;
};
