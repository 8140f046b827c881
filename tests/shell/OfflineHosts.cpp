// The main dialogs of these tests reach no web host unless a test points the seam at the
// loopback server.
#include "support/OfflineHosts.h"

namespace {
::testing::Environment* const kOffline = ::testing::AddGlobalTestEnvironment(new testsupport::OfflineHosts);
}  // namespace
