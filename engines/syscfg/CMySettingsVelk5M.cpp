#include "engines/syscfg/CMySettingsVelk5M.h"

#include <algorithm>

#include "core/CardFileUtils.h"
#include "core/DebugLog.h"
#include "core/XMessageBox.h"
#include "engines/syscfg/Velk5MConfig.h"
#include "engines/syscfg/Velk5MNames.h"
#include "platform/CFile.h"
#include "platform/CWaitCursor.h"
#include "res/engines_ids.h"
#include "res/maindlg_ids.h"

namespace {

CString O2sConfigPath(const CString& strDrive) { return syscfg::CommandFolder(strDrive) + L"o2s_config.bin"; }

// A file the camera must write again; a card that refuses leaves it for the next read.
void DeleteQuietly(const CString& strPath) {
  try {
    CFile::Remove(strPath);
  } catch (const CFileException&) {
  }
}

DWORD Wait(int nMilliseconds) { return static_cast<DWORD>(std::max(nMilliseconds, 0)); }

}  // namespace

CMySettingsVelk5M::CMySettingsVelk5M() { LoadMessageBoxButtonTexts(&m_MsgBoxParams); }

int CMySettingsVelk5M::WriteDebugLine(const CString& strText, BOOL bSeparator) const {
  return WriteEngineDebugLine(m_strLogFolder, strText, bSeparator);
}

unsigned char* CMySettingsVelk5M::Buffer(int nLayout) {
  return nLayout == 3 ? m_config3 : nLayout == 2 ? m_config2 : m_config1;
}

// --- Reading ---

int CMySettingsVelk5M::GetConfigLayout(const CameraInfo* pInfo, const CString& strPath) const {
  if (!pInfo) return 1;
  CFileStatus status;
  if (pInfo->nFirmwareVersion == 0 && CFile::GetStatus(strPath, status))
    return velk5m::LayoutBySize(GetFileSize64(strPath));
  return velk5m::LayoutByVersion(pInfo->nFirmwareVersion);
}

int CMySettingsVelk5M::ReadCameraVersion(const CString& strDrive, CameraInfo* pInfo, BOOL bReport, BOOL bShow) {
  if (pInfo) velk5m::ClearFirmwareDescription(pInfo);
  if (strDrive.IsEmpty()) return syscfg::kReadNoDrive;
  return ReadO2sConfig(strDrive, nullptr, pInfo, TRUE, bReport, bShow);
}

int CMySettingsVelk5M::ReadFromCamera(const CString& strDrive, ProfileRecord* pProfile, CameraInfo* pInfo) {
  CWaitCursor wait;
  if (strDrive.IsEmpty()) {
    Show(LoadStrings({IDS_NO_DRIVE_NUMBER}));
    return syscfg::kReadNoDrive;
  }
  // The read's own result, so that the caller's failure path runs; its messages are shown.
  return ReadO2sConfig(strDrive, pProfile, pInfo, FALSE, TRUE, TRUE);
}

int CMySettingsVelk5M::ReadO2sConfig(const CString& strDrive, ProfileRecord* pProfile, CameraInfo* pInfo,
                                     BOOL bVersionOnly, BOOL bReport, BOOL bShow) {
  if (strDrive.IsEmpty()) return syscfg::kReadNoDrive;
  for (const CString& strPattern : velk5m::LeftoverPatterns(strDrive)) DeleteFilesByPattern(strPattern);
  const CString strPath = O2sConfigPath(strDrive);
  const long long nSize = GetFileSize64(strPath);
  if (nSize <= 0) {
    if (bReport && bShow) Show(LoadStrings({IDS_SYSCFG_ZERO_LENGTH, IDS_SYSCFG_ADVICE, IDS_SYSCFG_FORMAT_ADVICE}));
    return syscfg::kReadEmpty;
  }
  const int nLayout = GetConfigLayout(pInfo, strPath);
  if (nSize == velk5m::LayoutSize(nLayout))
    return ParseO2sConfig(strPath, pProfile, pInfo, nLayout, nSize, bVersionOnly, bReport);
  if (bShow) {
    CString strSize;
    strSize.Format(L"%lld", nSize);
    Show(syscfg::ReplaceDollar(LoadStrings({IDS_SYSCFG_BAD_LENGTH}), strSize) + LoadStrings({IDS_SYSCFG_ADVICE}));
  }
  return syscfg::kReadBadSize;
}

int CMySettingsVelk5M::ParseO2sConfig(const CString& strPath, ProfileRecord* pProfile, CameraInfo* pInfo, int nLayout,
                                      long long nSize, BOOL bVersionOnly, BOOL bReport) {
  nSize = std::min<long long>(nSize, velk5m::LayoutSize(nLayout));
  unsigned char* pBuffer = Buffer(nLayout);
  std::fill(pBuffer, pBuffer + velk5m::LayoutSize(nLayout), 0);
  UINT nRead = 0;
  const int nResult = syscfg::ReadConfigFile(strPath, pBuffer, static_cast<UINT>(nSize), &nRead);
  if (nResult == syscfg::kReadError) Show(LoadStrings({IDS_SYSCFG_READ_FAILED, IDS_SYSCFG_ADVICE}));
  if (nResult != syscfg::kReadOk) return nResult;
  if (nRead == 0) {
    if (bReport) {
      DeleteQuietly(strPath);
      Show(LoadStrings({IDS_SYSCFG_ZERO_LENGTH, IDS_SYSCFG_ADVICE, IDS_SYSCFG_FORMAT_ADVICE}));
    }
    return syscfg::kReadEmpty;
  }
  if (static_cast<long long>(nRead) < nSize) {
    if (bReport) {
      DeleteQuietly(strPath);
      CString strSizes;
      strSizes.Format(L" (%d / %d)", static_cast<int>(nSize), static_cast<int>(nRead));
      Show(syscfg::ReplaceDollar(LoadStrings({IDS_SYSCFG_SHORT_READ}), strSizes) + LoadStrings({IDS_SYSCFG_ADVICE}));
    }
    return syscfg::kReadBadSize;
  }
  if (bVersionOnly) {
    if (pInfo) velk5m::TakeVersionInfo(pBuffer, pInfo);
    return syscfg::kReadOk;
  }
  if (!pProfile) return syscfg::kReadOk;
  ClearO2sProfileFields(pProfile);
  return nLayout == 3   ? O2sConfigToProfile3(pProfile)
         : nLayout == 2 ? O2sConfigToProfile2(pProfile)
                        : O2sConfigToProfile1(pProfile);
}

void CMySettingsVelk5M::ClearO2sProfileFields(ProfileRecord* pProfile) { velk5m::ClearO2sProfileFields(pProfile); }

int CMySettingsVelk5M::O2sConfigToProfile1(ProfileRecord* pProfile) const {
  velk5m::O2sConfigToProfile(1, m_config1, pProfile);
  return 1;
}

int CMySettingsVelk5M::O2sConfigToProfile2(ProfileRecord* pProfile) const {
  velk5m::O2sConfigToProfile(2, m_config2, pProfile);
  return 1;
}

int CMySettingsVelk5M::O2sConfigToProfile3(ProfileRecord* pProfile) const {
  velk5m::O2sConfigToProfile(3, m_config3, pProfile);
  return 1;
}

// --- Writing ---

int CMySettingsVelk5M::WriteToCamera(const CString& strDrive, const CameraInfo* pInfo, const ProfileRecord* pProfile,
                                     int nFirstWait, int nSecondWait) {
  CWaitCursor wait;
  if (strDrive.IsEmpty()) {
    Show(LoadStrings({IDS_NO_DRIVE_NUMBER}));
    return syscfg::kWriteNoDrive;
  }
  if (!pInfo || !pProfile || !syscfg::IsUsableFirmware(pInfo->nFirmwareVersion)) return syscfg::kWriteFailed;
  if (GetConfigLayout(pInfo, O2sConfigPath(strDrive)) == 1)
    return WriteSyscfgFilesV1(strDrive, pProfile, nFirstWait, nSecondWait);
  return WriteSyscfgFilesV2(strDrive, pProfile, nFirstWait, nSecondWait);
}

int CMySettingsVelk5M::WriteSyscfgFilesV1(const CString& strDrive, const ProfileRecord* pProfile, int nFirstWait,
                                          int nSecondWait) {
  return WriteFiles(strDrive, pProfile, nFirstWait, nSecondWait, false);
}

int CMySettingsVelk5M::WriteSyscfgFilesV2(const CString& strDrive, const ProfileRecord* pProfile, int nFirstWait,
                                          int nSecondWait) {
  return WriteFiles(strDrive, pProfile, nFirstWait, nSecondWait, true);
}

int CMySettingsVelk5M::WriteFiles(const CString& strDrive, const ProfileRecord* pProfile, int nFirstWait,
                                  int nSecondWait, bool bImage) {
  if (strDrive.IsEmpty() || !pProfile) return syscfg::kWriteFailed;
  const ProfileRecord& p = *pProfile;
  syscfg::WritePlan plan;
  plan.strDrive = strDrive;
  plan.nFirmwareVersion = syscfg::kMaxFirmwareVersion;  // the caller chose the set by firmware
  plan.nFirstWait = Wait(nFirstWait);
  plan.nSecondWait = Wait(nSecondWait);
  if (p.TimeSync != 0)
    plan.clockFile = [strDrive](const SYSTEMTIME& st) { return velk5m::ClockFileName(strDrive, st); };
  plan.pszClockLogStep = L"Time   ";
  plan.files = velk5m::CommandFiles(strDrive, p, bImage);
  plan.arrCleanup = velk5m::CleanupPatterns(strDrive, bImage);
  plan.log = [this](const CString& strLine, BOOL bSeparator) { WriteDebugLine(strLine, bSeparator); };
  return syscfg::RunWrite(plan, Target());
}
