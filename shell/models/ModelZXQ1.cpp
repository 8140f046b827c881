// The ZXQ1 camera: its six tabs and its engine.
#include <memory>

#include "engines/vendorcmd/CMySettingsZXQ1.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "shell/CKavrinDlg.h"
#include "shell/models/ModelRows.h"
#include "shell/models/Models.h"
#include "pages/pirl2/CDlgZXQ1Advanced.h"
#include "pages/pirl2/CDlgZXQ1Frame1.h"
#include "pages/pirl2/CDlgZXQ1Frame2.h"
#include "pages/pirl2/CDlgZXQ1Photo.h"
#include "pages/pirl2/CDlgZXQ1Vid1.h"

void AddModelZXQ1(CKavrinDlg& dlg) {
  CKavrinDlg* pDlg = &dlg;
  auto pEngine = std::make_shared<CMySettingsZXQ1>();

  dlg.m_tabOps[kTabsZXQ1].arrPages = {
      {IDS_TAB_BASIC, kMarkNone, IDD_ZXQ1_FRAME1, MakePage<CDlgZXQ1Frame1>(), &dlg.m_pDlgZXQ1Frame1},
      {IDS_TAB_MISC, kMarkNone, IDD_ZXQ1_FRAME2, MakePage<CDlgZXQ1Frame2>(), &dlg.m_pDlgZXQ1Frame2},
      {IDS_TAB_VIDEO1, kMarkG, IDD_ZXQ1_VIDEO, MakePage<CDlgZXQ1Vid1>(), &dlg.m_pDlgZXQ1Vid1_1},
      {IDS_TAB_VIDEO2, kMarkA, IDD_ZXQ1_VIDEO, MakePage<CDlgZXQ1Vid1>(), &dlg.m_pDlgZXQ1Vid1_2},
      {IDS_TAB_PHOTO_MODE, kMarkR, IDD_ZXQ1_PHOTO, MakePage<CDlgZXQ1Photo>(), &dlg.m_pDlgZXQ1Photo},
      {IDS_TAB_ADVANCED, kMarkR, IDD_ZXQ1_ADVANCED, MakePage<CDlgZXQ1Advanced>(), &dlg.m_pDlgZXQ1Advanced},
  };

  EngineSlots slots = VendorCmdSlots(pEngine, {&dlg.m_pDlgZXQ1Frame1, &dlg.m_pDlgZXQ1Frame2, &dlg.m_pDlgZXQ1Vid1_1,
                                               &dlg.m_pDlgZXQ1Vid1_2, &dlg.m_pDlgZXQ1Photo, &dlg.m_pDlgZXQ1Advanced});
  // No fonts or owner: the engine's boxes stand alone. Its debug lines follow the settings.
  slots.Init = [pEngine, pDlg](CFont*, CFont*, COLORREF*) {
    pEngine->SetLogFolder(pDlg->m_settings.WriteDebugParamFile == 1 ? pDlg->m_strDataFolder : CString());
  };
  dlg.m_engineSlots.push_back(slots);

  EngineRow row = VendorCmdPageRow(pEngine, CAMERA_TYPE_ZXQ1);
  TlcamWrite(pEngine, &row);
  dlg.m_engines.push_back(row);
}

const ModelRules& RulesZXQ1() {
  static const ModelRules rules = [] {
    ModelRules r;
    r.nCameraType = CAMERA_TYPE_ZXQ1;
    r.pColor = &ProgramSettings::ColorZXQ1;
    r.pszUnsupportedName = L"Orvian ZXQ1";
    r.nUnidentifiedNoteId = IDS_INFO_ZXQ1_UNSUPPORTED;
    r.pszCheckModifiedLog = L"-- OnLocalFuncs() WM_CHECK_MODIFIED --> CAMERA_TYPE_ZXQ1--";
    r.bNewDriveAfterFormat = true;
    r.bSavesFirmwareForRestore = true;
    r.arrReadRanges[0] = {8, 9, FirmwareReadSupport::ShowOnly};
    r.pFirmwareCheck = &ProgramSettings::EnableFWCheckZXQ1;
    r.hint = HintMatch::ByTypeOrKind;
    return r;
  }();
  return rules;
}
