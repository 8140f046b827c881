#pragma once
// A video mode of the Orvian2 camera; each tab set makes it twice, one per mode.
#include "pages/orvian2/COrvian2RadioPage.h"

class CDlg2FrameVid1 : public COrvian2RadioPage {
 public:
  explicit CDlg2FrameVid1(const PageContext& ctx = PageContext());
  // The template caption of the longest clip length ("20 Mins."); the button shows "Max."
  // until the engine puts this back for firmware that records no longer.
  CString m_strClipLengthCaption;

  static CString ClipLengthTip(LONGLONG nFirmware);
  static CString ResolutionTip(LONGLONG nFirmware);
  static CString FrameRateTip(LONGLONG nFirmware);
  static CString WdrTip(LONGLONG nFirmware);

 protected:
  void OnInitPage() override;
};
