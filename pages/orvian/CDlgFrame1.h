#pragma once
// "Basic Settings" of the Orvian ActionCam with firmware 1 to 1999.
#include "pages/orvian/COrvianFW1Page.h"

class CDlgFrame1 : public COrvianFW1Page {
 public:
  explicit CDlgFrame1(const PageContext& ctx = PageContext());
};
