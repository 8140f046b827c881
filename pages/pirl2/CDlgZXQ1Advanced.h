#pragma once
// "Advanced Image Settings" of the ZXQ1 camera.
#include "pages/frames/CAdvImagePage.h"

class CDlgZXQ1Advanced : public CAdvImagePage {
 public:
  CDlgZXQ1Advanced() : CAdvImagePage(advimage::kZXQ1) {}
};
