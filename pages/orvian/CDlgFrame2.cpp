/*
 * Configures the global recording page for firmware 1 to 1999: recording, motion detection and
 * photo captions with their hover help. GetHoverText takes the base text and changes two captions.
 * For WDR it appends a string chosen by firmware. For time-lapse it makes the named largest photo
 * size match the firmware.
 */
#include "pages/orvian/CDlgFrame2.h"

#include "pages_ids.h"
#include "pages/frames/PageTools.h"

namespace {

// Thresholds for the photo flip and motion entries, which name "0.50" and "1.00", and for the
// low-light WDR text.
constexpr LONGLONG kPhotoFlip = 50;
constexpr LONGLONG kMotion = 1000;
constexpr LONGLONG kLowLight = 1014;
constexpr LONGLONG kLargePhotos = 32;  // from 0.32 the largest photo is 2304 wide

SettingsPageConfig Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsPhoto;
  c.nHoverTimerId = 2;
  // The engine hides "Motion Sensitivity" at times; a hidden caption gives no help.
  c.nHitTest = kCaptionVisibleOnly;
  c.arrCaptions = {IDC_F1_RECLED_CAPTION,    IDC_F1_LOOP_CAPTION,       IDC_F1_AUDIO_CAPTION,
                   IDC_F1_MOTION_CAPTION,    IDC_F1_MOTIONSENS_CAPTION, IDC_F1_MOTIONTIME_CAPTION,
                   IDC_F1_WDR_CAPTION,       IDC_F1_DATARATE_CAPTION,   IDC_F1_CLIP_CAPTION,
                   IDC_F1_PHOTOFLIP_CAPTION, IDC_F1_PHOTOSIZE_CAPTION,  IDC_F1_TL_CAPTION};
  c.arrHover = {
      {IDC_F1_LOOP_CAPTION, IDS_HELP_LOOP},
      {IDC_F1_RECLED_CAPTION, IDS_HELP_REC_LED},
      {IDC_F1_AUDIO_CAPTION, IDS_HELP_F1_AUDIO},
      {IDC_F1_CLIP_CAPTION, IDS_HELP_CLIP},
      {IDC_F1_DATARATE_CAPTION, IDS_HELP_DATA_RATE},
      {IDC_F1_WDR_CAPTION, IDS_HELP_WDR},
      {IDC_F1_PHOTOFLIP_CAPTION, IDS_HELP_PHOTO_FLIP, 0, kPhotoFlip, IDS_HELP_NEEDS_FIRMWARE, L"0.50"},
      {IDC_F1_PHOTOSIZE_CAPTION, IDS_O2_HELP_PHOTO_SIZE},
      {IDC_F1_TL_CAPTION, IDS_HELP_PHOTO_TL},
      {IDC_F1_MOTION_CAPTION, IDS_HELP_MOTION, 0, kMotion, IDS_HELP_NEEDS_FIRMWARE, L"1.00"},
      {IDC_F1_MOTIONSENS_CAPTION, IDS_HELP_MOTION_SENS},
      {IDC_F1_MOTIONTIME_CAPTION, IDS_HELP_MOTION_TIMEOUT},
  };
  return c;
}

}  // namespace

CDlgFrame2::CDlgFrame2(const PageContext& ctx) : COrvianFW1Page(ctx, IDD_ORVIAN_FW1_RECORDING, Config()) {}

CString CDlgFrame2::GetHoverText(const HoverEntry& entry) {
  // The base text comes first; the WDR note is appended only when the base gave any text.
  CString strText = COrvianFW1Page::GetHoverText(entry);
  const LONGLONG f = GetFirmwareVersion();
  // Example: firmware 1013 appends the old WDR text, 1014 the newer one.
  if (entry.nCtrlId == IDC_F1_WDR_CAPTION && !strText.IsEmpty())
    strText += pages::LoadText(f < kLowLight ? IDS_HELP_F1_WDR_OLD : IDS_HELP_WDR2);
  // The help names the largest photo size of the camera's firmware.
  if (entry.nCtrlId == IDC_F1_TL_CAPTION) {
    // Example: firmware 31 turns "2304" into "2048"; 32, 1000 and firmware 0 turn "2048" into
    // "2304".
    if (f >= 1 && f < kLargePhotos)
      strText.Replace(L"2304", L"2048");
    else
      strText.Replace(L"2048", L"2304");
  }
  return strText;
}
