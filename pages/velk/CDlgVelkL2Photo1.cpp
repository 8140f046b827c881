#include "pages/velk/CDlgVelkL2Photo1.h"

#include "pages_ids.h"

// Reuses the Velk's later photo page on the IDD_VELKL2_PHOTO1 template.
CDlgVelkL2Photo1::CDlgVelkL2Photo1(const PageContext& ctx) : CDlgVelkV2Photo1(ctx, IDD_VELKL2_PHOTO1) {}
