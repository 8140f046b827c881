/*
 * Builds the Orvian 1S basic page on the Pirl2 basic frame, with its own template, thirteen
 * captions, its own hover table and a small font for the TV-out note. GetHoverText handles two
 * cases before the base. Over the rotation caption on new enough firmware it joins three rotation
 * strings. Over the three rotation choices it shows a v1.06 note, but only while those choices are
 * disabled.
 */
#include "pages/pirl2/CDlgOrvian1SFrame1.h"

#include "res/pages_ids.h"
#include "pages/pirl2/Orvian1SHelp.h"

namespace {

// clang-format off
SettingsPageConfig Config() {
  SettingsPageConfig c = Pirl2BasicPageConfig(
      {IDC_P2_SYNC_CAPTION, IDC_P2_ROTATE_CAPTION, IDC_P2_FREQ_CAPTION, IDC_P2_LED_CAPTION, IDC_O1S_TVOUT_CAPTION,
       IDC_O1S_TVOUT_NOTE, IDC_O1S_RATIO_CAPTION, IDC_P2_DATE_CAPTION, IDC_P2_BUTTON_CAPTION, IDC_P2_POWERON_CAPTION,
       IDC_P2_STANDBY_CAPTION, IDC_P2_AUTOREC_CAPTION, IDC_O1S_DISCONNECT_CAPTION},
      {
          {IDC_P2_DATE_CAPTION, IDS_HELP_DATE_FORMAT},
          {IDC_P2_SYNC_CAPTION, IDS_HELP_SYNC},
          {IDC_P2_LED_CAPTION, IDS_HELP_REC_LED},
          {IDC_P2_ROTATE_CAPTION, IDS_HELP_ROTATE_IMAGE},
          {IDC_O1S_ROTATE_AUTO, IDS_HELP_NEEDS_FIRMWARE_VERSION},
          {IDC_O1S_ROTATE_HMIRROR, IDS_HELP_NEEDS_FIRMWARE_VERSION},
          {IDC_O1S_ROTATE_VMIRROR, IDS_HELP_NEEDS_FIRMWARE_VERSION},
          {IDC_P2_POWERON_CAPTION, IDS_HELP_POWER_ON_MODE},
          {IDC_P2_BUTTON_CAPTION, IDS_HELP_BUTTON_ON, IDS_HELP_BUTTON_DELAY},
          {IDC_P2_STANDBY_CAPTION, IDS_HELP_STANDBY},
          {IDC_P2_AUTOREC_CAPTION, IDS_HELP_AUTOREC_POWER},
          {IDC_O1S_DISCONNECT_CAPTION, IDS_HELP_DISCONNECT},
          {IDC_O1S_AUTOREC_OFF, IDS_HELP_AUTOREC_DISABLE, 0, 0, 0, nullptr, TRUE},
          {IDC_O1S_AUTOREC_BUTTON, IDS_HELP_AUTOREC_ENABLE, 0, 0, 0, nullptr, TRUE},
          {IDC_P2_FREQ_CAPTION, IDS_HELP_FREQUENCY},
          {IDC_O1S_TVOUT_CAPTION, IDS_HELP_TV_OUT},
          {IDC_O1S_TVOUT_NOTE, IDS_HELP_TV_STANDARD},
          {IDC_O1S_RATIO_CAPTION, IDS_HELP_TV_RATIO},
      });
  // Replaces the font list outright; the TV-out note is the only control given its own font.
  c.arrFonts = {{IDC_O1S_TVOUT_NOTE, kPageFontSmall}};
  return c;
}
// clang-format on

}  // namespace

CDlgOrvian1SFrame1::CDlgOrvian1SFrame1(const PageContext& ctx) : CDlgOrvian1SFrame1(ctx, IDD_ORVIAN1S_FRAME1) {}

CDlgOrvian1SFrame1::CDlgOrvian1SFrame1(const PageContext& ctx, UINT nIdTemplate)
    : CDlgPirl2Frame1(ctx, nIdTemplate, Config()) {}

CString CDlgOrvian1SFrame1::GetHoverText(const HoverEntry& entry) {
  // Firmware at or past kOrvian1SRotateFirmware decides which text the rotation caption gets.
  const bool bNewRotation = GetFirmwareVersion() >= kOrvian1SRotateFirmware;
  if (entry.nCtrlId == IDC_P2_ROTATE_CAPTION && bNewRotation)
    return pages::LoadText(IDS_O1S_HELP_ROTATE) + pages::LoadText(IDS_O1S_HELP_AUTO_ROTATE) +
           pages::LoadText(IDS_O1S_HELP_NO_90);
  // All three rotation choices carry this text id, so this branch covers each of them; the auto
  // choice's enabled state stands for the whole group.
  if (entry.nTextId == IDS_HELP_NEEDS_FIRMWARE_VERSION) {
    // The note explains why the choices are locked; unlocked they need none.
    if (::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_O1S_ROTATE_AUTO))) return CString();
    return pages::VersionNote(IDS_HELP_NEEDS_FIRMWARE_VERSION, L"1.06");
  }
  // Other entries, and the rotation caption on older firmware, get the frame's text.
  return CDlgPirl2Frame1::GetHoverText(entry);
}
