// Worker threads: started with AfxBeginThread, reporting back by posting to a window, and
// sharing data with the user-interface thread under a lock.
#include <gtest/gtest.h>

#include <vector>

#include "platform/CCriticalSection.h"
#include "platform/CSingleLock.h"
#include "platform/CWinThread.h"
#include "platform/CWnd.h"
#include "support/TestSupport.h"

namespace {

constexpr UINT WM_TEST_RESULT = WM_USER + 0x68;

class CResultWnd : public CWnd {
 public:
  int m_nResults = 0;
  WPARAM m_wParam = 0;
  LPARAM m_lParam = 0;
  DWORD m_nHandlerThread = 0;

  const MessageMap* GetMessageMap() const override {
    static const MessageMap kMap(CWnd::GetMessageMap(), {
                                                            msg::Message<WM_TEST_RESULT>(&CResultWnd::OnResult),
                                                        });
    return &kMap;
  }

 private:
  LRESULT OnResult(WPARAM w, LPARAM l) {
    ++m_nResults;
    m_wParam = w;
    m_lParam = l;
    m_nHandlerThread = ::GetCurrentThreadId();
    return 0;
  }
};

// What the worker and the user-interface thread share.
struct SharedJob {
  HWND hWndReport = nullptr;
  CCriticalSection lock;
  std::vector<int> values;
  int nCounter = 0;
};

UINT FetchThreadProc(LPVOID pParam) {
  auto* pJob = static_cast<SharedJob*>(pParam);
  {
    CSingleLock guard(&pJob->lock, TRUE);
    for (int i = 1; i <= 5; ++i) pJob->values.push_back(i * i);
  }
  ::PostMessageW(pJob->hWndReport, WM_TEST_RESULT, 1146, static_cast<LPARAM>(::GetCurrentThreadId()));
  return 1;
}

UINT CountThreadProc(LPVOID pParam) {
  auto* pJob = static_cast<SharedJob*>(pParam);
  for (int i = 0; i < 100000; ++i) {
    CSingleLock guard(&pJob->lock, TRUE);
    ++pJob->nCounter;
  }
  return 7;
}

// Runs the thread's messages until the condition holds (a guard against a hang, not a timing).
template <class Pred>
bool PumpUntil(Pred done) {
  for (int i = 0; i < 200 && !done(); ++i) {
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    testsupport::PumpPending();
  }
  return done();
}

}  // namespace

TEST(Thread, WorkerPostsItsResultBackToTheWindow) {
  CResultWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  SharedJob job;
  job.hWndReport = wnd.m_hWnd;

  CWinThread* pThread = AfxBeginThread(&FetchThreadProc, &job);
  ASSERT_NE(pThread, nullptr);  // deletes itself when done: not touched any further
  ASSERT_TRUE(PumpUntil([&] { return wnd.m_nResults > 0; }));

  EXPECT_EQ(wnd.m_nResults, 1);
  EXPECT_EQ(wnd.m_wParam, 1146u);
  EXPECT_EQ(wnd.m_nHandlerThread, ::GetCurrentThreadId());              // handled on this thread...
  EXPECT_NE(static_cast<DWORD>(wnd.m_lParam), ::GetCurrentThreadId());  // ...posted from another
  CSingleLock guard(&job.lock, TRUE);
  EXPECT_EQ(job.values, (std::vector<int>{1, 4, 9, 16, 25}));
  wnd.DestroyWindow();
}

TEST(Thread, KeptThreadObjectsGiveHandleAndResultAndTheLockSerialises) {
  SharedJob job;
  CWinThread* threads[2];
  for (CWinThread*& p : threads) {
    p = AfxBeginThread(&CountThreadProc, &job, THREAD_PRIORITY_BELOW_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(p, nullptr);
    p->m_bAutoDelete = FALSE;
    EXPECT_NE(p->m_hThread, nullptr);
    EXPECT_NE(p->m_nThreadID, 0u);
    EXPECT_EQ(p->GetThreadPriority(), THREAD_PRIORITY_BELOW_NORMAL);
  }
  for (CWinThread* p : threads) p->ResumeThread();
  for (CWinThread* p : threads) {
    ASSERT_EQ(::WaitForSingleObject(p->m_hThread, 30000), WAIT_OBJECT_0);
    DWORD code = 0;
    ::GetExitCodeThread(p->m_hThread, &code);
    EXPECT_EQ(code, 7u);
    delete p;
  }
  EXPECT_EQ(job.nCounter, 200000);
}

TEST(Thread, SingleLockUnlocksWhatItLockedOnly) {
  CCriticalSection cs;
  {
    CSingleLock a(&cs);
    EXPECT_FALSE(a.IsLocked());
    EXPECT_TRUE(a.Lock());
    EXPECT_TRUE(a.Lock());  // a second Lock through the same object takes nothing more
    EXPECT_TRUE(a.IsLocked());
    EXPECT_TRUE(a.Unlock());
    EXPECT_FALSE(a.IsLocked());
    CSingleLock b(&cs, TRUE);
    EXPECT_TRUE(b.IsLocked());
  }
  // Everything was given back: another thread can take the lock at once.
  struct Probe {
    static DWORD WINAPI Run(LPVOID p) {
      auto* pcs = static_cast<CCriticalSection*>(p);
      BOOL got = ::TryEnterCriticalSection(*pcs);
      if (got) ::LeaveCriticalSection(*pcs);
      return got;
    }
  };
  HANDLE h = ::CreateThread(nullptr, 0, &Probe::Run, &cs, 0, nullptr);
  ASSERT_EQ(::WaitForSingleObject(h, 30000), WAIT_OBJECT_0);
  DWORD got = 0;
  ::GetExitCodeThread(h, &got);
  ::CloseHandle(h);
  EXPECT_TRUE(got);
}
