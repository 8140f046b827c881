/*
 * Builds the photo page as a CVelkPage on IDD_RA32S_PHOTO from the ra32spages photo caption, help
 * and choice tables.
 */
#include "pages/ra32/CDlgRa32SFramePhoto.h"

#include "pages_ids.h"
#include "pages/ra32/Ra32SPages.h"

CDlgRa32SFramePhoto::CDlgRa32SFramePhoto(const PageContext& ctx)
    : CVelkPage(ctx, IDD_RA32S_PHOTO, ra32spages::PhotoConfig(), ra32spages::PhotoButtons()) {}
