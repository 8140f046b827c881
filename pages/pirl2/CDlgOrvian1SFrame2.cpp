/*
 * Builds the Orvian 1S misc page with gravity-sensor and motion-detection captions and help; the
 * gravity-sensor entry also carries kOrvian1SRotateFirmware, a note id and v1.06. GetHoverText
 * lets the frame build each text, then renames the folder word in the gravity-sensor help.
 */
#include "pages/pirl2/CDlgOrvian1SFrame2.h"

#include "res/pages_ids.h"
#include "pages/pirl2/CDlgPirl2Frame1.h"
#include "pages/pirl2/Orvian1SHelp.h"

namespace {

SettingsPageConfig Config() {
  return Pirl2BasicPageConfig(
      {IDC_O1S_GSENSOR_CAPTION, IDC_P2_MOTION_CAPTION, IDC_P2_MOTIONSENS_CAPTION, IDC_P2_MOTIONTIME_CAPTION},
      {
          {IDC_O1S_GSENSOR_CAPTION, IDS_4K_HELP_GSENSOR, 0, kOrvian1SRotateFirmware, IDS_HELP_NEEDS_FIRMWARE_NOTE,
           L"v1.06"},
          {IDC_P2_MOTION_CAPTION, IDS_HELP_MOTION_DETECT},
          {IDC_P2_MOTIONSENS_CAPTION, IDS_HELP_MOTION_SENS},
          {IDC_P2_MOTIONTIME_CAPTION, IDS_HELP_MOTION_TIMEOUT},
      });
}

}  // namespace

CDlgOrvian1SFrame2::CDlgOrvian1SFrame2(const PageContext& ctx) : CDlgOrvian1SFrame2(ctx, IDD_ORVIAN1S_FRAME2) {}

CDlgOrvian1SFrame2::CDlgOrvian1SFrame2(const PageContext& ctx, UINT nIdTemplate)
    : CTrackedPage(ctx, nIdTemplate, Config()) {}

CString CDlgOrvian1SFrame2::GetHoverText(const HoverEntry& entry) {
  // The base text, any firmware note included, is built first; Replace then changes every
  // occurrence of the word.
  CString strText = CTrackedPage::GetHoverText(entry);
  // This camera keeps flagged clips in its "EVENT" folder.
  if (entry.nCtrlId == IDC_O1S_GSENSOR_CAPTION) strText.Replace(L"LOCKED", L"EVENT");
  return strText;
}
