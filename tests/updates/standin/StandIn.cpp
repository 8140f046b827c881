// Stands in for Kavrin.exe in the update tests; the build gives each copy its version.
// Every start adds "<its file>|<its command line>" as a line to started.txt beside itself.
// Started with "update=", it runs the elevated installation as the program's start-up
// does, and its exit code is 10 plus the outcome.
#include <windows.h>

#include <string>

#include "app/Restart.h"
#include "restartprobe/ProbeLog.h"
#include "updates/ElevatedUpdate.h"

namespace {}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  CString strModule;
  restart::GetOwnModulePath(strModule);
  const CString strFolder = strModule.Left(strModule.ReverseFind(L'\\') + 1);
  AppendProbeNote(std::wstring(strFolder.GetString()) + L"started.txt",
                  std::wstring(strModule.GetString()) + L"|" + ::GetCommandLineW() + L"\r\n");
  ElevatedUpdateRequest request;
  if (!ParseElevatedUpdateCommand(CommandTextOf(::GetCommandLineW()), request)) return 0;
  return 10 + RunElevatedUpdate(request, strFolder, strModule, nullptr, nullptr);
}
