// The #32S and #32S-D cameras: one tab set of four pages for both types and every firmware,
// and one engine that serves both.
#include <memory>

#include "engines/vendorcmd/CMySettingsRa32S.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "shell/CKavrinDlg.h"
#include "shell/models/ModelRows.h"
#include "shell/models/Models.h"
#include "pages/ra32/CDlgRa32SFrame1.h"
#include "pages/ra32/CDlgRa32SFrameAdv.h"
#include "pages/ra32/CDlgRa32SFramePhoto.h"
#include "pages/ra32/CDlgRa32SFrameVid1.h"

void AddModelRa32S(CKavrinDlg& dlg) {
  CKavrinDlg* pDlg = &dlg;
  auto pEngine = std::make_shared<CMySettingsRa32S>();

  dlg.m_tabOps[kTabsRa32S].arrPages = {
      {IDS_TAB_BASIC, kMarkNone, IDD_RA32S_FRAME1, MakePage<CDlgRa32SFrame1>(), &dlg.m_pDlgRa32SFrame1},
      {IDS_TAB_VIDEO_MODE_SETTINGS, kMarkG, IDD_RA32S_VID1, MakePage<CDlgRa32SFrameVid1>(), &dlg.m_pDlgRa32SFrameVid1},
      {IDS_TAB_PHOTO_MODE, kMarkR, IDD_RA32S_PHOTO, MakePage<CDlgRa32SFramePhoto>(), &dlg.m_pDlgRa32SFramePhoto},
      {IDS_TAB_ADVANCED, kMarkR, IDD_RA32S_ADVANCED, MakePage<CDlgRa32SFrameAdv>(), &dlg.m_pDlgRa32SFrameAdv},
  };

  EngineSlots slots = VendorCmdSlots(pEngine, {&dlg.m_pDlgRa32SFrame1, &dlg.m_pDlgRa32SFrameVid1,
                                               &dlg.m_pDlgRa32SFramePhoto, &dlg.m_pDlgRa32SFrameAdv});
  // No fonts or owner: the engine's boxes stand alone. Its debug lines follow the settings.
  slots.Init = [pEngine, pDlg](CFont*, CFont*, COLORREF*) {
    pEngine->SetLogFolder(pDlg->m_settings.WriteDebugParamFile == 1 ? pDlg->m_strDataFolder : CString());
  };
  dlg.m_engineSlots.push_back(slots);

  for (int nType : {CAMERA_TYPE_RA32S, CAMERA_TYPE_RA32S_D}) {
    EngineRow row = VendorCmdPageRow(pEngine, nType);
    row.WriteToCamera = [pEngine](const EngineCall& call, ProfileRecord* pProfile) {
      return pEngine->WriteToCamera(call.strDrive, 0, pProfile, call.pDiffText);
    };
    dlg.m_engines.push_back(row);
  }
}

namespace {

ModelRules Ra32SRules() {
  ModelRules r;
  r.pColor = &ProgramSettings::ColorRa32S;
  r.bNewDriveAfterFormat = true;
  r.bSavesFirmwareForRestore = true;
  r.arrReadRanges[0] = {1010016, 1010016, FirmwareReadSupport::NotSupported};
  r.AdjustProfile = AdjustRa32SProfile;
  r.pFirmwareCheck = &ProgramSettings::EnableFWCheckRa32S;
  return r;
}

}  // namespace

const ModelRules& RulesRa32S() {
  static const ModelRules rules = [] {
    ModelRules r = Ra32SRules();
    r.nCameraType = CAMERA_TYPE_RA32S;
    r.pszUnsupportedName = L"Orvian #32S";
    r.nUnidentifiedNoteId = IDS_INFO_RA32S_UNSUPPORTED;
    r.pszCheckModifiedLog = L"-- OnLocalFuncs() WM_CHECK_MODIFIED --> CAMERA_TYPE_RA32S --";
    return r;
  }();
  return rules;
}

const ModelRules& RulesRa32S_D() {
  static const ModelRules rules = [] {
    ModelRules r = Ra32SRules();
    r.nCameraType = CAMERA_TYPE_RA32S_D;
    r.pszUnsupportedName = L"Orvian #32S-D";
    r.nUnidentifiedNoteId = IDS_INFO_RA32S_D_UNSUPPORTED;
    r.pszCheckModifiedLog = L"-- OnLocalFuncs() WM_CHECK_MODIFIED --> CAMERA_TYPE_RA32S_D --";
    return r;
  }();
  return rules;
}
