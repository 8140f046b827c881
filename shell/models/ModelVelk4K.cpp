// The Velk 4K: its seven pages in tab set 14 and its settings-file engine.
#include <memory>

#include "engines/webcam/CMySettingsVelk4K.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "shell/CKavrinDlg.h"
#include "shell/models/ModelRows.h"
#include "shell/models/Models.h"
#include "pages/velk4k/CDlgVelk4K_Adv.h"
#include "pages/velk4k/CDlgVelk4K_Frame1.h"
#include "pages/velk4k/CDlgVelk4K_Photo1.h"
#include "pages/velk4k/CDlgVelk4K_Vid1.h"
#include "pages/velk4k/CDlgVelk4K_Vid2.h"

namespace {

int DelayOf(const EngineCall& call) { return WebcamDelay(call, &ProgramSettings::Velk4KTimeout); }

}  // namespace

void AddModelVelk4K(CKavrinDlg& dlg) {
  auto pEngine = std::make_shared<CMySettingsVelk4K>();

  dlg.m_tabOps[kTabsVelk4K].arrPages = {
      {IDS_TAB_BASIC_SETTINGS, kMarkNone, IDD_VELK4K_FRAME1, MakePage<CDlgVelk4K_Frame1>(), &dlg.m_pDlgVelk4K_Frame1},
      {IDS_TAB_VIDEO1, kMarkG, IDD_VELK4K_VID1, MakePage<CDlgVelk4K_Vid1>(), &dlg.m_pDlgVelk4K_Vid1_1},
      {IDS_TAB_VIDEO1_PLUS, kMarkG, IDD_VELK4K_VID2, MakePage<CDlgVelk4K_Vid2>(), &dlg.m_pDlgVelk4K_Vid2_1},
      {IDS_TAB_VIDEO2, kMarkA, IDD_VELK4K_VID1, MakePage<CDlgVelk4K_Vid1>(), &dlg.m_pDlgVelk4K_Vid1_2},
      {IDS_TAB_VIDEO2_PLUS, kMarkA, IDD_VELK4K_VID2, MakePage<CDlgVelk4K_Vid2>(), &dlg.m_pDlgVelk4K_Vid2_2},
      {IDS_TAB_PHOTO, kMarkR, IDD_VELK4K_PHOTO1, MakePage<CDlgVelk4K_Photo1>(), &dlg.m_pDlgVelk4K_Photo1},
      {IDS_TAB_ADVANCED, kMarkNone, IDD_VELK4K_ADV, MakePage<CDlgVelk4K_Adv>(), &dlg.m_pDlgVelk4K_Adv},
  };

  EngineSlots slots;
  slots.arrSlots = {&dlg.m_pDlgVelk4K_Frame1, &dlg.m_pDlgVelk4K_Vid1_1, &dlg.m_pDlgVelk4K_Vid2_1,
                    &dlg.m_pDlgVelk4K_Vid1_2, &dlg.m_pDlgVelk4K_Vid2_2, &dlg.m_pDlgVelk4K_Photo1,
                    &dlg.m_pDlgVelk4K_Adv};
  // The rules of the pages look at the current camera's firmware.
  slots.Give = [pEngine](const std::vector<CDialog*>& pages, CameraInfo* pInfo) {
    pEngine->m_pCameraInfo = pInfo;
    pEngine->m_pFrame1 = PageAt<CDlgVelk4K_Frame1>(pages, 0);
    pEngine->m_pVid1Mode1 = PageAt<CDlgVelk4K_Vid1>(pages, 1);
    pEngine->m_pVid2Mode1 = PageAt<CDlgVelk4K_Vid2>(pages, 2);
    pEngine->m_pVid1Mode2 = PageAt<CDlgVelk4K_Vid1>(pages, 3);
    pEngine->m_pVid2Mode2 = PageAt<CDlgVelk4K_Vid2>(pages, 4);
    pEngine->m_pPhoto1 = PageAt<CDlgVelk4K_Photo1>(pages, 5);
    pEngine->m_pAdv = PageAt<CDlgVelk4K_Adv>(pages, 6);
  };
  slots.Init = ForwardInit(pEngine);
  dlg.m_engineSlots.push_back(slots);

  EngineRow row;
  row.nCameraType = CAMERA_TYPE_VELK4K;
  row.ReadFromCamera = [pEngine](const EngineCall& call, ProfileRecord* pProfile) {
    return pEngine->ReadFromCamera(call.strDrive, pProfile, call.pCameraInfo, Webcams(call), DelayOf(call));
  };
  row.WriteToCamera = [pEngine](const EngineCall& call, ProfileRecord* pProfile) {
    return pEngine->WriteToCamera(call.strDrive, call.pCameraInfo, pProfile, Webcams(call), DelayOf(call),
                                  call.pDiffText);
  };
  row.ReadCameraClock = [pEngine](const EngineCall& call) {
    return pEngine->ReadCameraClock(call.strDrive, Webcams(call), call.pCameraInfo, DelayOf(call), call.bShowMessages);
  };
  row.GetClockSetMode = [pEngine] { return pEngine->GetDateFormatChoice(); };
  row.FormatCard = [pEngine](const EngineCall& call, int) {
    return pEngine->FormatCard(call.strDrive, Webcams(call), call.pCameraInfo, DelayOf(call));
  };
  row.EnableAllFields = [pEngine](BOOL bEnable, BOOL bResetFocus, CameraInfo* pInfo) {
    if (pInfo) pEngine->m_pCameraInfo = pInfo;
    pEngine->EnableAllFields(pInfo, bEnable, bResetFocus);
  };
  row.EnableDisableFields = [pEngine](CameraInfo* pInfo) { pEngine->EnableDisableFields(pInfo); };
  ForwardShowProfile(pEngine, &row);
  row.GetScreenDataFromProfile = [pEngine](ProfileRecord* pProfile) { pEngine->GetScreenDataFromProfile(pProfile); };
  row.SetCameraClock = [pEngine](const EngineCall& call) {
    return pEngine->SetCameraClock(call.strDrive, Webcams(call), 0, call.pCameraInfo, DelayOf(call));
  };
  row.ResetToDefaults = [pEngine](const EngineCall& call) {
    return pEngine->ResetToDefaults(call.strDrive, call.pCameraInfo, Webcams(call), DelayOf(call));
  };
  row.MessagesShown = [pEngine] { return pEngine->MessagesShown(); };
  dlg.m_engines.push_back(row);
}

const ModelRules& RulesVelk4K() {
  static const ModelRules rules = [] {
    ModelRules r;
    r.nCameraType = CAMERA_TYPE_VELK4K;
    r.pColor = &ProgramSettings::ColorVelk4K;
    r.infoLine = InfoLineKind::FirmwareIfKnown;
    r.bWebcam = true;
    r.pTimeout = &ProgramSettings::Velk4KTimeout;
    r.pszClockRetryFormat = L" ([.Retry=%d] %d: %d, %d)";
    r.bFreshClockOnSelect = true;
    r.bReadsClockAfterRestore = true;
    r.pszWebcamListModel = L"Orvian Velk 4K";
    r.pszWebcamShortName = L"Velk 4K";
    r.bSavesFirmwareForRestore = true;
    r.bResetsFirmware = true;
    r.AdjustProfile = AdjustVelk4KProfile;
    r.pFirmwareCheck = &ProgramSettings::EnableFWCheckVelk4K;
    r.hint = HintMatch::ByTypeOrKind;
    return r;
  }();
  return rules;
}
