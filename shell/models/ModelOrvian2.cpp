// The Orvian2 ActionCam: two tab sets by firmware and the engine that sets it through card
// files. A card whose camera has not answered yet (configuration kind 3) is probed by the
// same row: it reads the card's version file and makes the camera an Orvian2.
#include <memory>

#include "engines/syscfg/CMySettingsOrvian2.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "shell/CKavrinDlg.h"
#include "shell/models/ModelRows.h"
#include "shell/models/Models.h"
#include "pages/orvian2/CDlg2Frame1.h"
#include "pages/orvian2/CDlg2Frame2.h"
#include "pages/orvian2/CDlg2FrameAdv.h"
#include "pages/orvian2/CDlg2FramePhoto.h"
#include "pages/orvian2/CDlg2FrameVid1.h"

namespace {

struct Orvian2Pages {
  CDlg2Frame1* pBasic = nullptr;
  CDlg2Frame2* pMisc = nullptr;
  CDlg2FrameVid1* pMode1 = nullptr;
  CDlg2FrameVid1* pMode2 = nullptr;
  CDlg2FramePhoto* pPhoto = nullptr;
  CDlg2FrameAdv* pAdvanced = nullptr;
};

class ModelOrvian2 : public PagedModel<Orvian2Pages> {
 public:
  explicit ModelOrvian2(CKavrinDlg& dlg) : m_pDlg(&dlg) {
    using P = Orvian2Pages;
    const TabPage basic{IDS_TAB_BASIC_SETTINGS, kMarkNone, IDD_O2_FRAME1, Keep(&P::pBasic)};
    const TabPage mode1{IDS_TAB_MODE1, kMarkG, IDD_O2_VIDEO, Keep(&P::pMode1)};
    const TabPage mode2{IDS_TAB_MODE2, kMarkA, IDD_O2_VIDEO, Keep(&P::pMode2)};
    const TabPage photo{IDS_TAB_PHOTO_MODE, kMarkR, IDD_O2_PHOTO, Keep(&P::pPhoto)};
    m_tabs[kTabsOrvian2FW1] = {basic, mode1, mode2, photo};
    m_tabs[kTabsOrvian2FW2] = {
        basic, {IDS_TAB_MISC_SETTINGS, kMarkNone, IDD_O2_FRAME2, Keep(&P::pMisc)},  mode1, mode2,
        photo, {IDS_TAB_ADVANCED, kMarkNone, IDD_O2_ADVANCED, Keep(&P::pAdvanced)},
    };

    // One row for every firmware; its type is also configuration kind 3, so the drive list
    // and the selection probe an unanswered card through it.
    auto pEngine = m_pEngine;
    EngineRow row;
    row.nCameraType = CAMERA_TYPE_ORVIAN2;
    row.bSyscfg = true;
    row.ReadCameraVersion = [pEngine](const EngineCall& call) {
      return pEngine->ReadCameraVersion(call.strDrive, call.pCameraInfo, call.bShowMessages);
    };
    row.ReadFromCamera = [pEngine](const EngineCall& call, ProfileRecord* pProfile) {
      return pEngine->ReadFromCamera(call.strDrive, pProfile, call.pCameraInfo);
    };
    row.WriteToCamera = [pEngine](const EngineCall& call, ProfileRecord* pProfile) {
      const ProgramSettings defaults;
      const ProgramSettings& s = call.pSettings ? *call.pSettings : defaults;
      return pEngine->WriteToCamera(call.strDrive, pProfile, s.O2Timeout1, s.O2Timeout2);
    };
    ForwardFieldOperations(pEngine, &row);
    ForwardShowProfileSaved(pEngine, &row);
    m_rows.push_back(row);
  }

  void GivePages(CameraInfo* pInfo) override {
    m_pEngine->m_pDlgFrame1 = m_pages.pBasic;
    m_pEngine->m_pDlgFrame2 = m_pages.pMisc;
    m_pEngine->m_pDlgFrameVid1 = m_pages.pMode1;
    m_pEngine->m_pDlgFrameVid2 = m_pages.pMode2;
    m_pEngine->m_pDlgFramePhoto = m_pages.pPhoto;
    m_pEngine->m_pDlgFrameAdv = m_pages.pAdvanced;
    m_pEngine->m_pCameraInfo = pInfo;
  }
  // The message boxes belong to the main window and use its fonts.
  void InitEngine(CFont* pFont, CFont* pFontBold, COLORREF* pLegend) override {
    m_pEngine->m_hParent = m_pDlg->m_hWnd;
    m_pEngine->m_pFont = pFont;
    m_pEngine->m_pFontBold = pFontBold;
    m_pEngine->m_pcrOriginal = pLegend;
  }

 private:
  CKavrinDlg* m_pDlg;
  std::shared_ptr<CMySettingsOrvian2> m_pEngine = std::make_shared<CMySettingsOrvian2>();
};

}  // namespace

void AddModelOrvian2(CKavrinDlg& dlg) { dlg.AddModel(std::make_unique<ModelOrvian2>(dlg)); }

const ModelRules& RulesOrvian2() {
  static const ModelRules rules = [] {
    ModelRules r;
    r.nCameraType = CAMERA_TYPE_ORVIAN2;
    r.bLogoForKind = true;
    r.pColor = &ProgramSettings::ColorOrvian2;
    r.infoLine = InfoLineKind::CardConfig;
    r.nUnidentifiedNoteId = IDS_ORVIAN2_FW_NOT_SUPPORTED;
    r.bPreparedThroughDialog = true;
    r.bSavesFirmwareForRestore = true;
    r.pFirmwareCheck = &ProgramSettings::EnableFWCheckOrvian2;
    // Firmware 2.0.0 compares with packages as 2.0.99.
    r.nFirmwareReadAs = 2000000;
    r.nFirmwareReadAsValue = 2000099;
    return r;
  }();
  return rules;
}
