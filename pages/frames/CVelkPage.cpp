/*
 * Sets up the Velk page frame. The constructor creates one caption control for each configured
 * caption id and one button control for each given button id, and DoDataExchange binds them in the
 * same order. The camera pointers come from SetCameraInfo. A shown warning mark overrides the
 * inherited hover tip.
 */
#include "pages/frames/CVelkPage.h"

#include "pages_ids.h"
#include "platform/CDataExchange.h"

CVelkPage::CVelkPage(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config, std::vector<int> arrButtons)
    : CSettingsPage(ctx, nIdTemplate, std::move(config)), m_arrButtons(std::move(arrButtons)) {
  for (size_t i = 0; i < GetConfig().arrCaptions.size(); ++i) m_captions.push_back(std::make_unique<CMyStatic>());
  for (size_t i = 0; i < m_arrButtons.size(); ++i) m_buttons.push_back(std::make_unique<CMyButton>());
}

void CVelkPage::SetCameraInfo(const CameraInfo* pInfo) {
  m_pCameraInfo = pInfo;
  // A null camera clears the colour and firmware pointers as well, so none of them outlives the
  // camera.
  m_pModelColor = pInfo ? &pInfo->crModelColor : nullptr;
  m_pFirmwareVersion = pInfo ? &pInfo->nFirmwareVersion : nullptr;
}

void CVelkPage::DoDataExchange(CDataExchange* pDX) {
  CSettingsPage::DoDataExchange(pDX);
  const auto& captions = GetConfig().arrCaptions;
  for (size_t i = 0; i < captions.size(); ++i) DDX_Control(pDX, captions[i], *m_captions[i]);
  for (size_t i = 0; i < m_arrButtons.size(); ++i) DDX_Control(pDX, m_arrButtons[i], *m_buttons[i]);
}

int CVelkPage::IsChecked(int nId) const {
  HWND h = m_hWnd ? ::GetDlgItem(m_hWnd, nId) : nullptr;
  // This returns the raw BM_GETCHECK state, which can be the indeterminate value as well as
  // checked or unchecked.
  return h ? static_cast<int>(::SendMessageW(h, BM_GETCHECK, 0, 0)) : 0;
}

void CVelkPage::ShowControl(int nId, bool bShow) {
  if (HWND h = m_hWnd ? ::GetDlgItem(m_hWnd, nId) : nullptr) ::ShowWindow(h, bShow ? SW_SHOW : SW_HIDE);
}

BOOL CVelkPage::FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) {
  // The mark gives a tip only when the page has one, tooltips are on, and the mark is visible.
  HWND hMark = m_nWarningMark && IsShowToolTips() ? ::GetDlgItem(m_hWnd, m_nWarningMark) : nullptr;
  if (hMark && ::IsWindowVisible(hMark)) {
    ::GetWindowRect(hMark, &rcHit);
    if (::PtInRect(&rcHit, ptScreen)) {
      const int nFlags = m_pnWarningFlags ? *m_pnWarningFlags : 0;
      CString strNote;
      strText.LoadString(IDS_V1_TIP_WARNING);
      // Each flag bit adds its own note. For example, flags 3 give the warning text followed by
      // both notes.
      if ((nFlags & 1) && strNote.LoadString(IDS_V1_TIP_NO_STABILIZER_4K)) strText += strNote;
      if ((nFlags & 2) && strNote.LoadString(IDS_V1_TIP_STAMP_WITH_STABILIZER)) strText += strNote;
      return TRUE;
    }
  }
  return CSettingsPage::FindHoverTip(ptScreen, rcHit, strText);
}
