// The Velk Plus in webcam mode: the first page set for firmware 1..2011, the later pages with
// the first set's photo page for 2012 and 2013, the full later set for the rest, all served
// by one engine that follows the set the main window built.
#include <memory>

#include "engines/webcam/CMySettingsVelkL.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "shell/CKavrinDlg.h"
#include "shell/models/ModelRows.h"
#include "shell/models/Models.h"
#include "pages/velk/CDlgVelkL1Adv.h"
#include "pages/velk/CDlgVelkL1Frame1.h"
#include "pages/velk/CDlgVelkL1Frame2.h"
#include "pages/velk/CDlgVelkL1Photo.h"
#include "pages/velk/CDlgVelkL1Vid1.h"
#include "pages/velk/CDlgVelkL2CustomWB.h"
#include "pages/velk/CDlgVelkL2Frame1.h"
#include "pages/velk/CDlgVelkL2Frame2.h"
#include "pages/velk/CDlgVelkL2Photo1.h"
#include "pages/velk/CDlgVelkL2Photo2.h"
#include "pages/velk/CDlgVelkL2Vid1.h"
#include "pages/velk/CDlgVelkL2Vid2.h"

namespace {

template <class Page>
Page* As(CDialog* pPage) {
  return static_cast<Page*>(pPage);
}

// The six later pages both later sets begin with.
std::vector<TabPage> LaterVideoTabs(CKavrinDlg& dlg, UINT nBasic, UINT nMisc) {
  return {
      {nBasic, kMarkNone, IDD_VELKL2_FRAME1, MakePage<CDlgVelkL2Frame1>(), &dlg.m_pDlgVelkL2Frame1},
      {nMisc, kMarkNone, IDD_VELKL2_FRAME2, MakePage<CDlgVelkL2Frame2>(), &dlg.m_pDlgVelkL2Frame2},
      {IDS_TAB_VIDEO1, kMarkG, IDD_VELKL2_VID1, MakePage<CDlgVelkL2Vid1>(), &dlg.m_pDlgVelkL2Vid1_1},
      {IDS_TAB_VIDEO1_PLUS, kMarkG, IDD_VELKL2_VID2, MakePage<CDlgVelkL2Vid2>(), &dlg.m_pDlgVelkL2Vid2_1},
      {IDS_TAB_VIDEO2, kMarkA, IDD_VELKL2_VID1, MakePage<CDlgVelkL2Vid1>(), &dlg.m_pDlgVelkL2Vid1_2},
      {IDS_TAB_VIDEO2_PLUS, kMarkA, IDD_VELKL2_VID2, MakePage<CDlgVelkL2Vid2>(), &dlg.m_pDlgVelkL2Vid2_2},
  };
}

void AddVelkLTabs(CKavrinDlg& dlg) {
  const TabPage firstPhoto = {IDS_TAB_PHOTO_MODE, kMarkR, IDD_VELKL1_PHOTO, MakePage<CDlgVelkL1Photo>(),
                              &dlg.m_pDlgVelkL1Photo};
  dlg.m_tabOps[kTabsVelkL].arrPages = {
      {IDS_TAB_BASIC_SETTINGS, kMarkNone, IDD_VELKL1_FRAME1, MakePage<CDlgVelkL1Frame1>(), &dlg.m_pDlgVelkL1Frame1},
      {IDS_TAB_MISC_SETTINGS, kMarkNone, IDD_VELKL1_FRAME2, MakePage<CDlgVelkL1Frame2>(), &dlg.m_pDlgVelkL1Frame2},
      {IDS_TAB_VIDEO_MODES, kMarkGA, IDD_VELKL1_VID1, MakePage<CDlgVelkL1Vid1>(), &dlg.m_pDlgVelkL1Vid1},
      firstPhoto,
      {IDS_TAB_ADVANCED, kMarkNone, IDD_VELKL1_ADV, MakePage<CDlgVelkL1Adv>(), &dlg.m_pDlgVelkL1Adv},
  };
  auto& fw2 = dlg.m_tabOps[kTabsVelkLFW2].arrPages;
  fw2 = LaterVideoTabs(dlg, IDS_TAB_BASIC_SETTINGS, IDS_TAB_MISC_SETTINGS);
  fw2.push_back(firstPhoto);
  auto& fw3 = dlg.m_tabOps[kTabsVelkLFW3].arrPages;
  fw3 = LaterVideoTabs(dlg, IDS_TAB_BASIC, IDS_TAB_MISC);
  fw3.insert(
      fw3.end(),
      {
          {IDS_TAB_PHOTO, kMarkR, IDD_VELKL2_PHOTO1, MakePage<CDlgVelkL2Photo1>(), &dlg.m_pDlgVelkL2Photo1},
          {IDS_TAB_PHOTO_PLUS, kMarkR, IDD_VELKL2_PHOTO2, MakePage<CDlgVelkL2Photo2>(), &dlg.m_pDlgVelkL2Photo2},
          {IDS_TAB_CUSTOM, kMarkGAR, IDD_VELKL2_CUSTOMWB, MakePage<CDlgVelkL2CustomWB>(), &dlg.m_pDlgVelkL2CustomWB},
      });
}

EngineSlots VelkLSlots(CKavrinDlg& dlg, const std::shared_ptr<CMySettingsVelkL>& pEngine) {
  EngineSlots slots;
  slots.arrSlots = {&dlg.m_pDlgVelkL1Frame1, &dlg.m_pDlgVelkL1Frame2,  &dlg.m_pDlgVelkL1Vid1,   &dlg.m_pDlgVelkL1Photo,
                    &dlg.m_pDlgVelkL1Adv,    &dlg.m_pDlgVelkL2Frame1,  &dlg.m_pDlgVelkL2Frame2, &dlg.m_pDlgVelkL2Vid1_1,
                    &dlg.m_pDlgVelkL2Vid2_1, &dlg.m_pDlgVelkL2Vid1_2,  &dlg.m_pDlgVelkL2Vid2_2, &dlg.m_pDlgVelkL2Photo1,
                    &dlg.m_pDlgVelkL2Photo2, &dlg.m_pDlgVelkL2CustomWB};
  slots.Give = [pEngine](const std::vector<CDialog*>& p, CameraInfo* pInfo) {
    CMySettingsVelkL::Pages pages;
    pages.pFrame1 = As<CDlgVelkL1Frame1>(p[0]);
    pages.pFrame2 = As<CDlgVelkL1Frame2>(p[1]);
    pages.pVideo = As<CDlgVelkL1Vid1>(p[2]);
    pages.pPhoto = As<CDlgVelkL1Photo>(p[3]);
    pages.pAdvanced = As<CDlgVelkL1Adv>(p[4]);
    pages.pModeFrame1 = As<CDlgVelkL2Frame1>(p[5]);
    pages.pModeFrame2 = As<CDlgVelkL2Frame2>(p[6]);
    pages.apModeVideo1[0] = As<CDlgVelkL2Vid1>(p[7]);
    pages.apModeVideo2[0] = As<CDlgVelkL2Vid2>(p[8]);
    pages.apModeVideo1[1] = As<CDlgVelkL2Vid1>(p[9]);
    pages.apModeVideo2[1] = As<CDlgVelkL2Vid2>(p[10]);
    pages.pModePhoto1 = As<CDlgVelkL2Photo1>(p[11]);
    pages.pModePhoto2 = As<CDlgVelkL2Photo2>(p[12]);
    pages.pModeCustom = As<CDlgVelkL2CustomWB>(p[13]);
    pEngine->SetPages(pages);
    pEngine->m_pCameraInfo = pInfo;
  };
  return slots;
}

}  // namespace

void AddModelVelkL(CKavrinDlg& dlg) {
  auto pEngine = std::make_shared<CMySettingsVelkL>();
  AddVelkLTabs(dlg);
  EngineSlots slots = VelkLSlots(dlg, pEngine);

  EngineRow row;
  row.nCameraType = CAMERA_TYPE_ORVIANVELKL;
  ForwardPageOperations(pEngine, &slots, &row);
  row.SetScreenDataFromProfile = [pEngine](ProfileRecord* pProfile, BOOL bSetSaved) {
    pEngine->SetScreenDataFromProfile(pProfile, bSetSaved);
  };
  WebcamCameraOperations(pEngine, &ProgramSettings::VelkTimeout, &row);
  row.UpdateCustomWBValues = [pEngine] { pEngine->UpdateCustomWBValues(); };
  dlg.m_engines.push_back(row);
  dlg.m_engineSlots.push_back(slots);
}

const ModelRules& RulesVelkL() {
  static const ModelRules rules = [] {
    ModelRules r;
    r.nCameraType = CAMERA_TYPE_ORVIANVELKL;
    r.pColor = &ProgramSettings::ColorOrvianVelkL;
    r.infoLine = InfoLineKind::FirmwareIfKnown;
    r.bWebcam = true;
    r.pTimeout = &ProgramSettings::VelkTimeout;
    r.pszClockRetryFormat = L" ([..Retry=%d] %d: %d, %d)";
    r.pszWebcamListModel = L"Orvian Velk Plus";
    r.pszWebcamShortName = L"Orvian Velk Plus";
    r.bSavesFirmwareForRestore = true;
    r.arrReadRanges[0] = {2012, 2014, FirmwareReadSupport::NotSupported};
    r.pFirmwareCheck = &ProgramSettings::EnableFWCheckOrvianVelkL;
    r.hint = HintMatch::ByTypeOrKind;
    return r;
  }();
  return rules;
}
