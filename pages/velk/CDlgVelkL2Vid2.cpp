#include "pages/velk/CDlgVelkL2Vid2.h"

#include "pages_ids.h"

// Image page on the Plus video template, passing true to CVelkImagePage.
CDlgVelkL2Vid2::CDlgVelkL2Vid2(const PageContext& ctx) : CVelkImagePage(ctx, IDD_VELKL2_VID2, true) {}
