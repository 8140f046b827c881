/*
 * Sets up the page for both video modes of the Velk below firmware 2033 and, when the protected
 * constructor gets bPlus true, its Plus twin. The constructor passes the captions and buttons,
 * styles the two bevel lines and points the base's warning mark at m_nStabilizerWarnings.
 * OnInitPage clears that field and hides the mark. Each page focus recolors the lines, puts back
 * the template's audio state and calls the virtual ArrangeFrameRates before CSettingsPage's focus
 * handler. Hover help asks the base first, for the warning mark, then a row table from Vid1Help
 * filtered by m_bPlus.
 */
#include "pages/velk/CDlgVelk1Vid1.h"

#include "pages_ids.h"
#include "platform/CDataExchange.h"
#include "pages/velk/VelkHelpTable.h"
#include "pages/frames/VelkPageHelpers.h"

namespace {

SettingsPageConfig Vid1Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsBasic;
  c.nHoverTimerId = 2;
  c.nHitTest = kCaptionLowered | kCaptionVisibleOnly;
  // Twelve captions, one per group. Both resolution and both frame-rate captions are listed so
  // each mode's groups take part in hit testing.
  c.arrCaptions = {IDC_V1_AUDIO_CAPTION,    IDC_V1_STAB_CAPTION, IDC_V1_LOOP_CAPTION, IDC_V1_VIDOSD_CAPTION,
                   IDC_V1_FILETYPE_CAPTION, IDC_V1_RES1_CAPTION, IDC_V1_FPS1_CAPTION, IDC_V1_RES2_CAPTION,
                   IDC_V1_FPS2_CAPTION,     IDC_V1_VIDQ_CAPTION, IDC_V1_CLIP_CAPTION, IDC_V1_FOV_CAPTION};
  return c;
}

std::vector<int> Vid1Buttons() {
  return {IDC_V1_AUDIO_OFF,    IDC_V1_AUDIO_LOW,    IDC_V1_AUDIO_MEDIUM, IDC_V1_AUDIO_HIGH,   IDC_V1_STAB_OFF,
          IDC_V1_STAB_ON,      IDC_V1_LOOP_OFF,     IDC_V1_LOOP_ON,      IDC_V1_VIDOSD_OFF,   IDC_V1_VIDOSD_ON,
          IDC_V1_RES1_4K,      IDC_V1_RES1_2K7,     IDC_V1_RES1_1440P,   IDC_V1_RES1_1080P,   IDC_V1_RES1_720P,
          IDC_V1_RES1_WVGA,    IDC_V1_FPS1_240,     IDC_V1_FPS1_120,     IDC_V1_FPS1_60,      IDC_V1_FPS1_30,
          IDC_V1_FPS1_100,     IDC_V1_FPS1_50,      IDC_V1_FPS1_48,      IDC_V1_FPS1_25,      IDC_V1_FPS1_24,
          IDC_V1_RES2_4K,      IDC_V1_RES2_2K7,     IDC_V1_RES2_1440P,   IDC_V1_RES2_1080P,   IDC_V1_RES2_720P,
          IDC_V1_RES2_WVGA,    IDC_V1_FPS2_240,     IDC_V1_FPS2_120,     IDC_V1_FPS2_60,      IDC_V1_FPS2_30,
          IDC_V1_FPS2_100,     IDC_V1_FPS2_50,      IDC_V1_FPS2_48,      IDC_V1_FPS2_25,      IDC_V1_FPS2_24,
          IDC_V1_VIDQ_NORMAL,  IDC_V1_VIDQ_FINE,    IDC_V1_VIDQ_SUPER,   IDC_V1_VIDQ_EXTREME, IDC_V1_CLIP_1M,
          IDC_V1_CLIP_3M,      IDC_V1_CLIP_5M,      IDC_V1_CLIP_10M,     IDC_V1_CLIP_15M,     IDC_V1_CLIP_MAX,
          IDC_V1_FILETYPE_MOV, IDC_V1_FILETYPE_MP4, IDC_V1_FOV_WIDE,     IDC_V1_FOV_NARROW};
}

// Firmware below this one cannot record 4K or 2.7K; the help names the version that can.
constexpr LONGLONG kLargeVideoFirmware = 1065;
constexpr const wchar_t* kLargeVideoVersion = L"1.65";
// Upper end of the firmware range for the Plus twin's long resolution help.
constexpr LONGLONG kLongResolutionHelpFirmware = 2004;

// The Plus twin's template has no 4K or 2.7K: its ids 1181 and 1196 and the rates beside
// them stand for other choices, and narrow mode there has no limits to name.
std::vector<VelkHelpRow> Vid1Help() {
  // Rows marked VelkOnly or PlusOnly are filtered later by the m_bPlus flag passed to
  // FindVelkHelp.
  std::vector<VelkHelpRow> r = {
      HelpRow(IDC_V1_AUDIO_CAPTION, {IDS_O2_HELP_AUDIO}),
      HelpRow(IDC_V1_STAB_CAPTION, {IDS_V2_HELP_STABILIZER, IDS_V2_HELP_STABILIZER_STAMP, IDS_V1_TIP_NO_STABILIZER_4K}),
      HelpRow(IDC_V1_LOOP_CAPTION, {IDS_HELP_LOOP_2035, IDS_V2_HELP_LOOP_GSENSOR}),
      HelpRow(IDC_V1_VIDQ_CAPTION, {IDS_V2_HELP_VIDEO_QUALITY, IDS_V2_HELP_EXTREME}),
      HelpRow(IDC_V1_VIDQ_EXTREME, {IDS_V2_HELP_EXTREME}).TrimLeadingBreak(),
      HelpRow(IDC_V1_CLIP_CAPTION, {IDS_HELP_CLIP_LENGTH, IDS_HELP_CLIP_LOOP}),
      HelpRow(IDC_V1_FOV_CAPTION, {IDS_V2_HELP_FOV, IDS_V1_HELP_NARROW_LIMITS}).VelkOnly(),
      HelpRow(IDC_V1_FOV_CAPTION, {IDS_V2_HELP_FOV}).PlusOnly(),
      HelpRow(IDC_V1_FOV_NARROW, {IDS_V1_HELP_NARROW_LIMITS}).Hits(VelkHelpRow::kCentered).VelkOnly(),
      HelpRow(IDC_V1_FOV_NARROW, {}).Hits(VelkHelpRow::kCentered).PlusOnly(),
  };
  // Each resolution caption gets three rows. The first is the Velk's, with the WiFi-keep note. The
  // second is a Plus row with the full text, bounded to firmware 1 through
  // kLongResolutionHelpFirmware. The third is a Plus row with the short text and no firmware
  // bound.
  for (int nId : {IDC_V1_RES1_CAPTION, IDC_V1_RES2_CAPTION}) {
    r.push_back(HelpRow(nId, {IDS_HELP_RESOLUTION, IDS_V1_HELP_RES_WIFI_KEEP}).VelkOnly());
    r.push_back(HelpRow(nId, {IDS_HELP_RESOLUTION}).PlusOnly().Firmware(1, kLongResolutionHelpFirmware));
    r.push_back(HelpRow(nId, {IDS_V2_HELP_RESOLUTION_SHORT}).PlusOnly());
  }
  // The note names version 1.65 over the range 1 to kLargeVideoFirmware - 1, that is 1 to 1064.
  for (int nId : {IDC_V1_RES1_4K, IDC_V1_RES2_4K})
    r.push_back(HelpRow(nId, {IDS_V1_HELP_4K_24FPS, IDS_V1_HELP_4K_UPSCALED})
                    .VelkOnly()
                    .Note(kLargeVideoVersion, 1, kLargeVideoFirmware - 1));
  for (int nId : {IDC_V1_RES1_2K7, IDC_V1_RES2_2K7})
    r.push_back(HelpRow(nId, {IDS_V1_HELP_2K7_30FPS, IDS_V1_HELP_2K7_INTERPOLATED})
                    .VelkOnly()
                    .Note(kLargeVideoVersion, 1, kLargeVideoFirmware - 1));
  // Each mode's 24 and 30 fps rows are tied by OnlyWhile to that mode's 4K and 2.7K buttons
  // respectively, and exist on the Velk only.
  r.push_back(HelpRow(IDC_V1_FPS1_24, {IDS_V1_HELP_4K_24FPS}).VelkOnly().OnlyWhile(IDC_V1_RES1_4K));
  r.push_back(HelpRow(IDC_V1_FPS1_30, {IDS_V1_HELP_2K7_30FPS}).VelkOnly().OnlyWhile(IDC_V1_RES1_2K7));
  r.push_back(HelpRow(IDC_V1_FPS2_24, {IDS_V1_HELP_4K_24FPS}).VelkOnly().OnlyWhile(IDC_V1_RES2_4K));
  r.push_back(HelpRow(IDC_V1_FPS2_30, {IDS_V1_HELP_2K7_30FPS}).VelkOnly().OnlyWhile(IDC_V1_RES2_2K7));
  // Both frame-rate captions carry the same two strings on both twins.
  for (int nId : {IDC_V1_FPS1_CAPTION, IDC_V1_FPS2_CAPTION})
    r.push_back(HelpRow(nId, {IDS_HELP_FRAME_RATE, IDS_V2_HELP_FRAME_RATE_DISABLED}));
  r.push_back(HelpRow(IDC_V1_VIDOSD_CAPTION, {IDS_V2_HELP_VIDEO_OSD, IDS_V2_HELP_OSD_NOT_RECORDED}));
  r.push_back(HelpRow(IDC_V1_FILETYPE_CAPTION, {IDS_V2_HELP_FILE_TYPE}));
  return r;
}

}  // namespace

// The public constructor always builds the Velk twin on IDD_VELK1_VID1.
CDlgVelk1Vid1::CDlgVelk1Vid1(const PageContext& ctx) : CDlgVelk1Vid1(ctx, IDD_VELK1_VID1, false) {}

CDlgVelk1Vid1::CDlgVelk1Vid1(const PageContext& ctx, UINT nIdTemplate, bool bPlus)
    : CVelkPage(ctx, nIdTemplate, Vid1Config(), Vid1Buttons()), m_bPlus(bPlus) {
  // Both mode lines get one style here. Their text color is set later on each page focus from
  // m_pModelColor.
  m_lineMode1.m_bSunken = m_lineMode2.m_bSunken = true;
  m_lineMode1.m_bDrawLine = m_lineMode2.m_bDrawLine = 1;
  m_lineMode1.m_bNoPaint = m_lineMode2.m_bNoPaint = 0;
  // The base shows its warning mark through this control id and reads the flags through this
  // pointer. The pointer is into this page's own field, so it lives as long as the page.
  m_nWarningMark = IDC_V1_VID1_WARNING;
  m_pnWarningFlags = &m_nStabilizerWarnings;
}

const MessageMap* CDlgVelk1Vid1::GetMessageMap() const {
  // Built once and chained to CVelkPage's map, adding only the page-focus message.
  static const MessageMap map(CVelkPage::GetMessageMap(), {msg::Message<WM_PAGE_FOCUS>(&CDlgVelk1Vid1::OnPageFocus)});
  return &map;
}

void CDlgVelk1Vid1::DoDataExchange(CDataExchange* pDX) {
  // The base exchange runs first, then the two bevel lines are bound to their template controls.
  CVelkPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_V1_MODE1_LINE, m_lineMode1);
  DDX_Control(pDX, IDC_V1_MODE2_LINE, m_lineMode2);
}

void CDlgVelk1Vid1::OnInitPage() {
  // OnPageFocus writes this text back on every focus, so it must be read here before anything
  // alters the button.
  GetDlgItem(IDC_V1_AUDIO_LOW)->GetWindowText(m_strAudioLowCaption);
  m_nStabilizerWarnings = 0;
  // The mark starts hidden with no warnings set.
  ShowControl(IDC_V1_VID1_WARNING, false);
}

void CDlgVelk1Vid1::OnFontsSet() {
  // The mark is placed relative to the stabilizer caption once the page's fonts are in place.
  PlaceWarningMark(this, GetDlgItem(IDC_V1_STAB_CAPTION), GetDlgItem(IDC_V1_VID1_WARNING));
}

LRESULT CDlgVelk1Vid1::OnPageFocus(WPARAM wParam, LPARAM lParam) {
  // Without a model color the lines keep their current text color but are still repainted.
  if (m_pModelColor) m_lineMode1.m_clrText = m_lineMode2.m_clrText = *m_pModelColor;
  m_lineMode1.Invalidate();
  m_lineMode2.Invalidate();
  // Low gets its template caption back and medium and high are shown again on every focus, so each
  // focus starts from the template's audio layout.
  GetDlgItem(IDC_V1_AUDIO_LOW)->SetWindowText(m_strAudioLowCaption);
  ShowControl(IDC_V1_AUDIO_MEDIUM, true);
  ShowControl(IDC_V1_AUDIO_HIGH, true);
  // Virtual: the Velk's version does nothing, while the Plus twin's version moves the rate buttons
  // by firmware.
  ArrangeFrameRates();
  // Calls CSettingsPage's handler directly after the page's own steps.
  return CSettingsPage::OnPageFocus(wParam, lParam);
}

BOOL CDlgVelk1Vid1::FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) {
  // Built on the first hover and shared by both twins; m_bPlus picks the rows at lookup time.
  static const std::vector<VelkHelpRow> rows = Vid1Help();
  if (CVelkPage::FindHoverTip(ptScreen, rcHit, strText)) return TRUE;  // the warning mark
  return FindVelkHelp(*this, rows, m_bPlus, ptScreen, rcHit, strText);
}
