// The ZXQ1 camera: its six tabs and its engine.
#include <memory>

#include "engines/vendorcmd/CMySettingsZXQ1.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "shell/CKavrinDlg.h"
#include "shell/models/ModelRows.h"
#include "shell/models/Models.h"
#include "pages/pirl2/CDlgZXQ1Advanced.h"
#include "pages/pirl2/CDlgZXQ1Frame1.h"
#include "pages/pirl2/CDlgZXQ1Frame2.h"
#include "pages/pirl2/CDlgZXQ1Photo.h"
#include "pages/pirl2/CDlgZXQ1Vid1.h"

namespace {

// The typed page pointers this model's engine takes. Each stays null until its tab's page is made,
// and ForgetPages resets all of them to null together.
struct ZXQ1Pages {
  CDlgZXQ1Frame1* pBasic = nullptr;
  CDlgZXQ1Frame2* pMisc = nullptr;
  // Both video tabs use the same page class and the same dialog template IDD_ZXQ1_VIDEO. Only the
  // member that Keep writes into, and the engine slot it is handed to, tell the two pages apart.
  CDlgZXQ1Vid1* pVideo1 = nullptr;
  CDlgZXQ1Vid1* pVideo2 = nullptr;
  CDlgZXQ1Photo* pPhoto = nullptr;
  CDlgZXQ1Advanced* pAdvanced = nullptr;
};

class ModelZXQ1 : public TlcamModel<CMySettingsZXQ1, ZXQ1Pages> {
 public:
  explicit ModelZXQ1(CKavrinDlg& dlg) : TlcamModel(dlg, {CAMERA_TYPE_ZXQ1}, false) {
    using P = ZXQ1Pages;
    // The list order is the tab order. Each Keep entry builds its page from the page context and
    // stores it in its member of m_pages, so GivePages finds it there later.
    m_tabs[kTabsZXQ1] = {
        {IDS_TAB_BASIC, kMarkNone, IDD_ZXQ1_FRAME1, Keep(&P::pBasic)},
        {IDS_TAB_MISC, kMarkNone, IDD_ZXQ1_FRAME2, Keep(&P::pMisc)},
        {IDS_TAB_VIDEO1, kMarkG, IDD_ZXQ1_VIDEO, Keep(&P::pVideo1)},
        {IDS_TAB_VIDEO2, kMarkA, IDD_ZXQ1_VIDEO, Keep(&P::pVideo2)},
        {IDS_TAB_PHOTO_MODE, kMarkR, IDD_ZXQ1_PHOTO, Keep(&P::pPhoto)},
        {IDS_TAB_ADVANCED, kMarkR, IDD_ZXQ1_ADVANCED, Keep(&P::pAdvanced)},
    };
  }

  // Runs again after PagesDeleted has nulled m_pages, so every slot gets either a page that still
  // stands or null. The camera record is handed over only after all six pages.
  void GivePages(CameraInfo* pInfo) override {
    m_pEngine->SetPage(CMySettingsZXQ1::SLOT_BASIC, m_pages.pBasic);
    m_pEngine->SetPage(CMySettingsZXQ1::SLOT_MISC, m_pages.pMisc);
    m_pEngine->SetPage(CMySettingsZXQ1::SLOT_VIDEO1, m_pages.pVideo1);
    m_pEngine->SetPage(CMySettingsZXQ1::SLOT_VIDEO2, m_pages.pVideo2);
    m_pEngine->SetPage(CMySettingsZXQ1::SLOT_PHOTO, m_pages.pPhoto);
    m_pEngine->SetPage(CMySettingsZXQ1::SLOT_ADVANCED, m_pages.pAdvanced);
    m_pEngine->SetCameraInfo(pInfo);
  }
};

}  // namespace

// From here on the main window owns the model.
void AddModelZXQ1(CKavrinDlg& dlg) { dlg.AddModel(std::make_unique<ModelZXQ1>(dlg)); }

const ModelRules& RulesZXQ1() {
  // The lambda runs once, on the first call, and every later call returns that same object.
  static const ModelRules rules = [] {
    ModelRules r;
    r.nCameraType = CAMERA_TYPE_ZXQ1;
    r.pColor = &ProgramSettings::ColorZXQ1;
    r.pszUnsupportedName = L"Orvian ZXQ1";
    r.nUnidentifiedNoteId = IDS_INFO_ZXQ1_UNSUPPORTED;
    r.pszCheckModifiedLog = L"-- OnLocalFuncs() WM_CHECK_MODIFIED --> CAMERA_TYPE_ZXQ1--";
    r.bNewDriveAfterFormat = true;
    r.bSavesFirmwareForRestore = true;
    r.arrReadRanges[0] = {8, 9, FirmwareReadSupport::ShowOnly};
    r.pFirmwareCheck = &ProgramSettings::EnableFWCheckZXQ1;
    r.hint = HintMatch::ByTypeOrKind;
    return r;
  }();
  return rules;
}
