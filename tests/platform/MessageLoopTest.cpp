// Message loops with real windows: the long-operation pump, timers through a table, and
// PreTranslateMessage of a page inside a modal dialog.
#include <gtest/gtest.h>

#include <vector>

#include "PlatformTestIds.h"
#include "platform/CDialogEx.h"
#include "platform/CWaitCursor.h"
#include "platform/PumpMessages.h"
#include "support/TestSupport.h"

namespace {

// A hidden popup whose table sends WM_USER - 1, WM_USER, WM_USER + 1 and WM_TIMER to handlers that
// append to the two vectors below, so a test can compare which messages were dispatched and in
// what order.
class CRecordingWnd : public CWnd {
 public:
  // Message numbers in the order their handlers ran; each of the three user-range handlers appends
  // only its own number through Record.
  std::vector<UINT> m_received;
  // Timer ids in the order OnTimer saw them; each id appears at most once because OnTimer kills
  // its timer on the first tick.
  std::vector<UINT_PTR> m_timers;

  // Built once, on the first call, as a function-local static and chained to CWnd's table, so a
  // message not listed here falls through to the base entries.
  const MessageMap* GetMessageMap() const override {
    static const MessageMap kMap(CWnd::GetMessageMap(), {
                                                            msg::Message<WM_USER - 1>(&CRecordingWnd::OnBelowUser),
                                                            msg::Message<WM_USER>(&CRecordingWnd::OnUser),
                                                            msg::Message<WM_USER + 1>(&CRecordingWnd::OnAboveUser),
                                                            msg::Timer(&CRecordingWnd::OnTimer),
                                                        });
    return &kMap;
  }

  // A 10 by 10 popup of the system STATIC class with no parent and no WS_VISIBLE: it can receive
  // posted messages and timers without showing anything.
  BOOL Create() { return CreateEx(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr); }

 private:
  LRESULT OnBelowUser(WPARAM, LPARAM) { return Record(WM_USER - 1); }
  LRESULT OnUser(WPARAM, LPARAM) { return Record(WM_USER); }
  LRESULT OnAboveUser(WPARAM, LPARAM) { return Record(WM_USER + 1); }
  LRESULT Record(UINT m) {
    m_received.push_back(m);
    return 0;
  }
  // Killing the timer inside its own handler keeps the polling loop in TimerReachesTheTableEntry
  // from recording id 3 a second time before it sees the first.
  void OnTimer(UINT_PTR nIdEvent) {
    m_timers.push_back(nIdEvent);
    KillTimer(nIdEvent);
  }
};

}  // namespace

// WM_USER + 1 is posted first, so the expected order {WM_USER - 1, WM_USER} shows the pump filters
// by message number, not by posting order.
TEST(MessageLoop, PumpMessagesDispatchesUpToWmUserAndLeavesHigherQueued) {
  CRecordingWnd wnd;
  ASSERT_TRUE(wnd.Create());
  // Drains what creation left in the queue, so the pump below meets only the three posted
  // messages.
  testsupport::PumpPending();
  wnd.PostMessage(WM_USER + 1);
  wnd.PostMessage(WM_USER - 1);
  wnd.PostMessage(WM_USER);

  // Expected to dispatch WM_USER - 1 and WM_USER and leave WM_USER + 1 queued.
  PumpMessages();

  EXPECT_EQ(wnd.m_received, (std::vector<UINT>{WM_USER - 1, WM_USER}));
  MSG msg;
  // PM_NOREMOVE only looks, so the message stays queued for the full pump that follows.
  EXPECT_TRUE(::PeekMessageW(&msg, wnd.m_hWnd, WM_USER + 1, WM_USER + 1, PM_NOREMOVE));
  testsupport::PumpPending();
  // The full pump delivers the message the long-operation pump left, appending it after the first
  // two.
  EXPECT_EQ(wnd.m_received.back(), static_cast<UINT>(WM_USER + 1));
  wnd.DestroyWindow();
}

TEST(MessageLoop, PumpMessagesKeepsAQuitRequestForTheRealLoop) {
  CRecordingWnd wnd;
  ASSERT_TRUE(wnd.Create());
  ::PostQuitMessage(5);
  wnd.PostMessage(WM_USER);
  // If this pump swallowed the quit request, the retrieval below would fail and an outer loop
  // would never learn it must end.
  PumpMessages();
  MSG msg;
  ASSERT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  // The exit code given to PostQuitMessage arrives unchanged in wParam.
  EXPECT_EQ(msg.wParam, 5u);
  wnd.DestroyWindow();
  // Drains what the destroyed window left, so later tests start on an empty queue.
  testsupport::PumpPending();
}

TEST(MessageLoop, TimerReachesTheTableEntry) {
  CRecordingWnd wnd;
  ASSERT_TRUE(wnd.Create());
  // Timer id 3 every 10 ms; SetTimer returns 0 on failure.
  ASSERT_NE(wnd.SetTimer(3, 10), 0u);
  // At most 200 waits of up to 50 ms, about ten seconds, before giving up; with no handles the
  // wait returns as soon as any input reaches the queue.
  for (int i = 0; i < 200 && wnd.m_timers.empty(); ++i) {
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    PumpMessages();  // timers are below WM_USER: the long-operation pump runs them too
  }
  // Exactly one entry: the first tick killed the timer.
  EXPECT_EQ(wnd.m_timers, (std::vector<UINT_PTR>{3}));
  wnd.DestroyWindow();
}

namespace {

// Both are posted by the host to itself; FINISH is posted after the two keys, so it is handled
// only once both keys have gone through the loop.
constexpr UINT WM_TEST_START = WM_USER + 200;
constexpr UINT WM_TEST_FINISH = WM_USER + 201;
// Returned by OnFinish through EndDialog; DoModal giving this value rather than IDOK shows Enter
// never pressed the default button.
constexpr int kFinished = 42;

// A settings page: Enter moves on like Tab, Escape is swallowed.
class CTestPage : public CDialogEx {
 public:
  CTestPage() : CDialogEx(IDD_TEST_PAGE) {}
  std::vector<WPARAM> m_keysSeen;

  // Every key press is recorded before it is changed; Enter is rewritten to Tab for the base
  // processing, and Escape returns TRUE so it is treated as handled and never dispatched.
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg->message == WM_KEYDOWN) {
      m_keysSeen.push_back(pMsg->wParam);
      if (pMsg->wParam == VK_RETURN) pMsg->wParam = VK_TAB;
      // Tested after the rewrite; a rewritten Tab never matches, so Enter is not swallowed.
      if (pMsg->wParam == VK_ESCAPE) return TRUE;
    }
    return CDialogEx::PreTranslateMessage(pMsg);
  }
};

class CHostDlg : public CDialogEx {
 public:
  CHostDlg() : CDialogEx(IDD_TEST_POPUP) {}
  CTestPage m_page;
  int m_nFocusIdAtEnd = 0;  // the page control that has the focus when the loop ends

  // The START post only runs once DoModal's loop pumps, so the keys posted there go through that
  // loop and its PreTranslateMessage chain instead of bypassing it.
  BOOL OnInitDialog() override {
    CDialogEx::OnInitDialog();
    m_page.Create(IDD_TEST_PAGE, this);
    PostMessage(WM_TEST_START);
    return TRUE;
  }

  const MessageMap* GetMessageMap() const override {
    static const MessageMap kMap(CDialogEx::GetMessageMap(), {
                                                                 msg::Message<WM_TEST_START>(&CHostDlg::OnStart),
                                                                 msg::Message<WM_TEST_FINISH>(&CHostDlg::OnFinish),
                                                             });
    return &kMap;
  }

 private:
  // Runs inside the modal loop: the keys go through the loop like typed ones.
  LRESULT OnStart(WPARAM, LPARAM) {
    // With the focus on EDIT1, Enter acting as Tab is expected to move it to EDIT2, which OnFinish
    // reads back.
    HWND hEdit1 = ::GetDlgItem(m_page.m_hWnd, IDC_TEST_PAGE_EDIT1);
    ::SetFocus(hEdit1);
    ::PostMessageW(hEdit1, WM_KEYDOWN, VK_RETURN, 1);
    ::PostMessageW(hEdit1, WM_KEYDOWN, VK_ESCAPE, 1);
    PostMessage(WM_TEST_FINISH);
    return 0;
  }
  LRESULT OnFinish(WPARAM, LPARAM) {
    HWND hFocus = ::GetFocus();
    // 0 when nothing has the focus or the focus is not a direct child of the page, so a focus lost
    // to the host's controls fails the EDIT2 check.
    m_nFocusIdAtEnd = hFocus && ::GetParent(hFocus) == m_page.m_hWnd ? ::GetDlgCtrlID(hFocus) : 0;
    EndDialog(kFinished);
    return 0;
  }
};

}  // namespace

TEST(MessageLoop, PageTurnsEnterIntoTabInsideTheModalLoop) {
  CHostDlg dlg;
  EXPECT_EQ(dlg.DoModal(), kFinished);  // Enter did not press OK
  // Both keys reached the page through the modal loop; Enter moved on like Tab.
  EXPECT_EQ(dlg.m_page.m_keysSeen, (std::vector<WPARAM>{VK_RETURN, VK_ESCAPE}));
  EXPECT_EQ(dlg.m_nFocusIdAtEnd, IDC_TEST_PAGE_EDIT2);
}

TEST(MessageLoop, WaitCursorNestsAndGivesTheArrowBack) {
  const HCURSOR hWait = ::LoadCursorW(nullptr, IDC_WAIT);
  const HCURSOR hArrow = ::LoadCursorW(nullptr, IDC_ARROW);
  {
    CWaitCursor outer;
    EXPECT_EQ(::GetCursor(), hWait);
    { CWaitCursor inner; }
    EXPECT_EQ(::GetCursor(), hWait);  // the outer wait still runs
    ::SetCursor(hArrow);              // as a message box would
    // Puts the wait cursor back after something else changed it while the outer wait is still
    // running.
    outer.Restore();
    EXPECT_EQ(::GetCursor(), hWait);
  }
  // Leaving the outermost wait brings the arrow back.
  EXPECT_EQ(::GetCursor(), hArrow);
}
