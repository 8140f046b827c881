#pragma once
// Misc settings of the Pirl: motion detection and the external microphone.
#include "pages/frames/CVelkPage.h"

class CDlgPirl1Frame2 : public CVelkPage {
 public:
  explicit CDlgPirl1Frame2(const PageContext& ctx = PageContext());

 protected:
  CString GetHoverText(const HoverEntry& entry) override;
};
