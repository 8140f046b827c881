#include "pages/velk/CDlgVelkL1Frame1.h"

#include "pages_ids.h"

// Reuses the Velk's first basic page on IDD_VELKL1_FRAME1, passing true.
CDlgVelkL1Frame1::CDlgVelkL1Frame1(const PageContext& ctx) : CDlgVelk1Frame1(ctx, IDD_VELKL1_FRAME1, true) {}
