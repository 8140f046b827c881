/*
 * Runs an image settings page: four signed value rows (SHARP, EXPOSURE, SATURATION, CONTRAST),
 * each with a slider, a spin-buddied edit, a value label and three clickable stops, plus a colour
 * slider with eight stops and a white-balance slider with nine. ShowScrollValues is the one
 * refresh path: scrolling, showing the page, font changes, typing and label clicks all move a
 * slider and then call it. White-balance stops 6 to 8 are the custom sets, and there the read-only
 * gain edits show the engine-written gain arrays. bLockRow adds the lock switches to the captions,
 * hover rows and buttons.
 */
#include "pages/velk/CVelkImagePage.h"

#include <commctrl.h>

#include "pages_ids.h"
#include "platform/CDataExchange.h"
#include "platform/CScrollBar.h"
#include "pages/frames/AdvancedPageRows.h"
#include "pages/frames/DigitsToInt.h"

using advrows::ValueRow;

namespace {

// Range shared by the four value sliders, spins and edits; the three stops sit at -128, 0 and 127.
constexpr int kValueMin = -128;
constexpr int kValueMax = 127;
// Indices into m_sliders, after the four value rows.
constexpr int kColorSlider = 4;
constexpr int kWbSlider = 5;
// White-balance position 6 is custom set 1, so positions 6, 7 and 8 read the gain arrays at 0, 1
// and 2.
constexpr int kFirstCustom = 6;

// In the order ShowScrollValues brings them in line.
const ValueRow kValueRows[4] = {
    {IDC_V2_SHARP_CAPTION,
     IDC_V2_SHARP_SLIDER,
     IDC_V2_SHARP_EDIT,
     IDC_V2_SHARP_SPIN,
     IDC_V2_SHARP_VALUE,
     IDC_V2_SHARP_RANGE,
     {IDC_V2_SHARP_STOP_MIN, IDC_V2_SHARP_STOP_MID, IDC_V2_SHARP_STOP_MAX}},
    {IDC_V2_EXPOSURE_CAPTION,
     IDC_V2_EXPOSURE_SLIDER,
     IDC_V2_EXPOSURE_EDIT,
     IDC_V2_EXPOSURE_SPIN,
     IDC_V2_EXPOSURE_VALUE,
     IDC_V2_EXPOSURE_RANGE,
     {IDC_V2_EXPOSURE_STOP_MIN, IDC_V2_EXPOSURE_STOP_MID, IDC_V2_EXPOSURE_STOP_MAX}},
    {IDC_V2_SATURATION_CAPTION,
     IDC_V2_SATURATION_SLIDER,
     IDC_V2_SATURATION_EDIT,
     IDC_V2_SATURATION_SPIN,
     IDC_V2_SATURATION_VALUE,
     IDC_V2_SATURATION_RANGE,
     {IDC_V2_SATURATION_STOP_MIN, IDC_V2_SATURATION_STOP_MID, IDC_V2_SATURATION_STOP_MAX}},
    {IDC_V2_CONTRAST_CAPTION,
     IDC_V2_CONTRAST_SLIDER,
     IDC_V2_CONTRAST_EDIT,
     IDC_V2_CONTRAST_SPIN,
     IDC_V2_CONTRAST_VALUE,
     IDC_V2_CONTRAST_RANGE,
     {IDC_V2_CONTRAST_STOP_MIN, IDC_V2_CONTRAST_STOP_MID, IDC_V2_CONTRAST_STOP_MAX}},
};
// Slider position of the min, mid and max stop label of every value row.
const int kStopPositions[3] = {kValueMin, 0, kValueMax};

const int kColorStops[8] = {IDC_V2_COLOR_STOP0, IDC_V2_COLOR_STOP1, IDC_V2_COLOR_STOP2, IDC_V2_COLOR_STOP3,
                            IDC_V2_COLOR_STOP4, IDC_V2_COLOR_STOP5, IDC_V2_COLOR_STOP6, IDC_V2_COLOR_STOP7};
const int kWbStops[9] = {IDC_V2_WB_STOP0, IDC_V2_WB_STOP1, IDC_V2_WB_STOP2, IDC_V2_WB_STOP3, IDC_V2_WB_STOP4,
                         IDC_V2_WB_STOP5, IDC_V2_WB_STOP6, IDC_V2_WB_STOP7, IDC_V2_WB_STOP8};
const int kGainEdits[3] = {IDC_V2_GAIN_RED_EDIT, IDC_V2_GAIN_GREEN_EDIT, IDC_V2_GAIN_BLUE_EDIT};
const int kGainCaptions[3] = {IDC_V2_GAIN_RED_CAPTION, IDC_V2_GAIN_GREEN_CAPTION, IDC_V2_GAIN_BLUE_CAPTION};
const int kRangeLabels[4] = {IDC_V2_SHARP_RANGE, IDC_V2_EXPOSURE_RANGE, IDC_V2_SATURATION_RANGE, IDC_V2_CONTRAST_RANGE};
// Order matches m_sliders; the first four also match kValueRows.
const int kSliderIds[6] = {IDC_V2_SHARP_SLIDER,    IDC_V2_EXPOSURE_SLIDER, IDC_V2_SATURATION_SLIDER,
                           IDC_V2_CONTRAST_SLIDER, IDC_V2_COLOR_SLIDER,    IDC_V2_WB_SLIDER};

// Range labels get the small font. With bLockRow the lock caption and two lock hover rows are
// added.
SettingsPageConfig ImageConfig(bool bLockRow) {
  SettingsPageConfig c;
  c.nFonts = kPageFontsVideoPlus;
  c.nHoverTimerId = 3;
  c.nHitTest = kCaptionVisibleOnly;
  c.arrCaptions = {IDC_V2_SHARP_CAPTION, IDC_V2_EXPOSURE_CAPTION, IDC_V2_CONTRAST_CAPTION, IDC_V2_SATURATION_CAPTION,
                   IDC_V2_COLOR_CAPTION, IDC_V2_WB_CAPTION,       IDC_V2_METERING_CAPTION};
  if (bLockRow) c.arrCaptions.push_back(IDC_V2_LOCK_CAPTION);
  for (int nId : kRangeLabels) c.arrFonts.push_back({nId, kPageFontSmall});
  if (bLockRow) {
    c.arrHover.push_back({IDC_V2_LOCK_EXPOSURE, IDS_V2_HELP_LOCK_EXPOSURE, 0, 0, 0, nullptr, TRUE});
    c.arrHover.push_back({IDC_V2_LOCK_WB, IDS_V2_HELP_LOCK_WB, 0, 0, 0, nullptr, TRUE});
  }
  c.arrHover.push_back({IDC_V2_METERING_CAPTION, IDS_HELP_METERING});
  return c;
}

std::vector<int> ImageButtons(bool bLockRow) {
  std::vector<int> ids = {IDC_V2_METERING_CENTER,  IDC_V2_METERING_MULTI, IDC_V2_METERING_SPOT,
                          IDC_V2_METERING_UPPER,   IDC_V2_METERING_LOWER, IDC_V2_METERING_HIGHLIGHT,
                          IDC_V2_METERING_LOWLIGHT};
  // The lock switches go before the metering buttons.
  if (bLockRow) ids.insert(ids.begin(), {IDC_V2_LOCK_EXPOSURE, IDC_V2_LOCK_WB});
  return ids;
}

CString Number(int n) {
  CString s;
  s.Format(L"%d", n);
  return s;
}

}  // namespace

CVelkImagePage::CVelkImagePage(const PageContext& ctx, UINT nIdTemplate, bool bLockRow)
    : CVelkPage(ctx, nIdTemplate, ImageConfig(bLockRow), ImageButtons(bLockRow)), m_bLockRow(bLockRow) {}

const MessageMap* CVelkImagePage::GetMessageMap() const {
  static const MessageMap map(CVelkPage::GetMessageMap(),
                              {
                                  msg::VScroll(&CVelkImagePage::OnScroll),
                                  msg::HScroll(&CVelkImagePage::OnScroll),
                                  msg::ShowWindow(&CVelkImagePage::OnShowWindow),
                                  msg::MouseMove(&CVelkImagePage::OnMouseMove),
                                  msg::ControlRange(STN_CLICKED, 1100, 1700, &CVelkImagePage::OnClickLabel),
                                  msg::ControlRange(EN_CHANGE, 1550, 1570, &CVelkImagePage::OnChangeValueEdit),
                              });
  return &map;
}

void CVelkImagePage::DoDataExchange(CDataExchange* pDX) {
  CVelkPage::DoDataExchange(pDX);
  for (int i = 0; i < 6; ++i) DDX_Control(pDX, kSliderIds[i], m_sliders[i]);
  for (int i = 0; i < 4; ++i) {
    DDX_Control(pDX, kValueRows[i].nEdit, m_edits[i]);
    DDX_Control(pDX, kValueRows[i].nSpin, m_spins[i]);
  }
  // m_labels gets the 4 value labels, then 12 row stops, 8 colour stops and 9 white-balance stops:
  // 33, the array's size.
  int n = 0;
  for (const ValueRow& r : kValueRows) DDX_Control(pDX, r.nValue, m_labels[n++]);
  for (const ValueRow& r : kValueRows)
    for (int nId : r.nStops) DDX_Control(pDX, nId, m_labels[n++]);
  for (int nId : kColorStops) DDX_Control(pDX, nId, m_labels[n++]);
  for (int nId : kWbStops) DDX_Control(pDX, nId, m_labels[n++]);
}

void CVelkImagePage::OnInitPage() {
  for (int nId : kRangeLabels) {
    CWnd* p = GetDlgItem(nId);
    RECT rc;
    p->GetWindowRect(&rc);
    ScreenToClient(&rc);
    // Each range label moves down 4 pixels and loses 2 in height.
    p->MoveWindow(rc.left, rc.top + 4, rc.right - rc.left, rc.bottom - rc.top - 2, TRUE);
  }
  for (const ValueRow& r : kValueRows) SetDlgItemText(r.nValue, L"");
  for (int i = 0; i < 4; ++i) {
    m_sliders[i].SetRange(kValueMin, kValueMax);
    m_sliders[i].SetPos(0);
    m_sliders[i].SetTicFreq(1);
    // One tick per value; a page step moves 16.
    m_sliders[i].SetPageSize(16);
    m_spins[i].SetBuddy(&m_edits[i]);
    m_spins[i].SetRange32(kValueMin, kValueMax);
    m_edits[i].m_bDecimal = m_edits[i].m_bAllowSign = m_edits[i].m_bLeadingZero = 1;
    m_edits[i].m_nMaxLength = 3;
    m_edits[i].m_nMinValue = kValueMin;
    m_edits[i].m_nMaxValue = kValueMax;
  }
  // Colour runs 0 to 7 and starts at 7; white balance runs 0 to 8 and starts at 0.
  const int anStart[2][2] = {{7, 4}, {8, 0}};  // range end and start position: colour, white balance
  for (int i = 0; i < 2; ++i) {
    CSliderCtrl& slider = m_sliders[kColorSlider + i];
    slider.SetRange(0, anStart[i][0]);
    slider.SetPos(anStart[i][1]);
    slider.SetTicFreq(1);
    slider.SetPageSize(1);
  }
}

// Stops switch between bold and normal font, so a new font set needs a full refresh.
void CVelkImagePage::OnFontsSet() { ShowScrollValues(nullptr); }

// Bolds the stop at nPos and puts the normal font on the rest; a null font sends a null handle,
// which selects the system font.
void CVelkImagePage::ShowStops(const int* pStops, int nStops, int nPos) {
  for (int k = 0; k < nStops; ++k) {
    CFont* pFont = k == nPos ? m_pFontBold : m_pFont;
    GetDlgItem(pStops[k])->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->GetSafeHandle() : nullptr),
                                       TRUE);
  }
}

// Does nothing before the window exists. m_bSettingSpin brackets each value row so the EN_CHANGE
// it causes is ignored by OnChangeValueEdit instead of feeding back into the slider.
void CVelkImagePage::ShowScrollValues(CWnd* pSlider) {
  if (!m_hWnd) return;
  const HWND hSlider = pSlider ? pSlider->m_hWnd : nullptr;
  // Null matches every slider; a window that is none of the six matches none and refreshes
  // nothing.
  auto handles = [&](int i) { return !pSlider || hSlider == m_sliders[i].m_hWnd; };
  for (int i = 0; i < 4; ++i) {
    if (!handles(i)) continue;
    m_bSettingSpin = TRUE;
    advrows::ShowValueRow(*this, kValueRows[i], kStopPositions, m_pFont, m_pFontBold);
    m_bSettingSpin = FALSE;
  }
  if (handles(kColorSlider)) ShowStops(kColorStops, 8, m_sliders[kColorSlider].GetPos());
  if (handles(kWbSlider)) ShowWhiteBalance();
}

void CVelkImagePage::ShowWhiteBalance() {
  // Position 7 gives nSet 1, so the edits show custom set 2. Position 5 gives -1, and the gain
  // edits and captions are emptied and hidden.
  const int nPos = m_sliders[kWbSlider].GetPos();
  ShowStops(kWbStops, 9, nPos);
  const int nSet = nPos - kFirstCustom;
  const bool bCustom = nSet >= 0 && nSet <= 2;
  const int* gains[3] = {m_nCustomGainR, m_nCustomGainG, m_nCustomGainB};
  for (int i = 0; i < 3; ++i) {
    SetDlgItemText(kGainEdits[i], bCustom ? Number(gains[i][nSet]) : CString());
    for (int nId : {kGainEdits[i], kGainCaptions[i]}) {
      ShowControl(nId, bCustom);
      GetDlgItem(nId)->EnableWindow(FALSE);  // shown here, edited on the custom page
    }
  }
}

// Both directions land here with the sending slider; the control's default handling runs after the
// refresh.
void CVelkImagePage::OnScroll(UINT, UINT, CScrollBar* pBar) {
  ShowScrollValues(reinterpret_cast<CWnd*>(pBar));
  Default();
}

// Refreshes on show so values written while hidden appear.
void CVelkImagePage::OnShowWindow(BOOL bShow, UINT nStatus) {
  CVelkPage::OnShowWindow(bShow, nStatus);
  if (bShow) ShowScrollValues(nullptr);
}

// Focus is recorded in m_pFocusCtrl. SetPos sends no scroll message, so the refresh is done here.
void CVelkImagePage::MoveSlider(CSliderCtrl& slider, int nPos, bool bFocus) {
  if (bFocus) {
    slider.SetFocus();
    m_pFocusCtrl = &slider;
  }
  slider.SetPos(nPos);
  ShowScrollValues(nullptr);
}

// A stop moves its slider to the stop's position. A value label moves it to the label's signed
// number and does nothing when empty. With lock switches, the saturation min stop leaves focus
// alone. Colour and white-balance stops map to their index. Other ids in the 1100 to 1700 range
// change nothing.
void CVelkImagePage::OnClickLabel(UINT nId) {
  const int n = static_cast<int>(nId);
  for (int i = 0; i < 4; ++i) {
    const ValueRow& r = kValueRows[i];
    for (int k = 0; k < 3; ++k)
      if (n == r.nStops[k])
        return MoveSlider(m_sliders[i], kStopPositions[k], !(m_bLockRow && n == IDC_V2_SATURATION_STOP_MIN));
    if (n != r.nValue) continue;
    CString strText;
    GetDlgItem(n)->GetWindowText(strText);
    if (!strText.IsEmpty()) MoveSlider(m_sliders[i], SignedDigitsToInt(strText), true);
    return;
  }
  for (int k = 0; k < 8; ++k)
    if (n == kColorStops[k]) return MoveSlider(m_sliders[kColorSlider], k, true);
  for (int k = 0; k < 9; ++k)
    if (n == kWbStops[k]) return MoveSlider(m_sliders[kWbSlider], k, true);
}

void CVelkImagePage::OnChangeValueEdit(UINT nId) {
  for (int i = 0; i < 4; ++i) {
    if (static_cast<int>(nId) != kValueRows[i].nEdit) continue;
    // Ignores changes made by ShowScrollValues and any before the controls exist.
    if (m_bSettingSpin || !m_edits[i].m_hWnd || !m_spins[i].m_hWnd) return;
    // A lone sign is a number being typed: the slider waits for its digits.
    CString strText;
    m_edits[i].GetWindowText(strText);
    if (strText.IsEmpty() || strText == L"-") return;
    // The spin's parsed position, not the edit text, drives the slider.
    m_sliders[i].SetPos(m_spins[i].GetPos32());
    ShowScrollValues(nullptr);
    return;
  }
}

// Shows a hand over a non-empty value label, which OnClickLabel accepts, and an arrow elsewhere on
// the page. The contrast value counts only while enabled. The cursor is read in screen coordinates
// to match the window rectangles.
void CVelkImagePage::OnMouseMove(UINT nFlags, CPoint point) {
  POINT pt;
  ::GetCursorPos(&pt);
  bool bOnValue = false;
  for (const ValueRow& r : kValueRows) {
    CWnd* p = GetDlgItem(r.nValue);
    CString strText;
    if (p) p->GetWindowText(strText);
    RECT rc;
    const bool bUsable = r.nValue != IDC_V2_CONTRAST_VALUE || (p && p->IsWindowEnabled());
    bOnValue |= p && bUsable && !strText.IsEmpty() && IsCursorOverCaption(p, pt, &rc, kCaptionVisibleOnly);
  }
  RECT rcPage;
  GetWindowRect(&rcPage);
  // Outside the page's rectangle the cursor is left as it is.
  if (::PtInRect(&rcPage, pt)) ::SetCursor(::LoadCursorW(nullptr, bOnValue ? IDC_HAND : IDC_ARROW));
  CVelkPage::OnMouseMove(nFlags, point);
}
