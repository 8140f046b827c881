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

// The same fourteen member names as VelkPages, because VelkFamilyPages copies them by name into
// CMySettingsVelkL::Pages.
struct VelkLPages {
  CDlgVelkL1Frame1* pFrame1 = nullptr;
  CDlgVelkL1Frame2* pFrame2 = nullptr;
  CDlgVelkL1Vid1* pVideo = nullptr;
  CDlgVelkL1Photo* pPhoto = nullptr;
  CDlgVelkL1Adv* pAdvanced = nullptr;
  CDlgVelkL2Frame1* pModeFrame1 = nullptr;
  CDlgVelkL2Frame2* pModeFrame2 = nullptr;
  CDlgVelkL2Vid1* pModeVideo1Mode1 = nullptr;
  CDlgVelkL2Vid2* pModeVideo2Mode1 = nullptr;
  CDlgVelkL2Vid1* pModeVideo1Mode2 = nullptr;
  CDlgVelkL2Vid2* pModeVideo2Mode2 = nullptr;
  CDlgVelkL2Photo1* pModePhoto1 = nullptr;
  CDlgVelkL2Photo2* pModePhoto2 = nullptr;
  CDlgVelkL2CustomWB* pModeCustom = nullptr;
};

class ModelVelkL : public PagedModel<VelkLPages> {
 public:
  ModelVelkL() {
    using P = VelkLPages;
    // Built once and used in two sets, so both the first set and kTabsVelkLFW2 fill the same
    // pPhoto member.
    const TabPage firstPhoto = {IDS_TAB_PHOTO_MODE, kMarkR, IDD_VELKL1_PHOTO, Keep(&P::pPhoto)};
    m_tabs[kTabsVelkL] = {
        {IDS_TAB_BASIC_SETTINGS, kMarkNone, IDD_VELKL1_FRAME1, Keep(&P::pFrame1)},
        {IDS_TAB_MISC_SETTINGS, kMarkNone, IDD_VELKL1_FRAME2, Keep(&P::pFrame2)},
        {IDS_TAB_VIDEO_MODES, kMarkGA, IDD_VELKL1_VID1, Keep(&P::pVideo)},
        firstPhoto,
        {IDS_TAB_ADVANCED, kMarkNone, IDD_VELKL1_ADV, Keep(&P::pAdvanced)},
    };
    // Six later tabs with the long basic and misc labels, then the first set's photo page: seven
    // tabs in all.
    auto& fw2 = m_tabs[kTabsVelkLFW2];
    fw2 = LaterVideoTabs(IDS_TAB_BASIC_SETTINGS, IDS_TAB_MISC_SETTINGS);
    fw2.push_back(firstPhoto);
    // Six later tabs with the short labels, then the three appended below: nine tabs, laid out
    // like the Velk's later set.
    auto& fw3 = m_tabs[kTabsVelkLFW3];
    fw3 = LaterVideoTabs(IDS_TAB_BASIC, IDS_TAB_MISC);
    // insert at end() appends the three entries after the six from LaterVideoTabs, keeping their
    // order.
    fw3.insert(fw3.end(), {
                              {IDS_TAB_PHOTO, kMarkR, IDD_VELKL2_PHOTO1, Keep(&P::pModePhoto1)},
                              {IDS_TAB_PHOTO_PLUS, kMarkR, IDD_VELKL2_PHOTO2, Keep(&P::pModePhoto2)},
                              {IDS_TAB_CUSTOM, kMarkGAR, IDD_VELKL2_CUSTOMWB, Keep(&P::pModeCustom)},
                          });

    EngineRow row;
    row.nCameraType = CAMERA_TYPE_ORVIANVELKL;
    auto pEngine = m_pEngine;
    // ForwardPageOperations sets a SetScreenDataFromProfile that drops bSetSaved; the next
    // assignment replaces it, and without it bSetSaved would silently never reach the engine.
    ForwardPageOperations(pEngine, &row);
    row.SetScreenDataFromProfile = [pEngine](ProfileRecord* pProfile, BOOL bSetSaved) {
      pEngine->SetScreenDataFromProfile(pProfile, bSetSaved);
    };
    // The webcam operations fall back on VelkTimeout, the same settings member the Velk model
    // uses.
    WebcamCameraOperations(pEngine, &ProgramSettings::VelkTimeout, &row);
    row.UpdateCustomWBValues = [pEngine] { pEngine->UpdateCustomWBValues(); };
    m_rows.push_back(row);
  }

  void GivePages(CameraInfo* pInfo) override {
    // All fourteen pointers go over at once, whichever of the three sets was built.
    m_pEngine->SetPages(VelkFamilyPages<CMySettingsVelkL::Pages>(m_pages));
    m_pEngine->m_pCameraInfo = pInfo;
  }
  void InitEngine(CFont* pFont, CFont* pFontBold, COLORREF* pLegend) override {
    m_pEngine->Init(pFont, pFontBold, pLegend);
  }

 private:
  // The six later pages both later sets begin with.
  std::vector<TabPage> LaterVideoTabs(UINT nBasic, UINT nMisc) {
    using P = VelkLPages;
    // Returned by value, so each later set gets its own vector to append to.
    return {
        {nBasic, kMarkNone, IDD_VELKL2_FRAME1, Keep(&P::pModeFrame1)},
        {nMisc, kMarkNone, IDD_VELKL2_FRAME2, Keep(&P::pModeFrame2)},
        {IDS_TAB_VIDEO1, kMarkG, IDD_VELKL2_VID1, Keep(&P::pModeVideo1Mode1)},
        {IDS_TAB_VIDEO1_PLUS, kMarkG, IDD_VELKL2_VID2, Keep(&P::pModeVideo2Mode1)},
        {IDS_TAB_VIDEO2, kMarkA, IDD_VELKL2_VID1, Keep(&P::pModeVideo1Mode2)},
        {IDS_TAB_VIDEO2_PLUS, kMarkA, IDD_VELKL2_VID2, Keep(&P::pModeVideo2Mode2)},
    };
  }

  // Initialised before the constructor body, so the row's lambdas capture a live engine.
  std::shared_ptr<CMySettingsVelkL> m_pEngine = std::make_shared<CMySettingsVelkL>();
};

}  // namespace

void AddModelVelkL(CKavrinDlg& dlg) { dlg.AddModel(std::make_unique<ModelVelkL>()); }

const ModelRules& RulesVelkL() {
  static const ModelRules rules = [] {
    ModelRules r;
    r.nCameraType = CAMERA_TYPE_ORVIANVELKL;
    r.bLogoForKind = true;
    r.pColor = &ProgramSettings::ColorOrvianVelkL;
    r.infoLine = InfoLineKind::FirmwareIfKnown;
    r.bWebcam = true;
    r.pTimeout = &ProgramSettings::VelkTimeout;
    r.pszClockRetryFormat = L" ([..Retry=%d] %d: %d, %d)";
    r.pszWebcamListModel = L"Orvian Velk Plus";
    r.pszWebcamShortName = L"Orvian Velk Plus";
    r.bSavesFirmwareForRestore = true;
    // Reading is marked not supported for firmware between the bounds 2012 and 2014.
    r.arrReadRanges[0] = {2012, 2014, FirmwareReadSupport::NotSupported};
    r.pFirmwareCheck = &ProgramSettings::EnableFWCheckOrvianVelkL;
    r.hint = HintMatch::ByTypeOrKind;
    return r;
  }();
  return rules;
}
