/*
 * Describes the Velk advanced image page as data for CStopSliderPage: a table of four sliders with
 * their ranges, start positions, five stop labels, the position each label stands for and an
 * optional value label, plus the list of lock and metering buttons. The file adds the clicks on
 * stop labels, the value texts per slider, the return to the five-step sharpness scale and the
 * hover help.
 */
#include "pages/velk/CDlgVelk1Adv.h"

#include "pages_ids.h"
#include "pages/frames/SliderValueTexts.h"
#include "pages/velk/VelkHelpTable.h"

namespace {

// Must equal the exposure row's index in kSliders, the second row.
const int kExposure = 1;  // the slider index

SettingsPageConfig AdvConfig() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsVideo;
  c.nHoverTimerId = 3;
  // The lock boxes count only on the band of their text's height.
  c.nHitTest = kCaptionLowered | kCaptionNarrowButton | kCaptionVisibleOnly;
  c.arrCaptions = {IDC_V1_SHARP_CAPTION, IDC_V1_EXPOSURE_CAPTION, IDC_V1_SATURATION_CAPTION,
                   IDC_V1_WB_CAPTION,    IDC_V1_LOCK_CAPTION,     IDC_V1_METERING_CAPTION};
  return c;
}

// The same on both twins; the sliders, their labels and the other captions have none.
const std::vector<VelkHelpRow>& AdvHelp() {
  static const std::vector<VelkHelpRow> rows = {
      HelpRow(IDC_V1_LOCK_EXPOSURE, {IDS_V2_HELP_LOCK_EXPOSURE}),
      HelpRow(IDC_V1_LOCK_WB, {IDS_V2_HELP_LOCK_WB}),
      HelpRow(IDC_V1_METERING_CAPTION, {IDS_HELP_METERING}),
  };
  return rows;
}

// Exposure and saturation run 0 to 12 with a label every third position, so the start 6 is the
// middle label STOP2; sharpness and white balance have a label at each of their five positions,
// and sharpness starts on the second.
const CStopSliderPage::Slider kSliders[] = {
    {IDC_V1_SHARP_SLIDER,
     4,
     1,
     {IDC_V1_SHARP_STOP0, IDC_V1_SHARP_STOP1, IDC_V1_SHARP_STOP2, IDC_V1_SHARP_STOP3, IDC_V1_SHARP_STOP4},
     {0, 1, 2, 3, 4},
     0},
    {IDC_V1_EXPOSURE_SLIDER,
     12,
     6,
     {IDC_V1_EXPOSURE_STOP0, IDC_V1_EXPOSURE_STOP1, IDC_V1_EXPOSURE_STOP2, IDC_V1_EXPOSURE_STOP3,
      IDC_V1_EXPOSURE_STOP4},
     {0, 3, 6, 9, 12},
     IDC_V1_EXPOSURE_VALUE},
    {IDC_V1_SATURATION_SLIDER,
     12,
     6,
     {IDC_V1_SATURATION_STOP0, IDC_V1_SATURATION_STOP1, IDC_V1_SATURATION_STOP2, IDC_V1_SATURATION_STOP3,
      IDC_V1_SATURATION_STOP4},
     {0, 3, 6, 9, 12},
     IDC_V1_SATURATION_VALUE},
    {IDC_V1_WB_SLIDER,
     4,
     2,
     {IDC_V1_WB_STOP0, IDC_V1_WB_STOP1, IDC_V1_WB_STOP2, IDC_V1_WB_STOP3, IDC_V1_WB_STOP4},
     {0, 1, 2, 3, 4},
     0},
};

}  // namespace

CDlgVelk1Adv::CDlgVelk1Adv(const PageContext& ctx) : CDlgVelk1Adv(ctx, IDD_VELK1_ADV) {}

// The two light-priority choices exist on the Velk Plus template only.
CDlgVelk1Adv::CDlgVelk1Adv(const PageContext& ctx, UINT nIdTemplate)
    : CStopSliderPage(
          ctx, nIdTemplate, AdvConfig(),
          {IDC_V1_LOCK_EXPOSURE, IDC_V1_LOCK_WB, IDC_V1_METERING_CENTER, IDC_V1_METERING_MULTI, IDC_V1_METERING_SPOT,
           IDC_V1_METERING_UPPER, IDC_V1_METERING_LOWER, IDC_L1_METERING_HIGHLIGHT, IDC_L1_METERING_LOWLIGHT},
          kSliders) {}

const MessageMap* CDlgVelk1Adv::GetMessageMap() const {
  static const MessageMap map(
      CStopSliderPage::GetMessageMap(),
      {
          msg::ControlRange(STN_CLICKED, IDC_V1_EXPOSURE_STOP0, IDC_V1_SHARP_STOP4, &CDlgVelk1Adv::OnStopLabel),
      });
  return &map;
}

// Restores the two end labels' texts from m_strSharpnessCaption, shows the two inner labels again
// and sets the range back to 0 to 4 without redrawing.
void CDlgVelk1Adv::SetSharpnessScale() {
  const Slider& sharpness = SliderAt(kSharpness);
  GetDlgItem(sharpness.anStops[0])->SetWindowText(m_strSharpnessCaption[0]);
  GetDlgItem(sharpness.anStops[4])->SetWindowText(m_strSharpnessCaption[4]);
  ShowControl(sharpness.anStops[1], true);
  ShowControl(sharpness.anStops[3], true);
  m_sliders[kSharpness].SetRange(0, 4, FALSE);
}

const wchar_t* const* CDlgVelk1Adv::ValueTexts(int nSlider) const {
  // The exposure slider takes the thirds texts; every other index gets the saturation steps, which
  // on this page only saturation shows, since sharpness and white balance have no value label.
  return nSlider == kExposure ? g_strExposureThirds : g_strSaturationSteps;
}

BOOL CDlgVelk1Adv::FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) {
  // false as the Plus flag: none of these rows has a model or firmware limit, so both twins read
  // the same help.
  return FindVelkHelp(*this, AdvHelp(), false, ptScreen, rcHit, strText);
}
