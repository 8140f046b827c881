/*
 * Builds the Orvian2 misc page with motion, sensitivity and timeout radio rows whose help depends
 * on the firmware. MotionTip and TimeoutTip are static and read only the firmware. SensitivityTip
 * is a member, bound through a lambda capturing this, because it also checks that its caption is
 * visible.
 */
#include "pages/orvian2/CDlg2Frame2.h"

#include "res/pages_ids.h"

namespace {

// Firmware bounds for the tips: MotionTip picks its text at 2005, adds the note below 1000 and
// adds the time-lapse line from 2000; sensitivity and timeout switch their text at 2035.
constexpr LONGLONG kMotionVideoOnly = 2005;
constexpr LONGLONG kMotionFirst = 1000;
constexpr LONGLONG kTimeLapseVideo = 2000;
constexpr LONGLONG kMotionDisconnect = 2035;

SettingsPageConfig Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsBasic;
  c.nHoverTimerId = 2;
  c.nHitTest = kCaptionLowered;
  c.arrCaptions = {IDC_O2_MOTION_CAPTION, IDC_O2_SENSITIVITY_CAPTION, IDC_O2_TIMEOUT_CAPTION};
  return c;
}

}  // namespace

CDlg2Frame2::CDlg2Frame2(const PageContext& ctx)
    : COrvian2RadioPage(
          ctx, IDD_O2_FRAME2, Config(), {IDC_O2_MOTION_CAPTION, IDC_O2_SENSITIVITY_CAPTION, IDC_O2_TIMEOUT_CAPTION},
          {IDC_O2_MOTION_OFF, IDC_O2_MOTION_ON, IDC_O2_SENSITIVITY_HIGH, IDC_O2_SENSITIVITY_NORMAL,
           IDC_O2_SENSITIVITY_LOW, IDC_O2_TIMEOUT_5S, IDC_O2_TIMEOUT_15S, IDC_O2_TIMEOUT_30S, IDC_O2_TIMEOUT_60S},
          {},
          {
              {IDC_O2_MOTION_CAPTION, &CDlg2Frame2::MotionTip},
              {IDC_O2_SENSITIVITY_CAPTION, [this](LONGLONG n) { return SensitivityTip(n); }},
              {IDC_O2_TIMEOUT_CAPTION, &CDlg2Frame2::TimeoutTip},
          }) {}

// Example: 999 gets the old text plus the note naming 1.00; 2003 gets the old text plus the
// time-lapse line; 2005 gets the new text plus the time-lapse line. Unlike LensTip, 0 here gets
// the note.
CString CDlg2Frame2::MotionTip(LONGLONG nFirmware) {
  CString str = LoadStrings({nFirmware < kMotionVideoOnly ? UINT(IDS_HELP_MOTION_OLD) : UINT(IDS_O2_HELP_MOTION)});
  if (nFirmware < kMotionFirst) {
    CString strNote = LoadStrings({IDS_HELP_FIRMWARE_NOTE});
    strNote.Replace(L"0.48", L"1.00");
    str += strNote;
  }
  if (nFirmware >= kTimeLapseVideo) str += LoadStrings({IDS_HELP_MOTION_TIME_LAPSE});
  return str;
}

CString CDlg2Frame2::SensitivityTip(LONGLONG nFirmware) {
  // A row the engine hid gives no help.
  CWnd* pCaption = GetDlgItem(IDC_O2_SENSITIVITY_CAPTION);
  if (!pCaption || !pCaption->IsWindowVisible()) return CString();
  return nFirmware < kMotionDisconnect ? LoadStrings({IDS_HELP_SENSITIVITY_OLD})
                                       : LoadStrings({IDS_HELP_SENSITIVITY, IDS_HELP_MOTION_NOTE});
}

CString CDlg2Frame2::TimeoutTip(LONGLONG nFirmware) {
  return nFirmware < kMotionDisconnect ? LoadStrings({IDS_HELP_TIMEOUT_OLD})
                                       : LoadStrings({IDS_HELP_TIMEOUT, IDS_HELP_MOTION_NOTE});
}
