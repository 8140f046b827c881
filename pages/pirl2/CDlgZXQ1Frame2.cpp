/*
 * Builds the CDlgOrvian1SFrame2 page on the IDD_ZXQ1_FRAME2 template and changes nothing else.
 */
#include "pages/pirl2/CDlgZXQ1Frame2.h"

#include "res/pages_ids.h"

CDlgZXQ1Frame2::CDlgZXQ1Frame2(const PageContext& ctx) : CDlgOrvian1SFrame2(ctx, IDD_ZXQ1_FRAME2) {}
