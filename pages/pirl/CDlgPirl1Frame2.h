#pragma once
// Misc settings of the Pirl: motion detection and the external microphone.
#include "pages/frames/CVelkPage.h"

class CDlgPirl1Frame2 : public CVelkPage {
 public:
  CDlgPirl1Frame2();

 protected:
  CString GetHoverText(const HoverEntry& entry) override;
};
