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

// Fourteen pointers: the first five fill kTabsVelk and the other nine fill kTabsVelkV2.
// VelkFamilyPages copies them by these exact names, so renaming a member breaks that template.
struct VelkPages {
  CDlgVelk1Frame1* pFrame1 = nullptr;
  CDlgVelk1Frame2* pFrame2 = nullptr;
  CDlgVelk1Vid1* pVideo = nullptr;
  CDlgVelk1Photo* pPhoto = nullptr;
  CDlgVelk1Adv* pAdvanced = nullptr;
  CDlgVelkV2Frame1* pModeFrame1 = nullptr;
  CDlgVelkV2Frame2* pModeFrame2 = nullptr;
  // The two video pairs share the dialog templates IDD_VELKV2_VID1 and IDD_VELKV2_VID2 but are
  // separate page objects. VelkFamilyPages puts the Mode1 pages at index 0 and the Mode2 pages at
  // index 1.
  CDlgVelkV2Vid1* pModeVideo1Mode1 = nullptr;
  CDlgVelkV2Vid2* pModeVideo2Mode1 = nullptr;
  CDlgVelkV2Vid1* pModeVideo1Mode2 = nullptr;
  CDlgVelkV2Vid2* pModeVideo2Mode2 = nullptr;
  CDlgVelkV2Photo1* pModePhoto1 = nullptr;
  CDlgVelkV2Photo2* pModePhoto2 = nullptr;
  CDlgVelkV2CustomWB* pModeCustom = nullptr;
};

class ModelVelk : public PagedModel<VelkPages> {
 public:
  // Both tab sets are registered here, and the one engine receives the pointers of both through
  // GivePages.
  ModelVelk() {
    using P = VelkPages;
    m_tabs[kTabsVelk] = {
        {IDS_TAB_BASIC_SETTINGS, kMarkNone, IDD_VELK1_FRAME1, Keep(&P::pFrame1)},
        {IDS_TAB_MISC_SETTINGS, kMarkNone, IDD_VELK1_FRAME2, Keep(&P::pFrame2)},
        {IDS_TAB_VIDEO_MODES, kMarkGA, IDD_VELK1_VID1, Keep(&P::pVideo)},
        {IDS_TAB_PHOTO_MODE, kMarkR, IDD_VELK1_PHOTO, Keep(&P::pPhoto)},
        {IDS_TAB_ADVANCED, kMarkNone, IDD_VELK1_ADV, Keep(&P::pAdvanced)},
    };
    // Nine tabs: the first video pair is marked kMarkG, the second kMarkA, the photo pair kMarkR
    // and the custom page kMarkGAR.
    m_tabs[kTabsVelkV2] = {
        {IDS_TAB_BASIC, kMarkNone, IDD_VELKV2_FRAME1, Keep(&P::pModeFrame1)},
        {IDS_TAB_MISC, kMarkNone, IDD_VELKV2_FRAME2, Keep(&P::pModeFrame2)},
        {IDS_TAB_VIDEO1, kMarkG, IDD_VELKV2_VID1, Keep(&P::pModeVideo1Mode1)},
        {IDS_TAB_VIDEO1_PLUS, kMarkG, IDD_VELKV2_VID2, Keep(&P::pModeVideo2Mode1)},
        {IDS_TAB_VIDEO2, kMarkA, IDD_VELKV2_VID1, Keep(&P::pModeVideo1Mode2)},
        {IDS_TAB_VIDEO2_PLUS, kMarkA, IDD_VELKV2_VID2, Keep(&P::pModeVideo2Mode2)},
        {IDS_TAB_PHOTO, kMarkR, IDD_VELKV2_PHOTO1, Keep(&P::pModePhoto1)},
        {IDS_TAB_PHOTO_PLUS, kMarkR, IDD_VELKV2_PHOTO2, Keep(&P::pModePhoto2)},
        {IDS_TAB_CUSTOM, kMarkGAR, IDD_VELKV2_CUSTOMWB, Keep(&P::pModeCustom)},
    };
    // The row is assembled from pieces: webcam reading, writing, format and clock with VelkTimeout
    // as the fallback delay, then the field operations and the profile display.
    EngineRow row;
    row.nCameraType = CAMERA_TYPE_ORVIANVELK;
    WebcamCameraOperations(m_pEngine, &ProgramSettings::VelkTimeout, &row);
    // The copy lets the lambda hold its own shared_ptr; capturing the member directly would
    // capture this and tie the row to the model object.
    auto pEngine = m_pEngine;
    row.UpdateCustomWBValues = [pEngine] { pEngine->UpdateCustomWBValues(); };
    ForwardFieldOperations(m_pEngine, &row);
    // ForwardShowProfileSaved is used in place of ForwardShowProfile, so the bSetSaved flag
    // reaches the engine.
    ForwardShowProfileSaved(m_pEngine, &row);
    m_rows.push_back(row);
  }

  void GivePages(CameraInfo* pInfo) override {
    // All fourteen pointers go over in one Pages value, the video pages arranged by mode index.
    m_pEngine->SetPages(VelkFamilyPages<CMySettingsVelk::Pages>(m_pages));
    m_pEngine->m_pCameraInfo = pInfo;
  }
  void InitEngine(CFont* pFont, CFont* pFontBold, COLORREF* pLegend) override {
    m_pEngine->Init(pFont, pFontBold, pLegend);
  }

 private:
  std::shared_ptr<CMySettingsVelk> m_pEngine = std::make_shared<CMySettingsVelk>();
};

}  // namespace

// The model needs nothing from the dialog, so it is built without it.
void AddModelVelk(CKavrinDlg& dlg) { dlg.AddModel(std::make_unique<ModelVelk>()); }

const ModelRules& RulesVelk() {
  static const ModelRules rules = [] {
    ModelRules r;
    r.nCameraType = CAMERA_TYPE_ORVIANVELK;
    r.bLogoForKind = true;
    r.pColor = &ProgramSettings::ColorOrvianVelk;
    r.infoLine = InfoLineKind::FirmwareIfKnown;
    r.bWebcam = true;
    // This is the same settings member the row's webcam operations fall back on when a call gives
    // no delay.
    r.pTimeout = &ProgramSettings::VelkTimeout;
    // The format takes four ints; the Velk, Velk Plus and Velk 4K formats differ only in the dots
    // before Retry.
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
