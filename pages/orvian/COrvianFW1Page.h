#pragma once
// What the three early-firmware Orvian pages share: the firmware note of a hover entry
// is added for firmware below the entry's bound and, where that bound is older than 1.00,
// also for firmware 1.00 to 1.03, which lacks what 0.48 and 0.50 brought.
#include "pages/frames/CTrackedPage.h"

class COrvianFW1Page : public CTrackedPage {
 public:
  using CTrackedPage::CTrackedPage;

  // Firmware below nBound, or (for a bound below 1000) from 1000 to 1003.
  static bool LacksFeature(LONGLONG nFirmware, LONGLONG nBound);

 protected:
  CString GetHoverText(const HoverEntry& entry) override;
};
