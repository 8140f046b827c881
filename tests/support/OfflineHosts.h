#pragma once
// Main dialogs in tests reach no web host unless a test points the address seam at the
// loopback server: without a host the dialog starts no worker thread, and a request made all
// the same fails on this machine. A test program that runs main dialogs registers it once:
//   ::testing::AddGlobalTestEnvironment(new testsupport::OfflineHosts);
#include <gtest/gtest.h>

#include <string>

#include "platform/system/WebHosts.h"

namespace testsupport {

class OfflineHosts : public sys::IWebHosts, public ::testing::Environment {
 public:
  std::wstring MakerBase() override { return std::wstring(); }
  std::wstring ForumBase() override { return std::wstring(); }
  void SetUp() override { m_pPrevious = sys::SetWebHosts(this); }
  void TearDown() override { sys::SetWebHosts(m_pPrevious); }

 private:
  sys::IWebHosts* m_pPrevious = nullptr;
};

}  // namespace testsupport
