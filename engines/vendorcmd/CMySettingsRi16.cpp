/*
 * Moves settings between a ProfileRecord and the basic, recording and advanced Ri16 pages,
 * enforces the cross rules between radio groups, and reads and writes the camera record. Radio
 * groups are driven by kRadioRows, where firmware and hardware decide which rows serve, and
 * sliders are driven by kSliderRows. EnableDisableFields runs Ri16Rules once per focus change.
 * Each rules pass reads the checked buttons, forces some groups to a value while a held group
 * keeps the user's earlier value, and applies all enables together. It then gives back the held
 * values of the groups it did not force. Values are held and restored through ScreenProfile, so a
 * restore shows the whole pages again.
 */
#include "engines/vendorcmd/CMySettingsRi16.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engines/vendorcmd/PageSlotTable.h"
#include "pages_ids.h"
#include "pages/ri16/CDlgFrameA1.h"
#include "pages/ri16/CDlgFrameA2.h"
#include "pages/ri16/CDlgFrameA3.h"

namespace {

using P = ProfileRecord;
using Pairs = std::vector<std::pair<int, int>>;

// From this hardware version on, TV out has no Off button, and USB charging stays offered.
constexpr INT64 kHardwareV3 = RI16_HARDWARE_V3;
// The value every white-balance gain slot gets on a read, because the camera sends no gains.
constexpr INT32 kNeutralGain = 256;

// Which camera a row of the mapping serves.
enum class Only { Any, HardwareBelow3, Hardware3, FirmwareTo67, FirmwareAbove67 };

// One radio group: the button shown for each value (else nShowElse), and the value read back
// from the first checked button of the list (else nReadElse).
struct RadioRow {
  // Used as an index into the two-entry {basic, recording} page array in the show and read loops,
  // so only those two slots may appear.
  int nSlot;
  int P::*field;
  // Show uses only field; on read the same value also goes here, so for example TimeStamp2 always
  // equals TimeStamp1 after a read.
  int P::*field2;  // read back into this too
  Pairs show;      // value, button
  int nShowElse;
  // The read list need not mirror the show list. For PowerOff, value 1 shows 30 seconds, and that
  // button, absent from the read list, reads back through nReadElse as 1. Value 0 shows Off
  // through nShowElse.
  Pairs read;  // button, value
  int nReadElse;
  // Conditioned rows come in complementary pairs for one field, so one row of each pair serves a
  // given camera. Example: VideoOutRatio 1 shows 4:3 up to firmware 67 and 16:9 above it, so the
  // meaning of the stored value flips at that firmware.
  Only only = Only::Any;
};

constexpr int kBasic = CMySettingsRi16::SLOT_BASIC;
constexpr int kRec = CMySettingsRi16::SLOT_RECORDING;

// clang-format off
const RadioRow kRadioRows[] = {
  {kBasic, &P::TimeSync, nullptr, {{0, IDC_R16_SYNC_NO}}, IDC_R16_SYNC_YES, {{IDC_R16_SYNC_NO, 0}}, 1},
  {kBasic, &P::TimeStamp1, &P::TimeStamp2, {{0, IDC_R16_STAMP_OFF}}, IDC_R16_STAMP_ON, {{IDC_R16_STAMP_OFF, 0}}, 1},
  {kBasic, &P::PowerOnDelay, nullptr, {{0, IDC_R16_PONDELAY_DELAY}}, IDC_R16_PONDELAY_FAST, {{IDC_R16_PONDELAY_DELAY, 0}}, 1},
  {kBasic, &P::AutoRecord, nullptr, {{0, IDC_R16_AUTOREC_OFF}}, IDC_R16_AUTOREC_ON, {{IDC_R16_AUTOREC_ON, 1}}, 0},
  {kBasic, &P::PowerOff, nullptr, {{1, IDC_R16_STANDBY_30_SECS}, {2, IDC_R16_STANDBY_1_MIN}, {3, IDC_R16_STANDBY_2_MINS}}, IDC_R16_STANDBY_OFF,
   {{IDC_R16_STANDBY_OFF, 0}, {IDC_R16_STANDBY_1_MIN, 2}, {IDC_R16_STANDBY_2_MINS, 3}}, 1},
  {kBasic, &P::VideoOut, nullptr, {{1, IDC_R16_TVOUT_NTSC}, {2, IDC_R16_TVOUT_PAL}}, IDC_R16_TVOUT_OFF,
   {{IDC_R16_TVOUT_NTSC, 1}, {IDC_R16_TVOUT_PAL, 2}}, 0, Only::HardwareBelow3},
  {kBasic, &P::VideoOut, nullptr, {{2, IDC_R16_TVOUT_PAL}}, IDC_R16_TVOUT_NTSC, {{IDC_R16_TVOUT_PAL, 2}}, 1, Only::Hardware3},
  {kBasic, &P::VideoOutRatio, nullptr, {{1, IDC_R16_TVOUT_4_3}}, IDC_R16_TVOUT_16_9, {{IDC_R16_TVOUT_4_3, 1}}, 0, Only::FirmwareTo67},
  {kBasic, &P::VideoOutRatio, nullptr, {{1, IDC_R16_TVOUT_16_9}}, IDC_R16_TVOUT_4_3, {{IDC_R16_TVOUT_4_3, 0}}, 1, Only::FirmwareAbove67},
  {kBasic, &P::MotionDetect, nullptr, {{1, IDC_R16_MOTION_ON}}, IDC_R16_MOTION_OFF, {{IDC_R16_MOTION_ON, 1}}, 0},
  {kBasic, &P::MotionSensitivity, nullptr, {{1, IDC_R16_MOTIONSENS_LOW}}, IDC_R16_MOTIONSENS_HIGH, {{IDC_R16_MOTIONSENS_LOW, 1}}, 0},
  {kBasic, &P::MotionTimeout, nullptr, {{1, IDC_R16_MOTIONTIME_15S}, {2, IDC_R16_MOTIONTIME_30S}, {3, IDC_R16_MOTIONTIME_60S}}, IDC_R16_MOTIONTIME_5S,
   {{IDC_R16_MOTIONTIME_5S, 0}, {IDC_R16_MOTIONTIME_15S, 1}, {IDC_R16_MOTIONTIME_60S, 3}}, 2},
  {kBasic, &P::USBCharging, nullptr, {{1, IDC_R16_USBCHARGE_ENABLE}}, IDC_R16_USBCHARGE_DISABLE, {{IDC_R16_USBCHARGE_ENABLE, 1}}, 0},
  {kRec, &P::LoopRecord1, &P::LoopRecord2, {{1, IDC_R16_LOOP_ON}}, IDC_R16_LOOP_OFF, {{IDC_R16_LOOP_ON, 1}}, 0},
  {kRec, &P::RecordLED, nullptr, {{0, IDC_R16_RECLED_OFF}}, IDC_R16_RECLED_ON, {{IDC_R16_RECLED_OFF, 0}}, 1},
  {kRec, &P::VideoLength1, nullptr, {{0, IDC_R16_CLIP_5_MINS}, {1, IDC_R16_CLIP_20_MINS}, {2, IDC_R16_CLIP_40_MINS}}, IDC_R16_CLIP_70_MINS,
   {{IDC_R16_CLIP_5_MINS, 0}, {IDC_R16_CLIP_20_MINS, 1}, {IDC_R16_CLIP_40_MINS, 2}}, 3},
  {kRec, &P::VideoResolution1, nullptr, {{1, IDC_R16_VIDRES_848X480}, {2, IDC_R16_VIDRES_640X480}}, IDC_R16_VIDRES_1280X720,
   {{IDC_R16_VIDRES_848X480, 1}, {IDC_R16_VIDRES_640X480, 2}}, 0},
  {kRec, &P::VideoFrameRate1, nullptr, {{5, IDC_R16_FPS_5}, {4, IDC_R16_FPS_10}, {3, IDC_R16_FPS_15}, {2, IDC_R16_FPS_20}, {1, IDC_R16_FPS_25}}, IDC_R16_FPS_30,
   {{IDC_R16_FPS_5, 5}, {IDC_R16_FPS_10, 4}, {IDC_R16_FPS_15, 3}, {IDC_R16_FPS_20, 2}, {IDC_R16_FPS_25, 1}}, 0},
  {kRec, &P::PhotoSize, nullptr, {{1, IDC_R16_PHOTOSIZE_1280X720}}, IDC_R16_PHOTOSIZE_1280X960, {{IDC_R16_PHOTOSIZE_1280X720, 1}}, 0},
  {kRec, &P::VideoQuality1, &P::VideoQuality2, {{0, IDC_R16_DATARATE_10}}, IDC_R16_DATARATE_7, {{IDC_R16_DATARATE_10, 0}}, 1},
  {kRec, &P::AudioVolume1, &P::AudioVolume2, {{0, IDC_R16_AUDIO_OFF}, {1, IDC_R16_AUDIO_LOW}, {2, IDC_R16_AUDIO_MEDIUM}}, IDC_R16_AUDIO_HIGH,
   {{IDC_R16_AUDIO_OFF, 0}, {IDC_R16_AUDIO_LOW, 1}, {IDC_R16_AUDIO_MEDIUM, 2}}, 3},
  {kRec, &P::FlipVideo1, nullptr, {{1, IDC_R16_FLIP_YES}}, IDC_R16_FLIP_NO, {{IDC_R16_FLIP_YES, 1}}, 0},
  {kRec, &P::TimeLapse, nullptr,
   {{1, IDC_R16_TL_0_25S}, {2, IDC_R16_TL_0_5S}, {3, IDC_R16_TL_1S}, {4, IDC_R16_TL_2S}, {5, IDC_R16_TL_5S}, {6, IDC_R16_TL_10S}, {7, IDC_R16_TL_30S}, {8, IDC_R16_TL_60S}}, IDC_R16_TL_OFF,
   {{IDC_R16_TL_0_25S, 1}, {IDC_R16_TL_0_5S, 2}, {IDC_R16_TL_1S, 3}, {IDC_R16_TL_2S, 4}, {IDC_R16_TL_5S, 5}, {IDC_R16_TL_10S, 6}, {IDC_R16_TL_30S, 7}, {IDC_R16_TL_60S, 8}}, 0},
};
// clang-format on

// One slider: the position shown for each value (else nShowElse) and the value read from
// each position (else nReadElse).
struct SliderRow {
  int nSlider;
  int P::*field;
  // Indexed by the profile value. A value outside the table, negative included, shows nShowElse.
  std::vector<int> showByValue;
  int nShowElse;
  // Indexed by slider position. Example for white balance: value 0 shows position 2, which reads
  // 0; value 1 shows position 0, which reads 1.
  std::vector<int> readByPos;
  int nReadElse;
};

// Exposure runs reversed: value 0 sits at position 4, and position 4 reads back as 0.
const SliderRow kSliderRows[] = {
    {IDC_R16_EXPO_SLIDER, &P::ImgExposure, {4, 3, 2, 1, 0}, 2, {4, 3, 2, 1, 0}, 2},
    {IDC_R16_WB_SLIDER, &P::ImgWhiteBal, {2, 0, 1, 3, 4}, 2, {1, 2, 0, 3, 4}, 0},
    {IDC_R16_CONTRAST_SLIDER, &P::ImgContrast, {0, 1, 2, 3, 4}, 2, {0, 1, 2, 3, 4}, 2},
    {IDC_R16_SATUR_SLIDER, &P::ImgSaturation, {0, 1, 2, 3, 4}, 2, {0, 1, 2, 3, 4}, 2},
    {IDC_R16_COLOR_SLIDER, &P::ImgColorSetting, {4, 0, 1, 2, 3, 5, 6}, 4, {1, 2, 3, 4, 0, 5, 6, 7}, 0},
};

// Any index below 0 or past the end gives nElse instead of touching the table.
int Lookup(const std::vector<int>& table, int nIndex, int nElse) {
  return nIndex >= 0 && nIndex < static_cast<int>(table.size()) ? table[nIndex] : nElse;
}

// A page counts only when its object exists and its handle is a live window.
bool IsWindowPage(const CWnd* p) { return p && p->m_hWnd && ::IsWindow(p->m_hWnd); }

// The groups the rules enable and force, by their controls.
const int kUsb[] = {IDC_R16_USBCHARGE_CAPTION, IDC_R16_USBCHARGE_DISABLE, IDC_R16_USBCHARGE_ENABLE};
// The buttons alone, for forcing a check. kUsb also carries the caption and is used for enabling.
const int kUsbButtons[] = {IDC_R16_USBCHARGE_DISABLE, IDC_R16_USBCHARGE_ENABLE};
const int kTvOut[] = {IDC_R16_TVOUT_OFF, IDC_R16_TVOUT_NTSC, IDC_R16_TVOUT_PAL};
const int kAspect[] = {IDC_R16_TVOUT_16_9, IDC_R16_TVOUT_4_3};
const int kAutoRecord[] = {IDC_R16_AUTOREC_OFF, IDC_R16_AUTOREC_ON};
// Enabled apart from the fast intervals, which have their own firmware gate. kAllTimeLapse covers
// all nine buttons for forcing a check.
const int kTimeLapse[] = {IDC_R16_TL_OFF, IDC_R16_TL_1S,  IDC_R16_TL_2S, IDC_R16_TL_5S,
                          IDC_R16_TL_10S, IDC_R16_TL_30S, IDC_R16_TL_60S};
const int kFastTimeLapse[] = {IDC_R16_TL_0_25S, IDC_R16_TL_0_5S};
const int kAllTimeLapse[] = {IDC_R16_TL_OFF, IDC_R16_TL_0_25S, IDC_R16_TL_0_5S, IDC_R16_TL_1S, IDC_R16_TL_2S,
                             IDC_R16_TL_5S,  IDC_R16_TL_10S,   IDC_R16_TL_30S,  IDC_R16_TL_60S};
const int kStandby[] = {IDC_R16_STANDBY_OFF, IDC_R16_STANDBY_30_SECS, IDC_R16_STANDBY_1_MIN, IDC_R16_STANDBY_2_MINS};
const int kMotion[] = {IDC_R16_MOTION_OFF, IDC_R16_MOTION_ON};
const int kMotionOptions[] = {IDC_R16_MOTIONSENS_HIGH, IDC_R16_MOTIONSENS_LOW, IDC_R16_MOTIONTIME_5S,
                              IDC_R16_MOTIONTIME_15S,  IDC_R16_MOTIONTIME_30S, IDC_R16_MOTIONTIME_60S};
const int kPowerOnDelay[] = {IDC_R16_PONDELAY_CAPTION, IDC_R16_PONDELAY_FAST, IDC_R16_PONDELAY_DELAY};
const int kFrameRate[] = {IDC_R16_FPS_CAPTION, IDC_R16_FPS_5,  IDC_R16_FPS_10, IDC_R16_FPS_15,
                          IDC_R16_FPS_20,      IDC_R16_FPS_25, IDC_R16_FPS_30};
// Without the caption. The MOV rule uses this list to move a checked 25 fps to 30.
const int kFrameRates[] = {IDC_R16_FPS_5,  IDC_R16_FPS_10, IDC_R16_FPS_15,
                           IDC_R16_FPS_20, IDC_R16_FPS_25, IDC_R16_FPS_30};
const int kTimeStamp[] = {IDC_R16_STAMP_OFF, IDC_R16_STAMP_ON};
const int kPhotoSize[] = {IDC_R16_PHOTOSIZE_1280X960, IDC_R16_PHOTOSIZE_1280X720};
const int kClips[] = {IDC_R16_CLIP_5_MINS, IDC_R16_CLIP_20_MINS, IDC_R16_CLIP_40_MINS, IDC_R16_CLIP_70_MINS};

// The firmware from which a group is offered.
constexpr INT64 kFirmwareTvOut = 29;
constexpr INT64 kFirmwareAutoRecord = 31;
// Below a threshold, ByFirmware disables the group. Example: firmware 45 offers time lapse but not
// its 0.25 and 0.5 second intervals.
constexpr INT64 kFirmwareTimeLapse = 43;
constexpr INT64 kFirmwareMotion = 47;
constexpr INT64 kFirmwareMotionOptions = 50;
constexpr INT64 kFirmwareFastTimeLapse = 53;
constexpr INT64 kFirmwareAspect = 54;
// From this firmware on, a MOV info word withdraws 25 fps. The same number also splits the two
// VideoOutRatio rows.
constexpr INT64 kFirmwareMovRule = 67;

// One run of EnableDisableFields: the rules read the buttons as they stand, collect enable
// flags and forced buttons, and apply them together at the end.
class Ri16Rules {
 public:
  // Borrows the engine's pages for one pass. The basic page must exist, which EnableDisableFields
  // checks. The recording page may be null, and its buttons then read as unchecked.
  Ri16Rules(CMySettingsRi16& engine, HWND hFocus)
      : m_e(engine), m_a1(*engine.m_pBasicPage), m_a2(engine.m_pRecordingPage), m_hFocus(hFocus) {
    m_f = engine.m_pCameraInfo->nFirmwareVersion;
    m_h = engine.m_pCameraInfo->nHardwareVersion;
    // True only when the info word reads exactly MOV within the field's size.
    m_bMov = strncmp(engine.m_pCameraInfo->szInfoWord, "MOV", sizeof(engine.m_pCameraInfo->szInfoWord)) == 0;
  }

  // The rules only collect flags and forced buttons, so Apply sees the final set. LoopRecording
  // must run before HighRateClipLength, which reads m_bLoopRule, and GiveBack comes last so it
  // restores only what this pass left unforced.
  void Run() {
    UsbCharging();
    TvOutByFirmware();
    ByFirmware();
    m_bMovRule = m_f >= kFirmwareMovRule && m_bMov;
    LoopRecording();
    HighRateClipLength();
    // Motion options need their firmware, motion itself, and Off not checked.
    m_motionOptions = m_motionOptions && m_motion && !Basic(IDC_R16_MOTION_OFF);
    // While motion is on, it overrides the time-lapse, TV-out and standby rules, which run only
    // otherwise.
    if (Basic(IDC_R16_MOTION_ON) && m_motion) {
      MotionDetection();
    } else {
      TimeLapseBlocksAutoRecord();
      TvOutBlocksStandby();
      FastTimeLapse();
    }
    Apply();
    GiveBack();
  }

 private:
  bool Basic(int nId) const { return m_a1.IsChecked(nId); }
  // Without a recording page, every recording button reads as unchecked.
  bool Rec(int nId) const { return m_a2 && m_a2->IsChecked(nId); }
  // True when nId is the control that had focus as the pass began; this is how the rules tell
  // which control was just used.
  bool Focus(int nId) const { return m_hFocus && ::GetDlgCtrlID(m_hFocus) == nId; }
  HeldValueGroup& G(int nGroup) { return *m_e.Held(nGroup); }
  // Holds the group's screen value unless it already holds one.
  void Hold(int nGroup) {
    if (G(nGroup).bHeld) return;
    Retake(nGroup);
  }
  // Sets the request flag and has the engine take the group's value from the pages as they stand
  // now, whether or not a value is already held.
  void Retake(int nGroup) {
    G(nGroup).bRequest = 1;
    m_e.RememberFieldValue(nGroup);
  }
  // Example: a held time-lapse value of 3 is above 0, so a forced Off still counts as time lapse
  // for the rules.
  bool HeldAbove(int nGroup, INT32 nValue) { return G(nGroup).bHeld && G(nGroup).nValue1 > nValue; }

  void UsbCharging() {
    // From hardware 3 on, the USB group stays enabled and untouched.
    if (m_h >= kHardwareV3) return;
    m_usb = false;
    // Below hardware 3, Disable is forced unless it is already checked.
    if (!Basic(IDC_R16_USBCHARGE_DISABLE)) m_nUsb = IDC_R16_USBCHARGE_DISABLE;
  }

  void TvOutByFirmware() {
    // Firmware before 29 has no TV out: the group and its ratios are disabled and Off is forced,
    // whatever the hardware.
    if (m_f < kFirmwareTvOut) {
      m_tv = m_aspect = false;
      m_nTvOut = IDC_R16_TVOUT_OFF;
    } else if (m_h >= kHardwareV3) {
      m_bTvFixed = true;
    }
  }

  void ByFirmware() {
    if (m_f < kFirmwareAspect) m_aspect = false;
    if (m_f < kFirmwareAutoRecord) m_autoCaption = m_autoRecord = false;
    if (m_f < kFirmwareTimeLapse) m_timeLapse = false;
    if (m_f < kFirmwareFastTimeLapse) m_fastTimeLapse = false;
    if (m_f < kFirmwareMotion) m_motion = false;
    // Firmware 47 to 49 passes the motion check above but still loses motion here.
    if (m_f < kFirmwareMotionOptions) m_powerOnDelay = m_motion = m_motionOptions = m_frameRate = false;
  }

  void LoopRecording() {
    if (!Rec(IDC_R16_LOOP_ON)) return;
    // Taken only on the click that turns loop on, before 5 minutes is forced, so the earlier
    // length survives for GiveBack.
    if (Focus(IDC_R16_LOOP_ON)) Hold(CMySettingsRi16::GROUP_CLIP_LOOP);
    m_clip20 = m_clip40 = m_clip70 = false;
    m_nClip = IDC_R16_CLIP_5_MINS;
    m_bLoopRule = true;
    // Marked as forced so GiveBack leaves the clip at 5 minutes while loop stays on.
    Forced(CMySettingsRi16::GROUP_CLIP_LOOP);
  }

  // 70 minutes at 1280x720 and 10 Mbps are more than the camera can hold in one clip.
  void HighRateClipLength() {
    if (!Rec(IDC_R16_VIDRES_1280X720) || !Rec(IDC_R16_DATARATE_10)) return;
    HeldValueGroup& g5 = G(CMySettingsRi16::GROUP_CLIP_RATE);
    // With no loop rule and no rate hold yet, the rate group starts from the length held for loop
    // recording if there is one, and otherwise from the screen.
    if (!m_bLoopRule && !g5.bHeld) {
      const HeldValueGroup& g4 = G(CMySettingsRi16::GROUP_CLIP_LOOP);
      if (g4.bHeld) {
        g5.bHeld = 1;
        g5.bRequest = 0;
        g5.nValue1 = g4.nValue1;
      } else {
        Retake(CMySettingsRi16::GROUP_CLIP_RATE);
      }
    }
    // Picking a shorter clip drops the rate hold, so that choice is not replaced later.
    if (Focus(IDC_R16_CLIP_40_MINS) || Focus(IDC_R16_CLIP_20_MINS) || Focus(IDC_R16_CLIP_5_MINS)) ReleaseHeldValue(g5);
    // A checked 70 minutes is moved to 40 and marked as forced.
    if (Rec(IDC_R16_CLIP_70_MINS)) {
      m_clip70 = false;
      m_nClip = IDC_R16_CLIP_40_MINS;
      Forced(CMySettingsRi16::GROUP_CLIP_RATE);
    }
  }

  void MotionDetection() {
    // Motion detection excludes TV out, time lapse, standby and, where the firmware has it, auto
    // record; each one is forced off.
    m_nTvOut = IDC_R16_TVOUT_OFF;
    m_tv = m_aspect = false;
    if (m_autoCaption) {
      m_nAutoRecord = IDC_R16_AUTOREC_OFF;
      m_autoRecord = false;
      Forced(CMySettingsRi16::GROUP_AUTO_RECORD);
    }
    m_timeLapse = m_fastTimeLapse = false;
    m_nTimeLapse = IDC_R16_TL_OFF;
    m_nStandby = IDC_R16_STANDBY_OFF;
    m_standby = false;
    // On the click that turns motion on, auto record and standby keep any earlier hold, while time
    // lapse and TV out always take the screen value again.
    if (Focus(IDC_R16_MOTION_ON)) {
      Hold(CMySettingsRi16::GROUP_AUTO_RECORD);
      Hold(CMySettingsRi16::GROUP_STANDBY);
      Retake(CMySettingsRi16::GROUP_TIME_LAPSE);
      Retake(CMySettingsRi16::GROUP_VIDEO_OUT);
    }
    Forced(CMySettingsRi16::GROUP_VIDEO_OUT);
    Forced(CMySettingsRi16::GROUP_TIME_LAPSE);
    Forced(CMySettingsRi16::GROUP_STANDBY);
  }

  void TimeLapseBlocksAutoRecord() {
    // Skips when time lapse is unavailable, or when Off is checked and no held interval above 0 is
    // waiting to come back.
    if (!m_timeLapse || (Rec(IDC_R16_TL_OFF) && !HeldAbove(CMySettingsRi16::GROUP_TIME_LAPSE, 0))) return;
    m_nAutoRecord = IDC_R16_AUTOREC_OFF;
    m_autoRecord = false;
    m_nStandby = IDC_R16_STANDBY_OFF;
    m_standby = false;
    Hold(CMySettingsRi16::GROUP_AUTO_RECORD);
    Hold(CMySettingsRi16::GROUP_STANDBY);
    Forced(CMySettingsRi16::GROUP_AUTO_RECORD);
    Forced(CMySettingsRi16::GROUP_STANDBY);
  }

  // A running TV output must not be cut by the auto-shutoff.
  void TvOutBlocksStandby() {
    if (!m_tv || m_bTvFixed) return;
    // A checked standard, or a held standard that motion detection forced off, keeps standby off.
    if (!Basic(IDC_R16_TVOUT_OFF) || HeldAbove(CMySettingsRi16::GROUP_VIDEO_OUT, 0)) {
      m_nStandby = IDC_R16_STANDBY_OFF;
      m_standby = false;
      Hold(CMySettingsRi16::GROUP_STANDBY);
      Forced(CMySettingsRi16::GROUP_STANDBY);
    }
    // With Off checked, the ratio buttons are disabled.
    if (Basic(IDC_R16_TVOUT_OFF)) m_aspect = false;
  }

  // The quarter- and half-second intervals take their photos without stamp at 1280x720.
  void FastTimeLapse() {
    const HeldValueGroup& g7 = G(CMySettingsRi16::GROUP_TIME_LAPSE);
    // Values 1 and 2 are the 0.25 and 0.5 second intervals in kRadioRows.
    const bool bHeldFast = g7.bHeld && (g7.nValue1 == 1 || g7.nValue1 == 2);
    if (!m_timeLapse || !(Rec(IDC_R16_TL_0_25S) || Rec(IDC_R16_TL_0_5S) || bHeldFast)) return;
    m_nTimeStamp = IDC_R16_STAMP_OFF;
    m_timeStamp = false;
    m_nPhotoSize = IDC_R16_PHOTOSIZE_1280X720;
    m_photoSize = false;
    Hold(CMySettingsRi16::GROUP_TIME_STAMP);
    Hold(CMySettingsRi16::GROUP_PHOTO_SIZE);
    Forced(CMySettingsRi16::GROUP_TIME_STAMP);
    Forced(CMySettingsRi16::GROUP_PHOTO_SIZE);
  }

  template <class C>
  void Set(CTrackedPage* pPage, const C& ids, bool bEnable, int nForce) {
    if (!IsWindowPage(pPage)) return;
    pPage->EnableIds(ids, bEnable ? TRUE : FALSE);
    if (nForce) pPage->CheckOne(ids, nForce);
  }

  void Apply() {
    CTrackedPage* a1 = &m_a1;
    CTrackedPage* a2 = m_a2;
    Set(a1, kTimeStamp, m_timeStamp, m_nTimeStamp);
    Set(a2, kPhotoSize, m_photoSize, m_nPhotoSize);
    Set(a1, kPowerOnDelay, m_powerOnDelay, 0);
    Set(a2, kFrameRate, m_frameRate, 0);
    // Done after the frame-rate group was enabled above, so 25 fps ends up disabled. A checked 25
    // moves to 30.
    if (m_bMovRule && IsWindowPage(a2)) {
      a2->EnableIds({IDC_R16_FPS_25}, FALSE);
      if (Rec(IDC_R16_FPS_25)) a2->CheckOne(kFrameRates, IDC_R16_FPS_30);
    }
    if (IsWindowPage(a2)) {
      a2->EnableIds({IDC_R16_CLIP_20_MINS}, m_clip20);
      a2->EnableIds({IDC_R16_CLIP_40_MINS}, m_clip40);
      a2->EnableIds({IDC_R16_CLIP_70_MINS}, m_clip70);
      if (m_nClip) a2->CheckOne(kClips, m_nClip);
    }
    // Fixed TV out bypasses m_tv and m_aspect entirely.
    if (m_bTvFixed) {
      // Hardware 3 has no TV-out "Off": the standards and ratios stay offered.
      a1->EnableIds({IDC_R16_TVOUT_OFF}, FALSE);
      a1->EnableIds({IDC_R16_TVOUT_NTSC, IDC_R16_TVOUT_PAL, IDC_R16_TVOUT_16_9, IDC_R16_TVOUT_4_3}, TRUE);
    } else {
      Set(a1, kTvOut, m_tv, m_nTvOut);
      Set(a1, kAspect, m_aspect, 0);
    }
    // The caption follows the firmware gate only, not the rules that lock the buttons.
    a1->EnableIds({IDC_R16_AUTOREC_CAPTION}, m_autoCaption);
    Set(a1, kAutoRecord, m_autoRecord, m_nAutoRecord);
    // Time lapse is enabled in two parts; any forced interval is then checked across all nine
    // buttons.
    Set(a2, kTimeLapse, m_timeLapse, 0);
    Set(a2, kFastTimeLapse, m_fastTimeLapse, 0);
    if (m_nTimeLapse && IsWindowPage(a2)) a2->CheckOne(kAllTimeLapse, m_nTimeLapse);
    Set(a1, kStandby, m_standby, m_nStandby);
    Set(a1, kMotion, m_motion, 0);
    Set(a1, kMotionOptions, m_motionOptions, 0);
    a1->EnableIds(kUsb, m_usb);
    // Checked only when UsbCharging chose a button.
    if (m_nUsb) a1->CheckOne(kUsbButtons, m_nUsb);
  }

  void GiveBack() {
    using E = CMySettingsRi16;
    for (int g : {E::GROUP_AUTO_RECORD, E::GROUP_STANDBY, E::GROUP_TIME_LAPSE, E::GROUP_VIDEO_OUT, E::GROUP_CLIP_LOOP,
                  E::GROUP_CLIP_RATE, E::GROUP_TIME_STAMP, E::GROUP_PHOTO_SIZE}) {
      // A group forced this pass keeps its forced value, and its hold waits for a pass without the
      // rule.
      if (m_forced[g]) continue;
      // With TV out fixed, a held video-out value is never given back.
      if (g == E::GROUP_VIDEO_OUT && m_bTvFixed) continue;
      m_e.RestoreFieldValue(g);
    }
  }

  void Forced(int nGroup) { m_forced[nGroup] = true; }

  CMySettingsRi16& m_e;
  CDlgFrameA1& m_a1;
  CDlgFrameA2* m_a2;
  HWND m_hFocus;
  INT64 m_f = 0;
  INT64 m_h = 0;
  bool m_bMov = false;
  bool m_bMovRule = false;
  bool m_bTvFixed = false;
  bool m_bLoopRule = false;
  // Indexed by group id, so ids must stay within 0..GROUP_LAST.
  bool m_forced[CMySettingsRi16::GROUP_LAST + 1] = {};

  // True means enabled. Within a pass the rules only ever switch these off.
  bool m_usb = true, m_tv = true, m_aspect = true, m_autoCaption = true, m_autoRecord = true, m_timeLapse = true,
       m_fastTimeLapse = true, m_standby = true, m_motion = true, m_motionOptions = true, m_powerOnDelay = true,
       m_frameRate = true, m_timeStamp = true, m_photoSize = true, m_clip20 = true, m_clip40 = true, m_clip70 = true;
  // The button each forced group gets checked (0: not forced).
  int m_nUsb = 0, m_nTvOut = 0, m_nAutoRecord = 0, m_nTimeLapse = 0, m_nStandby = 0, m_nTimeStamp = 0, m_nPhotoSize = 0,
      m_nClip = 0;
};

// Both clip groups hold VideoLength1; GROUP_PHOTO_SIZE and any unknown id map to PhotoSize.
HeldFields FieldsOf(int nGroup) {
  switch (nGroup) {
    case CMySettingsRi16::GROUP_CLIP_LOOP:
    case CMySettingsRi16::GROUP_CLIP_RATE:
      return {&P::VideoLength1, nullptr};
    case CMySettingsRi16::GROUP_VIDEO_OUT:
      return {&P::VideoOut, nullptr};
    case CMySettingsRi16::GROUP_TIME_LAPSE:
      return {&P::TimeLapse, nullptr};
    case CMySettingsRi16::GROUP_AUTO_RECORD:
      return {&P::AutoRecord, nullptr};
    case CMySettingsRi16::GROUP_STANDBY:
      return {&P::PowerOff, nullptr};
    case CMySettingsRi16::GROUP_TIME_STAMP:
      return {&P::TimeStamp1, nullptr};
    default:
      return {&P::PhotoSize, nullptr};
  }
}

bool RowServes(const RadioRow& r, INT64 nFirmware, INT64 nHardware) {
  switch (r.only) {
    case Only::HardwareBelow3:
      return nHardware < kHardwareV3;
    case Only::Hardware3:
      return nHardware >= kHardwareV3;
    case Only::FirmwareTo67:
      // Firmware 67 itself still uses the older ratio rows.
      return nFirmware <= kFirmwareMovRule;
    case Only::FirmwareAbove67:
      return nFirmware > kFirmwareMovRule;
    default:
      return true;
  }
}

int ShownButton(const RadioRow& r, int nValue) {
  // The first pair with a matching value wins.
  for (const auto& [v, id] : r.show)
    if (v == nValue) return id;
  return r.nShowElse;
}

int ReadValue(const CTrackedPage& page, const RadioRow& r) {
  // Buttons are tried in list order, and the first checked one wins.
  for (const auto& [id, v] : r.read)
    if (page.IsChecked(id)) return v;
  return r.nReadElse;
}

// Clears every auto radio button on the page, including those of rows that do not serve, so
// nothing checked earlier survives the show.
void UncheckRadios(CWnd& page) {
  for (HWND h = ::GetWindow(page.m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
    if ((::GetWindowLongPtrW(h, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
      ::SendMessageW(h, BM_SETCHECK, BST_UNCHECKED, 0);
}

}  // namespace

CMySettingsRi16::CMySettingsRi16() : CVendorCmdFrame(CamFamily::EasyPicTech) {}

void CMySettingsRi16::SetPage(int nSlot, CWnd* pPage) {
  static const PageSlotEntry<CMySettingsRi16> kSlots[] = {
      {SLOT_BASIC, StorePageAs<&CMySettingsRi16::m_pBasicPage>},
      {SLOT_RECORDING, StorePageAs<&CMySettingsRi16::m_pRecordingPage>},
      {SLOT_ADVANCED, StorePageAs<&CMySettingsRi16::m_pAdvancedPage>},
  };
  StoreSlotPage(kSlots, *this, nSlot, pPage);
}

// Unknown ids give null. Init relies on every id from GROUP_CLIP_LOOP to GROUP_LAST being listed
// here.
HeldValueGroup* CMySettingsRi16::Held(int nGroup) {
  switch (nGroup) {
    case GROUP_CLIP_LOOP:
      return &m_holdClipLength;
    case GROUP_CLIP_RATE:
      return &m_holdClipLengthRate;
    case GROUP_VIDEO_OUT:
      return &m_holdVideoOut;
    case GROUP_TIME_LAPSE:
      return &m_holdTimeLapse;
    case GROUP_AUTO_RECORD:
      return &m_holdAutoRecord;
    case GROUP_STANDBY:
      return &m_holdStandby;
    case GROUP_TIME_STAMP:
      return &m_holdTimeStamp;
    case GROUP_PHOTO_SIZE:
      return &m_holdPhotoSize;
  }
  return nullptr;
}

void CMySettingsRi16::Init(CFont* pFont, CFont* pFont2, void* pExtra) {
  InitFrame(pFont, pFont2, pExtra);
  // Every hold starts released.
  for (int g = GROUP_CLIP_LOOP; g <= GROUP_LAST; ++g) ReleaseHeldValue(*Held(g));
}

// Fields without a control keep ProfileRecord's defaults.
ProfileRecord CMySettingsRi16::ScreenProfile() {
  ProfileRecord p;
  GetScreenDataFromProfile(&p);
  return p;
}

void CMySettingsRi16::RememberFieldValue(int nGroup) {
  HeldValueGroup* pGroup = Held(nGroup);
  // An unknown group is ignored.
  if (!pGroup) return;
  ::RememberFieldValue(*pGroup, ScreenProfile(), FieldsOf(nGroup));
}

int CMySettingsRi16::RestoreFieldValue(int nGroup) {
  HeldValueGroup* pGroup = Held(nGroup);
  // Returns 0 when nothing is held, so GiveBack does nothing for groups without a hold.
  if (!pGroup || !pGroup->bHeld) return 0;
  // Example for the cap below: a held 70-minute loop length (3) at 1280x720 and 10 Mbps comes back
  // as 40 minutes (2).
  ProfileRecord screen = ScreenProfile();
  // 40 minutes is the longest clip at 1280x720 and 10 Mbps.
  if (nGroup == GROUP_CLIP_LOOP && pGroup->nValue1 > 2 && IsWindowPage(m_pRecordingPage) &&
      m_pRecordingPage->IsChecked(IDC_R16_VIDRES_1280X720) && m_pRecordingPage->IsChecked(IDC_R16_DATARATE_10))
    pGroup->nValue1 = 2;
  ::RestoreFieldValue(*pGroup, screen, FieldsOf(nGroup));
  // Kept equal, as a read fills both from one row.
  if (nGroup == GROUP_TIME_STAMP) screen.TimeStamp2 = screen.TimeStamp1;
  // Showing the whole profile again puts the restored value on the pages; every other field comes
  // back as it was read.
  SetScreenDataFromProfile(&screen);
  return 1;
}

// Profile and pages

void CMySettingsRi16::SetScreenDataFromProfile(const ProfileRecord* pProfile) {
  if (!pProfile) return;
  const INT64 f = Firmware(), h = Hardware();
  CTrackedPage* pages[] = {m_pBasicPage, m_pRecordingPage};
  // Cleared first because each row checks only one button and never unchecks the others.
  for (CTrackedPage* pPage : pages)
    if (IsWindowPage(pPage)) UncheckRadios(*pPage);
  for (const RadioRow& r : kRadioRows) {
    CTrackedPage* pPage = pages[r.nSlot];
    if (!IsWindowPage(pPage) || !RowServes(r, f, h)) continue;
    // The field's value picks one button; values outside the row's list check nShowElse.
    pPage->CheckDlgButton(ShownButton(r, pProfile->*r.field), BST_CHECKED);
  }
  if (IsWindowPage(m_pBasicPage)) m_pBasicPage->ArrangeByFirmware();
  if (!IsWindowPage(m_pAdvancedPage)) return;
  // Example: ImgWhiteBal 1 puts the white-balance slider at position 0.
  for (const SliderRow& r : kSliderRows)
    m_pAdvancedPage->SetSliderPos(r.nSlider, Lookup(r.showByValue, pProfile->*r.field, r.nShowElse));
  m_pAdvancedPage->ShowScrollValues(nullptr);
}

void CMySettingsRi16::GetScreenDataFromProfile(ProfileRecord* pProfile) {
  if (!pProfile) return;
  const INT64 f = Firmware(), h = Hardware();
  CTrackedPage* pages[] = {m_pBasicPage, m_pRecordingPage};
  for (const RadioRow& r : kRadioRows) {
    CTrackedPage* pPage = pages[r.nSlot];
    // A row that does not serve leaves its field unchanged, so the other hardware's or firmware's
    // VideoOut row never overwrites it.
    if (!IsWindowPage(pPage) || !RowServes(r, f, h)) continue;
    const int v = ReadValue(*pPage, r);
    pProfile->*r.field = v;
    if (r.field2) pProfile->*r.field2 = v;
  }
  if (!IsWindowPage(m_pAdvancedPage)) return;
  for (const SliderRow& r : kSliderRows)
    pProfile->*r.field = Lookup(r.readByPos, m_pAdvancedPage->SliderPos(r.nSlider), r.nReadElse);
}

// Enabling

void CMySettingsRi16::EnableAllFields(BOOL bEnable, BOOL bResetFocus) {
  if (bResetFocus) m_hLastFocus = nullptr;
  CWnd* pages[] = {m_pBasicPage, m_pRecordingPage, m_pAdvancedPage};
  for (CWnd* pPage : pages) {
    // Stops at the first null page, so pages after it are left as they are.
    if (!pPage) break;
    EnablePageChildren(pPage, bEnable);
  }
  // With bResetFocus false and focus unchanged since the last pass, EnableDisableFields returns at
  // once, and the rules are not applied again.
  if (bEnable) EnableDisableFields();
}

void CMySettingsRi16::EnableDisableFields() {
  // Needs the camera info for the firmware gates and the basic page that the rules bind to.
  if (!m_pCameraInfo || !m_pBasicPage) return;
  HWND hFocus = ::GetFocus();
  // One pass per focus change. Clearing m_hLastFocus lets the next call run even on the same
  // control.
  if (hFocus == m_hLastFocus) return;
  m_hLastFocus = hFocus;
  Ri16Rules(*this, hFocus).Run();
}

// The camera

int CMySettingsRi16::ReadFromCamera(const wchar_t* pszDrive, ProfileRecord* pProfile) {
  const CamRecordVersion nLayout = GetRecordVersion();
  // Clears the layout's record and gives the size passed to the read.
  const int nSize = m_records.ClearParamRecord(nLayout);
  const int nResult = ReadCameraRecord(pszDrive, m_records.ReadBuffer(), static_cast<DWORD>(nSize), [&](HANDLE) {
    // The camera has no gain block: every stop is neutral.
    std::fill(std::begin(m_aCameraWBGains), std::end(m_aCameraWBGains), kNeutralGain);
    // m_aCameraWBGains is read in triples, so it must hold at least 3 * kWbGainTableSize entries;
    // the fourth value of each entry is 0.
    for (int i = 0; i < kWbGainTableSize; ++i)
      pProfile->WBGainTable[i] = {m_aCameraWBGains[3 * i], m_aCameraWBGains[3 * i + 1], m_aCameraWBGains[3 * i + 2], 0};
  });
  // Only 1 counts as success; any other result skips the conversion into the profile.
  if (nResult != 1) return 0;
  CRi16Records::ParamsToProfile(m_records.ReadBuffer(), pProfile, nLayout, Hardware());
  return 1;
}

int CMySettingsRi16::WriteToCamera(const wchar_t* pszDrive, const ProfileRecord* pProfile, CString* pMismatch) {
  const CamRecordVersion nLayout = GetRecordVersion();
  std::vector<BYTE> readBack;
  const int nResult = WriteCameraRecord(
      pszDrive, pProfile->TimeSync,
      [&] {
        // The record is filled from the profile inside the callback, and the layout's buffer and
        // size are returned as the image.
        const int nSize = m_records.ProfileToParams(pProfile, nLayout, Hardware());
        return CamRecordImage{m_records.Buffer(nLayout), static_cast<DWORD>(nSize)};
      },
      readBack);
  // With no read-back there is no compare, and the write result is returned as it is.
  if (readBack.empty()) return nResult;
  std::vector<INT32> words(RI16_MAX_WORDS, 0);
  // At most RI16_MAX_WORDS words are copied; a shorter read-back leaves the remaining words at
  // zero.
  memcpy(words.data(), readBack.data(), std::min(readBack.size(), words.size() * 4));
  const int nCompare = m_records.LogParamCompare(nLayout, words.data(), pMismatch);
  // The compare result counts only after a successful write; any other write result gives 0.
  return nResult == 1 ? nCompare : 0;
}
