// The Orvian 1S camera: its six tabs and its engine.
#include <memory>

#include "engines/vendorcmd/CMySettingsOrvian1S.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "shell/CKavrinDlg.h"
#include "shell/models/ModelRows.h"
#include "shell/models/Models.h"
#include "pages/pirl2/CDlgOrvian1SAdvanced.h"
#include "pages/pirl2/CDlgOrvian1SFrame1.h"
#include "pages/pirl2/CDlgOrvian1SFrame2.h"
#include "pages/pirl2/CDlgOrvian1SPhoto.h"
#include "pages/pirl2/CDlgOrvian1SVid1.h"

namespace {

// Each tab below names one of these members through Keep, and GivePages hands them to the engine
// slots of the same names.
struct Orvian1SPages {
  CDlgOrvian1SFrame1* pBasic = nullptr;
  CDlgOrvian1SFrame2* pMisc = nullptr;
  CDlgOrvian1SVid1* pVideo1 = nullptr;
  CDlgOrvian1SVid1* pVideo2 = nullptr;
  CDlgOrvian1SPhoto* pPhoto = nullptr;
  CDlgOrvian1SAdvanced* pAdvanced = nullptr;
};

class ModelOrvian1S : public TlcamModel<CMySettingsOrvian1S, Orvian1SPages> {
 public:
  // The model serves only CAMERA_TYPE_ORVIAN1S, and m_pEngine comes from TlcamModel.
  explicit ModelOrvian1S(CKavrinDlg& dlg) : TlcamModel(dlg, {CAMERA_TYPE_ORVIAN1S}, true) {
    using P = Orvian1SPages;
    // Video 1 and Video 2 share one dialog template and page class. Their marks (G, A) and their
    // separate members keep them apart.
    m_tabs[kTabsOrvian1S] = {
        {IDS_TAB_BASIC, kMarkNone, IDD_ORVIAN1S_FRAME1, Keep(&P::pBasic)},
        {IDS_TAB_MISC, kMarkNone, IDD_ORVIAN1S_FRAME2, Keep(&P::pMisc)},
        {IDS_TAB_VIDEO1, kMarkG, IDD_ORVIAN1S_VIDEO, Keep(&P::pVideo1)},
        {IDS_TAB_VIDEO2, kMarkA, IDD_ORVIAN1S_VIDEO, Keep(&P::pVideo2)},
        {IDS_TAB_PHOTO_MODE, kMarkR, IDD_ORVIAN1S_PHOTO, Keep(&P::pPhoto)},
        {IDS_TAB_ADVANCED, kMarkNone, IDD_ORVIAN1S_ADVANCED, Keep(&P::pAdvanced)},
    };
  }

  // Binds every kept page to its engine slot, then passes the camera record last.
  void GivePages(CameraInfo* pInfo) override {
    m_pEngine->SetPage(CMySettingsOrvian1S::SLOT_BASIC, m_pages.pBasic);
    m_pEngine->SetPage(CMySettingsOrvian1S::SLOT_MISC, m_pages.pMisc);
    m_pEngine->SetPage(CMySettingsOrvian1S::SLOT_VIDEO1, m_pages.pVideo1);
    m_pEngine->SetPage(CMySettingsOrvian1S::SLOT_VIDEO2, m_pages.pVideo2);
    m_pEngine->SetPage(CMySettingsOrvian1S::SLOT_PHOTO, m_pages.pPhoto);
    m_pEngine->SetPage(CMySettingsOrvian1S::SLOT_ADVANCED, m_pages.pAdvanced);
    m_pEngine->SetCameraInfo(pInfo);
  }
};

}  // namespace

// Registers one ModelOrvian1S with the dialog and hands it over as a unique_ptr.
void AddModelOrvian1S(CKavrinDlg& dlg) { dlg.AddModel(std::make_unique<ModelOrvian1S>(dlg)); }

const ModelRules& RulesOrvian1S() {
  // The record is built once, on the first call, and every caller gets a reference to that same
  // static record.
  static const ModelRules rules = [] {
    ModelRules r;
    r.nCameraType = CAMERA_TYPE_ORVIAN1S;
    r.pColor = &ProgramSettings::ColorOrvian1S;
    r.pszUnsupportedName = L"Orvian 1S";
    r.nUnidentifiedNoteId = IDS_INFO_ORVIAN1S_UNSUPPORTED;
    r.pszCheckModifiedLog = L"-- OnLocalFuncs() WM_CHECK_MODIFIED --> CAMERA_TYPE_ORVIAN1S--";
    r.bNewDriveAfterFormat = true;
    r.bSavesFirmwareForRestore = true;
    r.nTabEnabledWithStatus = 4;
    // Firmware 1016 and 1023 are each a one-value range, first equal to last, marked NotSupported.
    r.arrReadRanges[0] = {1016, 1016, FirmwareReadSupport::NotSupported};
    r.arrReadRanges[1] = {1023, 1023, FirmwareReadSupport::NotSupported};
    r.AdjustProfile = AdjustOrvian1SProfile;
    r.bAdjustsSavedProfile = true;
    // Only the main firmware-check switch is set here. WantsFirmwareList also looks at
    // pFirmwareCheckAvi.
    r.pFirmwareCheck = &ProgramSettings::EnableFWCheckOrvian1S;
    r.hint = HintMatch::ByTypeOrKind;
    return r;
  }();
  return rules;
}
