#pragma once
// The Orvian2 camera's command file names: three generations chosen by firmware.
#include <windows.h>

#include "app/ProfileRecord.h"
#include "engines/syscfg/SyscfgFrame.h"

namespace orvian2 {

enum Generation { kGenerationNone = 0, kGenerationFirst = 1, kGenerationSecond = 2, kGenerationThird = 3 };
Generation GenerationOf(long long nFirmwareVersion);

// "X:\syscfg\TIME-..." with the date format, the power-on mode and the time.
CString ClockFileName(const CString& strDrive, const ProfileRecord& profile, const SYSTEMTIME& st);
// The settings files of a generation in the order they are made, with their step texts.
std::vector<syscfg::CommandFile> CommandFiles(Generation gen, long long nFirmwareVersion, const CString& strDrive,
                                              const ProfileRecord& profile);
// The patterns deleted after a write; the configuration file goes too, so that the camera
// writes a fresh one.
std::vector<CString> CleanupPatterns(Generation gen, const CString& strDrive);
// The command files a read deletes first.
std::vector<CString> LeftoverPatterns(const CString& strDrive);

}  // namespace orvian2
