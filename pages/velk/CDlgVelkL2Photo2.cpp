#include "pages/velk/CDlgVelkL2Photo2.h"

#include "pages_ids.h"

// Image page on the Plus photo template, passing false to CVelkImagePage.
CDlgVelkL2Photo2::CDlgVelkL2Photo2(const PageContext& ctx) : CVelkImagePage(ctx, IDD_VELKL2_PHOTO2, false) {}
