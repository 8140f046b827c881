#pragma once
// "Misc." of the ZXQ1 camera: the Orvian 1S misc. page on its own template.
#include "pages/pirl2/CDlgOrvian1SFrame2.h"

class CDlgZXQ1Frame2 : public CDlgOrvian1SFrame2 {
 public:
  explicit CDlgZXQ1Frame2(const PageContext& ctx = PageContext());
};
