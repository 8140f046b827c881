/*
 * Runs a page of image sliders from a borrowed table of slider descriptions, with each slider
 * bound to a control by id. OnInitPage ranges and positions the sliders. OnScroll, OnShowWindow,
 * OnFontsSet and a click routed to OnStopLabel all end in ShowScrollValues, which redraws the stop
 * labels and value label of one slider or of all of them. Derived pages supply SetSharpnessScale,
 * ValueTexts and, if needed, StopPosition.
 */
#include "pages/frames/CStopSliderPage.h"

#include "platform/CDataExchange.h"
#include "platform/CScrollBar.h"

CStopSliderPage::CStopSliderPage(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config,
                                 std::vector<int> arrButtons, const Slider (&sliders)[kSliderCount])
    : CVelkPage(ctx, nIdTemplate, std::move(config), std::move(arrButtons)), m_pSliders(sliders) {}

const MessageMap* CStopSliderPage::GetMessageMap() const {
  static const MessageMap map(CVelkPage::GetMessageMap(), {
                                                              msg::VScroll(&CStopSliderPage::OnScroll),
                                                              msg::HScroll(&CStopSliderPage::OnScroll),
                                                              msg::ShowWindow(&CStopSliderPage::OnShowWindow),
                                                          });
  return &map;
}

void CStopSliderPage::DoDataExchange(CDataExchange* pDX) {
  CVelkPage::DoDataExchange(pDX);
  // The order of m_sliders follows the table, so index i always refers to the same slider in every
  // loop below.
  for (int i = 0; i < kSliderCount; ++i) DDX_Control(pDX, SliderAt(i).nId, m_sliders[i]);
}

void CStopSliderPage::OnInitPage() {
  // The sharpness stop captions are saved before SetSharpnessScale runs, so that call can rewrite
  // the labels and still have the template texts.
  for (int i = 0; i < kStops; ++i) GetDlgItem(SliderAt(kSharpness).anStops[i])->GetWindowText(m_strSharpnessCaption[i]);
  SetSharpnessScale();
  for (int i = 0; i < kSliderCount; ++i) {
    // The sharpness slider's range is left to SetSharpnessScale.
    if (i != kSharpness) m_sliders[i].SetRange(0, SliderAt(i).nMax);
    m_sliders[i].SetTicFreq(1);
    m_sliders[i].SetPos(SliderAt(i).nStart);
  }
}

void CStopSliderPage::OnFontsSet() { ShowScrollValues(nullptr); }

int CStopSliderPage::StopPosition(int nSlider, int nStop) const { return SliderAt(nSlider).anStopPositions[nStop]; }

void CStopSliderPage::ShowSliderValues(int nSlider) {
  const Slider& slider = SliderAt(nSlider);
  const int nPos = static_cast<int>(::SendDlgItemMessageW(m_hWnd, slider.nId, TBM_GETPOS, 0, 0));
  for (int i = 0; i < kStops; ++i) {
    // A stop is bold only when its position equals the slider's position. For example, with stops
    // at 0, 3, 6, 9 and 12 and the slider at 6, only the third label is bold. A position of -1
    // never matches a slider position within range 0..nMax.
    CFont* pFont = StopPosition(nSlider, i) == nPos ? m_pFontBold : m_pFont;
    ::SendDlgItemMessageW(m_hWnd, slider.anStops[i], WM_SETFONT,
                          reinterpret_cast<WPARAM>(pFont ? pFont->GetSafeHandle() : nullptr), TRUE);
  }
  // The bounds check keeps nPos a valid index into ValueTexts, which has nMax + 1 entries, for
  // example 13 for nMax 12.
  if (!slider.nValueLabel || nPos < 0 || nPos > slider.nMax) return;
  GetDlgItem(slider.nValueLabel)->SetWindowText(ValueTexts(nSlider)[nPos]);
  GetDlgItem(slider.nValueLabel)->Invalidate();
}

void CStopSliderPage::ShowScrollValues(CSliderCtrl* pSlider) {
  // Font changes can arrive before the page window exists, and then there are no labels to update.
  if (!m_hWnd) return;
  for (int i = 0; i < kSliderCount; ++i)
    if (!pSlider || pSlider->m_hWnd == m_sliders[i].m_hWnd) ShowSliderValues(i);
}

void CStopSliderPage::OnStopLabel(UINT nId) {
  for (int i = 0; i < kSliderCount; ++i) {
    for (int k = 0; k < kStops; ++k) {
      // A label whose position is -1 is hidden by the scale, so a click on it does nothing.
      if (SliderAt(i).anStops[k] != static_cast<int>(nId) || StopPosition(i, k) < 0) continue;
      m_sliders[i].SetFocus();
      // Records the slider as the page's focus control.
      m_pFocusCtrl = &m_sliders[i];
      m_sliders[i].SetPos(StopPosition(i, k));
      ShowScrollValues(nullptr);
      return;
    }
  }
}

void CStopSliderPage::OnScroll(UINT, UINT, CScrollBar* pScrollBar) {
  for (int i = 0; i < kSliderCount; ++i)
    if (pScrollBar && pScrollBar->m_hWnd == m_sliders[i].m_hWnd) ShowScrollValues(&m_sliders[i]);
  Default();
}

void CStopSliderPage::OnShowWindow(BOOL bShow, UINT nStatus) {
  CVelkPage::OnShowWindow(bShow, nStatus);
  if (bShow) ShowScrollValues(nullptr);
}
