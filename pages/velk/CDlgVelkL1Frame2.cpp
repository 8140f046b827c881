#include "pages/velk/CDlgVelkL1Frame2.h"

#include "pages_ids.h"

CDlgVelkL1Frame2::CDlgVelkL1Frame2() : CDlgVelk1Frame2(IDD_VELKL1_FRAME2) {}
