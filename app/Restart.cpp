/*
 * Builds the command line and the file path for the two kinds of restart, then starts the matching
 * process. StartElevatedForUpdate joins ElevatedUpdateParameters with the program's own file and
 * hands both to ShellExecuteExW under the "runas" verb. StartProgramAgain takes its file from
 * RestartProgramPath and creates the process directly. Both take an explicit own-module path and
 * fall back to the running file only when that path is empty. IsProcessElevated reads the
 * elevation flag of the process token and shares no state with the rest.
 */
#include "app/Restart.h"

#include <shellapi.h>

#include <vector>

BOOL IsProcessElevated() {
  HANDLE hToken = nullptr;
  // Without a token there is nothing to close, so a failed open returns at once.
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &hToken)) return FALSE;
  TOKEN_ELEVATION elevation = {};
  DWORD cbReturned = 0;
  const BOOL bRead = ::GetTokenInformation(hToken, TokenElevation, &elevation, sizeof(elevation), &cbReturned);
  ::CloseHandle(hToken);
  return bRead && elevation.TokenIsElevated != 0;
}

namespace restart {

CString ElevatedUpdateParameters(const CString& strDataFolder, int nMode, const std::vector<CString>& arrHashes) {
  CString strParameters;
  strParameters.Format(L"update=\"%s%s\"", strDataFolder.GetString(), kUpdateListFile);
  // Example: folder C:\D\, hashes {h1, h2} and MODE_LANGUAGES give update="C:\D\kUpdates.tmp" h1
  // h2 /DLLOnly; with no hashes only the quoted path remains.
  for (const CString& strHash : arrHashes) strParameters += L" " + strHash;
  if (nMode == MODE_LANGUAGES) strParameters += L" /DLLOnly";
  return strParameters;
}

BOOL GetOwnModulePath(CString& strPath) {
  wchar_t szPath[MAX_PATH] = {};
  const DWORD nLength = ::GetModuleFileNameW(nullptr, szPath, MAX_PATH);
  // A path cut at the buffer's end names another file: count it as unreadable.
  if (nLength == 0 || nLength >= MAX_PATH) return FALSE;
  strPath = szPath;
  return TRUE;
}

namespace {

BOOL OwnModuleOr(const CString& strOwnModule, CString& strPath) {
  if (strOwnModule.IsEmpty()) return GetOwnModulePath(strPath);
  strPath = strOwnModule;
  return TRUE;
}

}  // namespace

CString RestartProgramPath(const CString& strProgramFolder, int nMode, const CString& strOwnModule) {
  CString strPath;
  if (nMode == MODE_LANGUAGES) {
    // The result is ignored: on failure strPath stays empty, and StartProgramAgain then reports
    // FALSE.
    OwnModuleOr(strOwnModule, strPath);
  } else {
    strPath.Format(L"%s%s", strProgramFolder.GetString(), kProgramFile);
  }
  return strPath;
}

BOOL StartElevatedForUpdate(HWND hWndOwner, const CString& strDataFolder, int nMode,
                            const std::vector<CString>& arrHashes, const CString& strOwnModule) {
  const CString strParameters = ElevatedUpdateParameters(strDataFolder, nMode, arrHashes);
  CString strModule;
  if (!OwnModuleOr(strOwnModule, strModule)) return FALSE;
  SHELLEXECUTEINFOW sei = {};
  sei.cbSize = sizeof(sei);
  sei.hwnd = hWndOwner;
  sei.lpVerb = L"runas";
  sei.lpFile = strModule;
  sei.lpParameters = strParameters;
  sei.nShow = SW_SHOWNORMAL;
  return ::ShellExecuteExW(&sei);
}

BOOL StartProgramAgain(const CString& strProgramFolder, int nMode, const CString& strOwnModule) {
  const CString strProgram = RestartProgramPath(strProgramFolder, nMode, strOwnModule);
  if (strProgram.IsEmpty()) return FALSE;
  // The system may write into the command line, so it gets a buffer of its own.
  std::vector<wchar_t> commandLine(kRestartCommandLine, kRestartCommandLine + wcslen(kRestartCommandLine) + 1);
  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  // The new process gets "Restart" as its whole command line, with no program name in front; the
  // parent neither waits for it nor keeps its handles.
  if (!::CreateProcessW(strProgram, commandLine.data(), nullptr, nullptr, FALSE, CREATE_DEFAULT_ERROR_MODE, nullptr,
                        nullptr, &si, &pi))
    return FALSE;
  ::CloseHandle(pi.hProcess);
  ::CloseHandle(pi.hThread);
  return TRUE;
}

}  // namespace restart
