/*
 * Runs the window-free steps of choosing a webcam-mode camera. IdentifyWebcamEntry binds the
 * listed device and fills the record, CheckSelectedCameraClock checks the clock read into that
 * record and retries once, and GetFirmwareReadSupport looks up the model's firmware ranges.
 */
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

}  // namespace

bool IdentifyWebcamEntry(const CString& strKey, const std::vector<CString>& webcams, int nDelay, CMyCamLink& link,
                         CameraInfo* pInfo) {
  const CString* pEntry = FindWebcamEntry(webcams, strKey);
  std::unique_ptr<sys::IWebcamFilter> pFilter;
  if (!pEntry || !BindWebcamDevice(*pEntry, &pFilter) || !pFilter) {
    // Identifying with drive letter 0 resets the record.
    link.IdentifyCamera(0, *pInfo);
    return false;
  }
  CString strVid, strPid;
  ParseVidPid(*pEntry, &strVid, &strPid);
  IdentifyWebcamCamera(pFilter.get(), *pInfo, nDelay, strVid, strPid);
  return true;
}

bool CheckSelectedCameraClock(const EngineRow* pRow, const EngineCall& call, int nDelay, CString* pNote,
                              bool* pbReadAgain) {
  CameraInfo* pInfo = call.pCameraInfo;
  pNote->Empty();
  *pbReadAgain = false;
  if (!IsValidClockDate(pInfo->nCameraDate)) {
    sys::Clock().Wait(kClockRetryWaitMs);
    // The copy points at the same record, so the retry overwrites its clock fields. Only the delay
    // grows: 200 becomes 300 ms.
    EngineCall retry = call;
    retry.nDelay = nDelay + kClockRetryExtraDelayMs;
    // A row without ReadCameraClock leaves *pbReadAgain false and the date unchanged.
    if (pRow && pRow->ReadCameraClock) *pbReadAgain = pRow->ReadCameraClock(retry) >= 1;
  }
  if (IsValidClockDate(pInfo->nCameraDate)) {
    pInfo->bCameraClockValid = 1;
    return true;
  }
  *pNote = ClockRetryNote(pInfo->nCameraType, kClockRetries, nDelay, pInfo->nCameraDate, pInfo->nCameraTime);
  return false;
}

FirmwareReadSupport GetFirmwareReadSupport(int nCameraType, long long nFirmware) {
  const ModelRules* pRules = FindModelRules(nCameraType);
  // A type without rules, or a firmware outside every range, counts as readable.
  if (!pRules) return FirmwareReadSupport::Read;
  for (const FirmwareReadRange& r : pRules->arrReadRanges)
    if (nFirmware >= r.nFirst && nFirmware <= r.nLast) return r.support;
  return FirmwareReadSupport::Read;
}
