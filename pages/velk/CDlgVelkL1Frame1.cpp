#include "pages/velk/CDlgVelkL1Frame1.h"

#include "pages_ids.h"

CDlgVelkL1Frame1::CDlgVelkL1Frame1() : CDlgVelk1Frame1(IDD_VELKL1_FRAME1, true) {}
