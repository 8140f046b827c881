/*
 * The ZXQ1 photo page reuses the Pirl2 photo page class on its own template, with two captions,
 * time stamp and photo size, each with its own hover help.
 */
#include "ui/pages/second/CDlgZXQ1Photo.h"

#include "res/pages_ids.h"

namespace {

SettingsPageConfig Config() {
  return Pirl2PhotoPageConfig({IDC_P2_PHOTOSTAMP_CAPTION, IDC_P2_PHOTOSIZE_CAPTION},
                              {
                                  {IDC_P2_PHOTOSTAMP_CAPTION, IDS_HELP_PHOTO_STAMP},
                                  {IDC_P2_PHOTOSIZE_CAPTION, IDS_O2_HELP_PHOTO_SIZE},
                              });
}

}  // namespace

CDlgZXQ1Photo::CDlgZXQ1Photo() : CDlgPirl2FramePhoto(IDD_ZXQ1_PHOTO, Config()) {}
