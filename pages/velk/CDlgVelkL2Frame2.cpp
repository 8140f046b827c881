#include "pages/velk/CDlgVelkL2Frame2.h"

#include "pages_ids.h"

// Reuses the Velk's later misc page on the IDD_VELKL2_FRAME2 template.
CDlgVelkL2Frame2::CDlgVelkL2Frame2(const PageContext& ctx) : CDlgVelkV2Frame2(ctx, IDD_VELKL2_FRAME2) {}
