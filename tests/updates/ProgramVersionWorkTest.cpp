// The program-version thread's work: its lParam table, the check beside the user-interface
// thread against the loopback server, and its failure message shown once.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "core/BoxDriver.h"
#include "platform/CWnd.h"
#include "controls/KavrinMessages.h"
#include "updates/FWAddresses.h"
#include "updates/ProgUpdateTestSupport.h"
#include "updates/ProgramVersionWork.h"
#include "updates/UpdateMessages.h"
#include "updates/UpdatesTestSupport.h"
#include "updates_ids.h"

namespace {

// The table pins how a check's result and its count of language updates become the posted lParam.
// Result 1 posts 1 whatever the count, and result 0 posts the count itself (0 or 2). Result 2
// posts 0 even with 3 updates, and a negative result passes through unchanged (-2, -8).
TEST(ProgramVersionWork, ResultParameters) {
  struct Case {
    int nResult, nLangUpdates;
    LPARAM lParam;
  };
  const Case cases[] = {{1, 0, 1}, {1, 2, 1}, {0, 0, 0}, {0, 2, 2}, {2, 3, 0}, {-2, 0, -2}, {-8, 1, -8}};
  for (const Case& c : cases)
    EXPECT_EQ(ProgramVersionResultParam(c.nResult, c.nLangUpdates), c.lParam) << c.nResult << " " << c.nLangUpdates;
}

// An elevated restart is expected only when the program is not yet elevated. A plain restart is
// expected whether elevated or not, and the firmware list follows only when neither restart was
// chosen.
TEST(ProgramVersionWork, FollowUpAfterThePrompt) {
  struct Case {
    int bRestartElevated, bRestart;
    BOOL bElevated;
    bool bElevatedRestart, bPlainRestart, bFirmwareList;
  };
  const Case cases[] = {
      {1, 0, FALSE, true, false, false}, {1, 0, TRUE, false, false, false}, {0, 1, FALSE, false, true, false},
      {0, 1, TRUE, false, true, false},  {0, 0, FALSE, false, false, true},
  };
  for (const Case& c : cases) {
    const PromptFollowUp next = FollowUpAfterPrompt(c.bRestartElevated, c.bRestart, c.bElevated);
    EXPECT_EQ(next.bElevatedRestart, c.bElevatedRestart);
    EXPECT_EQ(next.bRestart, c.bPlainRestart);
    EXPECT_EQ(next.bFirmwareList, c.bFirmwareList);
  }
}

TEST(ProgramVersionWork, UpdateFolderIsBesideTheFirmwareFolder) {
  updatestest::LoopbackHosts hosts;
  // With the seam pointed at the loopback server, the program-update address must equal the "ok"
  // update folder, the one the fixture serves.
  EXPECT_STREQ(ProgramUpdateAddress(), updatestest::UpdateFolderAddress(L"ok").c_str());
}

class VersionThread : public testing::TestWithParam<int> {
 protected:
  void SetUp() override { ASSERT_TRUE(m_window.CreateEx(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr)); }
  void TearDown() override { m_window.DestroyWindow(); }

  // Runs the thread and waits for its post; the lParam, or 99 when none came.
  LPARAM RunThread(const std::wstring& fault) {
    updatestest::LoopbackHosts hosts(fault);
    m_pWork = MakeProgramVersionWork(m_folders.ProgramFile().c_str(), m_folders.Data().c_str(), GetParam(),
                                     m_window.GetSafeHwnd());
    // 98 marks a thread that never started, kept apart from 99 for a post that never came.
    if (!StartProgramVersionThread(m_pWork)) return 98;
    MSG msg;
    // Polls at most 600 rounds of 20 ms, about 12 seconds, taking only the WM_LOCALFUNCS post
    // addressed to the test window.
    for (int i = 0; i < 600; ++i) {
      if (::PeekMessageW(&msg, m_window.GetSafeHwnd(), WM_LOCALFUNCS, WM_LOCALFUNCS, PM_REMOVE)) {
        EXPECT_EQ(msg.wParam, WM_PROG_VERSION_RESULT);
        EXPECT_TRUE(m_pWork->bDone);
        return msg.lParam;
      }
      ::Sleep(20);
    }
    return 99;
  }

  updatestest::UpdateFolders m_folders;
  CWnd m_window;
  std::shared_ptr<CProgramVersionWork> m_pWork;
};

TEST_P(VersionThread, PostsItsResult) {
  EXPECT_EQ(RunThread(L"ok"), 1);
  EXPECT_STREQ(m_pWork->job.m_strNewVersion, L"1.2.3.5");
  EXPECT_EQ(m_pWork->job.m_nLangUpdates, 2);
  EXPECT_TRUE(updatestest::FolderContents(m_folders.m_data.Path()).empty()) << "a check downloads nothing";
  // The same fixture runs a second check against the status404 fault; the expected code depends on
  // the transport: -2 for parameter 1 (WinInet), -1 for parameter 0 (WinHttp).
  EXPECT_EQ(RunThread(L"status404"), GetParam() ? -2 : -1);
}

INSTANTIATE_TEST_SUITE_P(Transports, VersionThread, testing::Values(1, 0),
                         [](const testing::TestParamInfo<int>& info) { return info.param ? "WinInet" : "WinHttp"; });

TEST(ProgramVersionWork, FailureMessageShownOnce) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  struct Case {
    LPARAM lParam;
    std::wstring text;
  };
  const Case cases[] = {
      {-2, LoadUpdateText(IDS_UPDATE_CHECK_FAILED).GetString()},
      {-5, L"Oops, I've found an undefined Internet error code. Error Code = -5."},
  };
  for (const Case& c : cases) {
    int bShown = 0;
    std::wstring texts;
    // The callback gathers the text of every child of the box and presses OK so the modal box
    // returns; a null handle is answered with false.
    BoxDriver driver({[&](HWND hBox) {
      if (!hBox) return false;
      for (HWND h = ::GetWindow(hBox, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) texts += BoxDriver::Text(h);
      ::SendMessageW(::GetDlgItem(hBox, IDOK), BM_CLICK, 0, 0);
      return true;
    }});
    EXPECT_TRUE(ShowProgramVersionFailure(c.lParam, bShown, owner.GetSafeHwnd(), nullptr, nullptr));
    EXPECT_EQ(bShown, 1);
    EXPECT_NE(texts.find(c.text), std::wstring::npos) << texts;
    // A second failure in the same run shows nothing; neither does a result.
    EXPECT_FALSE(ShowProgramVersionFailure(c.lParam, bShown, owner.GetSafeHwnd(), nullptr, nullptr));
    // A success code is no failure: the flag goes in as 0, stays 0, and nothing is shown.
    int bNone = 0;
    EXPECT_FALSE(ShowProgramVersionFailure(1, bNone, owner.GetSafeHwnd(), nullptr, nullptr));
    EXPECT_EQ(bNone, 0);
  }
  owner.DestroyWindow();
}

}  // namespace
