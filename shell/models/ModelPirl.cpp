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

int Delay(const EngineCall& call) { return WebcamDelay(call, &ProgramSettings::PirlTimeout); }

}  // namespace

void AddModelPirl(CKavrinDlg& dlg) {
  auto pEngine = std::make_shared<CMySettingsPirl1>();

  dlg.m_tabOps[kTabsPirl].arrPages = {
      {IDS_TAB_BASIC_SETTINGS, kMarkNone, IDD_PIRL1_FRAME1, MakePage<CDlgPirl1Frame1>(), &dlg.m_pDlgPirl1Frame1},
      {IDS_TAB_MISC_SETTINGS, kMarkNone, IDD_PIRL1_FRAME2, MakePage<CDlgPirl1Frame2>(), &dlg.m_pDlgPirl1Frame2},
      {IDS_TAB_VIDEO_MODES, kMarkGA, IDD_PIRL1_VID1, MakePage<CDlgPirl1Vid1>(), &dlg.m_pDlgPirl1Vid1},
      {IDS_TAB_PHOTO_MODE, kMarkR, IDD_PIRL1_PHOTO, MakePage<CDlgPirl1Photo>(), &dlg.m_pDlgPirl1Photo},
      {IDS_TAB_ADVANCED, kMarkNone, IDD_PIRL1_ADV, MakePage<CDlgPirl1Adv>(), &dlg.m_pDlgPirl1Adv},
  };

  EngineSlots slots;
  slots.arrSlots = {&dlg.m_pDlgPirl1Frame1, &dlg.m_pDlgPirl1Frame2, &dlg.m_pDlgPirl1Vid1, &dlg.m_pDlgPirl1Photo,
                    &dlg.m_pDlgPirl1Adv};
  slots.Give = [pEngine](const std::vector<CDialog*>& pages, CameraInfo* pInfo) {
    pEngine->m_pPirl1Frame1 = PageAt<CDlgPirl1Frame1>(pages, 0);
    pEngine->m_pPirl1Frame2 = PageAt<CDlgPirl1Frame2>(pages, 1);
    pEngine->m_pPirl1Vid1 = PageAt<CDlgPirl1Vid1>(pages, 2);
    pEngine->m_pPirl1Photo = PageAt<CDlgPirl1Photo>(pages, 3);
    pEngine->m_pPirl1Adv = PageAt<CDlgPirl1Adv>(pages, 4);
    pEngine->m_pCameraInfo = pInfo;
  };
  EngineRow row;
  ForwardPageOperations(pEngine, &slots, &row);
  dlg.m_engineSlots.push_back(slots);
  row.nCameraType = CAMERA_TYPE_ORVIANPIRL;
  WebcamCameraOperations(pEngine, &ProgramSettings::PirlTimeout, &row);
  row.FormatCard = [](const EngineCall& call, int nFlag) {
    return CWebcamEngine::FormatCard(call.strDrive, Webcams(call), Delay(call), nFlag == 1 ? TRUE : FALSE);
  };
  dlg.m_engines.push_back(row);
}

const ModelRules& RulesPirl() {
  static const ModelRules rules = [] {
    ModelRules r;
    r.nCameraType = CAMERA_TYPE_ORVIANPIRL;
    r.pColor = &ProgramSettings::ColorOrvianPirl;
    r.infoLine = InfoLineKind::FirmwareIfKnown;
    r.bWebcam = true;
    r.pTimeout = &ProgramSettings::PirlTimeout;
    r.nFirstFirmwareWithClock = 47;
    r.pszWebcamListModel = L"Orvian Pirl ActionCam";
    r.pszWebcamShortName = L"Orvian Pirl";
    r.bSavesFirmwareForRestore = true;
    r.pFirmwareCheck = &ProgramSettings::EnableFWCheckOrvianPirl;
    r.nHintKind = CONFIG_KIND_PIRL_DISK;
    return r;
  }();
  return rules;
}
