#pragma once
// "Photo Mode" of the ZXQ1 camera: photo time stamp and frame size, with the Pirl2 photo
// page's captions and hover help on its own template.
#include "pages/pirl2/CDlgPirl2FramePhoto.h"

class CDlgZXQ1Photo : public CDlgPirl2FramePhoto {
 public:
  explicit CDlgZXQ1Photo(const PageContext& ctx = PageContext());
};
