/*
 * The #32S photo page, built from the shared ra32spages photo tables and buttons.
 */
#include "ui/pages/second/CDlgRa32SFramePhoto.h"

#include "pages_ids.h"
#include "ui/pages/second/Ra32SPages.h"

CDlgRa32SFramePhoto::CDlgRa32SFramePhoto()
    : CVelkPage(IDD_RA32S_PHOTO, ra32spages::PhotoConfig(), ra32spages::PhotoButtons()) {}
