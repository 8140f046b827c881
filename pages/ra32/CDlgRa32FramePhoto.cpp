/*
 * Builds the photo page as a CVelkPage on IDD_RA32_PHOTO from the ra32pages photo caption, help
 * and choice tables.
 */
#include "pages/ra32/CDlgRa32FramePhoto.h"

#include "pages_ids.h"
#include "pages/ra32/Ra32Pages.h"

CDlgRa32FramePhoto::CDlgRa32FramePhoto(const PageContext& ctx)
    : CVelkPage(ctx, IDD_RA32_PHOTO, ra32pages::PhotoConfig(), ra32pages::PhotoButtons()) {}
