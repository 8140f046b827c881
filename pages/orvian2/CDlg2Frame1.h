#pragma once
// "Basic Settings" of the Orvian2 camera: clock, date format, lens, power and output rows.
#include "pages/orvian2/COrvian2RadioPage.h"

class CDlg2Frame1 : public COrvian2RadioPage {
 public:
  explicit CDlg2Frame1(const PageContext& ctx = PageContext());
  // The lens note names the firmware that brought the lens choice.
  static CString LensTip(LONGLONG nFirmware);
};
