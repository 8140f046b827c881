#pragma once
// "Recording Settings" of the #16 keychain camera: radio groups only; the engine checks,
// reads and enables them.
#include "pages/frames/CTrackedPage.h"

class CDlgFrameA2 : public CTrackedPage {
 public:
  explicit CDlgFrameA2(const PageContext& ctx = PageContext());
};
