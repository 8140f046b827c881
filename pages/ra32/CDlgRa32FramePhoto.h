#pragma once
// "Photo Mode" of the #32 camera: time stamp, rotation, frame size and time-lapse photos.
#include "pages/frames/CVelkPage.h"

class CDlgRa32FramePhoto : public CVelkPage {
 public:
  explicit CDlgRa32FramePhoto(const PageContext& ctx = PageContext());
};
