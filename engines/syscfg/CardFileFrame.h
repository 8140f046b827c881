#pragma once
// Reading the configuration file a camera keeps on its card, the same for each model that
// keeps one: the model's row names the file, its layouts and what is taken from it.
#include <windows.h>

#include <vector>

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"
#include "engines/syscfg/SyscfgFrame.h"
#include "platform/CString.h"

namespace syscfg {

// How a model's read differs from the others'.
enum CardFileFlags : unsigned {
  kCardFilePlain = 0,
  kVersionNeedsInfo = 1,    // a version read without a record reads nothing
  kBadSizeAlwaysShown = 2,  // a wrong size is told even when the read shows no messages
  kAskDriveRemoval = 4,     // a file given up costs the drive: its safe removal is asked of the owner
};

// A model's row; refuse, clearVersion and clearProfile may be null.
struct CardFileModel {
  const wchar_t* pszFileName;  // in the command folder
  int nLargestSize;            // of its layouts
  // What a read deletes first: the command files an earlier write left behind.
  std::vector<CString> (*leftovers)(const CString& strDrive);
  // The layout of the file of nSize bytes; one whose size is not nSize (such as 0) is a
  // wrong size.
  int (*layout)(const CameraInfo* pInfo, const CString& strPath, long long nSize);
  int (*layoutSize)(int nLayout);
  // A card the model does not read: true ends the read as if there were no drive, with
  // nothing deleted.
  bool (*refuse)(CameraInfo* pInfo);
  // Empties what a version read fills, so that a failed read leaves nothing of an earlier
  // camera; then what the file tells.
  void (*clearVersion)(CameraInfo* pInfo);
  void (*takeVersion)(int nLayout, const unsigned char* pBytes, CameraInfo* pInfo);
  // The settings of the layout into the profile, after clearProfile.
  void (*clearProfile)(ProfileRecord* pProfile);
  void (*toProfile)(int nLayout, const unsigned char* pBytes, ProfileRecord* pProfile);
  unsigned nFlags;  // CardFileFlags
};

// "X:\syscfg\" + the file's name.
CString CardFilePath(const CardFileModel& model, const CString& strDrive);

// The layout by the record's firmware version, or by size when no version was read yet
// and the file is there; layout 1 without a record.
int LayoutByFirmwareOrSize(const CameraInfo* pInfo, const CString& strPath, int (*byVersion)(long long),
                           int (*bySize)(long long));

// The card's file read into the record's version info (bVersionOnly) or the profile:
// kReadOk, kReadNoDrive without a drive or for a refused card, else a negative
// ReadResult. A read error is always told, a wrong size with bShow, an empty file with
// bReport and bShow. With bReport a file that reads empty or short is deleted, for the
// camera to write it again, and told.
int ReadCardFile(const CardFileModel& model, const MessageTarget& target, const CString& strDrive,
                 ProfileRecord* pProfile, CameraInfo* pInfo, BOOL bVersionOnly, BOOL bReport, BOOL bShow);
// The version read: the record's version info emptied first, then 0 without a drive.
int ReadCardVersion(const CardFileModel& model, const MessageTarget& target, const CString& strDrive, CameraInfo* pInfo,
                    BOOL bReport, BOOL bShow);
// The settings read with its messages shown: 0 after a message without a drive.
int ReadCardSettings(const CardFileModel& model, const MessageTarget& target, const CString& strDrive,
                     ProfileRecord* pProfile, CameraInfo* pInfo);

}  // namespace syscfg
