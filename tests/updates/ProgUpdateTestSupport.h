#pragma once
// Fixtures of the program-update tests: a program folder holding the 1.2.3.4 stand-ins,
// a data folder, the update folder on the loopback server, and whole-folder snapshots.
#include <windows.h>

#include <map>
#include <string>

#include "support/TestSupport.h"
#include "updates/CMyProgUpdate.h"

namespace updatestest {

// Every file of a folder (not below it): name and bytes.
std::map<std::wstring, std::string> FolderContents(const std::wstring& folder);

// Deletes every file of a folder (not below it).
void ClearFolder(const std::wstring& folder);

// "http://127.0.0.1:<port>/<fault>/orvian/".
std::wstring UpdateFolderAddress(const std::wstring& fault);

// A program folder with Kavrin.exe, Kavrin_de.dll and Kavrin_fr.dll at 1.2.3.4, and an
// empty data folder.
class UpdateFolders {
 public:
  UpdateFolders();
  std::wstring Program() const { return m_program.Path() + L"\\"; }
  std::wstring Data() const { return m_data.Path() + L"\\"; }
  std::wstring ProgramFile() const { return m_program.File(L"Kavrin.exe"); }
  // A job on the update folder of the fault with the manifest of that name.
  void FillJob(CProgUpdateJob& job, int nMode, const std::wstring& manifest, const std::wstring& fault = L"ok") const;

  testsupport::TempFolder m_program;
  testsupport::TempFolder m_data;
};

}  // namespace updatestest
