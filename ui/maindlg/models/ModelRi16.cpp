// The #16 keychain camera: its tab set and its engine, whatever the firmware.
#include <memory>

#include "engines/vendorcmd/CMySettingsRi16.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "ui/maindlg/CKavrinDlg.h"
#include "ui/maindlg/models/Models.h"
#include "ui/pages/first/CDlgFrameA1.h"
#include "ui/pages/first/CDlgFrameA2.h"
#include "ui/pages/first/CDlgFrameA3.h"

void AddModelRi16(CKavrinDlg& dlg) {
  CKavrinDlg* pDlg = &dlg;
  // One engine is shared by every closure below and lives as long as any of them holds it.
  auto pEngine = std::make_shared<CMySettingsRi16>();

  // The basic page arranges its TV row by the camera's hardware version.
  auto makeBasic = [pDlg]() -> CDialog* {
    auto* pPage = new CDlgFrameA1;
    // The page keeps a pointer to the dialog's own camera record, so it sees later changes to it.
    pPage->m_pCameraInfo = &pDlg->m_CameraInfo;
    return pPage;
  };
  // Three tabs, none marked.
  dlg.m_tabOps[kTabsRi16].arrPages = {
      {IDS_TAB_BASIC_SETTINGS, kMarkNone, IDD_R16_BASIC, makeBasic, &dlg.m_pDlgFrameA1},
      {IDS_TAB_RECORDING, kMarkNone, IDD_R16_RECORDING, [] { return static_cast<CDialog*>(new CDlgFrameA2); },
       &dlg.m_pDlgFrameA2},
      {IDS_TAB_ADVANCED, kMarkNone, IDD_R16_IMAGE, [] { return static_cast<CDialog*>(new CDlgFrameA3); },
       &dlg.m_pDlgFrameA3},
  };

  EngineSlots slots;
  // The engine receives these pages by number, A1 as 0, A2 as 1, A3 as 2.
  slots.arrSlots = {&dlg.m_pDlgFrameA1, &dlg.m_pDlgFrameA2, &dlg.m_pDlgFrameA3};
  slots.Give = [pEngine](const std::vector<CDialog*>& pages, CameraInfo* pInfo) {
    for (size_t i = 0; i < pages.size(); ++i) pEngine->SetPage(static_cast<int>(i), pages[i]);
    pEngine->SetCameraInfo(pInfo);
  };
  slots.Init = [pEngine](CFont* pFont, CFont* pFontBold, COLORREF* pLegend) {
    pEngine->Init(pFont, pFontBold, pLegend);
  };
  dlg.m_engineSlots.push_back(slots);

  EngineRow row;
  // No firmware range is set, so the row keeps EngineRow's own range.
  row.nCameraType = CAMERA_TYPE_RI16;
  row.ReadFromCamera = [pEngine](const EngineCall& call, ProfileRecord* pProfile) {
    return pEngine->ReadFromCamera(call.strDrive, pProfile);
  };
  row.WriteToCamera = [pEngine](const EngineCall& call, ProfileRecord* pProfile) {
    return pEngine->WriteToCamera(call.strDrive, pProfile, call.pDiffText);
  };
  // The integer flag of the call is ignored; the engine formats the card of the call's drive.
  row.FormatCard = [pEngine](const EngineCall& call, int) { return pEngine->FormatCard(call.strDrive); };
  // The camera record argument is not used; the engine has it from Give.
  row.EnableAllFields = [pEngine](BOOL bEnable, BOOL bResetFocus, CameraInfo*) {
    pEngine->EnableAllFields(bEnable, bResetFocus);
  };
  row.EnableDisableFields = [pEngine](CameraInfo*) { pEngine->EnableDisableFields(); };
  // The BOOL argument is not used.
  row.SetScreenDataFromProfile = [pEngine](ProfileRecord* pProfile, BOOL) {
    pEngine->SetScreenDataFromProfile(pProfile);
  };
  row.GetScreenDataFromProfile = [pEngine](ProfileRecord* pProfile) { pEngine->GetScreenDataFromProfile(pProfile); };
  // This model adds a single row and has no compare operation.
  dlg.m_engines.push_back(row);
}
