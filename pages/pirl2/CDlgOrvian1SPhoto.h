#pragma once
// "Photo Mode" of the Orvian 1S camera: photo time stamp, frame size and time-lapse photos
// (from firmware 1.23; the help says so while the engine keeps the group locked).
#include "pages/pirl2/CDlgPirl2FramePhoto.h"

class CDlgOrvian1SPhoto : public CDlgPirl2FramePhoto {
 public:
  explicit CDlgOrvian1SPhoto(const PageContext& ctx = PageContext());

 protected:
  CString GetHoverText(const HoverEntry& entry) override;
};
