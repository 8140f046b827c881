// The Orvian ActionCam with firmware 1 to 1999: four tabs and the early engine.
#include "engines/vendorcmd/CMySettingsOrvianFW1.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "shell/CKavrinDlg.h"
#include "shell/models/Models.h"
#include "shell/models/ModelRows.h"
#include "pages/orvian/CDlgFrame1.h"
#include "pages/orvian/CDlgFrame2.h"
#include "pages/orvian/CDlgFrame3.h"
#include "pages/orvian/CDlgFrame4.h"

namespace {

// Four page pointers, one for each tab below, which GivePages passes to the engine slots.
struct OrvianFW1Pages {
  CDlgFrame1* pBasic = nullptr;
  CDlgFrame2* pRecording = nullptr;
  CDlgFrame3* pVideoModes = nullptr;
  CDlgFrame4* pAdvanced = nullptr;
};

class ModelOrvianFW1 : public PagedModel<OrvianFW1Pages> {
 public:
  explicit ModelOrvianFW1(CKavrinDlg& dlg) {
    using P = OrvianFW1Pages;
    // The advanced tab also gets CameraGainsOf(dlg). That function copies the dialog's camera
    // white-balance gain table into the page.
    m_tabs[kTabsOrvianFW1] = {
        {IDS_TAB_BASIC_SETTINGS, kMarkNone, IDD_ORVIAN_FW1_BASIC, Keep(&P::pBasic)},
        {IDS_TAB_GLOBAL_RECORDING, kMarkNone, IDD_ORVIAN_FW1_RECORDING, Keep(&P::pRecording)},
        {IDS_TAB_VIDEO_MODE_SETTINGS, kMarkNone, IDD_ORVIAN_FW1_VIDEO, Keep(&P::pVideoModes)},
        {IDS_TAB_ADVANCED, kMarkNone, IDD_ORVIAN_ADVANCED, Keep(&P::pAdvanced, CameraGainsOf(dlg))},
    };
    EngineRow row = VendorCmdRow(m_pEngine, CAMERA_TYPE_ORVIAN);
    // This row covers firmware 1 to 1999. ModelOrvianFW2 takes firmware 0 and everything from 2000
    // on, so no firmware falls to both models.
    row.nFirmwareFirst = 1;
    row.nFirmwareLast = 1999;
    row.bShowsStoredProfile = true;
    m_rows.push_back(row);
    m_bTabFromDriveListIntoPage = true;
  }

  void GivePages(CameraInfo* pInfo) override {
    m_pEngine->SetPage(CMySettingsOrvianFW1::SLOT_BASIC, m_pages.pBasic);
    m_pEngine->SetPage(CMySettingsOrvianFW1::SLOT_RECORDING, m_pages.pRecording);
    m_pEngine->SetPage(CMySettingsOrvianFW1::SLOT_VIDEO_MODES, m_pages.pVideoModes);
    m_pEngine->SetPage(CMySettingsOrvianFW1::SLOT_ADVANCED, m_pages.pAdvanced);
    m_pEngine->SetCameraInfo(pInfo);
  }
  void InitEngine(CFont* pFont, CFont* pFontBold, COLORREF* pLegend) override {
    m_pEngine->Init(pFont, pFontBold, pLegend);
  }
  // Once the defaults are shown, the custom white-balance gains go back to the camera's own.
  // ReloadCameraGains does nothing while the advanced page is null.
  void DefaultsShown() override { ReloadCameraGains(m_pages.pAdvanced); }

 private:
  // This same engine is handed to VendorCmdRow and also receives the pages in GivePages.
  std::shared_ptr<CMySettingsOrvianFW1> m_pEngine = std::make_shared<CMySettingsOrvianFW1>();
};

}  // namespace

void AddModelOrvianFW1(CKavrinDlg& dlg) { dlg.AddModel(std::make_unique<ModelOrvianFW1>(dlg)); }
