/*
 * Moves settings between a profile and the five pages of this engine (basic, two video modes,
 * photo, advanced), applies the enable rules and reads or writes the camera's parameter record.
 * The radio-row tables tie each profile field to its buttons, and ShowProfile and
 * GetScreenDataFromProfile walk the same tables, so a field must be added to both directions.
 * EnableDisableFields reads the pages into a working profile, corrects it, shows it again and then
 * enables controls by firmware and by that profile. Clip lengths depend on firmware, so Clips()
 * builds them on each call.
 */
#include "engines/vendorcmd/CMySettingsPirl2.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "engines/vendorcmd/PageSlotTable.h"
#include "pages_ids.h"
#include "pages/pirl2/CDlgPirl2Frame1.h"
#include "pages/pirl2/CDlgPirl2FrameAdv.h"
#include "pages/pirl2/CDlgPirl2FramePhoto.h"
#include "pages/pirl2/CDlgPirl2FrameVid1.h"

namespace {

using P = ProfileRecord;
using tlcam::RadioRow;

// clang-format off
const std::vector<RadioRow> kBasicRows = {
  {&P::TimeSync, nullptr, {{0, IDC_P2_SYNC_NO}, {1, IDC_P2_SYNC_YES}}, IDC_P2_SYNC_YES, 1},
  {&P::DateFormat, nullptr, {{2, IDC_P2_DATE_DMY}, {1, IDC_P2_DATE_MDY}, {0, IDC_P2_DATE_YMD}}, IDC_P2_DATE_YMD, 0},
  {&P::RecordLED, nullptr, {{0, IDC_P2_LED_OFF}, {1, IDC_P2_LED_ON}}, IDC_P2_LED_ON, 1},
  {&P::FlipVideo1, nullptr, {{0, IDC_P2_ROTATE_NO}, {1, IDC_P2_ROTATE_INVERTED}}, IDC_P2_ROTATE_INVERTED, 1},
  {&P::PowerOnMode, nullptr, {{0, IDC_P2_POWERON_VIDEO1}, {1, IDC_P2_POWERON_VIDEO2}}, IDC_P2_POWERON_VIDEO1, 0},
  {&P::PowerOnDelay, nullptr, {{1, IDC_P2_BUTTON_FAST}, {0, IDC_P2_BUTTON_DELAY}}, IDC_P2_BUTTON_DELAY, 0},
  {&P::AutoRecord, nullptr, {{1, IDC_P2_AUTOREC_ENABLE}, {0, IDC_P2_AUTOREC_DISABLE}}, IDC_P2_AUTOREC_DISABLE, 0},
  {&P::PowerOff, nullptr, {{0, IDC_P2_STANDBY_OFF}, {1, IDC_P2_STANDBY_30S}, {2, IDC_P2_STANDBY_1M}, {3, IDC_P2_STANDBY_2M}}, IDC_P2_STANDBY_OFF, 0},
  {&P::Frequency, nullptr, {{1, IDC_P2_FREQ_60}, {0, IDC_P2_FREQ_50}}, IDC_P2_FREQ_50, 0},
  {&P::MotionDetect, nullptr, {{1, IDC_P2_MOTION_ON}, {0, IDC_P2_MOTION_OFF}}, IDC_P2_MOTION_OFF, 0},
  {&P::MotionSensitivity, nullptr, {{0, IDC_P2_MOTIONSENS_HIGH}, {1, IDC_P2_MOTIONSENS_NORMAL}, {2, IDC_P2_MOTIONSENS_LOW}}, IDC_P2_MOTIONSENS_HIGH, 1},
  {&P::MotionTimeout, nullptr, {{0, IDC_P2_MOTIONTIME_5S}, {1, IDC_P2_MOTIONTIME_15S}, {2, IDC_P2_MOTIONTIME_30S}, {3, IDC_P2_MOTIONTIME_60S}}, IDC_P2_MOTIONTIME_5S, 0},
};
const std::vector<RadioRow> kPhotoRows = {
  {&P::PhotoStamp, nullptr, {{1, IDC_P2_PHOTOSTAMP_ON}, {0, IDC_P2_PHOTOSTAMP_OFF}}, IDC_P2_PHOTOSTAMP_OFF, 0},
  {&P::PhotoSize, nullptr, {{2, IDC_P2_PHOTOSIZE_1440}, {1, IDC_P2_PHOTOSIZE_720}, {0, IDC_P2_PHOTOSIZE_1080}}, IDC_P2_PHOTOSIZE_1080, 0},
};
// Kept out of the page tables because it lives on the advanced page and is handled one row at a
// time. Its last number is the nReadDefault that ReadAdvanced falls back on.
const RadioRow kMeteringRow =
  {&P::Video1_AE_Metering, nullptr, {{1, IDC_P2_METERING_CENTER}, {2, IDC_P2_METERING_UPPER}, {3, IDC_P2_METERING_BOTTOM}, {0, IDC_P2_METERING_MULTI}}, IDC_P2_METERING_MULTI, 0};

// Clip lengths: the choices of every firmware, then those from 1.00.18 on.
const std::vector<std::pair<int, int>> kClipChoices = {{0, IDC_P2_CLIP_3M}, {1, IDC_P2_CLIP_5M}, {2, IDC_P2_CLIP_10M}, {3, IDC_P2_CLIP_MAX}};
// Clips() appends these after values 0 to 3, so values 4 and 5 exist only from
// kPirl2ShortClipFirmware on.
const std::vector<std::pair<int, int>> kShortClipChoices = {{4, IDC_P2_CLIP_30S}, {5, IDC_P2_CLIP_1M}};
// Holds all six buttons, so CheckOne also clears the short-clip buttons when the firmware does not
// offer them.
const int kAllClips[] = {IDC_P2_CLIP_30S, IDC_P2_CLIP_1M, IDC_P2_CLIP_3M, IDC_P2_CLIP_5M, IDC_P2_CLIP_10M, IDC_P2_CLIP_MAX};
// clang-format on

const int kMotionOptions[] = {IDC_P2_MOTIONSENS_HIGH, IDC_P2_MOTIONSENS_NORMAL, IDC_P2_MOTIONSENS_LOW,
                              IDC_P2_MOTIONTIME_5S,   IDC_P2_MOTIONTIME_15S,    IDC_P2_MOTIONTIME_30S,
                              IDC_P2_MOTIONTIME_60S};
// The caption is in the group so the label is enabled and disabled with its buttons.
const int kMeteringGroup[] = {IDC_P2_METERING_CAPTION, IDC_P2_METERING_MULTI, IDC_P2_METERING_CENTER,
                              IDC_P2_METERING_UPPER, IDC_P2_METERING_BOTTOM};
// The metering group is enabled only from this firmware value on.
constexpr INT64 kMeteringFirmware = 1000012;

using tlcam::IsWindowPage;

}  // namespace

CMySettingsPirl2::CMySettingsPirl2()
    : CTlcamVideoEngine(L"CMySettingsPirl2", pirl2::Rates(), &pirl2::DefaultVideoQuality) {}

void CMySettingsPirl2::SetPage(int nSlot, CWnd* pPage) {
  // Maps each slot to the member that holds its page; StoreSlotPage looks nSlot up in this table.
  static const PageSlotEntry<CMySettingsPirl2> kSlots[] = {
      {SLOT_BASIC, StorePageAs<&CMySettingsPirl2::m_pBasicPage>},
      {SLOT_VIDEO1, StorePageAs<&CMySettingsPirl2::m_pVideo1Page>},
      {SLOT_VIDEO2, StorePageAs<&CMySettingsPirl2::m_pVideo2Page>},
      {SLOT_PHOTO, StorePageAs<&CMySettingsPirl2::m_pPhotoPage>},
      {SLOT_ADVANCED, StorePageAs<&CMySettingsPirl2::m_pAdvancedPage>},
  };
  StoreSlotPage(kSlots, *this, nSlot, pPage);
}

// Profile to pages

void CMySettingsPirl2::SetScreenDataFromProfile(const ProfileRecord* pProfile) {
  if (!pProfile) return;
  // The profile is remembered before it is shown; ShowProfile itself skips this, so the rules pass
  // can reuse it with a working copy.
  RememberShown(*pProfile);
  ShowProfile(*pProfile);
}

void CMySettingsPirl2::ShowProfile(const ProfileRecord& p) {
  // Each page is skipped while it is not a window, so a partly built tab set still shows the pages
  // it has.
  if (IsWindowPage(m_pBasicPage)) tlcam::ShowRows(m_pBasicPage, kBasicRows, p);
  for (int nMode = 1; nMode <= 2; ++nMode) ShowVideoPage(nMode, p);
  if (IsWindowPage(m_pPhotoPage)) tlcam::ShowRows(m_pPhotoPage, kPhotoRows, p);
  ShowAdvanced(p);
}

void CMySettingsPirl2::ShowVideoPage(int nMode, const ProfileRecord& p) {
  CDlgPirl2FrameVid1* pPage = VideoPage(nMode);
  if (!IsWindowPage(pPage)) return;
  CTlcamVideoEngine::ShowVideoPage(pPage, nMode, p);
  // Example: a stored length of 4 (30 s) on firmware below kPirl2ShortClipFirmware matches no pair
  // in Clips(), and IDC_P2_CLIP_3M is the fallback passed for that case.
  pPage->CheckOne(kAllClips, tlcam::ShownButton(Clips(), nMode == 1 ? p.VideoLength1 : p.VideoLength2, IDC_P2_CLIP_3M));
}

// Below the short-clip firmware this returns four pairs (values 0 to 3); from it on, six pairs
// (adding 4 and 5).
std::vector<std::pair<int, int>> CMySettingsPirl2::Clips() const {
  std::vector<std::pair<int, int>> clips = kClipChoices;
  if (Firmware() >= kPirl2ShortClipFirmware)
    clips.insert(clips.end(), kShortClipChoices.begin(), kShortClipChoices.end());
  return clips;
}

void CMySettingsPirl2::ShowAdvanced(const ProfileRecord& p) {
  CDlgPirl2FrameAdv* pPage = m_pAdvancedPage;
  if (!IsWindowPage(pPage)) return;
  ShowImagePage(pPage, p);
  tlcam::ShowRow(pPage, kMeteringRow, p.Video1_AE_Metering);
  pPage->ShowScrollValues(nullptr);
}

// Pages to profile

void CMySettingsPirl2::GetScreenDataFromProfile(ProfileRecord* pProfile) {
  if (!pProfile) return;
  ProfileRecord& p = *pProfile;
  // Mirrors ShowProfile page for page, so a page that is not a window leaves its fields in the
  // profile unchanged.
  if (IsWindowPage(m_pBasicPage)) tlcam::ReadRows(m_pBasicPage, kBasicRows, p);
  for (int nMode = 1; nMode <= 2; ++nMode) ReadVideoPage(nMode, p);
  if (IsWindowPage(m_pPhotoPage)) tlcam::ReadRows(m_pPhotoPage, kPhotoRows, p);
  ReadAdvanced(p);
}

void CMySettingsPirl2::ReadVideoPage(int nMode, ProfileRecord& p) {
  CDlgPirl2FrameVid1* pPage = VideoPage(nMode);
  if (!IsWindowPage(pPage)) return;
  // The length comes from the same firmware-dependent list it was shown from; 0, the 3-minute
  // value, is the fallback passed to ReadChoice.
  CTlcamVideoEngine::ReadVideoPage(pPage, nMode, p);
  (nMode == 1 ? p.VideoLength1 : p.VideoLength2) = tlcam::ReadChoice(pPage, Clips(), 0);
}

void CMySettingsPirl2::ReadAdvanced(ProfileRecord& p) {
  CDlgPirl2FrameAdv* pPage = m_pAdvancedPage;
  if (!IsWindowPage(pPage)) return;
  ReadImagePage(pPage, p);
  // The metering value is read through the row's choices, with nReadDefault 0 (multi) as the
  // fallback.
  p.Video1_AE_Metering = tlcam::ReadChoice(pPage, kMeteringRow.choices, kMeteringRow.nReadDefault);
}

// Rules

void CMySettingsPirl2::EnableDisableFields() {
  // Works on a local copy. When StartRules declines, no rule runs.
  ProfileRecord l;
  if (!StartRules(m_pBasicPage, &l)) return;
  // Rules work on what the pages show now, not on the last profile loaded.
  GetScreenDataFromProfile(&l);
  const INT64 f = Firmware();
  const bool bShortClips = f >= kPirl2ShortClipFirmware;
  // Taken from the pages, so turning motion detection on enables its sensitivity and timeout rows
  // in the same pass.
  const bool bMotion = l.MotionDetect >= 1;
  const bool bMetering = f >= kMeteringFirmware;
  ApplyFrameRateRule(1, l);
  ApplyFrameRateRule(2, l);
  Log(L"EnableDisableFields -> SetScreenDataFromProfile");
  // Shows the corrected frame rates again. ShowProfile is called directly, so the working copy is
  // not remembered as the shown profile.
  ShowProfile(l);
  Log(L"EnableDisableFields -> SetScreenDataFromProfile -> return");
  // Enables come after the values are shown, so they match the values left on screen.
  ApplyEnables(bShortClips, bMotion, bMetering, l);
}

void CMySettingsPirl2::ApplyEnables(bool bShortClips, bool bMotion, bool bMetering, const ProfileRecord& l) {
  if (IsWindowPage(m_pBasicPage)) m_pBasicPage->EnableIds(kMotionOptions, bMotion);
  for (int nMode = 1; nMode <= 2; ++nMode) {
    CDlgPirl2FrameVid1* pPage = VideoPage(nMode);
    if (!IsWindowPage(pPage)) continue;
    // Frame-rate buttons follow each mode's resolution in the working profile.
    EnableFrameRates(pPage, nMode == 1 ? l.VideoResolution1 : l.VideoResolution2);
    pPage->EnableIds({IDC_P2_CLIP_30S, IDC_P2_CLIP_1M}, bShortClips);
  }
  if (IsWindowPage(m_pAdvancedPage)) {
    m_pAdvancedPage->EnableIds(kMeteringGroup, bMetering);
    m_pAdvancedPage->ShowOriginalWBValues();
  }
}

// Clearing the last focus handle is needed only when the caller asks for focus to be reset.
void CMySettingsPirl2::EnableAllFields(BOOL bEnable, BOOL bResetFocus) {
  if (bResetFocus) m_hLastFocus = nullptr;
  CWnd* pages[] = {m_pBasicPage, m_pVideo1Page, m_pVideo2Page, m_pPhotoPage, m_pAdvancedPage};
  for (CWnd* pPage : pages) EnablePageChildren(pPage, bEnable);
  // The blanket enable would undo the rules, so they are run again afterwards; a disable skips
  // them.
  if (bEnable) EnableDisableFields();
}

// Camera

int CMySettingsPirl2::ReadFromCamera(const wchar_t* pszDrive, ProfileRecord* pProfile) {
  // Both parameter arrays are zeroed first, so a later compare sees zeros, not words from an
  // earlier write.
  std::fill(std::begin(m_paramsV1), std::end(m_paramsV1), 0);
  std::fill(std::begin(m_paramsV2), std::end(m_paramsV2), 0);
  const CamRecordVersion v = GetRecordVersion();
  return ReadRecord(pszDrive, Record(v), Pirl2WordCount(v), pProfile, &Pirl2ParamsToProfile, v);
}

// The unnamed int is ignored, and a null profile writes nothing and returns 0.
int CMySettingsPirl2::WriteToCamera(const wchar_t* pszDrive, int, const ProfileRecord* pProfile, CString* pMismatch) {
  if (!pProfile) return 0;
  const CamRecordVersion v = GetRecordVersion();
  return WriteRecord(pszDrive, Record(v), Pirl2WordCount(v), *pProfile, &Pirl2ProfileToParams, v, pMismatch);
}

int CMySettingsPirl2::LogParamCompare(int nVersion, const INT32* pRead, CString* pMismatch) const {
  // Version 2 compares against the V2 words and any other version against V1; the word count
  // follows the same version.
  const INT32* pWritten = nVersion == 2 ? m_paramsV2 : m_paramsV1;
  return CompareRecordWords(pWritten, pRead, Pirl2WordCount(nVersion), pMismatch);
}
