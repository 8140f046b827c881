/*
 * Binds the Orvian 1S tab pages to a ProfileRecord for CMySettingsOrvian1S, mostly through tables
 * of radio rows. Each row pairs profile values with button ids. SetPage stores the page pointer of
 * each slot. SetScreenDataFromProfile remembers and shows a profile, and GetScreenDataFromProfile
 * reads every live page back into one. EnableDisableFields reads the screen into a scratch
 * profile, applies the frame-rate rule and shows the result. It then enables groups by firmware
 * thresholds, which also decide the rotation and clip choices offered. Camera reads and writes use
 * one parameter array per record version. The orvian1s functions expose the tables and the
 * auto-record mapping.
 */
#include "engines/vendorcmd/CMySettingsOrvian1S.h"

#include <algorithm>
#include <iterator>

#include "engines/vendorcmd/PageSlotTable.h"
#include "pages_ids.h"
#include "pages/pirl2/CDlgOrvian1SAdvanced.h"
#include "pages/pirl2/CDlgOrvian1SFrame1.h"
#include "pages/pirl2/CDlgOrvian1SFrame2.h"
#include "pages/pirl2/CDlgOrvian1SPhoto.h"
#include "pages/pirl2/CDlgOrvian1SVid1.h"
#include "pages/pirl2/Orvian1SHelp.h"

namespace {

using P = ProfileRecord;
using tlcam::IsWindowPage;
using tlcam::RadioRow;
using Choices = std::vector<std::pair<int, int>>;

// clang-format off
const std::vector<RadioRow> kBasicRows = {
  {&P::TimeSync, nullptr, {{0, IDC_P2_SYNC_NO}, {1, IDC_P2_SYNC_YES}}, IDC_P2_SYNC_YES, 1},
  {&P::DateFormat, nullptr, {{2, IDC_P2_DATE_DMY}, {1, IDC_P2_DATE_MDY}, {0, IDC_P2_DATE_YMD}}, IDC_P2_DATE_YMD, 0},
  {&P::RecordLED, nullptr, {{0, IDC_P2_LED_OFF}, {1, IDC_P2_LED_ON}}, IDC_P2_LED_ON, 1},
  {&P::PowerOnMode, nullptr, {{0, IDC_P2_POWERON_VIDEO1}, {1, IDC_P2_POWERON_VIDEO2}, {2, IDC_O1S_POWERON_PHOTO}}, IDC_P2_POWERON_VIDEO1, 0},
  {&P::PowerOnDelay, nullptr, {{1, IDC_P2_BUTTON_FAST}, {0, IDC_P2_BUTTON_DELAY}}, IDC_P2_BUTTON_DELAY, 0},
  {&P::PowerOff, nullptr, {{0, IDC_P2_STANDBY_OFF}, {1, IDC_P2_STANDBY_30S}, {2, IDC_P2_STANDBY_1M}, {3, IDC_P2_STANDBY_2M}}, IDC_P2_STANDBY_OFF, 0},
  {&P::PowerOffExtDelay, nullptr, {{0, IDC_O1S_DISCONNECT_NOW}, {4, IDC_O1S_DISCONNECT_BATTERY}, {5, IDC_O1S_DISCONNECT_MOTION}, {1, IDC_O1S_DISCONNECT_10S}, {2, IDC_O1S_DISCONNECT_30S}, {3, IDC_O1S_DISCONNECT_60S}}, IDC_O1S_DISCONNECT_NOW, 0},
  {&P::Frequency, nullptr, {{1, IDC_P2_FREQ_60}, {0, IDC_P2_FREQ_50}}, IDC_P2_FREQ_50, 0},
  {&P::VideoOut, nullptr, {{1, IDC_O1S_TVOUT_PAL}, {0, IDC_O1S_TVOUT_NTSC}}, IDC_O1S_TVOUT_NTSC, 0},
  {&P::VideoOutRatio, nullptr, {{1, IDC_O1S_RATIO_16_9}, {0, IDC_O1S_RATIO_4_3}}, IDC_O1S_RATIO_4_3, 0},
};
// Rows of the misc page; the motion sensitivity row reads 1 when no button is checked.
const std::vector<RadioRow> kMiscRows = {
  {&P::GSensor1, nullptr, {{1, IDC_O1S_GSENSOR_LOW}, {2, IDC_O1S_GSENSOR_MEDIUM}, {3, IDC_O1S_GSENSOR_HIGH}, {0, IDC_O1S_GSENSOR_OFF}}, IDC_O1S_GSENSOR_OFF, 0},
  {&P::MotionDetect, nullptr, {{1, IDC_P2_MOTION_ON}, {0, IDC_P2_MOTION_OFF}}, IDC_P2_MOTION_OFF, 0},
  {&P::MotionSensitivity, nullptr, {{0, IDC_P2_MOTIONSENS_HIGH}, {1, IDC_P2_MOTIONSENS_NORMAL}, {2, IDC_P2_MOTIONSENS_LOW}}, IDC_P2_MOTIONSENS_HIGH, 1},
  {&P::MotionTimeout, nullptr, {{0, IDC_P2_MOTIONTIME_5S}, {1, IDC_P2_MOTIONTIME_15S}, {2, IDC_P2_MOTIONTIME_30S}, {3, IDC_P2_MOTIONTIME_60S}}, IDC_P2_MOTIONTIME_5S, 0},
};
// WDR has one field per video mode, and the mode number passed with these rows selects between
// them.
const std::vector<RadioRow> kVideoRows = {
  {&P::MovieWDR1, &P::MovieWDR2, {{1, IDC_O1S_WDR_ON}, {0, IDC_O1S_WDR_OFF}}, IDC_O1S_WDR_OFF, 0},
};
// Photo rows, shown and read only while the photo page has a window.
const std::vector<RadioRow> kPhotoRows = {
  {&P::PhotoStamp, nullptr, {{1, IDC_P2_PHOTOSTAMP_ON}, {0, IDC_P2_PHOTOSTAMP_OFF}}, IDC_P2_PHOTOSTAMP_OFF, 0},
  {&P::PhotoSize, nullptr, {{2, IDC_P2_PHOTOSIZE_1440}, {1, IDC_P2_PHOTOSIZE_720}, {0, IDC_P2_PHOTOSIZE_1080}}, IDC_P2_PHOTOSIZE_1080, 0},
  {&P::TimeLapse, nullptr, {{1, IDC_O1S_PHOTO_TL_2S}, {2, IDC_O1S_PHOTO_TL_5S}, {3, IDC_O1S_PHOTO_TL_10S}, {4, IDC_O1S_PHOTO_TL_30S}, {5, IDC_O1S_PHOTO_TL_1M}, {6, IDC_O1S_PHOTO_TL_3M}, {7, IDC_O1S_PHOTO_TL_5M}, {8, IDC_O1S_PHOTO_TL_10M}, {9, IDC_O1S_PHOTO_TL_30M}, {0, IDC_O1S_PHOTO_TL_OFF}}, IDC_O1S_PHOTO_TL_OFF, 0},
};
// Metering is kept apart from the row tables: it is shown by its own call, read after the image
// values, and enabled only from kOrvian1SMeteringFirmware.
const RadioRow kMeteringRow =
  {&P::Metering, nullptr, {{1, IDC_P2_METERING_CENTER}, {2, IDC_P2_METERING_UPPER}, {3, IDC_P2_METERING_BOTTOM}, {0, IDC_P2_METERING_MULTI}}, IDC_P2_METERING_MULTI, 0};

// Rotation: inverted on every firmware, the mirrors and auto rotate from 1.06; read back in
// this order.
const Choices kRotations = {{1, IDC_P2_ROTATE_INVERTED}, {4, IDC_O1S_ROTATE_AUTO}, {2, IDC_O1S_ROTATE_HMIRROR}, {3, IDC_O1S_ROTATE_VMIRROR}, {0, IDC_P2_ROTATE_NO}};
// Before kOrvian1SRotateFirmware only inverted and upright are offered.
const Choices kOldRotations = {{1, IDC_P2_ROTATE_INVERTED}, {0, IDC_P2_ROTATE_NO}};
// Clip lengths: 1.06 brought 15 minutes, and the longest clip moved from 3 to 4.
const Choices kClips = {{0, IDC_O1S_CLIP_3M}, {1, IDC_O1S_CLIP_5M}, {2, IDC_O1S_CLIP_10M}, {3, IDC_O1S_CLIP_15M}, {4, IDC_O1S_CLIP_MAX}};
// Value 3 means the longest clip on older firmware but 15 minutes on newer. ShowVideo and
// ReadVideo pick the same table, so the value stays the same.
const Choices kOldClips = {{0, IDC_O1S_CLIP_3M}, {1, IDC_O1S_CLIP_5M}, {2, IDC_O1S_CLIP_10M}, {3, IDC_O1S_CLIP_MAX}};
// clang-format on

const int kNewRotations[] = {IDC_O1S_ROTATE_AUTO, IDC_O1S_ROTATE_HMIRROR, IDC_O1S_ROTATE_VMIRROR};
// Caption and buttons of the G-sensor group, enabled together so the label greys out with them.
const int kGSensorGroup[] = {IDC_O1S_GSENSOR_CAPTION, IDC_O1S_GSENSOR_OFF, IDC_O1S_GSENSOR_LOW, IDC_O1S_GSENSOR_MEDIUM,
                             IDC_O1S_GSENSOR_HIGH};
// Motion sensitivity and timeout buttons, enabled only while motion detection is 1 or more.
const int kMotionOptions[] = {IDC_P2_MOTIONSENS_HIGH, IDC_P2_MOTIONSENS_NORMAL, IDC_P2_MOTIONSENS_LOW,
                              IDC_P2_MOTIONTIME_5S,   IDC_P2_MOTIONTIME_15S,    IDC_P2_MOTIONTIME_30S,
                              IDC_P2_MOTIONTIME_60S};
// WDR caption and buttons, enabled from kOrvian1SWdrFirmware.
const int kWdrGroup[] = {IDC_O1S_WDR_CAPTION, IDC_O1S_WDR_OFF, IDC_O1S_WDR_ON};
// Photo time-lapse caption and all ten buttons, enabled from kOrvian1SPhotoLapseFirmware.
const int kPhotoLapseGroup[] = {IDC_O1S_PHOTO_TL_CAPTION, IDC_O1S_PHOTO_TL_OFF, IDC_O1S_PHOTO_TL_2S,
                                IDC_O1S_PHOTO_TL_5S,      IDC_O1S_PHOTO_TL_10S, IDC_O1S_PHOTO_TL_30S,
                                IDC_O1S_PHOTO_TL_1M,      IDC_O1S_PHOTO_TL_3M,  IDC_O1S_PHOTO_TL_5M,
                                IDC_O1S_PHOTO_TL_10M,     IDC_O1S_PHOTO_TL_30M};
// Metering caption and buttons, enabled from kOrvian1SMeteringFirmware.
const int kMeteringGroup[] = {IDC_P2_METERING_CAPTION, IDC_P2_METERING_MULTI, IDC_P2_METERING_CENTER,
                              IDC_P2_METERING_UPPER, IDC_P2_METERING_BOTTOM};

// Every button of a group is cleared, then the one the firmware's choices give is checked.
void ShowChoice(CTrackedPage* pPage, const Choices& all, const Choices& offered, int nValue, int nDefault) {
  // Buttons outside the offered choices are cleared as well, so a choice the firmware lacks never
  // stays checked; nDefault is passed as the fallback.
  pPage->CheckOne(tlcam::Buttons(all), tlcam::ShownButton(offered, nValue, nDefault));
}

}  // namespace

// The base class gets the engine's name, the Orvian 1S rates and the default video quality.
CMySettingsOrvian1S::CMySettingsOrvian1S()
    : CTlcamVideoEngine(L"CMySettingsOrvian1S", orvian1s::Rates(), &pirl2::DefaultVideoQuality) {}

void CMySettingsOrvian1S::SetPage(int nSlot, CWnd* pPage) {
  // A static table built once, mapping each slot to the member pointer that receives its page.
  static const PageSlotEntry<CMySettingsOrvian1S> kSlots[] = {
      {SLOT_BASIC, StorePageAs<&CMySettingsOrvian1S::m_pBasicPage>},
      {SLOT_MISC, StorePageAs<&CMySettingsOrvian1S::m_pMiscPage>},
      {SLOT_VIDEO1, StorePageAs<&CMySettingsOrvian1S::m_pVideo1Page>},
      {SLOT_VIDEO2, StorePageAs<&CMySettingsOrvian1S::m_pVideo2Page>},
      {SLOT_PHOTO, StorePageAs<&CMySettingsOrvian1S::m_pPhotoPage>},
      {SLOT_ADVANCED, StorePageAs<&CMySettingsOrvian1S::m_pAdvancedPage>},
  };
  // StoreSlotPage looks the slot up in the table and stores the page in the matching member.
  StoreSlotPage(kSlots, *this, nSlot, pPage);
}

// Profile to pages

void CMySettingsOrvian1S::SetScreenDataFromProfile(const ProfileRecord* pProfile) {
  // A null profile changes nothing on screen.
  if (!pProfile) return;
  // The profile is remembered before it is shown; ShowProfile alone, as used by the rules, does
  // not remember it.
  RememberShown(*pProfile);
  ShowProfile(*pProfile);
}

void CMySettingsOrvian1S::ShowProfile(const ProfileRecord& p) {
  ShowBasic(p);
  if (IsWindowPage(m_pMiscPage)) tlcam::ShowRows(m_pMiscPage, kMiscRows, p);
  // Both video modes are shown, each on its own page.
  for (int nMode = 1; nMode <= 2; ++nMode) ShowVideo(nMode, p);
  if (IsWindowPage(m_pPhotoPage)) tlcam::ShowRows(m_pPhotoPage, kPhotoRows, p);
  ShowAdvanced(p);
}

void CMySettingsOrvian1S::ShowBasic(const ProfileRecord& p) {
  CDlgOrvian1SFrame1* pPage = m_pBasicPage;
  if (!IsWindowPage(pPage)) return;
  tlcam::ShowRows(pPage, kBasicRows, p);
  // The same firmware threshold decides the rotation choices here and the clip choices on the
  // video pages.
  const bool bNew = Firmware() >= kOrvian1SRotateFirmware;
  // Rotation lives on the basic page but shows FlipVideo1; a value the firmware does not offer
  // falls back to upright.
  ShowChoice(pPage, kRotations, bNew ? kRotations : kOldRotations, p.FlipVideo1, IDC_P2_ROTATE_NO);
  // The two auto-record flags are shown as one four-button group.
  orvian1s::ShowAutoRecord(pPage, p);
}

void CMySettingsOrvian1S::ShowVideo(int nMode, const ProfileRecord& p) {
  CDlgOrvian1SVid1* pPage = VideoPage(nMode);
  if (!IsWindowPage(pPage)) return;
  ShowVideoPage(pPage, nMode, p);
  tlcam::ShowRows(pPage, kVideoRows, p, nMode);
  const bool bNew = Firmware() >= kOrvian1SRotateFirmware;
  // Each mode shows its own clip length with the clip table of its firmware, falling back to 3
  // minutes.
  ShowChoice(pPage, kClips, bNew ? kClips : kOldClips, nMode == 1 ? p.VideoLength1 : p.VideoLength2, IDC_O1S_CLIP_3M);
}

void CMySettingsOrvian1S::ShowAdvanced(const ProfileRecord& p) {
  CDlgOrvian1SAdvanced* pPage = m_pAdvancedPage;
  if (!IsWindowPage(pPage)) return;
  // Metering is shown from its value alone, before the image settings of the same page.
  tlcam::ShowRow(pPage, kMeteringRow, p.Metering);
  ShowImagePage(pPage, p);
  // The scroll values are refreshed after the image settings are shown.
  pPage->ShowScrollValues(nullptr);
}

// Pages to profile

void CMySettingsOrvian1S::GetScreenDataFromProfile(ProfileRecord* pProfile) {
  // A null profile is left alone; fields of pages without a window keep the values they had.
  if (!pProfile) return;
  ProfileRecord& p = *pProfile;
  ReadBasic(p);
  if (IsWindowPage(m_pMiscPage)) tlcam::ReadRows(m_pMiscPage, kMiscRows, p);
  for (int nMode = 1; nMode <= 2; ++nMode) ReadVideo(nMode, p);
  if (IsWindowPage(m_pPhotoPage)) tlcam::ReadRows(m_pPhotoPage, kPhotoRows, p);
  if (IsWindowPage(m_pAdvancedPage)) {
    ReadImagePage(m_pAdvancedPage, p);
    // Metering is read after the image page, with the row's read default when no button is
    // checked.
    p.Metering = tlcam::ReadChoice(m_pAdvancedPage, kMeteringRow.choices, kMeteringRow.nReadDefault);
  }
}

void CMySettingsOrvian1S::ReadBasic(ProfileRecord& p) {
  CDlgOrvian1SFrame1* pPage = m_pBasicPage;
  if (!IsWindowPage(pPage)) return;
  tlcam::ReadRows(pPage, kBasicRows, p);
  // Rotation is read with the full table whatever the firmware, defaulting to 0, in the order
  // kRotations lists.
  p.FlipVideo1 = tlcam::ReadChoice(pPage, kRotations, 0);
  orvian1s::ReadAutoRecord(pPage, p);
}

void CMySettingsOrvian1S::ReadVideo(int nMode, ProfileRecord& p) {
  CDlgOrvian1SVid1* pPage = VideoPage(nMode);
  if (!IsWindowPage(pPage)) return;
  ReadVideoPage(pPage, nMode, p);
  tlcam::ReadRows(pPage, kVideoRows, p, nMode);
  const bool bNew = Firmware() >= kOrvian1SRotateFirmware;
  (nMode == 1 ? p.VideoLength1 : p.VideoLength2) = tlcam::ReadChoice(pPage, bNew ? kClips : kOldClips, 0);
}

// Rules

void CMySettingsOrvian1S::EnableDisableFields() {
  // A scratch profile: the rules work on what the screen shows, not on the remembered profile.
  ProfileRecord l;
  // Nothing happens when StartRules declines.
  if (!StartRules(m_pBasicPage, &l)) return;
  GetScreenDataFromProfile(&l);
  // The frame-rate rule is applied to each mode before the values are shown again.
  ApplyFrameRateRule(1, l);
  ApplyFrameRateRule(2, l);
  Log(L"EnableDisableFields -> SetScreenDataFromProfile");
  // ShowProfile is used so the corrected values are shown without being remembered.
  ShowProfile(l);
  Log(L"EnableDisableFields -> SetScreenDataFromProfile -> return");
  // Enables follow the values just shown, so they rest on the corrected scratch profile.
  ApplyEnables(l);
}

void CMySettingsOrvian1S::ApplyEnables(const ProfileRecord& l) {
  const INT64 f = Firmware();
  // The rotation threshold also gates the new rotation buttons, the G-sensor group and the
  // 15-minute clip.
  const BOOL bRotation = f >= kOrvian1SRotateFirmware;
  if (IsWindowPage(m_pBasicPage)) m_pBasicPage->EnableIds(kNewRotations, bRotation);
  if (IsWindowPage(m_pMiscPage)) {
    m_pMiscPage->EnableIds(kGSensorGroup, bRotation);
    m_pMiscPage->EnableIds(kMotionOptions, l.MotionDetect >= 1);
  }
  for (int nMode = 1; nMode <= 2; ++nMode) {
    CDlgOrvian1SVid1* pPage = VideoPage(nMode);
    if (!IsWindowPage(pPage)) continue;
    // Frame-rate buttons follow the resolution of that page's own mode.
    EnableFrameRates(pPage, nMode == 1 ? l.VideoResolution1 : l.VideoResolution2);
    pPage->EnableIds({IDC_O1S_CLIP_15M}, bRotation);
    pPage->EnableIds(kWdrGroup, f >= kOrvian1SWdrFirmware);
  }
  if (IsWindowPage(m_pPhotoPage)) m_pPhotoPage->EnableIds(kPhotoLapseGroup, f >= kOrvian1SPhotoLapseFirmware);
  if (IsWindowPage(m_pAdvancedPage)) {
    m_pAdvancedPage->EnableIds(kMeteringGroup, f >= kOrvian1SMeteringFirmware);
    // The advanced page redisplays its original white-balance values after enabling.
    m_pAdvancedPage->ShowOriginalWBValues();
  }
}

void CMySettingsOrvian1S::EnableAllFields(BOOL bEnable, BOOL bResetFocus) {
  // bResetFocus drops the remembered focus window.
  if (bResetFocus) m_hLastFocus = nullptr;
  CWnd* pages[] = {m_pBasicPage, m_pMiscPage, m_pVideo1Page, m_pVideo2Page, m_pPhotoPage, m_pAdvancedPage};
  // Pages are switched as a whole first; when enabling, the rules then disable whatever the
  // firmware or profile rules out.
  for (CWnd* pPage : pages) EnablePageChildren(pPage, bEnable);
  if (bEnable) EnableDisableFields();
}

// Camera

INT32* CMySettingsOrvian1S::Record(CamRecordVersion nVersion) {
  INT32* records[] = {m_paramsV1, m_paramsV2, m_paramsV3, m_paramsV4, m_paramsV5};
  // Record versions 1 to kOrvian1SLayouts map to the arrays in order; any other version gives
  // null.
  return nVersion >= 1 && nVersion <= kOrvian1SLayouts ? records[nVersion - 1] : nullptr;
}

int CMySettingsOrvian1S::ReadFromCamera(const wchar_t* pszDrive, ProfileRecord* pProfile) {
  // Every version's array is zeroed first, so none keeps words from an earlier read.
  for (CamRecordVersion v = 1; v <= kOrvian1SLayouts; ++v) std::fill_n(Record(v), Orvian1SWordCount(v), 0);
  const CamRecordVersion v = GetRecordVersion();
  // Only the array of the current record version is filled and converted into the profile.
  return ReadRecord(pszDrive, Record(v), Orvian1SWordCount(v), pProfile, &Orvian1SParamsToProfile, v);
}

int CMySettingsOrvian1S::WriteToCamera(const wchar_t* pszDrive, int, const ProfileRecord* pProfile,
                                       CString* pMismatch) {
  // A null profile writes nothing and returns 0.
  if (!pProfile) return 0;
  const CamRecordVersion v = GetRecordVersion();
  // The profile is converted into the current version's array, which LogParamCompare later checks
  // against what is read back.
  return WriteRecord(pszDrive, Record(v), Orvian1SWordCount(v), *pProfile, &Orvian1SProfileToParams, v, pMismatch);
}

int CMySettingsOrvian1S::LogParamCompare(int nVersion, const INT32* pRead, CString* pMismatch) {
  INT32* pWritten = Record(nVersion);
  // Returns 0 without comparing when the version has no array.
  return pWritten ? CompareRecordWords(pWritten, pRead, Orvian1SWordCount(nVersion), pMismatch) : 0;
}

namespace orvian1s {

const std::vector<tlcam::RadioRow>& BasicRows() { return kBasicRows; }
const std::vector<tlcam::RadioRow>& MiscRows() { return kMiscRows; }
const std::vector<tlcam::RadioRow>& WdrRows() { return kVideoRows; }
const tlcam::RadioRow& MeteringRow() { return kMeteringRow; }
const std::vector<std::pair<int, int>>& Rotations() { return kRotations; }
const std::vector<std::pair<int, int>>& Clips() { return kClips; }
const std::vector<int>& MotionOptions() {
  // Built once from the array on the first call, then returned by reference.
  static const std::vector<int> kIds(std::begin(kMotionOptions), std::end(kMotionOptions));
  return kIds;
}
const std::vector<int>& WdrGroup() {
  static const std::vector<int> kIds(std::begin(kWdrGroup), std::end(kWdrGroup));
  return kIds;
}

void ShowAutoRecord(CTrackedPage* pPage, const ProfileRecord& p) {
  // For example, PowerOnRecord 1 with PowerOnRecordExt 0 checks the button choice, and both 1
  // checks both.
  const int nAutoRecord = p.PowerOnRecord == 1 && p.PowerOnRecordExt == 1 ? IDC_O1S_AUTOREC_BOTH
                          : p.PowerOnRecord == 1                          ? IDC_O1S_AUTOREC_BUTTON
                          : p.PowerOnRecordExt == 1                       ? IDC_O1S_AUTOREC_EXTERNAL
                                                                          : IDC_O1S_AUTOREC_OFF;
  pPage->CheckOne({IDC_O1S_AUTOREC_OFF, IDC_O1S_AUTOREC_BUTTON, IDC_O1S_AUTOREC_EXTERNAL, IDC_O1S_AUTOREC_BOTH},
                  nAutoRecord);
}

void ReadAutoRecord(const CTrackedPage* pPage, ProfileRecord& p) {
  // Both flags start at 0, so off, or no button checked, reads as neither.
  p.PowerOnRecord = p.PowerOnRecordExt = 0;
  // The first checked button in this order wins: button, then external, then both.
  if (pPage->IsChecked(IDC_O1S_AUTOREC_BUTTON)) {
    p.PowerOnRecord = 1;
  } else if (pPage->IsChecked(IDC_O1S_AUTOREC_EXTERNAL)) {
    p.PowerOnRecordExt = 1;
  } else if (pPage->IsChecked(IDC_O1S_AUTOREC_BOTH)) {
    p.PowerOnRecord = p.PowerOnRecordExt = 1;
  }
}

}  // namespace orvian1s
