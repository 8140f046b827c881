#include "pages/velk/CDlgVelkL1Adv.h"

#include "pages_ids.h"

// Reuses the Velk's first advanced page on the Plus template IDD_VELKL1_ADV.
CDlgVelkL1Adv::CDlgVelkL1Adv(const PageContext& ctx) : CDlgVelk1Adv(ctx, IDD_VELKL1_ADV) {}
