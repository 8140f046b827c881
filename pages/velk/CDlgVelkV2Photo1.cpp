/*
 * Sets up the photo page of the Velk from firmware 2033 and its Plus twin. The config and hover
 * help are plain tables, and the constructor passes the stamp, size, quality, time-lapse, burst
 * and shutter buttons. OnInitPage keeps the template caption of the first size button. Every
 * showing writes that caption back before the base show handler runs, so the button shows the
 * template text each time the page appears.
 */
#include "pages/velk/CDlgVelkV2Photo1.h"

#include "pages_ids.h"

namespace {

SettingsPageConfig Photo1Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsPhoto;
  c.nHoverTimerId = 2;
  // Timer 2 like the Velk 1 pages, but hit testing without the lowered-caption flag.
  c.nHitTest = kCaptionVisibleOnly;
  c.arrCaptions = {IDC_V2_STAMP_CAPTION, IDC_V2_PHOTOSIZE_CAPTION, IDC_V2_PHOTOQ_CAPTION, IDC_V2_TLAPSE_CAPTION,
                   IDC_V2_TLDUR_CAPTION, IDC_V2_BURST_CAPTION,     IDC_V2_SHUTTER_CAPTION};
  // Each entry maps one caption to a single help string.
  c.arrHover = {
      {IDC_V2_STAMP_CAPTION, IDS_V2_HELP_PHOTO_STAMP},       {IDC_V2_PHOTOSIZE_CAPTION, IDS_O2_HELP_PHOTO_SIZE},
      {IDC_V2_PHOTOQ_CAPTION, IDS_V2_HELP_PHOTO_QUALITY},    {IDC_V2_TLAPSE_CAPTION, IDS_V2_HELP_TIME_LAPSE},
      {IDC_V2_TLDUR_CAPTION, IDS_V2_HELP_TIME_LAPSE_LENGTH}, {IDC_V2_BURST_CAPTION, IDS_V2_HELP_BURST},
      {IDC_V2_SHUTTER_CAPTION, IDS_V2_HELP_SHUTTER},
  };
  return c;
}

}  // namespace

// The public constructor always builds the Velk twin on IDD_VELKV2_PHOTO1.
CDlgVelkV2Photo1::CDlgVelkV2Photo1(const PageContext& ctx) : CDlgVelkV2Photo1(ctx, IDD_VELKV2_PHOTO1) {}

CDlgVelkV2Photo1::CDlgVelkV2Photo1(const PageContext& ctx, UINT nIdTemplate)
    : CVelkPage(ctx, nIdTemplate, Photo1Config(),
                {IDC_V2_STAMP_OFF,      IDC_V2_STAMP_DATE,      IDC_V2_STAMP_DATETIME, IDC_V2_PHOTOSIZE_2704,
                 IDC_V2_PHOTOSIZE_2048, IDC_V2_PHOTOSIZE_1600,  IDC_V2_PHOTOSIZE_1920, IDC_V2_PHOTOSIZE_1280,
                 IDC_V2_PHOTOQ_NORMAL,  IDC_V2_PHOTOQ_FINE,     IDC_V2_PHOTOQ_SUPER,   IDC_V2_TLAPSE_OFF,
                 IDC_V2_TLAPSE_3S,      IDC_V2_TLAPSE_5S,       IDC_V2_TLAPSE_10S,     IDC_V2_TLAPSE_30S,
                 IDC_V2_TLAPSE_1M,      IDC_V2_TLDUR_UNLIMITED, IDC_V2_TLDUR_5M,       IDC_V2_TLDUR_10M,
                 IDC_V2_TLDUR_15M,      IDC_V2_TLDUR_20M,       IDC_V2_TLDUR_30M,      IDC_V2_TLDUR_60M,
                 IDC_V2_BURST_OFF,      IDC_V2_BURST_3,         IDC_V2_BURST_5,        IDC_V2_BURST_10,
                 IDC_V2_SHUTTER_OFF,    IDC_V2_SHUTTER_2S,      IDC_V2_SHUTTER_10S,    IDC_V2_SHUTTER_DOUBLE}) {}

const MessageMap* CDlgVelkV2Photo1::GetMessageMap() const {
  static const MessageMap map(CVelkPage::GetMessageMap(), {msg::ShowWindow(&CDlgVelkV2Photo1::OnShowWindow)});
  return &map;
}

// Read once at init so each showing can restore it.
void CDlgVelkV2Photo1::OnInitPage() { GetDlgItem(IDC_V2_PHOTOSIZE_2704)->GetWindowText(m_strFirstSizeCaption); }

void CDlgVelkV2Photo1::OnShowWindow(BOOL bShow, UINT nStatus) {
  // Hiding leaves the caption alone; only a showing rewrites it.
  if (bShow) GetDlgItem(IDC_V2_PHOTOSIZE_2704)->SetWindowText(m_strFirstSizeCaption);
  // The base handler gets every show and hide after the caption step.
  CVelkPage::OnShowWindow(bShow, nStatus);
}
