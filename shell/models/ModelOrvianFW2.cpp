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
std::function<CDialog*()> MakeAdvancedPage(CKavrinDlg& dlg) {
  CKavrinDlg* pDlg = &dlg;
  return [pDlg]() -> CDialog* {
    auto* pPage = new CDlgFrame4;
    pPage->m_pCameraWBGains = pDlg->m_profCamera.WBGainTable;
    return pPage;
  };
}

void AddModelOrvianFW2(CKavrinDlg& dlg) {
  auto pEngine = std::make_shared<CMySettingsOrvianFW2>();
  dlg.m_tabOps[kTabsOrvianFW2].arrPages = {
      {IDS_TAB_BASIC_SETTINGS, kMarkNone, IDD_ORVIAN_FW2_BASIC, MakePage<CDlg1Frame1>(), &dlg.m_pDlg1Frame1},
      {IDS_TAB_MISC_SETTINGS, kMarkNone, IDD_ORVIAN_FW2_MISC, MakePage<CDlg1Frame2>(), &dlg.m_pDlg1Frame2},
      {IDS_TAB_MODE1, kMarkG, IDD_ORVIAN_FW2_VIDEO, MakePage<CDlg1FrameVid1>(), &dlg.m_pDlg1FrameVid1_1},
      {IDS_TAB_MODE2, kMarkA, IDD_ORVIAN_FW2_VIDEO, MakePage<CDlg1FrameVid1>(), &dlg.m_pDlg1FrameVid1_2},
      {IDS_TAB_PHOTO_MODE, kMarkR, IDD_ORVIAN_FW2_PHOTO, MakePage<CDlg1FramePhoto>(), &dlg.m_pDlg1FramePhoto},
      {IDS_TAB_ADVANCED, kMarkNone, IDD_ORVIAN_ADVANCED, MakeAdvancedPage(dlg), &dlg.m_pDlgFrame4},
  };
  dlg.m_engineSlots.push_back(
      VendorCmdSlots(pEngine, {&dlg.m_pDlg1Frame1, &dlg.m_pDlg1Frame2, &dlg.m_pDlg1FrameVid1_1, &dlg.m_pDlg1FrameVid1_2,
                               &dlg.m_pDlg1FramePhoto, &dlg.m_pDlgFrame4}));
  // Firmware 0 (none read) and from 2000 on; 1..1999 is the early engine's.
  EngineRow row = VendorCmdRow(pEngine, CAMERA_TYPE_ORVIAN);
  row.nFirmwareLast = 0;
  dlg.m_engines.push_back(row);
  row.nFirmwareFirst = 2000;
  row.nFirmwareLast = 0x7FFFFFFFFFFFFFFFLL;
  dlg.m_engines.push_back(row);
}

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
