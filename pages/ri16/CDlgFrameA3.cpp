/*
 * Drives five vertical trackbars, each with a row of clickable stop labels, from the kGroups
 * table. OnInitPage sets each range and start position. ShowScrollValues then gives a group's
 * labels the regular font, bolds the one at the slider's position and writes the value text; it
 * runs after fonts are set, on each scroll, when the page is shown and after a stop click moves a
 * slider. The three value labels take the model colour in OnCtlColor.
 */
#include "pages/ri16/CDlgFrameA3.h"

#include <commctrl.h>

#include <vector>

#include "pages_ids.h"
#include "platform/CDC.h"

namespace {

// stops holds nRange + 1 labels so that a position indexes its label directly: 5 labels for range
// 4, 7 for range 6. pszValues needs the same count whenever nValueLabel is set.
struct SliderGroup {
  int nSlider;
  int nRange;                       // the last position
  int nStart;                       // the position before any profile is shown
  std::vector<int> stops;           // labels, position 0 (top) first
  int nValueLabel;                  // 0: none
  const wchar_t* const* pszValues;  // the value text of each position
};

const wchar_t* const kExposureValues[] = {L"+2EV", L"+1EV", L"0EV", L"-1EV", L"-2EV"};
// The empty middle entry leaves the value label blank at the normal position 2; position 3 shows
// "+1".
const wchar_t* const kLevelValues[] = {L"-2", L"-1", L"", L"+1", L"+2"};

// In the order the groups are refreshed.
const SliderGroup kGroups[] = {
    {IDC_R16_EXPO_SLIDER,
     4,
     2,
     {IDC_R16_EXPO_LIGHTER, IDC_R16_EXPO_LIGHT, IDC_R16_EXPO_NORMAL, IDC_R16_EXPO_DARK, IDC_R16_EXPO_DARKER},
     IDC_R16_EXPO_VALUE,
     kExposureValues},
    {IDC_R16_SATUR_SLIDER,
     4,
     2,
     {IDC_R16_SATUR_LOWER, IDC_R16_SATUR_LOW, IDC_R16_SATUR_NORMAL, IDC_R16_SATUR_HIGH, IDC_R16_SATUR_HIGHER},
     IDC_R16_SATUR_VALUE,
     kLevelValues},
    {IDC_R16_WB_SLIDER,
     4,
     2,
     {IDC_R16_WB_DAYLIGHT, IDC_R16_WB_CLOUDY, IDC_R16_WB_AUTO, IDC_R16_WB_TUNGSTEN, IDC_R16_WB_FLUORESCENT},
     0,
     nullptr},
    {IDC_R16_CONTRAST_SLIDER,
     4,
     2,
     {IDC_R16_CONTRAST_LOWER, IDC_R16_CONTRAST_LOW, IDC_R16_CONTRAST_NORMAL, IDC_R16_CONTRAST_HIGH,
      IDC_R16_CONTRAST_HIGHER},
     IDC_R16_CONTRAST_VALUE,
     kLevelValues},
    {IDC_R16_COLOR_SLIDER,
     6,
     4,
     {IDC_R16_COLOR_MONO, IDC_R16_COLOR_SEPIA, IDC_R16_COLOR_COOLER, IDC_R16_COLOR_COOL, IDC_R16_COLOR_NORMAL,
      IDC_R16_COLOR_WARM, IDC_R16_COLOR_WARMER},
     0,
     nullptr},
};

// The labels recoloured in OnCtlColor: exactly the three groups that have a nValueLabel in
// kGroups.
constexpr int kValueLabels[] = {IDC_R16_EXPO_VALUE, IDC_R16_CONTRAST_VALUE, IDC_R16_SATUR_VALUE};

SettingsPageConfig Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsVideo;
  c.nHoverTimerId = 0;  // no hover help on this page
  c.arrCaptions = {IDC_R16_EXPO_CAPTION, IDC_R16_WB_CAPTION, IDC_R16_CONTRAST_CAPTION, IDC_R16_SATUR_CAPTION,
                   IDC_R16_COLOR_CAPTION};
  return c;
}

void SendFont(HWND h, CFont* pFont) {
  if (h && pFont) ::SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(pFont->GetSafeHandle()), TRUE);
}

}  // namespace

CDlgFrameA3::CDlgFrameA3(const PageContext& ctx) : CTrackedPage(ctx, IDD_R16_IMAGE, Config()) {}

const MessageMap* CDlgFrameA3::GetMessageMap() const {
  static const MessageMap map(
      CTrackedPage::GetMessageMap(),
      {
          msg::CtlColor(&CDlgFrameA3::OnCtlColor),
          msg::HScroll(&CDlgFrameA3::OnScroll),
          msg::VScroll(&CDlgFrameA3::OnScroll),
          msg::ShowWindow(&CDlgFrameA3::OnShowWindow),
          msg::ControlRange(STN_CLICKED, IDC_R16_EXPO_LIGHTER, IDC_R16_COLOR_WARMER, &CDlgFrameA3::OnStopClicked),
      });
  return &map;
}

int CDlgFrameA3::SliderPos(int nSlider) const {
  return static_cast<int>(::SendMessageW(::GetDlgItem(m_hWnd, nSlider), TBM_GETPOS, 0, 0));
}

// A trackbar sends no scroll message for TBM_SETPOS, so a caller that moves a slider must refresh
// the labels itself.
void CDlgFrameA3::SetSliderPos(int nSlider, int nPos) {
  ::SendMessageW(::GetDlgItem(m_hWnd, nSlider), TBM_SETPOS, TRUE, nPos);
}

// Range 0 to nRange with a tick at every step; the start is the middle stop, e.g. position 2
// ("0EV") for exposure and 4 (Normal) for colour.
void CDlgFrameA3::OnInitPage() {
  for (const SliderGroup& g : kGroups) {
    HWND h = ::GetDlgItem(m_hWnd, g.nSlider);
    ::SendMessageW(h, TBM_SETRANGE, FALSE, MAKELPARAM(0, g.nRange));
    ::SendMessageW(h, TBM_SETPOS, TRUE, g.nStart);
    ::SendMessageW(h, TBM_SETTICFREQ, 1, 0);
  }
}

void CDlgFrameA3::OnFontsSet() { ShowScrollValues(nullptr); }

void CDlgFrameA3::ShowScrollValues(HWND hChanged) {
  if (!m_hWnd) return;
  for (const SliderGroup& g : kGroups) {
    HWND hSlider = ::GetDlgItem(m_hWnd, g.nSlider);
    if (hChanged && hChanged != hSlider) continue;
    // Example: exposure at 1 bolds IDC_R16_EXPO_LIGHT and shows "+1EV"; a position outside the
    // stops bolds nothing and blanks the value.
    const int nPos = SliderPos(g.nSlider);
    for (int nId : g.stops) SendFont(::GetDlgItem(m_hWnd, nId), m_pFont);
    const bool bStop = nPos >= 0 && nPos < static_cast<int>(g.stops.size());
    if (bStop) SendFont(::GetDlgItem(m_hWnd, g.stops[nPos]), m_pFontBold);
    if (g.nValueLabel) SetDlgItemText(g.nValueLabel, bStop ? g.pszValues[nPos] : L"");
  }
}

void CDlgFrameA3::OnScroll(UINT, UINT, CScrollBar* pScrollBar) {
  // Both scroll directions land here, and a null bar refreshes every group; the labels are updated
  // before Default passes the message on.
  ShowScrollValues(pScrollBar ? reinterpret_cast<CWnd*>(pScrollBar)->m_hWnd : nullptr);
  Default();
}

void CDlgFrameA3::OnShowWindow(BOOL bShow, UINT) {
  // Default handling runs first; the labels are then rebuilt on every show, so they follow
  // positions set while the page was hidden.
  Default();
  if (bShow) ShowScrollValues(nullptr);
}

// The clicked label's index in its group is the new slider position, e.g. IDC_R16_COLOR_SEPIA at
// index 1 moves the colour slider to 1. The slider also gets focus and becomes m_pFocusCtrl. IDs
// in the message range that belong to no group do nothing.
void CDlgFrameA3::OnStopClicked(UINT nId) {
  for (const SliderGroup& g : kGroups)
    for (size_t i = 0; i < g.stops.size(); ++i) {
      if (g.stops[i] != static_cast<int>(nId)) continue;
      CWnd* pSlider = GetDlgItem(g.nSlider);
      pSlider->SetFocus();
      m_pFocusCtrl = pSlider;
      SetSliderPos(g.nSlider, static_cast<int>(i));
      ShowScrollValues(nullptr);
      return;
    }
}

HBRUSH CDlgFrameA3::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  // The base brush is returned unchanged; only the text colour of the three value labels is
  // overridden, and only when a model colour is set.
  HBRUSH hbr = CTrackedPage::OnCtlColor(pDC, pWnd, nCtlColor);
  if (m_pModelColor && pWnd)
    for (int nId : kValueLabels)
      if (::GetDlgCtrlID(pWnd->m_hWnd) == nId) pDC->SetTextColor(*m_pModelColor);
  return hbr;
}
