// The #16 keychain camera: its tab set and its engine, whatever the firmware.
#include <memory>

#include "engines/vendorcmd/CMySettingsRi16.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "shell/CKavrinDlg.h"
#include "shell/models/ModelRows.h"
#include "shell/models/Models.h"
#include "pages/ri16/CDlgFrameA1.h"
#include "pages/ri16/CDlgFrameA2.h"
#include "pages/ri16/CDlgFrameA3.h"

namespace {

// The three page pointers start null and are filled through the Keep entries of the one tab set;
// GivePages passes them to the engine's slots.
struct Ri16Pages {
  CDlgFrameA1* pBasic = nullptr;
  CDlgFrameA2* pRecording = nullptr;
  CDlgFrameA3* pAdvanced = nullptr;
};

class ModelRi16 : public PagedModel<Ri16Pages> {
 public:
  // The base class is built without the dialog, and the row is assembled here rather than by a
  // shared model template.
  explicit ModelRi16(CKavrinDlg& dlg) {
    using P = Ri16Pages;
    // The lambda keeps the dialog's address, so the page points at the dialog's own m_CameraInfo
    // rather than at a copy of it.
    CKavrinDlg* pDlg = &dlg;
    // The basic page arranges its TV row by the camera's hardware version.
    auto cameraOf = [pDlg](CDlgFrameA1* pPage) { pPage->m_pCameraInfo = &pDlg->m_CameraInfo; };
    m_tabs[kTabsRi16] = {
        {IDS_TAB_BASIC_SETTINGS, kMarkNone, IDD_R16_BASIC, Keep(&P::pBasic, cameraOf)},
        {IDS_TAB_RECORDING, kMarkNone, IDD_R16_RECORDING, Keep(&P::pRecording)},
        {IDS_TAB_ADVANCED, kMarkNone, IDD_R16_IMAGE, Keep(&P::pAdvanced)},
    };
    // The engine has no white-balance table to compare.
    EngineRow row = VendorCmdPageRow(m_pEngine, CAMERA_TYPE_RI16);
    // The write passes the difference text; unlike VendorCmdRow, no CompareProfile is set.
    VendorCmdWrite(m_pEngine, &row);
    // Both flags are set only after the shared helpers have filled the row, so they sit on the
    // same copy that is pushed.
    row.bShowsStoredProfile = true;
    row.bBadge = true;
    m_rows.push_back(row);
  }

  void GivePages(CameraInfo* pInfo) override {
    // Pages go to their slots before the camera record is given.
    m_pEngine->SetPage(CMySettingsRi16::SLOT_BASIC, m_pages.pBasic);
    m_pEngine->SetPage(CMySettingsRi16::SLOT_RECORDING, m_pages.pRecording);
    m_pEngine->SetPage(CMySettingsRi16::SLOT_ADVANCED, m_pages.pAdvanced);
    m_pEngine->SetCameraInfo(pInfo);
  }
  void InitEngine(CFont* pFont, CFont* pFontBold, COLORREF* pLegend) override {
    m_pEngine->Init(pFont, pFontBold, pLegend);
  }

 private:
  // The default initializer runs before the constructor body, so the row's lambdas already capture
  // a live engine, and the shared_ptr keeps it alive for as long as any row holds a copy.
  std::shared_ptr<CMySettingsRi16> m_pEngine = std::make_shared<CMySettingsRi16>();
};

}  // namespace

void AddModelRi16(CKavrinDlg& dlg) { dlg.AddModel(std::make_unique<ModelRi16>(dlg)); }

const ModelRules& RulesRi16() {
  static const ModelRules rules = [] {
    ModelRules r;
    // Two separate settings members drive the firmware check, one through pFirmwareCheck and one
    // through pFirmwareCheckAvi.
    r.nCameraType = CAMERA_TYPE_RI16;
    r.pColor = &ProgramSettings::ColorRi16;
    r.infoLine = InfoLineKind::Bootloader;
    r.pszInfoSeparator = L",  ";
    r.pFirmwareCheck = &ProgramSettings::EnableFWCheckRi16MOV;
    r.pFirmwareCheckAvi = &ProgramSettings::EnableFWCheckRi16AVI;
    return r;
  }();
  return rules;
}
