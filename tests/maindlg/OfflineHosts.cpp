// Main dialogs in these tests reach no web host unless a test points the address seam at
// the loopback server: without a host the dialog starts no worker thread, and a request
// made all the same fails on this machine.
#include <gtest/gtest.h>

#include "platform/system/WebHosts.h"

namespace {

class OfflineHosts : public sys::IWebHosts, public ::testing::Environment {
 public:
  std::wstring MakerBase() override { return std::wstring(); }
  std::wstring ForumBase() override { return std::wstring(); }
  void SetUp() override { m_pPrevious = sys::SetWebHosts(this); }
  void TearDown() override { sys::SetWebHosts(m_pPrevious); }

 private:
  sys::IWebHosts* m_pPrevious = nullptr;
};

::testing::Environment* const kOffline = ::testing::AddGlobalTestEnvironment(new OfflineHosts);

}  // namespace
