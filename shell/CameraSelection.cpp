#include "shell/CameraSelection.h"

#include <memory>

#include "camera/CMyCamLink.h"
#include "camera/WebcamChannel.h"
#include "platform/system/Clock.h"
#include "shell/CameraInfoLine.h"
#include "shell/WebcamEntries.h"

namespace {

constexpr DWORD kClockRetryWaitMs = 50;
constexpr int kClockRetries = 1;
constexpr int kClockRetryExtraDelayMs = 100;

struct FirmwareRange {
  int nCameraType;
  long long nFirst;
  long long nLast;
  FirmwareReadSupport support;
};
constexpr FirmwareRange kFirmwareRanges[] = {
    {CAMERA_TYPE_ORVIANVELKL, 2012, 2014, FirmwareReadSupport::NotSupported},
    {CAMERA_TYPE_RA32S, 1010016, 1010016, FirmwareReadSupport::NotSupported},
    {CAMERA_TYPE_RA32S_D, 1010016, 1010016, FirmwareReadSupport::NotSupported},
    {CAMERA_TYPE_ORVIAN1S, 1016, 1016, FirmwareReadSupport::NotSupported},
    {CAMERA_TYPE_ORVIAN1S, 1023, 1023, FirmwareReadSupport::NotSupported},
    {CAMERA_TYPE_ZXQ1, 8, 9, FirmwareReadSupport::ShowOnly},
};

}  // namespace

bool IdentifyWebcamEntry(const CString& strKey, const std::vector<CString>& webcams, int nDelay, CMyCamLink& link,
                         CameraInfo* pInfo) {
  const CString* pEntry = FindWebcamEntry(webcams, strKey);
  std::unique_ptr<sys::IWebcamFilter> pFilter;
  if (!pEntry || !BindWebcamDevice(*pEntry, &pFilter) || !pFilter) {
    link.IdentifyCamera(0, *pInfo);
    return false;
  }
  CString strVid, strPid;
  ParseVidPid(*pEntry, &strVid, &strPid);
  IdentifyWebcamCamera(pFilter.get(), *pInfo, nDelay, strVid, strPid);
  return true;
}

bool CheckSelectedCameraClock(const EngineRow* pRow, const EngineCall& call, int nDelay, CString* pNote) {
  CameraInfo* pInfo = call.pCameraInfo;
  pNote->Empty();
  if (!IsValidClockDate(pInfo->nCameraDate)) {
    sys::Clock().Wait(kClockRetryWaitMs);
    EngineCall retry = call;
    retry.nDelay = nDelay + kClockRetryExtraDelayMs;
    if (pRow && pRow->ReadCameraClock) pRow->ReadCameraClock(retry);
  }
  if (IsValidClockDate(pInfo->nCameraDate)) {
    pInfo->bCameraClockValid = 1;
    return true;
  }
  *pNote = ClockRetryNote(pInfo->nCameraType, kClockRetries, nDelay, pInfo->nCameraDate, pInfo->nCameraTime);
  return false;
}

FirmwareReadSupport GetFirmwareReadSupport(int nCameraType, long long nFirmware) {
  for (const FirmwareRange& r : kFirmwareRanges)
    if (r.nCameraType == nCameraType && nFirmware >= r.nFirst && nFirmware <= r.nLast) return r.support;
  return FirmwareReadSupport::Read;
}
