// The tab sets: building the current set through the model whose tabs it has, finding and
// showing its pages, having the models hand their pages to their engines, and the model
// colour they are drawn in.
#include "pages_ids.h"
#include "platform/DialogTemplate.h"
#include "platform/CWaitCursor.h"
#include "controls/CSettingsPage.h"
#include "shell/CKavrinDlg.h"
#include "shell/MainDlgRules.h"
#include "shell/ModelRules.h"
#include "shell/ProfileRules.h"
#include "pages/orvian/CDlg1Frame1.h"

namespace {

// ModelMark's results: 0 for no mark, 1 for the family logo, 2 for the badge.
constexpr int kMarkLogo = 1;
constexpr int kMarkBadge = 2;

void SetTabMarker(CMyTabCtrl& tabs, int nTab, const TabMarker& marker) {
  if (marker.clr1 == kNoMarker) return;  // a tab without a marker gets no call at all
  // Each of the three marker colours fills two adjacent arguments.
  tabs.SetTabMarkerColors(nTab, marker.clr1, marker.clr1, marker.clr2, marker.clr2, marker.clr3, marker.clr3);
}

}  // namespace

// Disables only the page's direct children; controls nested deeper are left as they are.
void DisableAllChildren(CWnd* pPage) {
  if (!pPage || !pPage->m_hWnd) return;
  for (HWND h = ::GetWindow(pPage->m_hWnd, GW_CHILD); h && ::IsWindow(h); h = ::GetWindow(h, GW_HWNDNEXT))
    ::EnableWindow(h, FALSE);
}

// The model and its engine rows go to the same end of their lists. With bFirst, the model is tried
// first by FindModel and TabsModelOf, and its rows come first in m_engines. The model is owned by
// m_models from then on.
void CKavrinDlg::AddModel(std::unique_ptr<SettingsModel> pModel, bool bFirst) {
  const std::vector<EngineRow>& rows = pModel->Rows();
  m_engines.insert(bFirst ? m_engines.begin() : m_engines.end(), rows.begin(), rows.end());
  m_models.insert(bFirst ? m_models.begin() : m_models.end(), std::move(pModel));
}

// Returns the first model in m_models order that has a row for the type and firmware, or null if
// none does.
SettingsModel* CKavrinDlg::FindModel(int nCameraType, long long nFirmware) const {
  for (const std::unique_ptr<SettingsModel>& pModel : m_models)
    if (pModel->FindRow(nCameraType, nFirmware)) return pModel.get();
  return nullptr;
}

SettingsModel* CKavrinDlg::CurrentModel() const {
  return FindModel(m_CameraInfo.nCameraType, m_CameraInfo.nFirmwareVersion);
}

SettingsModel* CKavrinDlg::TabsModelOf(TabOperationId nOperation) const {
  // The first model with tabs for the operation builds the set.
  for (const std::unique_ptr<SettingsModel>& pModel : m_models)
    if (pModel->TabsOf(nOperation)) return pModel.get();
  return nullptr;
}

int CKavrinDlg::ModelMark(int nType) const {
  // Returns 0 for non-model types, 2 when any engine row of the type has bBadge, and 1 otherwise.
  if (!IsModelType(nType)) return 0;
  for (const EngineRow& row : m_engines)
    if (row.nCameraType == nType && row.bBadge) return kMarkBadge;
  return kMarkLogo;
}

// The context holds pointers into this dialog, so pages see later changes to the model colour,
// firmware version and tooltip setting.
PageContext CKavrinDlg::MakePageContext() {
  PageContext ctx;
  ctx.pMainDlg = this;
  ctx.pModelColor = &m_CameraInfo.crModelColor;
  ctx.pFirmwareVersion = &m_CameraInfo.nFirmwareVersion;
  ctx.lfPage = m_lfDialog;
  ctx.fonts.pTitle = &m_fontTitle;
  ctx.fonts.pNormal = &m_fontNormal;
  ctx.fonts.pSmall = &m_fontSmall;
  ctx.fonts.pBold = &m_fontBold;
  ctx.fonts.pStop = &m_fontStop;
  ctx.fonts.pStopBold = &m_fontStopBold;
  ctx.fonts.pRange = &m_fontRange;
  ctx.pbShowToolTips = &m_bShowToolTips;
  return ctx;
}

// Clears the tabs, markers and pages first, so an unknown set id leaves an empty tab control while
// m_nTabSet still holds that id.
void CKavrinDlg::BuildTabSet(int nSetId) {
  const TabSetRow* pRow = FindTabSetRow(nSetId);
  m_nTabSet = nSetId;
  m_tabCtrl.DeleteAllItems();
  m_tabCtrl.SetTabMarkerColors(-1, 0, 0, kNoMarker, kNoMarker, kNoMarker, kNoMarker);
  DestroyPages();
  m_arrBuiltTabs.clear();
  if (!pRow) return;
  const TabOperation& op = m_tabOps[pRow->nOperation];
  WriteLog(op.pszEntryLog);
  // m_nTabOffset becomes the number of pages left after DestroyPages, counted before this set adds
  // its own.
  m_nTabOffset = m_subDlgs.GetPageCount();
  // The colour is read from the settings member that the operation names.
  m_CameraInfo.crModelColor = static_cast<COLORREF>(m_settings.*op.pColor);
  m_pBuiltModel = TabsModelOf(pRow->nOperation);
  if (m_pBuiltModel)
    m_arrBuiltTabs = TabsForFirmware(*m_pBuiltModel->TabsOf(pRow->nOperation), m_CameraInfo.nFirmwareVersion);
  // A caption the string table lacks keeps the text of the tab before it.
  CString strCaption;
  // Tabs with captions A, missing, C show A, A, C. A first tab without a caption shows empty text.
  for (size_t i = 0; i < m_arrBuiltTabs.size(); ++i) {
    const TabPage& tab = *m_arrBuiltTabs[i];
    CString strLoaded = LoadText(tab.nCaptionId);
    if (!strLoaded.IsEmpty()) strCaption = strLoaded;
    m_tabCtrl.InsertItem(static_cast<int>(i), strCaption);
    SetTabMarker(m_tabCtrl, static_cast<int>(i), tab.marker);
  }
  const PageContext ctx = MakePageContext();
  for (const TabPage* pTab : m_arrBuiltTabs) {
    // Each page is made by the model that built the set, given the shared page layout, and starts
    // with all its controls disabled.
    CDialog* pPage = m_pBuiltModel->MakePage(*pTab, ctx);
    m_subDlgs.AddPage(pPage, pTab->nTemplateId, this, &m_bShowToolTips);
    if (m_pLayout && pPage->m_hWnd) m_pLayout->SetControlLayout(pPage, m_pageLayout);
    DisableAllChildren(pPage);
  }
  if (op.pszExitLog) WriteLog(op.pszExitLog);
}

// When not forced, and type, kind and firmware match the last build, it returns FALSE and rebuilds
// nothing. Otherwise it records them, picks the tab set and builds it if needed, hands pages and
// fonts to every model, places the pages, and returns TRUE.
BOOL CKavrinDlg::CreateSubDialogs(BOOL bForce) {
  CWaitCursor wait;
  SendMessage(WM_SETREDRAW, FALSE);
  if (m_staticStatus.m_hWnd) {
    m_staticStatus.SetWindowText(L"");
    m_staticStatus.ShowWindow(SW_HIDE);
    m_staticStatus.Invalidate(TRUE);
  }
  SendMessage(WM_SETREDRAW, TRUE);
  WriteLog(L"-- CreateSubDialogs() --");
  SetModelColor();
  const CameraInfo& info = m_CameraInfo;
  if (!bForce && info.nCameraType == m_nBuiltCameraType && info.nConfigKind == m_nBuiltConfigKind &&
      info.nFirmwareVersion == m_llBuiltFirmware) {
    PumpMessagesAndRefreshCursor();
    WriteLog(L"-- CreateSubDialogs() -> exit 1 --");
    return FALSE;
  }
  WriteLog(L"-- CreateSubDialogs() -> #1 --");
  m_nBuiltCameraType = info.nCameraType;
  m_nBuiltConfigKind = info.nConfigKind;
  m_llBuiltFirmware = info.nFirmwareVersion;
  if (m_staticPageArea.m_hWnd) m_staticPageArea.GetWindowRect(&m_subDlgs.m_rcDisplay);
  m_subDlgs.m_bCenter = true;
  m_nTabOffset = 0;
  WriteLog(L"-- CreateSubDialogs() -> #2 --");

  if (!m_bMeasurePageMade) {
    // The page that every page scales from: made once, measured, and dropped with the first set.
    // Only its frame is measured, and a frame comes from the template's header alone, so the
    // page is made without the controls nobody sees.
    WriteLog(L"-- CreateSubDialogs() -> Create dummy subform --");
    // The flag is set before the attempt, so a measure page is never tried twice.
    m_bMeasurePageMade = true;
    DialogTemplateBuilder frame;
    if (frame.CopyFrameOf(IDD_ORVIAN_FW2_BASIC)) {
      m_pMeasurePage = std::make_unique<CDialog>();
      m_subDlgs.AddPageIndirect(m_pMeasurePage.get(), frame.Get(), this);
    } else {
      m_pMeasurePage = std::make_unique<CDlg1Frame1>(MakePageContext());
      m_subDlgs.AddPage(m_pMeasurePage.get(), IDD_ORVIAN_FW2_BASIC, this, &m_bShowToolTips);
    }
    CDialog* pPage = m_pMeasurePage.get();
    // The page is added to the layout only long enough to capture its layout into m_pageLayout,
    // which BuildTabSet applies to every page.
    if (m_pLayout && pPage->m_hWnd) {
      m_pLayout->AddControl(pPage);
      m_pLayout->GetControlLayout(pPage, m_pageLayout);
      m_pLayout->RemoveControl(pPage);
    }
  }

  WriteLog(L"-- CreateSubDialogs() -> #3 --");
  const int nFallback = FallbackCameraType(info, m_settings);
  if (info.nCameraType == CAMERA_TYPE_NONE && info.nConfigKind == CONFIG_KIND_NONE)
    WriteLog(L"-- CreateSubDialogs() -> No Camera selected --");
  WriteLog(L"-- CreateSubDialogs() -> #4 --");

  const int nSetId = ChooseTabSet(info, m_settings);
  const TabSetRow* pRow = FindTabSetRow(nSetId);
  WriteLog(pRow->pszBranch);
  // The set is rebuilt when its id changes, or when its model's tabs follow firmware and the
  // version differs from the last one seen.
  bool bBuild = nSetId != m_nTabSet;
  const SettingsModel* pTabsModel = TabsModelOf(pRow->nOperation);
  if (pTabsModel && pTabsModel->TabsFollowFirmware() && info.nFirmwareVersion != info.nLastFirmwareVersion) {
    // The model's tabs depend on the firmware: another version builds the set again.
    m_CameraInfo.nLastFirmwareVersion = info.nFirmwareVersion;
    bBuild = true;
  }
  if (bBuild) BuildTabSet(nSetId);

  SetModelColor();
  // Tabs are enabled only when the firmware version is positive.
  const BOOL bTabsOn = info.nFirmwareVersion > 0;
  for (int i = 0; i < m_tabCtrl.GetItemCount(); ++i) m_tabCtrl.EnableTab(i, bTabsOn);

  WriteLog(L"-- CreateSubDialogs() -> #5 --");
  ResetControlStates(FALSE);
  m_tabCtrl.ShowWindow(SW_SHOW);
  if (m_strDrive.IsEmpty()) m_tabCtrl.SelectTab(0);

  WriteLog(L"-- CreateSubDialogs() -> #6 --");
  // Every model receives GivePages, not only the one that built the set.
  for (const std::unique_ptr<SettingsModel>& pModel : m_models) pModel->GivePages(&m_CameraInfo);
  ResetPageFocus();

  WriteLog(L"-- CreateSubDialogs() -> #7 --");
  for (const std::unique_ptr<SettingsModel>& pModel : m_models)
    pModel->InitEngine(&m_fontNormal, &m_fontBold, &m_clrLegend);

  WriteLog(L"-- CreateSubDialogs() -> #8 --");
  if (m_staticPageArea.m_hWnd) {
    CRect rcArea;
    m_staticPageArea.GetWindowRect(&rcArea);
    // The area is read again after the layout pass and converted to client coordinates before the
    // pages are moved into it.
    if (m_pLayout) m_pLayout->OnSize(SIZE_RESTORED, rcArea.Width(), rcArea.Height());
    m_staticPageArea.GetWindowRect(&rcArea);
    ScreenToClient(&rcArea);
    m_subDlgs.MoveAllPages(rcArea);
  }

  WriteLog(L"-- CreateSubDialogs() -> #9 --");
  // A card not read yet shows the family logo only for the kinds whose models say so.
  const bool bFamily = ModelMark(info.nCameraType) == kMarkLogo || ModelMark(nFallback) == kMarkLogo ||
                       (info.nCameraType == CAMERA_TYPE_NONE && KindShowsFamilyLogo(info.nConfigKind));
  const bool bRi16 = ModelMark(info.nCameraType) == kMarkBadge || ModelMark(nFallback) == kMarkBadge;
  if (m_staticBitmap1.m_hWnd) m_staticBitmap1.ShowWindow(bFamily ? SW_SHOW : SW_HIDE);
  if (m_staticBitmap2.m_hWnd) m_staticBitmap2.ShowWindow(!bFamily && bRi16 ? SW_SHOW : SW_HIDE);
  if (bFamily && m_staticBitmap1.m_hWnd) m_staticBitmap1.UpdateWindow();
  if (!bFamily && bRi16 && m_staticBitmap2.m_hWnd) m_staticBitmap2.UpdateWindow();

  WriteLog(L"-- CreateSubDialogs() -> #10 --");
  if (m_staticCover.m_hWnd) m_staticCover.SetWindowText(TabSetCaption(pRow->nCategory));
  WriteLog(L"-- CreateSubDialogs() -> exit --");
  return TRUE;
}

// The page index is m_nTabOffset plus the tab. An index past the pages returns null and leaves
// *pIndex unset. With no built tabs, it returns null but sets *pIndex. A tab outside the set,
// including a negative one, is reset to 0 in *pTab, while *pIndex keeps the value computed from
// the tab as given.
CDialog* CKavrinDlg::GetPageForTab(int* pTab, int* pIndex) {
  const int nIndex = m_nTabOffset + *pTab;
  if (nIndex >= m_subDlgs.GetPageCount()) return nullptr;
  // The tabs of the set that was built: no tab maps to a page the set does not have.
  if (m_arrBuiltTabs.empty()) {
    *pIndex = nIndex;
    return nullptr;
  }
  // A negative tab counts as beyond the set: its first page stands in.
  if (static_cast<unsigned>(*pTab) >= m_arrBuiltTabs.size()) *pTab = 0;
  *pIndex = nIndex;
  const int nPage = m_nTabOffset + *pTab;
  return nPage < m_subDlgs.GetPageCount() ? m_subDlgs.m_arrPages[static_cast<size_t>(nPage)] : nullptr;
}

void CKavrinDlg::SelectTab(int nTab) {
  // A call made while another is running returns at once.
  if (m_bInSelectTab) return;
  m_bInSelectTab = TRUE;
  int nIndex = -1;
  CDialog* pPage = GetPageForTab(&nTab, &nIndex);
  if (nIndex >= 0 && pPage) {
    m_subDlgs.ShowPage(nIndex);
    if (nIndex < m_subDlgs.GetPageCount()) m_subDlgs.m_nCurrent = nIndex;
    pPage->Invalidate(TRUE);
    if (pPage->SendMessage(WM_PAGE_FOCUS, 0, 0) == 0) FocusPageFirstTabStop(pPage);
    // Only a known camera type (1 or more) updates the last type and firmware.
    if (m_CameraInfo.nCameraType >= 1) {
      m_CameraInfo.nLastCameraType = m_CameraInfo.nCameraType;
      m_CameraInfo.nLastFirmwareVersion = m_CameraInfo.nFirmwareVersion;
    }
    SetModelColor();
    m_listDrives.SetFocus();
    m_nLastTab = nTab;
    // With the status text visible, page 0 is shown and then the chosen page again.
    if (m_staticStatus.m_hWnd && m_staticStatus.IsWindowVisible()) {
      m_subDlgs.ShowPage(0);
      m_subDlgs.ShowPage(nIndex);
    }
  }
  m_bInSelectTab = FALSE;
}

CWnd* CKavrinDlg::FocusPageFirstTabStop(CDialog* pPage) {
  CWnd* pCtrl = FocusFirstTabStop(pPage);
  // After focusing, the page is told through WM_PAGE_FOCUS, with wParam 1, which control took the
  // focus; that control may be null.
  pPage->SendMessage(WM_PAGE_FOCUS, 1, reinterpret_cast<LPARAM>(pCtrl));
  return pCtrl;
}

void CKavrinDlg::OnTcnSelchangeTab(NMHDR*, LRESULT* pResult) {
  *pResult = 0;
  // Uses the tab that has the focus, with a negative value treated as 0.
  const int nFocused = static_cast<int>(m_tabCtrl.SendMessage(TCM_GETCURFOCUS));
  SelectTab(nFocused < 0 ? 0 : nFocused);
  if (m_staticStatus.m_hWnd && m_staticStatus.IsWindowVisible()) SetStatusText(1);
}

void CKavrinDlg::DestroyPages() {
  // A window without focus turns the next Alt key into the system menu's modal loop.
  HWND hFocus = ::GetFocus();
  for (CDialog* pPage : m_subDlgs.m_arrPages)
    if (hFocus && pPage && pPage->m_hWnd && (hFocus == pPage->m_hWnd || ::IsChild(pPage->m_hWnd, hFocus))) {
      if (m_listDrives.m_hWnd) m_listDrives.SetFocus();
      break;
    }
  // Pages are removed from the front. The measure page is released through its owner, the building
  // model may take over deleting its own pages, and any page it declines is deleted here.
  while (m_subDlgs.GetPageCount() > 0) {
    CDialog* pPage = m_subDlgs.RemovePage(0);
    if (!pPage) continue;
    if (m_pLayout) m_pLayout->RemoveControl(pPage);
    if (pPage->m_hWnd) pPage->DestroyWindow();
    if (pPage == m_pMeasurePage.get())
      m_pMeasurePage.reset();
    else if (!m_pBuiltModel || !m_pBuiltModel->DeletePage(pPage))
      delete pPage;
  }
  m_subDlgs.m_nCurrent = -1;
  // The model is told once that its pages are gone, and is then forgotten.
  if (m_pBuiltModel) m_pBuiltModel->PagesDeleted(&m_CameraInfo);
  m_pBuiltModel = nullptr;
}

void CKavrinDlg::ResetPageFocus() {
  for (CDialog* pPage : m_subDlgs.m_arrPages)
    if (auto* pSettings = dynamic_cast<CSettingsPage*>(pPage)) pSettings->m_pFocusCtrl = nullptr;
}

void CKavrinDlg::SetModelColor() {
  // The colour goes into the camera info, which pages read through their context pointer, and into
  // the tab text colours. Then the three controls repaint.
  const COLORREF cr = ModelColor(m_CameraInfo, m_settings);
  m_CameraInfo.crModelColor = cr;
  m_tabCtrl.m_clrSelText = cr;
  m_tabCtrl.m_clrText = cr;
  for (CWnd* pWnd :
       {static_cast<CWnd*>(&m_tabCtrl), static_cast<CWnd*>(&m_staticInfo), static_cast<CWnd*>(&m_staticProfile)})
    if (pWnd->m_hWnd) pWnd->Invalidate(TRUE);
}
