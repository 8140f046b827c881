// Stands in for the program in the restart tests. Copied as Kavrin.exe into a program
// folder, every instance adds "<its file>|<its command line>" as a line to started.txt
// beside itself, so a test sees which file a restart started and with what.
//
// "call restart <mode> <program folder>" and "call elevate <mode> <data folder>" first make
// this instance, as the running program, start the program anew (the running file is what
// a language-only restart and the elevated request start); the start's result, 1 or 0,
// goes to result.txt.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "app/Restart.h"
#include "ProbeLog.h"

namespace {

std::wstring OwnFolder() {
  CString strPath;
  if (!restart::GetOwnModulePath(strPath)) return std::wstring();
  std::wstring path(strPath.GetString());
  return path.substr(0, path.find_last_of(L'\\') + 1);
}

BOOL RunCall(const std::wstring& what, int nMode, const CString& strFolder) {
  if (what == L"restart") return restart::StartProgramAgain(strFolder, nMode);
  if (what == L"elevate") return restart::StartElevatedForUpdate(nullptr, strFolder, nMode);
  return FALSE;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const std::wstring folder = OwnFolder();
  CString strModule;
  restart::GetOwnModulePath(strModule);
  AppendProbeNote(folder + L"started.txt", std::wstring(strModule.GetString()) + L"|" + ::GetCommandLineW() + L"\r\n");

  int argc = 0;
  wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
  if (argv && argc == 5 && std::wstring(argv[1]) == L"call") {
    const BOOL bStarted = RunCall(argv[2], _wtoi(argv[3]), CString(argv[4]));
    AppendProbeNote(folder + L"result.txt", bStarted ? L"1" : L"0");
  }
  ::LocalFree(argv);
  return 0;
}
