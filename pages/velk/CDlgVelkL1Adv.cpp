#include "pages/velk/CDlgVelkL1Adv.h"

#include "pages_ids.h"

CDlgVelkL1Adv::CDlgVelkL1Adv() : CDlgVelk1Adv(IDD_VELKL1_ADV) {}
