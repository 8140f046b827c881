// The Orvian ActionCam with firmware 0 or from 2000 on: the default tab set and its engine.
#include "engines/vendorcmd/CMySettingsOrvianFW2.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "shell/CKavrinDlg.h"
#include "shell/models/Models.h"
#include "shell/models/ModelRows.h"
#include "pages/orvian/CDlg1Frame1.h"
#include "pages/orvian/CDlg1Frame2.h"
#include "pages/orvian/CDlg1FramePhoto.h"
#include "pages/orvian/CDlg1FrameVid1.h"
#include "pages/orvian/CDlgFrame4.h"

// The advanced page shows the camera's own gains beside the custom ones.
std::function<void(CDlgFrame4*)> CameraGainsOf(CKavrinDlg& dlg) {
  CKavrinDlg* pDlg = &dlg;
  return [pDlg](CDlgFrame4* pPage) { pPage->m_pCameraWBGains = pDlg->m_profCamera.WBGainTable; };
}

// The custom white-balance gains are the camera's own, not settings: after the defaults
// they go back to what the camera holds.
void ReloadCameraGains(CDlgFrame4* pPage) {
  if (pPage) pPage->ReloadWBGains();
}

namespace {

struct OrvianFW2Pages {
  CDlg1Frame1* pBasic = nullptr;
  CDlg1Frame2* pMisc = nullptr;
  CDlg1FrameVid1* pMode1 = nullptr;
  CDlg1FrameVid1* pMode2 = nullptr;
  CDlg1FramePhoto* pPhoto = nullptr;
  CDlgFrame4* pAdvanced = nullptr;
};

class ModelOrvianFW2 : public PagedModel<OrvianFW2Pages> {
 public:
  explicit ModelOrvianFW2(CKavrinDlg& dlg) {
    using P = OrvianFW2Pages;
    m_tabs[kTabsOrvianFW2] = {
        {IDS_TAB_BASIC_SETTINGS, kMarkNone, IDD_ORVIAN_FW2_BASIC, Keep(&P::pBasic)},
        {IDS_TAB_MISC_SETTINGS, kMarkNone, IDD_ORVIAN_FW2_MISC, Keep(&P::pMisc)},
        {IDS_TAB_MODE1, kMarkG, IDD_ORVIAN_FW2_VIDEO, Keep(&P::pMode1)},
        {IDS_TAB_MODE2, kMarkA, IDD_ORVIAN_FW2_VIDEO, Keep(&P::pMode2)},
        {IDS_TAB_PHOTO_MODE, kMarkR, IDD_ORVIAN_FW2_PHOTO, Keep(&P::pPhoto)},
        {IDS_TAB_ADVANCED, kMarkNone, IDD_ORVIAN_ADVANCED, Keep(&P::pAdvanced, CameraGainsOf(dlg))},
    };
    // Firmware 0 (none read) and from 2000 on; 1..1999 is the early engine's. A camera type
    // without a model shows these pages.
    EngineRow row = VendorCmdRow(m_pEngine, CAMERA_TYPE_ORVIAN);
    row.nFirmwareLast = 0;
    row.bServesUnknownTypes = true;
    m_rows.push_back(row);
    row.bServesUnknownTypes = false;
    row.nFirmwareFirst = 2000;
    row.nFirmwareLast = 0x7FFFFFFFFFFFFFFFLL;
    m_rows.push_back(row);
  }

  void GivePages(CameraInfo* pInfo) override {
    m_pEngine->SetPage(CMySettingsOrvianFW2::SLOT_BASIC, m_pages.pBasic);
    m_pEngine->SetPage(CMySettingsOrvianFW2::SLOT_MISC, m_pages.pMisc);
    m_pEngine->SetPage(CMySettingsOrvianFW2::SLOT_MODE1, m_pages.pMode1);
    m_pEngine->SetPage(CMySettingsOrvianFW2::SLOT_MODE2, m_pages.pMode2);
    m_pEngine->SetPage(CMySettingsOrvianFW2::SLOT_PHOTO, m_pages.pPhoto);
    m_pEngine->SetPage(CMySettingsOrvianFW2::SLOT_ADVANCED, m_pages.pAdvanced);
    m_pEngine->SetCameraInfo(pInfo);
  }
  void InitEngine(CFont* pFont, CFont* pFontBold, COLORREF* pLegend) override {
    m_pEngine->Init(pFont, pFontBold, pLegend);
  }
  void DefaultsShown() override { ReloadCameraGains(m_pages.pAdvanced); }

 private:
  std::shared_ptr<CMySettingsOrvianFW2> m_pEngine = std::make_shared<CMySettingsOrvianFW2>();
};

}  // namespace

void AddModelOrvianFW2(CKavrinDlg& dlg) { dlg.AddModel(std::make_unique<ModelOrvianFW2>(dlg)); }

const ModelRules& RulesOrvian() {
  static const ModelRules rules = [] {
    ModelRules r;
    r.nCameraType = CAMERA_TYPE_ORVIAN;
    r.pColor = &ProgramSettings::ColorOrvian;
    r.infoLine = InfoLineKind::Bootloader;
    r.bDefaultPages = true;
    r.bSavesFirmwareForRestore = true;
    r.AdjustProfile = AdjustOrvianProfile;
    r.bAdjustsSavedProfile = true;
    r.AdjustSavedProfile = AdjustSavedOrvianProfile;
    r.pFirmwareCheck = &ProgramSettings::EnableFWCheckOrvian;
    return r;
  }();
  return rules;
}
