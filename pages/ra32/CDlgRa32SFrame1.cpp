/*
 * Builds the basic page as a CVelkPage on IDD_RA32S_FRAME1 from the ra32spages basic tables.
 */
#include "pages/ra32/CDlgRa32SFrame1.h"

#include "pages_ids.h"
#include "pages/ra32/Ra32SPages.h"

CDlgRa32SFrame1::CDlgRa32SFrame1(const PageContext& ctx)
    : CVelkPage(ctx, IDD_RA32S_FRAME1, ra32spages::BasicConfig(), ra32spages::BasicButtons()) {}
