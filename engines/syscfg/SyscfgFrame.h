#pragma once
// What the engines that set a camera through syscfg command files share: the command
// folder, making a command file, the clock file's time, the frame of a write with its
// waits and messages, and the result codes and messages of reading a configuration file.
#include <windows.h>

#include <functional>
#include <vector>

#include "core/MsgBoxParams.h"
#include "core/StringTexts.h"
#include "platform/CString.h"

class CFont;

namespace syscfg {

// Results of reading a camera's configuration file.
enum ReadResult : int {
  kReadOk = 1,
  kReadNoDrive = 0,
  kReadNoStatus = -1,
  kReadNoOpen = -2,
  kReadSeekError = -3,
  kReadError = -4,
  kReadEmpty = -91,
  kReadBadSize = -92,
};

// Reads up to nSize bytes of a configuration file from its start into the buffer:
// kReadOk with the count read, or kReadNoStatus, kReadNoOpen, kReadSeekError, kReadError
// (the caller tells the user). No file error leaves this function.
int ReadConfigFile(const CString& strPath, void* pBuffer, UINT nSize, UINT* pnRead);

// Results of a write.
enum WriteResult : int { kWriteOk = 1, kWriteNoDrive = 0, kWriteFailed = -1 };

// A firmware version number above this was not readable; 0 means none was read.
constexpr long long kMaxFirmwareVersion = 999999999999LL;
bool IsUsableFirmware(long long nVersion);

// The clock file carries the time this far ahead of the moment it is made (100 ns units).
constexpr ULONGLONG kClockLead = 18000000;

// Where and how an engine's message boxes appear (owner and font may be null).
struct MessageTarget {
  HWND hOwner = nullptr;
  const MsgBoxParams* pParams = nullptr;
  CFont* pFont = nullptr;
};
void ShowMessage(const MessageTarget& target, const CString& strText);
// The first "$" of the text replaced by the value (appended when there is none).
CString ReplaceDollar(const CString& strText, const CString& strValue);

// "X:\syscfg\" + name, from the first character of the drive text.
CString CommandFolder(const CString& strDrive);

// Deletes a file; false when the card refuses. No file error leaves this function.
bool DeleteQuietly(const CString& strPath);

// Creates (or truncates) an empty file, unshared, and closes it at once.
bool MakeCommandFile(const CString& strPath);

// The local time plus the clock lead. 0, or the string of the conversion that failed.
UINT ClockFileTime(SYSTEMTIME* pTime);

struct CommandFile {
  CString strPath;
  UINT nStepText = 0;  // the step's message, shown followed by the common advice
  // The step's name in the debug log with its padding ("Mode1  "); null: not logged.
  const wchar_t* pszLogStep = nullptr;
  BOOL bLogSeparator = FALSE;
  std::function<void()> before = nullptr;  // runs when the write reaches this file, before it is made
};

// The debug-log writer of an engine: the line and whether a separator goes before it.
using WriteLog = std::function<void(const CString&, BOOL)>;

struct WritePlan {
  CString strDrive;
  long long nFirmwareVersion = 0;
  // Empty when the profile does not ask for the clock to be set.
  std::function<CString(const SYSTEMTIME&)> clockFile;
  std::vector<CommandFile> files;   // made in this order
  std::vector<CString> arrCleanup;  // wildcard patterns deleted after the second wait
  DWORD nFirstWait = 1000;
  DWORD nSecondWait = 2000;
  // Engines that log their steps: "OK Set <step>[<path>]" after each file made, and
  // "ERROR Set <step>[<path>] --> [<message>]" after a failure; the clock lines carry a
  // separator.
  WriteLog log;
  const wchar_t* pszClockLogStep = nullptr;
};

// The frame of a write: empty drive (0, message), unusable firmware (-1, silent), clock
// file and first wait, command files, second wait, clean-up; -1 after a failed step, 1
// after success. A failed step leaves no command file of this write behind; a clock file
// that cannot be deleted after the first wait goes with the clean-up, or with the files of
// a failed step. No file error leaves this function.
int RunWrite(const WritePlan& plan, const MessageTarget& target);

}  // namespace syscfg
