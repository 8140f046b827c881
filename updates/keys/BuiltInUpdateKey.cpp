// The one key whose signatures the program accepts on update packages, fixed at build time.
#include "UpdateKeyBytes.h"
#include "updates/PackageSignature.h"

static_assert(sizeof(kBuiltInUpdateKey) == kUpdateKeyBytes, "the update key is X and Y of a P-256 point");

const std::vector<UpdateKey>& TrustedUpdateKeys() {
  static const std::vector<UpdateKey> keys = [] {
    UpdateKey key = {};
    for (size_t i = 0; i < kUpdateKeyBytes; ++i) key[i] = kBuiltInUpdateKey[i];
    return std::vector<UpdateKey>{key};
  }();
  return keys;
}
