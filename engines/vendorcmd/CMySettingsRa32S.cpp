#include "engines/vendorcmd/CMySettingsRa32S.h"

#include <algorithm>
#include <iterator>

namespace {

// The camera records every one of its four rates at both resolutions.
const tlcam::FrameRatePair kPairs[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}};

const tlcam::FrameRateRules& Rates() {
  static const tlcam::FrameRateRules kRates(kPairs);
  return kRates;
}

// The shared video row asks without the firmware; the video page of this camera asks the
// engine, which knows it.
int OlderDefaultQuality(int nResolution, int nFrameRate, int nCodecIndex) {
  return _wtoi(ra32s::DefaultQualityText(nResolution, nFrameRate, nCodecIndex == 2 ? 1 : 0, 0));
}

}  // namespace

CMySettingsRa32S::CMySettingsRa32S() : CTlcamVideoEngine(L"CMySettingsRa32S", Rates(), &OlderDefaultQuality) {}

int CMySettingsRa32S::ReadFromCamera(const wchar_t* pszDrive, ProfileRecord* pProfile) {
  std::fill(std::begin(m_paramsV1), std::end(m_paramsV1), 0);
  std::fill(std::begin(m_paramsV2), std::end(m_paramsV2), 0);
  const CamRecordVersion v = GetRecordVersion();
  return ReadRecord(pszDrive, Record(v), Ra32SWordCount(v), pProfile, &Ra32SParamsToProfile, v);
}

int CMySettingsRa32S::WriteToCamera(const wchar_t* pszDrive, int, const ProfileRecord* pProfile, CString* pMismatch) {
  if (!pProfile) return 0;
  const CamRecordVersion v = GetRecordVersion();
  return WriteRecord(pszDrive, Record(v), Ra32SWordCount(v), *pProfile, &Ra32SProfileToParams, v, pMismatch);
}

int CMySettingsRa32S::LogParamCompare(int nVersion, const INT32* pRead, CString* pMismatch) const {
  const INT32* pWritten = nVersion == 2 ? m_paramsV2 : m_paramsV1;
  return CompareRecordWords(pWritten, pRead, Ra32SWordCount(nVersion), pMismatch);
}
