#pragma once
// "Advanced Image Settings" of the #32 camera.
#include "pages/frames/CAdvImagePage.h"

class CDlgRa32FrameAdv : public CAdvImagePage {
 public:
  explicit CDlgRa32FrameAdv(const PageContext& ctx = PageContext()) : CAdvImagePage(ctx, advimage::kRa32) {}
};
