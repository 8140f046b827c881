#include "pages/velk/CDlgVelkV2CustomWB.h"

#include "pages_ids.h"

// Custom white-balance page of the Velk, gains from 0 to 255, flag false.
CDlgVelkV2CustomWB::CDlgVelkV2CustomWB(const PageContext& ctx)
    : CVelkCustomWBPage(ctx, IDD_VELKV2_CUSTOMWB, {0, 255, false}) {}
