#pragma once
// The Velk 5M camera's command file names: a first set for firmware whose configuration
// file has no image settings, and a second set that adds the image-quality file.
#include <windows.h>

#include <vector>

#include "app/ProfileRecord.h"
#include "engines/syscfg/SyscfgFrame.h"

namespace velk5m {

// "X:\syscfg\TIME-yyyy-mm-dd-hh-mm-ss.bin".
CString ClockFileName(const CString& strDrive, const SYSTEMTIME& st);
// The settings files in the order they are made, with their step texts and log names;
// bImage adds the image-quality file. The video lines carry a separator when no clock
// line went before them.
std::vector<syscfg::CommandFile> CommandFiles(const CString& strDrive, const ProfileRecord& profile, bool bImage);
// What a read deletes first (an earlier write's leftovers, image-quality files kept), and
// what a write deletes after the second wait.
std::vector<CString> LeftoverPatterns(const CString& strDrive);
std::vector<CString> CleanupPatterns(const CString& strDrive, bool bImage);

}  // namespace velk5m
