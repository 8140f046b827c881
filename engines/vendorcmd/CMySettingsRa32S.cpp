/*
 * Moves settings between a ProfileRecord and the four #32S pages, applies the enable and show
 * rules, and reads and writes the camera record. Radio groups go through the row tables with
 * tlcam::ShowRows and ReadRows. The quality edit and its default box are handled by hand, because
 * the default text depends on resolution, rate, codec and firmware. EnableDisableFields reads the
 * pages into a scratch profile, shows that profile again and only then applies the rules.
 * GetRecordVersion picks one of the two word buffers for reading, writing and LogParamCompare.
 */
#include "engines/vendorcmd/CMySettingsRa32S.h"

#include <algorithm>
#include <iterator>

#include "engines/vendorcmd/PageSlotTable.h"
#include "pages_ids.h"
#include "pages/ra32/CDlgRa32SFrame1.h"
#include "pages/ra32/CDlgRa32SFrameAdv.h"
#include "pages/ra32/CDlgRa32SFramePhoto.h"
#include "pages/ra32/CDlgRa32SFrameVid1.h"

namespace {

using P = ProfileRecord;
using tlcam::IsWindowPage;
using tlcam::RadioRow;

// Each row: the value of every button in the order they are read, the button any other
// value checks, and the value read when none is checked.
// clang-format off
const std::vector<RadioRow> kBasicRows = {
  {&P::TimeSync, nullptr, {{0, IDC_R32S_SYNC_NO}, {1, IDC_R32S_SYNC_YES}}, IDC_R32S_SYNC_YES, 1},
  {&P::DateFormat, nullptr, {{0, IDC_R32S_DATEFMT_YMD}, {1, IDC_R32S_DATEFMT_MDY}, {2, IDC_R32S_DATEFMT_DMY}}, IDC_R32S_DATEFMT_YMD, 0},
  {&P::RecordLED, nullptr, {{0, IDC_R32S_LED_OFF}, {1, IDC_R32S_LED_ON}}, IDC_R32S_LED_ON, 1},
  {&P::FlipVideo1, nullptr, {{0, IDC_R32S_ROTATE_NO}, {1, IDC_R32S_ROTATE_INVERTED}}, IDC_R32S_ROTATE_INVERTED, 1},
  {&P::PowerOnMode, nullptr, {{0, IDC_R32S_POWERON_VIDEO}, {1, IDC_R32S_POWERON_PHOTO}}, IDC_R32S_POWERON_VIDEO, 0},
  {&P::PowerOnDelay, nullptr, {{0, IDC_R32S_BUTTON_DELAY}, {1, IDC_R32S_BUTTON_FAST}}, IDC_R32S_BUTTON_DELAY, 0},
  {&P::AutoRecord, nullptr, {{0, IDC_R32S_AUTOREC_DISABLE}, {1, IDC_R32S_AUTOREC_ENABLE}}, IDC_R32S_AUTOREC_DISABLE, 0},
  {&P::PowerOff, nullptr, {{0, IDC_R32S_POWEROFF_OFF}, {1, IDC_R32S_POWEROFF_30S}, {2, IDC_R32S_POWEROFF_1M}, {3, IDC_R32S_POWEROFF_2M}}, IDC_R32S_POWEROFF_OFF, 0},
  {&P::Frequency, nullptr, {{0, IDC_R32S_FREQ_50}, {1, IDC_R32S_FREQ_60}}, IDC_R32S_FREQ_50, 0},
  {&P::MotionDetect, nullptr, {{0, IDC_R32S_MOTION_OFF}, {1, IDC_R32S_MOTION_ON}}, IDC_R32S_MOTION_OFF, 0},
  {&P::MotionSensitivity, nullptr, {{0, IDC_R32S_MSENS_HIGH}, {1, IDC_R32S_MSENS_NORMAL}, {2, IDC_R32S_MSENS_LOW}}, IDC_R32S_MSENS_HIGH, 1},
  {&P::MotionTimeout, nullptr, {{0, IDC_R32S_MTIME_5S}, {1, IDC_R32S_MTIME_15S}, {2, IDC_R32S_MTIME_30S}, {3, IDC_R32S_MTIME_60S}}, IDC_R32S_MTIME_5S, 0},
};
// Example: a PhotoSize of 1 checks the 720 button, and a value of 5, which matches no pair, checks
// 1080. With neither button checked the field reads as 0.
const std::vector<RadioRow> kPhotoRows = {
  {&P::PhotoStamp, nullptr, {{0, IDC_R32S_PSTAMP_OFF}, {1, IDC_R32S_PSTAMP_ON}}, IDC_R32S_PSTAMP_OFF, 0},
  {&P::PhotoSize, nullptr, {{0, IDC_R32S_PSIZE_1080}, {1, IDC_R32S_PSIZE_720}}, IDC_R32S_PSIZE_1080, 0},
};
// Only radio groups live here; the quality edit and its default box go through ShowQuality and
// ReadVideo. Example: VideoCodec1 = 1 checks H265, and a stray value such as 4 also lands on H265,
// which then reads back as 1.
const std::vector<RadioRow> kVideoRows = {
  {&P::AudioVolume1, nullptr, {{0, IDC_R32S_AUDIO_OFF}, {1, IDC_R32S_AUDIO_LOW}, {2, IDC_R32S_AUDIO_MEDIUM}, {3, IDC_R32S_AUDIO_HIGH}}, IDC_R32S_AUDIO_OFF, 0},
  {&P::TimeStamp1, nullptr, {{0, IDC_R32S_VSTAMP_OFF}, {1, IDC_R32S_VSTAMP_ON}}, IDC_R32S_VSTAMP_ON, 1},
  {&P::VideoResolution1, nullptr, {{0, IDC_R32S_RES_1080}, {1, IDC_R32S_RES_720}}, IDC_R32S_RES_1080, 0},
  {&P::VideoFrameRate1, nullptr, {{0, IDC_R32S_FPS_30}, {1, IDC_R32S_FPS_60}, {2, IDC_R32S_FPS_25}, {3, IDC_R32S_FPS_50}}, IDC_R32S_FPS_30, 0},
  {&P::VideoTimeLapse1, nullptr, {{0, IDC_R32S_VTLAPSE_OFF}, {1, IDC_R32S_VTLAPSE_1S}, {2, IDC_R32S_VTLAPSE_5S}, {3, IDC_R32S_VTLAPSE_10S}, {4, IDC_R32S_VTLAPSE_30S}, {5, IDC_R32S_VTLAPSE_1M}, {6, IDC_R32S_VTLAPSE_5M}, {7, IDC_R32S_VTLAPSE_10M}, {8, IDC_R32S_VTLAPSE_30M}, {9, IDC_R32S_VTLAPSE_60M}}, IDC_R32S_VTLAPSE_OFF, 0},
  {&P::VideoCodec1, nullptr, {{0, IDC_R32S_CODEC_H264}, {1, IDC_R32S_CODEC_H265}}, IDC_R32S_CODEC_H265, 1},
  {&P::VideoFormat1, nullptr, {{0, IDC_R32S_FILETYPE_MOV}, {1, IDC_R32S_FILETYPE_MP4}}, IDC_R32S_FILETYPE_MP4, 0},
  {&P::LoopRecord1, nullptr, {{0, IDC_R32S_LOOP_OFF}, {1, IDC_R32S_LOOP_ON}}, IDC_R32S_LOOP_OFF, 0},
  {&P::VideoLength1, nullptr, {{0, IDC_R32S_CLIP_3M}, {1, IDC_R32S_CLIP_5M}, {2, IDC_R32S_CLIP_10M}, {3, IDC_R32_CLIP_MAX}}, IDC_R32S_CLIP_3M, 0},
};
// clang-format on

// Enabled only while motion detection is on; their captions stay enabled.
const int kMotionOptions[] = {IDC_R32S_MSENS_HIGH, IDC_R32S_MSENS_NORMAL, IDC_R32S_MSENS_LOW, IDC_R32S_MTIME_5S,
                              IDC_R32S_MTIME_15S,  IDC_R32S_MTIME_30S,    IDC_R32S_MTIME_60S};
// Never shown on these cameras, yet still filled and read.
const int kPowerOnGroup[] = {IDC_R32S_POWERON_CAPTION, IDC_R32S_POWERON_VIDEO, IDC_R32S_POWERON_PHOTO};
// Shown from the second record layout on.
const int kPowerButtonGroup[] = {IDC_R32S_BUTTON_CAPTION, IDC_R32S_BUTTON_DELAY, IDC_R32S_BUTTON_FAST};
// Shown only with the second record layout, on the video page. Like the power-button group, its
// row is still filled and read under either layout.
const int kFileTypeGroup[] = {IDC_R32S_FILETYPE_CAPTION, IDC_R32S_FILETYPE_MOV, IDC_R32S_FILETYPE_MP4};

// The camera records every one of its four rates at both resolutions.
const tlcam::FrameRatePair kPairs[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}};

// Built on the first call from kPairs, which lists all eight resolution and rate pairs. The same
// object is handed to the base constructor of every engine instance.
const tlcam::FrameRateRules& Rates() {
  static const tlcam::FrameRateRules kRates(kPairs);
  return kRates;
}

// The shared video row is not used here: the video page asks the engine, which knows the
// firmware. This answers as the older firmware does.
int OlderDefaultQuality(int nResolution, int nFrameRate, int nCodecIndex) {
  // Codec index 2 is passed as codec 1 and any other index as 0, always with firmware 0. A text
  // that does not start with digits gives 0.
  return _wtoi(ra32s::DefaultQualityText(nResolution, nFrameRate, nCodecIndex == 2 ? 1 : 0, 0));
}

CString ItemText(const CWnd* pPage, int nId) {
  CString str;
  pPage->GetDlgItemText(nId, str);
  return str;
}

template <size_t N>
void EnableIds(CWnd* pPage, const int (&ids)[N], bool bEnable) {
  // Ids without a control on the page are skipped, so a list may name controls that a page lacks.
  for (int nId : ids)
    if (HWND h = ::GetDlgItem(pPage->m_hWnd, nId)) ::EnableWindow(h, bEnable);
}

template <size_t N>
void ShowIds(CWnd* pPage, const int (&ids)[N], bool bShow) {
  for (int nId : ids)
    if (HWND h = ::GetDlgItem(pPage->m_hWnd, nId)) ::ShowWindow(h, bShow ? SW_SHOW : SW_HIDE);
}

}  // namespace

// Hands the base the shared rate rules and the older-firmware quality function. The engine's own
// DefaultQualityText uses the real firmware instead.
CMySettingsRa32S::CMySettingsRa32S() : CTlcamVideoEngine(L"CMySettingsRa32S", Rates(), &OlderDefaultQuality) {}

void CMySettingsRa32S::SetPage(int nSlot, CWnd* pPage) {
  // Maps each slot to the member that keeps its page; StoreSlotPage picks the entry for nSlot.
  static const PageSlotEntry<CMySettingsRa32S> kSlots[] = {
      {SLOT_BASIC, StorePageAs<&CMySettingsRa32S::m_pBasicPage>},
      {SLOT_VIDEO, StorePageAs<&CMySettingsRa32S::m_pVideoPage>},
      {SLOT_PHOTO, StorePageAs<&CMySettingsRa32S::m_pPhotoPage>},
      {SLOT_ADVANCED, StorePageAs<&CMySettingsRa32S::m_pAdvancedPage>},
  };
  StoreSlotPage(kSlots, *this, nSlot, pPage);
}

// Profile to pages

void CMySettingsRa32S::SetScreenDataFromProfile(const ProfileRecord* pProfile) {
  // A null profile changes nothing, not even the remembered one.
  if (!pProfile) return;
  // Recorded before it is shown. EnableDisableFields calls ShowProfile directly, so a profile that
  // the rules show again is not recorded.
  RememberShown(*pProfile);
  ShowProfile(*pProfile);
}

void CMySettingsRa32S::ShowProfile(const ProfileRecord& p) {
  if (IsWindowPage(m_pBasicPage)) tlcam::ShowRows(m_pBasicPage, kBasicRows, p);
  if (IsWindowPage(m_pPhotoPage)) tlcam::ShowRows(m_pPhotoPage, kPhotoRows, p);
  // ShowVideo checks the video page's window itself.
  ShowVideo(p);
  if (IsWindowPage(m_pAdvancedPage)) {
    ShowImagePage(m_pAdvancedPage, p);
    m_pAdvancedPage->ShowScrollValues(nullptr);
  }
}

void CMySettingsRa32S::ShowVideo(const ProfileRecord& p) {
  if (!IsWindowPage(m_pVideoPage)) return;
  // The range is set first, before the radios and the quality text are written.
  m_pVideoPage->SetQualityRange();
  tlcam::ShowRows(m_pVideoPage, kVideoRows, p);
  ShowQuality(p);
}

void CMySettingsRa32S::ShowQuality(const ProfileRecord& p) {
  CDlgRa32SFrameVid1* pPage = m_pVideoPage;
  const CString strNow = ItemText(pPage, IDC_R32_QUALITY_EDIT);
  // A non-zero value is an explicit quality. Zero means the camera default for the shown
  // resolution, rate and codec.
  if (p.VideoQuality1 != 0) {
    if (pPage->IsChecked(IDC_R32_QUALITY_DEFAULT) == BST_CHECKED) {
      pPage->CheckDlgButton(IDC_R32_QUALITY_DEFAULT, BST_UNCHECKED);
      // Slider and edit are unlocked also when the text below stays the same.
      pPage->EnableDisable();
    }
    CString strText;
    // A value outside 1..MaxVideoQuality() leaves strText empty, which clears the edit. Example:
    // with a maximum of 30, a quality of 45 clears the edit, and ReadVideo later leaves the
    // profile's value as it was.
    if (p.VideoQuality1 >= 1 && p.VideoQuality1 <= MaxVideoQuality()) strText.Format(L"%d", p.VideoQuality1);
    // Written only when it differs from what the edit already shows.
    if (strText != strNow) pPage->SetDlgItemText(IDC_R32_QUALITY_EDIT, strText);
    return;
  }
  // The default text comes from the real firmware, unlike OlderDefaultQuality.
  const CString strText = DefaultQualityText(p);
  CString strLog;
  strLog.Format(L"SetScreenDataFromProfile() %s / %s", strNow.GetString(), strText.GetString());
  Log(strLog);
  if (strText != strNow) {
    Log(L"SetScreenDataFromProfile() s1 != s");
    pPage->SetDlgItemText(IDC_R32_QUALITY_EDIT, strText);
  }
  // The box is checked after the text is set. EnableDisable then runs, so the slider and edit
  // follow the box in both branches.
  if (pPage->IsChecked(IDC_R32_QUALITY_DEFAULT) != BST_CHECKED)
    pPage->CheckDlgButton(IDC_R32_QUALITY_DEFAULT, BST_CHECKED);
  pPage->EnableDisable();
}

// Pages to profile

void CMySettingsRa32S::GetScreenDataFromProfile(ProfileRecord* pProfile) {
  if (!pProfile) return;
  ProfileRecord& p = *pProfile;
  if (IsWindowPage(m_pBasicPage)) tlcam::ReadRows(m_pBasicPage, kBasicRows, p);
  if (IsWindowPage(m_pPhotoPage)) tlcam::ReadRows(m_pPhotoPage, kPhotoRows, p);
  // ReadVideo checks the video page's window itself.
  ReadVideo(p);
  if (IsWindowPage(m_pAdvancedPage)) ReadImagePage(m_pAdvancedPage, p);
}

void CMySettingsRa32S::ReadVideo(ProfileRecord& p) {
  CDlgRa32SFrameVid1* pPage = m_pVideoPage;
  if (!IsWindowPage(pPage)) return;
  tlcam::ReadRows(pPage, kVideoRows, p);
  // A checked default box stores 0, which ShowQuality turns back into the camera default text.
  if (pPage->IsChecked(IDC_R32_QUALITY_DEFAULT) == BST_CHECKED) {
    p.VideoQuality1 = 0;
    return;
  }
  // Text without leading digits reads as 0; a number outside the range leaves the field.
  const int n = _wtoi(ItemText(pPage, IDC_R32_QUALITY_EDIT));
  // Example: "12 Mbps" reads as 12 and is stored when the maximum is at least 12. Texts such as
  // "0", "-3" or an empty edit leave the field untouched.
  if (n >= 1 && n <= MaxVideoQuality()) p.VideoQuality1 = n;
}

// Rules

void CMySettingsRa32S::EnableDisableFields() {
  // The scratch starts as the profile last shown, so a field no control holds keeps it.
  ProfileRecord l;
  // StartRules decides whether a pass runs and seeds l. When it answers false, no page changes.
  if (!StartRules(m_pBasicPage, &l)) return;
  GetScreenDataFromProfile(&l);
  Log(L"EnableDisableFields -> SetScreenDataFromProfile");
  // Reading and then showing again puts the pages in the form ShowProfile writes, before
  // ApplyRules changes what is enabled or shown.
  ShowProfile(l);
  Log(L"EnableDisableFields -> SetScreenDataFromProfile -> return");
  ApplyRules(l);
}

void CMySettingsRa32S::ApplyRules(const ProfileRecord& l) {
  // Layout 2 shows the power-button and file-type groups; the power-on group is hidden under both
  // layouts.
  const bool bLayout2 = GetRecordVersion() == 2;
  // A MotionDetect value of 1 or more enables the sensitivity and timeout buttons; their captions
  // are not in the list.
  EnableIds(m_pBasicPage, kMotionOptions, l.MotionDetect >= 1);
  ShowIds(m_pBasicPage, kPowerOnGroup, false);
  ShowIds(m_pBasicPage, kPowerButtonGroup, bLayout2);
  if (IsWindowPage(m_pVideoPage)) ShowIds(m_pVideoPage, kFileTypeGroup, bLayout2);
  if (IsWindowPage(m_pAdvancedPage)) m_pAdvancedPage->ShowOriginalWBValues();
}

void CMySettingsRa32S::EnableAllFields(BOOL bEnable, BOOL bResetFocus) {
  if (bResetFocus) m_hLastFocus = nullptr;
  CWnd* pages[] = {m_pBasicPage, m_pVideoPage, m_pPhotoPage, m_pAdvancedPage};
  // Every page is enabled or disabled as a whole first.
  for (CWnd* pPage : pages) EnablePageChildren(pPage, bEnable);
  // After a blanket enable, the rules pass disables and hides again whatever the current values
  // exclude.
  if (bEnable) EnableDisableFields();
}

// Camera

int CMySettingsRa32S::ReadFromCamera(const wchar_t* pszDrive, ProfileRecord* pProfile) {
  // Both buffers are cleared, so neither keeps words from an earlier read or write.
  std::fill(std::begin(m_paramsV1), std::end(m_paramsV1), 0);
  std::fill(std::begin(m_paramsV2), std::end(m_paramsV2), 0);
  const CamRecordVersion v = GetRecordVersion();
  // The layout decides the buffer, its word count and the version passed to Ra32SParamsToProfile.
  return ReadRecord(pszDrive, Record(v), Ra32SWordCount(v), pProfile, &Ra32SParamsToProfile, v);
}

int CMySettingsRa32S::WriteToCamera(const wchar_t* pszDrive, int, const ProfileRecord* pProfile, CString* pMismatch) {
  // A null profile writes nothing and returns 0.
  if (!pProfile) return 0;
  const CamRecordVersion v = GetRecordVersion();
  return WriteRecord(pszDrive, Record(v), Ra32SWordCount(v), *pProfile, &Ra32SProfileToParams, v, pMismatch);
}

int CMySettingsRa32S::LogParamCompare(int nVersion, const INT32* pRead, CString* pMismatch) const {
  // Any version other than 2 compares against the first-layout buffer, using that version's word
  // count.
  const INT32* pWritten = nVersion == 2 ? m_paramsV2 : m_paramsV1;
  return CompareRecordWords(pWritten, pRead, Ra32SWordCount(nVersion), pMismatch);
}
