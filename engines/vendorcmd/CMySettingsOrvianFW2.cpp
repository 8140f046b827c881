/*
 * Moves the camera settings between a profile record and six page slots, through the camera's
 * parameter records, and decides which controls are enabled and which values are forced.
 * kRadioRows ties radio groups to profile fields, so ShowProfile and GetScreenDataFromProfile
 * mostly walk one table in opposite directions. They handle the few combined fields by hand.
 * EnableDisableFields reads the whole screen into a scratch profile, runs the ordered rules of
 * Rules() over it, and saves a user's value in an m_nKept member while a rule forces that field.
 * Once the rule stops applying, it writes the saved value back. It then shows the result and hands
 * it to ApplyEnables. ReleaseKeptValues must run before a new profile is shown, so that saved
 * values from the old profile are never restored into it.
 */
#include "engines/vendorcmd/CMySettingsOrvianFW2.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engines/vendorcmd/CTlcamVideoEngine.h"
#include "engines/vendorcmd/FieldRules.h"
#include "engines/vendorcmd/OrvianAdvancedMapping.h"
#include "engines/vendorcmd/PageSlotTable.h"
#include "pages_ids.h"
#include "controls/KavrinMessages.h"
#include "pages/orvian/CDlg1Frame1.h"
#include "pages/orvian/CDlg1Frame2.h"
#include "pages/orvian/CDlg1FramePhoto.h"
#include "pages/orvian/CDlg1FrameVid1.h"
#include "pages/orvian/CDlgFrame4.h"

namespace {

using P = ProfileRecord;
using tlcam::Buttons;
using tlcam::IsWindowPage;
using tlcam::ReadChoice;
using tlcam::ShownButton;

// A radio group of a page slot; SLOT_MODE1 rows serve both video modes.
struct RadioRow {
  // Slot of the page that holds the group. For kVideo rows the same buttons exist on both video
  // mode pages, with row.field serving mode 1 and row.field2 serving mode 2.
  int nSlot;
  // Field pointers, the value-to-button pairs, a default button and the value ReadChoice is given
  // as its default.
  tlcam::RadioRow row;
};

// Short slot names for the table below. kVideo names SLOT_MODE1, but its rows are applied to both
// video mode pages.
constexpr int kBasic = CMySettingsOrvianFW2::SLOT_BASIC;
constexpr int kMisc = CMySettingsOrvianFW2::SLOT_MISC;
constexpr int kVideo = CMySettingsOrvianFW2::SLOT_MODE1;
constexpr int kPhoto = CMySettingsOrvianFW2::SLOT_PHOTO;

// clang-format off
const RadioRow kRadioRows[] = {
  {kBasic, &P::TimeSync, nullptr, {{0, IDC_SYNC_NO}, {1, IDC_SYNC_YES}}, IDC_SYNC_YES, 1},
  {kBasic, &P::DateFormat, nullptr, {{1, IDC_DATEFMT_DD_MM_YYYY}, {2, IDC_DATEFMT_MM_DD_YYYY}, {0, IDC_DATEFMT_YYYY_MM_DD}}, IDC_DATEFMT_YYYY_MM_DD, 0},
  {kBasic, &P::RecordLED, nullptr, {{0, IDC_RECLED_OFF}, {1, IDC_RECLED_ON}}, IDC_RECLED_ON, 1},
  {kBasic, &P::PowerOnMode, nullptr, {{1, IDC_PONMODE_VIDEO_MODE_2}, {2, IDC_PONMODE_PHOTO_MODE}, {0, IDC_PONMODE_VIDEO_MODE_1}}, IDC_PONMODE_VIDEO_MODE_1, 0},
  {kBasic, &P::PowerOnDelay, nullptr, {{0, IDC_PONDELAY_DELAY}, {1, IDC_PONDELAY_FAST}}, IDC_PONDELAY_FAST, 1},
  {kBasic, &P::PowerOff, nullptr, {{0, IDC_STANDBY_OFF}, {2, IDC_STANDBY_1_MIN}, {3, IDC_STANDBY_2_MINS}, {1, IDC_STANDBY_30_SECS}}, IDC_STANDBY_OFF, 1},
  {kBasic, &P::PowerOffExtDelay, nullptr, {{1, IDC_DISCONNECT_10_SECS}, {2, IDC_DISCONNECT_30_SECS}, {3, IDC_DISCONNECT_60_SECS}, {4, IDC_DISCONNECT_DISABLED}, {5, IDC_DISCONNECT_MOTION_DETECT}, {0, IDC_DISCONNECT_IMMEDIATE}}, IDC_DISCONNECT_IMMEDIATE, 0},
  {kBasic, &P::USBCharging, nullptr, {{1, IDC_USBCHARGE_DISABLE}, {0, IDC_USBCHARGE_ENABLE}}, IDC_USBCHARGE_ENABLE, 0},
  {kBasic, &P::LensType, nullptr, {{1, IDC_LENS_LENS_B}, {2, IDC_LENS_LENS_C}, {0, IDC_LENS_LENS_A}}, IDC_LENS_LENS_A, 0},
  {kBasic, &P::Frequency, nullptr, {{1, IDC_FREQ_60_HZ}, {0, IDC_FREQ_50_HZ}}, IDC_FREQ_50_HZ, 0},
  {kBasic, &P::FormatFileSystem, nullptr, {{1, IDC_FILESYS_EXFAT}, {0, IDC_FILESYS_FAT32}}, IDC_FILESYS_FAT32, 0},
  {kMisc, &P::MotionDetect, nullptr, {{1, IDC_MOTION_ON}, {0, IDC_MOTION_OFF}}, IDC_MOTION_OFF, 0},
  {kMisc, &P::MotionSensitivity, nullptr, {{0, IDC_MOTIONSENS_HIGH}, {2, IDC_MOTIONSENS_LOW}, {1, IDC_MOTIONSENS_NORMAL}}, IDC_MOTIONSENS_NORMAL, 1},
  {kMisc, &P::MotionTimeout, nullptr, {{0, IDC_MOTIONTIME_5S}, {1, IDC_MOTIONTIME_15S}, {3, IDC_MOTIONTIME_60S}, {2, IDC_MOTIONTIME_30S}}, IDC_MOTIONTIME_5S, 2},
  {kMisc, &P::VideoOut, nullptr, {{1, IDC_TVOUT_PAL}, {0, IDC_TVOUT_NTSC}}, IDC_TVOUT_NTSC, 0},
  {kMisc, &P::VideoOutRatio, nullptr, {{0, IDC_TVOUT_4_3}, {1, IDC_TVOUT_16_9}}, IDC_TVOUT_4_3, 1},
  {kMisc, &P::Webcam, nullptr, {{1, IDC_WEBCAM_H_264_PLUS_AUDIO}, {0, IDC_WEBCAM_MJPG}}, IDC_WEBCAM_MJPG, 0},
  {kMisc, &P::WebcamFlip, nullptr, {{1, IDC_WEBCAMFLIP_YES}, {0, IDC_WEBCAMFLIP_NO}}, IDC_WEBCAMFLIP_NO, 0},
  {kPhoto, &P::PhotoStamp, nullptr, {{1, IDC_PHOTOSTAMP_ON}, {0, IDC_PHOTOSTAMP_OFF}}, IDC_PHOTOSTAMP_OFF, 0},
  {kPhoto, &P::PhotoFlip, nullptr, {{1, IDC_PHOTOFLIP_YES}, {0, IDC_PHOTOFLIP_NO}}, IDC_PHOTOFLIP_NO, 0},
  {kPhoto, &P::PhotoSize, nullptr, {{1, IDC_PHOTOSIZE_1920X1080}, {2, IDC_PHOTOSIZE_1280X720}, {3, IDC_PHOTOSIZE_848X480}, {0, IDC_PHOTOSIZE_2304X1536}}, IDC_PHOTOSIZE_2304X1536, 0},
  {kPhoto, &P::TimeLapse, nullptr, {{1, IDC_PHOTOTL_0_25S}, {2, IDC_PHOTOTL_0_5S}, {3, IDC_PHOTOTL_1S}, {4, IDC_PHOTOTL_2S}, {5, IDC_PHOTOTL_5S}, {6, IDC_PHOTOTL_10S}, {7, IDC_PHOTOTL_30S}, {8, IDC_PHOTOTL_CUSTOM}, {0, IDC_PHOTOTL_OFF}}, IDC_PHOTOTL_OFF, 0},
  {kVideo, &P::AudioVolume1, &P::AudioVolume2, {{0, IDC_AUDIO_OFF}, {1, IDC_AUDIO_ON}}, IDC_AUDIO_ON, 1},
  {kVideo, &P::TimeStamp1, &P::TimeStamp2, {{0, IDC_VIDSTAMP_OFF}, {1, IDC_VIDSTAMP_ON}}, IDC_VIDSTAMP_ON, 1},
  {kVideo, &P::VideoResolution1, &P::VideoResolution2, {{1, IDC_VIDRES_1280X720_720P}, {2, IDC_VIDRES_848X480_WVGA}, {0, IDC_VIDRES_1920X1080_1080P}}, IDC_VIDRES_1920X1080_1080P, 0},
  {kVideo, &P::VideoQuality1, &P::VideoQuality2, {{2, IDC_DATARATE_LOW}, {0, IDC_DATARATE_HIGH}, {1, IDC_DATARATE_STANDARD}}, IDC_DATARATE_STANDARD, 1},
  {kVideo, &P::MovieWDR1, &P::MovieWDR2, {{2, IDC_WDR_LOW_LIGHT}, {1, IDC_WDR_ON}, {0, IDC_WDR_OFF}}, IDC_WDR_OFF, 0},
  {kVideo, &P::FlipVideo1, &P::FlipVideo2, {{1, IDC_VIDFLIP_YES}, {0, IDC_VIDFLIP_NO}}, IDC_VIDFLIP_NO, 0},
  {kVideo, &P::LoopRecord1, &P::LoopRecord2, {{1, IDC_LOOP_ON}, {0, IDC_LOOP_OFF}}, IDC_LOOP_OFF, 0},
  {kVideo, &P::VideoLength1, &P::VideoLength2, {{0, IDC_CLIP_3_MINS}, {1, IDC_CLIP_5_MINS}, {2, IDC_CLIP_10_MINS}, {3, IDC_CLIP_15_MINS}, {4, IDC_CLIP_MAX}}, IDC_CLIP_MAX, 4},
  {kVideo, &P::VideoAOV1, &P::VideoAOV2, {{1, IDC_FOV_WIDE}, {0, IDC_FOV_NARROW}}, IDC_FOV_NARROW, 0},
};
// clang-format on

const std::vector<std::pair<int, int>> kFrameRates = {
    {1, IDC_VIDFPS_60_FPS}, {2, IDC_VIDFPS_50_FPS}, {4, IDC_VIDFPS_25_FPS}, {5, IDC_VIDFPS_20_FPS},
    {6, IDC_VIDFPS_15_FPS}, {7, IDC_VIDFPS_10_FPS}, {8, IDC_VIDFPS_5_FPS},  {3, IDC_VIDFPS_30_FPS}};
// Value 8 maps to both the 60 s and the custom button. ShowProfile chooses between them by
// firmware instead of relying on the table.
const std::vector<std::pair<int, int>> kVideoTimeLapse = {
    {1, IDC_VIDTL_0_25S},   {2, IDC_VIDTL_0_5S},    {3, IDC_VIDTL_1S},      {4, IDC_VIDTL_2S},     {5, IDC_VIDTL_5S},
    {6, IDC_VIDTL_10S},     {7, IDC_VIDTL_30S},     {8, IDC_VIDTL_60S},     {8, IDC_VIDTL_CUSTOM}, {9, IDC_VIDTL_5_MIN},
    {10, IDC_VIDTL_10_MIN}, {11, IDC_VIDTL_30_MIN}, {12, IDC_VIDTL_60_MIN}, {0, IDC_VIDTL_OFF}};
// These button groups are passed whole to CheckOne or EnableIds. Their order carries no values,
// unlike the pair tables above.
const int kFileTypes[] = {IDC_VIDFMT_MOV, IDC_VIDFMT_AVI, IDC_VIDFMT_MP4, IDC_VIDFMT_WAV_SOUND_ONLY};
const int kAutoRecord[] = {IDC_AUTOREC_OFF, IDC_AUTOREC_BUTTON_ONLY, IDC_AUTOREC_EXTERNAL_ONLY, IDC_AUTOREC_BOTH};
const int kDisconnect[] = {IDC_DISCONNECT_IMMEDIATE, IDC_DISCONNECT_10_SECS,  IDC_DISCONNECT_30_SECS,
                           IDC_DISCONNECT_60_SECS,   IDC_DISCONNECT_DISABLED, IDC_DISCONNECT_MOTION_DETECT};
// Sensitivity and timeout buttons share one group so they enable and change colour together.
const int kMotionOptions[] = {IDC_MOTIONSENS_HIGH, IDC_MOTIONSENS_NORMAL, IDC_MOTIONSENS_LOW, IDC_MOTIONTIME_5S,
                              IDC_MOTIONTIME_15S,  IDC_MOTIONTIME_30S,    IDC_MOTIONTIME_60S};
const int kStandby[] = {IDC_STANDBY_OFF, IDC_STANDBY_30_SECS, IDC_STANDBY_1_MIN, IDC_STANDBY_2_MINS};
const int kPhotoIntervals[] = {IDC_PHOTOTL_0_25S, IDC_PHOTOTL_0_5S, IDC_PHOTOTL_1S,  IDC_PHOTOTL_2S,
                               IDC_PHOTOTL_5S,    IDC_PHOTOTL_10S,  IDC_PHOTOTL_30S, IDC_PHOTOTL_CUSTOM};
const int kPhotoCustom[] = {IDC_DAYS_CAPTION, IDC_HOURS_CAPTION, IDC_MINUTES_CAPTION, IDC_DAYS_EDIT,   IDC_DAYS_SPIN,
                            IDC_HOURS_EDIT,   IDC_MINUTES_EDIT,  IDC_HOURS_SPIN,      IDC_MINUTES_SPIN};
const int kDateFormat[] = {IDC_DATEFMT_CAPTION, IDC_DATEFMT_YYYY_MM_DD, IDC_DATEFMT_DD_MM_YYYY, IDC_DATEFMT_MM_DD_YYYY};
const int kPhotoStamp[] = {IDC_TIMESTAMP_CAPTION, IDC_PHOTOSTAMP_OFF, IDC_PHOTOSTAMP_ON};
const int kWebcamFlip[] = {IDC_WEBCAMFLIP_CAPTION, IDC_WEBCAMFLIP_NO, IDC_WEBCAMFLIP_YES};

// Text colour for the motion options when they are reached only through the disconnect choice, not
// through motion detection itself.
constexpr COLORREF kMotionGrey = RGB(0x42, 0x42, 0x42);
// 24 × 60 minutes. The photo custom interval is split into days, hours and minutes by this value.
constexpr int kMinutesPerDay = 1440;
// 30 × 1440 minutes. At or above this, only the photo interval's days can be edited.
constexpr int kThirtyDays = 43200;

// The firmware rules compare signed numbers: a negative number is below every bound.
bool InRange(INT64 f, INT64 nFirst, INT64 nLast) { return f >= nFirst && f <= nLast; }

// Decimal text for the interval edits.
CString Number(int n) {
  CString s;
  s.Format(L"%d", n);
  return s;
}

// 8-bit texts of the camera against the edits' wide texts, through the ANSI code page.
std::string Ansi(const CString& s) {
  // With a length of -1 the returned size includes the terminating null, so n is at least 1 on
  // success and 0 on failure.
  const int n = ::WideCharToMultiByte(CP_ACP, 0, s, -1, nullptr, 0, nullptr, nullptr);
  // The string always has at least one byte, so out.data() is writable even when conversion fails.
  std::string out(n > 0 ? n : 1, '\0');
  if (n > 0) ::WideCharToMultiByte(CP_ACP, 0, s, -1, out.data(), n, nullptr, nullptr);
  // Drops the terminator that was copied in, leaving an empty string when conversion failed.
  out.resize(strlen(out.c_str()));
  return out;
}

}  // namespace

// The base frame is told which camera family these records belong to.
CMySettingsOrvianFW2::CMySettingsOrvianFW2() : CVendorCmdFrame(CamFamily::EasyPicTech) {}

// Stores the page in the member named for its slot. A page whose slot has no entry is dispatched
// by StoreSlotPage.
void CMySettingsOrvianFW2::SetPage(int nSlot, CWnd* pPage) {
  static const PageSlotEntry<CMySettingsOrvianFW2> kSlots[] = {
      {SLOT_BASIC, StorePageAs<&CMySettingsOrvianFW2::m_pBasicPage>},
      {SLOT_MISC, StorePageAs<&CMySettingsOrvianFW2::m_pMiscPage>},
      {SLOT_MODE1, StorePageAs<&CMySettingsOrvianFW2::m_pMode1Page>},
      {SLOT_MODE2, StorePageAs<&CMySettingsOrvianFW2::m_pMode2Page>},
      {SLOT_PHOTO, StorePageAs<&CMySettingsOrvianFW2::m_pPhotoPage>},
      {SLOT_ADVANCED, StorePageAs<&CMySettingsOrvianFW2::m_pAdvancedPage>},
  };
  StoreSlotPage(kSlots, *this, nSlot, pPage);
}

// Only modes 1 and 2 have pages. Any other number yields null.
CDlg1FrameVid1* CMySettingsOrvianFW2::VideoPage(int nMode) const {
  return nMode == 1 ? m_pMode1Page : nMode == 2 ? m_pMode2Page : nullptr;
}

// -1 marks a kept value as empty. Clearing m_hLastFocus makes the next EnableDisableFields run
// even if focus did not move. Setting m_bFirstEnable lets EnableAllFields repeat its one-time
// interval setup. Clearing the sound-only flags makes a later WAV choice take a fresh snapshot.
void CMySettingsOrvianFW2::ReleaseKeptValues() {
  m_hLastFocus = nullptr;
  m_bFirstEnable = 1;
  for (INT32* p : {&m_nKeptAudioVolume1, &m_nKeptAudioVolume2, &m_nKeptPowerOff, &m_nKeptPowerOffExtDelay,
                   &m_nKeptTimeLapse, &m_nKeptVideoLength1, &m_nKeptVideoLength2})
    *p = -1;
  m_bSoundOnly1 = m_bSoundOnly2 = 0;
}

// The base frame is initialised first, then the kept state starts empty.
void CMySettingsOrvianFW2::Init(CFont* pFont, CFont* pFont2, void* pExtra) {
  InitFrame(pFont, pFont2, pExtra);
  ReleaseKeptValues();
}

// Profile to pages

void CMySettingsOrvianFW2::SetScreenDataFromProfile(const ProfileRecord* pProfile, int nPart) {
  // A null profile leaves the screen and the kept values unchanged.
  if (!pProfile) return;
  // Values saved from the previous screen must not be restored over the newly loaded profile.
  ReleaseKeptValues();
  ShowProfile(pProfile, nPart);
}

// nPart 0 fills every page. A part of 1 or 2 refreshes only that video mode's page, which
// SoundOnlyPass uses to restore one mode.
void CMySettingsOrvianFW2::ShowProfile(const ProfileRecord* pProfile, int nPart) {
  if (!pProfile) return;
  const ProfileRecord& p = *pProfile;
  // Indexed by slot, so entries follow slot order. Advanced stays null because no table row
  // targets it and ShowAdvanced fills it.
  CTrackedPage* pages[SLOT_COUNT] = {m_pBasicPage, m_pMiscPage, m_pMode1Page, m_pMode2Page, m_pPhotoPage, nullptr};
  for (const RadioRow& r : kRadioRows) {
    if (r.nSlot == kVideo) {
      for (int nMode = 1; nMode <= 2; ++nMode) {
        CDlg1FrameVid1* pPage = VideoPage(nMode);
        if (!IsWindowPage(pPage) || (nPart != 0 && nPart != nMode)) continue;
        // Chooses the mode's field through the pointer-to-member, for example VideoLength2 on the
        // mode 2 page.
        tlcam::ShowRow(pPage, r.row, p.*(nMode == 1 ? r.row.field : r.row.field2));
      }
    } else if (nPart == 0 && IsWindowPage(pages[r.nSlot])) {
      tlcam::ShowRow(pages[r.nSlot], r.row, p.*r.row.field);
    }
  }
  const INT64 f = Firmware();
  if (nPart == 0 && IsWindowPage(m_pBasicPage)) {
    // Two profile flags select one of four buttons. PowerOnRecord 1 with PowerOnRecordExt 0 checks
    // BUTTON_ONLY, and both 0 checks OFF.
    const int nCheck = p.PowerOnRecord == 1 && p.PowerOnRecordExt == 1 ? IDC_AUTOREC_BOTH
                       : p.PowerOnRecord == 1                          ? IDC_AUTOREC_BUTTON_ONLY
                       : p.PowerOnRecordExt == 1                       ? IDC_AUTOREC_EXTERNAL_ONLY
                                                                       : IDC_AUTOREC_OFF;
    m_pBasicPage->CheckOne(kAutoRecord, nCheck);
  }
  if (nPart == 0 && IsWindowPage(m_pMiscPage)) {
    // FileName holds four bytes without a terminator. The fifth zero byte of this buffer ends the
    // string.
    char szName[5] = {};
    memcpy(szName, p.FileName, 4);
    m_pMiscPage->SetDlgItemText(IDC_FILENAME_EDIT, CString(szName));
    m_pMiscPage->SetDlgItemText(IDC_CUSTOMID_EDIT, FixedTextToString(p.CustomID));
  }
  // While the page's m_bIntervalBusy is set, the day, hour and minute edits are left as they are.
  if (nPart == 0 && IsWindowPage(m_pPhotoPage) && !m_pPhotoPage->m_bIntervalBusy) {
    // Splits minutes into days, hours and minutes. For example, 1500 becomes 1 day with 60 left,
    // then 1 hour with 0 minutes.
    int v = p.TimeLapseCustom, nDays = 0, nHours = 0;
    if (v > kMinutesPerDay - 1) {
      nDays = v / kMinutesPerDay;
      v %= kMinutesPerDay;
    }
    if (v > 59) {
      nHours = v / 60;
      v %= 60;
    }
    m_pPhotoPage->SetDlgItemText(IDC_DAYS_EDIT, Number(nDays));
    m_pPhotoPage->SetDlgItemText(IDC_HOURS_EDIT, Number(nHours));
    m_pPhotoPage->SetDlgItemText(IDC_MINUTES_EDIT, Number(v));
  }
  for (int nMode = 1; nMode <= 2; ++nMode) {
    CDlg1FrameVid1* pPage = VideoPage(nMode);
    if (!IsWindowPage(pPage) || (nPart != 0 && nPart != nMode)) continue;
    const bool b1 = nMode == 1;
    const int nAudioOnly = b1 ? p.AudioOnly1 : p.AudioOnly2;
    const int nFormat = b1 ? p.VideoFormat1 : p.VideoFormat2;
    // WAV is checked for either encoding of sound only: AudioOnly set, or format 3.
    // GetScreenDataFromProfile writes one or the other by firmware.
    pPage->CheckOne(kFileTypes, nAudioOnly == 1 || nFormat == 3 ? IDC_VIDFMT_WAV_SOUND_ONLY
                                : nFormat == 2                  ? IDC_VIDFMT_MP4
                                : nFormat == 1                  ? IDC_VIDFMT_AVI
                                                                : IDC_VIDFMT_MOV);
    // Profiles of the old frame-rate scheme know only 30 fps, and 60 fps for mode 2.
    int nRate = b1 ? p.VideoFrameRate1 : p.VideoFrameRate2;
    // For example, mode 2 with rate 1 stays at 1, while mode 1 with rate 1, or any other old rate,
    // becomes 3.
    if (p.FramerateFormat == 0) nRate = !b1 && nRate == 1 ? 1 : 3;
    pPage->CheckOne(Buttons(kFrameRates), ShownButton(kFrameRates, nRate, IDC_VIDFPS_30_FPS));
    const int nInterval = b1 ? p.VideoTimeLapse1 : p.VideoTimeLapse2;
    int nIntervalButton = ShownButton(kVideoTimeLapse, nInterval, IDC_VIDTL_OFF);
    // Both the 60 s and custom buttons share value 8, so firmware decides which one is checked.
    if (nInterval == 8) nIntervalButton = f >= 2002 ? IDC_VIDTL_CUSTOM : IDC_VIDTL_60S;
    pPage->CheckOne(Buttons(kVideoTimeLapse), nIntervalButton);
    if (!pPage->m_bIntervalBusy) {
      const int v = b1 ? p.VideoCustomTimeLapse1 : p.VideoCustomTimeLapse2;
      // Video custom intervals have no days. For example, 125 minutes shows 2 hours and 5 minutes.
      // Values below 60 show as 0 hours.
      pPage->SetDlgItemText(IDC_HOURS_EDIT, Number(v >= 60 ? v / 60 : 0));
      pPage->SetDlgItemText(IDC_MINUTES_EDIT, Number(v >= 60 ? v % 60 : v));
    }
  }
  ShowAdvanced(p);
}

void CMySettingsOrvianFW2::ShowAdvanced(const ProfileRecord& p) {
  CDlgFrame4* pPage = m_pAdvancedPage;
  if (!IsWindowPage(pPage)) return;
  orvian::ShowAdvancedValues(pPage, p);
  // AEAWBLock packs two checkboxes: 1 both locks, 2 exposure only, 3 white balance only, 0
  // neither.
  pPage->CheckDlgButton(IDC_EXPO_LOCK, p.AEAWBLock == 1 || p.AEAWBLock == 2 ? BST_CHECKED : BST_UNCHECKED);
  pPage->CheckDlgButton(IDC_WB_LOCK, p.AEAWBLock == 1 || p.AEAWBLock == 3 ? BST_CHECKED : BST_UNCHECKED);
}

// Pages to profile

void CMySettingsOrvianFW2::GetScreenDataFromProfile(ProfileRecord* pProfile) {
  // Only fields whose page is a window are written. All others keep the caller's values, so
  // callers set fields such as FramerateFormat beforehand.
  if (!pProfile) return;
  ProfileRecord& p = *pProfile;
  CTrackedPage* pages[SLOT_COUNT] = {m_pBasicPage, m_pMiscPage, m_pMode1Page, m_pMode2Page, m_pPhotoPage, nullptr};
  for (const RadioRow& r : kRadioRows) {
    if (r.nSlot == kVideo) {
      for (int nMode = 1; nMode <= 2; ++nMode)
        if (IsWindowPage(VideoPage(nMode)))
          p.*(nMode == 1 ? r.row.field : r.row.field2) =
              ReadChoice(VideoPage(nMode), r.row.choices, r.row.nReadDefault);
    } else if (IsWindowPage(pages[r.nSlot])) {
      // ReadChoice is given the row's nReadDefault, which is used when the group yields no known
      // value.
      p.*r.row.field = ReadChoice(pages[r.nSlot], r.row.choices, r.row.nReadDefault);
    }
  }
  const INT64 f = Firmware();
  if (IsWindowPage(m_pBasicPage)) {
    // The inverse of the four-way choice in ShowProfile. BOTH sets both flags.
    const bool bBoth = m_pBasicPage->IsChecked(IDC_AUTOREC_BOTH);
    p.PowerOnRecord = bBoth || m_pBasicPage->IsChecked(IDC_AUTOREC_BUTTON_ONLY) ? 1 : 0;
    p.PowerOnRecordExt = bBoth || m_pBasicPage->IsChecked(IDC_AUTOREC_EXTERNAL_ONLY) ? 1 : 0;
  }
  if (IsWindowPage(m_pMiscPage)) {
    const std::string name = Ansi(m_pMiscPage->ItemText(IDC_FILENAME_EDIT));
    // The four bytes are filled with '0' and then overwritten by up to four bytes of the name. For
    // example, "AB" is stored as "AB00".
    memcpy(p.FileName, "0000", 4);
    memcpy(p.FileName, name.data(), std::min<size_t>(name.size(), 4));
    const std::string id = Ansi(m_pMiscPage->ItemText(IDC_CUSTOMID_EDIT));
    CopyFixedText16(id.c_str(), p.CustomID);
  }
  if (IsWindowPage(m_pPhotoPage)) {
    auto value = [this](int nId) { return static_cast<int>(wcstol(m_pPhotoPage->ItemText(nId), nullptr, 10)); };
    // wcstol yields 0 for empty or non-numeric text. For example, 1 day, 2 hours and 3 minutes is
    // 3 + 120 + 1440 = 1563.
    p.TimeLapseCustom = value(IDC_MINUTES_EDIT) + 60 * value(IDC_HOURS_EDIT) + kMinutesPerDay * value(IDC_DAYS_EDIT);
  }
  for (int nMode = 1; nMode <= 2; ++nMode) {
    CDlg1FrameVid1* pPage = VideoPage(nMode);
    if (!IsWindowPage(pPage)) continue;
    const bool bWav = pPage->IsChecked(IDC_VIDFMT_WAV_SOUND_ONLY);
    const int nFormat = pPage->IsChecked(IDC_VIDFMT_MP4) ? 2 : pPage->IsChecked(IDC_VIDFMT_AVI) ? 1 : 0;
    // Up to 2.07 the camera keeps sound only apart from the file type.
    const bool bOwnFlag = f <= 2007;
    (nMode == 1 ? p.AudioOnly1 : p.AudioOnly2) = bOwnFlag && bWav ? 1 : 0;
    (nMode == 1 ? p.VideoFormat1 : p.VideoFormat2) = !bOwnFlag && bWav ? 3 : nFormat;
    (nMode == 1 ? p.VideoFrameRate1 : p.VideoFrameRate2) = ReadChoice(pPage, kFrameRates, 3);
    (nMode == 1 ? p.VideoTimeLapse1 : p.VideoTimeLapse2) = ReadChoice(pPage, kVideoTimeLapse, 0);
    // Video modes have no days edit, so the custom interval is hours and minutes only.
    auto value = [pPage](int nId) { return static_cast<int>(wcstol(pPage->ItemText(nId), nullptr, 10)); };
    (nMode == 1 ? p.VideoCustomTimeLapse1 : p.VideoCustomTimeLapse2) =
        value(IDC_MINUTES_EDIT) + 60 * value(IDC_HOURS_EDIT);
  }
  ReadAdvanced(p);
}

void CMySettingsOrvianFW2::ReadAdvanced(ProfileRecord& p) {
  CDlgFrame4* pPage = m_pAdvancedPage;
  if (!IsWindowPage(pPage)) return;
  orvian::ReadAdvancedValues(pPage, p);
  const bool bExposure = pPage->IsChecked(IDC_EXPO_LOCK);
  const bool bWhite = pPage->IsChecked(IDC_WB_LOCK);
  // Packs the two checkboxes back into the encoding read by ShowAdvanced.
  p.AEAWBLock = bExposure && bWhite ? 1 : bExposure ? 2 : bWhite ? 3 : 0;
}

// Camera

void CMySettingsOrvianFW2::RefreshPages() {
  // Checked for null only, unlike the other pages, which are checked as windows.
  if (m_pAdvancedPage) {
    m_pAdvancedPage->SetFonts();
    m_pAdvancedPage->SetRangesByFirmware(TRUE);
  }
  if (IsWindowPage(m_pPhotoPage)) m_pPhotoPage->SyncIntervalLabels();
  for (CDlg1FrameVid1* pPage : {m_pMode1Page, m_pMode2Page})
    if (IsWindowPage(pPage)) pPage->ShowIntervalControls();
}

// Returns 1 when the record was read and converted, 0 otherwise. The callback runs with the open
// drive. It reads the white-balance gain block, fills the profile's table, and refreshes pages
// before the parameters are converted.
int CMySettingsOrvianFW2::ReadFromCamera(const wchar_t* pszDrive, ProfileRecord* pProfile) {
  const CamRecordVersion nLayout = GetRecordVersion();
  // Clears the buffer for this layout and yields the byte count to read into it.
  const int nSize = m_records.ClearParamRecord(nLayout);
  const int nResult = ReadCameraRecord(pszDrive, m_records.Buffer(nLayout), nSize, [&](HANDLE hDrive) {
    m_camLink.ReadValueBlock(hDrive, m_aCameraWBGains, 0);
    CopyCustomWBTable(m_aCameraWBGains, pProfile->WBGainTable);
    ProfileToCustomWBTable(pProfile);
    RefreshPages();
  });
  if (nResult != 1) return 0;
  // The custom gains in the parameters replace table entries 5 to 7, so the table is rebuilt and
  // the pages refreshed a second time.
  COrvianFW2Records::ParamsToProfile(m_records.Buffer(nLayout), pProfile, nLayout);
  ProfileToCustomWBTable(pProfile);
  RefreshPages();
  return 1;
}

// The parameter image is built only when WriteCameraRecord asks for it. If no read-back arrives,
// the write result is returned unchanged.
int CMySettingsOrvianFW2::WriteToCamera(const wchar_t* pszDrive, const ProfileRecord* pProfile, CString* pMismatch) {
  const CamRecordVersion nLayout = GetRecordVersion();
  std::vector<BYTE> readBack;
  const int nResult = WriteCameraRecord(
      pszDrive, pProfile->TimeSync,
      [&] {
        const int nSize = m_records.ProfileToParams(pProfile, nLayout);
        return CamRecordImage{m_records.Buffer(nLayout), static_cast<DWORD>(nSize)};
      },
      readBack);
  if (readBack.empty()) return nResult;
  // The read-back is copied into a zero-filled array of words. Extra bytes are dropped, and a
  // short read leaves trailing zeros; for example, 10 bytes fill two words and half of a third.
  std::vector<INT32> words(ORVIAN_FW2_MAX_WORDS, 0);
  memcpy(words.data(), readBack.data(), std::min(readBack.size(), words.size() * 4));
  const int nCompare = m_records.LogParamCompare(nLayout, words.data(), pMismatch);
  // The comparison result counts only when the write itself returned 1.
  return nResult == 1 ? nCompare : 0;
}

// White-balance gains

void CMySettingsOrvianFW2::CopyCustomWBTable(const INT32* pGains, WBGainEntry* pTable) {
  // Converts the gain block read from the camera into table entries, for both the read callback
  // and other callers.
  orvian::CopyCustomWBTable(pGains, pTable);
}

// pProfile must not be null. Every entry is disabled first. Entries 5, 6 and 7 then receive the
// three custom gain triples from the profile and are enabled. The result is mirrored into the
// advanced page's array when that page exists.
void CMySettingsOrvianFW2::ProfileToCustomWBTable(ProfileRecord* pProfile) {
  ProfileRecord& p = *pProfile;
  for (WBGainEntry& e : p.WBGainTable) e.enabled = 0;
  p.WBGainTable[5] = {p.ImgWhiteBalRed1, p.ImgWhiteBalGreen1, p.ImgWhiteBalBlue1, 1};
  p.WBGainTable[6] = {p.ImgWhiteBalRed2, p.ImgWhiteBalGreen2, p.ImgWhiteBalBlue2, 1};
  p.WBGainTable[7] = {p.ImgWhiteBalRed3, p.ImgWhiteBalGreen3, p.ImgWhiteBalBlue3, 1};
  if (m_pAdvancedPage) std::copy(std::begin(p.WBGainTable), std::end(p.WBGainTable), m_pAdvancedPage->m_aWBGains);
}

// Compares the given table with the gains held by the advanced page.
int CMySettingsOrvianFW2::CompareProfile(const WBGainEntry* pTable) const {
  return orvian::CompareWBGains(pTable, m_pAdvancedPage);
}

// Fixed-value rows and the speed-up text

void CMySettingsOrvianFW2::ShowVidRowGroup(int nMode, int nCmd) {
  // ShowCopies is passed true for any nCmd other than SW_SHOW. Hiding the clip row therefore turns
  // on its copies.
  CDlg1FrameVid1* pPage = VideoPage(nMode);
  if (!IsWindowPage(pPage)) return;
  pPage->ShowCopies(pPage->m_aCopyClip, CDlg1FrameVid1::kClipRow, nCmd != SW_SHOW);
}

void CMySettingsOrvianFW2::SwapVidControlGroups(int nMode, int nCmd) {
  CDlg1FrameVid1* pPage = VideoPage(nMode);
  if (!IsWindowPage(pPage)) return;
  // Copies of the rate row are used only from firmware 2035. From that firmware, time-lapse video
  // is shown as 30 fps in EnableDisableFields.
  pPage->ShowCopies(pPage->m_aCopyRate, CDlg1FrameVid1::kRateRow, nCmd != SW_SHOW && Firmware() >= 2035);
}

// The speed-up factor is frames per second times the interval in seconds, put in place of the
// template's first '$'. For example, interval 2 (0.5 s) at rate 3 (30 fps) is formatted "15.0" and
// trimmed to "15". Rate 8 (5 fps) at interval 1 gives "1.25".
CString CMySettingsOrvianFW2::FormatTimeLapseFactor(const CString& strTemplate, int nInterval, int nRate,
                                                    int nCustomMinutes) const {
  struct Interval {
    float fSeconds;
    int nDecimals;
  };
  static const Interval kIntervals[] = {{0, 0},  {0.25f, 2}, {0.5f, 1}, {1, 0},   {2, 0},    {5, 0},   {10, 0},
                                        {30, 0}, {60, 0},    {300, 0},  {600, 0}, {1800, 0}, {3600, 0}};
  static const int kFramesPerSecond[] = {0, 60, 50, 30, 25, 20, 15, 10, 5};
  // Values outside 0 to 12 count as no interval, and so do values outside 1 to 8 for the rate.
  // Either case gives a factor of 0 and an empty text.
  Interval iv = nInterval >= 0 && nInterval <= 12 ? kIntervals[nInterval] : Interval{0, 0};
  // From 2002, value 8 means the custom interval. For example, 2 minutes at 30 fps gives 120 × 30
  // = 3600.
  if (nInterval == 8 && Firmware() >= 2002) iv.fSeconds = static_cast<float>(nCustomMinutes) * 60.0f;
  const int nFps = nRate >= 1 && nRate <= 8 ? kFramesPerSecond[nRate] : 0;
  const float fFactor = static_cast<float>(nFps) * iv.fSeconds;
  const int nDollar = strTemplate.Find(L'$');
  // An empty text is returned when the template has no '$' or the factor is not positive, which
  // happens with time-lapse off.
  if (nDollar < 0 || !(fFactor > 0)) return CString();
  CString strNumber;
  strNumber.Format(L"%.*f", iv.nDecimals, static_cast<double>(fFactor));
  if (iv.nDecimals > 0) {
    strNumber.TrimRight(L'0');
    strNumber.TrimRight(L'.');
  }
  return strTemplate.Left(nDollar) + strNumber + strTemplate.Mid(nDollar + 1);
}

// Enabling, forcing and keeping

void CMySettingsOrvianFW2::EnableAllFields(BOOL bEnable, BOOL bResetFocus) {
  // Every child window of every page gets bEnable, except the fixed rate copies. When enabling,
  // the rules are then reapplied so that individual controls are disabled again.
  if (bResetFocus) m_hLastFocus = nullptr;
  if (IsWindowPage(m_pMiscPage)) m_pMiscPage->m_wndNote.HideTip();
  CWnd* pages[] = {m_pBasicPage, m_pMiscPage, m_pMode1Page, m_pMode2Page, m_pPhotoPage, m_pAdvancedPage};
  for (CWnd* pPage : pages) {
    if (!IsWindowPage(pPage)) continue;
    for (HWND h = ::GetWindow(pPage->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
      // The fixed frame-rate row stays disabled whatever happens.
      const bool bFixedRate = (pPage == m_pMode1Page || pPage == m_pMode2Page) &&
                              std::any_of(static_cast<CDlg1FrameVid1*>(pPage)->m_aCopyRate.begin(),
                                          static_cast<CDlg1FrameVid1*>(pPage)->m_aCopyRate.end(),
                                          [h](const CMyButton& b) { return b.m_hWnd == h; });
      if (!bFixedRate) ::EnableWindow(h, bEnable);
    }
  }
  // The custom ID row is hidden after every enable pass. EnableDisableFields hides it again too.
  if (IsWindowPage(m_pMiscPage)) m_pMiscPage->ShowIds({IDC_CUSTOMID_CAPTION, IDC_CUSTOMID_EDIT}, SW_HIDE);
  if (bEnable) EnableDisableFields();
  // The rest runs only while m_bFirstEnable is set; ReleaseKeptValues sets it.
  if (!m_bFirstEnable) return;
  for (CIntervalPage* pPage : std::initializer_list<CIntervalPage*>{m_pMode1Page, m_pMode2Page, m_pPhotoPage})
    if (IsWindowPage(pPage)) pPage->UpdateIntervalRange(TRUE);
  // Firmware() is 0 without camera info. Only then are the interval controls and labels set up
  // here. With a camera, RefreshPages does this after a read.
  if (Firmware() != 0) return;
  for (CDlg1FrameVid1* pPage : {m_pMode1Page, m_pMode2Page})
    if (IsWindowPage(pPage)) pPage->ShowIntervalControls();
  if (IsWindowPage(m_pPhotoPage)) m_pPhotoPage->SyncIntervalLabels();
}

// Returns true while the mode's WAV button is checked. On entering sound only, it snapshots the
// whole screen and checks audio on. On leaving, it shows the snapshot again for this mode only,
// with the newly chosen file type in place of sound only.
bool CMySettingsOrvianFW2::SoundOnlyPass(int nMode) {
  CDlg1FrameVid1* pPage = VideoPage(nMode);
  if (!IsWindowPage(pPage)) return false;
  INT32& bSoundOnly = nMode == 1 ? m_bSoundOnly1 : m_bSoundOnly2;
  ProfileRecord& saved = nMode == 1 ? m_SavedScreen1 : m_SavedScreen2;
  if (pPage->IsChecked(IDC_VIDFMT_WAV_SOUND_ONLY)) {
    if (!bSoundOnly) {
      bSoundOnly = 1;
      saved = ProfileRecord();
      // Set so that ShowProfile keeps the snapshot's frame rates instead of mapping them to 30
      // fps.
      saved.FramerateFormat = 1;
      // Reads every page, so the snapshot also holds the other mode and the other pages.
      GetScreenDataFromProfile(&saved);
      pPage->CheckOne(CDlg1FrameVid1::kAudioRow, IDC_AUDIO_ON);
    }
    return true;
  }
  if (bSoundOnly) {
    bSoundOnly = 0;
    // WAV is no longer checked, so the chosen type comes from the MP4 and AVI buttons, and MOV (0)
    // otherwise.
    const int nFormat = pPage->IsChecked(IDC_VIDFMT_MP4) ? 2 : pPage->IsChecked(IDC_VIDFMT_AVI) ? 1 : 0;
    (nMode == 1 ? saved.AudioOnly1 : saved.AudioOnly2) = 0;
    (nMode == 1 ? saved.VideoFormat1 : saved.VideoFormat2) = nFormat;
    ShowProfile(&saved, nMode);
  }
  return false;
}

namespace {

// The fields whose screen value is set aside while a rule forces another one.
enum KeptIndex {
  // These indexes match kKeptFields and the bits of pass.taken that the restore loop in
  // EnableDisableFields tests.
  KEPT_DISCONNECT,
  KEPT_STANDBY,
  KEPT_TIME_LAPSE,
  KEPT_LENGTH1,
  KEPT_LENGTH2,
  KEPT_AUDIO1,
  KEPT_AUDIO2,
  KEPT_COUNT
};
struct KeptField {
  INT32 CMySettingsOrvianFW2::*pKept;  // -1 keeps nothing
  int P::*field;
};
// Indexed by KeptIndex. Each entry pairs the member holding the saved value with the profile field
// it came from.
const KeptField kKeptFields[KEPT_COUNT] = {
    {&CMySettingsOrvianFW2::m_nKeptPowerOffExtDelay, &P::PowerOffExtDelay},
    {&CMySettingsOrvianFW2::m_nKeptPowerOff, &P::PowerOff},
    {&CMySettingsOrvianFW2::m_nKeptTimeLapse, &P::TimeLapse},
    {&CMySettingsOrvianFW2::m_nKeptVideoLength1, &P::VideoLength1},
    {&CMySettingsOrvianFW2::m_nKeptVideoLength2, &P::VideoLength2},
    {&CMySettingsOrvianFW2::m_nKeptAudioVolume1, &P::AudioVolume1},
    {&CMySettingsOrvianFW2::m_nKeptAudioVolume2, &P::AudioVolume2},
};

// One run of the rules: the screen values they force, by the firmware.
struct RulePass : FieldRulePass {
  // The rules change the scratch profile values in place, and later rules read what earlier ones
  // forced.
  RulePass(ProfileRecord& values, INT64 nFirmware, const bool* pSoundOnly)
      : l(values), f(nFirmware), bSoundOnly(pSoundOnly) {}
  ProfileRecord& l;
  const INT64 f;
  // Indexed by mode number, so element 0 is never read.
  const bool* bSoundOnly;  // by video mode, 1 and 2
};
using Rule = FieldRule<RulePass>;

// The fields of one video mode the rules look at.
struct ModeFields {
  // Mode 1 or 2, used to index the sound-only array. The kept members below are KeptIndex values.
  int nMode;
  int P::*format;
  int P::*loop;
  int P::*length;
  int P::*audio;
  int P::*resolution;
  int P::*aov;
  int P::*rate;
  int P::*interval;
  int nKeptLength;
  int nKeptAudio;
};
const ModeFields kModeFields[] = {
    {1, &P::VideoFormat1, &P::LoopRecord1, &P::VideoLength1, &P::AudioVolume1, &P::VideoResolution1, &P::VideoAOV1,
     &P::VideoFrameRate1, &P::VideoTimeLapse1, KEPT_LENGTH1, KEPT_AUDIO1},
    {2, &P::VideoFormat2, &P::LoopRecord2, &P::VideoLength2, &P::AudioVolume2, &P::VideoResolution2, &P::VideoAOV2,
     &P::VideoFrameRate2, &P::VideoTimeLapse2, KEPT_LENGTH2, KEPT_AUDIO2},
};

// From 2.29 MP4 records no loop; above 30 fps there is no 1080p, and without time-lapse no
// wide view above 848x480.
std::vector<Rule> ModeLimitRules(const ModeFields& m) {
  // Rates below 3 are 60 and 50 fps, and resolution 0 is 1080p. With MP4 from 2029 and loop on,
  // the loop is forced off. A fast rate at 1080p forces 720p (1). A fast rate without time-lapse
  // at 1080p or 720p with wide view forces narrow (0).
  auto loopedMp4 = [&m](const RulePass& s) { return s.l.*m.format == 2 && s.f >= 2029 && s.l.*m.loop > 0; };
  auto fastAt1080 = [&m](const RulePass& s) { return s.l.*m.rate < 3 && s.l.*m.resolution < 1; };
  auto fastWideAbove848 = [&m](const RulePass& s) {
    return s.l.*m.rate < 3 && s.l.*m.interval == 0 && s.l.*m.resolution < 2 && s.l.*m.aov > 0;
  };
  // These rules name kNoGroup, so no user value is set aside for the fields they force.
  return {{loopedMp4, {}, kNoGroup, nullptr, [&m](RulePass& s) { s.l.*m.loop = 0; }},
          {fastAt1080, {}, kNoGroup, nullptr, [&m](RulePass& s) { s.l.*m.resolution = 1; }},
          {fastWideAbove848, {}, kNoGroup, nullptr, [&m](RulePass& s) { s.l.*m.aov = 0; }}};
}

// Before 2.35 loop recording takes clips up to 5 minutes; time-lapse video records no sound,
// while a sound-only mode keeps its own.
std::vector<Rule> ModeKeptRules(const ModeFields& m) {
  // Before 2035, loop recording with a clip length above 5 minutes (1) forces 5 minutes and keeps
  // the user's length. Time-lapse forces audio off and keeps the audio value. The sound-only rule
  // uses the same audio slot but forces nothing.
  auto loopBefore2035 = [&m](const RulePass& s) { return s.l.*m.loop > 0 && s.f < 2035; };
  auto longClip = [&m](const RulePass& s) { return s.l.*m.length > 1; };
  auto soundOnly = [&m](const RulePass& s) { return s.bSoundOnly[m.nMode]; };
  auto timeLapse = [&m](const RulePass& s) { return s.l.*m.interval > 0; };
  return {{loopBefore2035, {}, m.nKeptLength, longClip, [&m](RulePass& s) { s.l.*m.length = 1; }},
          {soundOnly, {}, m.nKeptAudio},
          {timeLapse, {}, m.nKeptAudio, nullptr, [&m](RulePass& s) { s.l.*m.audio = 0; }}};
}

// The rules in the order they run: a later rule sees the fields the earlier ones forced.
const std::vector<Rule>& Rules() {
  // Built once. Its order is the order of evaluation: firmware caps first, then per-mode limits,
  // then the rules that keep values.
  static const std::vector<Rule> rules = [] {
    std::vector<Rule> r = {
        {[](const RulePass& s) { return s.f < 2035 && s.l.PowerOffExtDelay > 2; },
         {},
         kNoGroup,
         nullptr,
         [](RulePass& s) { s.l.PowerOffExtDelay = 2; }},
        {[](const RulePass& s) { return s.f < 2029 && s.l.LensType > 1; },
         {},
         kNoGroup,
         nullptr,
         [](RulePass& s) { s.l.LensType = 1; }},
    };
    auto add = [&r](const std::vector<Rule>& more) { r.insert(r.end(), more.begin(), more.end()); };
    // Mode 1 limits are added before mode 2 limits.
    for (const ModeFields& m : kModeFields) add(ModeLimitRules(m));
    // Without auto record on external power the disconnect delay is fixed; motion detection
    // has no standby and no time-lapse photos.
    add({{[](const RulePass& s) { return s.l.PowerOnRecordExt == 0; },
          {},
          KEPT_DISCONNECT,
          nullptr,
          [](RulePass& s) { s.l.PowerOffExtDelay = s.f >= 2035 ? 4 : 2; }},
         {[](const RulePass& s) { return s.l.MotionDetect == 1; },
          {},
          KEPT_STANDBY,
          nullptr,
          [](RulePass& s) { s.l.PowerOff = 0; }},
         {[](const RulePass& s) { return s.l.MotionDetect == 1; },
          {},
          KEPT_TIME_LAPSE,
          nullptr,
          [](RulePass& s) { s.l.TimeLapse = 0; }}});
    for (const ModeFields& m : kModeFields) add(ModeKeptRules(m));
    return r;
  }();
  return rules;
}

// Controls whose focus lets the rules run again although it did not move.
const int kVideoFocusExceptions[] = {IDC_HOURS_EDIT, IDC_MINUTES_EDIT, IDC_HOURS_SPIN, IDC_MINUTES_SPIN};
// While these controls hold focus, their values change without focus moving, so they must not stop
// the rules from rerunning.
const int kAdvancedFocusExceptions[] = {IDC_WB_SLIDER,        IDC_WB_STOP_0,      IDC_WB_STOP_1,   IDC_WB_STOP_2,
                                        IDC_WB_STOP_3,        IDC_WB_STOP_4,      IDC_WB_STOP_5,   IDC_WB_STOP_6,
                                        IDC_WB_STOP_7,        IDC_WB_STOP_8,      IDC_EXPO_SLIDER, IDC_EXPO_STOP_DARK,
                                        IDC_EXPO_STOP_NORMAL, IDC_EXPO_STOP_LIGHT};

// True only when h is a direct child of a live page and its control ID is in the list.
bool IsChildOf(const CWnd* pPage, HWND h, const int* pIds, size_t n) {
  if (!IsWindowPage(pPage) || ::GetParent(h) != pPage->m_hWnd) return false;
  const int nId = ::GetDlgCtrlID(h);
  return std::find(pIds, pIds + n, nId) != pIds + n;
}

}  // namespace

void CMySettingsOrvianFW2::EnableDisableFields() {
  // Without camera info or a basic page, nothing is enabled, forced or restored.
  if (!m_pCameraInfo || !IsWindowPage(m_pBasicPage)) return;
  if (IsWindowPage(m_pMiscPage)) m_pMiscPage->ShowIds({IDC_CUSTOMID_CAPTION, IDC_CUSTOMID_EDIT}, SW_HIDE);
  // Camera type 0 stops after hiding the custom ID row.
  if (m_pCameraInfo->nCameraType == 0) return;
  const HWND hFocus = ::GetFocus();
  const bool bException =
      hFocus && (IsChildOf(m_pMode1Page, hFocus, kVideoFocusExceptions, std::size(kVideoFocusExceptions)) ||
                 IsChildOf(m_pMode2Page, hFocus, kVideoFocusExceptions, std::size(kVideoFocusExceptions)) ||
                 IsChildOf(m_pAdvancedPage, hFocus, kAdvancedFocusExceptions, std::size(kAdvancedFocusExceptions)));
  // A repeat call with the same focus is skipped unless focus is on an exception control. Without
  // this, the rules would rerun on every call.
  if (hFocus && hFocus == m_hLastFocus && !bException) return;
  m_hLastFocus = hFocus;
  const INT64 f = Firmware();

  // Sound only.
  bool bSoundOnly[3] = {false, false, false};
  for (int nMode = 1; nMode <= 2; ++nMode) {
    CDlg1FrameVid1* pPage = VideoPage(nMode);
    if (!IsWindowPage(pPage)) continue;
    // Before 2005 sound only is not offered. A checked WAV button is moved to MOV before the
    // button is disabled.
    if (f < 2005) {
      if (pPage->IsChecked(IDC_VIDFMT_WAV_SOUND_ONLY)) pPage->CheckOne(kFileTypes, IDC_VIDFMT_MOV);
      pPage->EnableIds({IDC_VIDFMT_WAV_SOUND_ONLY}, FALSE);
    } else {
      bSoundOnly[nMode] = SoundOnlyPass(nMode);
    }
  }

  // A fresh scratch profile receives the screen values. FramerateFormat 1 keeps ShowProfile from
  // mapping the rates to 30 fps when it shows them back.
  ProfileRecord l;
  l.FramerateFormat = 1;
  GetScreenDataFromProfile(&l);
  RulePass pass(l, f, bSoundOnly);
  // A value is saved only into an empty slot. The first forcing thus keeps the user's choice, and
  // later passes do not overwrite it with the forced value.
  RunFieldRules(Rules(), pass, [this, &l](int nKept) {
    INT32& nValue = this->*kKeptFields[nKept].pKept;
    if (nValue == -1) nValue = l.*kKeptFields[nKept].field;
  });
  // A slot whose rule did not apply gives its value back to the field and empties. For example,
  // standby 2 minutes (3) with motion on is saved and forced to 0. Turning motion off restores 3.
  for (int nKept = 0; nKept < KEPT_COUNT; ++nKept) {
    INT32& nValue = this->*kKeptFields[nKept].pKept;
    if (pass.taken.test(nKept) || nValue == -1) continue;
    l.*kKeptFields[nKept].field = nValue;
    nValue = -1;
  }
  bool bFixedClip[3] = {false, false, false};
  // With MP4 on firmware 2027 or 2028, the clip row is replaced by its copies in ApplyEnables.
  for (const ModeFields& m : kModeFields) bFixedClip[m.nMode] = l.*m.format == 2 && InRange(f, 2027, 2028);

  // Writes the forced and restored values back to every page.
  ShowProfile(&l, 0);
  for (const ModeFields& m : kModeFields) {
    CDlg1FrameVid1* pPage = VideoPage(m.nMode);
    if (!IsWindowPage(pPage)) continue;
    // From 2035, a mode with time-lapse on records at 30 fps (3) whatever the screen shows. For
    // example, a 1 s interval then reads 30 rather than 60.
    const int nRate = !pPage->IsChecked(IDC_VIDTL_OFF) && f >= 2035 ? 3 : l.*m.rate;
    const int nCustom = m.nMode == 1 ? l.VideoCustomTimeLapse1 : l.VideoCustomTimeLapse2;
    pPage->SetDlgItemText(IDC_SPEEDUP_CAPTION,
                          FormatTimeLapseFactor(pPage->m_strSpeedupTemplate, l.*m.interval, nRate, nCustom));
  }
  ApplyEnables(l, bSoundOnly, bFixedClip);
}

// Applies the firmware and value dependencies to the controls, using the scratch profile already
// corrected by the rules.
void CMySettingsOrvianFW2::ApplyEnables(const ProfileRecord& l, const bool bSoundOnly[3], const bool bFixedClip[3]) {
  const INT64 f = Firmware();
  const bool bOld2002 = f < 2002;
  const bool bMotionOn = l.MotionDetect == 1;
  // Disconnect choice 5 with motion off enables the motion options, but shows them in grey.
  const bool bMotionByDisconnect = !bMotionOn && l.PowerOffExtDelay == 5;
  const bool bMotionOptions = bMotionOn || bMotionByDisconnect;

  if (IsWindowPage(m_pBasicPage)) {
    CDlg1Frame1& page = *m_pBasicPage;
    page.EnableIds(kDateFormat, !bOld2002);
    page.EnableIds(kStandby, !bMotionOn);
    page.EnableIds({IDC_LENS_LENS_C}, f >= 2029);
    page.EnableIds(kDisconnect, l.PowerOnRecordExt != 0);
    // The high half of f must be zero. This excludes negative values, so the file system row is
    // hidden only for firmware 1 to 2012 and 2015. Firmware 0 shows it.
    const bool bNoFileSystem = (f >> 32) == 0 && (InRange(f, 1, 2012) || f == 2015);
    page.ShowIds({IDC_FILESYS_CAPTION, IDC_FILESYS_FAT32, IDC_FILESYS_EXFAT}, bNoFileSystem ? SW_HIDE : SW_SHOW);
  }
  if (IsWindowPage(m_pMiscPage)) {
    CDlg1Frame2& page = *m_pMiscPage;
    page.EnableIds(kMotionOptions, bMotionOptions);
    // Each option is sent its colour and repainted so the change shows at once.
    for (int nId : kMotionOptions) {
      ::SendMessageW(::GetDlgItem(page.m_hWnd, nId), WM_TRACK_CHANGES, TRACK_SET_COLOR,
                     bMotionByDisconnect ? kMotionGrey : RGB(0, 0, 0));
      ::InvalidateRect(::GetDlgItem(page.m_hWnd, nId), nullptr, TRUE);
    }
    page.ShowMotionDetectNote(-1);
    page.EnableIds(kWebcamFlip, !bOld2002);
    page.EnableIds({IDC_FILENAME_CAPTION, IDC_FILENAME_EDIT}, f >= 2040);
    page.EnableIds({IDC_CUSTOMID_CAPTION, IDC_CUSTOMID_EDIT}, f >= 2042);
  }
  if (IsWindowPage(m_pPhotoPage)) {
    CDlg1FramePhoto& page = *m_pPhotoPage;
    if (!page.m_bIntervalBusy) {
      // The custom photo interval applies only when it is chosen (8) and motion is off. From 43200
      // minutes (30 days), only days stay editable.
      const bool bCustom = !bMotionOn && l.TimeLapse == 8;
      const bool bUnderThirtyDays = l.TimeLapseCustom < kThirtyDays;
      page.EnableIds({IDC_DAYS_CAPTION, IDC_HOURS_CAPTION, IDC_MINUTES_CAPTION, IDC_DAYS_EDIT, IDC_DAYS_SPIN}, bCustom);
      page.EnableIds({IDC_HOURS_EDIT, IDC_MINUTES_EDIT, IDC_HOURS_SPIN, IDC_MINUTES_SPIN}, bCustom && bUnderThirtyDays);
    }
    page.EnableIds(kPhotoIntervals, !bMotionOn);
    page.EnableIds(kPhotoStamp, !bOld2002);
  }
  for (int n = 1; n <= 2; ++n) {
    CDlg1FrameVid1* pPage = VideoPage(n);
    if (!IsWindowPage(pPage)) continue;
    CDlg1FrameVid1& page = *pPage;
    // Copy buttons display values but are never enabled.
    for (CMyButton& b : page.m_aCopyAudio) b.EnableWindow(FALSE);
    for (CMyButton& b : page.m_aCopyClip) b.EnableWindow(FALSE);
    // Leaves the file type group and the copies as they are, so the user can always leave sound
    // only.
    auto enableAllBut = [&page](BOOL bEnable) {
      for (HWND h = ::GetWindow(page.m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        const int nId = ::GetDlgCtrlID(h);
        const bool bFileType = nId == IDC_VIDFMT_CAPTION ||
                               std::find(std::begin(kFileTypes), std::end(kFileTypes), nId) != std::end(kFileTypes);
        if (!bFileType && !page.IsCopy(h)) ::EnableWindow(h, bEnable);
      }
    };
    // In sound only, everything but the file type is disabled and the real rows are hidden. Later
    // rules for the mode are skipped.
    if (page.IsChecked(IDC_VIDFMT_WAV_SOUND_ONLY)) {
      enableAllBut(FALSE);
      SwapVidControlGroups(n, SW_HIDE);
      page.ShowCopies(page.m_aCopyAudio, CDlg1FrameVid1::kAudioRow, false);
      ShowVidRowGroup(n, SW_HIDE);
      continue;
    }
    // IDC_AUDIO_ON is disabled after a sound-only pass or under time-lapse. In that case
    // everything is enabled again, and the lines below disable what still applies.
    if (!::IsWindowEnabled(::GetDlgItem(page.m_hWnd, IDC_AUDIO_ON))) enableAllBut(TRUE);
    const int nRate = n == 1 ? l.VideoFrameRate1 : l.VideoFrameRate2;
    const int nInterval = n == 1 ? l.VideoTimeLapse1 : l.VideoTimeLapse2;
    const int nResolution = n == 1 ? l.VideoResolution1 : l.VideoResolution2;
    const int nLoop = n == 1 ? l.LoopRecord1 : l.LoopRecord2;
    const int nFormat = n == 1 ? l.VideoFormat1 : l.VideoFormat2;
    const int nCustom = n == 1 ? l.VideoCustomTimeLapse1 : l.VideoCustomTimeLapse2;
    // Mirrors the mode limit rules. Rate codes 3 and above (30 fps or less) allow 1080p. A fast
    // rate without time-lapse below 848x480 blocks wide view. Loop before 2035 blocks clips over 5
    // minutes.
    page.EnableIds({IDC_VIDRES_1920X1080_1080P}, nRate >= 3);
    page.EnableIds({IDC_FOV_WIDE}, !(nRate < 3 && nInterval == 0 && nResolution < 2));
    page.EnableIds({IDC_CLIP_10_MINS, IDC_CLIP_15_MINS, IDC_CLIP_MAX}, !(nLoop > 0 && f < 2035));
    if (!page.m_bIntervalBusy) {
      page.EnableIds({IDC_HOURS_CAPTION, IDC_MINUTES_CAPTION, IDC_HOURS_EDIT, IDC_HOURS_SPIN}, nInterval == 8);
      // Minutes are editable only below a day. For example, 1500 minutes leaves only hours
      // editable.
      page.EnableIds({IDC_MINUTES_EDIT, IDC_MINUTES_SPIN}, nInterval == 8 && nCustom < kMinutesPerDay);
    }
    // Audio can be switched on only in sound only or without time-lapse, as the time-lapse rule
    // forces it off.
    page.EnableIds({IDC_AUDIO_ON}, bSoundOnly[n] || nInterval == 0);
    const bool bIntervalOff = page.IsChecked(IDC_VIDTL_OFF);
    SwapVidControlGroups(n, bIntervalOff ? SW_SHOW : SW_HIDE);
    page.ShowCopies(page.m_aCopyAudio, CDlg1FrameVid1::kAudioRow, !bIntervalOff);
    // The clip row is shown only with time-lapse off and a length that is not fixed.
    ShowVidRowGroup(n, bIntervalOff && !bFixedClip[n] ? SW_SHOW : SW_HIDE);
    page.EnableIds({IDC_LOOP_ON}, !(nFormat == 2 && f >= 2029));
  }
  if (IsWindowPage(m_pAdvancedPage)) {
    // The locks are unavailable on firmware 1 to 2027. The white-balance lock also needs
    // ImgWhiteBal 0. Firmware 0 enables both.
    const bool bLockOld = InRange(f, 1, 2027);
    m_pAdvancedPage->EnableIds({IDC_EXPO_LOCK}, !bLockOld);
    m_pAdvancedPage->EnableIds({IDC_WB_LOCK}, !bLockOld && l.ImgWhiteBal == 0);
  }
}
