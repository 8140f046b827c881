/*
 * Sets up the basic-settings page of the Velk from firmware 2033 and, through the protected
 * constructor that takes a template, its Plus twin. Nearly all of it is declarative. Frame1Config
 * lists the captions, gives the TV-out note a small font and maps each caption to one or two help
 * strings. The constructor passes the radio buttons of every group. GetHoverText is the only logic
 * of its own: it appends one more string to the full-screen TV help.
 */
#include "pages/velk/CDlgVelkV2Frame1.h"

#include "pages_ids.h"

namespace {

SettingsPageConfig Frame1Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsBasic;
  // Timer 1 with visible-only hit testing, without the lowered-caption flag the Velk 1 pages add.
  c.nHoverTimerId = 1;
  c.nHitTest = kCaptionVisibleOnly;
  c.arrCaptions = {IDC_V2_SYNC_CAPTION,    IDC_V2_FREQ_CAPTION,    IDC_V2_TVOUT_CAPTION,   IDC_V2_TVFULL_CAPTION,
                   IDC_V2_DATEFMT_CAPTION, IDC_V2_STANDBY_CAPTION, IDC_V2_AUTOREC_CAPTION, IDC_V2_DISCONNECT_CAPTION,
                   IDC_V2_LANG_CAPTION,    IDC_V2_VIDOSD_CAPTION,  IDC_V2_PHOTOOSD_CAPTION};
  // The TV-out note is not a caption but still gets the small font and its own hover entry below.
  c.arrFonts = {{IDC_V2_TVOUT_NOTE, kPageFontSmall}};
  // Each entry is a control id followed by one or two string ids. The order here differs from the
  // caption list.
  c.arrHover = {
      {IDC_V2_DATEFMT_CAPTION, IDS_HELP_DATE_FORMAT},
      {IDC_V2_SYNC_CAPTION, IDS_HELP_SYNC},
      {IDC_V2_STANDBY_CAPTION, IDS_HELP_STANDBY},
      {IDC_V2_AUTOREC_CAPTION, IDS_V2_HELP_AUTO_RECORD},
      {IDC_V2_DISCONNECT_CAPTION, IDS_V2_HELP_DISCONNECT},
      {IDC_V2_LANG_CAPTION, IDS_V2_HELP_OSD_LANGUAGE},
      {IDC_V2_VIDOSD_CAPTION, IDS_V2_HELP_VIDEO_OSD, IDS_V2_HELP_OSD_NOT_RECORDED},
      {IDC_V2_PHOTOOSD_CAPTION, IDS_V2_HELP_PHOTO_OSD, IDS_V2_HELP_OSD_NOT_RECORDED},
      {IDC_V2_FREQ_CAPTION, IDS_HELP_FREQUENCY},
      {IDC_V2_TVOUT_CAPTION, IDS_HELP_TV_OUT},
      {IDC_V2_TVOUT_NOTE, IDS_HELP_TV_STANDARD},
      {IDC_V2_TVFULL_CAPTION, IDS_V2_HELP_TV_FULL, IDS_V2_HELP_TV_FULL_MONITOR},
  };
  return c;
}

}  // namespace

// The public constructor always builds the Velk twin on IDD_VELKV2_FRAME1.
CDlgVelkV2Frame1::CDlgVelkV2Frame1(const PageContext& ctx) : CDlgVelkV2Frame1(ctx, IDD_VELKV2_FRAME1) {}

CDlgVelkV2Frame1::CDlgVelkV2Frame1(const PageContext& ctx, UINT nIdTemplate)
    : CVelkPage(ctx, nIdTemplate, Frame1Config(),
                {IDC_V2_SYNC_NO,
                 IDC_V2_SYNC_YES,
                 IDC_V2_DATEFMT_YMD,
                 IDC_V2_DATEFMT_MDY,
                 IDC_V2_DATEFMT_DMY,
                 IDC_V2_FREQ_50,
                 IDC_V2_FREQ_60,
                 IDC_V2_TVOUT_NTSC,
                 IDC_V2_TVOUT_PAL,
                 IDC_V2_TVFULL_NORMAL,
                 IDC_V2_TVFULL_FULL,
                 IDC_V2_VIDOSD_OFF,
                 IDC_V2_VIDOSD_ON,
                 IDC_V2_PHOTOOSD_OFF,
                 IDC_V2_PHOTOOSD_ON,
                 IDC_V2_STANDBY_OFF,
                 IDC_V2_STANDBY_30S,
                 IDC_V2_STANDBY_1M,
                 IDC_V2_STANDBY_3M,
                 IDC_V2_STANDBY_5M,
                 IDC_V2_AUTOREC_OFF,
                 IDC_V2_AUTOREC_ON,
                 IDC_V2_DISCONNECT_IMMEDIATE,
                 IDC_V2_DISCONNECT_BATTERY,
                 IDC_V2_DISCONNECT_2S,
                 IDC_V2_DISCONNECT_5S,
                 IDC_V2_DISCONNECT_10S,
                 IDC_V2_DISCONNECT_30S,
                 IDC_V2_DISCONNECT_60S,
                 IDC_V2_DISCONNECT_2M,
                 IDC_V2_DISCONNECT_5M,
                 IDC_V2_DISCONNECT_10M,
                 IDC_V2_LANG_EN,
                 IDC_V2_LANG_DE,
                 IDC_V2_LANG_FR,
                 IDC_V2_LANG_ES,
                 IDC_V2_LANG_IT,
                 IDC_V2_LANG_RU}) {}

CString CDlgVelkV2Frame1::GetHoverText(const HoverEntry& entry) {
  // The base builds the text from the entry first. strMore is only loaded for the one caption
  // tested below.
  CString strText = CVelkPage::GetHoverText(entry), strMore;
  // The TV-full caption gets the preview string after whatever the base built from its two
  // entries. If that string cannot be loaded, the text is returned unchanged.
  if (entry.nCtrlId == IDC_V2_TVFULL_CAPTION && strMore.LoadString(IDS_V2_HELP_TV_FULL_PREVIEW)) strText += strMore;
  return strText;
}
