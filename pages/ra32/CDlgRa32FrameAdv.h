#pragma once
// "Advanced Image Settings" of the #32 camera.
#include "pages/frames/CAdvImagePage.h"

class CDlgRa32FrameAdv : public CAdvImagePage {
 public:
  CDlgRa32FrameAdv() : CAdvImagePage(advimage::kRa32) {}
};
