#pragma once
// "Photo Mode" of the Orvian2 camera.
#include "pages/orvian2/COrvian2RadioPage.h"

class CDlg2FramePhoto : public COrvian2RadioPage {
 public:
  explicit CDlg2FramePhoto(const PageContext& ctx = PageContext());

 protected:
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;
};
