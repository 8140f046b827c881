/*
 * Builds the CDlgOrvian1SVid1 page on its own template and log name, from the inherited video
 * table with two help ids replaced. The wide-dynamic-range help is chosen by firmware.
 */
#include "pages/pirl2/CDlgZXQ1Vid1.h"

#include "res/pages_ids.h"
#include "pages/pirl2/Orvian1SHelp.h"
#include "pages/frames/ZXQ1Firmware.h"

namespace {

// Edits a copy of the inherited table: the audio caption gets a new second help id and the
// file-type caption a new first one.
SettingsPageConfig Config() {
  SettingsPageConfig c = Orvian1SVideoPageConfig();
  for (HoverEntry& e : c.arrHover) {
    if (e.nCtrlId == IDC_P2_AUDIO_CAPTION) e.nTextId2 = IDS_ZXQ1_HELP_UNDER_WATER;
    if (e.nCtrlId == IDC_P2_FILETYPE_CAPTION) e.nTextId = IDS_ZXQ1_HELP_FILE_TYPE;
  }
  return c;
}

}  // namespace

CDlgZXQ1Vid1::CDlgZXQ1Vid1(const PageContext& ctx) : CDlgOrvian1SVid1(ctx, IDD_ZXQ1_VIDEO, Config(), L"CDlgZXQ1Vid1") {}

CString CDlgZXQ1Vid1::GetHoverText(const HoverEntry& entry) {
  // Below kZXQ1WdrFirmware the note names version v0.20; from that version on, the normal help is
  // shown.
  if (entry.nCtrlId == IDC_O1S_WDR_CAPTION)
    return GetFirmwareVersion() < kZXQ1WdrFirmware ? pages::VersionNote(IDS_HELP_NEEDS_FIRMWARE_VERSION, L"v0.20")
                                                   : pages::LoadText(IDS_HELP_WDR);
  return CDlgOrvian1SVid1::GetHoverText(entry);
}
