// The start-up of an elevated instance with "update=": its command line, and the whole
// branch run by a stand-in Kavrin.exe in a temporary program folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/Restart.h"
#include "support/FileBytes.h"
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;
#include "updates/ElevatedUpdate.h"
#include "updates/ProgUpdateFiles.h"
#include "updates/ProgUpdateTestSupport.h"
#include "updates/UpdatesTestSupport.h"
#include "updates_ids.h"

namespace {

// kHashA is 64 hex digits, the length of a SHA-256 digest in hex. kHashB mixes upper and lower
// case, and the round-trip test expects the parsed copy in lower case.
const std::wstring kHashA(64, L'a');
const std::wstring kHashB = L"0123456789ABCDEF0123456789abcdef0123456789abcdef0123456789ABCDEF";

// Each case gives a whole command line and what the parse must yield: whether it asks for an
// update, the list path without its quotes, whether /DLLOnly set languages-only, and how many
// hashes were kept. The fourth case shows that tokens such as "abc" and "12345" give no hash at
// all.
TEST(ElevatedCommand, ListPathHashesAndSwitch) {
  struct Case {
    const wchar_t* pszCommandLine;
    bool bUpdate;
    const wchar_t* pszList;
    bool bLanguagesOnly;
    size_t nHashes;
  };
  // This is built as a std::wstring because the hashes are joined in. Its c_str() stays valid for
  // the whole loop because `both` lives until the test ends.
  const std::wstring both = L"\"C:\\P\\Kavrin.exe\" update=\"C:\\D\\kUpdates.tmp\" " + kHashA + L" " + kHashB;
  const Case cases[] = {
      {both.c_str(), true, L"C:\\D\\kUpdates.tmp", false, 2},
      {L"\"C:\\P\\Kavrin.exe\"  UPDATE=\"C:\\Program Data\\k.tmp\" /DLLOnly", true, L"C:\\Program Data\\k.tmp", true,
       0},
      // Unquoted, the switch stays part of the path (and still counts).
      {L"\"C:\\P\\Kavrin.exe\" update=C:\\D\\k.tmp /DLLOnly", true, L"C:\\D\\k.tmp /DLLOnly", true, 0},
      {L"\"C:\\P\\Kavrin.exe\" update=\"C:\\D\\k.tmp\" abc 12345", true, L"C:\\D\\k.tmp", false, 0},
      {L"\"C:\\P\\Kavrin.exe\" Restart", false, L"", false, 0},
      {L"\"C:\\P\\Kavrin.exe update=\"x\"", false, L"", false, 0},  // the quote closes inside the path
  };
  for (const Case& c : cases) {
    // Each case gets a fresh request. Even when the parse returns false, the expectations require
    // an empty list path, a false flag and no hashes.
    ElevatedUpdateRequest request;
    // The command line is streamed into each failure so that the failing case can be named.
    EXPECT_EQ(ParseElevatedUpdateCommand(CommandTextOf(c.pszCommandLine), request), c.bUpdate) << c.pszCommandLine;
    EXPECT_STREQ(request.strListFile, c.pszList) << c.pszCommandLine;
    EXPECT_EQ(request.bLanguagesOnly, c.bLanguagesOnly) << c.pszCommandLine;
    EXPECT_EQ(request.arrHashes.size(), c.nHashes) << c.pszCommandLine;
  }
}

// The parameters built for the elevated restart, put after a program path, must parse back into
// the same request. Mode 2 is the one expected to mean languages-only.
TEST(ElevatedCommand, TheRequestReadsWhatTheRestartWrote) {
  for (int nMode : {1, 2}) {
    // The folder contains a space and ends in a backslash. The list file is expected to be that
    // folder plus kUpdates.tmp, with both hashes still counted after it.
    const CString strParameters =
        restart::ElevatedUpdateParameters(L"C:\\Program Data\\Kavrin\\", nMode, {kHashA.c_str(), kHashB.c_str()});
    ElevatedUpdateRequest request;
    ASSERT_TRUE(ParseElevatedUpdateCommand(CommandTextOf(L"\"C:\\Kavrin.exe\" " + strParameters), request));
    EXPECT_STREQ(request.strListFile, L"C:\\Program Data\\Kavrin\\kUpdates.tmp");
    EXPECT_EQ(request.bLanguagesOnly, nMode == 2);
    ASSERT_EQ(request.arrHashes.size(), 2u);
    // Only the mixed-case hash is compared, and it is compared with its lower-case form.
    EXPECT_STREQ(request.arrHashes[1], CString(kHashB.c_str()).MakeLower());
  }
}

// The stand-in program's visible windows, and the texts of the first one's children.
struct ProcessWindows {
  // nProcess is the process id to match. windows receives that process's visible top-level windows
  // in enumeration order.
  DWORD nProcess;
  std::vector<HWND> windows;
};

// This is the EnumWindows callback. It keeps visible windows whose owning process matches and
// always returns TRUE, so every top-level window is visited.
BOOL CALLBACK CollectWindow(HWND hWnd, LPARAM lParam) {
  auto* p = reinterpret_cast<ProcessWindows*>(lParam);
  DWORD nProcess = 0;
  ::GetWindowThreadProcessId(hWnd, &nProcess);
  if (nProcess == p->nProcess && ::IsWindowVisible(hWnd)) p->windows.push_back(hWnd);
  return TRUE;
}

// This is the EnumChildWindows callback. It appends each child's text and a "|", so the tests can
// search the joined string with find. Texts longer than 511 characters are cut.
BOOL CALLBACK CollectText(HWND hWnd, LPARAM lParam) {
  wchar_t sz[512] = {};
  ::GetWindowTextW(hWnd, sz, 512);
  *reinterpret_cast<std::wstring*>(lParam) += std::wstring(sz) + L"|";
  return TRUE;
}

// m_folders supplies the program folder and the data folder. m_program names the executable that
// RunElevated starts, and a test may change it first.
class ElevatedBranch : public testing::Test {
 protected:
  // Lists the packages, copied with their signatures, in the data folder.
  void ListPackages(const std::vector<std::wstring>& packages) {
    // The list file holds one full data-folder path per package, joined by CRLF with no trailing
    // break and converted to ANSI.
    std::string text;
    for (const std::wstring& name : packages) {
      // A missing package fails the test, but the signature copy is not checked.
      ASSERT_TRUE(::CopyFileW(updatestest::FixturePath(L"www/orvian/" + name).c_str(), Data(name).c_str(), FALSE));
      ::CopyFileW(updatestest::FixturePath(L"www/orvian/" + name + L".sig").c_str(), Data(name + L".sig").c_str(),
                  FALSE);
      text += (text.empty() ? "" : "\r\n") + CString(Data(name).c_str()).ToAnsi();
    }
    // This is the file that RunElevated passes after update=.
    ASSERT_TRUE(WriteFileBytes(Data(kUpdateListName), text));
  }
  std::wstring Data(const std::wstring& name) const { return m_folders.Data() + name; }
  // The hash is taken from the copy in the data folder, which is the file the elevated instance
  // reads.
  std::wstring Hash(const std::wstring& package) const { return FileSha256(Data(package).c_str()).GetString(); }

  // Starts the program (the program folder's Kavrin.exe unless the test renamed it) with
  // update=, the hashes and the tail; answers the one box it shows and returns the box's
  // texts; the exit code goes to nExitCode.
  std::wstring RunElevated(const std::vector<std::wstring>& hashes, DWORD& nExitCode, size_t& nWindows,
                           const std::wstring& tail = L"") {
    // The list path is quoted. Hashes follow, separated by spaces, and the tail is appended
    // verbatim, so it must begin with its own space, as " /DLLOnly" does.
    std::wstring commandLine = L"\"" + m_program + L"\" update=\"" + Data(kUpdateListName) + L"\"";
    for (const std::wstring& hash : hashes) commandLine += L" " + hash;
    commandLine += tail;
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    // CreateProcessW may write into the command-line buffer, so a mutable pointer is passed. The
    // explicit application name lets a renamed executable run.
    if (!::CreateProcessW(m_program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
      return L"not started";
    ProcessWindows found{pi.dwProcessId, {}};
    // This polls up to 400 times at 50 ms, about 20 s, until a visible window of the process
    // appears or the process exits.
    for (int i = 0; i < 400 && found.windows.empty(); ++i) {
      if (::WaitForSingleObject(pi.hProcess, 50) == WAIT_OBJECT_0) break;
      ::EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&found));
    }
    std::wstring texts;
    // This counts the process's visible windows at the moment the first one is found.
    nWindows = found.windows.size();
    // Only the first window's children are read, and only that window gets IDOK. PostMessage hands
    // it over without waiting for the other process.
    if (!found.windows.empty()) {
      ::EnumChildWindows(found.windows[0], CollectText, reinterpret_cast<LPARAM>(&texts));
      ::PostMessageW(found.windows[0], WM_COMMAND, IDOK, 0);
    }
    ::WaitForSingleObject(pi.hProcess, 20000);
    ::GetExitCodeProcess(pi.hProcess, &nExitCode);
    ::CloseHandle(pi.hProcess);
    ::CloseHandle(pi.hThread);
    return texts;
  }

  // Loads resource string nId, so expectations follow the resource text instead of a copy of it.
  static std::wstring Text(UINT nId) {
    CString str;
    str.LoadString(nId);
    return str.GetString();
  }

  updatestest::UpdateFolders m_folders;
  // This relies on declaration order: m_folders is built before this initialiser calls
  // ProgramFile.
  std::wstring m_program = m_folders.ProgramFile();
};

TEST_F(ElevatedBranch, InstallsHashedPackagesAndReportsTheFailedRestart) {
  // Both packages are listed and both hashes are passed, so the install itself is expected to
  // succeed.
  ListPackages({L"Kavrin_1.2.3.5.zip", L"Kavrin_de_1.2.3.5.zip"});
  const auto before = updatestest::FolderContents(m_folders.m_program.Path());
  DWORD nExit = 0;
  size_t nWindows = 0;
  const std::wstring texts =
      RunElevated({Hash(L"Kavrin_1.2.3.5.zip"), Hash(L"Kavrin_de_1.2.3.5.zip")}, nExit, nWindows);
  // The restart task cannot be registered under Wine.
  EXPECT_EQ(nExit, 10u + ELEVATED_RESTART_FAILED);
  EXPECT_NE(texts.find(Text(IDS_UPDATE_RESTART)), std::wstring::npos) << texts;
  EXPECT_EQ(nWindows, 1u) << "the message only, no main window";
  auto files = updatestest::FolderContents(m_folders.m_program.Path());
  // The new Kavrin.exe must match the fixture's new build byte for byte. The replaced files
  // survive with a .bak suffix.
  EXPECT_TRUE(files[L"Kavrin.exe"] == ReadFileBytes(updatestest::FixturePath(L"../standin/new/Kavrin.exe")));
  EXPECT_TRUE(files[L"Kavrin.exe.bak"] == before.at(L"Kavrin.exe"));
  EXPECT_TRUE(files[L"Kavrin_de.dll.bak"] == before.at(L"Kavrin_de.dll"));
  // After a successful install the data folder is empty, so the packages, their signatures and the
  // list file are all removed.
  EXPECT_TRUE(updatestest::FolderContents(m_folders.m_data.Path()).empty());
}

// Started from the program under another name, for language libraries only: the package
// made for that file's version goes in, and only the restart fails (under Wine).
TEST_F(ElevatedBranch, ALanguagePackageGoesInWithTheProgramRenamed) {
  // ProgramFile still names Kavrin.exe, so the move below takes the original file to the new name.
  m_program = m_folders.m_program.File(L"Camera Setup.exe");
  ASSERT_TRUE(::MoveFileW(m_folders.ProgramFile().c_str(), m_program.c_str()));
  ListPackages({L"Kavrin_de_1.2.3.5.zip"});
  DWORD nExit = 0;
  size_t nWindows = 0;
  // The " /DLLOnly" tail asks for language libraries only.
  const std::wstring texts = RunElevated({Hash(L"Kavrin_de_1.2.3.5.zip")}, nExit, nWindows, L" /DLLOnly");
  EXPECT_EQ(nExit, 10u + ELEVATED_RESTART_FAILED);
  EXPECT_NE(texts.find(Text(IDS_UPDATE_RESTART)), std::wstring::npos) << texts;
  // After the update, the language library carries the package's version.
  EXPECT_EQ(CMyProgUpdate::GetFileVersion(m_folders.m_program.File(L"Kavrin_de.dll").c_str()), L"1.2.3.5");
  EXPECT_TRUE(updatestest::FolderContents(m_folders.m_data.Path()).empty());
}

TEST_F(ElevatedBranch, APackageWithoutItsHashInstallsNothing) {
  ListPackages({L"Kavrin_1.2.3.5.zip", L"Kavrin_de_1.2.3.5.zip"});
  auto before = updatestest::FolderContents(m_folders.m_program.Path());
  DWORD nExit = 0;
  size_t nWindows = 0;
  // Only the first package's hash is given. The expectations below show that the hashed package is
  // not installed either.
  const std::wstring texts = RunElevated({Hash(L"Kavrin_1.2.3.5.zip")}, nExit, nWindows);
  EXPECT_EQ(nExit, 10u + ELEVATED_INSTALL_FAILED);
  // Only the first 36 characters of the resource text must appear in the box.
  const std::wstring expected = Text(IDS_UPDATE_DECOMPRESS_ERROR).substr(0, 36);
  EXPECT_NE(texts.find(expected), std::wstring::npos) << texts;
  // The box must also name the list file.
  EXPECT_NE(texts.find(Data(kUpdateListName)), std::wstring::npos) << texts;
  auto files = updatestest::FolderContents(m_folders.m_program.Path());
  // started.txt is dropped from both snapshots, so whatever the run does to it does not count.
  files.erase(L"started.txt");
  before.erase(L"started.txt");
  EXPECT_TRUE(files == before);
}

// The elevated instance checks each signature again on the package it installs from: a
// package whose hash it was given but that another key signed installs nothing.
TEST_F(ElevatedBranch, APackageSignedByAnotherKeyInstallsNothing) {
  // Both hashes are passed below, so only the signature check can refuse the second package.
  ListPackages({L"Kavrin_de_1.2.3.5.zip", L"Kavrin_otherkey_1.2.3.5.zip"});
  auto before = updatestest::FolderContents(m_folders.m_program.Path());
  const auto dataBefore = updatestest::FolderContents(m_folders.m_data.Path());
  DWORD nExit = 0;
  size_t nWindows = 0;
  const std::wstring texts =
      RunElevated({Hash(L"Kavrin_de_1.2.3.5.zip"), Hash(L"Kavrin_otherkey_1.2.3.5.zip")}, nExit, nWindows);
  EXPECT_EQ(nExit, 10u + ELEVATED_INSTALL_FAILED);
  EXPECT_NE(texts.find(Text(IDS_UPDATE_DECOMPRESS_ERROR).substr(0, 36)), std::wstring::npos) << texts;
  auto files = updatestest::FolderContents(m_folders.m_program.Path());
  files.erase(L"started.txt");
  before.erase(L"started.txt");
  EXPECT_TRUE(files == before);
  // The data folder is left as it was, unlike after a successful install.
  EXPECT_TRUE(updatestest::FolderContents(m_folders.m_data.Path()) == dataBefore) << "nothing is removed";
}

}  // namespace
