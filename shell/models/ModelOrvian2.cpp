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

void AddModelOrvian2(CKavrinDlg& dlg) {
  CKavrinDlg* pDlg = &dlg;
  auto pEngine = std::make_shared<CMySettingsOrvian2>();

  const TabPage basic{IDS_TAB_BASIC_SETTINGS, kMarkNone, IDD_O2_FRAME1, MakePage<CDlg2Frame1>(), &dlg.m_pDlg2Frame1};
  const TabPage mode1{IDS_TAB_MODE1, kMarkG, IDD_O2_VIDEO, MakePage<CDlg2FrameVid1>(), &dlg.m_pDlg2FrameVid1_1};
  const TabPage mode2{IDS_TAB_MODE2, kMarkA, IDD_O2_VIDEO, MakePage<CDlg2FrameVid1>(), &dlg.m_pDlg2FrameVid1_2};
  const TabPage photo{IDS_TAB_PHOTO_MODE, kMarkR, IDD_O2_PHOTO, MakePage<CDlg2FramePhoto>(), &dlg.m_pDlg2FramePhoto};
  dlg.m_tabOps[kTabsOrvian2FW1].arrPages = {basic, mode1, mode2, photo};
  dlg.m_tabOps[kTabsOrvian2FW2].arrPages = {
      basic, {IDS_TAB_MISC_SETTINGS, kMarkNone, IDD_O2_FRAME2, MakePage<CDlg2Frame2>(), &dlg.m_pDlg2Frame2},
      mode1, mode2,
      photo, {IDS_TAB_ADVANCED, kMarkNone, IDD_O2_ADVANCED, MakePage<CDlg2FrameAdv>(), &dlg.m_pDlg2FrameAdv},
  };

  EngineSlots slots;
  slots.arrSlots = {&dlg.m_pDlg2Frame1,      &dlg.m_pDlg2Frame2,     &dlg.m_pDlg2FrameVid1_1,
                    &dlg.m_pDlg2FrameVid1_2, &dlg.m_pDlg2FramePhoto, &dlg.m_pDlg2FrameAdv};
  slots.Give = [pEngine](const std::vector<CDialog*>& pages, CameraInfo* pInfo) {
    pEngine->m_pDlgFrame1 = PageAt<CDlg2Frame1>(pages, 0);
    pEngine->m_pDlgFrame2 = PageAt<CDlg2Frame2>(pages, 1);
    pEngine->m_pDlgFrameVid1 = PageAt<CDlg2FrameVid1>(pages, 2);
    pEngine->m_pDlgFrameVid2 = PageAt<CDlg2FrameVid1>(pages, 3);
    pEngine->m_pDlgFramePhoto = PageAt<CDlg2FramePhoto>(pages, 4);
    pEngine->m_pDlgFrameAdv = PageAt<CDlg2FrameAdv>(pages, 5);
    pEngine->m_pCameraInfo = pInfo;
  };
  // The message boxes belong to the main window and use its fonts.
  slots.Init = [pEngine, pDlg](CFont* pFont, CFont* pFontBold, COLORREF* pLegend) {
    pEngine->m_hParent = pDlg->m_hWnd;
    pEngine->m_pFont = pFont;
    pEngine->m_pFontBold = pFontBold;
    pEngine->m_pcrOriginal = pLegend;
  };
  dlg.m_engineSlots.push_back(slots);

  // One row for every firmware; its type is also configuration kind 3, so the drive list
  // and the selection probe an unanswered card through it.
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
  dlg.m_engines.push_back(row);
}

const ModelRules& RulesOrvian2() {
  static const ModelRules rules = [] {
    ModelRules r;
    r.nCameraType = CAMERA_TYPE_ORVIAN2;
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
