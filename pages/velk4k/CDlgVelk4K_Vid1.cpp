/*
 * Sets up one Velk 4K video-mode page. It has a hover table and the radio list, and GetHoverText
 * replaces base help for some captions and choices based on the firmware number. The rotation
 * choices describe the start-up marker, depending on "Auto". Each page focus restores the low
 * audio caption and shows the 50 and 75 choices.
 */
#include "pages/velk4k/CDlgVelk4K_Vid1.h"

#include "pages_ids.h"
#include "pages/velk4k/Velk4KHelp.h"
#include "pages/frames/VelkPageHelpers.h"

namespace {

// Hover timer 2. The single-choice entries give GetHoverText a hit on those controls.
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
      {IDC_4K_STAMP_CAPTION, IDS_HELP_VIDEO_STAMP},
      {IDC_4K_AUDIO_CAPTION, IDS_O2_HELP_AUDIO},
      {IDC_4K_SEAMLESS_CAPTION, 0},
      {IDC_4K_LOOP_CAPTION, IDS_HELP_LOOP_2035},
      {IDC_4K_QUALITY_CAPTION, IDS_4K_HELP_QUALITY},
      {IDC_4K_CLIP_CAPTION, IDS_HELP_CLIP_LENGTH},
      {IDC_4K_FOV_CAPTION, IDS_4K_HELP_FOV},
      {IDC_4K_LED_CAPTION, IDS_HELP_REC_LED},
      {IDC_4K_ROTATE_CAPTION, IDS_HELP_VIDEO_FLIP, IDS_4K_HELP_ROTATE_AUTO},
      {IDC_4K_WDR_CAPTION, IDS_HELP_WDR},
      {IDC_4K_ROTATE_NO, 0, 0, 0, 0, nullptr, TRUE},
      {IDC_4K_ROTATE_INVERTED, 0, 0, 0, 0, nullptr, TRUE},
      {IDC_4K_FOV_MEDIUM, 0, 0, 0, 0, nullptr, TRUE},
      {IDC_4K_RES_CAPTION, IDS_4K_HELP_RESOLUTION, IDS_4K_HELP_RATES_DISABLED},
      {IDC_4K_RES_2K7, 0, 0, 0, 0, nullptr, TRUE},
      {IDC_4K_RES_WVGA, 0, 0, 0, 0, nullptr, TRUE},
      {IDC_4K_FPS_CAPTION, IDS_HELP_FRAME_RATE, IDS_4K_HELP_RATES_DISABLED},
      {IDC_4K_FPS_100, 0, 0, 0, 0, nullptr, TRUE},
      {IDC_4K_FPS_50, 0, 0, 0, 0, nullptr, TRUE},
      {IDC_4K_FPS_25, 0, 0, 0, 0, nullptr, TRUE},
      {IDC_4K_FPS_20, 0, 0, 0, 0, nullptr, TRUE},
      {IDC_4K_FPS_15, 0, 0, 0, 0, nullptr, TRUE},
      {IDC_4K_FPS_10, 0, 0, 0, 0, nullptr, TRUE},
      {IDC_4K_FPS_5, 0, 0, 0, 0, nullptr, TRUE},
      {IDC_4K_FILETYPE_CAPTION, IDS_4K_HELP_FILE_TYPE},
  };
  return c;
}

}  // namespace

CDlgVelk4K_Vid1::CDlgVelk4K_Vid1(const PageContext& ctx)
    : CVelkPage(
          ctx, IDD_VELK4K_VID1, Vid1Config(),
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

CString CDlgVelk4K_Vid1::GetHoverText(const HoverEntry& entry) {
  using namespace velk4khelp;
  const long long fw = GetFirmwareVersion();
  // A firmware number of 0 counts as before, so the version notes below show for it.
  const bool bBefore2508 = fw < kFirmware2508;
  switch (entry.nCtrlId) {
    case IDC_4K_ROTATE_NO:
    case IDC_4K_ROTATE_INVERTED:
      // The text depends on the hovered caption's marker and on "Auto".
      return StartupText(entry.nCtrlId);
    case IDC_4K_LOOP_CAPTION:
      return Join({IDS_HELP_LOOP_2035, IDS_4K_HELP_LOOP_GSENSOR, IDS_4K_HELP_LOOP_LENGTHS});
    case IDC_4K_CLIP_CAPTION:
      return Join({IDS_HELP_CLIP_LENGTH,
                   fw != 0 && fw <= kFirmware2502 ? IDS_4K_HELP_CLIP_SEAMLESS : IDS_4K_HELP_CLIP_SEAMLESS_LATE});
    case IDC_4K_FOV_CAPTION:
      // Below kFirmware2048, strictly, and nonzero. A number of 0 takes the three-string text.
      if (fw != 0 && fw < kFirmware2048) return Join({IDS_4K_HELP_FOV, IDS_4K_HELP_FOV_EARLY});
      return Join({IDS_4K_HELP_FOV, IDS_4K_HELP_FOV_DISABLED, IDS_4K_HELP_FOV_WIDE});
    case IDC_4K_RES_2K7:
      // Only a disabled choice explains why.
      if (::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_4K_RES_2K7))) return CString();
      return WithVersion(IDS_HELP_NEEDS_FIRMWARE, L"v2.0.4.8");
    case IDC_4K_FPS_CAPTION:
      // The caption help and the disabled note are always joined, then either the version note or
      // the gyro note is added.
      return Join({IDS_HELP_FRAME_RATE, IDS_4K_HELP_RATES_DISABLED}) +
             (bBefore2508 ? WithVersion(IDS_4K_HELP_RATES_FIRMWARE, L"v2.0.5.8") : Join({IDS_4K_HELP_RATES_GYRO}));
    case IDC_4K_RES_WVGA:
    case IDC_4K_FPS_100:
    case IDC_4K_FPS_50:
    case IDC_4K_FPS_25:
    case IDC_4K_FPS_20:
    case IDC_4K_FPS_15:
    case IDC_4K_FPS_10:
    case IDC_4K_FPS_5:
      // These choices explain themselves only before kFirmware2508. From then on they get empty
      // text.
      return bBefore2508 ? WithVersion(IDS_4K_HELP_NEEDS_VERSION, L"v2.0.5.8") : CString();
  }
  // Any control not handled above, including IDC_4K_FOV_MEDIUM, takes the base page's text.
  return CVelkPage::GetHoverText(entry);
}

CString CDlgVelk4K_Vid1::StartupText(int nId) const {
  CString strCaption;
  GetDlgItem(nId)->GetWindowText(strCaption);
  // Four outcomes: Auto checked gives AUTO_SET or AUTO_SELECT, and otherwise SET or SELECT, by
  // whether the caption carries the marker.
  const bool bMarked = HasStartupMarker(strCaption) != FALSE;
  if (IsChecked(IDC_4K_ROTATE_AUTO) == BST_CHECKED)
    return velk4khelp::Join({bMarked ? IDS_4K_HELP_STARTUP_AUTO_SET : IDS_4K_HELP_STARTUP_AUTO_SELECT});
  return velk4khelp::Join({bMarked ? IDS_4K_HELP_STARTUP_SET : IDS_4K_HELP_STARTUP_SELECT});
}

// Saves the low audio caption that OnPageFocus puts back.
void CDlgVelk4K_Vid1::OnInitPage() { GetDlgItem(IDC_4K_AUDIO_25)->GetWindowText(m_strAudioLowCaption); }

LRESULT CDlgVelk4K_Vid1::OnPageFocus(WPARAM wParam, LPARAM lParam) {
  // On every focus the saved caption is restored and redrawn, and both middle levels are shown
  // again. Then CSettingsPage's handler runs.
  GetDlgItem(IDC_4K_AUDIO_25)->SetWindowText(m_strAudioLowCaption);
  GetDlgItem(IDC_4K_AUDIO_25)->Invalidate();
  ShowControl(IDC_4K_AUDIO_50, true);
  ShowControl(IDC_4K_AUDIO_75, true);
  return CSettingsPage::OnPageFocus(wParam, lParam);
}
