/*
 * Sets a camera by creating empty command files in a "syscfg" folder on its card, then reads back
 * a configuration file from that card. RunWrite runs a whole write from a WritePlan. It checks the
 * drive and firmware, then works out the clock time. It makes the optional clock file, waits and
 * deletes it. It then makes each command file in order, waits again and deletes by pattern.
 * Failures reach the user through ShowMessage and the plan's log writer, and a failed step deletes
 * the command files this write made before it. ReadConfigFile and DeleteQuietly turn file
 * exceptions into return values.
 */
#include "engines/syscfg/SyscfgFrame.h"

#include "core/CardFileUtils.h"
#include "core/XMessageBox.h"
#include "platform/CFile.h"
#include "platform/CWaitCursor.h"
#include "platform/CWinApp.h"
#include "platform/system/Clock.h"
#include "res/engines_ids.h"
#include "res/maindlg_ids.h"

namespace syscfg {

// Only 1 up to kMaxFirmwareVersion passes, so both 0 and a number above the limit fail.
bool IsUsableFirmware(long long nVersion) { return nVersion > 0 && nVersion <= kMaxFirmwareVersion; }

void ShowMessage(const MessageTarget& target, const CString& strText) {
  // The application name is the caption, with one OK button and the exclamation icon.
  XMessageBox(target.hOwner, strText, AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION, target.pParams, target.pFont);
}

// For example, "Card $ full" with "E" gives "Card E full", and "Drive " with "E" gives "Drive E".
CString ReplaceDollar(const CString& strText, const CString& strValue) {
  const int nAt = strText.Find(L'$');
  if (nAt < 0) return strText + strValue;
  return strText.Left(nAt) + strValue + strText.Mid(nAt + 1);
}

CString CommandFolder(const CString& strDrive) {
  CString str;
  // Only the first character is used, so "E:" and "E" both give "E:\syscfg\"; an empty drive text
  // gives "?:\syscfg\".
  str.Format(L"%c:\\syscfg\\", strDrive.IsEmpty() ? L'?' : strDrive[0]);
  return str;
}

bool MakeCommandFile(const CString& strPath) {
  CFile file;
  if (!file.Open(strPath, CFile::modeCreate | CFile::modeWrite)) return false;
  // Nothing is written, so the file stays empty; Abort closes it without throwing.
  file.Abort();
  return true;
}

UINT ClockFileTime(SYSTEMTIME* pTime) {
  SYSTEMTIME now = {};
  sys::Clock().LocalTime(&now);
  FILETIME ft = {};
  if (!::SystemTimeToFileTime(&now, &ft)) return IDS_SYSCFG_TO_FILETIME;
  ULARGE_INTEGER n;
  n.LowPart = ft.dwLowDateTime;
  n.HighPart = ft.dwHighDateTime;
  // The lead is added in 100 ns ticks: 18,000,000 ticks put the time 1.8 seconds ahead.
  n.QuadPart += kClockLead;
  ft.dwLowDateTime = n.LowPart;
  ft.dwHighDateTime = n.HighPart;
  if (!::FileTimeToSystemTime(&ft, pTime)) return IDS_SYSCFG_TO_SYSTEMTIME;
  return 0;
}

int ReadConfigFile(const CString& strPath, void* pBuffer, UINT nSize, UINT* pnRead) {
  *pnRead = 0;
  CFileStatus status;
  // A missing file gives kReadNoStatus before any open is tried.
  if (!CFile::GetStatus(strPath, status)) return kReadNoStatus;
  CFile file;
  // shareDenyNone lets the read go on while another handle holds the file.
  if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyNone)) return kReadNoOpen;
  try {
    file.SeekToBegin();
  } catch (const CFileException&) {
    // Abort closes without throwing again, so only the result code leaves.
    file.Abort();
    return kReadSeekError;
  }
  try {
    *pnRead = file.Read(pBuffer, nSize);
  } catch (const CFileException&) {
    file.Abort();
    return kReadError;
  }
  file.Abort();
  return kReadOk;
}

bool DeleteQuietly(const CString& strPath) {
  try {
    CFile::Remove(strPath);
    return true;
  } catch (const CFileException&) {
    return false;  // the camera may hold it; whoever asked tries again later
  }
}

namespace {

void LogStep(const WritePlan& plan, const CommandFile& file, const CString* pFailure) {
  // Nothing is logged without a writer, or for a step with no log name.
  if (!plan.log || !file.pszLogStep) return;
  CString str;
  if (pFailure) {
    str.Format(L"ERROR Set %s[%s] --> [%s]", file.pszLogStep, file.strPath.GetString(), pFailure->GetString());
  } else {
    str.Format(L"OK Set %s[%s]", file.pszLogStep, file.strPath.GetString());
  }
  plan.log(str, file.bLogSeparator);
}

int FailStep(const WritePlan& plan, const MessageTarget& target, const CommandFile& file,
             const std::vector<CString>& made) {
  // The step text and the common advice form one message, used for both the log line and the box.
  const CString strText = LoadStrings({file.nStepText, IDS_SYSCFG_ADVICE});
  LogStep(plan, file, &strText);
  ShowMessage(target, strText);
  // The camera could take up half a write; what was made of this one goes again.
  for (const CString& strPath : made) DeleteQuietly(strPath);
  return kWriteFailed;
}

}  // namespace

int RunWrite(const WritePlan& plan, const MessageTarget& target) {
  CWaitCursor wait;
  if (plan.strDrive.IsEmpty()) {
    ShowMessage(target, LoadStrings({IDS_NO_DRIVE_NUMBER}));
    return kWriteNoDrive;
  }
  // Unusable firmware fails silently, before any file exists.
  if (!IsUsableFirmware(plan.nFirmwareVersion)) return kWriteFailed;
  SYSTEMTIME st = {};
  if (UINT nFailure = ClockFileTime(&st)) {
    ShowMessage(target, LoadStrings({nFailure}));
    return kWriteFailed;
  }
  std::vector<CString> made;
  if (plan.clockFile) {
    const CommandFile clock = {plan.clockFile(st), IDS_SYSCFG_CLOCK_FAILED, plan.pszClockLogStep, TRUE};
    // Nothing has been made yet when the clock file fails, so there is nothing to delete.
    if (!MakeCommandFile(clock.strPath)) return FailStep(plan, target, clock, {});
    LogStep(plan, clock, nullptr);
    sys::Clock().Wait(plan.nFirstWait);
    // A clock file that will not go is recorded, so a failed step later also deletes it; otherwise
    // the clean-up patterns take it.
    if (!DeleteQuietly(clock.strPath)) made.push_back(clock.strPath);
  }
  for (const CommandFile& file : plan.files) {
    // The hook runs before the file is made, even for a step that then fails.
    if (file.before) file.before();
    if (!MakeCommandFile(file.strPath)) return FailStep(plan, target, file, made);
    LogStep(plan, file, nullptr);
    // Every file made is recorded, so a later failed step deletes it.
    made.push_back(file.strPath);
  }
  sys::Clock().Wait(plan.nSecondWait);
  // Clean-up results are not checked: the write counts as done once every file was made.
  for (const CString& strPattern : plan.arrCleanup) DeleteFilesByPattern(strPattern);
  return kWriteOk;
}

}  // namespace syscfg
