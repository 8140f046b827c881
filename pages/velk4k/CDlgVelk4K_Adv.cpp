/*
 * Runs the Velk 4K image page. Five sliders are bound by DDX, set to 0..nMax and given tick
 * labels. The label at a slider's position is drawn bold. Scrolling, clicking a label, showing the
 * page and a font change all redraw the labels. kSliders and m_sliders share one index.
 */
#include "pages/velk4k/CDlgVelk4K_Adv.h"

#include "pages_ids.h"
#include "platform/CDataExchange.h"
#include "platform/CScrollBar.h"

namespace {

// A slider, its last position and its tick labels by position (0 ends a shorter column).
struct Slider {
  int nId;
  int nMax;
  int anLabels[9];
};

// Each row's nMax equals its label count minus one. Example: white balance has six labels for
// positions 0 to 5.
const Slider kSliders[] = {
    {IDC_4K_SHARP_SLIDER, 8, {1560, 1415, 1561, 1564, 1696, 1698, 1701, 1703, 1706}},
    {IDC_4K_CONTRAST_SLIDER, 8, {1399, 1425, 1433, 1440, 1442, 1708, 1711, 1713, 1716}},
    {IDC_4K_SATURATION_SLIDER, 8, {1401, 1447, 1459, 1469, 1480, 1472, 1720, 1723, 1727}},
    {IDC_4K_WB_SLIDER, 5, {1400, 1419, 1422, 1423, 1424, 1426}},
    {IDC_4K_COLOR_SLIDER, 5, {1484, 1486, 1489, 1492, 1500, 1503}},
};
// Must match the rows of kSliders and the size of m_sliders.
constexpr int kSliderCount = 5;

// Only the metering caption has hover help. The other captions are still listed for the page's
// caption handling.
SettingsPageConfig AdvConfig() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsVideo;
  c.nHoverTimerId = 3;
  c.nHitTest = kCaptionLowered | kCaptionVisibleOnly;
  c.arrCaptions = {IDC_4K_SHARP_CAPTION, IDC_4K_CONTRAST_CAPTION, IDC_4K_SATURATION_CAPTION,
                   IDC_4K_COLOR_CAPTION, IDC_4K_WB_CAPTION,       IDC_4K_METERING_CAPTION};
  c.arrHover = {{IDC_4K_METERING_CAPTION, IDS_4K_HELP_METERING}};
  return c;
}

}  // namespace

CDlgVelk4K_Adv::CDlgVelk4K_Adv(const PageContext& ctx)
    : CVelkPage(ctx, IDD_VELK4K_ADV, AdvConfig(),
                {IDC_4K_METERING_CENTER, IDC_4K_METERING_MULTI, IDC_4K_METERING_SPOT}) {}

const MessageMap* CDlgVelk4K_Adv::GetMessageMap() const {
  static const MessageMap map(CVelkPage::GetMessageMap(),
                              {
                                  msg::VScroll(&CDlgVelk4K_Adv::OnScroll),
                                  msg::HScroll(&CDlgVelk4K_Adv::OnScroll),
                                  msg::ShowWindow(&CDlgVelk4K_Adv::OnShowWindow),
                                  msg::ControlRange(STN_CLICKED, 1399, 1727, &CDlgVelk4K_Adv::OnTickLabel),
                              });
  return &map;
}

void CDlgVelk4K_Adv::DoDataExchange(CDataExchange* pDX) {
  CVelkPage::DoDataExchange(pDX);
  // Binds m_sliders[i] to kSliders[i].nId, so slider i and label row i stay paired.
  for (int i = 0; i < kSliderCount; ++i) DDX_Control(pDX, kSliders[i].nId, m_sliders[i]);
}

// Every slider starts at position 0, with a tick at each step and page keys moving one step.
void CDlgVelk4K_Adv::OnInitPage() {
  for (int i = 0; i < kSliderCount; ++i) {
    m_sliders[i].SetRange(0, kSliders[i].nMax);
    m_sliders[i].SetPos(0);
    m_sliders[i].SetTicFreq(1);
    m_sliders[i].SetPageSize(1);
  }
}

void CDlgVelk4K_Adv::OnFontsSet() { ShowScrollValues(nullptr); }

void CDlgVelk4K_Adv::ShowSliderValues(int nSlider) {
  const Slider& slider = kSliders[nSlider];
  const int nPos = m_sliders[nSlider].GetPos();
  // Stops at the first 0 or after nine labels.
  for (int i = 0; i < 9 && slider.anLabels[i]; ++i) {
    // Example: contrast at position 2 makes label 1433 bold and the other eight normal.
    CFont* pFont = i == nPos ? m_pFontBold : m_pFont;
    ::SendDlgItemMessageW(m_hWnd, slider.anLabels[i], WM_SETFONT,
                          reinterpret_cast<WPARAM>(pFont ? pFont->GetSafeHandle() : nullptr), TRUE);
  }
}

void CDlgVelk4K_Adv::ShowScrollValues(CSliderCtrl* pSlider) {
  // Before the window exists there are no labels to change.
  if (!m_hWnd) return;
  for (int i = 0; i < kSliderCount; ++i)
    if (!pSlider || pSlider->m_hWnd == m_sliders[i].m_hWnd) ShowSliderValues(i);
}

// Searches every slider's labels for the clicked ID and uses the match's column as the new
// position. Example: ID 1422 moves the white balance slider to 2. It also focuses that slider and
// records it as the page's focus control.
void CDlgVelk4K_Adv::OnTickLabel(UINT nId) {
  for (int i = 0; i < kSliderCount; ++i) {
    for (int k = 0; k < 9 && kSliders[i].anLabels[k]; ++k) {
      if (kSliders[i].anLabels[k] != static_cast<int>(nId)) continue;
      m_sliders[i].SetFocus();
      m_pFocusCtrl = &m_sliders[i];
      m_sliders[i].SetPos(k);
      ShowScrollValues(nullptr);
      return;
    }
  }
}

// Redraws only the scrolled slider's labels. A null or foreign scroll bar matches none. Default
// then lets normal handling go on.
void CDlgVelk4K_Adv::OnScroll(UINT, UINT, CScrollBar* pScrollBar) {
  for (int i = 0; i < kSliderCount; ++i)
    if (pScrollBar && pScrollBar->m_hWnd == m_sliders[i].m_hWnd) ShowScrollValues(&m_sliders[i]);
  Default();
}

void CDlgVelk4K_Adv::OnShowWindow(BOOL bShow, UINT nStatus) {
  CVelkPage::OnShowWindow(bShow, nStatus);
  // The base handler runs first, and the labels are redrawn only when showing.
  if (bShow) ShowScrollValues(nullptr);
}
