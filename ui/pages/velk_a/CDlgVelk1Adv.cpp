/*
 * Drives the Velk advanced page: four sliders whose five stop labels turn bold at the slider
 * position and move it when clicked, with exposure and saturation also showing a text for each
 * position. All per-slider data is in kSliders, including the value text tables. Unlike the Pirl
 * page, the sharpness scale here is always five steps. OnInitPage saves the sharpness label texts
 * and sets ranges and start positions. Scroll, show and font events all go through
 * ShowScrollValues.
 */
#include "ui/pages/velk_a/CDlgVelk1Adv.h"

#include "pages_ids.h"
#include "platform/CDataExchange.h"
#include "platform/CScrollBar.h"
#include "ui/pages/velk_a/SliderValueTexts.h"

namespace {

// A slider, its range, where the page starts it, its stop labels with the positions they
// stand for, and its value label with the texts by position.
struct Slider {
  int nId;
  int nMax;
  int nStart;
  int anStops[5];
  int anStopPositions[5];
  int nValueLabel;
  const wchar_t* const* ppszValues;
};

// The row of sharpness in kSliders and m_sliders.
const int kSharpness = 0;

SettingsPageConfig AdvConfig() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsVideo;
  c.nHoverTimerId = 3;
  c.nHitTest = kCaptionLowered | kCaptionVisibleOnly;
  c.arrCaptions = {IDC_V1_SHARP_CAPTION, IDC_V1_EXPOSURE_CAPTION, IDC_V1_SATURATION_CAPTION,
                   IDC_V1_WB_CAPTION,    IDC_V1_LOCK_CAPTION,     IDC_V1_METERING_CAPTION};
  return c;
}

// Exposure and saturation span 0 to 12 with labels at every third position, starting at 6, the
// middle label. Sliders without a value label have 0 and a null text table.
const Slider kSliders[] = {
    {IDC_V1_SHARP_SLIDER,
     4,
     1,
     {IDC_V1_SHARP_STOP0, IDC_V1_SHARP_STOP1, IDC_V1_SHARP_STOP2, IDC_V1_SHARP_STOP3, IDC_V1_SHARP_STOP4},
     {0, 1, 2, 3, 4},
     0,
     nullptr},
    {IDC_V1_EXPOSURE_SLIDER,
     12,
     6,
     {IDC_V1_EXPOSURE_STOP0, IDC_V1_EXPOSURE_STOP1, IDC_V1_EXPOSURE_STOP2, IDC_V1_EXPOSURE_STOP3,
      IDC_V1_EXPOSURE_STOP4},
     {0, 3, 6, 9, 12},
     IDC_V1_EXPOSURE_VALUE,
     g_strExposureThirds},
    {IDC_V1_SATURATION_SLIDER,
     12,
     6,
     {IDC_V1_SATURATION_STOP0, IDC_V1_SATURATION_STOP1, IDC_V1_SATURATION_STOP2, IDC_V1_SATURATION_STOP3,
      IDC_V1_SATURATION_STOP4},
     {0, 3, 6, 9, 12},
     IDC_V1_SATURATION_VALUE,
     g_strSaturationSteps},
    {IDC_V1_WB_SLIDER,
     4,
     2,
     {IDC_V1_WB_STOP0, IDC_V1_WB_STOP1, IDC_V1_WB_STOP2, IDC_V1_WB_STOP3, IDC_V1_WB_STOP4},
     {0, 1, 2, 3, 4},
     0,
     nullptr},
};

const Slider* Sliders() { return kSliders; }

}  // namespace

CDlgVelk1Adv::CDlgVelk1Adv() : CDlgVelk1Adv(IDD_VELK1_ADV) {}

// The two light-priority choices exist on the Velk Plus template only.
CDlgVelk1Adv::CDlgVelk1Adv(UINT nIdTemplate)
    : CVelkPage(
          nIdTemplate, AdvConfig(),
          {IDC_V1_LOCK_EXPOSURE, IDC_V1_LOCK_WB, IDC_V1_METERING_CENTER, IDC_V1_METERING_MULTI, IDC_V1_METERING_SPOT,
           IDC_V1_METERING_UPPER, IDC_V1_METERING_LOWER, IDC_L1_METERING_HIGHLIGHT, IDC_L1_METERING_LOWLIGHT}) {}

const MessageMap* CDlgVelk1Adv::GetMessageMap() const {
  static const MessageMap map(
      CVelkPage::GetMessageMap(),
      {
          msg::VScroll(&CDlgVelk1Adv::OnScroll),
          msg::HScroll(&CDlgVelk1Adv::OnScroll),
          msg::ShowWindow(&CDlgVelk1Adv::OnShowWindow),
          msg::ControlRange(STN_CLICKED, IDC_V1_EXPOSURE_STOP0, IDC_V1_SHARP_STOP4, &CDlgVelk1Adv::OnStopLabel),
      });
  return &map;
}

void CDlgVelk1Adv::DoDataExchange(CDataExchange* pDX) {
  CVelkPage::DoDataExchange(pDX);
  // Slider i is bound to the control id in row i of kSliders, so m_sliders keeps the table order.
  for (int i = 0; i < 4; ++i) DDX_Control(pDX, Sliders()[i].nId, m_sliders[i]);
}

void CDlgVelk1Adv::OnInitPage() {
  const Slider& sharpness = Sliders()[kSharpness];
  // The sharpness label texts are saved before SetSharpnessScale writes the outer two back.
  for (int i = 0; i < 5; ++i) GetDlgItem(sharpness.anStops[i])->GetWindowText(m_strSharpnessCaption[i]);
  SetSharpnessScale();
  for (int i = 0; i < 4; ++i) {
    // Sharpness is set to its table range of 0 to 4 again here, this time with a redraw.
    m_sliders[i].SetRange(0, Sliders()[i].nMax);
    m_sliders[i].SetTicFreq(1);
    m_sliders[i].SetPos(Sliders()[i].nStart);
  }
}

void CDlgVelk1Adv::OnFontsSet() { ShowScrollValues(nullptr); }

void CDlgVelk1Adv::SetSharpnessScale() {
  const Slider& sharpness = Sliders()[kSharpness];
  GetDlgItem(sharpness.anStops[0])->SetWindowText(m_strSharpnessCaption[0]);
  GetDlgItem(sharpness.anStops[4])->SetWindowText(m_strSharpnessCaption[4]);
  ShowControl(sharpness.anStops[1], true);
  ShowControl(sharpness.anStops[3], true);
  m_sliders[kSharpness].SetRange(0, 4, FALSE);
}

void CDlgVelk1Adv::ShowSliderValues(int nSlider) {
  const Slider& slider = Sliders()[nSlider];
  const int nPos = static_cast<int>(::SendDlgItemMessageW(m_hWnd, slider.nId, TBM_GETPOS, 0, 0));
  for (int i = 0; i < 5; ++i) {
    // Exposure at position 9 bolds label 3 only; at position 7 no label is bold.
    CFont* pFont = slider.anStopPositions[i] == nPos ? m_pFontBold : m_pFont;
    ::SendDlgItemMessageW(m_hWnd, slider.anStops[i], WM_SETFONT,
                          reinterpret_cast<WPARAM>(pFont ? pFont->GetSafeHandle() : nullptr), TRUE);
  }
  // ppszValues is indexed by position, so each value table is read at indices 0 to 12.
  if (slider.nValueLabel && nPos >= 0 && nPos <= 12) {
    GetDlgItem(slider.nValueLabel)->SetWindowText(slider.ppszValues[nPos]);
    GetDlgItem(slider.nValueLabel)->Invalidate();
  }
}

void CDlgVelk1Adv::ShowScrollValues(CSliderCtrl* pSlider) {
  // Before the page window exists there are no controls to update.
  if (!m_hWnd) return;
  for (int i = 0; i < 4; ++i)
    if (!pSlider || pSlider->m_hWnd == m_sliders[i].m_hWnd) ShowSliderValues(i);
}

void CDlgVelk1Adv::OnStopLabel(UINT nId) {
  for (int i = 0; i < 4; ++i) {
    const Slider& slider = Sliders()[i];
    for (int k = 0; k < 5; ++k) {
      // The clicked label moves its slider to the position it stands for and gives it focus, and
      // then all labels are refreshed.
      if (slider.anStops[k] != static_cast<int>(nId)) continue;
      m_sliders[i].SetFocus();
      m_pFocusCtrl = &m_sliders[i];
      m_sliders[i].SetPos(slider.anStopPositions[k]);
      ShowScrollValues(nullptr);
      return;
    }
  }
}

void CDlgVelk1Adv::OnScroll(UINT, UINT, CScrollBar* pScrollBar) {
  for (int i = 0; i < 4; ++i)
    if (pScrollBar && pScrollBar->m_hWnd == m_sliders[i].m_hWnd) ShowScrollValues(&m_sliders[i]);
  Default();
}

void CDlgVelk1Adv::OnShowWindow(BOOL bShow, UINT nStatus) {
  CVelkPage::OnShowWindow(bShow, nStatus);
  // The labels are refreshed each time the page is shown.
  if (bShow) ShowScrollValues(nullptr);
}
