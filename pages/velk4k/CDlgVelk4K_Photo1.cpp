/*
 * Runs the Velk 4K photo page. The AE Mode slider is handled by velk4kae helpers, to which this
 * page passes itself and its fonts. The AE scale is set from the firmware at init and again on
 * each page focus. The first size caption is saved at init and put back each time the page is
 * shown.
 */
#include "pages/velk4k/CDlgVelk4K_Photo1.h"

#include "pages_ids.h"
#include "pages/velk4k/Velk4KHelp.h"
#include "pages/velk4k/Velk4KAEMode.h"

namespace {

// Hover timer 2. The AE caption's entry carries no string.
SettingsPageConfig Photo1Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsVideo;
  c.nHoverTimerId = 2;
  c.nHitTest = kCaptionLowered | kCaptionVisibleOnly;
  c.arrCaptions = {IDC_4K_STAMP_CAPTION, IDC_4K_PROTATE_CAPTION, IDC_4K_PSIZE_CAPTION, IDC_4K_PTL_CAPTION,
                   IDC_4K_BURST_CAPTION, IDC_4K_LONGEXP_CAPTION, IDC_4K_DELAY_CAPTION, IDC_4K_AE_CAPTION};
  // The time-lapse warns of the standby limit before firmware 2.0.5.0.
  c.arrHover = {
      {IDC_4K_STAMP_CAPTION, IDS_4K_HELP_PHOTO_STAMP},
      {IDC_4K_PROTATE_CAPTION, IDS_HELP_PHOTO_FLIP},
      {IDC_4K_PSIZE_CAPTION, IDS_O2_HELP_PHOTO_SIZE},
      {IDC_4K_PTL_CAPTION, IDS_4K_HELP_PHOTO_TL, IDS_4K_HELP_PHOTO_ONE_MODE, velk4khelp::kFirmware2500,
       IDS_4K_HELP_PHOTO_TL_STANDBY},
      {IDC_4K_BURST_CAPTION, IDS_4K_HELP_BURST, IDS_4K_HELP_PHOTO_ONE_MODE},
      {IDC_4K_LONGEXP_CAPTION, IDS_4K_HELP_LONG_EXPOSURE, IDS_4K_HELP_PHOTO_ONE_MODE},
      {IDC_4K_DELAY_CAPTION, IDS_4K_HELP_SHUTTER_DELAY, IDS_4K_HELP_PHOTO_ONE_MODE},
      {IDC_4K_AE_CAPTION, 0},
  };
  return c;
}

}  // namespace

CDlgVelk4K_Photo1::CDlgVelk4K_Photo1(const PageContext& ctx)
    : CVelkPage(
          ctx, IDD_VELK4K_PHOTO1, Photo1Config(),
          {IDC_4K_PROTATE_NO,     IDC_4K_PROTATE_INVERTED, IDC_4K_PROTATE_AUTO, IDC_4K_STAMP_OFF,  IDC_4K_STAMP_DATE,
           IDC_4K_STAMP_DATETIME, IDC_4K_PSIZE_14MP,       IDC_4K_PSIZE_10MP,   IDC_4K_PSIZE_8MP,  IDC_4K_PSIZE_5MP,
           IDC_4K_PSIZE_2MP,      IDC_4K_PTL_OFF,          IDC_4K_PTL_3S,       IDC_4K_PTL_5S,     IDC_4K_PTL_10S,
           IDC_4K_PTL_30S,        IDC_4K_PTL_1M,           IDC_4K_BURST_OFF,    IDC_4K_BURST_3,    IDC_4K_BURST_7,
           IDC_4K_BURST_15,       IDC_4K_BURST_30,         IDC_4K_LONGEXP_OFF,  IDC_4K_LONGEXP_1S, IDC_4K_LONGEXP_2S,
           IDC_4K_LONGEXP_5S,     IDC_4K_LONGEXP_8S,       IDC_4K_LONGEXP_30S,  IDC_4K_LONGEXP_1M, IDC_4K_DELAY_OFF,
           IDC_4K_DELAY_2S,       IDC_4K_DELAY_10S}) {}

const MessageMap* CDlgVelk4K_Photo1::GetMessageMap() const {
  // Clicks on any static ID from IDC_4K_AE_M20 to IDC_4K_AE_P10 go to the AE tick handler.
  static const MessageMap map(
      CVelkPage::GetMessageMap(),
      {msg::Message<WM_PAGE_FOCUS>(&CDlgVelk4K_Photo1::OnPageFocus), msg::ShowWindow(&CDlgVelk4K_Photo1::OnShowWindow),
       msg::ControlRange(STN_CLICKED, IDC_4K_AE_M20, IDC_4K_AE_P10, &CDlgVelk4K_Photo1::OnTickLabel)});
  return &map;
}

void CDlgVelk4K_Photo1::OnInitPage() {
  // The scale is set from the firmware before the slider is set up.
  SetAEModeScale();
  velk4kae::InitSlider(*this);
  // Saved so OnShowWindow can restore this caption every time the page is shown.
  GetDlgItem(IDC_4K_PSIZE_14MP)->GetWindowText(m_strFirstSizeCaption);
}

void CDlgVelk4K_Photo1::OnFontsSet() { ShowScrollValues(); }

void CDlgVelk4K_Photo1::SetAEModeScale() { velk4kae::SetAEModeScale(*this, GetFirmwareVersion()); }

// Both parameters are ignored. All AE labels are redrawn, but only once the window exists.
void CDlgVelk4K_Photo1::ShowScrollValues(CSliderCtrl*, int) {
  if (m_hWnd) velk4kae::ShowScrollValues(*this, m_pFont, m_pFontBold);
}

void CDlgVelk4K_Photo1::OnTickLabel(UINT nId) { velk4kae::OnTickLabel(*this, nId); }

LRESULT CDlgVelk4K_Photo1::OnPageFocus(WPARAM wParam, LPARAM lParam) {
  // The scale is reapplied from the current firmware number on every focus, before CSettingsPage's
  // handler runs.
  SetAEModeScale();
  return CSettingsPage::OnPageFocus(wParam, lParam);
}

void CDlgVelk4K_Photo1::OnShowWindow(BOOL bShow, UINT nStatus) {
  // The caption is restored before the base show handling.
  if (bShow) GetDlgItem(IDC_4K_PSIZE_14MP)->SetWindowText(m_strFirstSizeCaption);
  CVelkPage::OnShowWindow(bShow, nStatus);
}
