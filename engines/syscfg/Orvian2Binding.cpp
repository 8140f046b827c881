/*
 * Binds the Orvian2 profile fields to the radio buttons and check boxes of six pages. A table of
 * RadioGroup rows, built once on first use, names each group's page, field, value-to-button pairs
 * and defaults, with the video rows repeated for both video pages. ShowRadioGroups and
 * ReadRadioGroups walk the same table, skipping pages without a live window and rows of the other
 * firmware class. The auto-record and lock rows are handled by hand because each joins two
 * controls or two fields.
 */
#include "engines/syscfg/Orvian2Binding.h"

#include <vector>

#include "platform/CWnd.h"
#include "res/pages_ids.h"

namespace orvian2 {
namespace {

using Field = int ProfileRecord::*;

// One radio button and the profile value it stands for.
struct Choice {
  int nValue;
  int nCtrlId;
};

// The firmware class a group serves; Applies matches it against IsNewerClass's answer.
enum FirmwareClass { kAnyClass, kOlderOnly, kNewerOnly };

struct RadioGroup {
  PageSlot page;
  Field field;
  std::vector<Choice> show;       // value -> button; the same pairs read back unless `read` says otherwise
  int nShowDefault;               // the button of any other value
  int nReadDefault;               // the value when none of the pairs' buttons is checked
  std::vector<Choice> read = {};  // button -> value where it differs from `show`
  FirmwareClass cls = kAnyClass;
};

// Pointers to the per-page video fields, so one list of rows serves both video pages.
struct VideoFields {
  Field audio, stamp, res, rate, wdr, bitstream, quality, flip, codec, loop, length;
};
const VideoFields kVideoFields[2] = {
    {&ProfileRecord::AudioVolume1, &ProfileRecord::TimeStamp1, &ProfileRecord::VideoResolution1,
     &ProfileRecord::VideoFrameRate1, &ProfileRecord::MovieWDR1, &ProfileRecord::VideoBitStream1,
     &ProfileRecord::VideoQuality1, &ProfileRecord::FlipVideo1, &ProfileRecord::VideoCodec1,
     &ProfileRecord::LoopRecord1, &ProfileRecord::VideoLength1},
    {&ProfileRecord::AudioVolume2, &ProfileRecord::TimeStamp2, &ProfileRecord::VideoResolution2,
     &ProfileRecord::VideoFrameRate2, &ProfileRecord::MovieWDR2, &ProfileRecord::VideoBitStream2,
     &ProfileRecord::VideoQuality2, &ProfileRecord::FlipVideo2, &ProfileRecord::VideoCodec2,
     &ProfileRecord::LoopRecord2, &ProfileRecord::VideoLength2},
};

// Rows are walked in order, and where two rows share a field only their firmware classes keep them
// apart.
std::vector<RadioGroup> MakeGroups() {
  // clang-format off
  std::vector<RadioGroup> g = {
      {kPageBasic, &ProfileRecord::TimeSync, {{0, IDC_O2_SYNC_NO}, {1, IDC_O2_SYNC_YES}}, IDC_O2_SYNC_YES, 1},
      {kPageBasic, &ProfileRecord::DateFormat, {{0, IDC_O2_DATE_YMD}, {1, IDC_O2_DATE_DMY}, {2, IDC_O2_DATE_MDY}}, IDC_O2_DATE_YMD, 0},
      {kPageBasic, &ProfileRecord::LensType, {{0, IDC_O2_LENS_A}, {1, IDC_O2_LENS_B}, {2, IDC_O2_LENS_C}}, IDC_O2_LENS_A, 0},
      {kPageBasic, &ProfileRecord::RecordLED, {{0, IDC_O2_LED_OFF}, {1, IDC_O2_LED_ON}}, IDC_O2_LED_ON, 1},
      {kPageBasic, &ProfileRecord::PowerOnMode, {{0, IDC_O2_POWERON_VIDEO1}, {1, IDC_O2_POWERON_VIDEO2}, {2, IDC_O2_POWERON_PHOTO}}, IDC_O2_POWERON_VIDEO1, 0},
      {kPageBasic, &ProfileRecord::PowerOff, {{0, IDC_O2_STANDBY_OFF}, {1, IDC_O2_STANDBY_30S}, {2, IDC_O2_STANDBY_1M}, {3, IDC_O2_STANDBY_2M}}, IDC_O2_STANDBY_OFF, 1},
      {kPageBasic, &ProfileRecord::ButtonOnDelay, {{0, IDC_O2_BUTTON_ON_DELAY}, {1, IDC_O2_BUTTON_ON_FAST}}, IDC_O2_BUTTON_ON_DELAY, 0},
      {kPageBasic, &ProfileRecord::ButtonOffDelay, {{0, IDC_O2_BUTTON_OFF_DELAY}, {1, IDC_O2_BUTTON_OFF_FAST}}, IDC_O2_BUTTON_OFF_DELAY, 0},
      {kPageBasic, &ProfileRecord::USBCharging, {{0, IDC_O2_USB_ENABLE}, {1, IDC_O2_USB_DISABLE}}, IDC_O2_USB_ENABLE, 0},
      {kPageBasic, &ProfileRecord::Frequency, {{0, IDC_O2_FREQ_50}, {1, IDC_O2_FREQ_60}}, IDC_O2_FREQ_50, 0},
      {kPageBasic, &ProfileRecord::VideoOut, {{0, IDC_O2_TV_NTSC}, {1, IDC_O2_TV_PAL}}, IDC_O2_TV_NTSC, 0},
      {kPageMotion, &ProfileRecord::MotionDetect, {{0, IDC_O2_MOTION_OFF}, {1, IDC_O2_MOTION_ON}}, IDC_O2_MOTION_OFF, 0},
      {kPageMotion, &ProfileRecord::MotionSensitivity, {{0, IDC_O2_SENSITIVITY_HIGH}, {1, IDC_O2_SENSITIVITY_NORMAL}, {2, IDC_O2_SENSITIVITY_LOW}}, IDC_O2_SENSITIVITY_NORMAL, 1},
      {kPageMotion, &ProfileRecord::MotionTimeout, {{0, IDC_O2_TIMEOUT_5S}, {1, IDC_O2_TIMEOUT_15S}, {2, IDC_O2_TIMEOUT_30S}, {3, IDC_O2_TIMEOUT_60S}}, IDC_O2_TIMEOUT_5S, 2},
      {kPagePhoto, &ProfileRecord::PhotoStamp, {{0, IDC_O2_PHOTO_STAMP_OFF}, {1, IDC_O2_PHOTO_STAMP_ON}}, IDC_O2_PHOTO_STAMP_OFF, 0},
      {kPagePhoto, &ProfileRecord::PhotoFlip, {{0, IDC_O2_PHOTO_ROTATE_NO}, {1, IDC_O2_PHOTO_ROTATE_INVERTED}, {2, IDC_O2_PHOTO_ROTATE_LEFT}, {3, IDC_O2_PHOTO_ROTATE_RIGHT}}, IDC_O2_PHOTO_ROTATE_NO, 0},
      {kPagePhoto, &ProfileRecord::PhotoSize, {{0, IDC_O2_PHOTO_SIZE_1080}, {1, IDC_O2_PHOTO_SIZE_720}, {2, IDC_O2_PHOTO_SIZE_480}}, IDC_O2_PHOTO_SIZE_1080, 0},
      {kPagePhoto, &ProfileRecord::TimeLapse, {{0, IDC_O2_LAPSE_OFF}, {1, IDC_O2_LAPSE_025}, {2, IDC_O2_LAPSE_05}, {3, IDC_O2_LAPSE_1}, {4, IDC_O2_LAPSE_2}, {5, IDC_O2_LAPSE_5}, {6, IDC_O2_LAPSE_10}, {7, IDC_O2_LAPSE_30}, {8, IDC_O2_LAPSE_60}}, IDC_O2_LAPSE_OFF, 0},
      {kPageAdvanced, &ProfileRecord::Metering, {{0, IDC_O2_METERING_CENTER}, {1, IDC_O2_METERING_SPOT}, {2, IDC_O2_METERING_MULTI}, {3, IDC_O2_METERING_UPPER}, {4, IDC_O2_METERING_LOWER}}, IDC_O2_METERING_CENTER, 0},
      {kPageAdvanced, &ProfileRecord::ImgExposurePriority, {{0, IDC_O2_PRIORITY_BRIGHT}, {1, IDC_O2_PRIORITY_LOW}}, IDC_O2_PRIORITY_BRIGHT, 0},
  };
  // Pass m 0 builds the Video1 rows from kVideoFields[0], and pass m 1 builds the Video2 rows from
  // kVideoFields[1].
  for (int m = 0; m < 2; ++m) {
    const VideoFields& f = kVideoFields[m];
    const PageSlot page = m == 0 ? kPageVideo1 : kPageVideo2;
    // The two frame-rate rows share a field and buttons. The older class shows values 2 and 3 on
    // the 30 fps button and 6 and 7 on the 25 fps button. Its read list omits 3 and 7, so a shown
    // 3 reads back as 2 and a shown 7 as 6. The newer class maps 0 to 5 both ways.
    std::vector<RadioGroup> video = {
      {page, f.audio, {{0, IDC_O2_AUDIO_OFF}, {1, IDC_O2_AUDIO_LOW}, {2, IDC_O2_AUDIO_MEDIUM}, {3, IDC_O2_AUDIO_HIGH}}, IDC_O2_AUDIO_OFF, 0},
      {page, f.stamp, {{0, IDC_O2_VIDEO_STAMP_OFF}, {1, IDC_O2_VIDEO_STAMP_ON}}, IDC_O2_VIDEO_STAMP_ON, 1},
      {page, f.res, {{0, IDC_O2_RES_1080}, {1, IDC_O2_RES_720}, {2, IDC_O2_RES_480}}, IDC_O2_RES_1080, 0},
      {page, f.rate, {{0, IDC_O2_RATE_120}, {1, IDC_O2_RATE_60}, {2, IDC_O2_RATE_30}, {3, IDC_O2_RATE_100}, {4, IDC_O2_RATE_50}, {5, IDC_O2_RATE_25}}, IDC_O2_RATE_30, 2, {}, kNewerOnly},
      {page, f.rate, {{0, IDC_O2_RATE_120}, {1, IDC_O2_RATE_60}, {2, IDC_O2_RATE_30}, {3, IDC_O2_RATE_30}, {4, IDC_O2_RATE_100}, {5, IDC_O2_RATE_50}, {6, IDC_O2_RATE_25}, {7, IDC_O2_RATE_25}}, IDC_O2_RATE_30, 2,
       {{0, IDC_O2_RATE_120}, {1, IDC_O2_RATE_60}, {2, IDC_O2_RATE_30}, {4, IDC_O2_RATE_100}, {5, IDC_O2_RATE_50}, {6, IDC_O2_RATE_25}}, kOlderOnly},
      {page, f.wdr, {{0, IDC_O2_WDR_OFF}, {1, IDC_O2_WDR_ON}, {2, IDC_O2_WDR_DOUBLE}}, IDC_O2_WDR_OFF, 0},
      {page, f.bitstream, {{0, IDC_O2_BITRATE_CBR}, {1, IDC_O2_BITRATE_VBR}}, IDC_O2_BITRATE_CBR, 0},
      {page, f.quality, {{0, IDC_O2_QUALITY_HIGHEST}, {1, IDC_O2_QUALITY_HIGHER}, {2, IDC_O2_QUALITY_HIGH}, {3, IDC_O2_QUALITY_STANDARD}, {4, IDC_O2_QUALITY_LOW}, {5, IDC_O2_QUALITY_LOWER}, {6, IDC_O2_QUALITY_LOWEST}}, IDC_O2_QUALITY_STANDARD, 3},
      {page, f.flip, {{0, IDC_O2_VIDEO_ROTATE_NO}, {1, IDC_O2_VIDEO_ROTATE_INVERTED}, {2, IDC_O2_VIDEO_ROTATE_LEFT}, {3, IDC_O2_VIDEO_ROTATE_RIGHT}}, IDC_O2_VIDEO_ROTATE_NO, 0},
      {page, f.codec, {{0, IDC_O2_CODEC_HEVC}, {1, IDC_O2_CODEC_AVC}}, IDC_O2_CODEC_HEVC, 0},
      {page, f.loop, {{0, IDC_O2_LOOP_OFF}, {1, IDC_O2_LOOP_ON}}, IDC_O2_LOOP_OFF, 0},
      {page, f.length, {{0, IDC_O2_CLIP_3}, {1, IDC_O2_CLIP_5}, {2, IDC_O2_CLIP_10}, {3, IDC_O2_CLIP_20}}, IDC_O2_CLIP_20, 4},
    };
    // The video rows are appended after the fixed rows, Video1 before Video2.
    g.insert(g.end(), video.begin(), video.end());
  }
  // clang-format on
  return g;
}

const std::vector<RadioGroup>& Groups() {
  // The table is built on the first call only; later calls return the same vector.
  static const std::vector<RadioGroup> kGroups = MakeGroups();
  return kGroups;
}

bool Applies(const RadioGroup& g, bool bNewerClass) {
  // kAnyClass always applies; otherwise kNewerOnly matches a true bNewerClass and kOlderOnly a
  // false one.
  return g.cls == kAnyClass || (g.cls == kNewerOnly) == bNewerClass;
}

void Check(HWND hPage, int nId, bool bChecked) {
  ::SendDlgItemMessageW(hPage, nId, BM_SETCHECK, bChecked ? BST_CHECKED : BST_UNCHECKED, 0);
}
bool IsChecked(HWND hPage, int nId) { return ::SendDlgItemMessageW(hPage, nId, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// The power-on auto-record row stands for two fields.
constexpr int kAutoRecordIds[] = {IDC_O2_AUTOREC_OFF, IDC_O2_AUTOREC_BUTTON, IDC_O2_AUTOREC_EXTERNAL,
                                  IDC_O2_AUTOREC_BOTH};

// Both fields equal to 1 checks BOTH, only PowerOnRecord checks BUTTON, and only PowerOnRecordExt
// checks EXTERNAL. Any other pair, including values other than 1, checks OFF.
void ShowAutoRecord(HWND hPage, const ProfileRecord& p) {
  for (int nId : kAutoRecordIds) Check(hPage, nId, false);
  const bool bButton = p.PowerOnRecord == 1, bExternal = p.PowerOnRecordExt == 1;
  Check(hPage,
        bButton ? (bExternal ? IDC_O2_AUTOREC_BOTH : IDC_O2_AUTOREC_BUTTON)
                : (bExternal ? IDC_O2_AUTOREC_EXTERNAL : IDC_O2_AUTOREC_OFF),
        true);
}

void ReadAutoRecord(HWND hPage, ProfileRecord* p) {
  const bool bBoth = IsChecked(hPage, IDC_O2_AUTOREC_BOTH);
  // A checked BOTH gives 1 and 1, EXTERNAL gives 0 and 1, and BUTTON gives 1 and 0. With only OFF
  // or no button checked, both fields are 0.
  p->PowerOnRecord = bBoth || (!IsChecked(hPage, IDC_O2_AUTOREC_EXTERNAL) && IsChecked(hPage, IDC_O2_AUTOREC_BUTTON));
  p->PowerOnRecordExt = bBoth || IsChecked(hPage, IDC_O2_AUTOREC_EXTERNAL);
}

// The lock row is two check boxes: 1 both, 2 exposure only, 3 white balance only.
void ShowLock(HWND hPage, int nLock) {
  // Any lock value outside 1 to 3, such as 0, leaves both boxes clear.
  Check(hPage, IDC_O2_LOCK_EXPOSURE, nLock == 1 || nLock == 2);
  Check(hPage, IDC_O2_LOCK_WB, nLock == 1 || nLock == 3);
}

int ReadLock(HWND hPage) {
  const bool bExposure = IsChecked(hPage, IDC_O2_LOCK_EXPOSURE), bWb = IsChecked(hPage, IDC_O2_LOCK_WB);
  // This is the inverse of ShowLock, returning 0 when neither box is checked.
  return bExposure ? (bWb ? 1 : 2) : (bWb ? 3 : 0);
}

}  // namespace

// Each row pairs a preset's label control with its r, g and b gains; sunny, snow and diving share
// one triple.
const GainLabel kPresetGains[6] = {
    {IDC_O2_WB_SUNNY, 484, 256, 416},       {IDC_O2_WB_CLOUDY, 484, 256, 341}, {IDC_O2_WB_TUNGSTEN, 332, 256, 627},
    {IDC_O2_WB_FLUORESCENT, 370, 256, 577}, {IDC_O2_WB_SNOW, 484, 256, 416},   {IDC_O2_WB_DIVING, 484, 256, 416},
};
const int kCustomGainLabels[3] = {IDC_O2_WB_CUSTOM1, IDC_O2_WB_CUSTOM2, IDC_O2_WB_CUSTOM3};

HWND Pages::Window(PageSlot slot) const {
  CWnd* pPage = p[slot];
  // Returns null when the slot has no page, the page has no window handle, or the handle no longer
  // names a window.
  return pPage && pPage->m_hWnd && ::IsWindow(pPage->m_hWnd) ? pPage->m_hWnd : nullptr;
}

bool IsNewerClass(long long nFirmware) { return nFirmware == 2000000 || nFirmware >= 2000005; }

void ShowRadioGroups(const Pages& pages, const ProfileRecord& profile, bool bNewerClass) {
  // These two rows are set outside the table, each only when its page has a live window.
  if (HWND h = pages.Window(kPageBasic)) ShowAutoRecord(h, profile);
  if (HWND h = pages.Window(kPageAdvanced)) ShowLock(h, profile.AEAWBLock);
  for (const RadioGroup& g : Groups()) {
    HWND hPage = pages.Window(g.page);
    if (!hPage || !Applies(g, bNewerClass)) continue;
    // Every button of the group is cleared first, then one is checked: the last pair whose value
    // equals the field, or else nShowDefault. For example, a MotionTimeout of 9 checks
    // IDC_O2_TIMEOUT_5S.
    for (const Choice& c : g.show) Check(hPage, c.nCtrlId, false);
    int nId = g.nShowDefault;
    for (const Choice& c : g.show)
      if (c.nValue == profile.*g.field) nId = c.nCtrlId;
    Check(hPage, nId, true);
  }
}

void ReadRadioGroups(const Pages& pages, ProfileRecord* pProfile, bool bNewerClass) {
  if (HWND h = pages.Window(kPageBasic)) ReadAutoRecord(h, pProfile);
  if (HWND h = pages.Window(kPageAdvanced)) pProfile->AEAWBLock = ReadLock(h);
  for (const RadioGroup& g : Groups()) {
    HWND hPage = pages.Window(g.page);
    if (!hPage || !Applies(g, bNewerClass)) continue;
    // The first checked button in pair order wins. With none checked the field gets nReadDefault;
    // for example, a clip-length group with no button checked stores 4.
    int nValue = g.nReadDefault;
    // The read list is used when present, so buttons that two show values share map back to a
    // single value.
    for (const Choice& c : g.read.empty() ? g.show : g.read)
      if (IsChecked(hPage, c.nCtrlId)) {
        nValue = c.nValue;
        break;
      }
    // Fields of skipped groups keep their earlier values in the profile.
    pProfile->*g.field = nValue;
  }
}

}  // namespace orvian2
