/*
 * Binds a video mode's image page to its template, with lock switches.
 */
#include "pages/velk/CDlgVelkV2Vid2.h"

#include "pages_ids.h"

CDlgVelkV2Vid2::CDlgVelkV2Vid2(const PageContext& ctx) : CVelkImagePage(ctx, IDD_VELKV2_VID2, true) {}
