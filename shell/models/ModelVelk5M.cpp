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

// pVideo1 and pVideo2 are two objects of the same class with the same dialog template, one per
// video mode, the first marked kMarkG and the second kMarkA.
struct Velk5MPages {
  CDlgVelk5M_Frame1* pBasic = nullptr;
  CDlgVelk5M_Vid1* pVideo1 = nullptr;
  CDlgVelk5M_Vid1* pVideo2 = nullptr;
  CDlgVelk5M_Photo1* pPhoto = nullptr;
  CDlgVelk5M_Advanced* pAdvanced = nullptr;
  CDlgVelk5M_CustomWB* pCustomWB = nullptr;
};

class ModelVelk5M : public PagedModel<Velk5MPages> {
 public:
  // The dialog is kept so that InitEngine can read the debug-file setting and the data folder.
  explicit ModelVelk5M(CKavrinDlg& dlg) : m_pDlg(&dlg) {
    using P = Velk5MPages;
    CKavrinDlg* pDlg = &dlg;
    // The page knows the camera record for its colours.
    auto cameraOf = [pDlg](auto* pPage) { pPage->SetCameraInfo(&pDlg->m_CameraInfo); };
    // The last two entries carry velk5m::HasImageSettings as an extra field, unlike the first
    // four; m_bTabsFollowFirmware below goes with them.
    m_tabs[kTabsVelk5M] = {
        {IDS_TAB_BASIC, kMarkNone, IDD_VELK5M_FRAME1, Keep(&P::pBasic, cameraOf)},
        {IDS_TAB_VIDEO1, kMarkG, IDD_VELK5M_VID1, Keep(&P::pVideo1, cameraOf)},
        {IDS_TAB_VIDEO2, kMarkA, IDD_VELK5M_VID1, Keep(&P::pVideo2, cameraOf)},
        {IDS_TAB_PHOTO_MODE, kMarkR, IDD_VELK5M_PHOTO1, Keep(&P::pPhoto, cameraOf)},
        {IDS_TAB_ADVANCED, kMarkGA, IDD_VELK5M_ADVANCED, Keep(&P::pAdvanced, cameraOf), velk5m::HasImageSettings},
        {IDS_TAB_CUSTOM, kMarkGA, IDD_VELK5M_CUSTOMWB, Keep(&P::pCustomWB, cameraOf), velk5m::HasImageSettings},
    };

    // The image tabs come and go with the firmware.
    m_bTabsFollowFirmware = true;

    auto pEngine = m_pEngine;
    EngineRow row;
    row.nCameraType = CAMERA_TYPE_VELK5M;
    // bSyscfg is set on no other row in these files.
    row.bSyscfg = true;
    row.ReadFromCamera = [pEngine](const EngineCall& call, ProfileRecord* pProfile) {
      return pEngine->ReadFromCamera(call.strDrive, pProfile, call.pCameraInfo);
    };
    row.WriteToCamera = [pEngine](const EngineCall& call, ProfileRecord* pProfile) {
      // The two waits come from the call's settings when it has them, otherwise from the fixed
      // values 1000 and 2000; write and read pass no difference text and no webcam list.
      const int nWait1 = call.pSettings ? call.pSettings->Velk5MTimeout1 : 1000;
      const int nWait2 = call.pSettings ? call.pSettings->Velk5MTimeout2 : 2000;
      return pEngine->WriteToCamera(call.strDrive, call.pCameraInfo, pProfile, nWait1, nWait2);
    };
    // bShowMessages is passed for both of the engine's flags, so they are always on or off
    // together.
    row.ReadCameraVersion = [pEngine](const EngineCall& call) {
      return pEngine->ReadCameraVersion(call.strDrive, call.pCameraInfo, call.bShowMessages, call.bShowMessages);
    };
    // The record goes to the engine only for this call and is not stored, unlike the Velk 4K row.
    row.EnableAllFields = [pEngine](BOOL bEnable, BOOL bResetFocus, CameraInfo* pInfo) {
      pEngine->EnableAllFields(pInfo, bEnable, bResetFocus);
    };
    // The camera record is dropped here; the engine's call takes none.
    row.EnableDisableFields = [pEngine](CameraInfo*) { pEngine->EnableDisableFields(); };
    ForwardShowProfileSaved(pEngine, &row);
    row.GetScreenDataFromProfile = [pEngine](ProfileRecord* pProfile) { pEngine->GetScreenDataFromProfile(pProfile); };
    // The show-profile forwarder keeps bSetSaved, and a custom white-balance update is exposed as
    // in the Velk rows.
    row.UpdateCustomWBValues = [pEngine] { pEngine->UpdateCustomWBValues(); };
    m_rows.push_back(row);
  }

  // The camera record is ignored: the pages receive it through cameraOf, and the engine through
  // each call.
  void GivePages(CameraInfo*) override {
    m_pEngine->m_pDlgFrame1 = m_pages.pBasic;
    m_pEngine->m_pDlgVid1 = m_pages.pVideo1;
    m_pEngine->m_pDlgVid2 = m_pages.pVideo2;
    m_pEngine->m_pDlgPhoto1 = m_pages.pPhoto;
    m_pEngine->m_pDlgAdvanced = m_pages.pAdvanced;
    m_pEngine->m_pDlgCustomWB = m_pages.pCustomWB;
  }
  // The engine writes its debug lines only while the settings ask for them.
  void InitEngine(CFont*, CFont*, COLORREF*) override { m_pEngine->SetLogFolder(DebugLogFolder(*m_pDlg)); }

 private:
  // Set in the constructor and read only by InitEngine.
  CKavrinDlg* m_pDlg;
  std::shared_ptr<CMySettingsVelk5M> m_pEngine = std::make_shared<CMySettingsVelk5M>();
};

}  // namespace

void AddModelVelk5M(CKavrinDlg& dlg) { dlg.AddModel(std::make_unique<ModelVelk5M>(dlg)); }

// These rules set no webcam flag, timeout pointer or AdjustProfile, unlike the Velk-family webcam
// models.
const ModelRules& RulesVelk5M() {
  static const ModelRules rules = [] {
    ModelRules r;
    r.nCameraType = CAMERA_TYPE_VELK5M;
    r.bLogoForKind = true;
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
