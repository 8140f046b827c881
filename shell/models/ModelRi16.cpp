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

void AddModelRi16(CKavrinDlg& dlg) {
  CKavrinDlg* pDlg = &dlg;
  auto pEngine = std::make_shared<CMySettingsRi16>();

  // The basic page arranges its TV row by the camera's hardware version.
  auto makeBasic = [pDlg]() -> CDialog* {
    auto* pPage = new CDlgFrameA1;
    pPage->m_pCameraInfo = &pDlg->m_CameraInfo;
    return pPage;
  };
  dlg.m_tabOps[kTabsRi16].arrPages = {
      {IDS_TAB_BASIC_SETTINGS, kMarkNone, IDD_R16_BASIC, makeBasic, &dlg.m_pDlgFrameA1},
      {IDS_TAB_RECORDING, kMarkNone, IDD_R16_RECORDING, MakePage<CDlgFrameA2>(), &dlg.m_pDlgFrameA2},
      {IDS_TAB_ADVANCED, kMarkNone, IDD_R16_IMAGE, MakePage<CDlgFrameA3>(), &dlg.m_pDlgFrameA3},
  };
  dlg.m_engineSlots.push_back(VendorCmdSlots(pEngine, {&dlg.m_pDlgFrameA1, &dlg.m_pDlgFrameA2, &dlg.m_pDlgFrameA3}));
  // The engine has no white-balance table to compare.
  EngineRow row = VendorCmdPageRow(pEngine, CAMERA_TYPE_RI16);
  VendorCmdWrite(pEngine, &row);
  dlg.m_engines.push_back(row);
}

const ModelRules& RulesRi16() {
  static const ModelRules rules = [] {
    ModelRules r;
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
