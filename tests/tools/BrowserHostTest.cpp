// The browser host under Wine: the control is real, no HTML engine answers.
#include <gtest/gtest.h>

#include "tools/SimpleBrowser.h"

TEST(BrowserHost, Smoke) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr));
  SimpleBrowser b;
  const ULONGLONG t0 = ::GetTickCount64();
  EXPECT_TRUE(b.Create(CRect(10, 10, 210, 110), &parent));
  printf("create %llu ms browser=%p nodoc=%d\n", ::GetTickCount64() - t0, (void*)b.GetBrowser(), b.GaveNoDocument());
}
