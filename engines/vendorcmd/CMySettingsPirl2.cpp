#include "engines/vendorcmd/CMySettingsPirl2.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "pages_ids.h"
#include "ui/pages/second/CDlgPirl2Frame1.h"
#include "ui/pages/second/CDlgPirl2FrameAdv.h"
#include "ui/pages/second/CDlgPirl2FramePhoto.h"
#include "ui/pages/second/CDlgPirl2FrameVid1.h"

namespace {

using P = ProfileRecord;

// One radio group: the value each button stands for (in the order they are read back), the
// button shown for any other value, and the value read when none is checked.
struct RadioRow {
  int P::*field;   // the field, or that of video mode 1
  int P::*field2;  // the field of video mode 2 on video rows
  std::vector<std::pair<int, int>> choices;
  int nShowDefault;
  int nReadDefault;
};

// clang-format off
const RadioRow kBasicRows[] = {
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
const RadioRow kVideoRows[] = {
  {&P::AudioVolume1, &P::AudioVolume2, {{1, IDC_P2_AUDIO_LOW}, {2, IDC_P2_AUDIO_MEDIUM}, {3, IDC_P2_AUDIO_HIGH}, {0, IDC_P2_AUDIO_OFF}}, IDC_P2_AUDIO_OFF, 0},
  {&P::TimeStamp1, &P::TimeStamp2, {{0, IDC_P2_VIDSTAMP_OFF}, {1, IDC_P2_VIDSTAMP_ON}}, IDC_P2_VIDSTAMP_ON, 1},
  {&P::VideoResolution1, &P::VideoResolution2, {{2, IDC_P2_RES_1440}, {1, IDC_P2_RES_720}, {0, IDC_P2_RES_1080}}, IDC_P2_RES_1080, 0},
  {&P::VideoFrameRate1, &P::VideoFrameRate2, {{5, IDC_P2_FPS_120}, {4, IDC_P2_FPS_100}, {1, IDC_P2_FPS_60}, {3, IDC_P2_FPS_50}, {0, IDC_P2_FPS_30}, {2, IDC_P2_FPS_25}}, IDC_P2_FPS_30, 0},
  {&P::VideoTimeLapse1, &P::VideoTimeLapse2, {{1, IDC_P2_TL_1S}, {2, IDC_P2_TL_5S}, {3, IDC_P2_TL_10S}, {4, IDC_P2_TL_30S}, {5, IDC_P2_TL_1M}, {6, IDC_P2_TL_5M}, {7, IDC_P2_TL_10M}, {8, IDC_P2_TL_30M}, {9, IDC_P2_TL_60M}, {0, IDC_P2_TL_OFF}}, IDC_P2_TL_OFF, 0},
  {&P::VideoCodec1, &P::VideoCodec2, {{0, IDC_P2_CODEC_H264}, {1, IDC_P2_CODEC_H265}}, IDC_P2_CODEC_H265, 1},
  {&P::VideoFormat1, &P::VideoFormat2, {{1, IDC_P2_FILETYPE_MP4}, {0, IDC_P2_FILETYPE_MOV}}, IDC_P2_FILETYPE_MOV, 0},
  {&P::LoopRecord1, &P::LoopRecord2, {{1, IDC_P2_LOOP_ON}, {0, IDC_P2_LOOP_OFF}}, IDC_P2_LOOP_OFF, 0},
};
const RadioRow kPhotoRows[] = {
  {&P::PhotoStamp, nullptr, {{1, IDC_P2_PHOTOSTAMP_ON}, {0, IDC_P2_PHOTOSTAMP_OFF}}, IDC_P2_PHOTOSTAMP_OFF, 0},
  {&P::PhotoSize, nullptr, {{2, IDC_P2_PHOTOSIZE_1440}, {1, IDC_P2_PHOTOSIZE_720}, {0, IDC_P2_PHOTOSIZE_1080}}, IDC_P2_PHOTOSIZE_1080, 0},
};
const RadioRow kMeteringRow =
  {&P::Video1_AE_Metering, nullptr, {{1, IDC_P2_METERING_CENTER}, {2, IDC_P2_METERING_UPPER}, {3, IDC_P2_METERING_BOTTOM}, {0, IDC_P2_METERING_MULTI}}, IDC_P2_METERING_MULTI, 0};

// Clip lengths: the choices of every firmware, then those from 1.00.18 on.
const std::vector<std::pair<int, int>> kClipChoices = {{0, IDC_P2_CLIP_3M}, {1, IDC_P2_CLIP_5M}, {2, IDC_P2_CLIP_10M}, {3, IDC_P2_CLIP_MAX}};
const std::vector<std::pair<int, int>> kShortClipChoices = {{4, IDC_P2_CLIP_30S}, {5, IDC_P2_CLIP_1M}};
const int kAllClips[] = {IDC_P2_CLIP_30S, IDC_P2_CLIP_1M, IDC_P2_CLIP_3M, IDC_P2_CLIP_5M, IDC_P2_CLIP_10M, IDC_P2_CLIP_MAX};

// A slider, its field, its range and what stands for a value outside it.
struct SliderRow {
  int nSlider;
  int P::*field;
  int nMax;
  int nOutside;
};
const SliderRow kSliders[] = {
  {IDC_P2_SHARP_SLIDER, &P::ImgSharpness, 200, 100},
  {IDC_P2_EXPO_SLIDER, &P::ImgExposure, 32, 16},
  {IDC_P2_SATUR_SLIDER, &P::ImgSaturation, 200, 100},
  {IDC_P2_CONTRAST_SLIDER, &P::ImgContrast, 200, 100},
  {IDC_P2_COLOR_SLIDER, &P::ImgColorSetting, 8, 0},
  {IDC_P2_WB_SLIDER, &P::ImgWhiteBal, 7, 0},
};
// clang-format on

// Gains of custom sets 1 to 3, red, green, blue each.
int P::*const kGains[3][3] = {{&P::ImgWhiteBalRed1, &P::ImgWhiteBalGreen1, &P::ImgWhiteBalBlue1},
                              {&P::ImgWhiteBalRed2, &P::ImgWhiteBalGreen2, &P::ImgWhiteBalBlue2},
                              {&P::ImgWhiteBalRed3, &P::ImgWhiteBalGreen3, &P::ImgWhiteBalBlue3}};

// Frame-rate radios by frame-rate code.
const int kFpsButtons[pirl2::kFrameRateCount] = {IDC_P2_FPS_30, IDC_P2_FPS_60,  IDC_P2_FPS_25,
                                                 IDC_P2_FPS_50, IDC_P2_FPS_100, IDC_P2_FPS_120};
const int kMotionOptions[] = {IDC_P2_MOTIONSENS_HIGH, IDC_P2_MOTIONSENS_NORMAL, IDC_P2_MOTIONSENS_LOW,
                              IDC_P2_MOTIONTIME_5S,   IDC_P2_MOTIONTIME_15S,    IDC_P2_MOTIONTIME_30S,
                              IDC_P2_MOTIONTIME_60S};
const int kMeteringGroup[] = {IDC_P2_METERING_CAPTION, IDC_P2_METERING_MULTI, IDC_P2_METERING_CENTER,
                              IDC_P2_METERING_UPPER, IDC_P2_METERING_BOTTOM};
constexpr INT64 kMeteringFirmware = 1000012;
constexpr int kMinRate = 1;
constexpr int kMaxRate = 32;

bool IsWindowPage(const CWnd* p) { return p && p->m_hWnd && ::IsWindow(p->m_hWnd); }

int ShownButton(const std::vector<std::pair<int, int>>& choices, int nValue, int nDefault) {
  for (const auto& c : choices)
    if (c.first == nValue) return c.second;
  return nDefault;
}

int ReadChoice(const CTrackedPage* pPage, const std::vector<std::pair<int, int>>& choices, int nDefault) {
  for (const auto& c : choices)
    if (pPage->IsChecked(c.second)) return c.first;
  return nDefault;
}

std::vector<int> Buttons(const std::vector<std::pair<int, int>>& choices) {
  std::vector<int> ids;
  for (const auto& c : choices) ids.push_back(c.second);
  return ids;
}

void ShowRow(CTrackedPage* pPage, const RadioRow& r, int nValue) {
  pPage->CheckOne(Buttons(r.choices), ShownButton(r.choices, nValue, r.nShowDefault));
}

CString Number(int n) {
  CString s;
  s.Format(L"%d", n);
  return s;
}

int Clamped(int nValue, int nMax, int nOutside) { return nValue >= 0 && nValue <= nMax ? nValue : nOutside; }

}  // namespace

CMySettingsPirl2::CMySettingsPirl2() : CVendorCmdFrame(CamFamily::Tlcam) {}

void CMySettingsPirl2::SetPage(int nSlot, CWnd* pPage) {
  switch (nSlot) {
    case SLOT_BASIC:
      m_pBasicPage = dynamic_cast<CDlgPirl2Frame1*>(pPage);
      break;
    case SLOT_VIDEO1:
      m_pVideo1Page = dynamic_cast<CDlgPirl2FrameVid1*>(pPage);
      break;
    case SLOT_VIDEO2:
      m_pVideo2Page = dynamic_cast<CDlgPirl2FrameVid1*>(pPage);
      break;
    case SLOT_PHOTO:
      m_pPhotoPage = dynamic_cast<CDlgPirl2FramePhoto*>(pPage);
      break;
    case SLOT_ADVANCED:
      m_pAdvancedPage = dynamic_cast<CDlgPirl2FrameAdv*>(pPage);
      break;
  }
}

// Profile to pages

void CMySettingsPirl2::SetScreenDataFromProfile(const ProfileRecord* pProfile) {
  if (!pProfile) return;
  CopyProfile(pProfile, &m_lastShown);
  m_nLastRes1 = pProfile->VideoResolution1;
  m_nLastRes2 = pProfile->VideoResolution2;
  ShowProfile(*pProfile);
}

void CMySettingsPirl2::ShowProfile(const ProfileRecord& p) {
  if (IsWindowPage(m_pBasicPage))
    for (const RadioRow& r : kBasicRows) ShowRow(m_pBasicPage, r, p.*r.field);
  for (int nMode = 1; nMode <= 2; ++nMode) ShowVideoPage(nMode, p);
  if (IsWindowPage(m_pPhotoPage))
    for (const RadioRow& r : kPhotoRows) ShowRow(m_pPhotoPage, r, p.*r.field);
  ShowAdvanced(p);
}

void CMySettingsPirl2::ShowVideoPage(int nMode, const ProfileRecord& p) {
  CDlgPirl2FrameVid1* pPage = VideoPage(nMode);
  if (!IsWindowPage(pPage)) return;
  pPage->SetQualityRange();
  for (const RadioRow& r : kVideoRows) ShowRow(pPage, r, p.*(nMode == 1 ? r.field : r.field2));
  std::vector<std::pair<int, int>> clips = kClipChoices;
  if (Firmware() >= kPirl2ShortClipFirmware)
    clips.insert(clips.end(), kShortClipChoices.begin(), kShortClipChoices.end());
  pPage->CheckOne(kAllClips, ShownButton(clips, nMode == 1 ? p.VideoLength1 : p.VideoLength2, IDC_P2_CLIP_3M));
  ShowQuality(nMode, p);
}

void CMySettingsPirl2::ShowQuality(int nMode, const ProfileRecord& p) {
  CDlgPirl2FrameVid1* pPage = VideoPage(nMode);
  const bool b1 = nMode == 1;
  const int nQuality = b1 ? p.VideoQuality1 : p.VideoQuality2;
  const CString strNow = pPage->ItemText(IDC_P2_QUALITY_EDIT);
  if (nQuality != 0) {
    if (pPage->IsChecked(IDC_P2_QUALITY_DEFAULT)) {
      pPage->CheckDlgButton(IDC_P2_QUALITY_DEFAULT, BST_UNCHECKED);
      // Slider and edit are unlocked also when the text below stays the same.
      pPage->EnableDisable();
    }
    const CString strText = nQuality >= kMinRate && nQuality <= kMaxRate ? Number(nQuality) : CString();
    if (strText != strNow) pPage->SetDlgItemText(IDC_P2_QUALITY_EDIT, strText);
    return;
  }
  const int nCodec = (b1 ? p.VideoCodec1 : p.VideoCodec2) == 1 ? 2 : 1;
  const CString strText = Number(GetDefaultVideoQuality(b1 ? p.VideoResolution1 : p.VideoResolution2,
                                                        b1 ? p.VideoFrameRate1 : p.VideoFrameRate2, nCodec));
  CString strLog;
  strLog.Format(L"CMySettingsPirl2::SetScreenDataFromProfile() %s / %s", strNow.GetString(), strText.GetString());
  WriteDebugLine(strLog);
  if (strText != strNow) {
    WriteDebugLine(L"CMySettingsPirl2::SetScreenDataFromProfile() s1 != s");
    pPage->SetDlgItemText(IDC_P2_QUALITY_EDIT, strText);
  }
  if (!pPage->IsChecked(IDC_P2_QUALITY_DEFAULT)) pPage->CheckDlgButton(IDC_P2_QUALITY_DEFAULT, BST_CHECKED);
  pPage->EnableDisable();
}

void CMySettingsPirl2::ShowAdvanced(const ProfileRecord& p) {
  CDlgPirl2FrameAdv* pPage = m_pAdvancedPage;
  if (!IsWindowPage(pPage)) return;
  for (const SliderRow& s : kSliders) pPage->SetSliderPos(s.nSlider, Clamped(p.*s.field, s.nMax, s.nOutside));
  for (int nSet = 1; nSet <= 3; ++nSet)
    for (int c = 0; c < 3; ++c) {
      CWnd& edit = pPage->m_editCustomGain[CPirl2WBFrame::CustomIndex(c, nSet)];
      if (edit.m_hWnd) edit.SetWindowText(Number(p.*kGains[nSet - 1][c]));
    }
  pPage->CheckDlgButton(IDC_P2_LOCK_EXPOSURE, p.AEAWBLock == 1 || p.AEAWBLock == 2 ? BST_CHECKED : BST_UNCHECKED);
  pPage->CheckDlgButton(IDC_P2_LOCK_WB, p.AEAWBLock == 1 || p.AEAWBLock == 3 ? BST_CHECKED : BST_UNCHECKED);
  ShowRow(pPage, kMeteringRow, p.Video1_AE_Metering);
  pPage->ShowScrollValues(nullptr);
}

// Pages to profile

void CMySettingsPirl2::GetScreenDataFromProfile(ProfileRecord* pProfile) {
  if (!pProfile) return;
  ProfileRecord& p = *pProfile;
  if (IsWindowPage(m_pBasicPage))
    for (const RadioRow& r : kBasicRows) p.*r.field = ReadChoice(m_pBasicPage, r.choices, r.nReadDefault);
  for (int nMode = 1; nMode <= 2; ++nMode) ReadVideoPage(nMode, p);
  if (IsWindowPage(m_pPhotoPage))
    for (const RadioRow& r : kPhotoRows) p.*r.field = ReadChoice(m_pPhotoPage, r.choices, r.nReadDefault);
  ReadAdvanced(p);
}

void CMySettingsPirl2::ReadVideoPage(int nMode, ProfileRecord& p) {
  CDlgPirl2FrameVid1* pPage = VideoPage(nMode);
  if (!IsWindowPage(pPage)) return;
  const bool b1 = nMode == 1;
  for (const RadioRow& r : kVideoRows) p.*(b1 ? r.field : r.field2) = ReadChoice(pPage, r.choices, r.nReadDefault);
  std::vector<std::pair<int, int>> clips = kClipChoices;
  if (Firmware() >= kPirl2ShortClipFirmware)
    clips.insert(clips.end(), kShortClipChoices.begin(), kShortClipChoices.end());
  (b1 ? p.VideoLength1 : p.VideoLength2) = ReadChoice(pPage, clips, 0);
  int& nQuality = b1 ? p.VideoQuality1 : p.VideoQuality2;
  if (pPage->IsChecked(IDC_P2_QUALITY_DEFAULT)) {
    nQuality = 0;
  } else {
    const CString strText = pPage->ItemText(IDC_P2_QUALITY_EDIT);
    wchar_t* pEnd = nullptr;
    const long n = wcstol(strText, &pEnd, 10);
    // Any other text leaves the field as it was.
    if (!strText.IsEmpty() && pEnd && *pEnd == 0 && n >= kMinRate && n <= kMaxRate) nQuality = static_cast<int>(n);
  }
}

void CMySettingsPirl2::ReadAdvanced(ProfileRecord& p) {
  CDlgPirl2FrameAdv* pPage = m_pAdvancedPage;
  if (!IsWindowPage(pPage)) return;
  for (const SliderRow& s : kSliders) p.*s.field = Clamped(pPage->SliderPos(s.nSlider), s.nMax, s.nOutside);
  for (int nSet = 1; nSet <= 3; ++nSet)
    for (int c = 0; c < 3; ++c) {
      const CWnd& edit = pPage->m_editCustomGain[CPirl2WBFrame::CustomIndex(c, nSet)];
      if (edit.m_hWnd) p.*kGains[nSet - 1][c] = static_cast<int>(wcstol(edit.GetWindowText(), nullptr, 10));
    }
  const bool bExposure = pPage->IsChecked(IDC_P2_LOCK_EXPOSURE);
  const bool bWhite = pPage->IsChecked(IDC_P2_LOCK_WB);
  p.AEAWBLock = bExposure && bWhite ? 1 : bExposure ? 2 : bWhite ? 3 : 0;
  p.Video1_AE_Metering = ReadChoice(pPage, kMeteringRow.choices, kMeteringRow.nReadDefault);
}

// Rules

int CMySettingsPirl2::SetFpsForResolution(int nMode, int nResolution, int nFrameRate) {
  if (nResolution < 0 || nFrameRate < 0) return -1;
  auto& list = nMode == 1 ? m_aFpsByRes1 : m_aFpsByRes2;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].first == nResolution) {
      list[i].second = nFrameRate;
      return static_cast<int>(i);
    }
  list.emplace_back(nResolution, nFrameRate);
  return static_cast<int>(list.size()) - 1;
}

int CMySettingsPirl2::RememberedFps(int nMode, int nResolution) const {
  for (const auto& pair : nMode == 1 ? m_aFpsByRes1 : m_aFpsByRes2)
    if (pair.first == nResolution) return pair.second;
  return -1;
}

void CMySettingsPirl2::ApplyFrameRateRule(int nMode, ProfileRecord& l) {
  int& nLast = nMode == 1 ? m_nLastRes1 : m_nLastRes2;
  const int r = nMode == 1 ? l.VideoResolution1 : l.VideoResolution2;
  int f = nMode == 1 ? l.VideoFrameRate1 : l.VideoFrameRate2;
  const bool bNewRes = r >= 0 && r != nLast;
  const int nRemembered = RememberedFps(nMode, r);
  if (bNewRes && nRemembered >= 0) f = nRemembered;
  if (!pirl2::IsAllowedPair(r, f)) {
    const int nCandidate = nRemembered >= 0 ? nRemembered : pirl2::StandardFrameRate(r);
    f = bNewRes && nCandidate >= 0 && pirl2::IsAllowedPair(r, nCandidate) ? nCandidate : pirl2::StandardFrameRate(r);
  }
  nLast = r;
  SetFpsForResolution(nMode, r, f);
  (nMode == 1 ? l.VideoFrameRate1 : l.VideoFrameRate2) = f;
}

void CMySettingsPirl2::EnableDisableFields() {
  WriteDebugLine(L"CMySettingsPirl2::EnableDisableFields #1()");
  if (!m_pCameraInfo) return;
  WriteDebugLine(L"CMySettingsPirl2::EnableDisableFields #2()");
  if (!m_pBasicPage) return;
  WriteDebugLine(L"CMySettingsPirl2::EnableDisableFields #3()");
  if (!IsWindowPage(m_pBasicPage)) return;
  WriteDebugLine(L"CMySettingsPirl2::EnableDisableFields #4()");
  if (m_pCameraInfo->nCameraType == 0) return;
  WriteDebugLine(L"CMySettingsPirl2::EnableDisableFields #5()");
  m_hLastFocus = ::GetFocus();
  WriteDebugLine(L"CMySettingsPirl2::EnableDisableFields -> GetScreenDataFromProfile");
  ProfileRecord l;
  CopyProfile(&m_lastShown, &l);
  GetScreenDataFromProfile(&l);
  const INT64 f = Firmware();
  const bool bShortClips = f >= kPirl2ShortClipFirmware;
  const bool bMotion = l.MotionDetect >= 1;
  const bool bMetering = f >= kMeteringFirmware;
  ApplyFrameRateRule(1, l);
  ApplyFrameRateRule(2, l);
  WriteDebugLine(L"CMySettingsPirl2::EnableDisableFields -> SetScreenDataFromProfile");
  ShowProfile(l);
  WriteDebugLine(L"CMySettingsPirl2::EnableDisableFields -> SetScreenDataFromProfile -> return");
  ApplyEnables(bShortClips, bMotion, bMetering, l);
}

void CMySettingsPirl2::ApplyEnables(bool bShortClips, bool bMotion, bool bMetering, const ProfileRecord& l) {
  if (IsWindowPage(m_pBasicPage)) m_pBasicPage->EnableIds(kMotionOptions, bMotion);
  for (int nMode = 1; nMode <= 2; ++nMode) {
    CDlgPirl2FrameVid1* pPage = VideoPage(nMode);
    if (!IsWindowPage(pPage)) continue;
    const int r = nMode == 1 ? l.VideoResolution1 : l.VideoResolution2;
    for (int nRate = 0; nRate < pirl2::kFrameRateCount; ++nRate)
      pPage->EnableIds({kFpsButtons[nRate]}, pirl2::IsFrameRateEnabled(r, nRate));
    pPage->EnableIds({IDC_P2_CLIP_30S, IDC_P2_CLIP_1M}, bShortClips);
  }
  if (IsWindowPage(m_pAdvancedPage)) {
    m_pAdvancedPage->EnableIds(kMeteringGroup, bMetering);
    m_pAdvancedPage->ShowOriginalWBValues();
  }
}

void CMySettingsPirl2::EnableAllFields(BOOL bEnable, BOOL bResetFocus) {
  if (bResetFocus) m_hLastFocus = nullptr;
  CWnd* pages[] = {m_pBasicPage, m_pVideo1Page, m_pVideo2Page, m_pPhotoPage, m_pAdvancedPage};
  for (CWnd* pPage : pages) EnablePageChildren(pPage, bEnable);
  if (bEnable) EnableDisableFields();
}

// Camera

int CMySettingsPirl2::ReadFromCamera(const wchar_t* pszDrive, ProfileRecord* pProfile) {
  std::fill(std::begin(m_paramsV1), std::end(m_paramsV1), 0);
  std::fill(std::begin(m_paramsV2), std::end(m_paramsV2), 0);
  const CamRecordVersion v = GetRecordVersion();
  if (ReadCameraRecord(pszDrive, Record(v), Pirl2WordCount(v) * sizeof(INT32)) != 1) return 0;
  if (pProfile) Pirl2ParamsToProfile(v, Record(v), pProfile);
  return 1;
}

int CMySettingsPirl2::WriteToCamera(const wchar_t* pszDrive, int, const ProfileRecord* pProfile, CString* pMismatch) {
  if (!pProfile) return 0;
  const CamRecordVersion v = GetRecordVersion();
  std::vector<BYTE> readBack;
  const int nResult = WriteCameraRecord(
      pszDrive, pProfile->TimeSync,
      [&] {
        INT32* pRecord = Record(v);
        pRecord[0] = static_cast<INT32>(CAM_PARAM_MAGIC);
        Pirl2ProfileToParams(v, *pProfile, pRecord);
        return CamRecordImage{pRecord, static_cast<DWORD>(Pirl2WordCount(v) * sizeof(INT32))};
      },
      readBack);
  if (readBack.empty()) return nResult;
  std::vector<INT32> words(Pirl2WordCount(v), 0);
  memcpy(words.data(), readBack.data(), std::min(readBack.size(), words.size() * sizeof(INT32)));
  const int nCompare = LogParamCompare(v, words.data(), pMismatch);
  return nResult == 1 ? nCompare : 0;
}

int CMySettingsPirl2::LogParamCompare(int nVersion, const INT32* pRead, CString* pMismatch) const {
  const INT32* pWritten = nVersion == 2 ? m_paramsV2 : m_paramsV1;
  return CompareRecordWords(pWritten, pRead, Pirl2WordCount(nVersion), pMismatch);
}
