#include "engines/syscfg/CMySettingsOrvian2.h"

#include <algorithm>
#include <vector>

#include "core/CardFileUtils.h"
#include "core/XMessageBox.h"
#include "engines/syscfg/Orvian2Config.h"
#include "engines/syscfg/Orvian2Names.h"
#include "platform/CFile.h"
#include "platform/CWaitCursor.h"
#include "res/engines_ids.h"
#include "res/maindlg_ids.h"
#include "ui/controls/KavrinMessages.h"

namespace {

constexpr LPARAM kRemoveAlways = 2;

CString DvConfigsPath(const CString& strDrive) { return syscfg::CommandFolder(strDrive) + L"DvConfigs.bin"; }

void ClearVersionTexts(CameraInfo* pInfo) {
  SetCameraText(pInfo->szBootloaderVersion, "");
  SetCameraText(pInfo->szBootloaderDate, "");
  SetCameraText(pInfo->szDeviceInfoExtra, "");
  SetCameraText(pInfo->szHardware, "");
  SetCameraText(pInfo->szFirmwareDateText, "");
  SetCameraText(pInfo->szDeviceInfo, "");
  SetCameraText(pInfo->szVersion, "");
  SetCameraText(pInfo->szRootfsVersion, "");
}

}  // namespace

CMySettingsOrvian2::CMySettingsOrvian2() { LoadMessageBoxButtonTexts(&m_MsgBoxParams); }

int CMySettingsOrvian2::ReadCameraVersion(const CString& strDrive, CameraInfo* pInfo, BOOL bShowMessages) {
  if (!pInfo) return syscfg::kReadNoDrive;
  ClearVersionTexts(pInfo);
  if (strDrive.IsEmpty()) return syscfg::kReadNoDrive;
  return ReadDvConfigs(strDrive, nullptr, pInfo, TRUE, bShowMessages);
}

int CMySettingsOrvian2::ReadFromCamera(const CString& strDrive, ProfileRecord* pProfile, CameraInfo* pInfo) {
  CWaitCursor wait;
  if (strDrive.IsEmpty()) {
    Show(syscfg::JoinStrings({IDS_NO_DRIVE_NUMBER}));
    return syscfg::kReadNoDrive;
  }
  return ReadDvConfigs(strDrive, pProfile, pInfo, FALSE, TRUE);
}

int CMySettingsOrvian2::ReadDvConfigs(const CString& strDrive, ProfileRecord* pProfile, CameraInfo* pInfo,
                                      BOOL bVersionOnly, BOOL bShowMessages) {
  if (strDrive.IsEmpty()) return syscfg::kReadNoDrive;
  for (const CString& strPattern : orvian2::LeftoverPatterns(strDrive)) DeleteFilesByPattern(strPattern);
  const CString strPath = DvConfigsPath(strDrive);
  const long long nSize = GetFileSize64(strPath);
  if (nSize <= 0) {
    if (bShowMessages) Show(syscfg::JoinStrings({IDS_SYSCFG_ZERO_LENGTH, IDS_SYSCFG_ADVICE, IDS_SYSCFG_FORMAT_ADVICE}));
    return syscfg::kReadEmpty;
  }
  const int nLayout = orvian2::LayoutBySize(nSize);
  if (!nLayout) {
    CString strSize;
    strSize.Format(L"%lld", nSize);
    Show(syscfg::ReplaceDollar(syscfg::JoinStrings({IDS_SYSCFG_BAD_LENGTH}), strSize) +
         syscfg::JoinStrings({IDS_SYSCFG_ADVICE}));
    return syscfg::kReadBadSize;
  }
  return ParseDvConfigs(strPath, pProfile, pInfo, nLayout, static_cast<int>(nSize), bVersionOnly, bShowMessages);
}

void CMySettingsOrvian2::GiveUpFile(const CString& strPath) const {
  try {
    CFile::Remove(strPath);
  } catch (const CFileException&) {
    // the message still goes out; the next write deletes the file again
  }
  if (m_hParent) ::SendMessageW(m_hParent, WM_LOCALFUNCS, WM_REMOVE_DRIVE, kRemoveAlways);
}

int CMySettingsOrvian2::ParseDvConfigs(const CString& strPath, ProfileRecord* pProfile, CameraInfo* pInfo, int nLayout,
                                       int nSize, BOOL bVersionOnly, BOOL bShowMessages) {
  unsigned char bytes[orvian2::kLargestLayoutSize] = {};
  nSize = std::min(nSize, orvian2::kLargestLayoutSize);
  CFileStatus status;
  if (!CFile::GetStatus(strPath, status)) return syscfg::kReadNoStatus;
  CFile file;
  if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyNone)) return syscfg::kReadNoOpen;
  try {
    file.SeekToBegin();
  } catch (const CFileException&) {
    file.Abort();
    return syscfg::kReadSeekError;
  }
  UINT nRead = 0;
  try {
    nRead = file.Read(bytes, static_cast<UINT>(nSize));
  } catch (const CFileException&) {
    file.Abort();
    Show(syscfg::JoinStrings({IDS_SYSCFG_READ_FAILED, IDS_SYSCFG_ADVICE}));
    return syscfg::kReadError;
  }
  file.Abort();
  if (nRead == 0) {
    if (bShowMessages) {
      GiveUpFile(strPath);
      Show(syscfg::JoinStrings({IDS_SYSCFG_ZERO_LENGTH, IDS_SYSCFG_ADVICE, IDS_SYSCFG_FORMAT_ADVICE}));
    }
    return syscfg::kReadEmpty;
  }
  if (static_cast<int>(nRead) < nSize) {
    if (bShowMessages) {
      GiveUpFile(strPath);
      CString strSizes;
      strSizes.Format(L" (%d / %d)", nSize, static_cast<int>(nRead));
      Show(syscfg::ReplaceDollar(syscfg::JoinStrings({IDS_SYSCFG_SHORT_READ}), strSizes) +
           syscfg::JoinStrings({IDS_SYSCFG_ADVICE}));
    }
    return syscfg::kReadBadSize;
  }
  if (bVersionOnly) {
    if (pInfo) orvian2::TakeVersionInfo(nLayout, bytes, pInfo);
  } else {
    orvian2::DvConfigsToProfile(nLayout, bytes, pProfile);
  }
  return syscfg::kReadOk;
}

int CMySettingsOrvian2::WriteToCamera(const CString& strDrive, ProfileRecord* pProfile, int nFirstWait,
                                      int nSecondWait) {
  if (!pProfile) return syscfg::kWriteFailed;
  syscfg::WritePlan plan;
  plan.strDrive = strDrive;
  plan.nFirmwareVersion = Firmware();
  plan.nFirstWait = static_cast<DWORD>(std::max(nFirstWait, 0));
  plan.nSecondWait = static_cast<DWORD>(std::max(nSecondWait, 0));
  const orvian2::Generation gen = orvian2::GenerationOf(plan.nFirmwareVersion);
  if (!strDrive.IsEmpty() && gen != orvian2::kGenerationNone) {
    const ProfileRecord profile = *pProfile;
    if (profile.TimeSync != 0)
      plan.clockFile = [strDrive, profile](const SYSTEMTIME& st) {
        return orvian2::ClockFileName(strDrive, profile, st);
      };
    plan.files = orvian2::CommandFiles(gen, plan.nFirmwareVersion, strDrive, profile);
    plan.arrCleanup = orvian2::CleanupPatterns(gen, strDrive);
  }
  return syscfg::RunWrite(plan, Target());
}

void CMySettingsOrvian2::SetScreenDataFromProfile(ProfileRecord*, BOOL) {}
void CMySettingsOrvian2::GetScreenDataFromProfile(ProfileRecord*) {}
void CMySettingsOrvian2::EnableDisableFields() {}
void CMySettingsOrvian2::EnableAllFields(BOOL, BOOL) {}
