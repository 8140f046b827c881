#pragma once
// "Photo Mode" of the Orvian2 camera.
#include "pages/orvian2/COrvian2RadioPage.h"

class CDlg2FramePhoto : public COrvian2RadioPage {
 public:
  CDlg2FramePhoto();

 protected:
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;
};
