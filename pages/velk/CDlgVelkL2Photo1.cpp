#include "pages/velk/CDlgVelkL2Photo1.h"

#include "pages_ids.h"

CDlgVelkL2Photo1::CDlgVelkL2Photo1() : CDlgVelkV2Photo1(IDD_VELKL2_PHOTO1) {}
