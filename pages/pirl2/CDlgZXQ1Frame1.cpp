/*
 * Puts the CDlgOrvian1SFrame1 page on IDD_ZXQ1_FRAME1. The rotation caption switches to its short
 * help below kOrvian1SRotateFirmware.
 */
#include "pages/pirl2/CDlgZXQ1Frame1.h"

#include "res/pages_ids.h"
#include "pages/pirl2/Orvian1SHelp.h"

CDlgZXQ1Frame1::CDlgZXQ1Frame1(const PageContext& ctx) : CDlgOrvian1SFrame1(ctx, IDD_ZXQ1_FRAME1) {}

CString CDlgZXQ1Frame1::GetHoverText(const HoverEntry& entry) {
  if (entry.nCtrlId == IDC_P2_ROTATE_CAPTION && GetFirmwareVersion() < kOrvian1SRotateFirmware)
    return pages::LoadText(IDS_O1S_HELP_ROTATE);
  return CDlgOrvian1SFrame1::GetHoverText(entry);
}
