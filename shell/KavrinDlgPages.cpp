// The tab sets: building the current set, finding and showing its pages, handing them to
// the engines, and the model colour they are drawn in.
#include <algorithm>

#include "pages_ids.h"
#include "platform/CWaitCursor.h"
#include "controls/CSettingsPage.h"
#include "shell/CKavrinDlg.h"
#include "shell/MainDlgRules.h"
#include "shell/ProfileRules.h"
#include "pages/orvian/CDlg1Frame1.h"

namespace {

bool IsLogoModel(int nType) { return nType >= CAMERA_TYPE_ORVIAN && nType <= CAMERA_TYPE_ZXQ1; }

void SetTabMarker(CMyTabCtrl& tabs, int nTab, const TabMarker& marker) {
  if (marker.clr1 == kNoMarker) return;  // a tab without a marker gets no call at all
  tabs.SetTabMarkerColors(nTab, marker.clr1, marker.clr1, marker.clr2, marker.clr2, marker.clr3, marker.clr3);
}

}  // namespace

void DisableAllChildren(CWnd* pPage) {
  if (!pPage || !pPage->m_hWnd) return;
  for (HWND h = ::GetWindow(pPage->m_hWnd, GW_CHILD); h && ::IsWindow(h); h = ::GetWindow(h, GW_HWNDNEXT))
    ::EnableWindow(h, FALSE);
}

std::vector<CDialog**> CKavrinDlg::AllPageSlots() {
#define KAVRIN_PAGE_SLOT_ADDRESS(name) &name,
  std::vector<CDialog**> slots = {KAVRIN_PAGE_SLOTS(KAVRIN_PAGE_SLOT_ADDRESS)};
#undef KAVRIN_PAGE_SLOT_ADDRESS
  // A tab may keep its page elsewhere (the tests' pages): after the main window's own.
  for (const TabOperation& op : m_tabOps)
    for (const TabPage& page : op.arrPages)
      if (page.ppSlot && std::find(slots.begin(), slots.end(), page.ppSlot) == slots.end())
        slots.push_back(page.ppSlot);
  return slots;
}

void CKavrinDlg::FillPageHeader(CDialog* pPage) {
  auto* pSettings = dynamic_cast<CSettingsPage*>(pPage);
  if (!pSettings) return;
  pSettings->m_pMainDlg = this;
  pSettings->m_pModelColor = &m_CameraInfo.crModelColor;
  pSettings->m_pFirmwareVersion = &m_CameraInfo.nFirmwareVersion;
  pSettings->m_lfPage = m_lfDialog;
  PageFonts fonts;
  fonts.pTitle = &m_fontTitle;
  fonts.pNormal = &m_fontNormal;
  fonts.pSmall = &m_fontSmall;
  fonts.pBold = &m_fontBold;
  fonts.pStop = &m_fontStop;
  fonts.pStopBold = &m_fontStopBold;
  fonts.pRange = &m_fontRange;
  pSettings->SetPageFonts(fonts);
  pSettings->m_pbShowToolTips = &m_bShowToolTips;
}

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
  m_nTabOffset = m_subDlgs.GetPageCount();
  m_CameraInfo.crModelColor = static_cast<COLORREF>(m_settings.*op.pColor);
  m_arrBuiltTabs = TabsForFirmware(op, m_CameraInfo.nFirmwareVersion);
  // A caption the string table lacks keeps the text of the tab before it.
  CString strCaption;
  for (size_t i = 0; i < m_arrBuiltTabs.size(); ++i) {
    const TabPage& tab = *m_arrBuiltTabs[i];
    CString strLoaded = LoadText(tab.nCaptionId);
    if (!strLoaded.IsEmpty()) strCaption = strLoaded;
    m_tabCtrl.InsertItem(static_cast<int>(i), strCaption);
    SetTabMarker(m_tabCtrl, static_cast<int>(i), tab.marker);
  }
  for (const TabPage* pTab : m_arrBuiltTabs) {
    CDialog* pPage = pTab->Make();
    if (pTab->ppSlot) *pTab->ppSlot = pPage;
    FillPageHeader(pPage);
    m_subDlgs.AddPage(pPage, pTab->nTemplateId, this, &m_bShowToolTips);
    if (m_pLayout && pPage->m_hWnd) m_pLayout->SetControlLayout(pPage, m_pageLayout);
    DisableAllChildren(pPage);
  }
  if (op.pszExitLog) WriteLog(op.pszExitLog);
}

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

  if (!m_bDummyPageMade) {
    // The page that every page scales from: made once, measured, and dropped with the first set.
    WriteLog(L"-- CreateSubDialogs() -> Create dummy subform --");
    m_bDummyPageMade = TRUE;
    m_pDlg1Frame1 = new CDlg1Frame1;
    FillPageHeader(m_pDlg1Frame1);
    m_subDlgs.AddPage(m_pDlg1Frame1, IDD_ORVIAN_FW2_BASIC, this, &m_bShowToolTips);
    if (m_pLayout && m_pDlg1Frame1->m_hWnd) {
      m_pLayout->AddControl(m_pDlg1Frame1);
      m_pLayout->GetControlLayout(m_pDlg1Frame1, m_pageLayout);
      m_pLayout->RemoveControl(m_pDlg1Frame1);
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
  bool bBuild = nSetId != m_nTabSet;
  if (nSetId == 6 && info.nFirmwareVersion != info.nLastFirmwareVersion) {
    // The Velk 5M tabs depend on the firmware: another version builds the set again.
    m_CameraInfo.nLastFirmwareVersion = info.nFirmwareVersion;
    bBuild = true;
  }
  if (bBuild) BuildTabSet(nSetId);

  SetModelColor();
  const BOOL bTabsOn = info.nFirmwareVersion > 0;
  for (int i = 0; i < m_tabCtrl.GetItemCount(); ++i) m_tabCtrl.EnableTab(i, bTabsOn);

  WriteLog(L"-- CreateSubDialogs() -> #5 --");
  ResetControlStates(FALSE);
  m_tabCtrl.ShowWindow(SW_SHOW);
  if (m_strDrive.IsEmpty()) m_tabCtrl.SelectTab(0);

  WriteLog(L"-- CreateSubDialogs() -> #6 --");
  WireSettingsObjects();
  ResetPageFocus();

  WriteLog(L"-- CreateSubDialogs() -> #7 --");
  for (const EngineSlots& engine : m_engineSlots)
    if (engine.Init) engine.Init(&m_fontNormal, &m_fontBold, &m_clrLegend);

  WriteLog(L"-- CreateSubDialogs() -> #8 --");
  if (m_staticPageArea.m_hWnd) {
    CRect rcArea;
    m_staticPageArea.GetWindowRect(&rcArea);
    if (m_pLayout) m_pLayout->OnSize(SIZE_RESTORED, rcArea.Width(), rcArea.Height());
    m_staticPageArea.GetWindowRect(&rcArea);
    ScreenToClient(&rcArea);
    m_subDlgs.MoveAllPages(rcArea);
  }

  WriteLog(L"-- CreateSubDialogs() -> #9 --");
  const bool bFamily = IsLogoModel(info.nCameraType) || IsLogoModel(nFallback) ||
                       (info.nCameraType == CAMERA_TYPE_NONE && info.nConfigKind >= 3 && info.nConfigKind <= 11);
  const bool bRi16 = info.nCameraType == CAMERA_TYPE_RI16 || nFallback == CAMERA_TYPE_RI16;
  if (m_staticBitmap1.m_hWnd) m_staticBitmap1.ShowWindow(bFamily ? SW_SHOW : SW_HIDE);
  if (m_staticBitmap2.m_hWnd) m_staticBitmap2.ShowWindow(!bFamily && bRi16 ? SW_SHOW : SW_HIDE);
  if (bFamily && m_staticBitmap1.m_hWnd) m_staticBitmap1.UpdateWindow();
  if (!bFamily && bRi16 && m_staticBitmap2.m_hWnd) m_staticBitmap2.UpdateWindow();

  WriteLog(L"-- CreateSubDialogs() -> #10 --");
  if (m_staticCover.m_hWnd) m_staticCover.SetWindowText(TabSetCaption(pRow->nCategory));
  WriteLog(L"-- CreateSubDialogs() -> exit --");
  return TRUE;
}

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
  const TabPage& page = *m_arrBuiltTabs[static_cast<size_t>(*pTab)];
  *pIndex = nIndex;
  return page.ppSlot ? *page.ppSlot : nullptr;
}

void CKavrinDlg::SelectTab(int nTab) {
  if (m_bInSelectTab) return;
  m_bInSelectTab = TRUE;
  int nIndex = -1;
  CDialog* pPage = GetPageForTab(&nTab, &nIndex);
  if (nIndex >= 0 && pPage) {
    m_subDlgs.ShowPage(nIndex);
    if (nIndex < m_subDlgs.GetPageCount()) m_subDlgs.m_nCurrent = nIndex;
    pPage->Invalidate(TRUE);
    if (pPage->SendMessage(WM_PAGE_FOCUS, 0, 0) == 0) FocusPageFirstTabStop(pPage);
    if (m_CameraInfo.nCameraType >= 1) {
      m_CameraInfo.nLastCameraType = m_CameraInfo.nCameraType;
      m_CameraInfo.nLastFirmwareVersion = m_CameraInfo.nFirmwareVersion;
    }
    SetModelColor();
    m_listDrives.SetFocus();
    m_nLastTab = nTab;
    if (m_staticStatus.m_hWnd && m_staticStatus.IsWindowVisible()) {
      m_subDlgs.ShowPage(0);
      m_subDlgs.ShowPage(nIndex);
    }
  }
  m_bInSelectTab = FALSE;
}

CWnd* CKavrinDlg::FocusPageFirstTabStop(CDialog* pPage) {
  CWnd* pCtrl = FocusFirstTabStop(pPage);
  pPage->SendMessage(WM_PAGE_FOCUS, 1, reinterpret_cast<LPARAM>(pCtrl));
  return pCtrl;
}

void CKavrinDlg::OnTcnSelchangeTab(NMHDR*, LRESULT* pResult) {
  *pResult = 0;
  const int nFocused = static_cast<int>(m_tabCtrl.SendMessage(TCM_GETCURFOCUS));
  SelectTab(nFocused < 0 ? 0 : nFocused);
  if (m_staticStatus.m_hWnd && m_staticStatus.IsWindowVisible()) SetStatusText(1);
}

void CKavrinDlg::WireSettingsObjects() {
  for (const EngineSlots& engine : m_engineSlots) {
    std::vector<CDialog*> pages;
    for (CDialog** ppSlot : engine.arrSlots) pages.push_back(ppSlot ? *ppSlot : nullptr);
    if (engine.Give) engine.Give(pages, &m_CameraInfo);
  }
}

void CKavrinDlg::DestroyPages() {
  const std::vector<CDialog**> slots = AllPageSlots();
  // A window without focus turns the next Alt key into the system menu's modal loop.
  HWND hFocus = ::GetFocus();
  for (CDialog* pPage : m_subDlgs.m_arrPages)
    if (hFocus && pPage && pPage->m_hWnd && (hFocus == pPage->m_hWnd || ::IsChild(pPage->m_hWnd, hFocus))) {
      if (m_listDrives.m_hWnd) m_listDrives.SetFocus();
      break;
    }
  while (m_subDlgs.GetPageCount() > 0) {
    CDialog* pPage = m_subDlgs.RemovePage(0);
    if (!pPage) continue;
    if (m_pLayout) m_pLayout->RemoveControl(pPage);
    for (CDialog** ppSlot : slots) {
      if (*ppSlot != pPage) continue;
      *ppSlot = nullptr;
      break;
    }
    if (pPage->m_hWnd) pPage->DestroyWindow();
    delete pPage;
  }
  m_subDlgs.m_nCurrent = -1;
}

void CKavrinDlg::ResetPageFocus() {
  for (CDialog** ppSlot : AllPageSlots())
    if (auto* pPage = dynamic_cast<CSettingsPage*>(*ppSlot)) pPage->m_pFocusCtrl = nullptr;
}

void CKavrinDlg::SetModelColor() {
  const COLORREF cr = ModelColor(m_CameraInfo, m_settings);
  m_CameraInfo.crModelColor = cr;
  m_tabCtrl.m_clrSelText = cr;
  m_tabCtrl.m_clrText = cr;
  for (CWnd* pWnd :
       {static_cast<CWnd*>(&m_tabCtrl), static_cast<CWnd*>(&m_staticInfo), static_cast<CWnd*>(&m_staticProfile)})
    if (pWnd->m_hWnd) pWnd->Invalidate(TRUE);
}
