#include "pages/velk/CDlgVelkL2Frame1.h"

#include "pages_ids.h"

// Reuses the Velk's later basic page on the IDD_VELKL2_FRAME1 template.
CDlgVelkL2Frame1::CDlgVelkL2Frame1(const PageContext& ctx) : CDlgVelkV2Frame1(ctx, IDD_VELKL2_FRAME1) {}
