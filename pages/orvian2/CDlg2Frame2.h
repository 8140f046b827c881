#pragma once
// "Misc. Settings" of the later Orvian2 firmware: motion detection.
#include "pages/orvian2/COrvian2RadioPage.h"

class CDlg2Frame2 : public COrvian2RadioPage {
 public:
  explicit CDlg2Frame2(const PageContext& ctx = PageContext());
  static CString MotionTip(LONGLONG nFirmware);
  CString SensitivityTip(LONGLONG nFirmware);
  static CString TimeoutTip(LONGLONG nFirmware);
};
