// The #32 camera: its tab set (the advanced page only for firmware with image settings) and
// its syscfg engine.
#include <memory>

#include "engines/syscfg/CMySettingsRa32.h"
#include "engines/syscfg/Ra32Config.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "shell/CKavrinDlg.h"
#include "shell/models/ModelRows.h"
#include "shell/models/Models.h"
#include "pages/ra32/CDlgRa32Frame1.h"
#include "pages/ra32/CDlgRa32FrameAdv.h"
#include "pages/ra32/CDlgRa32FramePhoto.h"
#include "pages/ra32/CDlgRa32FrameVid1.h"

namespace {

// The page knows the camera record for its colours.
template <class Page>
std::function<CDialog*()> MakeCameraPage(CKavrinDlg* pDlg) {
  return [pDlg]() -> CDialog* {
    auto* pPage = new Page;
    pPage->SetCameraInfo(&pDlg->m_CameraInfo);
    return pPage;
  };
}

bool HasImageSettings(long long nFirmware) { return nFirmware == 0 || nFirmware >= ra32::kImageFirmware; }

}  // namespace

void AddModelRa32(CKavrinDlg& dlg) {
  CKavrinDlg* pDlg = &dlg;
  auto pEngine = std::make_shared<CMySettingsRa32>();
  dlg.m_tabOps[kTabsRa32].arrPages = {
      {IDS_TAB_BASIC, kMarkNone, IDD_RA32_FRAME1, MakeCameraPage<CDlgRa32Frame1>(pDlg), &dlg.m_pDlgRa32Frame1},
      {IDS_TAB_VIDEO_MODE_SETTINGS, kMarkG, IDD_RA32_VID1, MakeCameraPage<CDlgRa32FrameVid1>(pDlg),
       &dlg.m_pDlgRa32FrameVid1},
      {IDS_TAB_PHOTO_MODE, kMarkR, IDD_RA32_PHOTO, MakeCameraPage<CDlgRa32FramePhoto>(pDlg), &dlg.m_pDlgRa32FramePhoto},
      {IDS_TAB_ADVANCED, kMarkR, IDD_RA32_ADVANCED, MakePage<CDlgRa32FrameAdv>(), &dlg.m_pDlgRa32FrameAdv,
       HasImageSettings},
  };

  EngineSlots slots;
  slots.arrSlots = {&dlg.m_pDlgRa32Frame1, &dlg.m_pDlgRa32FrameVid1, &dlg.m_pDlgRa32FramePhoto,
                    &dlg.m_pDlgRa32FrameAdv};
  slots.Give = [pEngine](const std::vector<CDialog*>& pages, CameraInfo* pInfo) {
    pEngine->m_pDlgFrame1 = PageAt<CDlgRa32Frame1>(pages, 0);
    pEngine->m_pDlgVid1 = PageAt<CDlgRa32FrameVid1>(pages, 1);
    pEngine->m_pDlgPhoto = PageAt<CDlgRa32FramePhoto>(pages, 2);
    pEngine->m_pDlgAdv = PageAt<CDlgRa32FrameAdv>(pages, 3);
    pEngine->m_pCameraInfo = pInfo;
  };
  // The engine writes its debug lines only while the settings ask for them.
  slots.Init = [pEngine, pDlg](CFont*, CFont*, COLORREF*) {
    pEngine->SetLogFolder(pDlg->m_settings.WriteDebugParamFile == 1 ? pDlg->m_strDataFolder : CString());
  };
  dlg.m_engineSlots.push_back(slots);

  EngineRow row;
  row.nCameraType = CAMERA_TYPE_RA32;
  row.bSyscfg = true;
  row.ReadFromCamera = [pEngine](const EngineCall& call, ProfileRecord* pProfile) {
    return pEngine->ReadFromCamera(call.strDrive, pProfile, call.pCameraInfo);
  };
  row.WriteToCamera = [pEngine](const EngineCall& call, ProfileRecord* pProfile) {
    if (call.pCameraInfo) pEngine->m_pCameraInfo = call.pCameraInfo;
    const int nWait1 = call.pSettings ? call.pSettings->Ra32Timeout1 : ProgramSettings().Ra32Timeout1;
    const int nWait2 = call.pSettings ? call.pSettings->Ra32Timeout2 : ProgramSettings().Ra32Timeout2;
    return pEngine->WriteToCamera(call.strDrive, pProfile, nWait1, nWait2);
  };
  row.ReadCameraVersion = [pEngine](const EngineCall& call) {
    return pEngine->ReadCameraVersion(call.strDrive, call.pCameraInfo, call.bShowMessages, call.bShowMessages);
  };
  ForwardFieldOperations(pEngine, &row);
  ForwardShowProfile(pEngine, &row);
  dlg.m_engines.push_back(row);
}

const ModelRules& RulesRa32() {
  static const ModelRules rules = [] {
    ModelRules r;
    r.nCameraType = CAMERA_TYPE_RA32;
    r.pColor = &ProgramSettings::ColorRa32;
    r.pszUnsupportedName = L"Orvian #32";
    r.infoLine = InfoLineKind::CardConfig;
    r.nUnidentifiedNoteId = IDS_INFO_RA32_UNSUPPORTED;
    r.pszCheckModifiedLog = L"-- OnLocalFuncs() WM_CHECK_MODIFIED --> CAMERA_TYPE_RA32 --";
    r.pszUnreadCardWord = L"**Orvian #32**";
    r.bNeedsFatCard = true;
    r.bSavesFirmwareForRestore = true;
    r.pFirmwareCheck = &ProgramSettings::EnableFWCheckRa32;
    return r;
  }();
  return rules;
}
