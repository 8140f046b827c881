// The Pirl in webcam mode: tab set 8 and its engine.
#include <memory>

#include "engines/webcam/CMySettingsPirl1.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "shell/CKavrinDlg.h"
#include "shell/models/ModelRows.h"
#include "shell/models/Models.h"
#include "pages/pirl/CDlgPirl1Adv.h"
#include "pages/pirl/CDlgPirl1Frame1.h"
#include "pages/pirl/CDlgPirl1Frame2.h"
#include "pages/pirl/CDlgPirl1Photo.h"
#include "pages/pirl/CDlgPirl1Vid1.h"

namespace {

// Every webcam engine call waits for the PirlTimeout setting, taken from the call through
// WebcamDelay.
int Delay(const EngineCall& call) { return WebcamDelay(call, &ProgramSettings::PirlTimeout); }

struct PirlPages {
  CDlgPirl1Frame1* pBasic = nullptr;
  CDlgPirl1Frame2* pMisc = nullptr;
  CDlgPirl1Vid1* pVideoModes = nullptr;
  CDlgPirl1Photo* pPhoto = nullptr;
  CDlgPirl1Adv* pAdvanced = nullptr;
};

class ModelPirl : public PagedModel<PirlPages> {
 public:
  // The model needs no dialog, so AddModelPirl builds it without one.
  ModelPirl() {
    using P = PirlPages;
    m_tabs[kTabsPirl] = {
        {IDS_TAB_BASIC_SETTINGS, kMarkNone, IDD_PIRL1_FRAME1, Keep(&P::pBasic)},
        {IDS_TAB_MISC_SETTINGS, kMarkNone, IDD_PIRL1_FRAME2, Keep(&P::pMisc)},
        {IDS_TAB_VIDEO_MODES, kMarkGA, IDD_PIRL1_VID1, Keep(&P::pVideoModes)},
        {IDS_TAB_PHOTO_MODE, kMarkR, IDD_PIRL1_PHOTO, Keep(&P::pPhoto)},
        {IDS_TAB_ADVANCED, kMarkNone, IDD_PIRL1_ADV, Keep(&P::pAdvanced)},
    };
    // The row gets the page operations first, then the camera type and the webcam operations timed
    // by PirlTimeout. FormatCard is assigned last, so this lambda is the one the row keeps.
    EngineRow row;
    ForwardPageOperations(m_pEngine, &row);
    row.nCameraType = CAMERA_TYPE_ORVIANPIRL;
    WebcamCameraOperations(m_pEngine, &ProgramSettings::PirlTimeout, &row);
    // nFlag 1 becomes TRUE and any other value FALSE. The drive, the device list and the delay all
    // come from the call.
    row.FormatCard = [](const EngineCall& call, int nFlag) {
      return CWebcamEngine::FormatCard(call.strDrive, Webcams(call), Delay(call), nFlag == 1 ? TRUE : FALSE);
    };
    m_rows.push_back(row);
  }

  // Each page goes straight into an engine member rather than through slots, and the camera record
  // follows last.
  void GivePages(CameraInfo* pInfo) override {
    m_pEngine->m_pPirl1Frame1 = m_pages.pBasic;
    m_pEngine->m_pPirl1Frame2 = m_pages.pMisc;
    m_pEngine->m_pPirl1Vid1 = m_pages.pVideoModes;
    m_pEngine->m_pPirl1Photo = m_pages.pPhoto;
    m_pEngine->m_pPirl1Adv = m_pages.pAdvanced;
    m_pEngine->m_pCameraInfo = pInfo;
  }
  void InitEngine(CFont* pFont, CFont* pFontBold, COLORREF* pLegend) override {
    m_pEngine->Init(pFont, pFontBold, pLegend);
  }

 private:
  std::shared_ptr<CMySettingsPirl1> m_pEngine = std::make_shared<CMySettingsPirl1>();
};

}  // namespace

void AddModelPirl(CKavrinDlg& dlg) { dlg.AddModel(std::make_unique<ModelPirl>()); }

const ModelRules& RulesPirl() {
  // The record is built once, on the first call, and shared as a static.
  static const ModelRules rules = [] {
    ModelRules r;
    r.nCameraType = CAMERA_TYPE_ORVIANPIRL;
    r.bLogoForKind = true;
    r.pColor = &ProgramSettings::ColorOrvianPirl;
    r.infoLine = InfoLineKind::FirmwareIfKnown;
    // bWebcam, together with pTimeout, ties this model to webcam mode and to the same PirlTimeout
    // that the row's calls use.
    r.bWebcam = true;
    r.pTimeout = &ProgramSettings::PirlTimeout;
    r.nFirstFirmwareWithClock = 47;
    r.pszWebcamListModel = L"Orvian Pirl ActionCam";
    r.pszWebcamShortName = L"Orvian Pirl";
    r.bSavesFirmwareForRestore = true;
    // Only the main firmware-check switch is set. nHintKind names the configuration kind used for
    // hints.
    r.pFirmwareCheck = &ProgramSettings::EnableFWCheckOrvianPirl;
    r.nHintKind = CONFIG_KIND_PIRL_DISK;
    return r;
  }();
  return rules;
}
