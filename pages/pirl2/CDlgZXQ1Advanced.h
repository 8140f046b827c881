#pragma once
// "Advanced Image Settings" of the ZXQ1 camera.
#include "pages/frames/CAdvImagePage.h"

class CDlgZXQ1Advanced : public CAdvImagePage {
 public:
  explicit CDlgZXQ1Advanced(const PageContext& ctx = PageContext()) : CAdvImagePage(ctx, advimage::kZXQ1) {}
};
