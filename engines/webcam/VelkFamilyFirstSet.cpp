// The Velk family engine and the pages of the first set: profile values to the controls and
// back, and the rules that enable, show and move controls by firmware and by other values.
#include <iterator>

#include "engines/webcam/CVelkFamilyEngine.h"
#include "engines/webcam/PageControls.h"
#include "pages_ids.h"
#include "pages/velk/CDlgVelk1Adv.h"
#include "pages/velk/CDlgVelk1Frame1.h"
#include "pages/velk/CDlgVelk1Frame2.h"
#include "pages/velk/CDlgVelk1Photo.h"
#include "pages/velk/CDlgVelk1Vid1.h"

using namespace pagectl;
using namespace velkfirst;
using radiogroups::Group;

namespace {

using R = ProfileRecord;

// A slider shows its value as its position; values outside its range show the fallback,
// and the page reads back the position it shows.
struct SliderBinding {
  int nId;
  // Record field the slider shows and reads back; ShowSliders and ReadSliders both use it through
  // this member pointer.
  int R::*pField;
  // Largest record value ShowSliders will put on the slider; any value below 0 or above this shows
  // nFallback instead.
  int nMax;
  int nReadMax;  // a position above this reads as the fallback
  int nFallback;
};
// The white-balance row shows only values 0 to 4 but reads positions up to 12. A position of 8 is
// stored as 8, and the next show, finding 8 above 4, puts the slider at 0. An exposure of 15 shows
// as 6.
const SliderBinding kSliders[] = {
    {IDC_V1_SHARP_SLIDER, &R::ImgSharpness, 4, 4, 2},
    {IDC_V1_EXPOSURE_SLIDER, &R::ImgExposure, 12, 12, 6},
    {IDC_V1_SATURATION_SLIDER, &R::ImgSaturation, 12, 12, 6},
    {IDC_V1_WB_SLIDER, &R::ImgWhiteBal, 4, 12, 0},
};

// Below the model's firmware number a rule keeps its older form; 0 means never.
bool Below(long long nFirmware, long long nFrom) { return nFirmware >= 1 && nFirmware < nFrom; }

}  // namespace

// The index order follows the array: the two basic frames, video, photo, advanced. An index
// outside 0..kPageCount-1, a missing page or a window that is not a page gives null, so callers
// can skip pages that are not open.
CWnd* CVelkFamilyEngine::FirstSetPage(int nPage) const {
  const FamilyPages& s = m_pages;
  CWnd* const pages[kPageCount] = {s.pFrame1, s.pFrame2, s.pVideo, s.pPhoto, s.pAdvanced};
  CWnd* p = nPage >= 0 && nPage < kPageCount ? pages[nPage] : nullptr;
  return IsPage(p) ? p : nullptr;
}

// Every group, the model's other choices, and the rotation and disconnect choices are unchecked
// first, and only then shown from the record, so no earlier choice stays checked beside the new
// one.
void CVelkFamilyEngine::SetFirstSetScreen(const ProfileRecord& p) {
  CWnd* pFrame1 = FirstSetPage(FRAME1);
  // Each group is cleared on the page it names; a page that is not open comes through as null.
  m_rules.firstGroups.ForEach([&](const Group& g) { radiogroups::Clear(FirstSetPage(g.nPage), g); });
  for (std::size_t i = 0; i < m_rules.nOtherChoices; ++i) Check(pFrame1, m_rules.pOtherChoices[i], false);
  // The rotation and disconnect choices every model's basic page has: the system's radios
  // need not clear the rest of their group when one is checked below.
  for (int nId : kRotateIds) Check(pFrame1, nId, false);
  for (int nId : kPowerOffTimes) Check(pFrame1, nId, false);
  for (int nId :
       {IDC_V1_ROTATE_AUTO, IDC_V1_DISCONNECT_IMMEDIATE, IDC_V1_DISCONNECT_BATTERY, IDC_V1_DISCONNECT_TIMEOUT})
    Check(pFrame1, nId, false);
  // When the rule is set, the seconds spin is first put to 0; ShowPowerOffDisconnect below sets it
  // again from the record's time.
  if (m_rules.bResetDisconnectSpin)
    if (HWND h = Ctrl(pFrame1, IDC_V1_DISCONNECT_SPIN)) ::SendMessageW(h, UDM_SETPOS32, 0, 0);
  // Each group shows the value of its first field.
  m_rules.firstGroups.ForEach([&](const Group& g) { radiogroups::Show(FirstSetPage(g.nPage), g, p.*g.pField1); });
  ShowRecordLed(p);
  ShowRotation(p);
  ShowPowerOffDisconnect(p);
  ShowSliders(p);
}

// Groups on pages that are not open leave their fields as the record had them. The LED, rotation
// and disconnect values are read only while the basic page is open, so fields the dialog cannot
// show keep their values.
void CVelkFamilyEngine::GetFirstSetScreen(ProfileRecord& p) {
  m_rules.firstGroups.ForEach([&](const Group& g) {
    if (CWnd* pPage = FirstSetPage(g.nPage)) p.*g.pField1 = radiogroups::Read(pPage, g);
  });
  if (FirstSetPage(FRAME1)) {
    p.RecordLED = ReadRecordLed();
    ReadRotation(p);
    ReadPowerOffDisconnect(p);
  }
  ReadSliders(p);
}

void CVelkFamilyEngine::ShowRecordLed(const ProfileRecord& p) {
  CWnd* pPage = FirstSetPage(FRAME1);
  // Unlike Below, this plain comparison puts a firmware number of 0 on the one-LED side whenever
  // nTwoLedFirmware is above 0.
  if (Firmware() < m_rules.nTwoLedFirmware) {
    Check(pPage, p.RecordLED ? IDC_V1_LED_ON : IDC_V1_LED_OFF, true);
    return;
  }
  ShowTwoLeds(pPage, IDC_V1_LED_REAR, IDC_V1_LED_TOP, IDC_V1_LED_OFF, p.RecordLED);
}

int CVelkFamilyEngine::ReadRecordLed() const {
  CWnd* pPage = FirstSetPage(FRAME1);
  // With no choice checked, the one-LED form reads as on (1).
  if (Firmware() < m_rules.nTwoLedFirmware) return Checked(pPage, IDC_V1_LED_OFF) ? 0 : 1;
  return ReadTwoLeds(pPage, IDC_V1_LED_REAR, IDC_V1_LED_TOP);
}

void CVelkFamilyEngine::ShowRotation(const ProfileRecord& p) {
  CDlgVelk1Frame1* pPage = m_pages.pFrame1;
  if (!IsPage(pPage)) return;
  // Auto rotation wins over the flip value. Otherwise older firmware has only no-flip and
  // inverted, so any value but 1 shows no-flip. Newer firmware indexes kRotateIds, where a value
  // of 5 shows as choice 0.
  if (p.AutoFlip1 == 1) {
    Check(pPage, IDC_V1_ROTATE_AUTO, true);
  } else if (Below(Firmware(), m_rules.nMirrorFirmware)) {
    Check(pPage, p.FlipVideo1 == 1 ? IDC_V1_ROTATE_INVERTED : IDC_V1_ROTATE_NO, true);
  } else {
    Check(pPage, kRotateIds[p.FlipVideo1 >= 0 && p.FlipVideo1 <= 3 ? p.FlipVideo1 : 0], true);
  }
  // The flip value is kept on the page even in auto mode, so ReadRotation can give it back while
  // auto stays checked.
  pPage->m_nStartupMarker = p.FlipVideo1;
  pPage->SetStartupMarker();
}

void CVelkFamilyEngine::ReadRotation(ProfileRecord& p) const {
  CDlgVelk1Frame1* pPage = m_pages.pFrame1;
  if (Checked(pPage, IDC_V1_ROTATE_AUTO)) {
    p.AutoFlip1 = 1;
    p.FlipVideo1 = pPage->GetStartupMarkerIndex();
    return;
  }
  p.AutoFlip1 = 0;
  p.FlipVideo1 = 0;
  // Older firmware scans only the inverted choice. The last checked choice wins, and with none
  // checked the value stays 0.
  const int nChoices = Below(Firmware(), m_rules.nMirrorFirmware) ? 2 : 4;
  for (int i = 1; i < nChoices; ++i)
    if (Checked(pPage, kRotateIds[i])) p.FlipVideo1 = i;
}

// The time buttons need the firmware threshold and a basic page not marked legacy; with no basic
// page, only the firmware counts. Show, read and ArrangePowerOffRow all use this test, so they
// agree on which form is on screen.
bool CVelkFamilyEngine::PowerOffTimeButtons() const {
  const CDlgVelk1Frame1* pPage = m_pages.pFrame1;
  return Firmware() >= m_rules.nTimeButtonFirmware && !(IsPage(pPage) && pPage->m_bLegacyPowerOff);
}

void CVelkFamilyEngine::ShowPowerOffDisconnect(const ProfileRecord& p) {
  CWnd* pPage = FirstSetPage(FRAME1);
  if (!pPage) return;
  int nId = IDC_V1_DISCONNECT_IMMEDIATE;
  // 2 is battery, 1 a timed disconnect, and any other value immediate. A timed value checks either
  // the legacy timeout choice or the button at index PowerOffExtDelayTime; a time below 0 or of 8
  // or more falls back to immediate.
  if (p.PowerOffExtDelay == 2) {
    nId = IDC_V1_DISCONNECT_BATTERY;
  } else if (p.PowerOffExtDelay == 1) {
    const int nTime = p.PowerOffExtDelayTime;
    if (!PowerOffTimeButtons()) {
      nId = IDC_V1_DISCONNECT_TIMEOUT;
    } else if (nTime >= 0 && nTime < static_cast<int>(std::size(kPowerOffTimes))) {
      nId = kPowerOffTimes[nTime];
    }
  }
  Check(pPage, nId, true);
  // The spin gets the raw time in both forms.
  if (HWND h = Ctrl(pPage, IDC_V1_DISCONNECT_SPIN)) ::SendMessageW(h, UDM_SETPOS32, 0, p.PowerOffExtDelayTime);
}

void CVelkFamilyEngine::ReadPowerOffDisconnect(ProfileRecord& p) const {
  CWnd* pPage = FirstSetPage(FRAME1);
  // Battery leaves PowerOffExtDelayTime as the record had it.
  if (Checked(pPage, IDC_V1_DISCONNECT_BATTERY)) {
    p.PowerOffExtDelay = 2;  // the time stays
    return;
  }
  // In button form, the first checked time gives delay 1 and its index as the time. With none
  // checked, the delay is immediate and the time comes from the seconds edit, as in the legacy
  // form.
  if (PowerOffTimeButtons()) {
    for (int i = 0; i < static_cast<int>(std::size(kPowerOffTimes)); ++i) {
      if (!Checked(pPage, kPowerOffTimes[i])) continue;
      p.PowerOffExtDelay = 1;
      p.PowerOffExtDelayTime = i;
      return;
    }
    p.PowerOffExtDelay = 0;
  } else {
    p.PowerOffExtDelay = Checked(pPage, IDC_V1_DISCONNECT_TIMEOUT) ? 1 : 0;
  }
  p.PowerOffExtDelayTime = EditNumber(pPage, IDC_V1_DISCONNECT_SECONDS);
}

void CVelkFamilyEngine::ShowSliders(const ProfileRecord& p) {
  CDlgVelk1Adv* pPage = m_pages.pAdvanced;
  if (!IsPage(pPage)) return;
  // When the sharpness slider's range max is not 4, the page resets its scale before any position
  // is set.
  if (::SendMessageW(Ctrl(pPage, IDC_V1_SHARP_SLIDER), TBM_GETRANGEMAX, 0, 0) != 4) pPage->SetSharpnessScale();
  for (const SliderBinding& s : kSliders) {
    const int nValue = p.*s.pField;
    // Out-of-range values show the row's fallback; a sharpness of -1 shows 2.
    SetSlider(pPage, s.nId, nValue >= 0 && nValue <= s.nMax ? nValue : s.nFallback);
  }
  ShowLocks(pPage, IDC_V1_LOCK_EXPOSURE, IDC_V1_LOCK_WB, p.AEAWBLock);
  pPage->ShowScrollValues(nullptr);
}

void CVelkFamilyEngine::ReadSliders(ProfileRecord& p) const {
  CWnd* pPage = FirstSetPage(ADV);
  if (!pPage) return;
  for (const SliderBinding& s : kSliders) {
    const int nPos = SliderPos(pPage, s.nId);
    // Reading uses nReadMax, not nMax, so only the white-balance row accepts positions above what
    // ShowSliders puts there.
    p.*s.pField = nPos >= 0 && nPos <= s.nReadMax ? nPos : s.nFallback;
  }
  p.AEAWBLock = ReadLocks(pPage, IDC_V1_LOCK_EXPOSURE, IDC_V1_LOCK_WB);
}

void CVelkFamilyEngine::EnableDisableFirstSet() {
  const CDlgVelk1Frame1* pFrame1 = m_pages.pFrame1;
  // Stops when a basic-page pointer exists but is no page, or when the rules need the basic page
  // and it is not open. With no pointer and no such rule, it goes on.
  if ((pFrame1 || m_rules.bRulesNeedBasicPage) && !IsPage(pFrame1)) return;
  if (!m_pCameraInfo || !m_pCameraInfo->nCameraType) return;
  m_hLastFocus = ::GetFocus();
  ProfileRecord p;
  // The record goes from screen to record, is fixed, and goes back to the screen, so the enabling
  // steps below see the values the controls now show.
  GetScreenDataFromProfile(&p);
  // A frame rate the chosen resolution does not offer becomes the resolution's first one.
  RuleVideoSizes().FitFrameRates(p);
  SetScreenDataFromProfile(&p, FALSE);
  if (CWnd* pPage = FirstSetPage(FRAME1)) ArrangePowerOffRow(pPage, PowerOffTimeButtons(), p);
  EnableFrame2(p);
  EnableFirstSetVideoModes(p);
  SetWarningMarks(p);
  ArrangeOwnFirstSetChoices();
}

void CVelkFamilyEngine::EnableFrame2(const ProfileRecord& p) {
  CWnd* pPage = FirstSetPage(FRAME2);
  if (!pPage) return;
  const radiogroups::GroupTable& groups = m_rules.firstGroups;
  // Sensitivity and timeout are usable only while motion detection is 1 or more.
  for (auto pField : {&R::MotionSensitivity, &R::MotionTimeout})
    radiogroups::Enable(pPage, groups.Find(pField), p.MotionDetect >= 1);
  Enable(pPage, IDC_V1_GSENSOR_CAPTION, p.LoopRecord1 == 1);
  radiogroups::Enable(pPage, groups.Find(&R::GSensor1), p.LoopRecord1 == 1);
  // On these firmware versions recording on external power takes the WiFi start over.
  const bool bWiFiRule = Firmware() >= m_rules.nWiFiRuleFirst && Firmware() <= m_rules.nWiFiRuleLast;
  // Outside the firmware range, which includes both ends, the WiFi start stays usable; inside it,
  // the WiFi start needs PowerOnRecordExt to be 1.
  Enable(pPage, IDC_V1_WIFIAUTO_CAPTION, !bWiFiRule || p.PowerOnRecordExt == 1);
  radiogroups::Enable(pPage, groups.Find(&R::WiFiAuto1), !bWiFiRule || p.PowerOnRecordExt == 1);
}

void CVelkFamilyEngine::EnableFirstSetVideoModes(const ProfileRecord& p) {
  CWnd* pPage = FirstSetPage(VID1);
  if (!pPage) return;
  const FrameRateTable rates = FirstSetRates();
  for (auto [pRate, nResolution] :
       {std::pair{&R::VideoFrameRate1, p.VideoResolution1}, std::pair{&R::VideoFrameRate2, p.VideoResolution2}}) {
    const Group& g = m_rules.firstGroups.Find(pRate);
    // Each frame-rate radio is enabled only when its stream's resolution offers that index.
    for (int i = 0; i < g.Size(); ++i) Enable(pPage, g.anIds[i], rates.Offers(nResolution, i));
  }
  Show(pPage, IDC_V1_VIDQ_EXTREME, true);
}

// Bit 1 means the stabilizer is on with either stream at a large resolution. Bit 2 means the
// stabilizer is on, a time stamp is set and at least one stream is not large. Stream 1 large,
// stream 2 small and stamp 1 give 3. The video page gets the whole code, the basic page only bit
// 2.
void CVelkFamilyEngine::SetWarningMarks(const ProfileRecord& p) {
  int nCode = 0;
  if (p.ImageStabilizer == 1) {
    const bool bLarge = IsLargeResolution(p.VideoResolution1) || IsLargeResolution(p.VideoResolution2);
    const bool bSmaller = !IsLargeResolution(p.VideoResolution1) || !IsLargeResolution(p.VideoResolution2);
    if (bLarge) nCode |= 1;
    if (p.TimeStamp1 > 0 && bSmaller) nCode |= 2;
  }
  if (auto* pVid = static_cast<CDlgVelk1Vid1*>(FirstSetPage(VID1))) {
    pVid->m_nStabilizerWarnings = nCode;
    Show(pVid, IDC_V1_VID1_WARNING, nCode != 0);
  }
  if (auto* pFrame = static_cast<CDlgVelk1Frame1*>(FirstSetPage(FRAME1))) {
    pFrame->m_nWarningFlags = (nCode & 2) ? 2 : 0;
    Show(pFrame, IDC_V1_FRAME1_WARNING, (nCode & 2) != 0);
  }
}
