/*
 * Binds the photo image page to its template, without lock switches.
 */
#include "pages/velk/CDlgVelkV2Photo2.h"

#include "pages_ids.h"

CDlgVelkV2Photo2::CDlgVelkV2Photo2(const PageContext& ctx) : CVelkImagePage(ctx, IDD_VELKV2_PHOTO2, false) {}
