// The #32S and #32S-D cameras: one tab set of four pages for both types and every firmware,
// and one engine that serves both.
#include <memory>

#include "engines/vendorcmd/CMySettingsRa32S.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "shell/CKavrinDlg.h"
#include "shell/models/ModelRows.h"
#include "shell/models/Models.h"
#include "pages/ra32/CDlgRa32SFrame1.h"
#include "pages/ra32/CDlgRa32SFrameAdv.h"
#include "pages/ra32/CDlgRa32SFramePhoto.h"
#include "pages/ra32/CDlgRa32SFrameVid1.h"

namespace {

// Each member starts null and is named by one tab entry through Keep; GivePages hands whatever the
// members then hold to the engine, one slot each.
struct Ra32SPages {
  CDlgRa32SFrame1* pBasic = nullptr;
  CDlgRa32SFrameVid1* pVideo = nullptr;
  CDlgRa32SFramePhoto* pPhoto = nullptr;
  CDlgRa32SFrameAdv* pAdvanced = nullptr;
};

class ModelRa32S : public TlcamModel<CMySettingsRa32S, Ra32SPages> {
 public:
  // Both camera types share the one engine: TlcamModel adds a row per listed type, each with the
  // vendor-command read and format and the tlcam write, and false leaves the engine's boxes off
  // the main window's fonts.
  explicit ModelRa32S(CKavrinDlg& dlg) : TlcamModel(dlg, {CAMERA_TYPE_RA32S, CAMERA_TYPE_RA32S_D}, false) {
    using P = Ra32SPages;
    // Four tabs in the order basic, video, photo, advanced; the video tab carries kMarkG and the
    // photo and advanced tabs kMarkR.
    m_tabs[kTabsRa32S] = {
        {IDS_TAB_BASIC, kMarkNone, IDD_RA32S_FRAME1, Keep(&P::pBasic)},
        {IDS_TAB_VIDEO_MODE_SETTINGS, kMarkG, IDD_RA32S_VID1, Keep(&P::pVideo)},
        {IDS_TAB_PHOTO_MODE, kMarkR, IDD_RA32S_PHOTO, Keep(&P::pPhoto)},
        {IDS_TAB_ADVANCED, kMarkR, IDD_RA32S_ADVANCED, Keep(&P::pAdvanced)},
    };
  }

  // Each page goes to its own engine slot before the camera record is given, so the engine holds
  // all four pointers once it has pInfo.
  void GivePages(CameraInfo* pInfo) override {
    m_pEngine->SetPage(CMySettingsRa32S::SLOT_BASIC, m_pages.pBasic);
    m_pEngine->SetPage(CMySettingsRa32S::SLOT_VIDEO, m_pages.pVideo);
    m_pEngine->SetPage(CMySettingsRa32S::SLOT_PHOTO, m_pages.pPhoto);
    m_pEngine->SetPage(CMySettingsRa32S::SLOT_ADVANCED, m_pages.pAdvanced);
    m_pEngine->SetCameraInfo(pInfo);
  }
};

}  // namespace

void AddModelRa32S(CKavrinDlg& dlg) { dlg.AddModel(std::make_unique<ModelRa32S>(dlg)); }

namespace {

// The fields both types share; RulesRa32S and RulesRa32S_D each start from a copy of this and add
// their type, names, note and log line.
ModelRules Ra32SRules() {
  ModelRules r;
  r.pColor = &ProgramSettings::ColorRa32S;
  r.bLogoForKind = true;
  r.bNewDriveAfterFormat = true;
  r.bSavesFirmwareForRestore = true;
  // Both bounds are 1010016, so this read range covers that single firmware number and marks it as
  // not supported.
  r.arrReadRanges[0] = {1010016, 1010016, FirmwareReadSupport::NotSupported};
  r.AdjustProfile = AdjustRa32SProfile;
  r.pFirmwareCheck = &ProgramSettings::EnableFWCheckRa32S;
  return r;
}

}  // namespace

// The lambda runs once, on the first call, and every later call returns the same object.
const ModelRules& RulesRa32S() {
  static const ModelRules rules = [] {
    ModelRules r = Ra32SRules();
    r.nCameraType = CAMERA_TYPE_RA32S;
    r.pszUnsupportedName = L"Orvian #32S";
    r.nUnidentifiedNoteId = IDS_INFO_RA32S_UNSUPPORTED;
    r.pszCheckModifiedLog = L"-- OnLocalFuncs() WM_CHECK_MODIFIED --> CAMERA_TYPE_RA32S --";
    return r;
  }();
  return rules;
}

// The same as RulesRa32S apart from the camera type, the unsupported name, the note string and the
// log line.
const ModelRules& RulesRa32S_D() {
  static const ModelRules rules = [] {
    ModelRules r = Ra32SRules();
    r.nCameraType = CAMERA_TYPE_RA32S_D;
    r.pszUnsupportedName = L"Orvian #32S-D";
    r.nUnidentifiedNoteId = IDS_INFO_RA32S_D_UNSUPPORTED;
    r.pszCheckModifiedLog = L"-- OnLocalFuncs() WM_CHECK_MODIFIED --> CAMERA_TYPE_RA32S_D --";
    return r;
  }();
  return rules;
}
