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
