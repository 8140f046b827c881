/*
 * Shows the Velk 5M camera's photo settings. The first frame size's caption is read from the
 * template once, then put back each time the page is shown.
 */
#include "pages/velk5m/CDlgVelk5M_Photo1.h"

#include "pages_ids.h"

namespace {

// Uses hover timer 2 where the basic page uses 1.
SettingsPageConfig PhotoConfig() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsPhoto;
  c.nHoverTimerId = 2;
  c.nHitTest = kCaptionLowered | kCaptionVisibleOnly;
  c.arrCaptions = {IDC_V5M_STAMP_CAPTION, IDC_V5M_PHOTOFLIP_CAPTION, IDC_V5M_PHOTOSIZE_CAPTION,
                   IDC_V5M_PHOTOLAPSE_CAPTION};
  c.arrHover = {{IDC_V5M_STAMP_CAPTION, IDS_V5M_HELP_PHOTO_STAMP},
                {IDC_V5M_PHOTOFLIP_CAPTION, IDS_HELP_PHOTO_FLIP},
                {IDC_V5M_PHOTOSIZE_CAPTION, IDS_O2_HELP_PHOTO_SIZE},
                {IDC_V5M_PHOTOLAPSE_CAPTION, IDS_V5M_HELP_PHOTO_LAPSE}};
  return c;
}

}  // namespace

CDlgVelk5M_Photo1::CDlgVelk5M_Photo1(const PageContext& ctx)
    : CVelkPage(ctx, IDD_VELK5M_PHOTO1, PhotoConfig(),
                {IDC_V5M_STAMP_OFF, IDC_V5M_STAMP_ON, IDC_V5M_PHOTOFLIP_NO, IDC_V5M_PHOTOFLIP_INVERTED,
                 IDC_V5M_PHOTOSIZE_2560, IDC_V5M_PHOTOSIZE_1920, IDC_V5M_PHOTOSIZE_2560X1920, IDC_V5M_PHOTOLAPSE_OFF,
                 IDC_V5M_PHOTOLAPSE_3S, IDC_V5M_PHOTOLAPSE_5S, IDC_V5M_PHOTOLAPSE_10S, IDC_V5M_PHOTOLAPSE_30S,
                 IDC_V5M_PHOTOLAPSE_1M}) {}

const MessageMap* CDlgVelk5M_Photo1::GetMessageMap() const {
  static const MessageMap map(CVelkPage::GetMessageMap(), {msg::ShowWindow(&CDlgVelk5M_Photo1::OnShowWindow)});
  return &map;
}

// Runs once per page, so the text saved is the one the template gave.
void CDlgVelk5M_Photo1::OnInitPage() { GetDlgItem(IDC_V5M_PHOTOSIZE_2560)->GetWindowText(m_strFirstSizeCaption); }

void CDlgVelk5M_Photo1::OnShowWindow(BOOL bShow, UINT nStatus) {
  // The saved caption is restored before the base handles the show.
  if (bShow) GetDlgItem(IDC_V5M_PHOTOSIZE_2560)->SetWindowText(m_strFirstSizeCaption);
  CVelkPage::OnShowWindow(bShow, nStatus);
}
