#pragma once
// "Advanced Image Settings" of the Orvian 1S camera: the run-time custom white-balance
// frame with values 0 to 100 in stops of 25, eight colour options, the Orvian 1S's preset
// gains and hover help; exposure metering from firmware 1.08 on.
#include "pages/frames/CPirl2WBFrame.h"

class CDlgOrvian1SAdvanced : public CPirl2WBFrame {
 public:
  explicit CDlgOrvian1SAdvanced(const PageContext& ctx = PageContext());

 protected:
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;
  CString MeteringCaptionNote() const override;
  CString MeteringChoiceTip() const override;
};
