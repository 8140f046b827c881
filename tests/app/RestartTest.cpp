// Restarts for real: a stand-in program, copied as Kavrin.exe into a program folder,
// writes down every start it sees.
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/Restart.h"
#include "restartprobe/ProbeNotes.h"
#include "support/TestSupport.h"

namespace {

using probe::ProbePath;
using probe::ReadNotes;

// A program folder holding the stand-in as Kavrin.exe.
class ProgramFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(m_folder.Path().empty());
    ASSERT_TRUE(::CopyFileW(ProbePath().c_str(), Program().c_str(), FALSE)) << "no stand-in at " << ProbePath();
  }

  // The program folder in the form the restart functions take it, ending with a backslash; the
  // tests pass m_other the same way.
  CString Folder() const { return CString((m_folder.Path() + L"\\").c_str()); }
  std::wstring Program() const { return m_folder.File(L"Kavrin.exe"); }
  // Waits for the stand-ins to note n starts (each start takes Wine a moment).
  std::vector<std::wstring> WaitForStarts(size_t n) const { return probe::WaitForStarts(m_folder.Path(), n); }

  // A folder ends with a separator, which must not quote the closing quote.
  static std::wstring CallLine(const std::wstring& what, int nMode, const std::wstring& folder) {
    return L"Kavrin.exe call " + what + L" " + std::to_wstring(nMode) + L" \"" + folder + L"\\\"";
  }

  // Runs the stand-in as the running program, asking it to start the program anew;
  // the start's result.
  BOOL CallInProgram(const std::wstring& what, int nMode, const std::wstring& folder) {
    // CreateProcessW may write into the command-line buffer, so it gets this modifiable string
    // rather than a literal.
    std::wstring commandLine = CallLine(what, nMode, folder);
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    if (!::CreateProcessW(Program().c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
      return FALSE;
    ::WaitForSingleObject(pi.hProcess, 20000);
    ::CloseHandle(pi.hProcess);
    ::CloseHandle(pi.hThread);
    return ReadNotes(m_folder.File(L"result.txt")) == L"1";
  }

  testsupport::TempFolder m_folder;
  // Serves as a program folder that holds no Kavrin.exe, for restarts that must not find one
  // there.
  testsupport::TempFolder m_other;  // a second folder, without a program
};

// The parameters are checked both as text and as the started instance would split them. The quotes
// keep a data folder with a space inside a single update= argument, and mode 2 adds /DLLOnly as a
// separate argument.
TEST(Restart, ElevatedParametersQuoteTheListPathApartFromTheSwitch) {
  struct Case {
    const wchar_t* pszDataFolder;
    int nMode;
    const wchar_t* pszParameters;
    std::vector<std::wstring> args;  // as the started instance splits its command line
  };
  const Case cases[] = {
      {L"C:\\Data\\", 1, L"update=\"C:\\Data\\kUpdates.tmp\"", {L"update=C:\\Data\\kUpdates.tmp"}},
      {L"C:\\Program Data\\Kavrin\\",
       2,
       L"update=\"C:\\Program Data\\Kavrin\\kUpdates.tmp\" /DLLOnly",
       {L"update=C:\\Program Data\\Kavrin\\kUpdates.tmp", L"/DLLOnly"}},
  };
  for (const Case& c : cases) {
    const CString strParameters = restart::ElevatedUpdateParameters(c.pszDataFolder, c.nMode);
    EXPECT_STREQ(strParameters, c.pszParameters);
    int argc = 0;
    // CommandLineToArgvW takes the first token as the program name, hence the Kavrin.exe prefix
    // here and argv + 1 below.
    const std::wstring commandLine = L"Kavrin.exe " + std::wstring(strParameters.GetString());
    wchar_t** argv = ::CommandLineToArgvW(commandLine.c_str(), &argc);
    EXPECT_EQ(std::vector<std::wstring>(argv + 1, argv + argc), c.args) << c.nMode;
    ::LocalFree(argv);
  }
}

// MODE_PROGRAM builds Kavrin.exe inside the given folder, while MODE_LANGUAGES ignores the folder
// and returns the running module's own path, here the test executable.
TEST(Restart, ALanguageOnlyUpdateRestartsTheRunningFile) {
  wchar_t szOwn[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, szOwn, MAX_PATH);
  EXPECT_STREQ(restart::RestartProgramPath(L"C:\\Kavrin\\", restart::MODE_PROGRAM), L"C:\\Kavrin\\Kavrin.exe");
  EXPECT_STREQ(restart::RestartProgramPath(L"C:\\Kavrin\\", restart::MODE_LANGUAGES), szOwn);
}

TEST_F(ProgramFolder, ProgramUpdateStartsKavrinExeInTheProgramFolder) {
  ASSERT_TRUE(restart::StartProgramAgain(Folder(), restart::MODE_PROGRAM));
  EXPECT_EQ(WaitForStarts(1), std::vector<std::wstring>{Program() + L"|Restart"});
}

TEST_F(ProgramFolder, LanguageUpdateStartsTheRunningFileWhereverTheProgramFolderIs) {
  const std::wstring call = Program() + L"|" + CallLine(L"restart", 2, m_other.Path() + L"\\");
  EXPECT_TRUE(CallInProgram(L"restart", restart::MODE_LANGUAGES, m_other.Path() + L"\\"));
  EXPECT_EQ(WaitForStarts(2), (std::vector<std::wstring>{call, Program() + L"|Restart"}));
}

TEST_F(ProgramFolder, WithNoFileToStartTheProgramRunsOn) {
  EXPECT_FALSE(restart::StartProgramAgain(CString((m_other.Path() + L"\\").c_str()), restart::MODE_PROGRAM));
  EXPECT_FALSE(CallInProgram(L"restart", restart::MODE_PROGRAM, m_other.Path() + L"\\"));
  EXPECT_EQ(WaitForStarts(1).size(), 1u) << "only the call itself ran";
}

TEST_F(ProgramFolder, ElevatedRequestStartsTheRunningFileWithTheUpdateOrFailsQuietly) {
  const std::wstring data = L"C:\\Program Data\\Kavrin\\";
  const std::wstring suffixes[] = {L"update=\"" + data + L"kUpdates.tmp\"",
                                   L"update=\"" + data + L"kUpdates.tmp\" /DLLOnly"};
  // Each mode starts with no notes, so the count of starts belongs to this round alone; whether
  // elevation is granted depends on the machine, so both outcomes are accepted.
  for (int nMode : {1, 2}) {
    ::DeleteFileW(m_folder.File(L"started.txt").c_str());
    ::DeleteFileW(m_folder.File(L"result.txt").c_str());
    const BOOL bStarted = CallInProgram(L"elevate", nMode, data);
    const std::vector<std::wstring> started = WaitForStarts(bStarted ? 2 : 1);
    if (!bStarted) {
      EXPECT_EQ(started.size(), 1u) << "a failed request starts nothing";
      continue;
    }
    ASSERT_EQ(started.size(), 2u);
    const std::wstring& line = started[1];
    const std::wstring& suffix = suffixes[nMode - 1];
    EXPECT_EQ(line.substr(0, Program().size() + 1), Program() + L"|");
    // Guards the substr below against a noted line shorter than the expected suffix.
    ASSERT_GE(line.size(), suffix.size());
    EXPECT_EQ(line.substr(line.size() - suffix.size()), suffix) << line;
  }
}

}  // namespace
