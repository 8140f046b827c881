// Restarts of a real main dialog: a stand-in program, copied into the program folder,
// notes every start it sees in started.txt.
#include <string>
#include <vector>

#include "MainDlgFixture.h"
#include "restartprobe/ProbeNotes.h"

namespace maindlgtest {
namespace {

const CString kHash(std::wstring(64, L'c').c_str());

class MainDlgRestart : public MainDlgTest {
 protected:
  // Kavrin.exe (what a program update restarts) and Kavrin-run.exe (the running file, which
  // a language-only update restarts) in the program folder, both the stand-in.
  void StartWithProgram(bool bWithKavrinExe = true) {
    if (bWithKavrinExe) {
      ASSERT_TRUE(::CopyFileW(probe::ProbePath().c_str(), m_folder.File(L"Kavrin.exe").c_str(), FALSE));
    }
    ASSERT_TRUE(::CopyFileW(probe::ProbePath().c_str(), Running().c_str(), FALSE)) << probe::ProbePath();
    ::DeleteFileW(CfgPath().c_str());
    Start([this](CKavrinDlg& d) { d.m_strModulePath = Running().c_str(); });
    Show();
    // The user's size, which a restart stores for the next instance.
    m_dlg->SetWindowPos(static_cast<HWND>(nullptr), 0, 0, 830, 640, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    testsupport::PumpPending();
  }
  std::wstring Running() const { return m_folder.File(L"Kavrin-run.exe"); }
  std::vector<std::wstring> Started(size_t n, DWORD nMaxMs = 20000) const {
    return probe::WaitForStarts(m_folder.Path(), n, nMaxMs);
  }
  bool SizeStored() const {
    const std::wstring cfg = ReadUtf16File(CfgPath());
    return cfg.find(L"DialogWidth=830\r\n") != std::wstring::npos &&
           cfg.find(L"DialogHeight=640\r\n") != std::wstring::npos;
  }
  bool Ended() const { return !m_dlg->IsWindowVisible(); }
};

TEST_F(MainDlgRestart, RestartStartsTheModesFileWithRestartStoresTheSizeAndEnds) {
  const std::wstring programs[] = {m_folder.File(L"Kavrin.exe"), Running()};
  for (int nMode : {1, 2}) {
    SCOPED_TRACE(nMode);
    StartWithProgram();
    m_dlg->RestartProgram(nMode);
    const std::vector<std::wstring> started = Started(static_cast<size_t>(nMode));
    ASSERT_EQ(started.size(), static_cast<size_t>(nMode));
    EXPECT_EQ(started.back(), programs[nMode - 1] + L"|Restart");
    EXPECT_TRUE(SizeStored()) << ReadUtf16File(CfgPath());
    EXPECT_TRUE(Ended());
    m_dlg->DestroyWindow();
  }
}

TEST_F(MainDlgRestart, WithNoFileToStartTheProgramRunsOnWithItsSettingsWritten) {
  StartWithProgram(false);
  m_dlg->RestartProgram(1);
  EXPECT_TRUE(Started(1, 2000).empty());
  EXPECT_TRUE(SizeStored());
  EXPECT_FALSE(Ended());
}

// Under Wine the elevation request either starts the program's own file with the update
// parameters, or fails; then nothing starts and the program runs on.
TEST_F(MainDlgRestart, ElevatedRequestStartsTheOwnFileWithListHashesAndSwitchOrRunsOn) {
  const std::wstring list = L"update=\"" + m_folder.Path() + L"\\kUpdates.tmp\" " + kHash.GetString();
  const std::wstring suffixes[] = {list, list + L" /DLLOnly"};
  for (int nMode : {1, 2}) {
    SCOPED_TRACE(nMode);
    ::DeleteFileW(m_folder.File(L"started.txt").c_str());
    StartWithProgram();
    m_dlg->RestartElevatedForUpdate(0, nMode, {kHash});
    EXPECT_TRUE(SizeStored());
    const std::vector<std::wstring> started = Started(1, Ended() ? 20000 : 2000);
    if (!Ended()) {
      EXPECT_TRUE(started.empty()) << "a failed request starts nothing";
    } else {
      ASSERT_EQ(started.size(), 1u);
      const std::wstring& line = started[0];
      EXPECT_EQ(line.substr(0, Running().size() + 1), Running() + L"|") << line;
      const std::wstring& suffix = suffixes[nMode - 1];
      ASSERT_GE(line.size(), suffix.size());
      EXPECT_EQ(line.substr(line.size() - suffix.size()), suffix) << line;
    }
    m_dlg->DestroyWindow();
  }
}

}  // namespace
}  // namespace maindlgtest
