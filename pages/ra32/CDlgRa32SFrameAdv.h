#pragma once
// "Advanced Image Settings" of the #32S and #32S-D camera.
#include "pages/frames/CAdvImagePage.h"

class CDlgRa32SFrameAdv : public CAdvImagePage {
 public:
  explicit CDlgRa32SFrameAdv(const PageContext& ctx = PageContext()) : CAdvImagePage(ctx, advimage::kRa32S) {}
};
