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

void AddModelOrvianFW1(CKavrinDlg& dlg) {
  auto pEngine = std::make_shared<CMySettingsOrvianFW1>();
  dlg.m_tabOps[kTabsOrvianFW1].arrPages = {
      {IDS_TAB_BASIC_SETTINGS, kMarkNone, IDD_ORVIAN_FW1_BASIC, MakePage<CDlgFrame1>(), &dlg.m_pDlgFrame1},
      {IDS_TAB_GLOBAL_RECORDING, kMarkNone, IDD_ORVIAN_FW1_RECORDING, MakePage<CDlgFrame2>(), &dlg.m_pDlgFrame2},
      {IDS_TAB_VIDEO_MODE_SETTINGS, kMarkNone, IDD_ORVIAN_FW1_VIDEO, MakePage<CDlgFrame3>(), &dlg.m_pDlgFrame3},
      {IDS_TAB_ADVANCED, kMarkNone, IDD_ORVIAN_ADVANCED, MakeAdvancedPage(dlg), &dlg.m_pDlgFrame4Early},
  };
  dlg.m_engineSlots.push_back(
      VendorCmdSlots(pEngine, {&dlg.m_pDlgFrame1, &dlg.m_pDlgFrame2, &dlg.m_pDlgFrame3, &dlg.m_pDlgFrame4Early}));
  EngineRow row = VendorCmdRow(pEngine, CAMERA_TYPE_ORVIAN);
  row.nFirmwareFirst = 1;
  row.nFirmwareLast = 1999;
  dlg.m_engines.push_back(row);
}
