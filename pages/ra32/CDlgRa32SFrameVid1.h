#pragma once
// "Video Mode Settings" of the #32S and #32S-D cameras: the #32 video page on its own
// template, with the file type, four frame rates, ten time-lapse steps and a bit-rate range
// that widens with the firmware.
#include "pages/ra32/CDlgRa32FrameVid1.h"

class CDlgRa32SFrameVid1 : public CDlgRa32FrameVid1 {
 public:
  explicit CDlgRa32SFrameVid1(const PageContext& ctx = PageContext());

  // The slider and edit to the range of the camera's firmware; the same range keeps the
  // slider where it stands.
  void SetQualityRange();

 protected:
  void OnInitPage() override;
  CString GetHoverText(const HoverEntry& entry) override;
};
