/*
 * Builds the Pirl misc page on CVelkPage with motion and microphone captions, their radio choices
 * and hover help, and adds a firmware note to the sensitivity and timeout help.
 */
#include "pages/pirl/CDlgPirl1Frame2.h"

#include "pages_ids.h"
#include "pages/pirl/PirlHelp.h"

namespace {

// Motion sensitivity and timeout came with this firmware.
constexpr LONGLONG kMotionSettingsFirmware = 75;

SettingsPageConfig Frame2Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsBasic;
  c.nHoverTimerId = 1;
  c.nHitTest = kCaptionVisibleOnly;
  c.arrCaptions = {IDC_P1_MOTION_CAPTION, IDC_P1_SENSITIVITY_CAPTION, IDC_P1_TIMEOUT_CAPTION, IDC_P1_EXTMIC_CAPTION};
  c.arrHover = {
      {IDC_P1_MOTION_CAPTION, IDS_P1_HELP_MOTION, IDS_P1_HELP_MOTION_VIDEO_ONLY},
      {IDC_P1_SENSITIVITY_CAPTION, IDS_HELP_MOTION_SENS},
      {IDC_P1_TIMEOUT_CAPTION, IDS_P1_HELP_TIMEOUT_WAIT, IDS_P1_HELP_TIMEOUT_NEEDS_MOTION},
      {IDC_P1_EXTMIC_CAPTION, IDS_P1_HELP_EXT_MIC},
  };
  return c;
}

}  // namespace

CDlgPirl1Frame2::CDlgPirl1Frame2(const PageContext& ctx)
    : CVelkPage(ctx, IDD_PIRL1_FRAME2, Frame2Config(),
                {IDC_P1_MOTION_OFF, IDC_P1_MOTION_ON, IDC_P1_SENSITIVITY_HIGH, IDC_P1_SENSITIVITY_NORMAL,
                 IDC_P1_SENSITIVITY_LOW, IDC_P1_TIMEOUT_5S, IDC_P1_TIMEOUT_15S, IDC_P1_TIMEOUT_30S, IDC_P1_TIMEOUT_60S,
                 IDC_P1_TIMEOUT_3M, IDC_P1_TIMEOUT_5M, IDC_P1_EXTMIC_DISABLE, IDC_P1_EXTMIC_ENABLE}) {}

CString CDlgPirl1Frame2::GetHoverText(const HoverEntry& entry) {
  const bool bSensitivity = entry.nCtrlId == IDC_P1_SENSITIVITY_CAPTION;
  if (!bSensitivity && entry.nCtrlId != IDC_P1_TIMEOUT_CAPTION) return CVelkPage::GetHoverText(entry);
  CString strText = CVelkPage::GetHoverText(entry);
  // A language without the longer timeout text keeps the short one alone.
  if (!bSensitivity && JoinedHelp({IDS_P1_HELP_TIMEOUT_WAIT}).IsEmpty())
    strText = JoinedHelp({IDS_HELP_MOTION_TIMEOUT});
  const LONGLONG nFirmware = GetFirmwareVersion();
  // Firmware 1 to 74, say 60, adds the 0.75 note. Firmware 0, 75 and up, or an empty text add
  // none.
  if (!strText.IsEmpty() && nFirmware > 0 && nFirmware < kMotionSettingsFirmware) strText += FirmwareNote(L"0.75");
  return strText;
}
