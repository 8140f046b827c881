// Language libraries: the scan at start-up, the Language button and the switch, which
// re-lays out and re-labels the window from the library's copy of the main template.
#include "app/CDlgLanguage.h"
#include "core/XMessageBox.h"
#include "app_ids.h"
#include "maindlg_ids.h"
#include "platform/CWaitCursor.h"
#include "platform/ResourceLibrary.h"
#include "shell/CKavrinDlg.h"

namespace {

// The controls whose place and text a language gives: one row each, in the record's order.
struct LayoutControl {
  // Returns the dialog's member control. A function pointer lets one array hold members of
  // different control types.
  CWnd* (*pfnControl)(CKavrinDlg*);
  int nRect;  // index into the recorded rectangles, -1 none
  int nText;  // index into the recorded texts, -1 none
};

// One instance is made per member, and each returns that member's address as a CWnd*. The member's
// type must convert to CWnd*.
template <class T, T CKavrinDlg::*member>
CWnd* Member(CKavrinDlg* d) {
  return &(d->*member);
}

#define KAVRIN_MEMBER(m) &Member<decltype(CKavrinDlg::m), &CKavrinDlg::m>

// RecordLanguageLayout fills the rectangle and text slots from this table, and ApplyLanguageLayout
// reads them back through the same table. A new row therefore needs slot indices that no other row
// uses. Show ToolTips has no rectangle slot of its own.
const LayoutControl kLayoutControls[] = {
    {KAVRIN_MEMBER(m_staticTitle), 0, 0},
    {KAVRIN_MEMBER(m_staticCover), 1, -1},
    {KAVRIN_MEMBER(m_btnLanguage), 2, 1},
    {KAVRIN_MEMBER(m_listDrives), 3, -1},
    {KAVRIN_MEMBER(m_staticInfo), 4, 2},
    {KAVRIN_MEMBER(m_btnSetParameters), 5, 3},
    {KAVRIN_MEMBER(m_btnExit), 6, 4},
    {KAVRIN_MEMBER(m_btnSetDefaults), 7, 5},
    {KAVRIN_MEMBER(m_btnResetFirmware), 8, 6},
    {KAVRIN_MEMBER(m_btnTipPlaceA), 9, -1},
    {KAVRIN_MEMBER(m_btnTipPlaceB), 10, -1},
    {KAVRIN_MEMBER(m_btnHelp), 11, 7},
    {KAVRIN_MEMBER(m_btnHideToolTips), 12, 8},
    {KAVRIN_MEMBER(m_btnShowToolTips), -1, 9},
    {KAVRIN_MEMBER(m_btnCreateProfile), 13, 10},
    {KAVRIN_MEMBER(m_btnDeleteProfile), 14, 11},
    {KAVRIN_MEMBER(m_btnSaveProfile), 15, 12},
    {KAVRIN_MEMBER(m_staticProfile), 16, 13},
    {KAVRIN_MEMBER(m_comboProfiles), 17, -1},
    {KAVRIN_MEMBER(m_staticPageArea), 18, -1},
    {KAVRIN_MEMBER(m_staticLegend), 19, 14},
    {KAVRIN_MEMBER(m_tabCtrl), 20, -1},
    {KAVRIN_MEMBER(m_btnTools), 21, 15},
};

#undef KAVRIN_MEMBER

constexpr int kInfoText = 2;       // the recorded text of 1071 is the select-drive prompt
constexpr int kHideTipsRect = 12;  // Show ToolTips shares the place of Hide ToolTips

void MoveToRecorded(CWnd* pCtrl, RECT rc) {
  // A combo box is placed with its dropped-down height.
  if (pCtrl->GetClassName() == L"ComboBox") {
    CRect rcDrop, rcNow;
    pCtrl->SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&rcDrop));
    pCtrl->GetWindowRect(&rcNow);
    // The bottom edge is extended by the dropped-down list. For example, a recorded bottom of 120,
    // a closed height of 20 and a dropped rectangle 200 high give a bottom of 300.
    rc.bottom += rcDrop.Height() - rcNow.Height();
  }
  pCtrl->MoveWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
}

}  // namespace

void CKavrinDlg::ScanLanguageDlls() {
  CWaitCursor wait;
  CString strPattern = L"Kavrin_??.dll";
  if (m_bOemBuild && m_strProgramFile.GetLength() > 4)
    strPattern.Format(L"%s_TW.dll", m_strProgramFile.Left(m_strProgramFile.GetLength() - 4).GetString());
  CString strVersion, strInternal;
  ReadModuleVersionInfo(AfxGetResourceHandle(), &strVersion, &strInternal);
  m_arrLanguageDlls = ScanLanguageFolder(m_strProgFolder, strPattern, strVersion);
  RefreshCursor();
}

BOOL CKavrinDlg::IsEnglishLanguage(const CString& strName) { return IsEnglishLanguageName(m_arrLanguageDlls, strName); }

// English is always available; any other name must be among the scanned libraries. An empty name
// never is.
BOOL CKavrinDlg::IsLanguageAvailable(const CString& strName) {
  if (strName.IsEmpty()) return FALSE;
  return strName == L"English" || FindLanguage(m_arrLanguageDlls, strName) != nullptr;
}

// Does nothing when no library was found. The language dialog borrows the main window's fonts and
// library list by address, so they must outlive DoModal.
void CKavrinDlg::OnBnClickedLanguage() {
  if (m_arrLanguageDlls.empty()) return;
  CDlgLanguage dlg(this);
  GetScaleFactors(&dlg.m_fScaleX, &dlg.m_fScaleY);
  dlg.m_pFont = &m_fontNormal;
  dlg.m_pFontTitle = &m_fontTitle;
  dlg.m_pLanguages = &m_arrLanguageDlls;
  if (dlg.DoModal() != IDOK) return;
  CWaitCursor wait;
  m_bSelectionPending = TRUE;
  // Runs with m_bSelectionPending set, which is cleared only after the repaint request.
  SwitchLanguage(dlg.m_strLanguage, 0);
  Invalidate(TRUE);
  m_bSelectionPending = FALSE;
  ShowUpdateHint(FALSE);
}

// strName is in-out: when a library is found, it is replaced with that library's own name. The
// unnamed int is ignored.
void CKavrinDlg::SwitchLanguage(CString& strName, int) {
  CWaitCursor wait;
  m_bSelectionPending = TRUE;
  m_strDllVersion.Empty();
  // The selected drive row is remembered so it can be selected again once the pages are rebuilt.
  const int nSelectedRow = m_listDrives.GetNextItem(-1, LVNI_SELECTED);
  m_nTabSet = 0;
  // The values now shown survive the rebuilt pages.
  ProfileRecord scratch;
  // With no camera type, defaults are kept. Otherwise the values on screen are captured so they
  // can be put back after the rebuild.
  if (m_CameraInfo.nCameraType == CAMERA_TYPE_NONE)
    SetProfileDefaults(&scratch, CString(), FALSE, m_CameraInfo.nCameraType, m_CameraInfo.nFirmwareVersion);
  else
    GetScreenDataFromProfile(&scratch);

  // An unknown name leaves strPath empty, which selects the English resources below.
  const LanguageDllInfo* pInfo = FindLanguage(m_arrLanguageDlls, strName);
  CString strPath;
  if (pInfo) {
    strName = pInfo->strName;
    strPath = m_strProgFolder + pInfo->strFileName;
    m_strLanguageDll = pInfo->strFileName;
  }
  if (m_hLanguageDll) {
    // The old library is freed first, so at most one language library is loaded at a time.
    AfxFreeResourceLibrary(m_hLanguageDll);
    m_hLanguageDll = nullptr;
  }
  // Only as an image of resources: a library's code never runs.
  if (!strPath.IsEmpty()) m_hLanguageDll = AfxLoadResourceLibrary(strPath);
  if (m_hLanguageDll) {
    AfxSetResourceHandle(m_hLanguageDll);
    m_settings.Language = strName;
    CString strNewLanguage;
    if (strNewLanguage.LoadString(m_hLanguageDll, IDS_NEW_LANGUAGE_FILE))
      m_settings.NewLanguageText = EncodeLineBreaks(strNewLanguage);
    CString strVersion, strInternal;
    ReadModuleVersionInfo(m_hLanguageDll, &strVersion, &strInternal);
    // Text before the first digit is dropped, so "v2.1" gives "2.1". A version with no digit
    // leaves m_strDllVersion empty.
    const int nDigit = strVersion.FindOneOf(L"0123456789");
    m_strDllVersion = nDigit < 0 ? CString() : strVersion.Mid(nDigit);
  } else {
    // The executable's own resources become current again.
    AfxSetResourceHandle(m_hExeResources);
    m_settings.Language = L"English";
    m_settings.NewLanguageText.Empty();
    m_strLanguageDll.Empty();
  }
  SetWindowTitle();
  // Must follow AfxSetResourceHandle, because the layout copy is built from the current resource
  // module.
  ApplyLanguageLayout();
  // The pages are made again from the new language's templates.
  int nTab = 0;
  // Pages are rebuilt only once the layout is ready. The focused tab is kept for reselection, and
  // a negative value is treated as 0.
  if (m_bLayoutReady) {
    nTab = static_cast<int>(m_tabCtrl.SendMessage(TCM_GETCURFOCUS));
    if (nTab < 0) nTab = 0;
    CreateSubDialogs(TRUE);
  }
  MeasureListText();
  m_btnShowToolTips.ShowWindow(m_bShowToolTips ? SW_HIDE : SW_SHOW);
  m_btnHideToolTips.ShowWindow(m_bShowToolTips ? SW_SHOW : SW_HIDE);
  LoadMessageBoxButtonTexts(&m_msgBox);
  if (nSelectedRow >= 0)
    m_listDrives.SetItemState(nSelectedRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_bSelectionPending = FALSE;
  // With no pages, only the update hint is shown. Otherwise the drives are listed again, the
  // selection and captured values are restored, and the kept tab is reselected.
  if (m_subDlgs.GetPageCount() == 0) {
    ShowUpdateHint(FALSE);
    if (m_bLayoutReady) ShowWindow(SW_SHOW);
  } else {
    ShowDrives(FALSE);
    if (nSelectedRow >= 0)
      m_listDrives.SetItemState(nSelectedRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    if (!m_strDrive.IsEmpty()) ItemSelected(nSelectedRow, TRUE);
    SetScreenDataFromProfile(&scratch, FALSE);
    EnableDisableControls(FALSE);
    m_tabCtrl.SelectTab(nTab);
    UpdateModifiedMarker();
    ShowWindow(SW_SHOW);
  }
  RefreshCursor();
}

// The layout of the current language: a hidden copy of the main dialog made from the current
// resource module records its rectangles and texts and ends at once.
void CKavrinDlg::ApplyLanguageLayout() {
  CKavrinDlg dlgLayout(this);
  dlgLayout.m_bImmediateExit = TRUE;
  dlgLayout.m_strModulePath = m_strModulePath;
  // DoModal returns only after the copy has ended, so m_rcLangLayout and m_strLangTexts are filled
  // before the loop below reads them.
  dlgLayout.DoModal();

  CRect rcClient;
  GetClientRect(&rcClient);
  const SIZE sizeOwn = TemplateSizeInPixels(AfxGetInstanceHandle());
  // Set when the client area is narrower or shorter than the executable's main template.
  m_bWindowBelowTemplate = rcClient.Width() < sizeOwn.cx || rcClient.Height() < sizeOwn.cy;

  for (const LayoutControl& c : kLayoutControls) {
    CWnd* pCtrl = c.pfnControl(this);
    if (!pCtrl->m_hWnd) continue;
    // Show ToolTips is placed at Hide ToolTips' recorded rectangle.
    const int nRect = pCtrl == &m_btnShowToolTips ? kHideTipsRect : c.nRect;
    if (nRect >= 0) {
      MoveToRecorded(pCtrl, dlgLayout.m_rcLangLayout[nRect]);
      // The recorded places are those of the design size: scale from them.
      if (m_pLayout) m_pLayout->SetControlLayout(pCtrl, CLayoutEntry());
    }
    // The info control's recorded text is not shown; it is kept as the select-drive prompt further
    // down.
    if (c.nText >= 0 && c.nText != kInfoText) pCtrl->SetWindowText(dlgLayout.m_strLangTexts[c.nText]);
  }
  m_staticLegend.Invalidate();
  if (m_staticMeasure.m_hWnd) {
    // The measure static takes its place from m_rcMeasure, not from the copy's record.
    MoveToRecorded(&m_staticMeasure, m_rcMeasure);
    if (m_pLayout) m_pLayout->SetControlLayout(&m_staticMeasure, CLayoutEntry());
  }
  m_strSelectDrivePrompt = dlgLayout.m_strLangTexts[kInfoText];
  m_strConnectPrompt = dlgLayout.m_strConnectPrompt;
  m_staticInfo.SetWindowText(m_strConnectPrompt);
  // Lays out all controls for the current client size once each has its new base place.
  if (m_pLayout) m_pLayout->OnSize(SIZE_RESTORED, rcClient.Width(), rcClient.Height());
}

// Runs in the hidden copy. Controls without a window are skipped, and their slots keep their
// previous contents.
void CKavrinDlg::RecordLanguageLayout() {
  for (const LayoutControl& c : kLayoutControls) {
    CWnd* pCtrl = c.pfnControl(this);
    if (!pCtrl->m_hWnd) continue;
    if (c.nRect >= 0) SaveControlRect(pCtrl, &m_rcLangLayout[c.nRect]);
    if (c.nText >= 0) m_strLangTexts[c.nText] = pCtrl->GetWindowText();
  }
  m_strConnectPrompt.LoadString(IDS_CONNECT_CAMERA);
}
