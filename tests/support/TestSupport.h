#pragma once
// Helpers shared by the test executables.
#include <windows.h>

#include <string>

namespace testsupport {

// Dispatches every pending message of this thread (windows made by a test are real).
void PumpPending();

// A fresh folder below the temporary folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::wstring& Path() const { return m_path; }
  std::wstring File(const std::wstring& name) const { return m_path + L"\\" + name; }

 private:
  std::wstring m_path;
};

// The source tree (for fixtures), from the build's environment.
std::wstring SourcePath(const std::wstring& relative);

}  // namespace testsupport
