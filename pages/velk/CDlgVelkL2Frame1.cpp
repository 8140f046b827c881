#include "pages/velk/CDlgVelkL2Frame1.h"

#include "pages_ids.h"

CDlgVelkL2Frame1::CDlgVelkL2Frame1() : CDlgVelkV2Frame1(IDD_VELKL2_FRAME1) {}
