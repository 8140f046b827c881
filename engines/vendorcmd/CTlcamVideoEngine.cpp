/*
 * Base for the tlcam video engines. It holds the table helpers in tlcam that check radio buttons
 * from profile values and read them back, the video pages' common rows plus each camera's picture
 * rows, the quality edit with its default box, the image sliders and white-balance gains, a
 * remembered frame rate per resolution, and record reads and writes with a read-back compare. A
 * derived engine passes its name, frame-rate rules, default-quality function and picture rows. It
 * calls ShowVideoPage and ReadVideoPage per mode, StartRules at the start of a rules pass, and
 * ReadRecord and WriteRecord with its layout's conversion functions. BeforeRecordWrite is the hook
 * that runs once the record is filled.
 */
#include "engines/vendorcmd/CTlcamVideoEngine.h"

#include <algorithm>
#include <cstring>

#include "pages_ids.h"
#include "pages/pirl2/CDlgPirl2FrameVid1.h"
#include "pages/frames/CPirl2WBFrame.h"

namespace {

using P = ProfileRecord;
using tlcam::RadioRow;

// clang-format off
const std::vector<RadioRow> kVideoRows = {
  {&P::AudioVolume1, &P::AudioVolume2, {{1, IDC_P2_AUDIO_LOW}, {2, IDC_P2_AUDIO_MEDIUM}, {3, IDC_P2_AUDIO_HIGH}, {0, IDC_P2_AUDIO_OFF}}, IDC_P2_AUDIO_OFF, 0},
  {&P::TimeStamp1, &P::TimeStamp2, {{0, IDC_P2_VIDSTAMP_OFF}, {1, IDC_P2_VIDSTAMP_ON}}, IDC_P2_VIDSTAMP_ON, 1},
  {&P::VideoTimeLapse1, &P::VideoTimeLapse2, {{1, IDC_P2_TL_1S}, {2, IDC_P2_TL_5S}, {3, IDC_P2_TL_10S}, {4, IDC_P2_TL_30S}, {5, IDC_P2_TL_1M}, {6, IDC_P2_TL_5M}, {7, IDC_P2_TL_10M}, {8, IDC_P2_TL_30M}, {9, IDC_P2_TL_60M}, {0, IDC_P2_TL_OFF}}, IDC_P2_TL_OFF, 0},
  {&P::VideoCodec1, &P::VideoCodec2, {{0, IDC_P2_CODEC_H264}, {1, IDC_P2_CODEC_H265}}, IDC_P2_CODEC_H265, 1},
  {&P::VideoFormat1, &P::VideoFormat2, {{0, IDC_P2_FILETYPE_MOV}, {1, IDC_P2_FILETYPE_MP4}}, IDC_P2_FILETYPE_MP4, 0},
  {&P::LoopRecord1, &P::LoopRecord2, {{1, IDC_P2_LOOP_ON}, {0, IDC_P2_LOOP_OFF}}, IDC_P2_LOOP_OFF, 0},
};
// Resolution and frame rate on the Pirl2's buttons.
const std::vector<RadioRow> kPirl2PictureRows = {
  {&P::VideoResolution1, &P::VideoResolution2, {{2, IDC_P2_RES_1440}, {1, IDC_P2_RES_720}, {0, IDC_P2_RES_1080}}, IDC_P2_RES_1080, 0},
  {&P::VideoFrameRate1, &P::VideoFrameRate2, {{5, IDC_P2_FPS_120}, {4, IDC_P2_FPS_100}, {1, IDC_P2_FPS_60}, {3, IDC_P2_FPS_50}, {0, IDC_P2_FPS_30}, {2, IDC_P2_FPS_25}}, IDC_P2_FPS_30, 0},
};

// A slider, its field, its range and what stands for a value outside it.
struct SliderRow {
  int nSlider;
  int P::*field;
  int nMax;
  int nOutside;
};
// A value from 0 to nMax is kept and any other value becomes nOutside, both when shown and when
// read; for example, an exposure of 40 shows at 16.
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
// Quality values from 1 to 32 are user values; 0 in the profile means the camera's default
// quality.
constexpr int kMinRate = 1;
constexpr int kMaxRate = 32;

CString Number(int n) {
  CString s;
  s.Format(L"%d", n);
  return s;
}

// For example, Clamped(250, 200, 100) gives 100, and Clamped(-1, 8, 0) gives 0.
int Clamped(int nValue, int nMax, int nOutside) { return nValue >= 0 && nValue <= nMax ? nValue : nOutside; }

}  // namespace

namespace tlcam {

// A page counts only if the object exists and has a handle that is still a live window; a
// destroyed page with a stale handle fails ::IsWindow.
bool IsWindowPage(const CWnd* p) { return p && p->m_hWnd && ::IsWindow(p->m_hWnd); }

// The first pair with a matching value wins, so a duplicate value maps to the button listed first.
int ShownButton(const std::vector<std::pair<int, int>>& choices, int nValue, int nDefault) {
  for (const auto& c : choices)
    if (c.first == nValue) return c.second;
  return nDefault;
}

// Buttons are tested in list order, so if two are checked, the first one listed gives the value.
int ReadChoice(const CWnd* pPage, const std::vector<std::pair<int, int>>& choices, int nDefault) {
  for (const auto& c : choices)
    if (pPage->IsDlgButtonChecked(c.second) == BST_CHECKED) return c.first;
  return nDefault;
}

std::vector<int> Buttons(const std::vector<std::pair<int, int>>& choices) {
  std::vector<int> ids;
  for (const auto& c : choices) ids.push_back(c.second);
  return ids;
}

void ShowRow(CWnd* pPage, const RadioRow& r, int nValue) {
  const int nCheck = ShownButton(r.choices, nValue, r.nShowDefault);
  // Every other button of the row is unchecked explicitly, so an earlier choice never stays
  // checked beside the new one.
  for (const auto& c : r.choices) pPage->CheckDlgButton(c.second, c.second == nCheck ? BST_CHECKED : BST_UNCHECKED);
}

void ShowRows(CWnd* pPage, const std::vector<RadioRow>& rows, const ProfileRecord& p, int nMode) {
  // Mode 1 uses field; any other mode uses field2.
  for (const RadioRow& r : rows) ShowRow(pPage, r, p.*(nMode == 1 ? r.field : r.field2));
}

void ReadRows(const CWnd* pPage, const std::vector<RadioRow>& rows, ProfileRecord& p, int nMode) {
  for (const RadioRow& r : rows) p.*(nMode == 1 ? r.field : r.field2) = ReadChoice(pPage, r.choices, r.nReadDefault);
}

}  // namespace tlcam

// A null picture-row table falls back to the Pirl2 resolution and frame-rate rows.
CTlcamVideoEngine::CTlcamVideoEngine(const wchar_t* pszName, const tlcam::FrameRateRules& rates,
                                     int (*pDefaultQuality)(int, int, int),
                                     const std::vector<tlcam::RadioRow>* pPictureRows)
    : CVendorCmdFrame(CamFamily::Tlcam),
      m_pszName(pszName),
      m_rates(rates),
      m_pDefaultQuality(pDefaultQuality),
      m_pictureRows(pPictureRows ? *pPictureRows : kPirl2PictureRows) {}

void CTlcamVideoEngine::Log(const wchar_t* pszWhat) const {
  CString s;
  s.Format(L"%s::%s", m_pszName, pszWhat);
  WriteDebugLine(s);
}

// The resolutions kept here let the frame-rate rule tell whether the user has just changed a
// resolution.
void CTlcamVideoEngine::RememberShown(const ProfileRecord& p) {
  CopyProfile(&p, &m_lastShown);
  m_nLastRes1 = p.VideoResolution1;
  m_nLastRes2 = p.VideoResolution2;
}

// Video pages

void CTlcamVideoEngine::ShowVideoPage(CDlgPirl2FrameVid1* pPage, int nMode, const ProfileRecord& p) {
  pPage->SetQualityRange();
  tlcam::ShowRows(pPage, kVideoRows, p, nMode);
  tlcam::ShowRows(pPage, m_pictureRows, p, nMode);
  ShowQuality(pPage, nMode, p);
}

void CTlcamVideoEngine::ShowQuality(CDlgPirl2FrameVid1* pPage, int nMode, const ProfileRecord& p) {
  const bool b1 = nMode == 1;
  const int nQuality = b1 ? p.VideoQuality1 : p.VideoQuality2;
  const CString strNow = pPage->ItemText(IDC_P2_QUALITY_EDIT);
  // A nonzero quality is the user's own value, so the default box is cleared. Text is shown only
  // for 1 to 32; any other nonzero value empties the edit.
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
  // A codec of 1 is passed on as codec number 2, and any other codec as 1; for example,
  // VideoCodec1 = 0 gives 1.
  const int nCodec = (b1 ? p.VideoCodec1 : p.VideoCodec2) == 1 ? 2 : 1;
  const CString strText = Number(m_pDefaultQuality(b1 ? p.VideoResolution1 : p.VideoResolution2,
                                                   b1 ? p.VideoFrameRate1 : p.VideoFrameRate2, nCodec));
  CString strLog;
  strLog.Format(L"SetScreenDataFromProfile() %s / %s", strNow.GetString(), strText.GetString());
  Log(strLog);
  if (strText != strNow) {
    Log(L"SetScreenDataFromProfile() s1 != s");
    pPage->SetDlgItemText(IDC_P2_QUALITY_EDIT, strText);
  }
  // The default box is checked before EnableDisable, so the page locks its slider and edit for the
  // default value.
  if (!pPage->IsChecked(IDC_P2_QUALITY_DEFAULT)) pPage->CheckDlgButton(IDC_P2_QUALITY_DEFAULT, BST_CHECKED);
  pPage->EnableDisable();
}

void CTlcamVideoEngine::ReadVideoPage(CDlgPirl2FrameVid1* pPage, int nMode, ProfileRecord& p) {
  tlcam::ReadRows(pPage, kVideoRows, p, nMode);
  tlcam::ReadRows(pPage, m_pictureRows, p, nMode);
  int& nQuality = nMode == 1 ? p.VideoQuality1 : p.VideoQuality2;
  // A checked default box stores 0, whatever the edit holds.
  if (pPage->IsChecked(IDC_P2_QUALITY_DEFAULT)) {
    nQuality = 0;
    return;
  }
  const CString strText = pPage->ItemText(IDC_P2_QUALITY_EDIT);
  wchar_t* pEnd = nullptr;
  // The whole text must be a number from 1 to 32. For example, "12a" stops pEnd at 'a' and "40" is
  // out of range; both leave the field unchanged.
  const long n = wcstol(strText, &pEnd, 10);
  // Any other text leaves the field as it was.
  if (!strText.IsEmpty() && pEnd && *pEnd == 0 && n >= kMinRate && n <= kMaxRate) nQuality = static_cast<int>(n);
}

// The advanced page

void CTlcamVideoEngine::ShowImagePage(CPirl2WBFrame* pPage, const ProfileRecord& p) {
  for (const SliderRow& s : kSliders) pPage->SetSliderPos(s.nSlider, Clamped(p.*s.field, s.nMax, s.nOutside));
  for (int nSet = 1; nSet <= 3; ++nSet)
    for (int c = 0; c < 3; ++c) {
      CWnd& edit = pPage->m_editCustomGain[CPirl2WBFrame::CustomIndex(c, nSet)];
      if (edit.m_hWnd) edit.SetWindowText(Number(p.*kGains[nSet - 1][c]));
    }
  // AEAWBLock is 1 for both locks, 2 for exposure only, 3 for white balance only and 0 for
  // neither. Any other value unchecks both boxes.
  pPage->CheckDlgButton(IDC_P2_LOCK_EXPOSURE, p.AEAWBLock == 1 || p.AEAWBLock == 2 ? BST_CHECKED : BST_UNCHECKED);
  pPage->CheckDlgButton(IDC_P2_LOCK_WB, p.AEAWBLock == 1 || p.AEAWBLock == 3 ? BST_CHECKED : BST_UNCHECKED);
}

void CTlcamVideoEngine::ReadImagePage(CPirl2WBFrame* pPage, ProfileRecord& p) {
  for (const SliderRow& s : kSliders) p.*s.field = Clamped(pPage->SliderPos(s.nSlider), s.nMax, s.nOutside);
  for (int nSet = 1; nSet <= 3; ++nSet)
    for (int c = 0; c < 3; ++c) {
      const CWnd& edit = pPage->m_editCustomGain[CPirl2WBFrame::CustomIndex(c, nSet)];
      // Text that is not a number is stored as 0.
      if (edit.m_hWnd) p.*kGains[nSet - 1][c] = static_cast<int>(wcstol(edit.GetWindowText(), nullptr, 10));
    }
  const bool bExposure = pPage->IsChecked(IDC_P2_LOCK_EXPOSURE);
  const bool bWhite = pPage->IsChecked(IDC_P2_LOCK_WB);
  p.AEAWBLock = bExposure && bWhite ? 1 : bExposure ? 2 : bWhite ? 3 : 0;
}

// Rules

int CTlcamVideoEngine::SetFpsForResolution(int nMode, int nResolution, int nFrameRate) {
  // Negative input stores nothing and returns -1.
  if (nResolution < 0 || nFrameRate < 0) return -1;
  // Each mode keeps one pair per resolution. An existing pair is updated in place and keeps its
  // index; a new one is added at the end.
  auto& list = nMode == 1 ? m_aFpsByRes1 : m_aFpsByRes2;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].first == nResolution) {
      list[i].second = nFrameRate;
      return static_cast<int>(i);
    }
  list.emplace_back(nResolution, nFrameRate);
  return static_cast<int>(list.size()) - 1;
}

int CTlcamVideoEngine::RememberedFps(int nMode, int nResolution) const {
  for (const auto& pair : nMode == 1 ? m_aFpsByRes1 : m_aFpsByRes2)
    if (pair.first == nResolution) return pair.second;
  // -1 means no rate has been remembered for that resolution.
  return -1;
}

bool CTlcamVideoEngine::StartRules(const CWnd* pBasicPage, ProfileRecord* pScratch) {
  Log(L"EnableDisableFields #1()");
  if (!m_pCameraInfo) return false;
  Log(L"EnableDisableFields #2()");
  if (!pBasicPage) return false;
  Log(L"EnableDisableFields #3()");
  if (!tlcam::IsWindowPage(pBasicPage)) return false;
  Log(L"EnableDisableFields #4()");
  // A camera type of 0 counts as no camera, and no rules run.
  if (m_pCameraInfo->nCameraType == 0) return false;
  Log(L"EnableDisableFields #5()");
  m_hLastFocus = ::GetFocus();
  Log(L"EnableDisableFields -> GetScreenDataFromProfile");
  // The scratch profile starts as the last shown profile, so any field that is not read from a
  // live page keeps its shown value.
  CopyProfile(&m_lastShown, pScratch);
  return true;
}

void CTlcamVideoEngine::ApplyFrameRateRule(int nMode, ProfileRecord& l) {
  int& nLast = nMode == 1 ? m_nLastRes1 : m_nLastRes2;
  const int r = nMode == 1 ? l.VideoResolution1 : l.VideoResolution2;
  int f = nMode == 1 ? l.VideoFrameRate1 : l.VideoFrameRate2;
  // Only a nonnegative resolution that differs from the last one seen counts as a change.
  const bool bNewRes = r >= 0 && r != nLast;
  const int nRemembered = RememberedFps(nMode, r);
  // When the resolution changes, the rate last used at the new resolution comes back. For example,
  // going from 0 back to 1 restores the rate that was kept for 1.
  if (bNewRes && nRemembered >= 0) f = nRemembered;
  if (!m_rates.IsAllowedPair(r, f)) {
    const int nCandidate = nRemembered >= 0 ? nRemembered : m_rates.StandardFrameRate(r);
    // A rate that is not allowed is replaced by the remembered rate only on a resolution change
    // and only if that rate is allowed. In every other case the resolution's standard rate is
    // used.
    f = bNewRes && nCandidate >= 0 && m_rates.IsAllowedPair(r, nCandidate) ? nCandidate : m_rates.StandardFrameRate(r);
  }
  nLast = r;
  // The final rate is remembered for this resolution; a negative resolution stores nothing.
  SetFpsForResolution(nMode, r, f);
  (nMode == 1 ? l.VideoFrameRate1 : l.VideoFrameRate2) = f;
}

void CTlcamVideoEngine::EnableFrameRates(CDlgPirl2FrameVid1* pPage, int nResolution) const {
  // The rate code is the index into kFpsButtons, so code 1 enables or disables IDC_P2_FPS_60.
  for (int nRate = 0; nRate < pirl2::kFrameRateCount; ++nRate)
    pPage->EnableIds({kFpsButtons[nRate]}, m_rates.IsFrameRateEnabled(nResolution, nRate));
}

// Camera

int CTlcamVideoEngine::ReadRecord(const wchar_t* pszDrive, INT32* pRecord, int nWords, ProfileRecord* pProfile,
                                  void (*toProfile)(CamRecordVersion, const INT32*, ProfileRecord*),
                                  CamRecordVersion nVersion) {
  // The size is given in bytes, four per word; for example, 59 words make 236 bytes. Only a result
  // of 1 counts as success, and the profile is converted only then.
  if (ReadCameraRecord(pszDrive, pRecord, nWords * sizeof(INT32)) != 1) return 0;
  if (pProfile) toProfile(nVersion, pRecord, pProfile);
  return 1;
}

int CTlcamVideoEngine::WriteRecord(const wchar_t* pszDrive, INT32* pRecord, int nWords, const ProfileRecord& profile,
                                   void (*toParams)(CamRecordVersion, const ProfileRecord&, INT32*),
                                   CamRecordVersion nVersion, CString* pMismatch) {
  std::vector<BYTE> readBack;
  const int nResult = WriteCameraRecord(
      pszDrive, profile.TimeSync,
      [&] {
        // Word 0 gets the magic before the layout's conversion runs.
        pRecord[0] = static_cast<INT32>(CAM_PARAM_MAGIC);
        toParams(nVersion, profile, pRecord);
        // The hook runs inside the build step after the record is filled, so the config files are
        // removed only once a record is ready.
        BeforeRecordWrite(pszDrive);
        return CamRecordImage{pRecord, static_cast<DWORD>(nWords * sizeof(INT32))};
      },
      readBack);
  // With no read-back, the write's own result is returned as it is.
  if (readBack.empty()) return nResult;
  std::vector<INT32> words(nWords, 0);
  // A shorter read-back leaves the remaining words at 0; a longer one is cut to nWords.
  memcpy(words.data(), readBack.data(), std::min(readBack.size(), words.size() * sizeof(INT32)));
  const int nCompare = CompareRecordWords(pRecord, words.data(), nWords, pMismatch);
  // The compare result counts only when the write itself returned 1; otherwise 0 is returned.
  return nResult == 1 ? nCompare : 0;
}
