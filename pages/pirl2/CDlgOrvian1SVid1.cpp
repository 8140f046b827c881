/*
 * Builds the Orvian 1S video page on the Pirl2 video frame, with eleven captions and a hover table
 * of its own; the config function is exported alongside the class. GetHoverText replaces two
 * entries with firmware notes: the 15-minute clip choice while it is disabled, and the WDR caption
 * below kOrvian1SWdrFirmware.
 */
#include "pages/pirl2/CDlgOrvian1SVid1.h"

#include <utility>

#include "res/pages_ids.h"
#include "pages/pirl2/Orvian1SHelp.h"

// Returned by value and moved into the frame by the protected constructor.
SettingsPageConfig Orvian1SVideoPageConfig() {
  return Pirl2VideoPageConfig({IDC_P2_AUDIO_CAPTION, IDC_P2_VIDSTAMP_CAPTION, IDC_P2_LOOP_CAPTION, IDC_P2_CODEC_CAPTION,
                               IDC_P2_FILETYPE_CAPTION, IDC_O1S_WDR_CAPTION, IDC_P2_CLIP_CAPTION, IDC_P2_RES_CAPTION,
                               IDC_P2_FPS_CAPTION, IDC_P2_QUALITY_CAPTION, IDC_P2_TL_CAPTION},
                              {
                                  {IDC_P2_AUDIO_CAPTION, IDS_O2_HELP_AUDIO},
                                  {IDC_P2_VIDSTAMP_CAPTION, IDS_HELP_VIDEO_STAMP},
                                  {IDC_P2_CODEC_CAPTION, IDS_HELP_CODEC},
                                  {IDC_P2_LOOP_CAPTION, IDS_O2_HELP_LOOP},
                                  {IDC_P2_QUALITY_CAPTION, IDS_O2_HELP_DATA_RATE, IDS_HELP_BITRATE_RANGE},
                                  {IDC_P2_CLIP_CAPTION, IDS_HELP_CLIP_LENGTH, IDS_HELP_CLIP_LOOP},
                                  // Over the enabled choice nothing shows (and nothing below is tested).
                                  {IDC_O1S_CLIP_15M, IDS_HELP_NEEDS_FIRMWARE_VERSION, 0, 0, 0, nullptr, TRUE},
                                  {IDC_P2_RES_CAPTION, IDS_HELP_RESOLUTION, IDS_HELP_RES_DISABLES_FPS},
                                  {IDC_P2_FPS_CAPTION, IDS_HELP_FRAME_RATE, IDS_P1_HELP_FRAME_RATES_DISABLED},
                                  {IDC_P2_TL_CAPTION, IDS_HELP_VIDEO_TL_2035},
                                  {IDC_P2_FILETYPE_CAPTION, IDS_O1S_HELP_FILE_TYPE},
                                  {IDC_O1S_WDR_CAPTION, IDS_HELP_WDR},
                              });
}

// Passes the class name as the log name.
CDlgOrvian1SVid1::CDlgOrvian1SVid1(const PageContext& ctx)
    : CDlgOrvian1SVid1(ctx, IDD_ORVIAN1S_VIDEO, Orvian1SVideoPageConfig(), L"CDlgOrvian1SVid1") {}

CDlgOrvian1SVid1::CDlgOrvian1SVid1(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config,
                                   const wchar_t* pszLogName)
    : CDlgPirl2FrameVid1(ctx, nIdTemplate, std::move(config), pszLogName) {}

// Calls CTrackedPage directly, skipping the Pirl2 video frame's own override, so only this page's
// hover table decides the tip.
BOOL CDlgOrvian1SVid1::FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) {
  // The hover table holds every tip of this page; the Pirl2's short-clip notes do not apply.
  return CTrackedPage::FindHoverTip(ptScreen, rcHit, strText);
}

CString CDlgOrvian1SVid1::GetHoverText(const HoverEntry& entry) {
  // An enabled 15-minute choice shows no text; a disabled one gets the v1.06 note.
  if (entry.nCtrlId == IDC_O1S_CLIP_15M) {
    if (::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_O1S_CLIP_15M))) return CString();
    return pages::VersionNote(IDS_HELP_NEEDS_FIRMWARE_VERSION, L"v1.06");
  }
  // Unlike the clip choice, this goes by firmware version rather than by the control's state.
  if (entry.nCtrlId == IDC_O1S_WDR_CAPTION && GetFirmwareVersion() < kOrvian1SWdrFirmware)
    return pages::VersionNote(IDS_HELP_NEEDS_FIRMWARE_VERSION, L"v1.16");
  // Everything else takes the video frame's text.
  return CDlgPirl2FrameVid1::GetHoverText(entry);
}
