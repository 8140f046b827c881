/*
 * The Velk 4K first video page, with thirteen captions, hover help for eight of them, and the
 * buttons for stamp, LED, rotation, audio, loop, file type, seamless, field of view, WDR,
 * resolution, frame rate, quality and clip length. The page saves the caption of IDC_4K_AUDIO_25
 * at init. On each page focus it writes that caption back, shows the IDC_4K_AUDIO_50 and
 * IDC_4K_AUDIO_75 choices, and then lets the base handle the focus. Its message map also routes
 * the tooltip-setting change to OnShowToolTipsChanged.
 */
#include "ui/pages/velk_a/CDlgVelk4K_Vid1.h"

#include "pages_ids.h"

namespace {

SettingsPageConfig Vid1Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsBasic;
  c.nHoverTimerId = 2;
  c.nHitTest = kCaptionLowered | kCaptionVisibleOnly;
  c.arrCaptions = {IDC_4K_STAMP_CAPTION, IDC_4K_LED_CAPTION,      IDC_4K_ROTATE_CAPTION,   IDC_4K_AUDIO_CAPTION,
                   IDC_4K_LOOP_CAPTION,  IDC_4K_FILETYPE_CAPTION, IDC_4K_SEAMLESS_CAPTION, IDC_4K_FOV_CAPTION,
                   IDC_4K_WDR_CAPTION,   IDC_4K_RES_CAPTION,      IDC_4K_FPS_CAPTION,      IDC_4K_QUALITY_CAPTION,
                   IDC_4K_CLIP_CAPTION};
  c.arrHover = {
      {IDC_4K_STAMP_CAPTION, IDS_HELP_VIDEO_STAMP}, {IDC_4K_AUDIO_CAPTION, IDS_O2_HELP_AUDIO},
      {IDC_4K_LOOP_CAPTION, IDS_HELP_LOOP_2035},    {IDC_4K_CLIP_CAPTION, IDS_HELP_CLIP_LENGTH},
      {IDC_4K_LED_CAPTION, IDS_HELP_REC_LED},       {IDC_4K_ROTATE_CAPTION, IDS_HELP_VIDEO_FLIP},
      {IDC_4K_WDR_CAPTION, IDS_HELP_WDR},           {IDC_4K_FPS_CAPTION, IDS_HELP_FRAME_RATE},
  };
  return c;
}

}  // namespace

CDlgVelk4K_Vid1::CDlgVelk4K_Vid1()
    : CVelkPage(
          IDD_VELK4K_VID1, Vid1Config(),
          {IDC_4K_STAMP_OFF,    IDC_4K_STAMP_DATE,      IDC_4K_STAMP_DATETIME, IDC_4K_LED_OFF,     IDC_4K_LED_ON,
           IDC_4K_ROTATE_NO,    IDC_4K_ROTATE_INVERTED, IDC_4K_ROTATE_AUTO,    IDC_4K_AUDIO_OFF,   IDC_4K_AUDIO_25,
           IDC_4K_AUDIO_50,     IDC_4K_AUDIO_75,        IDC_4K_AUDIO_100,      IDC_4K_LOOP_OFF,    IDC_4K_LOOP_ON,
           IDC_4K_FILETYPE_MOV, IDC_4K_FILETYPE_MP4,    IDC_4K_SEAMLESS_OFF,   IDC_4K_SEAMLESS_ON, IDC_4K_FOV_WIDE,
           IDC_4K_FOV_MEDIUM,   IDC_4K_FOV_NARROW,      IDC_4K_WDR_OFF,        IDC_4K_WDR_ON,      IDC_4K_RES_4K,
           IDC_4K_RES_2K7,      IDC_4K_RES_1440P,       IDC_4K_RES_1080P,      IDC_4K_RES_720P,    IDC_4K_RES_WVGA,
           IDC_4K_FPS_240,      IDC_4K_FPS_120,         IDC_4K_FPS_60,         IDC_4K_FPS_30,      IDC_4K_FPS_100,
           IDC_4K_FPS_50,       IDC_4K_FPS_25,          IDC_4K_FPS_20,         IDC_4K_FPS_15,      IDC_4K_FPS_10,
           IDC_4K_FPS_5,        IDC_4K_QUALITY_HIGH,    IDC_4K_QUALITY_MEDIUM, IDC_4K_QUALITY_LOW, IDC_4K_CLIP_1M,
           IDC_4K_CLIP_3M,      IDC_4K_CLIP_5M,         IDC_4K_CLIP_10M,       IDC_4K_CLIP_MAX}) {}

const MessageMap* CDlgVelk4K_Vid1::GetMessageMap() const {
  static const MessageMap map(CVelkPage::GetMessageMap(),
                              {msg::Message<WM_SHOWTOOLTIPS_CHANGED>(&CDlgVelk4K_Vid1::OnShowToolTipsChanged),
                               msg::Message<WM_PAGE_FOCUS>(&CDlgVelk4K_Vid1::OnPageFocus)});
  return &map;
}

// Saved once at init, so every later focus restores this same text.
void CDlgVelk4K_Vid1::OnInitPage() { GetDlgItem(IDC_4K_AUDIO_25)->GetWindowText(m_strAudioLowCaption); }

LRESULT CDlgVelk4K_Vid1::OnPageFocus(WPARAM wParam, LPARAM lParam) {
  GetDlgItem(IDC_4K_AUDIO_25)->SetWindowText(m_strAudioLowCaption);
  // The button is repainted so the restored text shows at once.
  GetDlgItem(IDC_4K_AUDIO_25)->Invalidate();
  ShowControl(IDC_4K_AUDIO_50, true);
  ShowControl(IDC_4K_AUDIO_75, true);
  // The base focus handling runs after the audio row is restored.
  return CSettingsPage::OnPageFocus(wParam, lParam);
}
