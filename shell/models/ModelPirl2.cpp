// The Pirl2 camera: its five tabs and its engine.
#include <memory>

#include "engines/vendorcmd/CMySettingsPirl2.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "shell/CKavrinDlg.h"
#include "shell/models/Models.h"
#include "shell/models/ModelRows.h"
#include "pages/pirl2/CDlgPirl2Frame1.h"
#include "pages/pirl2/CDlgPirl2FrameAdv.h"
#include "pages/pirl2/CDlgPirl2FramePhoto.h"
#include "pages/pirl2/CDlgPirl2FrameVid1.h"

namespace {

// Five pages with no misc page. Video 1 and Video 2 share one class and one dialog template, and
// their marks G and A tell them apart.
struct Pirl2Pages {
  CDlgPirl2Frame1* pBasic = nullptr;
  CDlgPirl2FrameVid1* pVideo1 = nullptr;
  CDlgPirl2FrameVid1* pVideo2 = nullptr;
  CDlgPirl2FramePhoto* pPhoto = nullptr;
  CDlgPirl2FrameAdv* pAdvanced = nullptr;
};

class ModelPirl2 : public TlcamModel<CMySettingsPirl2, Pirl2Pages> {
 public:
  // Lists only CAMERA_TYPE_ORVIANPIRL2. The engine used by GivePages is m_pEngine, inherited from
  // TlcamModel.
  explicit ModelPirl2(CKavrinDlg& dlg) : TlcamModel(dlg, {CAMERA_TYPE_ORVIANPIRL2}, true) {
    using P = Pirl2Pages;
    m_tabs[kTabsPirl2] = {
        {IDS_TAB_BASIC, kMarkNone, IDD_PIRL2_FRAME1, Keep(&P::pBasic)},
        {IDS_TAB_VIDEO1, kMarkG, IDD_PIRL2_VIDEO, Keep(&P::pVideo1)},
        {IDS_TAB_VIDEO2, kMarkA, IDD_PIRL2_VIDEO, Keep(&P::pVideo2)},
        {IDS_TAB_PHOTO_MODE, kMarkR, IDD_PIRL2_PHOTO, Keep(&P::pPhoto)},
        {IDS_TAB_ADVANCED, kMarkR, IDD_PIRL2_ADVANCED, Keep(&P::pAdvanced)},
    };
  }

  // Binds each page to the engine slot of the same name, then passes the camera record last.
  void GivePages(CameraInfo* pInfo) override {
    m_pEngine->SetPage(CMySettingsPirl2::SLOT_BASIC, m_pages.pBasic);
    m_pEngine->SetPage(CMySettingsPirl2::SLOT_VIDEO1, m_pages.pVideo1);
    m_pEngine->SetPage(CMySettingsPirl2::SLOT_VIDEO2, m_pages.pVideo2);
    m_pEngine->SetPage(CMySettingsPirl2::SLOT_PHOTO, m_pages.pPhoto);
    m_pEngine->SetPage(CMySettingsPirl2::SLOT_ADVANCED, m_pages.pAdvanced);
    m_pEngine->SetCameraInfo(pInfo);
  }
};

}  // namespace

// Registers one ModelPirl2, built with a reference to the dialog.
void AddModelPirl2(CKavrinDlg& dlg) { dlg.AddModel(std::make_unique<ModelPirl2>(dlg)); }

const ModelRules& RulesPirl2() {
  // The record is built once, on the first call. Like the Orvian 1S rules, it sets an unsupported
  // name, a log line for the modified check, a new drive after format and type-or-kind hint
  // matching.
  static const ModelRules rules = [] {
    ModelRules r;
    r.nCameraType = CAMERA_TYPE_ORVIANPIRL2;
    r.pColor = &ProgramSettings::ColorOrvianPirl2;
    r.pszUnsupportedName = L"Orvian Pirl2";
    r.nUnidentifiedNoteId = IDS_INFO_PIRL2_UNSUPPORTED;
    r.pszCheckModifiedLog = L"-- OnLocalFuncs() WM_CHECK_MODIFIED --> CAMERA_TYPE_ORVIANPIRL2--";
    r.bNewDriveAfterFormat = true;
    r.bSavesFirmwareForRestore = true;
    // Only the main firmware-check switch is set, so WantsFirmwareList sees this model only
    // through pFirmwareCheck.
    r.pFirmwareCheck = &ProgramSettings::EnableFWCheckPirl2;
    r.hint = HintMatch::ByTypeOrKind;
    return r;
  }();
  return rules;
}
