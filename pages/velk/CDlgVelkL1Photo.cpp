/*
 * Fits the Velk's photo page to the Plus template. Firmware 1 to 2007 shows five size choices; any
 * other value shows two. OnInitPage keeps the template captions of the first two size buttons.
 * UpdateSizeCaptions, run on every page focus and resize, writes either those captions or the 1920
 * and 1280 buttons' captions onto the first two buttons. It then shows or hides the other three to
 * match.
 */
#include "pages/velk/CDlgVelkL1Photo.h"

#include "pages_ids.h"

namespace {

constexpr LONGLONG kFiveSizesFirmware = 2007;

}  // namespace

CDlgVelkL1Photo::CDlgVelkL1Photo(const PageContext& ctx) : CDlgVelk1Photo(ctx, IDD_VELKL1_PHOTO) {}

const MessageMap* CDlgVelkL1Photo::GetMessageMap() const {
  static const MessageMap map(
      CDlgVelk1Photo::GetMessageMap(),
      {msg::Message<WM_PAGE_FOCUS>(&CDlgVelkL1Photo::OnPageFocus), msg::Size(&CDlgVelkL1Photo::OnSize)});
  return &map;
}

void CDlgVelkL1Photo::OnInitPage() {
  CDlgVelk1Photo::OnInitPage();
  // The base init runs first so the inherited first-size caption is kept as well.
  GetDlgItem(IDC_V1_PHOTOSIZE_2704)->GetWindowText(m_strSizeCaptions[0]);
  GetDlgItem(IDC_V1_PHOTOSIZE_2048)->GetWindowText(m_strSizeCaptions[1]);
}

void CDlgVelkL1Photo::UpdateSizeCaptions() {
  const LONGLONG nFirmware = GetFirmwareVersion();
  // For example, 2007 gives five sizes, while 2008 or 0 gives two.
  const bool bFive = nFirmware >= 1 && nFirmware <= kFiveSizesFirmware;
  CString strFirst = m_strSizeCaptions[0], strSecond = m_strSizeCaptions[1];
  if (!bFive) {
    // In the two-size layout, the first two buttons take the captions the template gives the 1920
    // and 1280 buttons.
    GetDlgItem(IDC_V1_PHOTOSIZE_1920)->GetWindowText(strFirst);
    GetDlgItem(IDC_V1_PHOTOSIZE_1280)->GetWindowText(strSecond);
  }
  GetDlgItem(IDC_V1_PHOTOSIZE_2704)->SetWindowText(strFirst);
  GetDlgItem(IDC_V1_PHOTOSIZE_2048)->SetWindowText(strSecond);
  GetDlgItem(IDC_V1_PHOTOSIZE_2704)->Invalidate();
  GetDlgItem(IDC_V1_PHOTOSIZE_2048)->Invalidate();
  // The three trailing buttons are shown only for five sizes, so the two-size layout leaves just
  // the first two visible.
  for (int nId : {IDC_V1_PHOTOSIZE_1600, IDC_V1_PHOTOSIZE_1920, IDC_V1_PHOTOSIZE_1280}) ShowControl(nId, bFive);
}

LRESULT CDlgVelkL1Photo::OnPageFocus(WPARAM wParam, LPARAM lParam) {
  UpdateSizeCaptions();
  return CSettingsPage::OnPageFocus(wParam, lParam);
}

void CDlgVelkL1Photo::OnSize(UINT nType, int cx, int cy) {
  CSettingsPage::OnSize(nType, cx, cy);
  // A size message can come before the window or its controls exist, so the captions are only
  // touched once the first size button is there.
  if (m_hWnd && GetDlgItem(IDC_V1_PHOTOSIZE_2704)) UpdateSizeCaptions();
}
