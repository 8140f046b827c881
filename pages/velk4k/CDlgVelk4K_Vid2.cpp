/*
 * Shows the further settings of one Velk 4K video mode. It also keeps a small panel beside the
 * stabiliser's "On" button that names the lens correction. Vid2Config sets up the captions and the
 * hover help, and the AE Mode slider is driven through the velk4kae functions. The panel is an
 * m_wndInfo tip window. SetLensCorrectionInfo sets its text, UpdateLensInfoPanel builds and places
 * it, and OnShowWindow and OnMainDlgMoveSize show, hide or move it, using the offsets
 * UpdateLensInfoPanel stores. The help texts for several captions depend on the camera's firmware
 * version.
 */
#include "pages/velk4k/CDlgVelk4K_Vid2.h"

#include "pages_ids.h"
#include "platform/CDataExchange.h"
#include "pages/velk4k/Velk4KHelp.h"
#include "pages/velk4k/Velk4KAEMode.h"

namespace {

// Caption layout and hover help for the page. GetHoverText below builds its own text for the
// low-light, slow-motion, LDC, LDC mark, EIS and gyro ids instead of passing those entries to the
// base.
SettingsPageConfig Vid2Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsVideoPlus;
  c.nHoverTimerId = 1;
  c.nHitTest = kCaptionLowered | kCaptionVisibleOnly | kCaptionNarrowButton;
  c.arrCaptions = {IDC_4K_MOTION_CAPTION, IDC_4K_SENS_CAPTION, IDC_4K_TIMEOUT_CAPTION, IDC_4K_LOWLIGHT_CAPTION,
                   IDC_4K_VTL_CAPTION,    IDC_4K_AE_CAPTION,   IDC_4K_SLOMO_CAPTION,   IDC_4K_GYRO_CAPTION,
                   IDC_4K_LDC_CAPTION,    IDC_4K_EIS_CAPTION};
  c.arrHover = {
      {IDC_4K_MOTION_CAPTION, IDS_4K_HELP_MOTION, IDS_4K_HELP_MOTION_VIDEO},
      {IDC_4K_SENS_CAPTION, IDS_HELP_MOTION_SENS},
      {IDC_4K_TIMEOUT_CAPTION, IDS_4K_HELP_MOTION_TIMEOUT, IDS_4K_HELP_MOTION_ONLY},
      {IDC_4K_LOWLIGHT_CAPTION, IDS_4K_HELP_LOWLIGHT},
      {IDC_4K_VTL_CAPTION, IDS_HELP_VIDEO_TL, IDS_4K_HELP_VIDEO_TL_SPEED},
      {IDC_4K_AE_CAPTION, 0},
      {IDC_4K_SLOMO_CAPTION, IDS_4K_HELP_SLOMO},
      {IDC_4K_LDC_CAPTION, IDS_4K_HELP_LDC},
      {IDC_4K_LDC_MARK, 0, 0, 0, 0, nullptr, TRUE},
      {IDC_4K_EIS_CAPTION, IDS_4K_HELP_EIS},
      {IDC_4K_GYRO_CAPTION, IDS_4K_HELP_GYRO, IDS_4K_HELP_GYRO_RATES},
  };
  return c;
}

// Indexed by nKind - 1 in SetLensCorrectionInfo and walked from the last entry to the first in
// FindHoverTip, so the order must stay that of kinds 1 to 4.
const UINT kLensTexts[] = {IDS_4K_LENS_RECTILINEAR, IDS_4K_LENS_REDUCED, IDS_4K_LENS_PINCUSHION, IDS_4K_LENS_FISHEYE};
// The panel stays hidden while the text is shorter than this. " ... " has exactly 5 characters, so
// kind 9 still shows, and an empty text always hides it.
constexpr int kLensInfoMinLength = 5;

// Puts the picture right after the caption's text, level with the caption's top.
void PlaceAfterText(CWnd* pCaption, CWnd* pPicture) {
  // Nothing is placed when either control is absent.
  if (!pCaption || !pPicture) return;
  CString strText;
  pCaption->GetWindowText(strText);
  // Measures in the caption's own font, selected into the DC and restored afterwards; the DC's
  // default font would give another width.
  HDC hdc = ::GetDC(pCaption->m_hWnd);
  HGDIOBJ hOld = ::SelectObject(hdc, reinterpret_cast<HGDIOBJ>(pCaption->SendMessage(WM_GETFONT)));
  // The width of "--" in the same font serves as the gap between the text and the picture.
  SIZE text = {}, gap = {};
  ::GetTextExtentPoint32W(hdc, strText.GetString(), strText.GetLength(), &text);
  ::GetTextExtentPoint32W(hdc, L"--", 2, &gap);
  ::SelectObject(hdc, hOld);
  ::ReleaseDC(pCaption->m_hWnd, hdc);
  CWnd* pPage = pCaption->GetParent();
  RECT rcCaption, rcPicture;
  pCaption->GetWindowRect(&rcCaption);
  pPicture->GetWindowRect(&rcPicture);
  // Only the caption's rectangle is converted, because SetWindowPos on a child takes its parent's
  // client coordinates. For example, caption left 10, text width 60 and gap 8 put the picture at x
  // 78.
  pPage->ScreenToClient(&rcCaption);
  ::SetWindowPos(pPicture->m_hWnd, nullptr, rcCaption.left + text.cx + gap.cx, rcCaption.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  pPicture->Invalidate();
}

}  // namespace

// The ids listed after the configuration are the page's option buttons, handed to CVelkPage.
CDlgVelk4K_Vid2::CDlgVelk4K_Vid2(const PageContext& ctx)
    : CVelkPage(ctx, IDD_VELK4K_VID2, Vid2Config(),
                {IDC_4K_LOWLIGHT_OFF, IDC_4K_LOWLIGHT_ON, IDC_4K_SLOMO_OFF,   IDC_4K_SLOMO_ON,   IDC_4K_MOTION_OFF,
                 IDC_4K_MOTION_ON,    IDC_4K_SENS_HIGH,   IDC_4K_SENS_NORMAL, IDC_4K_SENS_LOW,   IDC_4K_TIMEOUT_5S,
                 IDC_4K_TIMEOUT_15S,  IDC_4K_TIMEOUT_30S, IDC_4K_TIMEOUT_60S, IDC_4K_VTL_OFF,    IDC_4K_VTL_1S,
                 IDC_4K_VTL_3S,       IDC_4K_VTL_5S,      IDC_4K_VTL_10S,     IDC_4K_VTL_30S,    IDC_4K_VTL_1M,
                 IDC_4K_EIS_OFF,      IDC_4K_EIS_ON,      IDC_4K_LDC_DISABLE, IDC_4K_LDC_ENABLE, IDC_4K_GYRO_OFF,
                 IDC_4K_GYRO_ON}) {}

const MessageMap* CDlgVelk4K_Vid2::GetMessageMap() const {
  // Built once on first use and chained to the base map. Static clicks between IDC_4K_AE_M20 and
  // IDC_4K_AE_P10 go to OnTickLabel, which ignores any id that is not a tick label.
  static const MessageMap map(
      CVelkPage::GetMessageMap(),
      {msg::Message<WM_SHOWTOOLTIPS_CHANGED>(&CDlgVelk4K_Vid2::OnShowToolTipsChanged),
       msg::Message<WM_PAGE_FOCUS>(&CDlgVelk4K_Vid2::OnPageFocus),
       msg::Message<WM_MAINDLG_MOVESIZE>(&CDlgVelk4K_Vid2::OnMainDlgMoveSize),
       msg::ShowWindow(&CDlgVelk4K_Vid2::OnShowWindow),
       msg::ControlRange(STN_CLICKED, IDC_4K_AE_M20, IDC_4K_AE_P10, &CDlgVelk4K_Vid2::OnTickLabel)});
  return &map;
}

void CDlgVelk4K_Vid2::OnInitPage() {
  // The scale is set from the firmware before InitSlider puts the slider at position 0.
  SetAEModeScale();
  velk4kae::InitSlider(*this);
  m_wndInfo.Create(this);
  m_wndInfo.m_nTipStyle = CTipWnd::TIP_NOEDGE | CTipWnd::TIP_NOOFFSET | CTipWnd::TIP_COMPACT;
  m_wndInfo.m_pClampWnd = this;
  // The panel stays hidden until SetLensCorrectionInfo gives it text.
  m_strLensInfo.Empty();
}

void CDlgVelk4K_Vid2::OnFontsSet() {
  // The caption's text width depends on the fonts just set, so the mark is placed after it again,
  // and the bold tick label is chosen anew.
  PlaceAfterText(GetDlgItem(IDC_4K_LDC_CAPTION), GetDlgItem(IDC_4K_LDC_MARK));
  ShowScrollValues();
}

// The firmware version is read on each call, so the range follows the current camera.
void CDlgVelk4K_Vid2::SetAEModeScale() { velk4kae::SetAEModeScale(*this, GetFirmwareVersion()); }

void CDlgVelk4K_Vid2::ShowScrollValues(CSliderCtrl*, int) {
  // The engine may call this before the page window exists; the slider arguments are not used.
  if (m_hWnd) velk4kae::ShowScrollValues(*this, m_pFont, m_pFontBold);
}

void CDlgVelk4K_Vid2::OnTickLabel(UINT nId) { velk4kae::OnTickLabel(*this, nId); }

LRESULT CDlgVelk4K_Vid2::OnPageFocus(WPARAM wParam, LPARAM lParam) {
  // The slider scale is rebuilt from the current firmware each time the page takes focus, before
  // the base handles the focus.
  SetAEModeScale();
  return CSettingsPage::OnPageFocus(wParam, lParam);
}

// For example, nKind 2 loads kLensTexts[1], 9 sets " ... ", and 0 or 5 leave the text empty, which
// hides the panel.
void CDlgVelk4K_Vid2::SetLensCorrectionInfo(int nKind) {
  m_strLensInfo.Empty();
  if (nKind >= 1 && nKind <= 4)
    m_strLensInfo.LoadString(kLensTexts[nKind - 1]);
  else if (nKind == 9)
    m_strLensInfo = L" ... ";
  // While the page is hidden only the text is stored; OnShowWindow shows it later.
  if (m_hWnd && IsWindowVisible()) UpdateLensInfoPanel(FALSE);
}

POINT CDlgVelk4K_Vid2::InfoAnchor() const {
  RECT rc = {};
  ::GetWindowRect(::GetDlgItem(m_hWnd, IDC_4K_EIS_ON), &rc);
  // If the button is absent GetWindowRect fails and rc keeps its zeros, so the anchor is (0, 0).
  return {rc.right, rc.top};
}

void CDlgVelk4K_Vid2::UpdateLensInfoPanel(BOOL bForce) {
  // Nothing happens until OnInitPage has created the panel.
  if (!m_wndInfo.m_hWnd) return;
  // bForce lets OnShowWindow show the panel while the page is not yet visible.
  if (m_strLensInfo.GetLength() < kLensInfoMinLength || (!IsWindowVisible() && !bForce)) {
    m_wndInfo.HideTip();
    return;
  }
  POINT pt = InfoAnchor();
  // ShowTip gets the anchor in the page's client coordinates.
  ScreenToClient(&pt);
  if (m_pFontSmall) {
    // The font is recorded in m_lfInfo so OnMainDlgMoveSize can tell when the small font's height
    // has changed.
    m_pFontSmall->GetLogFont(&m_lfInfo);
    m_wndInfo.m_fontTip.DeleteObject();
    m_wndInfo.m_fontTip.CreateFontIndirect(&m_lfInfo);
  }
  m_wndInfo.ShowTip(m_strLensInfo, 0, FALSE, pt.x, pt.y);
  m_wndInfo.SetBkColor(::GetSysColor(COLOR_3DFACE));
  RECT rc;
  m_wndInfo.GetWindowRect(&rc);
  ScreenToClient(&rc);
  // The offsets from the panel's top-left corner to the anchor are kept, so a move can place the
  // panel again without rebuilding it.
  m_nInfoDx = pt.x - rc.left;
  m_nInfoDy = pt.y - rc.top;
}

void CDlgVelk4K_Vid2::OnShowWindow(BOOL bShow, UINT nStatus) {
  // The base runs first; the panel is then shown or hidden along with the page.
  CVelkPage::OnShowWindow(bShow, nStatus);
  // The page is not visible yet while it is being shown.
  if (bShow)
    UpdateLensInfoPanel(TRUE);
  else if (m_wndInfo.m_hWnd)
    m_wndInfo.HideTip();
}

LRESULT CDlgVelk4K_Vid2::OnMainDlgMoveSize(WPARAM, LPARAM) {
  LOGFONTW lf = {};
  if (m_pFontSmall) m_pFontSmall->GetLogFont(&lf);
  // A different font height needs a full rebuild. UpdateLensInfoPanel also hides the panel if the
  // page is not visible.
  if (lf.lfHeight != m_lfInfo.lfHeight) {
    UpdateLensInfoPanel(FALSE);
    return 0;
  }
  // Otherwise the panel keeps its size and is moved so that it sits at the same offsets from the
  // new anchor.
  if (!m_wndInfo.m_hWnd) return 0;
  const POINT pt = InfoAnchor();
  RECT rc;
  m_wndInfo.GetWindowRect(&rc);
  ::SetWindowPos(m_wndInfo.m_hWnd, nullptr, pt.x - m_nInfoDx, pt.y - m_nInfoDy, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return 0;
}

CString CDlgVelk4K_Vid2::GetHoverText(const HoverEntry& entry) {
  using namespace velk4khelp;
  // A firmware value of 0 is below every threshold, except in the EIS case, which treats it like
  // new firmware.
  const long long fw = GetFirmwareVersion();
  switch (entry.nCtrlId) {
    case IDC_4K_LOWLIGHT_CAPTION:
      return Join({IDS_4K_HELP_LOWLIGHT, IDS_4K_HELP_LOWLIGHT_RATES, IDS_4K_HELP_LOWLIGHT_EIS});
    case IDC_4K_SLOMO_CAPTION:
      return Join({fw >= kFirmware2508 ? IDS_4K_HELP_SLOMO_LATE : IDS_4K_HELP_SLOMO, IDS_4K_HELP_SLOMO_SPEED});
    case IDC_4K_LDC_CAPTION:
      return Join({IDS_4K_HELP_LDC, IDS_4K_HELP_LDC_FISHEYE, IDS_4K_HELP_LDC_WHEN});
    case IDC_4K_LDC_MARK: {
      // The note names the other video mode.
      CString strText =
          Join({IsChecked(IDC_4K_LDC_DISABLE) == BST_CHECKED ? IDS_4K_HELP_LDC_GLOBAL_OFF : IDS_4K_HELP_LDC_GLOBAL_ON});
      // "$" becomes "2" on the page set as m_pVideo1Page and "1" on any other page.
      strText.Replace(L"$", m_pVideo1Page == this ? L"2" : L"1");
      return strText;
    }
    case IDC_4K_EIS_CAPTION:
      // For example, a version above 0 but below kFirmware2048 gets the early EIS notes. Version 0
      // falls through to the second text with IDS_4K_HELP_EIS_WHEN.
      if (fw != 0 && fw < kFirmware2048)
        return Join({IDS_4K_HELP_EIS, IDS_4K_HELP_EIS_EARLY, IDS_4K_HELP_EIS_4K, IDS_4K_HELP_EIS_LDC});
      return Join({IDS_4K_HELP_EIS, IDS_4K_HELP_EIS_SIZES,
                   fw < kFirmware2508 ? IDS_4K_HELP_EIS_WHEN : IDS_4K_HELP_EIS_WHEN_LATE});
    case IDC_4K_GYRO_CAPTION:
      // Below kFirmware2508 the gyro help ends with the firmware-needed note carrying the version
      // string; from that version on it ends with IDS_4K_HELP_GYRO_WHEN.
      return Join({IDS_4K_HELP_GYRO, IDS_4K_HELP_GYRO_RATES}) +
             (fw < kFirmware2508 ? WithVersion(IDS_HELP_NEEDS_FIRMWARE, L"2.0.5.8") : Join({IDS_4K_HELP_GYRO_WHEN}));
  }
  // Every other id gets the base class's text.
  return CVelkPage::GetHoverText(entry);
}

BOOL CDlgVelk4K_Vid2::FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) {
  // Over the visible lens panel, with tooltips on, the tip lists all four corrections. They come
  // from the last entry of kLensTexts to the first, each after the bullet text.
  if (IsShowToolTips() && m_wndInfo.m_hWnd && m_wndInfo.IsWindowVisible()) {
    m_wndInfo.GetWindowRect(&rcHit);
    if (::PtInRect(&rcHit, ptScreen)) {
      strText.LoadString(IDS_4K_HELP_LENS_INFO);
      for (int i = 3; i >= 0; --i) {
        CString strBullet, strKind;
        strBullet.LoadString(IDS_4K_HELP_LENS_BULLET);
        strKind.LoadString(kLensTexts[i]);
        strText += strBullet + strKind;
      }
      return TRUE;
    }
  }
  // Elsewhere the base class looks for a caption under the point.
  return CVelkPage::FindHoverTip(ptScreen, rcHit, strText);
}
