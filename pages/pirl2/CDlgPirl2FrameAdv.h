#pragma once
// "Advanced Image Settings" of the Pirl2 camera: the run-time custom white-balance frame
// with the Pirl2's ranges, stops, preset gains and hover help; exposure metering from
// firmware 1.00.12 on.
#include "pages/frames/CPirl2WBFrame.h"

constexpr LONGLONG kPirl2MeteringFirmware = 1000012;

class CDlgPirl2FrameAdv : public CPirl2WBFrame {
 public:
  explicit CDlgPirl2FrameAdv(const PageContext& ctx = PageContext());

 protected:
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;

  CString MeteringCaptionNote() const override;
  CString MeteringChoiceTip() const override { return MeteringCaptionNote(); }
};
