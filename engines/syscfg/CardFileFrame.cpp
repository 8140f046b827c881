/*
 * Reads a model's card configuration file through the function pointers of its CardFileModel row.
 * ReadCardSettings and ReadCardVersion both end in ReadCardFile. ReadCardFile checks the drive and
 * the model's refusal, deletes leftover command files, takes the file's size and asks the model
 * for a layout. Only when that layout's size equals the file's does ParseCardFile read the bytes
 * into version info or the profile. Every other path returns a result code and shows messages to
 * the target as the flags allow.
 */
#include "engines/syscfg/CardFileFrame.h"

#include "controls/KavrinMessages.h"
#include "core/CardFileUtils.h"
#include "platform/CFile.h"
#include "platform/CWaitCursor.h"
#include "res/engines_ids.h"
#include "res/maindlg_ids.h"

namespace syscfg {

namespace {

constexpr LPARAM kRemoveAlways = 2;

void ShowEmptyFile(const MessageTarget& target) {
  ShowMessage(target, LoadStrings({IDS_SYSCFG_ZERO_LENGTH, IDS_SYSCFG_ADVICE, IDS_SYSCFG_FORMAT_ADVICE}));
}

// The camera writes the file again; a card that refuses keeps it for the next read.
void GiveUpFile(const CardFileModel& model, const MessageTarget& target, const CString& strPath) {
  // The file is deleted before any removal request. Removal is asked for only with
  // kAskDriveRemoval set and an owner window present.
  DeleteQuietly(strPath);
  if ((model.nFlags & kAskDriveRemoval) && target.hOwner)
    ::SendMessageW(target.hOwner, WM_LOCALFUNCS, WM_REMOVE_DRIVE, kRemoveAlways);
}

int ParseCardFile(const CardFileModel& model, const MessageTarget& target, const CString& strPath, int nLayout,
                  int nSize, ProfileRecord* pProfile, CameraInfo* pInfo, BOOL bVersionOnly, BOOL bReport) {
  // The buffer is zero-filled to the model's largest layout; the read asks for nSize bytes, the
  // size of the chosen layout.
  std::vector<unsigned char> bytes(model.nLargestSize, 0);
  UINT nRead = 0;
  const int nResult = ReadConfigFile(strPath, bytes.data(), static_cast<UINT>(nSize), &nRead);
  // A read error is told even without bReport, and any result other than kReadOk is returned
  // unchanged.
  if (nResult == kReadError) ShowMessage(target, LoadStrings({IDS_SYSCFG_READ_FAILED, IDS_SYSCFG_ADVICE}));
  if (nResult != kReadOk) return nResult;
  if (nRead == 0) {
    if (bReport) {
      GiveUpFile(model, target, strPath);
      ShowEmptyFile(target);
    }
    return kReadEmpty;
  }
  if (static_cast<int>(nRead) < nSize) {
    if (bReport) {
      GiveUpFile(model, target, strPath);
      CString strSizes;
      // For nSize 284 and 200 bytes read this yields " (284 / 200)", which is passed to
      // ReplaceDollar with the short-read message.
      strSizes.Format(L" (%d / %d)", nSize, static_cast<int>(nRead));
      ShowMessage(target,
                  ReplaceDollar(LoadStrings({IDS_SYSCFG_SHORT_READ}), strSizes) + LoadStrings({IDS_SYSCFG_ADVICE}));
    }
    return kReadBadSize;
  }
  // A version read never touches the profile, and a null pInfo still yields kReadOk.
  if (bVersionOnly) {
    if (pInfo) model.takeVersion(nLayout, bytes.data(), pInfo);
    return kReadOk;
  }
  if (!pProfile) return kReadOk;
  if (model.clearProfile) model.clearProfile(pProfile);
  model.toProfile(nLayout, bytes.data(), pProfile);
  return kReadOk;
}

}  // namespace

CString CardFilePath(const CardFileModel& model, const CString& strDrive) {
  return CommandFolder(strDrive) + model.pszFileName;
}

int LayoutByFirmwareOrSize(const CameraInfo* pInfo, const CString& strPath, int (*byVersion)(long long),
                           int (*bySize)(long long)) {
  // Without a record the layout is 1. A record with firmware 0 and an existing file picks by file
  // size; any other record picks by version, even when the file is missing.
  if (!pInfo) return 1;
  CFileStatus status;
  if (pInfo->nFirmwareVersion == 0 && CFile::GetStatus(strPath, status)) return bySize(GetFileSize64(strPath));
  return byVersion(pInfo->nFirmwareVersion);
}

int ReadCardFile(const CardFileModel& model, const MessageTarget& target, const CString& strDrive,
                 ProfileRecord* pProfile, CameraInfo* pInfo, BOOL bVersionOnly, BOOL bReport, BOOL bShow) {
  if (strDrive.IsEmpty()) return kReadNoDrive;
  // This is checked before leftovers are deleted, so a refused card keeps its files.
  if (pInfo && model.refuse && model.refuse(pInfo)) return kReadNoDrive;
  for (const CString& strPattern : model.leftovers(strDrive)) DeleteFilesByPattern(strPattern);
  const CString strPath = CardFilePath(model, strDrive);
  const long long nSize = GetFileSize64(strPath);
  // A size of 0 or less is told only with both bReport and bShow, and unlike ParseCardFile nothing
  // is deleted here.
  if (nSize <= 0) {
    if (bReport && bShow) ShowEmptyFile(target);
    return kReadEmpty;
  }
  const int nLayout = model.layout(pInfo, strPath, nSize);
  // A layoutSize of 0 for an unknown layout never equals a positive size, so such a file falls to
  // the wrong-size path below.
  if (nSize == model.layoutSize(nLayout))
    return ParseCardFile(model, target, strPath, nLayout, static_cast<int>(nSize), pProfile, pInfo, bVersionOnly,
                         bReport);
  if (bShow || (model.nFlags & kBadSizeAlwaysShown)) {
    CString strSize;
    strSize.Format(L"%lld", nSize);
    ShowMessage(target,
                ReplaceDollar(LoadStrings({IDS_SYSCFG_BAD_LENGTH}), strSize) + LoadStrings({IDS_SYSCFG_ADVICE}));
  }
  return kReadBadSize;
}

int ReadCardVersion(const CardFileModel& model, const MessageTarget& target, const CString& strDrive, CameraInfo* pInfo,
                    BOOL bReport, BOOL bShow) {
  // The record is emptied before the drive is checked, so an empty drive string still clears it.
  if (!pInfo && (model.nFlags & kVersionNeedsInfo)) return kReadNoDrive;
  if (pInfo && model.clearVersion) model.clearVersion(pInfo);
  if (strDrive.IsEmpty()) return kReadNoDrive;
  return ReadCardFile(model, target, strDrive, nullptr, pInfo, TRUE, bReport, bShow);
}

int ReadCardSettings(const CardFileModel& model, const MessageTarget& target, const CString& strDrive,
                     ProfileRecord* pProfile, CameraInfo* pInfo) {
  CWaitCursor wait;
  if (strDrive.IsEmpty()) {
    ShowMessage(target, LoadStrings({IDS_NO_DRIVE_NUMBER}));
    return kReadNoDrive;
  }
  // The read's own result, so that the caller's failure path runs; its messages are shown.
  return ReadCardFile(model, target, strDrive, pProfile, pInfo, FALSE, TRUE, TRUE);
}

}  // namespace syscfg
