#pragma once
// The #32 camera's command file names: three sets by firmware (an 8-digit system file; an
// 11-digit one with motion detection; and the image-quality file added).
#include <windows.h>

#include <vector>

#include "app/ProfileRecord.h"
#include "engines/syscfg/SyscfgFrame.h"

namespace ra32 {

// "X:\syscfg\TIME-yyyy-mm-dd-hh-mm-ss.bin".
CString ClockFileName(const CString& strDrive, const SYSTEMTIME& st);
// The settings files of the set (1 to 3) in the order they are made, with their step texts
// and log names. The video line carries a separator when no clock line went before it.
std::vector<syscfg::CommandFile> CommandFiles(const CString& strDrive, const ProfileRecord& profile, int nSet);
// Gains outside 100 to 999 and image levels outside 0 to 100 become the camera's defaults.
void CorrectImageValues(ProfileRecord* pProfile);
// What a read deletes first (image-quality files kept), and what a write deletes last.
std::vector<CString> LeftoverPatterns(const CString& strDrive);
std::vector<CString> CleanupPatterns(const CString& strDrive, int nSet);

}  // namespace ra32
