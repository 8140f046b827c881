/*
 * Drives the Pirl advanced page: four sliders, each with five stop labels that turn bold at the
 * slider's position and move it when clicked, and two with a value label for the position's text.
 * The kSliders table holds each slider's ids, range, start and the position each label stands for.
 * The firmware version chooses the sharpness scale (five steps from 67, three below), the exposure
 * and saturation text tables (switch at 53), and whether hover help reports a missing setting
 * (below 52). Init, scroll, show and font events all end in ShowScrollValues, which refreshes the
 * labels.
 */
#include "ui/pages/second/CDlgPirl1Adv.h"

#include "pages_ids.h"
#include "platform/CDataExchange.h"
#include "platform/CScrollBar.h"
#include "ui/pages/second/PirlHelp.h"
#include "ui/pages/velk_a/SliderValueTexts.h"

namespace {

// Firmware numbers from which the page shows more.
constexpr LONGLONG kSettingsFirmware = 52;
constexpr LONGLONG kThirdsFirmware = 53;
constexpr LONGLONG kFiveStepFirmware = 67;

// A slider, its range, where the page starts it, its stop labels with the positions they
// stand for, and its value label.
struct Slider {
  int nId;
  int nMax;
  int nStart;
  int anStops[5];
  int anStopPositions[5];
  int nValueLabel;
};

// Indices into kSliders and m_sliders; they must match the row order of the table.
enum { kSharpness, kExposure, kSaturation, kWhiteBalance };

// Exposure and saturation spread five labels over positions 0 to 12, so label 2 stands for 6, the
// start; a value label of 0 means the slider has none.
const Slider kSliders[] = {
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

// The hover list marks the sharpness and saturation rows, the lock caption and the upper and lower
// metering choices with the not-implemented text, which GetHoverText empties on firmware 52 and
// later.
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
  // A 0 in the list stands for the row's slider. Only the slider entry gets bWhole, and every
  // label and caption entry sets bCheckBox back to false.
  for (int nId : {IDC_P1_SHARP_CAPTION, 0, IDC_P1_SHARP_STOP0, IDC_P1_SHARP_STOP1, IDC_P1_SHARP_STOP2,
                  IDC_P1_SHARP_STOP3, IDC_P1_SHARP_STOP4})
    nId ? missing(nId) : missing(IDC_P1_SHARP_SLIDER, true);
  for (int nId :
       {IDC_P1_SATURATION_CAPTION, 0, IDC_P1_SATURATION_VALUE, IDC_P1_SATURATION_STOP0, IDC_P1_SATURATION_STOP1,
        IDC_P1_SATURATION_STOP2, IDC_P1_SATURATION_STOP3, IDC_P1_SATURATION_STOP4, IDC_P1_LOCK_CAPTION})
    nId ? missing(nId) : missing(IDC_P1_SATURATION_SLIDER, true);
  // The two lock choices carry their own help, firmware 52 and the needs-firmware text;
  // GetHoverText passes them on to CVelkPage.
  c.arrHover.push_back(
      {IDC_P1_LOCK_EXPOSURE, IDS_P1_HELP_AE_LOCK, 0, kSettingsFirmware, IDS_HELP_NEEDS_FIRMWARE, L"0.52"});
  c.arrHover.push_back({IDC_P1_LOCK_WB, IDS_P1_HELP_AWB_LOCK, 0, kSettingsFirmware, IDS_HELP_NEEDS_FIRMWARE, L"0.52"});
  c.arrHover.push_back({IDC_P1_METERING_CAPTION, IDS_HELP_METERING});
  missing(IDC_P1_METERING_UPPER);
  missing(IDC_P1_METERING_LOWER);
  return c;
}

}  // namespace

CDlgPirl1Adv::CDlgPirl1Adv()
    : CVelkPage(IDD_PIRL1_ADV, AdvConfig(),
                {IDC_P1_LOCK_EXPOSURE, IDC_P1_LOCK_WB, IDC_P1_METERING_CENTER, IDC_P1_METERING_MULTI,
                 IDC_P1_METERING_SPOT, IDC_P1_METERING_UPPER, IDC_P1_METERING_LOWER}) {}

const MessageMap* CDlgPirl1Adv::GetMessageMap() const {
  static const MessageMap map(
      CVelkPage::GetMessageMap(),
      {
          msg::VScroll(&CDlgPirl1Adv::OnScroll),
          msg::HScroll(&CDlgPirl1Adv::OnScroll),
          msg::ShowWindow(&CDlgPirl1Adv::OnShowWindow),
          msg::ControlRange(STN_CLICKED, IDC_P1_EXPOSURE_STOP0, IDC_P1_SHARP_STOP4, &CDlgPirl1Adv::OnStopLabel),
      });
  return &map;
}

void CDlgPirl1Adv::DoDataExchange(CDataExchange* pDX) {
  CVelkPage::DoDataExchange(pDX);
  for (int i = 0; i < 4; ++i) DDX_Control(pDX, kSliders[i].nId, m_sliders[i]);
}

void CDlgPirl1Adv::OnInitPage() {
  // The sharpness label texts are read once, before SetSharpnessScale overwrites the outer two, so
  // that either scale can be restored later.
  for (int i = 0; i < 5; ++i) GetDlgItem(kSliders[kSharpness].anStops[i])->GetWindowText(m_strSharpnessCaption[i]);
  SetSharpnessScale();
  for (int i = 0; i < 4; ++i) {
    // Sharpness was just given 0-4 or 0-2 by SetSharpnessScale; setting its table maximum here
    // would undo the three-step scale.
    if (i != kSharpness) m_sliders[i].SetRange(0, kSliders[i].nMax);
    m_sliders[i].SetTicFreq(1);
    // Sharpness starts at 1, which on the three-step scale is the middle label.
    m_sliders[i].SetPos(kSliders[i].nStart);
  }
}

void CDlgPirl1Adv::OnFontsSet() { ShowScrollValues(nullptr); }

bool CDlgPirl1Adv::IsFiveStepSharpness() const { return GetFirmwareVersion() >= kFiveStepFirmware; }

void CDlgPirl1Adv::SetSharpnessScale() {
  const Slider& sharpness = kSliders[kSharpness];
  const bool bFive = IsFiveStepSharpness();
  // Three steps run from "Hard" to "Soft".
  GetDlgItem(sharpness.anStops[0])->SetWindowText(m_strSharpnessCaption[bFive ? 0 : 1]);
  GetDlgItem(sharpness.anStops[4])->SetWindowText(m_strSharpnessCaption[bFive ? 4 : 3]);
  // Labels 1 and 3 are hidden on three steps, leaving labels 0, 2 and 4 over positions 0 to 2.
  ShowControl(sharpness.anStops[1], bFive);
  ShowControl(sharpness.anStops[3], bFive);
  m_sliders[kSharpness].SetRange(0, bFive ? 4 : 2, FALSE);
}

int CDlgPirl1Adv::StopPosition(int nSlider, int nStop) const {
  // Below firmware 67, stop 2 gives 1 and stops 1 and 3 give -1. No slider position matches -1, so
  // those labels never turn bold and OnStopLabel ignores them.
  if (nSlider == kSharpness && !IsFiveStepSharpness()) return kThreeStepPositions[nStop];
  return kSliders[nSlider].anStopPositions[nStop];
}

void CDlgPirl1Adv::ShowSliderValues(int nSlider) {
  const Slider& slider = kSliders[nSlider];
  const int nPos = static_cast<int>(::SendDlgItemMessageW(m_hWnd, slider.nId, TBM_GETPOS, 0, 0));
  for (int i = 0; i < 5; ++i) {
    // Only the label whose position equals nPos turns bold. For exposure at position 7 none does,
    // since the labels stand for 0, 3, 6, 9 and 12.
    CFont* pFont = StopPosition(nSlider, i) == nPos ? m_pFontBold : m_pFont;
    ::SendDlgItemMessageW(m_hWnd, slider.anStops[i], WM_SETFONT,
                          reinterpret_cast<WPARAM>(pFont ? pFont->GetSafeHandle() : nullptr), TRUE);
  }
  // Only exposure and saturation have a value label, and positions outside 0 to 12 are never used
  // as an index into the text tables.
  if (!slider.nValueLabel || nPos < 0 || nPos > 12) return;
  // Older firmware counts exposure in whole EV and saturation in thirds.
  const bool bThirds = GetFirmwareVersion() >= kThirdsFirmware;
  // The table is chosen by slider and firmware; for example, exposure at position 6 on firmware 53
  // shows g_strExposureThirds[6].
  const wchar_t* const* ppszTexts = nSlider == kExposure ? (bThirds ? g_strExposureThirds : g_strExposureEV)
                                                         : (bThirds ? g_strSaturationSteps : g_strSaturationThirds);
  GetDlgItem(slider.nValueLabel)->SetWindowText(ppszTexts[nPos]);
  GetDlgItem(slider.nValueLabel)->Invalidate();
}

void CDlgPirl1Adv::ShowScrollValues(CSliderCtrl* pSlider) {
  // Before the page window exists there are no controls to update, so early calls, for example
  // from font setup, return at once.
  if (!m_hWnd) return;
  for (int i = 0; i < 4; ++i)
    if (!pSlider || pSlider->m_hWnd == m_sliders[i].m_hWnd) ShowSliderValues(i);
}

void CDlgPirl1Adv::OnStopLabel(UINT nId) {
  for (int i = 0; i < 4; ++i) {
    for (int k = 0; k < 5; ++k) {
      // A click on a label hidden by the three-step scale (position -1) is skipped, so it moves
      // nothing.
      if (kSliders[i].anStops[k] != static_cast<int>(nId) || StopPosition(i, k) < 0) continue;
      m_sliders[i].SetFocus();
      m_pFocusCtrl = &m_sliders[i];
      // The slider moves to the label's position, and then every slider's labels are refreshed.
      m_sliders[i].SetPos(StopPosition(i, k));
      ShowScrollValues(nullptr);
      return;
    }
  }
}

void CDlgPirl1Adv::OnScroll(UINT, UINT, CScrollBar* pScrollBar) {
  for (int i = 0; i < 4; ++i)
    if (pScrollBar && pScrollBar->m_hWnd == m_sliders[i].m_hWnd) ShowScrollValues(&m_sliders[i]);
  Default();
}

void CDlgPirl1Adv::OnShowWindow(BOOL bShow, UINT nStatus) {
  CVelkPage::OnShowWindow(bShow, nStatus);
  // The labels are refreshed each time the page is shown.
  if (bShow) ShowScrollValues(nullptr);
}

CString CDlgPirl1Adv::GetHoverText(const HoverEntry& entry) {
  const bool bOld = GetFirmwareVersion() < kSettingsFirmware;
  // Not-implemented entries give their text only below firmware 52 and an empty string from 52 on.
  if (entry.nTextId == IDS_P1_HELP_NOT_IMPLEMENTED) return bOld ? NotImplementedHelp() : CString();
  if (entry.nCtrlId == IDC_P1_METERING_CAPTION)
    return JoinedHelp({bOld ? IDS_P1_HELP_METERING_THREE : IDS_HELP_METERING});
  return CVelkPage::GetHoverText(entry);
}
