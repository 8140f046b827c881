#pragma once
// "Photo Mode" of the #32S and #32S-D cameras: time stamp and frame size.
#include "pages/frames/CVelkPage.h"

class CDlgRa32SFramePhoto : public CVelkPage {
 public:
  explicit CDlgRa32SFramePhoto(const PageContext& ctx = PageContext());
};
