/*
 * Runs a basic settings page whose TV-out row is laid out by hardware version. At kHardwareV3 or
 * above, the Off choice is hidden, NTSC/PAL and 16:9/4:3 move into the standby row's first two
 * columns, and the two sub-captions sit left-aligned just right of PAL without colons. Below it,
 * the choices move to the third and fourth standby columns and the sub-captions sit right-aligned
 * just left of NTSC with their colons. OnInitPage keeps the template texts, OnFontsSet reruns the
 * arrangement, GetHoverText picks help by the same version, and OnCtlColor paints the sub-captions
 * in the model colour.
 */
#include "pages/ri16/CDlgFrameA1.h"

#include "pages_ids.h"
#include "platform/CDC.h"
#include "pages/frames/PageTools.h"

namespace {

// The hardware version from which the newer layout and help apply; both ArrangeByFirmware and
// GetHoverText compare with >=.
constexpr INT64 kHardwareV3 = 3000;
constexpr int kSubCaptionGap = 2;  // pixels between a right-aligned sub-caption and "NTSC"

// The two sub-captions get the small font and their own help, but are not in arrCaptions.
SettingsPageConfig Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsBasic;
  c.nHoverTimerId = 1;
  c.nHitTest = kCaptionVisibleOnly;
  c.arrCaptions = {IDC_R16_SYNC_CAPTION,    IDC_R16_STAMP_CAPTION,      IDC_R16_PONDELAY_CAPTION,
                   IDC_R16_STANDBY_CAPTION, IDC_R16_AUTOREC_CAPTION,    IDC_R16_USBCHARGE_CAPTION,
                   IDC_R16_MOTION_CAPTION,  IDC_R16_MOTIONSENS_CAPTION, IDC_R16_MOTIONTIME_CAPTION,
                   IDC_R16_TVOUT_CAPTION};
  c.arrFonts = {{IDC_R16_TVOUT_DISPLAY_MODE, kPageFontSmall}, {IDC_R16_TVOUT_ASPECT_RATIO, kPageFontSmall}};
  c.arrHover = {
      {IDC_R16_SYNC_CAPTION, IDS_HELP_SYNC},
      {IDC_R16_STAMP_CAPTION, IDS_HELP_R16_STAMP},
      {IDC_R16_PONDELAY_CAPTION, IDS_HELP_POWER_ON_DELAY},
      {IDC_R16_STANDBY_CAPTION, IDS_HELP_R16_STANDBY},
      {IDC_R16_AUTOREC_CAPTION, IDS_HELP_R16_AUTO_RECORD},
      {IDC_R16_USBCHARGE_CAPTION, IDS_HELP_USB_CHARGE},
      {IDC_R16_TVOUT_CAPTION, IDS_HELP_TV_OUT},
      {IDC_R16_TVOUT_DISPLAY_MODE, IDS_HELP_TV_STANDARD},
      {IDC_R16_TVOUT_ASPECT_RATIO, IDS_HELP_TV_RATIO},
      {IDC_R16_MOTION_CAPTION, IDS_HELP_R16_MOTION},
      {IDC_R16_MOTIONSENS_CAPTION, IDS_HELP_MOTION_SENS},
      {IDC_R16_MOTIONTIME_CAPTION, IDS_HELP_MOTION_TIMEOUT},
  };
  return c;
}

// Returns the control's window rectangle in the page's client coordinates, as MoveWindow expects
// for a child window.
RECT ClientRectOf(CWnd& page, int nId) {
  RECT rc = {};
  ::GetWindowRect(::GetDlgItem(page.m_hWnd, nId), &rc);
  page.ScreenToClient(&rc);
  return rc;
}

// Keeps the top, width and height from rc; only the left edge changes.
void MoveLeftTo(CWnd& page, int nId, const RECT& rc, int nLeft) {
  ::MoveWindow(::GetDlgItem(page.m_hWnd, nId), nLeft, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
}

// Only the alignment bit changes; the frame is not recalculated.
void SetRightAligned(HWND h, bool bRight) {
  LONG_PTR style = ::GetWindowLongPtrW(h, GWL_STYLE);
  style = bRight ? (style | SS_RIGHT) : (style & ~static_cast<LONG_PTR>(SS_RIGHT));
  ::SetWindowLongPtrW(h, GWL_STYLE, style);
}

// Removes every colon, so "Mode:" becomes "Mode". Used for the sub-captions in the newer layout.
CString WithoutColons(CString s) {
  s.Remove(L':');
  return s;
}

}  // namespace

CDlgFrameA1::CDlgFrameA1(const PageContext& ctx) : CTrackedPage(ctx, IDD_R16_BASIC, Config()) {}

const MessageMap* CDlgFrameA1::GetMessageMap() const {
  static const MessageMap map(CTrackedPage::GetMessageMap(), {msg::CtlColor(&CDlgFrameA1::OnCtlColor)});
  return &map;
}

// Saved once so every arrangement starts from the template texts. The newer layout removes the
// colons from the controls, so reading the controls back would lose them.
void CDlgFrameA1::OnInitPage() {
  m_strDisplayModeText = ItemText(IDC_R16_TVOUT_DISPLAY_MODE);
  m_strAspectRatioText = ItemText(IDC_R16_TVOUT_ASPECT_RATIO);
}

// Each time the fonts are applied, the arrangement runs again.
void CDlgFrameA1::OnFontsSet() { ArrangeByFirmware(); }

void CDlgFrameA1::ArrangeByFirmware() {
  // Returns when there is no window yet, since there is nothing to move.
  if (!m_hWnd) return;
  const bool bNew = HardwareVersion() >= kHardwareV3;
  const RECT rcOff = ClientRectOf(*this, IDC_R16_STANDBY_OFF);
  const RECT rc30 = ClientRectOf(*this, IDC_R16_STANDBY_30_SECS);
  const RECT rc1 = ClientRectOf(*this, IDC_R16_STANDBY_1_MIN);
  const RECT rc2 = ClientRectOf(*this, IDC_R16_STANDBY_2_MINS);
  const RECT rcNtsc = ClientRectOf(*this, IDC_R16_TVOUT_NTSC);
  const RECT rcPal = ClientRectOf(*this, IDC_R16_TVOUT_PAL);
  const RECT rcMode = ClientRectOf(*this, IDC_R16_TVOUT_DISPLAY_MODE);
  const RECT rcRatio = ClientRectOf(*this, IDC_R16_TVOUT_ASPECT_RATIO);

  // On old hardware, NTSC goes to the 1-minute choice's left and PAL to the 2-minute one; on new
  // hardware they go to Off and 30 seconds. The standby choices never move and the widths never
  // change, so a second run gives the same layout.
  const int nNtscLeft = bNew ? rcOff.left : rc1.left;
  const int nPalLeft = bNew ? rc30.left : rc2.left;
  const int nPalRight = nPalLeft + (rcPal.right - rcPal.left);
  // For example, NTSC at left 120 gives a right edge of 118 for the right-aligned sub-captions,
  // which then start at 118 minus their own width.
  const int nSubRight = nNtscLeft - kSubCaptionGap;

  // The separate Off choice is shown only on older hardware.
  ShowIds({IDC_R16_TVOUT_OFF}, bNew ? SW_HIDE : SW_SHOW);
  const int subCaptions[] = {IDC_R16_TVOUT_DISPLAY_MODE, IDC_R16_TVOUT_ASPECT_RATIO};
  const CString* texts[] = {&m_strDisplayModeText, &m_strAspectRatioText};
  for (int i = 0; i < 2; ++i) {
    HWND h = ::GetDlgItem(m_hWnd, subCaptions[i]);
    SetRightAligned(h, !bNew);
    ::SetWindowTextW(h, bNew ? WithoutColons(*texts[i]) : *texts[i]);
  }

  MoveLeftTo(*this, IDC_R16_TVOUT_NTSC, rcNtsc, nNtscLeft);
  MoveLeftTo(*this, IDC_R16_TVOUT_PAL, rcPal, nPalLeft);
  // The aspect choices take the same two columns as NTSC and PAL.
  MoveLeftTo(*this, IDC_R16_TVOUT_16_9, ClientRectOf(*this, IDC_R16_TVOUT_16_9), nNtscLeft);
  MoveLeftTo(*this, IDC_R16_TVOUT_4_3, ClientRectOf(*this, IDC_R16_TVOUT_4_3), nPalLeft);
  // In the new layout the sub-captions start where PAL ends; in the old layout they end
  // kSubCaptionGap to the left of NTSC.
  MoveLeftTo(*this, IDC_R16_TVOUT_DISPLAY_MODE, rcMode, bNew ? nPalRight : nSubRight - (rcMode.right - rcMode.left));
  MoveLeftTo(*this, IDC_R16_TVOUT_ASPECT_RATIO, rcRatio, bNew ? nPalRight : nSubRight - (rcRatio.right - rcRatio.left));
}

// Three captions get help that depends on the version, and all others go to the base table. For
// example, USB charge below v3 appends the HW3 note, while TV out at v3 joins the general text and
// the HW3 text.
CString CDlgFrameA1::GetHoverText(const HoverEntry& entry) {
  const bool bV3 = HardwareVersion() >= kHardwareV3;
  switch (entry.nCtrlId) {
    case IDC_R16_USBCHARGE_CAPTION:
      return pages::LoadText(IDS_HELP_USB_CHARGE) + (bV3 ? CString() : pages::LoadText(IDS_HELP_R16_USB_HW3));
    case IDC_R16_TVOUT_CAPTION:
      return bV3 ? pages::LoadText(IDS_HELP_TV_OUT) + pages::LoadText(IDS_HELP_R16_TV_OUT_HW3)
                 : pages::LoadText(IDS_HELP_R16_TV_OUT_OLD);
    case IDC_R16_MOTION_CAPTION:
      return pages::LoadText(bV3 ? IDS_HELP_R16_MOTION : IDS_HELP_R16_MOTION_TV);
  }
  return CTrackedPage::GetHoverText(entry);
}

// Takes the base brush and colours first. Only when the camera info, the window and the colour
// pointer are all present do the two sub-captions get the model colour as their text colour.
HBRUSH CDlgFrameA1::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH hbr = CTrackedPage::OnCtlColor(pDC, pWnd, nCtlColor);
  if (m_pCameraInfo && pWnd && m_pModelColor) {
    const int nId = ::GetDlgCtrlID(pWnd->m_hWnd);
    if (nId == IDC_R16_TVOUT_DISPLAY_MODE || nId == IDC_R16_TVOUT_ASPECT_RATIO) pDC->SetTextColor(*m_pModelColor);
  }
  return hbr;
}
