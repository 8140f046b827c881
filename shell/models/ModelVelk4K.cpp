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

// This returns call.nDelay when it is zero or more; otherwise Velk4KTimeout from the call's
// settings, or from a default-constructed ProgramSettings when pSettings is null. For example,
// nDelay -1 with no settings gives that default's Velk4KTimeout.
int DelayOf(const EngineCall& call) { return WebcamDelay(call, &ProgramSettings::Velk4KTimeout); }

// The two video pairs share the dialog classes CDlgVelk4K_Vid1 and CDlgVelk4K_Vid2 but are
// separate objects, the first pair marked kMarkG and the second kMarkA.
struct Velk4KPages {
  CDlgVelk4K_Frame1* pBasic = nullptr;
  CDlgVelk4K_Vid1* pVid1Mode1 = nullptr;
  CDlgVelk4K_Vid2* pVid2Mode1 = nullptr;
  CDlgVelk4K_Vid1* pVid1Mode2 = nullptr;
  CDlgVelk4K_Vid2* pVid2Mode2 = nullptr;
  CDlgVelk4K_Photo1* pPhoto = nullptr;
  CDlgVelk4K_Adv* pAdvanced = nullptr;
};

class ModelVelk4K : public PagedModel<Velk4KPages> {
 public:
  ModelVelk4K() {
    using P = Velk4KPages;
    m_tabs[kTabsVelk4K] = {
        {IDS_TAB_BASIC_SETTINGS, kMarkNone, IDD_VELK4K_FRAME1, Keep(&P::pBasic)},
        {IDS_TAB_VIDEO1, kMarkG, IDD_VELK4K_VID1, Keep(&P::pVid1Mode1)},
        {IDS_TAB_VIDEO1_PLUS, kMarkG, IDD_VELK4K_VID2, Keep(&P::pVid2Mode1)},
        {IDS_TAB_VIDEO2, kMarkA, IDD_VELK4K_VID1, Keep(&P::pVid1Mode2)},
        {IDS_TAB_VIDEO2_PLUS, kMarkA, IDD_VELK4K_VID2, Keep(&P::pVid2Mode2)},
        {IDS_TAB_PHOTO, kMarkR, IDD_VELK4K_PHOTO1, Keep(&P::pPhoto)},
        {IDS_TAB_ADVANCED, kMarkNone, IDD_VELK4K_ADV, Keep(&P::pAdvanced)},
    };
    // MakeRow is static and takes the engine as an argument; the member is already initialised
    // when the constructor body runs, so the lambdas capture a live engine.
    m_rows.push_back(MakeRow(m_pEngine));
  }

  // The rules of the pages look at the current camera's firmware.
  void GivePages(CameraInfo* pInfo) override {
    // The pointers are set field by field rather than through a Pages struct as in the Velk and
    // Velk Plus models.
    m_pEngine->m_pCameraInfo = pInfo;
    m_pEngine->m_pFrame1 = m_pages.pBasic;
    m_pEngine->m_pVid1Mode1 = m_pages.pVid1Mode1;
    m_pEngine->m_pVid2Mode1 = m_pages.pVid2Mode1;
    m_pEngine->m_pVid1Mode2 = m_pages.pVid1Mode2;
    m_pEngine->m_pVid2Mode2 = m_pages.pVid2Mode2;
    m_pEngine->m_pPhoto1 = m_pages.pPhoto;
    m_pEngine->m_pAdv = m_pages.pAdvanced;
  }
  void InitEngine(CFont* pFont, CFont* pFontBold, COLORREF* pLegend) override {
    m_pEngine->Init(pFont, pFontBold, pLegend);
  }

 private:
  // Every camera operation passes the webcam list and DelayOf, and most pass the camera record.
  // The argument order differs between methods: the read puts the profile before the record, the
  // write puts the record first. Moving a lambda body between operations needs care.
  static EngineRow MakeRow(const std::shared_ptr<CMySettingsVelk4K>& pEngine) {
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
      return pEngine->ReadCameraClock(call.strDrive, Webcams(call), call.pCameraInfo, DelayOf(call),
                                      call.bShowMessages);
    };
    row.GetClockSetMode = [pEngine] { return pEngine->GetDateFormatChoice(); };
    row.FormatCard = [pEngine](const EngineCall& call, int) {
      return pEngine->FormatCard(call.strDrive, Webcams(call), call.pCameraInfo, DelayOf(call));
    };
    // A non-null pInfo replaces the engine's stored record before the fields are enabled; a null
    // one keeps the record GivePages set. pInfo is also passed on as it is, null or not.
    row.EnableAllFields = [pEngine](BOOL bEnable, BOOL bResetFocus, CameraInfo* pInfo) {
      if (pInfo) pEngine->m_pCameraInfo = pInfo;
      pEngine->EnableAllFields(pInfo, bEnable, bResetFocus);
    };
    // Here the record goes to the engine only for this call and is not stored.
    row.EnableDisableFields = [pEngine](CameraInfo* pInfo) { pEngine->EnableDisableFields(pInfo); };
    // ForwardShowProfile drops bSetSaved, so this engine never receives it.
    ForwardShowProfile(pEngine, &row);
    row.GetScreenDataFromProfile = [pEngine](ProfileRecord* pProfile) { pEngine->GetScreenDataFromProfile(pProfile); };
    row.SetCameraClock = [pEngine](const EngineCall& call) {
      return pEngine->SetCameraClock(call.strDrive, Webcams(call), 0, call.pCameraInfo, DelayOf(call));
    };
    // Among these models only this row sets ResetToDefaults; it runs through the same webcam list
    // and delay as the other operations.
    row.ResetToDefaults = [pEngine](const EngineCall& call) {
      return pEngine->ResetToDefaults(call.strDrive, call.pCameraInfo, Webcams(call), DelayOf(call));
    };
    row.MessagesShown = [pEngine] { return pEngine->MessagesShown(); };
    return row;
  }

  // The engine is shared by the row's lambdas and by GivePages and InitEngine.
  std::shared_ptr<CMySettingsVelk4K> m_pEngine = std::make_shared<CMySettingsVelk4K>();
};

}  // namespace

void AddModelVelk4K(CKavrinDlg& dlg) { dlg.AddModel(std::make_unique<ModelVelk4K>()); }

const ModelRules& RulesVelk4K() {
  static const ModelRules rules = [] {
    ModelRules r;
    r.nCameraType = CAMERA_TYPE_VELK4K;
    r.bLogoForKind = true;
    r.pColor = &ProgramSettings::ColorVelk4K;
    r.infoLine = InfoLineKind::FirmwareIfKnown;
    r.bWebcam = true;
    r.pTimeout = &ProgramSettings::Velk4KTimeout;
    r.pszClockRetryFormat = L" ([.Retry=%d] %d: %d, %d)";
    // These two clock flags, along with bResetsFirmware below, are set in no other rules in these
    // files.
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
