// The Velk in webcam mode: the first page set for firmware 1..2032, the second for the
// rest, both served by one engine that follows the set the main window built.
#include <memory>

#include "engines/webcam/CMySettingsVelk.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "shell/CKavrinDlg.h"
#include "shell/models/ModelRows.h"
#include "shell/models/Models.h"
#include "pages/velk/CDlgVelk1Adv.h"
#include "pages/velk/CDlgVelk1Frame1.h"
#include "pages/velk/CDlgVelk1Frame2.h"
#include "pages/velk/CDlgVelk1Photo.h"
#include "pages/velk/CDlgVelk1Vid1.h"
#include "pages/velk/CDlgVelkV2CustomWB.h"
#include "pages/velk/CDlgVelkV2Frame1.h"
#include "pages/velk/CDlgVelkV2Frame2.h"
#include "pages/velk/CDlgVelkV2Photo1.h"
#include "pages/velk/CDlgVelkV2Photo2.h"
#include "pages/velk/CDlgVelkV2Vid1.h"
#include "pages/velk/CDlgVelkV2Vid2.h"

namespace {


void AddVelkTabs(CKavrinDlg& dlg) {
  dlg.m_tabOps[kTabsVelk].arrPages = {
      {IDS_TAB_BASIC_SETTINGS, kMarkNone, IDD_VELK1_FRAME1, MakePage<CDlgVelk1Frame1>(), &dlg.m_pDlgVelk1Frame1},
      {IDS_TAB_MISC_SETTINGS, kMarkNone, IDD_VELK1_FRAME2, MakePage<CDlgVelk1Frame2>(), &dlg.m_pDlgVelk1Frame2},
      {IDS_TAB_VIDEO_MODES, kMarkGA, IDD_VELK1_VID1, MakePage<CDlgVelk1Vid1>(), &dlg.m_pDlgVelk1Vid1},
      {IDS_TAB_PHOTO_MODE, kMarkR, IDD_VELK1_PHOTO, MakePage<CDlgVelk1Photo>(), &dlg.m_pDlgVelk1Photo},
      {IDS_TAB_ADVANCED, kMarkNone, IDD_VELK1_ADV, MakePage<CDlgVelk1Adv>(), &dlg.m_pDlgVelk1Adv},
  };
  dlg.m_tabOps[kTabsVelkV2].arrPages = {
      {IDS_TAB_BASIC, kMarkNone, IDD_VELKV2_FRAME1, MakePage<CDlgVelkV2Frame1>(), &dlg.m_pDlgVelkV2Frame1},
      {IDS_TAB_MISC, kMarkNone, IDD_VELKV2_FRAME2, MakePage<CDlgVelkV2Frame2>(), &dlg.m_pDlgVelkV2Frame2},
      {IDS_TAB_VIDEO1, kMarkG, IDD_VELKV2_VID1, MakePage<CDlgVelkV2Vid1>(), &dlg.m_pDlgVelkV2Vid1_1},
      {IDS_TAB_VIDEO1_PLUS, kMarkG, IDD_VELKV2_VID2, MakePage<CDlgVelkV2Vid2>(), &dlg.m_pDlgVelkV2Vid2_1},
      {IDS_TAB_VIDEO2, kMarkA, IDD_VELKV2_VID1, MakePage<CDlgVelkV2Vid1>(), &dlg.m_pDlgVelkV2Vid1_2},
      {IDS_TAB_VIDEO2_PLUS, kMarkA, IDD_VELKV2_VID2, MakePage<CDlgVelkV2Vid2>(), &dlg.m_pDlgVelkV2Vid2_2},
      {IDS_TAB_PHOTO, kMarkR, IDD_VELKV2_PHOTO1, MakePage<CDlgVelkV2Photo1>(), &dlg.m_pDlgVelkV2Photo1},
      {IDS_TAB_PHOTO_PLUS, kMarkR, IDD_VELKV2_PHOTO2, MakePage<CDlgVelkV2Photo2>(), &dlg.m_pDlgVelkV2Photo2},
      {IDS_TAB_CUSTOM, kMarkGAR, IDD_VELKV2_CUSTOMWB, MakePage<CDlgVelkV2CustomWB>(), &dlg.m_pDlgVelkV2CustomWB},
  };
}

void AddVelkSlots(CKavrinDlg& dlg, const std::shared_ptr<CMySettingsVelk>& pEngine) {
  EngineSlots slots;
  slots.arrSlots = {&dlg.m_pDlgVelk1Frame1,  &dlg.m_pDlgVelk1Frame2,   &dlg.m_pDlgVelk1Vid1,    &dlg.m_pDlgVelk1Photo,
                    &dlg.m_pDlgVelk1Adv,     &dlg.m_pDlgVelkV2Frame1,  &dlg.m_pDlgVelkV2Frame2, &dlg.m_pDlgVelkV2Vid1_1,
                    &dlg.m_pDlgVelkV2Vid2_1, &dlg.m_pDlgVelkV2Vid1_2,  &dlg.m_pDlgVelkV2Vid2_2, &dlg.m_pDlgVelkV2Photo1,
                    &dlg.m_pDlgVelkV2Photo2, &dlg.m_pDlgVelkV2CustomWB};
  slots.Give = [pEngine](const std::vector<CDialog*>& p, CameraInfo* pInfo) {
    CMySettingsVelk::Pages pages;
    pages.pFrame1 = PageAt<CDlgVelk1Frame1>(p, 0);
    pages.pFrame2 = PageAt<CDlgVelk1Frame2>(p, 1);
    pages.pVideo = PageAt<CDlgVelk1Vid1>(p, 2);
    pages.pPhoto = PageAt<CDlgVelk1Photo>(p, 3);
    pages.pAdvanced = PageAt<CDlgVelk1Adv>(p, 4);
    pages.pModeFrame1 = PageAt<CDlgVelkV2Frame1>(p, 5);
    pages.pModeFrame2 = PageAt<CDlgVelkV2Frame2>(p, 6);
    pages.apModeVideo1[0] = PageAt<CDlgVelkV2Vid1>(p, 7);
    pages.apModeVideo2[0] = PageAt<CDlgVelkV2Vid2>(p, 8);
    pages.apModeVideo1[1] = PageAt<CDlgVelkV2Vid1>(p, 9);
    pages.apModeVideo2[1] = PageAt<CDlgVelkV2Vid2>(p, 10);
    pages.pModePhoto1 = PageAt<CDlgVelkV2Photo1>(p, 11);
    pages.pModePhoto2 = PageAt<CDlgVelkV2Photo2>(p, 12);
    pages.pModeCustom = PageAt<CDlgVelkV2CustomWB>(p, 13);
    pEngine->SetPages(pages);
    pEngine->m_pCameraInfo = pInfo;
  };
  slots.Init = ForwardInit(pEngine);
  dlg.m_engineSlots.push_back(slots);
}

}  // namespace

void AddModelVelk(CKavrinDlg& dlg) {
  auto pEngine = std::make_shared<CMySettingsVelk>();
  AddVelkTabs(dlg);
  AddVelkSlots(dlg, pEngine);

  EngineRow row;
  row.nCameraType = CAMERA_TYPE_ORVIANVELK;
  WebcamCameraOperations(pEngine, &ProgramSettings::VelkTimeout, &row);
  row.UpdateCustomWBValues = [pEngine] { pEngine->UpdateCustomWBValues(); };
  ForwardFieldOperations(pEngine, &row);
  ForwardShowProfileSaved(pEngine, &row);
  dlg.m_engines.push_back(row);
}

const ModelRules& RulesVelk() {
  static const ModelRules rules = [] {
    ModelRules r;
    r.nCameraType = CAMERA_TYPE_ORVIANVELK;
    r.pColor = &ProgramSettings::ColorOrvianVelk;
    r.infoLine = InfoLineKind::FirmwareIfKnown;
    r.bWebcam = true;
    r.pTimeout = &ProgramSettings::VelkTimeout;
    r.pszClockRetryFormat = L" ([...Retry=%d] %d: %d, %d)";
    r.pszWebcamListModel = L"Orvian Velk ActionCam";
    r.pszWebcamShortName = L"Orvian Velk";
    r.bSavesFirmwareForRestore = true;
    r.AdjustProfile = AdjustVelkProfile;
    r.pFirmwareCheck = &ProgramSettings::EnableFWCheckOrvianVelk;
    r.hint = HintMatch::ByTypeOrKind;
    return r;
  }();
  return rules;
}
