#include "pages/velk/CDlgVelkL2Vid1.h"

#include "pages_ids.h"

CDlgVelkL2Vid1::CDlgVelkL2Vid1() : CDlgVelkV2Vid1(IDD_VELKL2_VID1, true) {}
