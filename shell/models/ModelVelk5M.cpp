// The Velk 5M camera: its tab set (the image tabs only for firmware with image settings)
// and its syscfg engine.
#include <memory>

#include "engines/syscfg/CMySettingsVelk5M.h"
#include "engines/syscfg/Velk5MConfig.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "shell/CKavrinDlg.h"
#include "shell/models/ModelRows.h"
#include "shell/models/Models.h"
#include "pages/velk5m/CDlgVelk5M_Advanced.h"
#include "pages/velk5m/CDlgVelk5M_CustomWB.h"
#include "pages/velk5m/CDlgVelk5M_Frame1.h"
#include "pages/velk5m/CDlgVelk5M_Photo1.h"
#include "pages/velk5m/CDlgVelk5M_Vid1.h"

namespace {

// The page knows the camera record for its colours.
template <class Page>
std::function<CDialog*()> MakePage(CKavrinDlg* pDlg) {
  return [pDlg]() -> CDialog* {
    auto* pPage = new Page;
    pPage->SetCameraInfo(&pDlg->m_CameraInfo);
    return pPage;
  };
}

}  // namespace

void AddModelVelk5M(CKavrinDlg& dlg) {
  CKavrinDlg* pDlg = &dlg;
  auto pEngine = std::make_shared<CMySettingsVelk5M>();
  dlg.m_tabOps[kTabsVelk5M].arrPages = {
      {IDS_TAB_BASIC, kMarkNone, IDD_VELK5M_FRAME1, MakePage<CDlgVelk5M_Frame1>(pDlg), &dlg.m_pDlgVelk5M_Frame1},
      {IDS_TAB_VIDEO1, kMarkG, IDD_VELK5M_VID1, MakePage<CDlgVelk5M_Vid1>(pDlg), &dlg.m_pDlgVelk5M_Vid1_1},
      {IDS_TAB_VIDEO2, kMarkA, IDD_VELK5M_VID1, MakePage<CDlgVelk5M_Vid1>(pDlg), &dlg.m_pDlgVelk5M_Vid1_2},
      {IDS_TAB_PHOTO_MODE, kMarkR, IDD_VELK5M_PHOTO1, MakePage<CDlgVelk5M_Photo1>(pDlg), &dlg.m_pDlgVelk5M_Photo1},
      {IDS_TAB_ADVANCED, kMarkGA, IDD_VELK5M_ADVANCED, MakePage<CDlgVelk5M_Advanced>(pDlg), &dlg.m_pDlgVelk5M_Advanced,
       velk5m::HasImageSettings},
      {IDS_TAB_CUSTOM, kMarkGA, IDD_VELK5M_CUSTOMWB, MakePage<CDlgVelk5M_CustomWB>(pDlg), &dlg.m_pDlgVelk5M_CustomWB,
       velk5m::HasImageSettings},
  };

  EngineSlots slots;
  slots.arrSlots = {&dlg.m_pDlgVelk5M_Frame1, &dlg.m_pDlgVelk5M_Vid1_1,   &dlg.m_pDlgVelk5M_Vid1_2,
                    &dlg.m_pDlgVelk5M_Photo1, &dlg.m_pDlgVelk5M_Advanced, &dlg.m_pDlgVelk5M_CustomWB};
  slots.Give = [pEngine](const std::vector<CDialog*>& pages, CameraInfo*) {
    pEngine->m_pDlgFrame1 = PageAt<CDlgVelk5M_Frame1>(pages, 0);
    pEngine->m_pDlgVid1 = PageAt<CDlgVelk5M_Vid1>(pages, 1);
    pEngine->m_pDlgVid2 = PageAt<CDlgVelk5M_Vid1>(pages, 2);
    pEngine->m_pDlgPhoto1 = PageAt<CDlgVelk5M_Photo1>(pages, 3);
    pEngine->m_pDlgAdvanced = PageAt<CDlgVelk5M_Advanced>(pages, 4);
    pEngine->m_pDlgCustomWB = PageAt<CDlgVelk5M_CustomWB>(pages, 5);
  };
  // The engine writes its debug lines only while the settings ask for them.
  slots.Init = [pEngine, pDlg](CFont*, CFont*, COLORREF*) {
    pEngine->SetLogFolder(pDlg->m_settings.WriteDebugParamFile == 1 ? pDlg->m_strDataFolder : CString());
  };
  dlg.m_engineSlots.push_back(slots);

  EngineRow row;
  row.nCameraType = CAMERA_TYPE_VELK5M;
  row.bSyscfg = true;
  row.ReadFromCamera = [pEngine](const EngineCall& call, ProfileRecord* pProfile) {
    return pEngine->ReadFromCamera(call.strDrive, pProfile, call.pCameraInfo);
  };
  row.WriteToCamera = [pEngine](const EngineCall& call, ProfileRecord* pProfile) {
    const int nWait1 = call.pSettings ? call.pSettings->Velk5MTimeout1 : 1000;
    const int nWait2 = call.pSettings ? call.pSettings->Velk5MTimeout2 : 2000;
    return pEngine->WriteToCamera(call.strDrive, call.pCameraInfo, pProfile, nWait1, nWait2);
  };
  row.ReadCameraVersion = [pEngine](const EngineCall& call) {
    return pEngine->ReadCameraVersion(call.strDrive, call.pCameraInfo, call.bShowMessages, call.bShowMessages);
  };
  row.EnableAllFields = [pEngine](BOOL bEnable, BOOL bResetFocus, CameraInfo* pInfo) {
    pEngine->EnableAllFields(pInfo, bEnable, bResetFocus);
  };
  row.EnableDisableFields = [pEngine](CameraInfo*) { pEngine->EnableDisableFields(); };
  ForwardShowProfileSaved(pEngine, &row);
  row.GetScreenDataFromProfile = [pEngine](ProfileRecord* pProfile) { pEngine->GetScreenDataFromProfile(pProfile); };
  row.UpdateCustomWBValues = [pEngine] { pEngine->UpdateCustomWBValues(); };
  dlg.m_engines.push_back(row);
}

const ModelRules& RulesVelk5M() {
  static const ModelRules rules = [] {
    ModelRules r;
    r.nCameraType = CAMERA_TYPE_VELK5M;
    r.pColor = &ProgramSettings::ColorVelk5M;
    r.pszUnsupportedName = L"Velk 5M";
    r.infoLine = InfoLineKind::CardConfig;
    r.nUnidentifiedNoteId = IDS_INFO_VELK5M_UNSUPPORTED;
    r.pszCheckModifiedLog = L"-- OnLocalFuncs() WM_CHECK_MODIFIED --> CAMERA_TYPE_VELK5M --";
    r.pszUnreadCardWord = L"**Velk 5M**";
    r.bSavesFirmwareForRestore = true;
    r.pFirmwareCheck = &ProgramSettings::EnableFWCheckVelk5M;
    return r;
  }();
  return rules;
}
