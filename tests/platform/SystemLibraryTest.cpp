// System libraries come from the system folder only, also when a library of the same name
// sits in the program folder.
#include <gtest/gtest.h>

#include <string>

#include "platform/SystemLibrary.h"
#include "support/TestSupport.h"

namespace {

// The probe's exit codes (tests/platform/probe/DllProbe.cpp).
constexpr DWORD kSystemCopy = 10;
constexpr DWORD kPlantedCopy = 11;

std::wstring BuiltFile(const std::wstring& relative) {
  wchar_t szExe[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, szExe, MAX_PATH);
  std::wstring folder(szExe);
  return folder.substr(0, folder.find_last_of(L'\\') + 1) + relative;
}

// Wine prefers its own theme library to one in the program folder unless its per-program
// settings say otherwise; Windows searches the program folder first anyway. The key is
// Wine's own and read by nothing on Windows.
class PreferLibrariesBesideProbe {
 public:
  PreferLibrariesBesideProbe() {
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &m_hKey, nullptr) != 0)
      return;
    const wchar_t szOrder[] = L"native,builtin";
    for (const wchar_t* pszLibrary : {L"uxtheme", L"winhttp"})
      ::RegSetValueExW(m_hKey, pszLibrary, 0, REG_SZ, reinterpret_cast<const BYTE*>(szOrder), sizeof(szOrder));
  }
  ~PreferLibrariesBesideProbe() {
    if (m_hKey) ::RegCloseKey(m_hKey);
    ::RegDeleteKeyW(HKEY_CURRENT_USER, kKey);
    ::RegDeleteKeyW(HKEY_CURRENT_USER, kProgramKey);
  }

 private:
  static constexpr const wchar_t* kProgramKey = L"Software\\Wine\\AppDefaults\\kavrin_probe.exe";
  static constexpr const wchar_t* kKey = L"Software\\Wine\\AppDefaults\\kavrin_probe.exe\\DllOverrides";
  HKEY m_hKey = nullptr;
};

// Starts the probe and returns its exit code.
DWORD RunProbe(const std::wstring& exe, const wchar_t* mode) {
  std::wstring command = L"\"" + exe + L"\" " + mode;
  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  if (!::CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return static_cast<DWORD>(-1);
  ::WaitForSingleObject(pi.hProcess, 60000);
  DWORD nExit = static_cast<DWORD>(-1);
  ::GetExitCodeProcess(pi.hProcess, &nExit);
  ::CloseHandle(pi.hThread);
  ::CloseHandle(pi.hProcess);
  return nExit;
}

// A program folder as an attacker leaves it: the probe beside libraries planted under the
// theme library's and the WinHTTP library's names.
class PlantedFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(::CopyFileW(BuiltFile(L"test_platform_dll_probe.exe").c_str(), m_probe.c_str(), FALSE));
    for (const wchar_t* pszLibrary : {L"UxTheme.dll", L"winhttp.dll"})
      ASSERT_TRUE(::CopyFileW(BuiltFile(std::wstring(L"planted\\") + pszLibrary).c_str(),
                              m_program.File(pszLibrary).c_str(), FALSE));
  }
  DWORD Run(const wchar_t* pszMode) { return RunProbe(m_probe, pszMode); }

  testsupport::TempFolder m_program;
  PreferLibrariesBesideProbe m_preferPlanted;
  const std::wstring m_probe = m_program.File(L"kavrin_probe.exe");
};

}  // namespace

TEST_F(PlantedFolder, AThemeLibraryPlantedInTheProgramFolderIsNotLoaded) {
  // A plain load by name finds the planted copy: the folder is set up as an attacker would.
  ASSERT_EQ(Run(L"bare"), kPlantedCopy);
  EXPECT_EQ(Run(L"theme"), kSystemCopy) << "the controls' theme functions";
  EXPECT_EQ(Run(L"restricted"), kSystemCopy) << "a load by name after the start-up restriction";
}

// WinHTTP, like the version, WinINet and signature libraries, is linked to load on first use: a
// library the loader resolved at process start would be looked for in the program folder
// before the start-up restricts the search. The probe makes its first call unrestricted.
TEST_F(PlantedFolder, ALibraryLoadedOnFirstUseComesFromTheSystemFolder) {
  EXPECT_EQ(Run(L"winhttp"), kSystemCopy) << "11: the planted copy; 13: loaded at process start";
}

TEST(SystemLibrary, TakesOnlyBareNames) {
  for (const wchar_t* name : {L"", L"..\\version.dll", L"C:\\windows\\system32\\version.dll", L"sub/version.dll"})
    EXPECT_EQ(LoadSystemLibrary(name), nullptr) << testing::PrintToString(std::wstring(name));
  EXPECT_EQ(LoadSystemLibrary(nullptr), nullptr);
  HMODULE h = LoadSystemLibrary(L"version.dll");
  EXPECT_NE(h, nullptr);
  if (h) ::FreeLibrary(h);
}
