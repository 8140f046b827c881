// The Orvian 1S camera: its six tabs and its engine.
#include <memory>

#include "engines/vendorcmd/CMySettingsOrvian1S.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "shell/CKavrinDlg.h"
#include "shell/models/ModelRows.h"
#include "shell/models/Models.h"
#include "pages/pirl2/CDlgOrvian1SAdvanced.h"
#include "pages/pirl2/CDlgOrvian1SFrame1.h"
#include "pages/pirl2/CDlgOrvian1SFrame2.h"
#include "pages/pirl2/CDlgOrvian1SPhoto.h"
#include "pages/pirl2/CDlgOrvian1SVid1.h"

void AddModelOrvian1S(CKavrinDlg& dlg) {
  CKavrinDlg* pDlg = &dlg;
  auto pEngine = std::make_shared<CMySettingsOrvian1S>();

  dlg.m_tabOps[kTabsOrvian1S].arrPages = {
      {IDS_TAB_BASIC, kMarkNone, IDD_ORVIAN1S_FRAME1, MakePage<CDlgOrvian1SFrame1>(), &dlg.m_pDlgOrvian1SFrame1},
      {IDS_TAB_MISC, kMarkNone, IDD_ORVIAN1S_FRAME2, MakePage<CDlgOrvian1SFrame2>(), &dlg.m_pDlgOrvian1SFrame2},
      {IDS_TAB_VIDEO1, kMarkG, IDD_ORVIAN1S_VIDEO, MakePage<CDlgOrvian1SVid1>(), &dlg.m_pDlgOrvian1SVid1_1},
      {IDS_TAB_VIDEO2, kMarkA, IDD_ORVIAN1S_VIDEO, MakePage<CDlgOrvian1SVid1>(), &dlg.m_pDlgOrvian1SVid1_2},
      {IDS_TAB_PHOTO_MODE, kMarkR, IDD_ORVIAN1S_PHOTO, MakePage<CDlgOrvian1SPhoto>(), &dlg.m_pDlgOrvian1SPhoto},
      {IDS_TAB_ADVANCED, kMarkNone, IDD_ORVIAN1S_ADVANCED, MakePage<CDlgOrvian1SAdvanced>(),
       &dlg.m_pDlgOrvian1SAdvanced},
  };

  EngineSlots slots =
      VendorCmdSlots(pEngine, {&dlg.m_pDlgOrvian1SFrame1, &dlg.m_pDlgOrvian1SFrame2, &dlg.m_pDlgOrvian1SVid1_1,
                               &dlg.m_pDlgOrvian1SVid1_2, &dlg.m_pDlgOrvian1SPhoto, &dlg.m_pDlgOrvian1SAdvanced});
  // The engine writes its debug lines only while the settings ask for them.
  slots.Init = [pEngine, pDlg](CFont* pFont, CFont* pFontBold, COLORREF* pLegend) {
    pEngine->Init(pFont, pFontBold, pLegend);
    pEngine->SetLogFolder(pDlg->m_settings.WriteDebugParamFile == 1 ? pDlg->m_strDataFolder : CString());
  };
  dlg.m_engineSlots.push_back(slots);

  EngineRow row = VendorCmdPageRow(pEngine, CAMERA_TYPE_ORVIAN1S);
  TlcamWrite(pEngine, &row);
  dlg.m_engines.push_back(row);
}

const ModelRules& RulesOrvian1S() {
  static const ModelRules rules = [] {
    ModelRules r;
    r.nCameraType = CAMERA_TYPE_ORVIAN1S;
    r.pColor = &ProgramSettings::ColorOrvian1S;
    r.pszUnsupportedName = L"Orvian 1S";
    r.nUnidentifiedNoteId = IDS_INFO_ORVIAN1S_UNSUPPORTED;
    r.pszCheckModifiedLog = L"-- OnLocalFuncs() WM_CHECK_MODIFIED --> CAMERA_TYPE_ORVIAN1S--";
    r.bNewDriveAfterFormat = true;
    r.bSavesFirmwareForRestore = true;
    r.nTabEnabledWithStatus = 4;
    r.arrReadRanges[0] = {1016, 1016, FirmwareReadSupport::NotSupported};
    r.arrReadRanges[1] = {1023, 1023, FirmwareReadSupport::NotSupported};
    r.AdjustProfile = AdjustOrvian1SProfile;
    r.bAdjustsSavedProfile = true;
    r.pFirmwareCheck = &ProgramSettings::EnableFWCheckOrvian1S;
    r.hint = HintMatch::ByTypeOrKind;
    return r;
  }();
  return rules;
}
