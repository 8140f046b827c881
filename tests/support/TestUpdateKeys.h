#pragma once
// The update keys a test program trusts, in place of the key the program is built with:
// by default the public half of tests/fixtures/keys/update_test_key.pem, with which the
// build signs the test packages.
#include <vector>

#include "updates/PackageSignature.h"

namespace testsupport {

extern const UpdateKey kTestUpdateKey;

// Trusts other keys while it lives.
class ScopedUpdateKeys {
 public:
  explicit ScopedUpdateKeys(std::vector<UpdateKey> keys);
  ~ScopedUpdateKeys();
  ScopedUpdateKeys(const ScopedUpdateKeys&) = delete;
  ScopedUpdateKeys& operator=(const ScopedUpdateKeys&) = delete;

 private:
  std::vector<UpdateKey> m_saved;
};

}  // namespace testsupport
