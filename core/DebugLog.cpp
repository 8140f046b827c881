/*
 * Appends timestamped lines to the debug log. One process-wide mutex serializes the writers, and
 * the file is reopened for each line. The two public writers filter their input and forward to
 * AppendDebugLine. That function formats the line with FormatLine and writes it with AppendBytes,
 * trying the open up to three times and the write twice.
 */
#include "core/DebugLog.h"

#include <mutex>
#include <string>

#include "platform/system/Clock.h"

namespace {

constexpr int kOpenAttempts = 3;
constexpr DWORD kRetryWaitMs = 100;

// The worker thread of the firmware lists and the user-interface thread both log; one line
// at a time keeps their lines whole (an append-only handle alone does not, everywhere).
std::mutex g_logMutex;

CString FormatLine(const SYSTEMTIME& st, const CString& strText, BOOL bSeparator) {
  CString strDate, strTime, strLine;
  strDate.Format(L"%04d.%02d.%02d", st.wYear, st.wMonth, st.wDay);
  strTime.Format(L"%02d:%02d:%02d", st.wHour, st.wMinute, st.wSecond);
  // The dash line and the dated line form one string, so they go out in a single write.
  if (bSeparator) strLine = CString(L'-', 111) + L"\r\n";
  strLine.AppendFormat(L"%s\t%s\t%s\r\n", static_cast<const wchar_t*>(strDate), static_cast<const wchar_t*>(strTime),
                       static_cast<const wchar_t*>(strText));
  return strLine;
}

HANDLE OpenLogFile(const CString& strPath) {
  for (int nAttempt = 1;; ++nAttempt) {
    // OPEN_ALWAYS creates the log on first use, and the read and write sharing lets other handles
    // keep the file open meanwhile.
    HANDLE h = ::CreateFileW(strPath, FILE_APPEND_DATA | SYNCHRONIZE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // After the third failed attempt, the invalid handle goes back to the caller.
    if (h != INVALID_HANDLE_VALUE || nAttempt == kOpenAttempts) return h;
    sys::Clock().Wait(kRetryWaitMs);
  }
}

bool AppendBytes(HANDLE h, const std::string& bytes) {
  LARGE_INTEGER zero = {};
  // Seeking to the current end puts the line after anything other handles appended since the open.
  if (!::SetFilePointerEx(h, zero, nullptr, FILE_END)) return false;
  DWORD nWritten = 0;
  return ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &nWritten, nullptr) && nWritten == bytes.size();
}

}  // namespace

int AppendDebugLine(const CString& strFolder, const CString& strText, BOOL bSeparator) {
  SYSTEMTIME st;
  // The time is read before taking the lock, so a line that waits keeps the moment it was
  // requested.
  sys::Clock().LocalTime(&st);
  std::lock_guard<std::mutex> lock(g_logMutex);
  HANDLE h = OpenLogFile(strFolder + kDebugLogFileName);
  if (h == INVALID_HANDLE_VALUE) return -1;

  CString strLine = FormatLine(st, strText, bSeparator);
  if (!AppendBytes(h, strLine.ToAnsi())) {
    sys::Clock().Wait(kRetryWaitMs);
    // The prefix marks a repeated line, and the return value stays 1 either way.
    AppendBytes(h, (CString(L"Rep: ") + strLine).ToAnsi());  // a second failure is not reported
  }
  ::CloseHandle(h);
  return 1;
}

int WriteLibraryDebugLine(BOOL bLogSwitch, const CString& strFolder, const CString& strText, BOOL bForce) {
  if (!bLogSwitch && !bForce) return 0;
  if (strText.IsEmpty() || strFolder.IsEmpty()) return 0;
  return AppendDebugLine(strFolder, strText, FALSE);
}

int WriteEngineDebugLine(const CString& strLogFolder, const CString& strText, BOOL bSeparator) {
  // A folder shorter than two characters, an empty one included, writes nothing.
  if (strLogFolder.GetLength() < 2) return 0;
  return AppendDebugLine(strLogFolder, strText, bSeparator);
}
