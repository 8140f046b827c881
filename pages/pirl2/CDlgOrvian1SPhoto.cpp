/*
 * Builds the Orvian 1S photo page on the Pirl2 photo frame, adding a time-lapse caption to the
 * stamp and size captions.
 */
#include "pages/pirl2/CDlgOrvian1SPhoto.h"

#include "res/pages_ids.h"
#include "pages/pirl2/Orvian1SHelp.h"

namespace {

SettingsPageConfig Config() {
  return Pirl2PhotoPageConfig({IDC_P2_PHOTOSTAMP_CAPTION, IDC_P2_PHOTOSIZE_CAPTION, IDC_O1S_PHOTO_TL_CAPTION},
                              {
                                  {IDC_P2_PHOTOSTAMP_CAPTION, IDS_HELP_PHOTO_STAMP},
                                  {IDC_P2_PHOTOSIZE_CAPTION, IDS_O2_HELP_PHOTO_SIZE},
                                  {IDC_O1S_PHOTO_TL_CAPTION, IDS_HELP_TIME_LAPSE},
                              });
}

}  // namespace

CDlgOrvian1SPhoto::CDlgOrvian1SPhoto(const PageContext& ctx) : CDlgPirl2FramePhoto(ctx, IDD_ORVIAN1S_PHOTO, Config()) {}

// Only the time-lapse caption is checked: while disabled its help is replaced by a v1.23 firmware
// note, and when enabled it falls through to the table text.
CString CDlgOrvian1SPhoto::GetHoverText(const HoverEntry& entry) {
  // The note follows the locked state the engine gives the group, which it lifts at 1.23.
  if (entry.nCtrlId == IDC_O1S_PHOTO_TL_CAPTION && !::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_O1S_PHOTO_TL_CAPTION)))
    return pages::VersionNote(IDS_HELP_NEEDS_FIRMWARE_VERSION, L"v1.23");
  return CDlgPirl2FramePhoto::GetHoverText(entry);
}
