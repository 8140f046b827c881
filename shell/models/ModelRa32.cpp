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

// Firmware 0, meaning nothing was read, counts as having image settings, and so does every
// firmware from ra32::kImageFirmware up. The advanced tab uses this test to decide whether it is
// shown.
bool HasImageSettings(long long nFirmware) { return nFirmware == 0 || nFirmware >= ra32::kImageFirmware; }

struct Ra32Pages {
  CDlgRa32Frame1* pBasic = nullptr;
  CDlgRa32FrameVid1* pVideo = nullptr;
  CDlgRa32FramePhoto* pPhoto = nullptr;
  CDlgRa32FrameAdv* pAdvanced = nullptr;
};

class ModelRa32 : public PagedModel<Ra32Pages> {
 public:
  explicit ModelRa32(CKavrinDlg& dlg) : m_pDlg(&dlg) {
    using P = Ra32Pages;
    // The pages get a pointer to the dialog's own m_CameraInfo rather than a copy, so they see
    // later changes to it.
    CKavrinDlg* pDlg = &dlg;
    // The page knows the camera record for its colours.
    auto cameraOf = [pDlg](auto* pPage) { pPage->SetCameraInfo(&pDlg->m_CameraInfo); };
    // Every tab except the advanced one receives the camera record. The advanced tab carries
    // HasImageSettings as its firmware condition instead.
    m_tabs[kTabsRa32] = {
        {IDS_TAB_BASIC, kMarkNone, IDD_RA32_FRAME1, Keep(&P::pBasic, cameraOf)},
        {IDS_TAB_VIDEO_MODE_SETTINGS, kMarkG, IDD_RA32_VID1, Keep(&P::pVideo, cameraOf)},
        {IDS_TAB_PHOTO_MODE, kMarkR, IDD_RA32_PHOTO, Keep(&P::pPhoto, cameraOf)},
        {IDS_TAB_ADVANCED, kMarkR, IDD_RA32_ADVANCED, Keep(&P::pAdvanced), HasImageSettings},
    };

    // Each lambda below captures a copy of this shared_ptr, so the engine lives as long as any of
    // them.
    auto pEngine = m_pEngine;
    EngineRow row;
    row.nCameraType = CAMERA_TYPE_RA32;
    row.bSyscfg = true;
    row.ReadFromCamera = [pEngine](const EngineCall& call, ProfileRecord* pProfile) {
      return pEngine->ReadFromCamera(call.strDrive, pProfile, call.pCameraInfo);
    };
    // The call's camera record replaces the engine's only when one is given; otherwise the engine
    // keeps the one it has. Both waits fall back to a default ProgramSettings when the call
    // carries no settings.
    row.WriteToCamera = [pEngine](const EngineCall& call, ProfileRecord* pProfile) {
      if (call.pCameraInfo) pEngine->m_pCameraInfo = call.pCameraInfo;
      const int nWait1 = call.pSettings ? call.pSettings->Ra32Timeout1 : ProgramSettings().Ra32Timeout1;
      const int nWait2 = call.pSettings ? call.pSettings->Ra32Timeout2 : ProgramSettings().Ra32Timeout2;
      return pEngine->WriteToCamera(call.strDrive, pProfile, nWait1, nWait2);
    };
    // The same bShowMessages fills two parameters of the engine's ReadCameraVersion.
    row.ReadCameraVersion = [pEngine](const EngineCall& call) {
      return pEngine->ReadCameraVersion(call.strDrive, call.pCameraInfo, call.bShowMessages, call.bShowMessages);
    };
    // Field operations and the profile display are forwarded to this same engine.
    ForwardFieldOperations(pEngine, &row);
    ForwardShowProfile(pEngine, &row);
    m_rows.push_back(row);
  }

  // Each page goes straight into an engine member, and the camera record follows last.
  void GivePages(CameraInfo* pInfo) override {
    m_pEngine->m_pDlgFrame1 = m_pages.pBasic;
    m_pEngine->m_pDlgVid1 = m_pages.pVideo;
    m_pEngine->m_pDlgPhoto = m_pages.pPhoto;
    m_pEngine->m_pDlgAdv = m_pages.pAdvanced;
    m_pEngine->m_pCameraInfo = pInfo;
  }
  // The engine writes its debug lines only while the settings ask for them.
  void InitEngine(CFont*, CFont*, COLORREF*) override { m_pEngine->SetLogFolder(DebugLogFolder(*m_pDlg)); }

 private:
  // InitEngine needs the dialog to find the debug log folder.
  CKavrinDlg* m_pDlg;
  std::shared_ptr<CMySettingsRa32> m_pEngine = std::make_shared<CMySettingsRa32>();
};

}  // namespace

// Registers one ModelRa32, built with a reference to the dialog.
void AddModelRa32(CKavrinDlg& dlg) { dlg.AddModel(std::make_unique<ModelRa32>(dlg)); }

const ModelRules& RulesRa32() {
  // The record is built once, on the first call. Unlike the Orvian 1S and Pirl2 rules, it sets no
  // hint mode and no new-drive-after-format flag.
  static const ModelRules rules = [] {
    ModelRules r;
    r.nCameraType = CAMERA_TYPE_RA32;
    r.bLogoForKind = true;
    r.pColor = &ProgramSettings::ColorRa32;
    r.pszUnsupportedName = L"Orvian #32";
    r.infoLine = InfoLineKind::CardConfig;
    r.nUnidentifiedNoteId = IDS_INFO_RA32_UNSUPPORTED;
    r.pszCheckModifiedLog = L"-- OnLocalFuncs() WM_CHECK_MODIFIED --> CAMERA_TYPE_RA32 --";
    r.pszUnreadCardWord = L"**Orvian #32**";
    // This model's rules ask for a FAT card and give a word for an unread card, alongside the
    // card-config info line.
    r.bNeedsFatCard = true;
    r.bSavesFirmwareForRestore = true;
    // Only the main firmware-check switch is set.
    r.pFirmwareCheck = &ProgramSettings::EnableFWCheckRa32;
    return r;
  }();
  return rules;
}
