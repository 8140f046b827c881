#pragma once
// "Photo Mode" of the #32S and #32S-D cameras: time stamp and frame size.
#include "ui/pages/velk_a/CVelkPage.h"

class CDlgRa32SFramePhoto : public CVelkPage {
 public:
  CDlgRa32SFramePhoto();
};
