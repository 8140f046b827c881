#include "pages/velk/CDlgVelkL2CustomWB.h"

#include "pages_ids.h"

// The Plus custom white-balance page with gains from 0 to 255 and the flag true.
CDlgVelkL2CustomWB::CDlgVelkL2CustomWB(const PageContext& ctx)
    : CVelkCustomWBPage(ctx, IDD_VELKL2_CUSTOMWB, {0, 255, true}) {}
