#include "pages/velk/CDlgVelkL1Frame2.h"

#include "pages_ids.h"

// Reuses the Velk's first misc page on the IDD_VELKL1_FRAME2 template.
CDlgVelkL1Frame2::CDlgVelkL1Frame2(const PageContext& ctx) : CDlgVelk1Frame2(ctx, IDD_VELKL1_FRAME2) {}
