/*
 * The Velk first video page, whose configuration lists twelve captions and the buttons for audio,
 * stabilizer, loop, on-screen text, two resolution and frame-rate modes, quality, clip length,
 * file type and field of view. It owns two mode lines drawn in the model colour, and a warning
 * mark beside the stabilizer caption that the base page drives through a pointer to
 * m_nStabilizerWarnings. Each time the page gets focus it restores the low-audio caption and the
 * medium and high choices, arranges the frame rates, and then lets the base handle the focus.
 */
#include "ui/pages/velk_a/CDlgVelk1Vid1.h"

#include "pages_ids.h"
#include "platform/CDataExchange.h"
#include "ui/pages/velk_a/VelkPageHelpers.h"

namespace {

SettingsPageConfig Vid1Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsBasic;
  c.nHoverTimerId = 2;
  c.nHitTest = kCaptionLowered | kCaptionVisibleOnly;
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

}  // namespace

CDlgVelk1Vid1::CDlgVelk1Vid1() : CDlgVelk1Vid1(IDD_VELK1_VID1) {}

// Pages that share this code pass their own template through this constructor.
CDlgVelk1Vid1::CDlgVelk1Vid1(UINT nIdTemplate) : CVelkPage(nIdTemplate, Vid1Config(), Vid1Buttons()) {
  // Both mode lines are drawn sunken, with a line, and are painted.
  m_lineMode1.m_bSunken = m_lineMode2.m_bSunken = true;
  m_lineMode1.m_bDrawLine = m_lineMode2.m_bDrawLine = 1;
  m_lineMode1.m_bNoPaint = m_lineMode2.m_bNoPaint = 0;
  // The base page is pointed at this page's warning mark and flag word; OnInitPage clears the
  // flags and hides the mark.
  m_nWarningMark = IDC_V1_VID1_WARNING;
  m_pnWarningFlags = &m_nStabilizerWarnings;
}

const MessageMap* CDlgVelk1Vid1::GetMessageMap() const {
  static const MessageMap map(CVelkPage::GetMessageMap(), {msg::Message<WM_PAGE_FOCUS>(&CDlgVelk1Vid1::OnPageFocus)});
  return &map;
}

void CDlgVelk1Vid1::DoDataExchange(CDataExchange* pDX) {
  CVelkPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_V1_MODE1_LINE, m_lineMode1);
  DDX_Control(pDX, IDC_V1_MODE2_LINE, m_lineMode2);
}

void CDlgVelk1Vid1::OnInitPage() {
  // The low-audio caption is saved at init so that OnPageFocus can write it back on each focus.
  GetDlgItem(IDC_V1_AUDIO_LOW)->GetWindowText(m_strAudioLowCaption);
  m_nStabilizerWarnings = 0;
  ShowControl(IDC_V1_VID1_WARNING, false);
}

void CDlgVelk1Vid1::OnFontsSet() {
  // The warning mark is placed relative to the stabilizer caption once the fonts are set.
  PlaceWarningMark(this, GetDlgItem(IDC_V1_STAB_CAPTION), GetDlgItem(IDC_V1_VID1_WARNING));
}

LRESULT CDlgVelk1Vid1::OnPageFocus(WPARAM wParam, LPARAM lParam) {
  // Without a model colour, the lines keep their previous text colour.
  if (m_pModelColor) m_lineMode1.m_clrText = m_lineMode2.m_clrText = *m_pModelColor;
  m_lineMode1.Invalidate();
  m_lineMode2.Invalidate();
  GetDlgItem(IDC_V1_AUDIO_LOW)->SetWindowText(m_strAudioLowCaption);
  ShowControl(IDC_V1_AUDIO_MEDIUM, true);
  ShowControl(IDC_V1_AUDIO_HIGH, true);
  ArrangeFrameRates();
  // The base focus handling runs last, after the captions and choices are restored.
  return CSettingsPage::OnPageFocus(wParam, lParam);
}
