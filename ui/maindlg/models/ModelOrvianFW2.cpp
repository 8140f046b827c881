// The Orvian ActionCam with firmware 0 or from 2000 on: the default tab set and its engine.
#include <memory>

#include "engines/vendorcmd/CMySettingsOrvianFW2.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "ui/maindlg/CKavrinDlg.h"
#include "ui/maindlg/models/Models.h"
#include "ui/pages/first/CDlg1Frame1.h"
#include "ui/pages/first/CDlg1Frame2.h"
#include "ui/pages/first/CDlg1FramePhoto.h"
#include "ui/pages/first/CDlg1FrameVid1.h"
#include "ui/pages/first/CDlgFrame4.h"

void AddModelOrvianFW2(CKavrinDlg& dlg) {
  CKavrinDlg* pDlg = &dlg;
  // One engine is shared by every closure below and lives as long as any of them holds it.
  auto pEngine = std::make_shared<CMySettingsOrvianFW2>();

  // The advanced page shows the camera's own gains beside the custom ones.
  auto makeAdvanced = [pDlg]() -> CDialog* {
    // The gains table is taken from the camera profile each time the page is made, that is on
    // every rebuild of the set.
    auto* pPage = new CDlgFrame4;
    pPage->m_pCameraWBGains = pDlg->m_profCamera.WBGainTable;
    return pPage;
  };
  // Both mode tabs use the same template and page class, each with its own slot, so the engine can
  // tell them apart.
  dlg.m_tabOps[kTabsOrvianFW2].arrPages = {
      {IDS_TAB_BASIC_SETTINGS, kMarkNone, IDD_ORVIAN_FW2_BASIC, MakePage<CDlg1Frame1>(), &dlg.m_pDlg1Frame1},
      {IDS_TAB_MISC_SETTINGS, kMarkNone, IDD_ORVIAN_FW2_MISC, MakePage<CDlg1Frame2>(), &dlg.m_pDlg1Frame2},
      {IDS_TAB_MODE1, kMarkG, IDD_ORVIAN_FW2_VIDEO, MakePage<CDlg1FrameVid1>(), &dlg.m_pDlg1FrameVid1_1},
      {IDS_TAB_MODE2, kMarkA, IDD_ORVIAN_FW2_VIDEO, MakePage<CDlg1FrameVid1>(), &dlg.m_pDlg1FrameVid1_2},
      {IDS_TAB_PHOTO_MODE, kMarkR, IDD_ORVIAN_FW2_PHOTO, MakePage<CDlg1FramePhoto>(), &dlg.m_pDlg1FramePhoto},
      {IDS_TAB_ADVANCED, kMarkNone, IDD_ORVIAN_ADVANCED, makeAdvanced, &dlg.m_pDlgFrame4},
  };

  EngineSlots slots;
  // The engine receives page i as its page number i, so this order must follow the engine's
  // numbering, not the tab order.
  slots.arrSlots = {&dlg.m_pDlg1Frame1,      &dlg.m_pDlg1Frame2,     &dlg.m_pDlg1FrameVid1_1,
                    &dlg.m_pDlg1FrameVid1_2, &dlg.m_pDlg1FramePhoto, &dlg.m_pDlgFrame4};
  slots.Give = [pEngine](const std::vector<CDialog*>& pages, CameraInfo* pInfo) {
    for (size_t i = 0; i < pages.size(); ++i) pEngine->SetPage(static_cast<int>(i), pages[i]);
    pEngine->SetCameraInfo(pInfo);
  };
  slots.Init = [pEngine](CFont* pFont, CFont* pFontBold, COLORREF* pLegend) {
    pEngine->Init(pFont, pFontBold, pLegend);
  };
  dlg.m_engineSlots.push_back(slots);

  EngineRow row;
  row.nCameraType = CAMERA_TYPE_ORVIAN;
  AddDriveEngineOperations(row, pEngine);
  // The engine writes to the drive the call names and reports its differences through the call's
  // text pointer.
  row.WriteToCamera = [pEngine](const EngineCall& call, ProfileRecord* pProfile) {
    return pEngine->WriteToCamera(call.strDrive, pProfile, call.pDiffText);
  };
  row.CompareProfile = [pEngine](const WBGainEntry* pTable) { return pEngine->CompareProfile(pTable); };
  // Firmware 0 (none read) and from 2000 on; 1..1999 is the early engine's.
  row.nFirmwareLast = 0;
  // With nFirmwareLast at 0, this copy of the row ends at firmware 0, the firmware not yet read.
  dlg.m_engines.push_back(row);
  // The same row is pushed a second time for 2000 and up; both copies share the one engine.
  row.nFirmwareFirst = 2000;
  row.nFirmwareLast = 0x7FFFFFFFFFFFFFFFLL;
  dlg.m_engines.push_back(row);
}
