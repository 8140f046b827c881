/*
 * Holds the Velk 5M image settings. Sharpness, exposure, contrast and saturation each have a value
 * row: a slider from 0 to 100, a spin-buddied edit, a value label, a range label and three stop
 * labels. Colour has a seven-stop slider, and white balance a ten-stop slider whose last three
 * stops show the custom gains. ShowScrollValues brings the labels, fonts, edits and gains in step
 * with the sliders. Clicks on labels and edits of the value edits move the sliders through
 * FindTick, MoveSlider and OnValueEditChange. m_bSettingSpin stops the edit changes that
 * ShowScrollValues itself causes from moving a slider back.
 */
#include "pages/velk5m/CDlgVelk5M_Advanced.h"

#include <commctrl.h>

#include "pages_ids.h"
#include "platform/CScrollBar.h"
#include "platform/CDataExchange.h"
#include "pages/frames/DigitsToInt.h"
#include "pages/frames/PageTools.h"

namespace {

using advrows::ValueRow;

// Sharpness, exposure, contrast, saturation: caption, slider, edit, spin, value, range, stops.
const ValueRow kRows[4] = {
    {IDC_V5M_SHARP_CAPTION,
     IDC_V5M_SHARP_SLIDER,
     IDC_V5M_SHARP_EDIT,
     IDC_V5M_SHARP_SPIN,
     IDC_V5M_SHARP_VALUE,
     IDC_V5M_SHARP_RANGE,
     {IDC_V5M_SHARP_STOP_0, IDC_V5M_SHARP_STOP_50, IDC_V5M_SHARP_STOP_100}},
    {IDC_V5M_EXPO_CAPTION,
     IDC_V5M_EXPO_SLIDER,
     IDC_V5M_EXPO_EDIT,
     IDC_V5M_EXPO_SPIN,
     IDC_V5M_EXPO_VALUE,
     IDC_V5M_EXPO_RANGE,
     {IDC_V5M_EXPO_STOP_0, IDC_V5M_EXPO_STOP_50, IDC_V5M_EXPO_STOP_100}},
    {IDC_V5M_CONTRAST_CAPTION,
     IDC_V5M_CONTRAST_SLIDER,
     IDC_V5M_CONTRAST_EDIT,
     IDC_V5M_CONTRAST_SPIN,
     IDC_V5M_CONTRAST_VALUE,
     IDC_V5M_CONTRAST_RANGE,
     {IDC_V5M_CONTRAST_STOP_0, IDC_V5M_CONTRAST_STOP_50, IDC_V5M_CONTRAST_STOP_100}},
    {IDC_V5M_SATUR_CAPTION,
     IDC_V5M_SATUR_SLIDER,
     IDC_V5M_SATUR_EDIT,
     IDC_V5M_SATUR_SPIN,
     IDC_V5M_SATUR_VALUE,
     IDC_V5M_SATUR_RANGE,
     {IDC_V5M_SATUR_STOP_0, IDC_V5M_SATUR_STOP_50, IDC_V5M_SATUR_STOP_100}},
};
// The slider positions of each row's three stop labels, in the order of ValueRow::nStops.
constexpr int kRowStops[3] = {0, 50, 100};
constexpr int kRangeMax = 100;

// The index of each label is its white-balance slider position.
const int kWbStops[10] = {IDC_V5M_WB_STOP_0, IDC_V5M_WB_STOP_1, IDC_V5M_WB_STOP_2, IDC_V5M_WB_STOP_3,
                          IDC_V5M_WB_STOP_4, IDC_V5M_WB_STOP_5, IDC_V5M_WB_STOP_6, IDC_V5M_WB_STOP_7,
                          IDC_V5M_WB_STOP_8, IDC_V5M_WB_STOP_9};
const int kColorStops[7] = {IDC_V5M_COLOR_STOP_0, IDC_V5M_COLOR_STOP_1, IDC_V5M_COLOR_STOP_2, IDC_V5M_COLOR_STOP_3,
                            IDC_V5M_COLOR_STOP_4, IDC_V5M_COLOR_STOP_5, IDC_V5M_COLOR_STOP_6};
// White-balance positions 7, 8 and 9 are the custom sets, read as index 0, 1 and 2 of the gain
// arrays.
constexpr int kFirstCustomStop = 7;
// Every label and edit id of the page lies in this span.
constexpr UINT kFirstLabelId = 1100;
// Ids outside this span get no click or edit-change handling.
constexpr UINT kLastLabelId = 1799;
// Shown only while a custom white-balance stop is selected.
const int kGainControls[6] = {IDC_V5M_WB_RED,       IDC_V5M_WB_GREEN,       IDC_V5M_WB_BLUE,
                              IDC_V5M_WB_RED_LABEL, IDC_V5M_WB_GREEN_LABEL, IDC_V5M_WB_BLUE_LABEL};

SettingsPageConfig AdvancedConfig() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsVideoPlus;
  c.nHoverTimerId = 1;
  c.nHitTest = kCaptionLowered | kCaptionVisibleOnly;
  // Hover help is tested on every mouse move.
  c.bTestOnEveryMove = true;
  c.arrCaptions = {IDC_V5M_SHARP_CAPTION, IDC_V5M_EXPO_CAPTION,  IDC_V5M_CONTRAST_CAPTION,
                   IDC_V5M_SATUR_CAPTION, IDC_V5M_COLOR_CAPTION, IDC_V5M_PRIORITY_CAPTION,
                   IDC_V5M_WB_CAPTION,    IDC_V5M_LOCK_CAPTION,  IDC_V5M_METERING_CAPTION};
  // Each range label gets the small font.
  for (const ValueRow& r : kRows) c.arrFonts.push_back({r.nRange, kPageFontSmall});
  c.arrHover = {{IDC_V5M_LOCK_EXPOSURE, IDS_V5M_HELP_LOCK_AE, 0, 0, 0, nullptr, TRUE},
                {IDC_V5M_LOCK_WB, IDS_V5M_HELP_LOCK_AWB, 0, 0, 0, nullptr, TRUE},
                {IDC_V5M_PRIORITY_CAPTION, IDS_V5M_HELP_PRIORITY},
                {IDC_V5M_METERING_CAPTION, IDS_HELP_METERING},
                {IDC_V5M_WB_STOP_1, IDS_V5M_HELP_WB_SUNNY},
                {IDC_V5M_WB_STOP_2, IDS_V5M_HELP_WB_CLOUDY},
                {IDC_V5M_WB_STOP_3, IDS_V5M_HELP_WB_TUNGSTEN},
                {IDC_V5M_WB_STOP_4, IDS_V5M_HELP_WB_FLUORESCENT},
                {IDC_V5M_WB_STOP_5, IDS_V5M_HELP_WB_SNOW},
                {IDC_V5M_WB_STOP_6, IDS_V5M_HELP_WB_DIVING}};
  return c;
}

// The slider and position of a tick label; false when the id is none.
bool FindTick(int nId, int& nSlider, int& nPos) {
  // Rows are searched first, then white balance, then colour, and the first match wins. For
  // example, IDC_V5M_EXPO_STOP_50 gives the exposure slider and position 50, and IDC_V5M_WB_STOP_3
  // gives the white-balance slider and position 3.
  for (const ValueRow& r : kRows)
    for (int i = 0; i < 3; ++i)
      if (r.nStops[i] == nId) {
        nSlider = r.nSlider;
        nPos = kRowStops[i];
        return true;
      }
  for (int i = 0; i < 10; ++i)
    if (kWbStops[i] == nId) {
      nSlider = IDC_V5M_WB_SLIDER;
      nPos = i;
      return true;
    }
  for (int i = 0; i < 7; ++i)
    if (kColorStops[i] == nId) {
      nSlider = IDC_V5M_COLOR_SLIDER;
      nPos = i;
      return true;
    }
  return false;
}

}  // namespace

// The lock, priority and metering buttons are handed to CVelkPage.
CDlgVelk5M_Advanced::CDlgVelk5M_Advanced(const PageContext& ctx)
    : CVelkPage(
          ctx, IDD_VELK5M_ADVANCED, AdvancedConfig(),
          {IDC_V5M_LOCK_EXPOSURE, IDC_V5M_LOCK_WB, IDC_V5M_PRIORITY_HIGH, IDC_V5M_PRIORITY_LOW, IDC_V5M_METERING_CENTER,
           IDC_V5M_METERING_SPOT, IDC_V5M_METERING_MULTI, IDC_V5M_METERING_UPPER, IDC_V5M_METERING_LOWER}) {}

const MessageMap* CDlgVelk5M_Advanced::GetMessageMap() const {
  // Tick and value labels, and the value edits, are told apart by the tables.
  static const MessageMap map(
      CVelkPage::GetMessageMap(),
      {msg::HScroll(&CDlgVelk5M_Advanced::OnScroll), msg::VScroll(&CDlgVelk5M_Advanced::OnScroll),
       msg::ShowWindow(&CDlgVelk5M_Advanced::OnShowWindow),
       msg::ControlRange(STN_CLICKED, kFirstLabelId, kLastLabelId, &CDlgVelk5M_Advanced::OnLabelClicked),
       msg::ControlRange(EN_CHANGE, kFirstLabelId, kLastLabelId, &CDlgVelk5M_Advanced::OnValueEditChange)});
  return &map;
}

void CDlgVelk5M_Advanced::OnInitPage() {
  for (const ValueRow& r : kRows) {
    CWnd* pRange = GetDlgItem(r.nRange);
    RECT rc;
    pRange->GetWindowRect(&rc);
    ScreenToClient(&rc);
    // Each range label moves down 4 pixels and loses 2 pixels of height.
    pRange->MoveWindow(rc.left, rc.top + 4, rc.right - rc.left, rc.bottom - rc.top - 2, TRUE);
    SetDlgItemText(r.nValue, L"");
    ::SendDlgItemMessageW(m_hWnd, r.nSlider, TBM_SETRANGE, FALSE, MAKELPARAM(0, kRangeMax));
    ::SendDlgItemMessageW(m_hWnd, r.nSlider, TBM_SETPOS, TRUE, 0);
    ::SendDlgItemMessageW(m_hWnd, r.nSlider, TBM_SETTICFREQ, 1, 0);
    ::SendDlgItemMessageW(m_hWnd, r.nSlider, TBM_SETPAGESIZE, 0, 16);
  }
  // The maximum positions 6 and 9 match the 7 colour and 10 white-balance stop labels.
  for (auto [nSlider, nMax] : {std::pair{IDC_V5M_COLOR_SLIDER, 6}, {IDC_V5M_WB_SLIDER, 9}}) {
    ::SendDlgItemMessageW(m_hWnd, nSlider, TBM_SETRANGE, FALSE, MAKELPARAM(0, nMax));
    ::SendDlgItemMessageW(m_hWnd, nSlider, TBM_SETPOS, TRUE, 0);
    ::SendDlgItemMessageW(m_hWnd, nSlider, TBM_SETTICFREQ, 1, 0);
    ::SendDlgItemMessageW(m_hWnd, nSlider, TBM_SETPAGESIZE, 0, 1);
  }
  for (CMyEdit& e : m_valueEdits) {
    e.m_bDecimal = 1;
    e.m_bAllowSign = 1;
    e.m_bLeadingZero = 1;
    // Three characters hold every value up to kRangeMax.
    e.m_nMaxLength = 3;
    e.m_nMinValue = 0;
    e.m_nMaxValue = kRangeMax;
  }
  // The spin is paired with its row's edit and counts from 0 to 100 in base 10, so
  // OnValueEditChange can read the value through the spin.
  for (const ValueRow& r : kRows) {
    ::SendDlgItemMessageW(m_hWnd, r.nSpin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(::GetDlgItem(m_hWnd, r.nEdit)), 0);
    ::SendDlgItemMessageW(m_hWnd, r.nSpin, UDM_SETBASE, 10, 0);
    ::SendDlgItemMessageW(m_hWnd, r.nSpin, UDM_SETRANGE32, 0, kRangeMax);
  }
}

void CDlgVelk5M_Advanced::DoDataExchange(CDataExchange* pDX) {
  CVelkPage::DoDataExchange(pDX);
  for (int i = 0; i < 4; ++i) {
    // m_valueEdits[i] and m_valueLabels[i] belong to kRows[i], so their order is sharpness,
    // exposure, contrast and saturation.
    DDX_Control(pDX, kRows[i].nEdit, m_valueEdits[i]);
    DDX_Control(pDX, kRows[i].nValue, m_valueLabels[i]);
  }
}

void CDlgVelk5M_Advanced::OnFontsSet() { ShowScrollValues(nullptr); }

void CDlgVelk5M_Advanced::ShowStops(int nSlider, const int* pStops, int nCount) {
  const int nPos = static_cast<int>(::SendDlgItemMessageW(m_hWnd, nSlider, TBM_GETPOS, 0, 0));
  // A position outside 0 to nCount - 1 leaves every label in the normal font.
  for (int i = 0; i < nCount; ++i) GetDlgItem(pStops[i])->SetFont(i == nPos ? m_pFontBold : m_pFont);
}

void CDlgVelk5M_Advanced::ShowCustomGains() {
  const int nStop = static_cast<int>(::SendDlgItemMessageW(m_hWnd, IDC_V5M_WB_SLIDER, TBM_GETPOS, 0, 0));
  // For example, stop 8 gives k 1, the second custom set. Stop 3 gives k -4, which clears the
  // edits and hides the gain controls.
  const int k = nStop - kFirstCustomStop;
  const bool bCustom = k >= 0 && k < 3;
  const int* gains[3] = {m_nCustomGainR, m_nCustomGainG, m_nCustomGainB};
  const int edits[3] = {IDC_V5M_WB_RED, IDC_V5M_WB_GREEN, IDC_V5M_WB_BLUE};
  for (int c = 0; c < 3; ++c) {
    CString str;
    if (bCustom) str.Format(L"%d", gains[c][k]);
    SetDlgItemText(edits[c], str);
  }
  for (int nId : kGainControls) {
    ShowControl(nId, bCustom);
    // Disabled again on every call, whatever their state before.
    GetDlgItem(nId)->EnableWindow(FALSE);  // they only show the gains
  }
}

void CDlgVelk5M_Advanced::ShowScrollValues(CWnd* pSlider) {
  if (!m_hWnd) return;
  const HWND hSlider = pSlider ? pSlider->m_hWnd : nullptr;
  for (const ValueRow& r : kRows) {
    // With a slider given, only that slider's row is refreshed.
    if (hSlider && hSlider != ::GetDlgItem(m_hWnd, r.nSlider)) continue;
    // Set around the row update so that any EN_CHANGE raised while the edit is written is ignored
    // by OnValueEditChange.
    m_bSettingSpin = TRUE;
    advrows::ShowValueRow(*this, r, kRowStops, m_pFont, m_pFontBold);
    m_bSettingSpin = FALSE;
  }
  if (!hSlider || hSlider == ::GetDlgItem(m_hWnd, IDC_V5M_COLOR_SLIDER))
    ShowStops(IDC_V5M_COLOR_SLIDER, kColorStops, 7);
  if (!hSlider || hSlider == ::GetDlgItem(m_hWnd, IDC_V5M_WB_SLIDER)) {
    ShowStops(IDC_V5M_WB_SLIDER, kWbStops, 10);
    // The gains follow the white-balance position, so they are refreshed with its stops.
    ShowCustomGains();
  }
}

BOOL CDlgVelk5M_Advanced::FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) {
  bool bHand = false;
  for (const ValueRow& r : kRows) {
    CWnd* pLabel = GetDlgItem(r.nValue);
    RECT rc;
    // The contrast label takes the hand only while it is enabled.
    if (r.nValue == IDC_V5M_CONTRAST_VALUE && !pLabel->IsWindowEnabled()) continue;
    // Only a label with text counts, so an empty value label keeps the arrow.
    if (!pages::WindowText(pLabel->m_hWnd).IsEmpty() && IsCursorOverCaption(pLabel, ptScreen, &rc, kCaptionLowered))
      bHand = true;
  }
  ::SetCursor(::LoadCursorW(nullptr, bHand ? IDC_HAND : IDC_ARROW));
  return CVelkPage::FindHoverTip(ptScreen, rcHit, strText);
}

void CDlgVelk5M_Advanced::OnScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  // Both scroll directions end in the base's OnHScroll.
  ShowScrollValues(pScrollBar);
  CVelkPage::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CDlgVelk5M_Advanced::OnShowWindow(BOOL bShow, UINT nStatus) {
  CVelkPage::OnShowWindow(bShow, nStatus);
  if (bShow) ShowScrollValues(nullptr);
}

void CDlgVelk5M_Advanced::MoveSlider(int nSlider, int nPos, bool bFocus) {
  CWnd* pSlider = GetDlgItem(nSlider);
  if (bFocus) {
    pSlider->SetFocus();
    // The slider is recorded as the page's focus control as well.
    m_pFocusCtrl = pSlider;
  }
  ::SendMessageW(pSlider->m_hWnd, TBM_SETPOS, TRUE, nPos);
  // Every slider is refreshed, not only the moved one.
  ShowScrollValues(nullptr);
}

void CDlgVelk5M_Advanced::OnLabelClicked(UINT nId) {
  int nSlider = 0, nPos = 0;
  if (FindTick(static_cast<int>(nId), nSlider, nPos)) {
    // "Lowest" of saturation leaves the focus where it is.
    MoveSlider(nSlider, nPos, nId != IDC_V5M_SATUR_STOP_0);
    return;
  }
  for (const ValueRow& r : kRows) {
    if (r.nValue != static_cast<int>(nId)) continue;
    CString str;
    GetDlgItemText(r.nValue, str);
    // The label's text is parsed as a signed number, for example "35" moves the slider to 35; an
    // empty label does nothing.
    if (!str.IsEmpty()) MoveSlider(r.nSlider, SignedDigitsToInt(str), true);
  }
}

void CDlgVelk5M_Advanced::OnValueEditChange(UINT nId) {
  // Changes written by ShowScrollValues are ignored.
  if (m_bSettingSpin) return;
  for (const ValueRow& r : kRows) {
    if (r.nEdit != static_cast<int>(nId) || !::GetDlgItem(m_hWnd, r.nSpin)) continue;
    // The value is read from the buddy spin, not parsed from the edit's text.
    const int nPos = static_cast<int>(::SendDlgItemMessageW(m_hWnd, r.nSpin, UDM_GETPOS32, 0, 0));
    ::SendDlgItemMessageW(m_hWnd, r.nSlider, TBM_SETPOS, TRUE, nPos);
    ShowScrollValues(nullptr);
  }
}
