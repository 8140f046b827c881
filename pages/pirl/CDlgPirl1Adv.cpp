/*
 * Builds the Pirl advanced page on CStopSliderPage from the kSliders table and a hover config,
 * then adapts inherited behaviour to the firmware number. SetSharpnessScale and StopPosition
 * switch sharpness between five and three steps, and ValueTexts picks the exposure and saturation
 * tables. GetHoverText shows the not-implemented entries only on older firmware. Clicks on stop
 * labels go to the inherited OnStopLabel.
 */
#include "pages/pirl/CDlgPirl1Adv.h"

#include "pages_ids.h"
#include "pages/pirl/PirlHelp.h"
#include "pages/frames/SliderValueTexts.h"

namespace {

// Firmware numbers from which the page shows more.
constexpr LONGLONG kSettingsFirmware = 52;
constexpr LONGLONG kThirdsFirmware = 53;
constexpr LONGLONG kFiveStepFirmware = 67;

// Row index of exposure in kSliders, compared against in ValueTexts.
enum { kExposure = 1 };

// The rows are sharpness, exposure, saturation and white balance. Exposure and saturation pair
// their five labels with 0, 3, 6, 9 and 12 and name a value label; the other two pair theirs with
// 0 to 4 and name none.
const CStopSliderPage::Slider kSliders[] = {
    {IDC_P1_SHARP_SLIDER,
     4,
     1,
     {IDC_P1_SHARP_STOP0, IDC_P1_SHARP_STOP1, IDC_P1_SHARP_STOP2, IDC_P1_SHARP_STOP3, IDC_P1_SHARP_STOP4},
     {0, 1, 2, 3, 4},
     0},
    {IDC_P1_EXPOSURE_SLIDER,
     12,
     6,
     {IDC_P1_EXPOSURE_STOP0, IDC_P1_EXPOSURE_STOP1, IDC_P1_EXPOSURE_STOP2, IDC_P1_EXPOSURE_STOP3,
      IDC_P1_EXPOSURE_STOP4},
     {0, 3, 6, 9, 12},
     IDC_P1_EXPOSURE_VALUE},
    {IDC_P1_SATURATION_SLIDER,
     12,
     6,
     {IDC_P1_SATURATION_STOP0, IDC_P1_SATURATION_STOP1, IDC_P1_SATURATION_STOP2, IDC_P1_SATURATION_STOP3,
      IDC_P1_SATURATION_STOP4},
     {0, 3, 6, 9, 12},
     IDC_P1_SATURATION_VALUE},
    {IDC_P1_WB_SLIDER,
     4,
     2,
     {IDC_P1_WB_STOP0, IDC_P1_WB_STOP1, IDC_P1_WB_STOP2, IDC_P1_WB_STOP3, IDC_P1_WB_STOP4},
     {0, 1, 2, 3, 4},
     0},
};

// On the three-step scale the outer labels stand for 0 and 2, "Normal" for 1.
const int kThreeStepPositions[5] = {0, -1, 1, -1, 2};

SettingsPageConfig AdvConfig() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsVideo;
  c.nHoverTimerId = 3;
  c.nHitTest = kCaptionLowered | kCaptionVisibleOnly | kCaptionNarrowButton;
  c.arrCaptions = {IDC_P1_SHARP_CAPTION, IDC_P1_EXPOSURE_CAPTION, IDC_P1_SATURATION_CAPTION,
                   IDC_P1_WB_CAPTION,    IDC_P1_LOCK_CAPTION,     IDC_P1_METERING_CAPTION};
  // Settings older firmware lacks say so; the sliders count over their whole area.
  const HoverEntry kSlider = {0, IDS_P1_HELP_NOT_IMPLEMENTED, 0, 0, 0, nullptr, TRUE};
  auto missing = [&](int nId, bool bWhole = false) {
    HoverEntry e = kSlider;
    e.nCtrlId = nId;
    e.bCheckBox = bWhole;
    c.arrHover.push_back(e);
  };
  // Each 0 in these lists stands for the slider itself, added with bWhole true, so entries follow
  // the order caption, slider, labels.
  for (int nId : {IDC_P1_SHARP_CAPTION, 0, IDC_P1_SHARP_STOP0, IDC_P1_SHARP_STOP1, IDC_P1_SHARP_STOP2,
                  IDC_P1_SHARP_STOP3, IDC_P1_SHARP_STOP4})
    nId ? missing(nId) : missing(IDC_P1_SHARP_SLIDER, true);
  for (int nId :
       {IDC_P1_SATURATION_CAPTION, 0, IDC_P1_SATURATION_VALUE, IDC_P1_SATURATION_STOP0, IDC_P1_SATURATION_STOP1,
        IDC_P1_SATURATION_STOP2, IDC_P1_SATURATION_STOP3, IDC_P1_SATURATION_STOP4, IDC_P1_LOCK_CAPTION})
    nId ? missing(nId) : missing(IDC_P1_SATURATION_SLIDER, true);
  // The lock choices carry threshold 52, the needs-firmware string and the version text 0.52, all
  // left to the inherited hover text.
  c.arrHover.push_back(
      {IDC_P1_LOCK_EXPOSURE, IDS_P1_HELP_AE_LOCK, 0, kSettingsFirmware, IDS_HELP_NEEDS_FIRMWARE, L"0.52"});
  c.arrHover.push_back({IDC_P1_LOCK_WB, IDS_P1_HELP_AWB_LOCK, 0, kSettingsFirmware, IDS_HELP_NEEDS_FIRMWARE, L"0.52"});
  c.arrHover.push_back({IDC_P1_METERING_CAPTION, IDS_HELP_METERING});
  missing(IDC_P1_METERING_UPPER);
  missing(IDC_P1_METERING_LOWER);
  return c;
}

}  // namespace

CDlgPirl1Adv::CDlgPirl1Adv(const PageContext& ctx)
    : CStopSliderPage(ctx, IDD_PIRL1_ADV, AdvConfig(),
                      {IDC_P1_LOCK_EXPOSURE, IDC_P1_LOCK_WB, IDC_P1_METERING_CENTER, IDC_P1_METERING_MULTI,
                       IDC_P1_METERING_SPOT, IDC_P1_METERING_UPPER, IDC_P1_METERING_LOWER},
                      kSliders) {}

const MessageMap* CDlgPirl1Adv::GetMessageMap() const {
  static const MessageMap map(
      CStopSliderPage::GetMessageMap(),
      {
          msg::ControlRange(STN_CLICKED, IDC_P1_EXPOSURE_STOP0, IDC_P1_SHARP_STOP4, &CDlgPirl1Adv::OnStopLabel),
      });
  return &map;
}

bool CDlgPirl1Adv::IsFiveStepSharpness() const { return GetFirmwareVersion() >= kFiveStepFirmware; }

// With five steps, labels 0 and 4 take captions 0 and 4, labels 1 and 3 show, and the range is 0
// to 4. With three steps, the outer labels take captions 1 and 3, labels 1 and 3 hide, and the
// range is 0 to 2.
void CDlgPirl1Adv::SetSharpnessScale() {
  const Slider& sharpness = kSliders[kSharpness];
  const bool bFive = IsFiveStepSharpness();
  // Three steps run from "Hard" to "Soft".
  GetDlgItem(sharpness.anStops[0])->SetWindowText(m_strSharpnessCaption[bFive ? 0 : 1]);
  GetDlgItem(sharpness.anStops[4])->SetWindowText(m_strSharpnessCaption[bFive ? 4 : 3]);
  ShowControl(sharpness.anStops[1], bFive);
  ShowControl(sharpness.anStops[3], bFive);
  m_sliders[kSharpness].SetRange(0, bFive ? 4 : 2, FALSE);
}

int CDlgPirl1Adv::StopPosition(int nSlider, int nStop) const {
  // On three steps, stop 0 maps to 0, stop 2 to 1 and stop 4 to 2; the hidden stops 1 and 3 map to
  // -1.
  if (nSlider == kSharpness && !IsFiveStepSharpness()) return kThreeStepPositions[nStop];
  return CStopSliderPage::StopPosition(nSlider, nStop);
}

const wchar_t* const* CDlgPirl1Adv::ValueTexts(int nSlider) const {
  // Older firmware counts exposure in whole EV and saturation in thirds.
  const bool bThirds = GetFirmwareVersion() >= kThirdsFirmware;
  // Any slider other than kExposure gets a saturation table. For example, firmware 53 shows
  // exposure in thirds and 52 shows whole EV.
  return nSlider == kExposure ? (bThirds ? g_strExposureThirds : g_strExposureEV)
                              : (bThirds ? g_strSaturationSteps : g_strSaturationThirds);
}

CString CDlgPirl1Adv::GetHoverText(const HoverEntry& entry) {
  // Firmware 0 counts as old here, so the not-implemented help shows until a number of 52 or more
  // is read.
  const bool bOld = GetFirmwareVersion() < kSettingsFirmware;
  if (entry.nTextId == IDS_P1_HELP_NOT_IMPLEMENTED) return bOld ? NotImplementedHelp() : CString();
  if (entry.nCtrlId == IDC_P1_METERING_CAPTION)
    return JoinedHelp({bOld ? IDS_P1_HELP_METERING_THREE : IDS_HELP_METERING});
  return CVelkPage::GetHoverText(entry);
}
