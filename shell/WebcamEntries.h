#pragma once
// The webcam-mode device list of the main dialog: entries "%d: %s\t%s" (number from 1,
// device name, device path) as ListWebcamDevices makes them.
#include <vector>

#include "platform/CString.h"

// A device is addressed by the one character of its number, so only devices 1 to 9 can be
// listed and selected.
constexpr int kMaxWebcamKey = 9;

// The vendor and product id out of a device path, in lower case; both or neither.
void ParseVidPid(const CString& strPath, CString* pVid, CString* pPid);

// The family's webcam-mode products: 2aad:6353 and 2aad:6373 (lower-case ids).
bool IsFamilyWebcam(const CString& strVid, const CString& strPid);

// The number an entry begins with; 0 when it begins with none.
int WebcamEntryNumber(const CString& strEntry);

// The entry whose number is the key ("1".."9"); null when there is none.
const CString* FindWebcamEntry(const std::vector<CString>& webcams, const CString& strKey);

// True when the key names a webcam-mode device rather than a drive letter.
bool IsWebcamKey(const CString& strKey);

// What one poll of the webcam-mode devices leads to: nothing while the list is the same
// (entry for entry, exact text); a refill of the drive list that keeps the selection; or,
// while a webcam-mode camera is selected, dropping that selection first (its number may
// now name another device).
enum class WebcamPollAction { None, RefreshList, DropSelection };
WebcamPollAction DecideWebcamPoll(const std::vector<CString>& previous, const std::vector<CString>& now,
                                  const CString& strDrive, int nCameraType);
