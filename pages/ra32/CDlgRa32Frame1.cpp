/*
 * Builds the basic page as a CVelkPage on IDD_RA32_FRAME1 from the ra32pages basic tables.
 */
#include "pages/ra32/CDlgRa32Frame1.h"

#include "pages_ids.h"
#include "pages/ra32/Ra32Pages.h"

CDlgRa32Frame1::CDlgRa32Frame1(const PageContext& ctx)
    : CVelkPage(ctx, IDD_RA32_FRAME1, ra32pages::BasicConfig(), ra32pages::BasicButtons()) {}
