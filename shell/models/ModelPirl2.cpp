// The Pirl2 camera: its five tabs and its engine.
#include <memory>

#include "engines/vendorcmd/CMySettingsPirl2.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "shell/CKavrinDlg.h"
#include "shell/models/Models.h"
#include "shell/models/ModelRows.h"
#include "pages/pirl2/CDlgPirl2Frame1.h"
#include "pages/pirl2/CDlgPirl2FrameAdv.h"
#include "pages/pirl2/CDlgPirl2FramePhoto.h"
#include "pages/pirl2/CDlgPirl2FrameVid1.h"

void AddModelPirl2(CKavrinDlg& dlg) {
  CKavrinDlg* pDlg = &dlg;
  auto pEngine = std::make_shared<CMySettingsPirl2>();

  dlg.m_tabOps[kTabsPirl2].arrPages = {
      {IDS_TAB_BASIC, kMarkNone, IDD_PIRL2_FRAME1, MakePage<CDlgPirl2Frame1>(), &dlg.m_pDlgPirl2Frame1},
      {IDS_TAB_VIDEO1, kMarkG, IDD_PIRL2_VIDEO, MakePage<CDlgPirl2FrameVid1>(), &dlg.m_pDlgPirl2FrameVid1_1},
      {IDS_TAB_VIDEO2, kMarkA, IDD_PIRL2_VIDEO, MakePage<CDlgPirl2FrameVid1>(), &dlg.m_pDlgPirl2FrameVid1_2},
      {IDS_TAB_PHOTO_MODE, kMarkR, IDD_PIRL2_PHOTO, MakePage<CDlgPirl2FramePhoto>(), &dlg.m_pDlgPirl2FramePhoto},
      {IDS_TAB_ADVANCED, kMarkR, IDD_PIRL2_ADVANCED, MakePage<CDlgPirl2FrameAdv>(), &dlg.m_pDlgPirl2FrameAdv},
  };

  EngineSlots slots =
      VendorCmdSlots(pEngine, {&dlg.m_pDlgPirl2Frame1, &dlg.m_pDlgPirl2FrameVid1_1, &dlg.m_pDlgPirl2FrameVid1_2,
                               &dlg.m_pDlgPirl2FramePhoto, &dlg.m_pDlgPirl2FrameAdv});
  // The engine writes its debug lines only while the settings ask for them.
  slots.Init = [pEngine, pDlg](CFont* pFont, CFont* pFontBold, COLORREF* pLegend) {
    pEngine->Init(pFont, pFontBold, pLegend);
    pEngine->SetLogFolder(pDlg->m_settings.WriteDebugParamFile == 1 ? pDlg->m_strDataFolder : CString());
  };
  dlg.m_engineSlots.push_back(slots);

  EngineRow row = VendorCmdPageRow(pEngine, CAMERA_TYPE_ORVIANPIRL2);
  TlcamWrite(pEngine, &row);
  dlg.m_engines.push_back(row);
}

const ModelRules& RulesPirl2() {
  static const ModelRules rules = [] {
    ModelRules r;
    r.nCameraType = CAMERA_TYPE_ORVIANPIRL2;
    r.pColor = &ProgramSettings::ColorOrvianPirl2;
    r.pszUnsupportedName = L"Orvian Pirl2";
    r.nUnidentifiedNoteId = IDS_INFO_PIRL2_UNSUPPORTED;
    r.pszCheckModifiedLog = L"-- OnLocalFuncs() WM_CHECK_MODIFIED --> CAMERA_TYPE_ORVIANPIRL2--";
    r.bNewDriveAfterFormat = true;
    r.bSavesFirmwareForRestore = true;
    r.pFirmwareCheck = &ProgramSettings::EnableFWCheckPirl2;
    r.hint = HintMatch::ByTypeOrKind;
    return r;
  }();
  return rules;
}
