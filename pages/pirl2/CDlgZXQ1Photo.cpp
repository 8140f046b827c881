/*
 * Builds the CDlgPirl2FramePhoto page on the IDD_ZXQ1_PHOTO template and changes nothing else.
 */
#include "pages/pirl2/CDlgZXQ1Photo.h"

#include "res/pages_ids.h"

CDlgZXQ1Photo::CDlgZXQ1Photo(const PageContext& ctx) : CDlgPirl2FramePhoto(ctx, IDD_ZXQ1_PHOTO) {}
