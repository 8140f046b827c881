// The tab sets: building the current set, finding and showing its pages, handing them to
// the engines, and the model colour they are drawn in.
#include "ui/controls/CSettingsPage.h"
#include "ui/maindlg/MainDlgRules.h"
#include "ui/maindlg/CKavrinDlg.h"
#include "ui/maindlg/ProfileRules.h"

namespace {

// Every page slot of the table, in set and tab order.
std::vector<CDialog**> AllSlots(const TabSetTable& sets) {
  std::vector<CDialog**> slots;
  for (const TabSet& set : sets)
    for (const TabPage& page : set.arrPages)
      if (page.ppSlot) slots.push_back(page.ppSlot);
  return slots;
}

// The set comes from the model in effect and the camera's firmware; null when no set covers them.
const TabSet* CurrentTabSet(const CKavrinDlg& dlg) {
  return FindTabSet(dlg.m_tabSets, dlg.ModelInEffect(), dlg.m_CameraInfo.nFirmwareVersion);
}

}  // namespace

void CKavrinDlg::CreateSubDialogs(BOOL bForce) {
  const TabSet* pSet = CurrentTabSet(*this);
  const int nSetId = pSet ? pSet->nSetId : 0;
  // With the same set already built, or set 0 which has no pages, nothing is rebuilt and only the
  // colour is refreshed; bForce rebuilds anyway.
  if (!bForce && nSetId == m_nTabSet && (nSetId == 0 || m_subDlgs.GetPageCount() > 0)) {
    SetModelColor();
    return;
  }
  // The old pages are destroyed and their slots cleared before the new set's pages are made.
  DestroyPages();
  m_tabCtrl.DeleteAllItems();
  m_nTabSet = nSetId;
  if (pSet) {
    // The page area's screen rectangle becomes the display rectangle the pages are placed in.
    m_staticPageArea.GetWindowRect(&m_subDlgs.m_rcDisplay);
    for (const TabPage& page : pSet->arrPages) {
      CDialog* pPage = page.Make();
      // Filling the slot lets GetPageForTab and the engines reach the new page.
      if (page.ppSlot) *page.ppSlot = pPage;
      m_subDlgs.AddPage(pPage, page.nTemplateId, this);
      m_tabCtrl.InsertItem(m_tabCtrl.GetItemCount(), LoadText(page.nCaptionId));
      if (m_pLayout && pPage->m_hWnd) m_pLayout->AddControl(pPage);
    }
  }
  // After a rebuild every tab starts enabled, one flag per tab.
  m_tabCtrl.m_arrEnabled.assign(static_cast<size_t>(m_tabCtrl.GetItemCount()), 1);
  ResetPageFocus();
  // The engines are handed their pages only after all slots are filled, so each sees the whole new
  // set.
  WireSettingsObjects();
  SetModelColor();
}

CDialog* CKavrinDlg::GetPageForTab(int* pTab, int* pIndex) {
  // The page index is the offset plus the tab: offset 0 and tab 2 give index 2; an index past the
  // last page returns null with *pIndex untouched.
  const int nIndex = m_nTabOffset + *pTab;
  if (nIndex >= m_subDlgs.GetPageCount()) return nullptr;
  const TabSet* pSet = CurrentTabSet(*this);
  // With no set the index is still reported, but the null page makes SelectTab do nothing.
  if (!pSet || pSet->arrPages.empty()) {
    *pIndex = nIndex;
    return nullptr;
  }
  // A negative tab counts as beyond the set: its first page stands in.
  if (static_cast<unsigned>(*pTab) >= pSet->arrPages.size()) *pTab = 0;
  const TabPage& page = pSet->arrPages[static_cast<size_t>(*pTab)];
  *pIndex = nIndex;
  // A page without a slot cannot be reached and yields null.
  return page.ppSlot ? *page.ppSlot : nullptr;
}

void CKavrinDlg::SelectTab(int nTab) {
  // A call made while another SelectTab is still running returns at once.
  if (m_bInSelectTab) return;
  m_bInSelectTab = TRUE;
  int nIndex = -1;
  CDialog* pPage = GetPageForTab(&nTab, &nIndex);
  if (nIndex >= 0 && pPage) {
    m_subDlgs.ShowPage(nIndex);
    if (nIndex < m_subDlgs.GetPageCount()) m_subDlgs.m_nCurrent = nIndex;
    pPage->Invalidate(TRUE);
    // When the page answers 0 to this message, its first tab stop is focused and the page is told
    // which control got it, with wParam 1.
    if (pPage->SendMessage(WM_PAGE_FOCUS, 0, 0) == 0) {
      CWnd* pCtrl = FocusFirstTabStop(pPage);
      pPage->SendMessage(WM_PAGE_FOCUS, 1, reinterpret_cast<LPARAM>(pCtrl));
    }
    // The last camera type and firmware are recorded only while a camera type of 1 or more is set.
    if (m_CameraInfo.nCameraType >= 1) {
      m_CameraInfo.nLastCameraType = m_CameraInfo.nCameraType;
      m_CameraInfo.nLastFirmwareVersion = m_CameraInfo.nFirmwareVersion;
    }
    SetModelColor();
    // Keyboard focus ends on the drive list, not on the page just shown.
    m_listDrives.SetFocus();
    m_nLastTab = nTab;
    // With the status text visible, showing page 0 and then the chosen page again shows the chosen
    // page once more.
    if (m_staticStatus.m_hWnd && m_staticStatus.IsWindowVisible()) {
      m_subDlgs.ShowPage(0);
      m_subDlgs.ShowPage(nIndex);
    }
  }
  m_bInSelectTab = FALSE;
}

void CKavrinDlg::OnTcnSelchangeTab(NMHDR*, LRESULT* pResult) {
  *pResult = 0;
  // TCM_GETCURFOCUS can give -1 when no tab has focus; that case selects tab 0.
  const int nFocused = static_cast<int>(m_tabCtrl.SendMessage(TCM_GETCURFOCUS));
  SelectTab(nFocused < 0 ? 0 : nFocused);
  if (m_staticStatus.m_hWnd && m_staticStatus.IsWindowVisible()) SetStatusText(1);
}

void CKavrinDlg::WireSettingsObjects() {
  for (const EngineSlots& engine : m_engineSlots) {
    std::vector<CDialog*> pages;
    // An empty slot passes null, so each page keeps its position in the engine's order.
    for (CDialog** ppSlot : engine.arrSlots) pages.push_back(ppSlot ? *ppSlot : nullptr);
    if (engine.Give) engine.Give(pages, &m_CameraInfo);
  }
}

void CKavrinDlg::DestroyPages() {
  const std::vector<CDialog**> slots = AllSlots(m_tabSets);
  // Pages are taken from the front until none are left.
  while (m_subDlgs.GetPageCount() > 0) {
    CDialog* pPage = m_subDlgs.RemovePage(0);
    if (!pPage) continue;
    if (m_pLayout) m_pLayout->RemoveControl(pPage);
    for (CDialog** ppSlot : slots) {
      // Only the first slot holding the page is cleared, so no slot is left pointing at the
      // deleted page.
      if (*ppSlot != pPage) continue;
      *ppSlot = nullptr;
      break;
    }
    if (pPage->m_hWnd) pPage->DestroyWindow();
    delete pPage;
  }
  // -1 marks that no page is current.
  m_subDlgs.m_nCurrent = -1;
}

void CKavrinDlg::ResetPageFocus() {
  for (CDialog** ppSlot : AllSlots(m_tabSets))
    if (auto* pPage = dynamic_cast<CSettingsPage*>(*ppSlot)) pPage->m_pFocusCtrl = nullptr;
}

void CKavrinDlg::SetModelColor() {
  // The colour is also stored in the camera record, so pages that draw from it match the tabs and
  // labels.
  const COLORREF cr = ModelColor(m_CameraInfo, m_settings);
  m_CameraInfo.crModelColor = cr;
  m_tabCtrl.m_clrSelText = cr;
  m_tabCtrl.m_clrText = cr;
  for (CWnd* pWnd :
       {static_cast<CWnd*>(&m_tabCtrl), static_cast<CWnd*>(&m_staticInfo), static_cast<CWnd*>(&m_staticProfile)})
    if (pWnd->m_hWnd) pWnd->Invalidate(TRUE);
}
