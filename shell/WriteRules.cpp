#include "shell/WriteRules.h"

#include <cwctype>

#include "camera/CameraInfo.h"
#include "res/engines_ids.h"
#include "res/maindlg_ids.h"
#include "shell/CameraSelection.h"

namespace {

// Answers of the safe-removal request.
constexpr LRESULT kRemovalFailed = 0;
constexpr LRESULT kDriveKept = 2;
constexpr LPARAM kRemoveAlways = 2;
constexpr LPARAM kRemoveBySetting = 1;

}  // namespace

bool IsModelCameraSelected(const CString& strDrive, int nCameraType, bool bHasEngine) {
  return !strDrive.IsEmpty() && nCameraType > CAMERA_TYPE_NONE && nCameraType < CAMERA_TYPE_COUNT && bHasEngine;
}

bool CanSetParameters(const CString& strDrive, int nCameraType, long long nFirmware, bool bHasEngine) {
  return IsModelCameraSelected(strDrive, nCameraType, bHasEngine) &&
         GetFirmwareReadSupport(nCameraType, nFirmware) == FirmwareReadSupport::Read;
}

bool IsRunningFromDrive(const CString& strProgramPath, const CString& strDrive) {
  return !strProgramPath.IsEmpty() && !strDrive.IsEmpty() && towupper(strProgramPath[0]) == towupper(strDrive[0]);
}

WriteOutcome ClassifyWriteResult(WriteEngine engine, int nResult, const CString& strDiff, bool bReported) {
  if (nResult >= 1) return WriteOutcome::Written;
  switch (engine) {
    case WriteEngine::Syscfg:
      return nResult < 0 ? WriteOutcome::Reported : WriteOutcome::NoDrive;
    case WriteEngine::Webcam:
      // Without a setting to name the mismatch box would only repeat the engine's box; the
      // engines keep silent only when the device could not be found or bound.
      if (!strDiff.IsEmpty()) return WriteOutcome::Mismatch;
      return bReported ? WriteOutcome::Reported : WriteOutcome::NotFound;
    case WriteEngine::VendorCmd:
      break;
  }
  return WriteOutcome::Mismatch;
}

UINT FailureMessageOf(WriteOutcome outcome) {
  return outcome == WriteOutcome::NotFound ? IDS_WEBCAM_DEVICE_NOT_FOUND : IDS_NO_DRIVE_NUMBER;
}

LPARAM RemovalRequestAfterWrite(BOOL bSyscfgFile) { return bSyscfgFile ? kRemoveAlways : kRemoveBySetting; }

StepsAfterWrite StepsAfterRemoval(LRESULT nAnswer) {
  StepsAfterWrite steps;
  // A failed removal leaves the camera attached: telling the user to disconnect it would
  // be wrong, and its values are read again as when it was kept on purpose.
  steps.bShowRemovalFailed = nAnswer == kRemovalFailed;
  steps.bShowFinalOK = !steps.bShowRemovalFailed;
  steps.bReadAgain = nAnswer == kDriveKept || nAnswer == kRemovalFailed;
  return steps;
}

CString MismatchMessage(const CString& strDiff) {
  CString strMessage;
  strMessage.LoadString(IDS_SETTINGS_MISMATCH);
  CString s;
  s.Format(L"%s\r\n%s", strMessage.GetString(), strDiff.GetString());
  return s;
}
