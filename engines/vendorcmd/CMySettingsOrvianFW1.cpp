/*
 * Moves a camera profile between a record and four settings pages (basic, recording, video modes,
 * advanced), and keeps those pages consistent with the camera's firmware. Most radio groups are
 * driven by the kRadioRows table. Auto record, clip length and frame rate have their own code,
 * because their values do not map one-to-one onto buttons. EnableDisableFields reads the screen
 * into a scratch profile and runs the ordered rule list, which disables controls and forces
 * values. A group's screen value is held the first time a rule forces it and given back once no
 * rule takes it. The rest builds white-balance gain tables by firmware and reads and writes the
 * camera record, comparing what is read back.
 */
#include "engines/vendorcmd/CMySettingsOrvianFW1.h"

#include <algorithm>
#include <vector>

#include "engines/vendorcmd/CTlcamVideoEngine.h"
#include "engines/vendorcmd/FieldRules.h"
#include "engines/vendorcmd/OrvianAdvancedMapping.h"
#include "engines/vendorcmd/PageSlotTable.h"
#include "pages_ids.h"
#include "pages/orvian/CDlgFrame1.h"
#include "pages/orvian/CDlgFrame2.h"
#include "pages/orvian/CDlgFrame3.h"
#include "pages/orvian/CDlgFrame4.h"

namespace {

using P = ProfileRecord;
using tlcam::Buttons;
using tlcam::IsWindowPage;
using tlcam::ReadChoice;
using tlcam::ShownButton;
using Slot = CMySettingsOrvianFW1::PageSlot;

// One radio group: the value each button stands for, the button shown for any other
// value, and the value read when no listed button is checked.
struct RadioRow {
  // The page the group lives on; when Page() finds no live window for it, the row is skipped both
  // when showing and when reading.
  Slot nSlot;
  // Read to pick the checked button, written with the value of the checked button.
  int P::*field;
  int P::*alsoRead;                          // a field that reads the same value back, or null
  std::vector<std::pair<int, int>> choices;  // value, button
  // Checked when the field holds no listed value; e.g. PowerOff 5 shows IDC_F1_STANDBY_OFF. This
  // need not match nReadDefault: MotionTimeout shows the 5 s button for unknown values but reads 2
  // when nothing is checked.
  int nShowDefault;
  int nReadDefault;
};

// clang-format off
const RadioRow kRadioRows[] = {
  {Slot::SLOT_BASIC, &P::TimeSync, nullptr, {{0, IDC_F1_SYNC_NO}, {1, IDC_F1_SYNC_YES}}, IDC_F1_SYNC_YES, 1},
  {Slot::SLOT_BASIC, &P::TimeStamp1, &P::TimeStamp2, {{0, IDC_F1_STAMP_OFF}, {1, IDC_F1_STAMP_ON}}, IDC_F1_STAMP_ON, 1},
  {Slot::SLOT_BASIC, &P::PowerOnDelay, nullptr, {{0, IDC_F1_PONDELAY_DELAY}, {1, IDC_F1_PONDELAY_FAST}}, IDC_F1_PONDELAY_FAST, 1},
  {Slot::SLOT_BASIC, &P::PowerOff, nullptr, {{0, IDC_F1_STANDBY_OFF}, {2, IDC_F1_STANDBY_1MIN}, {3, IDC_F1_STANDBY_2MIN}, {1, IDC_F1_STANDBY_30S}}, IDC_F1_STANDBY_OFF, 1},
  {Slot::SLOT_BASIC, &P::PowerOffExtDelay, nullptr, {{1, IDC_F1_DISCONNECT_10S}, {2, IDC_F1_DISCONNECT_DISABLED}, {0, IDC_F1_DISCONNECT_IMMEDIATE}}, IDC_F1_DISCONNECT_IMMEDIATE, 0},
  {Slot::SLOT_BASIC, &P::USBCharging, nullptr, {{1, IDC_F1_USBCHARGE_DISABLE}, {0, IDC_F1_USBCHARGE_ENABLE}}, IDC_F1_USBCHARGE_ENABLE, 0},
  {Slot::SLOT_BASIC, &P::Beeper, nullptr, {{1, IDC_F1_BEEPER_ON}, {0, IDC_F1_BEEPER_OFF}}, IDC_F1_BEEPER_OFF, 0},
  {Slot::SLOT_BASIC, &P::VideoOut, nullptr, {{1, IDC_F1_TVOUT_PAL}, {0, IDC_F1_TVOUT_NTSC}}, IDC_F1_TVOUT_NTSC, 0},
  {Slot::SLOT_BASIC, &P::VideoOutRatio, nullptr, {{0, IDC_F1_TVOUT_4_3}, {1, IDC_F1_TVOUT_16_9}}, IDC_F1_TVOUT_4_3, 1},
  {Slot::SLOT_BASIC, &P::LensType, nullptr, {{1, IDC_F1_LENS_B}, {0, IDC_F1_LENS_A}}, IDC_F1_LENS_A, 0},
  {Slot::SLOT_BASIC, &P::Frequency, nullptr, {{1, IDC_F1_FREQ_60}, {0, IDC_F1_FREQ_50}}, IDC_F1_FREQ_50, 0},
  {Slot::SLOT_RECORDING, &P::LoopRecord1, &P::LoopRecord2, {{1, IDC_F1_LOOP_ON}, {0, IDC_F1_LOOP_OFF}}, IDC_F1_LOOP_OFF, 0},
  {Slot::SLOT_RECORDING, &P::RecordLED, nullptr, {{0, IDC_F1_RECLED_OFF}, {1, IDC_F1_RECLED_ON}}, IDC_F1_RECLED_ON, 1},
  {Slot::SLOT_RECORDING, &P::VideoQuality1, &P::VideoQuality2, {{2, IDC_F1_DATARATE_LOW}, {0, IDC_F1_DATARATE_HIGH}, {1, IDC_F1_DATARATE_STANDARD}}, IDC_F1_DATARATE_STANDARD, 1},
  {Slot::SLOT_RECORDING, &P::MovieWDR1, nullptr, {{2, IDC_F1_WDR_LOW_LIGHT}, {1, IDC_F1_WDR_ON}, {0, IDC_F1_WDR_OFF}}, IDC_F1_WDR_OFF, 0},
  {Slot::SLOT_RECORDING, &P::PhotoFlip, nullptr, {{1, IDC_F1_PHOTOFLIP_YES}, {0, IDC_F1_PHOTOFLIP_NO}}, IDC_F1_PHOTOFLIP_NO, 0},
  {Slot::SLOT_RECORDING, &P::AudioVolume1, &P::AudioVolume2, {{0, IDC_F1_AUDIO_OFF}, {1, IDC_F1_AUDIO_ON}, {2, IDC_F1_AUDIO_MEDIUM}, {3, IDC_F1_AUDIO_HIGH}}, IDC_F1_AUDIO_HIGH, 3},
  {Slot::SLOT_RECORDING, &P::PhotoSize, nullptr, {{1, IDC_F1_PHOTOSIZE_1080}, {2, IDC_F1_PHOTOSIZE_720}, {0, IDC_F1_PHOTOSIZE_LARGEST}}, IDC_F1_PHOTOSIZE_LARGEST, 0},
  {Slot::SLOT_RECORDING, &P::TimeLapse, nullptr, {{1, IDC_F1_TL_0_25S}, {2, IDC_F1_TL_0_5S}, {3, IDC_F1_TL_1S}, {4, IDC_F1_TL_2S}, {5, IDC_F1_TL_5S}, {6, IDC_F1_TL_10S}, {7, IDC_F1_TL_30S}, {8, IDC_F1_TL_60S}, {0, IDC_F1_TL_OFF}}, IDC_F1_TL_OFF, 0},
  {Slot::SLOT_RECORDING, &P::MotionDetect, nullptr, {{1, IDC_F1_MOTION_ON}, {0, IDC_F1_MOTION_OFF}}, IDC_F1_MOTION_OFF, 0},
  {Slot::SLOT_RECORDING, &P::MotionSensitivity, nullptr, {{0, IDC_F1_MOTIONSENS_HIGH}, {2, IDC_F1_MOTIONSENS_LOW}, {1, IDC_F1_MOTIONSENS_NORMAL}}, IDC_F1_MOTIONSENS_NORMAL, 1},
  {Slot::SLOT_RECORDING, &P::MotionTimeout, nullptr, {{0, IDC_F1_MOTIONTIME_5S}, {1, IDC_F1_MOTIONTIME_15S}, {3, IDC_F1_MOTIONTIME_60S}, {2, IDC_F1_MOTIONTIME_30S}}, IDC_F1_MOTIONTIME_5S, 2},
  {Slot::SLOT_VIDEO_MODES, &P::VideoResolution1, nullptr, {{1, IDC_F1_RES1_720}, {2, IDC_F1_RES1_848}, {3, IDC_F1_RES1_640}, {0, IDC_F1_RES1_1080}}, IDC_F1_RES1_1080, 0},
  {Slot::SLOT_VIDEO_MODES, &P::VideoResolution2, nullptr, {{1, IDC_F1_RES2_720}, {2, IDC_F1_RES2_848}, {3, IDC_F1_RES2_640}, {0, IDC_F1_RES2_1080}}, IDC_F1_RES2_1080, 0},
  {Slot::SLOT_VIDEO_MODES, &P::FlipVideo1, nullptr, {{1, IDC_F1_FLIP1_YES}, {0, IDC_F1_FLIP1_NO}}, IDC_F1_FLIP1_NO, 0},
  {Slot::SLOT_VIDEO_MODES, &P::FlipVideo2, nullptr, {{1, IDC_F1_FLIP2_YES}, {0, IDC_F1_FLIP2_NO}}, IDC_F1_FLIP2_NO, 0},
  {Slot::SLOT_VIDEO_MODES, &P::VideoAOV1, nullptr, {{1, IDC_F1_FOV1_WIDE}, {0, IDC_F1_FOV1_NARROW}}, IDC_F1_FOV1_NARROW, 0},
  {Slot::SLOT_VIDEO_MODES, &P::VideoAOV2, nullptr, {{1, IDC_F1_FOV2_WIDE}, {0, IDC_F1_FOV2_NARROW}}, IDC_F1_FOV2_NARROW, 0},
};
// clang-format on

// Frame rates of a video mode: 30 fps (2) stands for every value not listed.
struct RateButtons {
  // The profile's frame-rate field for this mode.
  int P::*field;
  // Button checked for value 2 and for any value missing from others.
  int n30;
  std::vector<std::pair<int, int>> others;
};
// Lookup is by value, so the order of the pairs does not matter; e.g. rate 9 checks the 30 button,
// and reading with only that button checked gives kRate30.
const RateButtons kRates[] = {
    {&P::VideoFrameRate1,
     IDC_F1_FPS1_30,
     {{7, IDC_F1_FPS1_5},
      {6, IDC_F1_FPS1_10},
      {5, IDC_F1_FPS1_15},
      {4, IDC_F1_FPS1_20},
      {3, IDC_F1_FPS1_25},
      {1, IDC_F1_FPS1_60},
      {0, IDC_F1_FPS1_120}}},
    {&P::VideoFrameRate2,
     IDC_F1_FPS2_30,
     {{7, IDC_F1_FPS2_5},
      {6, IDC_F1_FPS2_10},
      {5, IDC_F1_FPS2_15},
      {4, IDC_F1_FPS2_20},
      {3, IDC_F1_FPS2_25},
      {1, IDC_F1_FPS2_60},
      {0, IDC_F1_FPS2_120}}},
};
// What a mode's rate reads as when none of the listed buttons is checked.
constexpr int kRate30 = 2;

// Clip lengths, the shortest first; every other screen value is "Max." (4).
const int kClipButtons[] = {IDC_F1_CLIP_3MIN, IDC_F1_CLIP_5MIN, IDC_F1_CLIP_10MIN, IDC_F1_CLIP_15MIN};
// The whole group that CheckOne clears. IDC_F1_CLIP_70MIN is never checked by the show code here;
// when it is checked on screen it reads as kClipMax, like IDC_F1_CLIP_MAX.
const int kAllClipButtons[] = {IDC_F1_CLIP_3MIN,  IDC_F1_CLIP_5MIN, IDC_F1_CLIP_10MIN,
                               IDC_F1_CLIP_15MIN, IDC_F1_CLIP_MAX,  IDC_F1_CLIP_70MIN};
// Both the count of short buttons and the value for "Max.". E.g. VideoLength1 2 shows 10 min on
// current firmware, but 15 min below kOldClipFirmware (2 + 1 = 3).
constexpr int kClipMax = 4;
// Four buttons standing for two profile fields, PowerOnRecord and PowerOnRecordExt.
const int kAutoRecord[] = {IDC_F1_AUTOREC_OFF, IDC_F1_AUTOREC_BUTTON, IDC_F1_AUTOREC_EXTERNAL, IDC_F1_AUTOREC_BOTH};

// Groups of the rules.
const int kLens[] = {IDC_F1_LENS_CAPTION, IDC_F1_LENS_A, IDC_F1_LENS_B};
// Both modes' field-of-view controls, disabled together when the record has no split settings.
const int kFieldOfView[] = {IDC_F1_FOV1_CAPTION, IDC_F1_FOV1_NARROW, IDC_F1_FOV1_WIDE,
                            IDC_F1_FOV2_CAPTION, IDC_F1_FOV2_NARROW, IDC_F1_FOV2_WIDE};
const int kDisconnect[] = {IDC_F1_DISCONNECT_CAPTION, IDC_F1_DISCONNECT_IMMEDIATE, IDC_F1_DISCONNECT_10S,
                           IDC_F1_DISCONNECT_DISABLED};
const int kRotation2[] = {IDC_F1_FLIP2_CAPTION, IDC_F1_FLIP2_NO, IDC_F1_FLIP2_YES};
// Only the separate button and external choices; "Off" and "Both" stay usable on records without
// split settings.
const int kSplitAutoRecord[] = {IDC_F1_AUTOREC_BUTTON, IDC_F1_AUTOREC_EXTERNAL};
const int kFrequency[] = {IDC_F1_FREQ_CAPTION, IDC_F1_FREQ_50, IDC_F1_FREQ_60};
const int kPhotoRotation[] = {IDC_F1_PHOTOFLIP_CAPTION, IDC_F1_PHOTOFLIP_NO, IDC_F1_PHOTOFLIP_YES};
const int kWdr[] = {IDC_F1_WDR_CAPTION, IDC_F1_WDR_OFF, IDC_F1_WDR_ON};
const int kMotion[] = {IDC_F1_MOTION_CAPTION, IDC_F1_MOTIONSENS_CAPTION, IDC_F1_MOTIONTIME_CAPTION, IDC_F1_MOTION_OFF,
                       IDC_F1_MOTION_ON};
const int kMotionOptions[] = {IDC_F1_MOTIONSENS_HIGH, IDC_F1_MOTIONSENS_NORMAL, IDC_F1_MOTIONSENS_LOW,
                              IDC_F1_MOTIONTIME_5S,   IDC_F1_MOTIONTIME_15S,    IDC_F1_MOTIONTIME_30S,
                              IDC_F1_MOTIONTIME_60S};
// Includes the off button, so a rule listing this group disables the whole time-lapse choice.
const int kTimeLapse[] = {IDC_F1_TL_OFF, IDC_F1_TL_0_25S, IDC_F1_TL_0_5S, IDC_F1_TL_1S, IDC_F1_TL_2S,
                          IDC_F1_TL_5S,  IDC_F1_TL_10S,   IDC_F1_TL_30S,  IDC_F1_TL_60S};
const int kStandby[] = {IDC_F1_STANDBY_OFF, IDC_F1_STANDBY_30S, IDC_F1_STANDBY_1MIN, IDC_F1_STANDBY_2MIN};
// The lengths loop recording disables; the 3 and 5 minute buttons stay enabled.
const int kLongClips[] = {IDC_F1_CLIP_10MIN, IDC_F1_CLIP_15MIN, IDC_F1_CLIP_MAX, IDC_F1_CLIP_70MIN};
// One video mode: its resolution buttons, its wide field-of-view button, and the fields the mode
// rules test and force.
struct ModeButtons {
  int n1080, n720, n848, nWide;
  int P::*resolution;
  int P::*rate;
  int P::*aov;
};
// Mode 1 then mode 2; each entry gets its own copy of ModeRules. The rules keep references to
// these static entries.
const ModeButtons kModes[] = {
    {IDC_F1_RES1_1080, IDC_F1_RES1_720, IDC_F1_RES1_848, IDC_F1_FOV1_WIDE, &P::VideoResolution1, &P::VideoFrameRate1,
     &P::VideoAOV1},
    {IDC_F1_RES2_1080, IDC_F1_RES2_720, IDC_F1_RES2_848, IDC_F1_FOV2_WIDE, &P::VideoResolution2, &P::VideoFrameRate2,
     &P::VideoAOV2},
};

// Every control whose enable state the rules decide, per page.
std::vector<int> RuleControls(Slot nSlot) {
  // The controls the rule pass sets enabled or disabled; EnableDisableFields leaves any control
  // not listed here alone.
  std::vector<int> ids;
  auto add = [&ids](const auto& group) { ids.insert(ids.end(), std::begin(group), std::end(group)); };
  if (nSlot == Slot::SLOT_BASIC) {
    // This works because kLens and kFrequency both hold three ints, so the two pointers share one
    // type.
    for (const auto* g : {&kLens, &kFrequency}) add(*g);
    add(kDisconnect), add(kStandby), add(kAutoRecord);
  } else if (nSlot == Slot::SLOT_RECORDING) {
    add(kPhotoRotation), add(kWdr), add(kMotion), add(kMotionOptions), add(kTimeLapse), add(kAllClipButtons);
    // Listed on its own because kWdr holds only caption, off and on, and low light has a rule of
    // its own.
    ids.push_back(IDC_F1_WDR_LOW_LIGHT);
  } else {
    // Video-modes page; the 640x480 buttons are not in ModeButtons, so they are never disabled
    // here.
    add(kFieldOfView), add(kRotation2);
    for (const ModeButtons& m : kModes) ids.insert(ids.end(), {m.n1080, m.n720, m.n848});
  }
  return ids;
}

// Fields saved and given back for each held group.
const HeldFields kTimeLapseFields = {&P::TimeLapse, nullptr};
const HeldFields kAutoRecordFields = {&P::PowerOnRecordExt, &P::PowerOnRecord};
const HeldFields kStandbyFields = {&P::PowerOff, nullptr};
const HeldFields kClipFields = {&P::VideoLength1, nullptr};

// Firmware at which the record gained a setting; 1.00 to 1.03 still lack them.
constexpr INT64 kSplitSettings = 48;
// Checked through Lacks, so firmware 1.00 to 1.03 counts as lacking it too.
constexpr INT64 kFrequencyFirmware = 50;
// A plain comparison; the 1000 to 1003 gap of Lacks does not apply.
constexpr INT64 kWdrFirmware = 29;
constexpr INT64 kLowLightFirmware = 1014;
constexpr INT64 kFirstRelease = 1000;
constexpr INT64 kOldClipFirmware = 29;     // below: the clip codes start one lower
constexpr INT64 kOldStandbyFirmware = 30;  // below: time-lapse excludes standby and auto record
// Decides which pixel width ApplyPhotoSizeCaption writes into the largest-photo caption.
constexpr INT64 kLargePhotoFirmware = 32;
// From this firmware on, gains are read as a value block and the default tables are not used.
constexpr INT64 kGainBlockFirmware = 1007;
// From here on, three custom white-balance sets go to table entries 5 to 7; below it, one set goes
// to entry 8.
constexpr INT64 kThreeCustomSets = 1011;
// Picks between the two default tables, and only below kGainBlockFirmware.
constexpr INT64 kNewDefaultGains = 1003;

// True below the bound, and also for 1000 to 1003. E.g. with bound 48: f = 47 is true, f = 1002 is
// true (although 1002 ≥ 48), f = 1004 is false.
bool Lacks(INT64 f, INT64 nBound) { return f < nBound || (f >= kFirstRelease && f <= 1003); }

// Default gains of the eleven white-balance stops below firmware 1.07 (green is always 256).
struct DefaultGains {
  // Red and blue gains; green comes from kNeutralGain.
  int r, b;
};
// Used below kNewDefaultGains.
const DefaultGains kDefaultsOld[kWbGainTableSize] = {{288, 432}, {438, 297}, {375, 340}, {197, 583},
                                                     {322, 409}, {256, 256}, {256, 256}, {438, 297},
                                                     {438, 297}, {438, 297}, {438, 297}};
// Used from kNewDefaultGains up to kGainBlockFirmware; it differs from kDefaultsOld only at
// indices 5 and 6.
const DefaultGains kDefaults1003[kWbGainTableSize] = {{288, 432}, {438, 297}, {375, 340}, {197, 583},
                                                      {322, 409}, {418, 317}, {212, 568}, {438, 297},
                                                      {438, 297}, {438, 297}, {438, 297}};
// Green in every default entry, and the fill for camera gains that were not read.
constexpr int kNeutralGain = 256;

}  // namespace

// The family tag goes to the frame base; the pages are wired later through SetPage.
CMySettingsOrvianFW1::CMySettingsOrvianFW1() : CVendorCmdFrame(CamFamily::EasyPicTech) {}

void CMySettingsOrvianFW1::SetPage(int nSlot, CWnd* pPage) {
  // Maps each slot to the member StorePageAs fills; StoreSlotPage picks the entry for nSlot.
  static const PageSlotEntry<CMySettingsOrvianFW1> kSlots[] = {
      {SLOT_BASIC, StorePageAs<&CMySettingsOrvianFW1::m_pBasicPage>},
      {SLOT_RECORDING, StorePageAs<&CMySettingsOrvianFW1::m_pRecordingPage>},
      {SLOT_VIDEO_MODES, StorePageAs<&CMySettingsOrvianFW1::m_pVideoModesPage>},
      {SLOT_ADVANCED, StorePageAs<&CMySettingsOrvianFW1::m_pAdvancedPage>},
  };
  StoreSlotPage(kSlots, *this, nSlot, pPage);
}

// Every page access goes through here, so a destroyed or never-set page reads as null and the
// show, read and enable code skip it.
CTrackedPage* CMySettingsOrvianFW1::Page(int nSlot) const {
  // Indexed by slot, so the order must follow the PageSlot enum.
  CTrackedPage* pages[SLOT_COUNT] = {m_pBasicPage, m_pRecordingPage, m_pVideoModesPage, m_pAdvancedPage};
  CTrackedPage* p = nSlot >= 0 && nSlot < SLOT_COUNT ? pages[nSlot] : nullptr;
  return IsWindowPage(p) ? p : nullptr;
}

void CMySettingsOrvianFW1::Init(CFont* pFont, CFont* pFont2, void* pExtra) {
  InitFrame(pFont, pFont2, pExtra);
  // Drops all four held values, so a fresh start never gives back a value held before.
  for (HeldValueGroup* g : {&m_holdTimeLapse, &m_holdAutoRecord, &m_holdStandby, &m_holdClipLength})
    ReleaseHeldValue(*g);
}

// Profile to pages

void CMySettingsOrvianFW1::SetScreenDataFromProfile(const ProfileRecord* pProfile) {
  // A null profile changes nothing.
  if (!pProfile) return;
  const ProfileRecord& p = *pProfile;
  for (const RadioRow& r : kRadioRows)
    if (CTrackedPage* pPage = Page(r.nSlot))
      pPage->CheckOne(Buttons(r.choices), ShownButton(r.choices, p.*r.field, r.nShowDefault));
  const INT64 f = Firmware();
  if (CTrackedPage* pPage = Page(SLOT_BASIC)) {
    // Only a value of exactly 1 counts. E.g. PowerOnRecord 1 with PowerOnRecordExt 0 checks the
    // button choice; 2 in both shows off.
    const int nCheck = p.PowerOnRecord == 1 && p.PowerOnRecordExt == 1 ? IDC_F1_AUTOREC_BOTH
                       : p.PowerOnRecordExt == 1                       ? IDC_F1_AUTOREC_EXTERNAL
                       : p.PowerOnRecord == 1                          ? IDC_F1_AUTOREC_BUTTON
                                                                       : IDC_F1_AUTOREC_OFF;
    pPage->CheckOne(kAutoRecord, nCheck);
  }
  if (CTrackedPage* pPage = Page(SLOT_RECORDING)) {
    // Old firmware counts the clip lengths from 5 minutes.
    const int s = p.VideoLength1 + (f < kOldClipFirmware ? 1 : 0);
    // E.g. on firmware below kOldClipFirmware, VideoLength1 0 shows 5 min (s = 1). A negative s,
    // or one of 4 or more, shows "Max.".
    pPage->CheckOne(kAllClipButtons, s >= 0 && s < kClipMax ? kClipButtons[s] : IDC_F1_CLIP_MAX);
  }
  if (CTrackedPage* pPage = Page(SLOT_VIDEO_MODES)) {
    for (const RateButtons& r : kRates) {
      std::vector<int> ids = Buttons(r.others);
      ids.push_back(r.n30);
      int nCheck = r.n30;
      const int v = p.*r.field;
      // With FramerateFormat 1 only 60 fps (value 1) is looked up; e.g. rate 0 then shows the 30
      // button, not 120.
      if (!(p.FramerateFormat == 1 && v != 1))
        for (const auto& c : r.others)
          if (c.first == v) nCheck = c.second;
      pPage->CheckOne(ids, nCheck);
    }
  }
  orvian::ShowAdvancedValues(m_pAdvancedPage, p);
}

// Pages to profile

void CMySettingsOrvianFW1::GetScreenDataFromProfile(ProfileRecord* pProfile) {
  if (!pProfile) return;
  ProfileRecord& p = *pProfile;
  for (const RadioRow& r : kRadioRows) {
    CTrackedPage* pPage = Page(r.nSlot);
    if (!pPage) continue;
    // The value of the checked listed button, or nReadDefault when none is checked.
    const int v = ReadChoice(pPage, r.choices, r.nReadDefault);
    p.*r.field = v;
    // E.g. reading the time-stamp group sets TimeStamp2 to the same value as TimeStamp1.
    if (r.alsoRead) p.*r.alsoRead = v;
  }
  const INT64 f = Firmware();
  if (CTrackedPage* pPage = Page(SLOT_BASIC)) {
    // "Both" sets both fields; "Off", or nothing checked, leaves both 0.
    const bool bBoth = pPage->IsChecked(IDC_F1_AUTOREC_BOTH);
    p.PowerOnRecordExt = bBoth || pPage->IsChecked(IDC_F1_AUTOREC_EXTERNAL) ? 1 : 0;
    p.PowerOnRecord = bBoth || pPage->IsChecked(IDC_F1_AUTOREC_BUTTON) ? 1 : 0;
  }
  if (CTrackedPage* pPage = Page(SLOT_RECORDING)) {
    // No short button checked (Max., 70 min or none) reads as 4.
    int v = kClipMax;
    for (int i = 0; i < kClipMax; ++i)
      if (pPage->IsChecked(kClipButtons[i])) {
        v = i;
        break;
      }
    // Undoes the +1 of the show code: 5 min (index 1) reads back as 0. Index 0 stays 0, since on
    // that firmware its button is disabled by a rule.
    if (f < kOldClipFirmware && v > 0) --v;
    // Both modes always get the same length.
    p.VideoLength1 = p.VideoLength2 = v;
  }
  if (CTrackedPage* pPage = Page(SLOT_VIDEO_MODES)) {
    // Only the listed rates are read; the 30 button, or no button, gives kRate30. FramerateFormat
    // plays no part when reading.
    for (const RateButtons& r : kRates) p.*r.field = ReadChoice(pPage, r.others, kRate30);
  }
  orvian::ReadAdvancedValues(m_pAdvancedPage, p);
}

// A fresh profile filled from the pages; fields no live page supplies keep the values of a
// default-constructed ProfileRecord.
ProfileRecord CMySettingsOrvianFW1::Screen() {
  ProfileRecord p;
  GetScreenDataFromProfile(&p);
  return p;
}

// Held values

void CMySettingsOrvianFW1::Hold(HeldValueGroup& group, HeldFields fields) {
  // A group already held keeps its first value, so repeated passes do not overwrite the user's
  // value with a forced one.
  if (group.bHeld) return;
  group.bRequest = 1;
  // Called from the rule pass before EnableDisableFields shows the forced values, so the snapshot
  // still holds what the user picked.
  RememberFieldValue(group, Screen(), fields);
}

void CMySettingsOrvianFW1::Restore(HeldValueGroup& group, HeldFields fields) {
  // The current screen is rebuilt, the held value is put into it, and the pages are redrawn only
  // when RestoreFieldValue reports a change.
  ProfileRecord screen = Screen();
  if (RestoreFieldValue(group, screen, fields)) SetScreenDataFromProfile(&screen);
}

// Enabling and forcing

void CMySettingsOrvianFW1::EnableAllFields(BOOL bEnable, BOOL bResetFocus) {
  // Clears the focus memory so the next EnableDisableFields is not skipped by its same-focus
  // check.
  if (bResetFocus) m_hLastFocus = nullptr;
  // Basic through video modes; the advanced page follows with its own condition.
  for (int nSlot = SLOT_BASIC; nSlot < SLOT_ADVANCED; ++nSlot) EnablePageChildren(Page(nSlot), bEnable);
  // The advanced page needs firmware 1.00 or later, whatever the caller says.
  EnablePageChildren(Page(SLOT_ADVANCED), bEnable && Firmware() >= kFirstRelease);
  // Runs the rules again after everything has been enabled, so the controls the rules bar go back
  // to disabled.
  if (bEnable) EnableDisableFields();
}

namespace {

// The groups whose screen value is kept while a rule forces it, in the order they are
// given back.
enum HeldGroupIndex { GROUP_TIME_LAPSE, GROUP_AUTO_RECORD, GROUP_STANDBY, GROUP_CLIP_LENGTH, GROUP_COUNT };
// A held group: the engine member that stores it and the fields it saves.
struct HeldGroup {
  HeldValueGroup CMySettingsOrvianFW1::*pGroup;
  HeldFields fields;
};
// Indexed by HeldGroupIndex, both by the rules' group numbers and by the restore loop, so the
// order must match that enum.
const HeldGroup kHeldGroups[GROUP_COUNT] = {
    {&CMySettingsOrvianFW1::m_holdTimeLapse, kTimeLapseFields},
    {&CMySettingsOrvianFW1::m_holdAutoRecord, kAutoRecordFields},
    {&CMySettingsOrvianFW1::m_holdStandby, kStandbyFields},
    {&CMySettingsOrvianFW1::m_holdClipLength, kClipFields},
};

// One run of the rules: the screen values they force, by the firmware.
struct RulePass : FieldRulePass {
  // Built fresh on each EnableDisableFields; l is the scratch profile the rules read and force,
  // and the base keeps the disabled IDs and taken groups.
  RulePass(ProfileRecord& values, INT64 nFirmware, const HeldValueGroup& timeLapse, const HeldValueGroup& autoRecord)
      : l(values), f(nFirmware), heldTimeLapse(timeLapse), heldAutoRecord(autoRecord) {}
  ProfileRecord& l;
  const INT64 f;
  // Let rules look at held values, which can differ from what the screen shows now.
  const HeldValueGroup& heldTimeLapse;
  const HeldValueGroup& heldAutoRecord;
};
using Rule = FieldRule<RulePass>;

template <class... Groups>
std::vector<int> Ids(const Groups&... groups) {
  // Joins the groups in argument order through a fold over the comma operator.
  std::vector<int> ids;
  (ids.insert(ids.end(), std::begin(groups), std::end(groups)), ...);
  return ids;
}

bool NoSplit(const RulePass& s) { return Lacks(s.f, kSplitSettings); }
// Motion detection counts only from firmware 1.00 on, matching the rule that disables its group
// below that.
bool MotionOn(const RulePass& s) { return s.f >= kFirstRelease && s.l.MotionDetect == 1; }
bool TimeLapseOn(const RulePass& s) { return s.l.TimeLapse > 0; }
void TimeLapseOff(RulePass& s) { s.l.TimeLapse = 0; }
bool StandbyOn(const RulePass& s) { return s.l.PowerOff > 0; }
void StandbyOff(RulePass& s) { s.l.PowerOff = 0; }
bool OldTimeLapseOn(const RulePass& s) { return s.f < kOldStandbyFirmware && s.l.TimeLapse > 0; }
// Time-lapse values 1 and 2, the 0.25 s and 0.5 s buttons.
bool FastTimeLapse(int nTimeLapse) { return nTimeLapse == 1 || nTimeLapse == 2; }
// E.g. f = 30 with PhotoSize 0 is barred; f = 44, or f = 1001 with PhotoSize 1, is not.
bool FastTimeLapseBarred(const RulePass& s) { return ((s.f >= 27 && s.f <= 43) || s.f == 1001) && s.l.PhotoSize == 0; }

// Frame rate, resolution and field of view of one video mode.
std::vector<Rule> ModeRules(const ModeButtons& m) {
  // The lambdas capture m by reference; this holds because m is always an element of the static
  // kModes.
  auto at60 = [&m](const RulePass& s) { return s.l.*m.rate == 1; };
  auto at60In720 = [&m, at60](const RulePass& s) { return at60(s) && s.l.*m.resolution == 1; };
  auto at120 = [&m](const RulePass& s) { return s.l.*m.rate == 0; };
  auto limitTo720 = [&m](RulePass& s) {
    // 640x480 (3) stays, anything else becomes 720p; e.g. 1080p at 60 fps becomes 1.
    if (s.l.*m.resolution != 3) s.l.*m.resolution = 1;
  };
  auto narrow = [&m](RulePass& s) { s.l.*m.aov = 0; };
  auto only640 = [&m](RulePass& s) { s.l.*m.resolution = 3; };
  // E.g. resolution 1 at rate 1 gives narrow (0); 1080p at 30 fps gives wide (1).
  auto followMode = [&m](RulePass& s) { s.l.*m.aov = s.l.*m.resolution == 1 && s.l.*m.rate == 1 ? 0 : 1; };
  // 60 fps takes 720p (or 640x480 where it was) and narrow at 720p; 120 fps 640x480 only.
  // Without its own word the field of view follows the mode: narrow only at 720p and 60 fps.
  return {{at60, {m.n1080, m.n848}, kNoGroup, nullptr, limitTo720},
          {at60In720, {m.nWide}, kNoGroup, nullptr, narrow},
          {at120, {m.n1080, m.n720, m.n848}, kNoGroup, nullptr, only640},
          {NoSplit, {}, kNoGroup, nullptr, followMode}};
}

// The rules in the order they run: a later rule sees the fields the earlier ones forced.
const std::vector<Rule>& Rules() {
  // Built once on first use; firmware is read on each pass through RulePass, so one table serves
  // every camera.
  static const std::vector<Rule> rules = [] {
    std::vector<Rule> r = {
        // Settings the firmware's record lacks.
        {NoSplit, Ids(kLens, kFieldOfView, kDisconnect, kRotation2, kSplitAutoRecord)},
        {[](const RulePass& s) { return Lacks(s.f, kFrequencyFirmware); }, Ids(kFrequency, kPhotoRotation)},
        {[](const RulePass& s) { return s.f < kWdrFirmware; }, Ids(kWdr)},
        {[](const RulePass& s) { return s.f < kOldClipFirmware; }, {IDC_F1_CLIP_3MIN}},
        {[](const RulePass& s) { return s.f < kLowLightFirmware; }, {IDC_F1_WDR_LOW_LIGHT}},
        // The fast time-lapse rates do not go with the largest photo on some firmware. The
        // rule keeps the time-lapse only while a fast rate is shown or held, so a slower rate
        // that motion detection or automatic recording took off comes back with them.
        {FastTimeLapseBarred, {IDC_F1_TL_0_25S, IDC_F1_TL_0_5S}},
        {[](const RulePass& s) {
           const HeldValueGroup& g = s.heldTimeLapse;
           // Also true while a fast rate is only held. E.g. a held 1 with the screen showing 0
           // still keeps the group taken, so 0.25 s can come back later.
           return FastTimeLapseBarred(s) && (FastTimeLapse(s.l.TimeLapse) || (g.bHeld && FastTimeLapse(g.nValue1)));
         },
         {},
         GROUP_TIME_LAPSE,
         [](const RulePass& s) { return FastTimeLapse(s.l.TimeLapse); },
         TimeLapseOff},
        // Motion detection excludes standby and time-lapse photos; before 1.00 there is none.
        // A slower rate picked while the photo rule holds a fast one is taken off as well.
        {[](const RulePass& s) { return s.f < kFirstRelease; }, Ids(kMotion)},
        {[](const RulePass& s) { return !MotionOn(s); }, Ids(kMotionOptions)},
        {MotionOn, {}, GROUP_STANDBY, StandbyOn, StandbyOff},
        {MotionOn, Ids(kTimeLapse), GROUP_TIME_LAPSE, TimeLapseOn, TimeLapseOff, true},
        // Automatic recording excludes time-lapse photos, also while it is held.
        {[](const RulePass& s) { return s.l.PowerOnRecord == 1 || s.l.PowerOnRecordExt == 1; }, Ids(kTimeLapse),
         GROUP_TIME_LAPSE, TimeLapseOn, TimeLapseOff, true},
        {[](const RulePass& s) {
           const HeldValueGroup& g = s.heldAutoRecord;
           // Applies only when no earlier rule took the time-lapse group in this pass and auto
           // record is held with a nonzero value, so time-lapse stays disabled while auto record
           // is forced off.
           return !s.taken.test(GROUP_TIME_LAPSE) && g.bHeld && (g.nValue1 > 0 || g.nValue2 > 0);
         },
         Ids(kTimeLapse), GROUP_TIME_LAPSE},
        // Old firmware: time-lapse photos exclude standby and automatic recording.
        {OldTimeLapseOn, Ids(kStandby), GROUP_STANDBY, StandbyOn, StandbyOff},
        {OldTimeLapseOn, Ids(kAutoRecord), GROUP_AUTO_RECORD,
         [](const RulePass& s) { return s.l.PowerOnRecordExt > 0 || s.l.PowerOnRecord > 0; },
         [](RulePass& s) { s.l.PowerOnRecordExt = s.l.PowerOnRecord = 0; }},
        // Loop recording allows short clips only. Only a length it changes is kept, so that a
        // short one picked meanwhile stays when loop recording goes off.
        {[](const RulePass& s) { return s.l.LoopRecord1 == 1; }, Ids(kLongClips), GROUP_CLIP_LENGTH,
         [](const RulePass& s) {
           const int v = s.l.VideoLength1;
           // E.g. on f = 30, VideoLength1 3 is forced to 1 and 0 is left; on f = 20, both 0 and 3
           // are forced to 1.
           return (s.f > 26 && v > 1) || (s.f <= 26 && v != 1);
         },
         [](RulePass& s) { s.l.VideoLength1 = s.l.VideoLength2 = 1; }},
        // Without their own words the second mode follows the first, the button the power.
        {NoSplit,
         {},
         kNoGroup,
         nullptr,
         [](RulePass& s) {
           // These mirrors run before the mode rules, so mode 2's checks see the copied rotation.
           s.l.FlipVideo2 = s.l.FlipVideo1;
           s.l.PowerOnRecord = s.l.PowerOnRecordExt;
         }},
    };
    // The mode rules go last, so they see every field the earlier rules forced.
    for (const ModeButtons& m : kModes) {
      std::vector<Rule> mode = ModeRules(m);
      r.insert(r.end(), mode.begin(), mode.end());
    }
    return r;
  }();
  return rules;
}

}  // namespace

void CMySettingsOrvianFW1::EnableDisableFields() {
  // Nothing is done without camera info, a basic page, or a nonzero camera type.
  if (!m_pCameraInfo || !Page(SLOT_BASIC) || m_pCameraInfo->nCameraType == 0) return;
  const HWND hFocus = ::GetFocus();
  // Skipped while focus stays on the same window; a null focus never matches, because m_hLastFocus
  // is then null only right after a reset.
  if (hFocus && hFocus == m_hLastFocus) return;
  m_hLastFocus = hFocus;
  ProfileRecord l;
  // The radio and rate reads leave this field alone; at 1, the final display would show 30 fps for
  // every rate but 60.
  l.FramerateFormat = 0;
  GetScreenDataFromProfile(&l);
  RulePass pass(l, Firmware(), m_holdTimeLapse, m_holdAutoRecord);
  // The callback holds a group the first time a rule forces it in this pass, before any forced
  // value reaches the screen.
  RunFieldRules(Rules(), pass,
                [this](int nGroup) { Hold(this->*kHeldGroups[nGroup].pGroup, kHeldGroups[nGroup].fields); });

  // Rewritten on every pass, so the caption follows the current firmware.
  ApplyPhotoSizeCaption();

  // The flags onto the pages that exist.
  bool bAllPages = true;
  for (int nSlot = SLOT_BASIC; nSlot < SLOT_ADVANCED; ++nSlot) {
    CTrackedPage* pPage = Page(nSlot);
    if (!pPage) {
      bAllPages = false;
      continue;
    }
    // Each rule control is enabled unless some rule listed its ID.
    for (int nId : RuleControls(static_cast<Slot>(nSlot))) pPage->EnableIds({nId}, pass.disabled.count(nId) == 0);
  }
  // With a page missing, l lacks that page's fields, so nothing is written back and no held value
  // is given back.
  if (!bAllPages) return;

  // The forced values shown, and what is no longer forced given back.
  SetScreenDataFromProfile(&l);
  for (int nGroup = 0; nGroup < GROUP_COUNT; ++nGroup)
    if (!pass.taken.test(nGroup)) Restore(this->*kHeldGroups[nGroup].pGroup, kHeldGroups[nGroup].fields);
}

void CMySettingsOrvianFW1::ApplyPhotoSizeCaption() {
  CTrackedPage* pPage = Page(SLOT_RECORDING);
  if (!pPage) return;
  CString strCaption = pPage->ItemText(IDC_F1_PHOTOSIZE_LARGEST);
  // Replace changes nothing when the caption lacks the number, so running this again is harmless.
  if (Firmware() < kLargePhotoFirmware)
    strCaption.Replace(L"2304", L"2048");
  else
    strCaption.Replace(L"2048", L"2304");
  pPage->SetDlgItemText(IDC_F1_PHOTOSIZE_LARGEST, strCaption);
}

// White-balance gains

void CMySettingsOrvianFW1::CopyCustomWBTable(const INT32* pGains, WBGainEntry* pTable) {
  orvian::CopyCustomWBTable(pGains, pTable);
}

void CMySettingsOrvianFW1::ProfileToCustomWBTable(ProfileRecord* pProfile) {
  ProfileRecord& p = *pProfile;
  const INT64 f = Firmware();
  // Every entry starts disabled; only the custom entries below are enabled.
  for (WBGainEntry& e : p.WBGainTable) e.enabled = 0;
  // E.g. f = 1011 fills entries 5, 6 and 7 from the three custom sets; f = 1008 fills only entry 8
  // from set 1.
  if (f >= kThreeCustomSets) {
    p.WBGainTable[5] = {p.ImgWhiteBalRed1, p.ImgWhiteBalGreen1, p.ImgWhiteBalBlue1, 1};
    p.WBGainTable[6] = {p.ImgWhiteBalRed2, p.ImgWhiteBalGreen2, p.ImgWhiteBalBlue2, 1};
    p.WBGainTable[7] = {p.ImgWhiteBalRed3, p.ImgWhiteBalGreen3, p.ImgWhiteBalBlue3, 1};
  } else {
    p.WBGainTable[8] = {p.ImgWhiteBalRed1, p.ImgWhiteBalGreen1, p.ImgWhiteBalBlue1, 1};
  }
  // Below the gain block, r, g and b of all eleven entries come from a default table; the enabled
  // flags set above are kept.
  if (f < kGainBlockFirmware) {
    const DefaultGains* pDefaults = f < kNewDefaultGains ? kDefaultsOld : kDefaults1003;
    for (int i = 0; i < kWbGainTableSize; ++i) {
      p.WBGainTable[i].r = pDefaults[i].r;
      p.WBGainTable[i].g = kNeutralGain;
      p.WBGainTable[i].b = pDefaults[i].b;
    }
  }
  // The advanced page gets its own copy of the finished table when it exists; pProfile must not be
  // null.
  if (m_pAdvancedPage) std::copy(std::begin(p.WBGainTable), std::end(p.WBGainTable), m_pAdvancedPage->m_aWBGains);
}

int CMySettingsOrvianFW1::CompareProfile(const WBGainEntry* pTable) const {
  return orvian::CompareWBGains(pTable, m_pAdvancedPage);
}

// Camera

void CMySettingsOrvianFW1::RefreshAdvancedPage() {
  // The advanced page is set up only from firmware 1.00 on, and only when it exists.
  if (Firmware() < kFirstRelease || !m_pAdvancedPage) return;
  m_pAdvancedPage->SetFonts();
  m_pAdvancedPage->SetRangesByFirmware(TRUE);
}

int CMySettingsOrvianFW1::ReadFromCamera(const wchar_t* pszDrive, ProfileRecord* pProfile) {
  const CamRecordVersion nLayout = GetRecordVersion();
  // Clears the buffer of this layout and gives its size in bytes for the read.
  const int nSize = m_records.ClearParamRecord(nLayout);
  const INT64 f = Firmware();
  const int nResult = ReadCameraRecord(pszDrive, m_records.Buffer(nLayout), nSize, [&](HANDLE hDrive) {
    // Neutral first, so firmware without the block, and a failed read, both give 256 in every
    // slot.
    std::fill(std::begin(m_aCameraWBGains), std::end(m_aCameraWBGains), kNeutralGain);
    const bool bBlock = f >= kGainBlockFirmware;
    // A refused read leaves neutral gains, not whatever the link wrote.
    if (bBlock && m_camLink.ReadValueBlock(hDrive, m_aCameraWBGains, 0) <= 0)
      std::fill(std::begin(m_aCameraWBGains), std::end(m_aCameraWBGains), kNeutralGain);
    CopyCustomWBTable(m_aCameraWBGains, pProfile->WBGainTable);
    // Here ImgWhiteBal fields are not yet filled from the record; the call after ParamsToProfile
    // redoes the table with them.
    if (bBlock) ProfileToCustomWBTable(pProfile);
    RefreshAdvancedPage();
  });
  // Anything but 1 from the read counts as failure and returns 0, with the profile's params left
  // unparsed.
  if (nResult != 1) return 0;
  COrvianFW1Records::ParamsToProfile(m_records.Buffer(nLayout), pProfile, nLayout, f);
  // From 1.00 on, the custom table is rebuilt from the white-balance fields just parsed, and the
  // page is refreshed.
  if (f >= kFirstRelease) {
    ProfileToCustomWBTable(pProfile);
    RefreshAdvancedPage();
  }
  return 1;
}

int CMySettingsOrvianFW1::WriteToCamera(const wchar_t* pszDrive, const ProfileRecord* pProfile, CString* pMismatch) {
  const CamRecordVersion nLayout = GetRecordVersion();
  std::vector<BYTE> readBack;
  const int nResult = WriteCameraRecord(
      pszDrive, pProfile->TimeSync,
      [&] {
        // The record image is built only when WriteCameraRecord asks for it, from the profile and
        // current firmware.
        const int nSize = m_records.ProfileToParams(pProfile, nLayout, Firmware());
        return CamRecordImage{m_records.Buffer(nLayout), static_cast<DWORD>(nSize)};
      },
      readBack);
  // With no read-back there is nothing to compare, so the write result is returned as it is.
  if (readBack.empty()) return nResult;
  std::vector<INT32> words(ORVIAN_FW1_MAX_WORDS, 0);
  // Copies at most ORVIAN_FW1_MAX_WORDS words; e.g. 100 bytes fill 25 words and the rest stay 0,
  // while a longer read-back is cut off.
  memcpy(words.data(), readBack.data(), std::min(readBack.size(), words.size() * 4));
  const int nCompare = m_records.LogParamCompare(nLayout, words.data(), pMismatch);
  // The compare result counts only after a successful write; any other write result gives 0.
  return nResult == 1 ? nCompare : 0;
}
