/*
 * Builds the photo page of the Velk below firmware 2033 and, through the protected constructor,
 * its Plus twin on another template. The constructor hands the base a fixed caption and hover
 * setup and the buttons of every photo group. OnInitPage keeps the template's caption of the first
 * size button. Each showing rebuilds that caption from the kept copy: firmware below 1084 gets
 * 2688 and 1512 in place of 2704 and 1524. Hover help comes from one shared row table, looked up
 * with the Plus flag false.
 */
#include "pages/velk/CDlgVelk1Photo.h"

#include "pages_ids.h"
#include "pages/velk/VelkHelpTable.h"

namespace {

// Older firmware takes its largest photo at 2688x1512.
constexpr LONGLONG kFullSizeFirmware = 1084;

SettingsPageConfig PhotoConfig() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsPhoto;
  c.nHoverTimerId = 2;
  // Hit testing takes lowered and visible captions only. The page uses hover timer 2.
  c.nHitTest = kCaptionLowered | kCaptionVisibleOnly;
  c.arrCaptions = {IDC_V1_PHOTOSIZE_CAPTION, IDC_V1_PHOTOQ_CAPTION,  IDC_V1_TLAPSE_CAPTION,  IDC_V1_TLDUR_CAPTION,
                   IDC_V1_BURST_CAPTION,     IDC_V1_SHUTTER_CAPTION, IDC_V1_PHOTOOSD_CAPTION};
  return c;
}

// The same on both twins and at every firmware.
const std::vector<VelkHelpRow>& PhotoHelp() {
  // Built once on the first call and returned by reference to every instance of both twins. None
  // of its rows is marked Velk-only or Plus-only.
  static const std::vector<VelkHelpRow> rows = {
      HelpRow(IDC_V1_PHOTOSIZE_CAPTION, {IDS_O2_HELP_PHOTO_SIZE}),
      HelpRow(IDC_V1_PHOTOQ_CAPTION, {IDS_V2_HELP_PHOTO_QUALITY}),
      HelpRow(IDC_V1_TLAPSE_CAPTION, {IDS_V2_HELP_TIME_LAPSE}),
      HelpRow(IDC_V1_TLDUR_CAPTION, {IDS_V2_HELP_TIME_LAPSE_LENGTH}),
      HelpRow(IDC_V1_BURST_CAPTION, {IDS_V2_HELP_BURST}),
      HelpRow(IDC_V1_SHUTTER_CAPTION, {IDS_V2_HELP_SHUTTER}),
      HelpRow(IDC_V1_PHOTOOSD_CAPTION, {IDS_V2_HELP_VIDEO_OSD, IDS_V2_HELP_OSD_NOT_RECORDED}),
  };
  return rows;
}

}  // namespace

CDlgVelk1Photo::CDlgVelk1Photo(const PageContext& ctx) : CDlgVelk1Photo(ctx, IDD_VELK1_PHOTO) {}

CDlgVelk1Photo::CDlgVelk1Photo(const PageContext& ctx, UINT nIdTemplate)
    : CVelkPage(ctx, nIdTemplate, PhotoConfig(),
                {IDC_V1_PHOTOSIZE_2704, IDC_V1_PHOTOSIZE_2048, IDC_V1_PHOTOSIZE_1600,  IDC_V1_PHOTOSIZE_1920,
                 IDC_V1_PHOTOSIZE_1280, IDC_V1_PHOTOQ_NORMAL,  IDC_V1_PHOTOQ_FINE,     IDC_V1_PHOTOQ_SUPER,
                 IDC_V1_TLAPSE_OFF,     IDC_V1_TLAPSE_3S,      IDC_V1_TLAPSE_5S,       IDC_V1_TLAPSE_10S,
                 IDC_V1_TLAPSE_30S,     IDC_V1_TLAPSE_1M,      IDC_V1_TLDUR_UNLIMITED, IDC_V1_TLDUR_5M,
                 IDC_V1_TLDUR_10M,      IDC_V1_TLDUR_15M,      IDC_V1_TLDUR_20M,       IDC_V1_TLDUR_30M,
                 IDC_V1_TLDUR_60M,      IDC_V1_BURST_OFF,      IDC_V1_BURST_3,         IDC_V1_BURST_5,
                 IDC_V1_BURST_10,       IDC_V1_SHUTTER_OFF,    IDC_V1_SHUTTER_2S,      IDC_V1_SHUTTER_10S,
                 IDC_V1_SHUTTER_WAIT,   IDC_V1_PHOTOOSD_OFF,   IDC_V1_PHOTOOSD_ON}) {}

const MessageMap* CDlgVelk1Photo::GetMessageMap() const {
  static const MessageMap map(CVelkPage::GetMessageMap(), {msg::ShowWindow(&CDlgVelk1Photo::OnShowWindow)});
  return &map;
}

// Read once, before any caption change, so every later showing starts from the template text and
// not from an already altered one.
void CDlgVelk1Photo::OnInitPage() { GetDlgItem(IDC_V1_PHOTOSIZE_2704)->GetWindowText(m_strFirstSizeCaption); }

void CDlgVelk1Photo::OnShowWindow(BOOL bShow, UINT nStatus) {
  if (bShow) {
    // Works on a copy of the kept caption, so a replacement made at one firmware is gone again
    // after the firmware changes and the page is shown anew.
    CString strCaption = m_strFirstSizeCaption;
    // For example, 1083 is below 1084 and gets the 2688x1512 text, while 1084 keeps 2704 and 1524.
    // A value of 0 also falls below.
    if (GetFirmwareVersion() < kFullSizeFirmware) {
      strCaption.Replace(L"2704", L"2688");
      strCaption.Replace(L"1524", L"1512");
    }
    GetDlgItem(IDC_V1_PHOTOSIZE_2704)->SetWindowText(strCaption);
  }
  // The base handler still gets every show and hide, after the caption is set.
  CVelkPage::OnShowWindow(bShow, nStatus);
}

BOOL CDlgVelk1Photo::FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) {
  // The flag is always false here, which is enough because the table holds no twin-specific rows.
  return FindVelkHelp(*this, PhotoHelp(), false, ptScreen, rcHit, strText);
}
