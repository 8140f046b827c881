// Detached package signatures: the file holds exactly r and s, and a signature verifies
// only for the bytes it was made over.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "support/FileBytes.h"
#include "support/TestSupport.h"
#include "support/TestUpdateKeys.h"
#include "updates/PackageSignature.h"
#include "updates/UpdatesTestSupport.h"

namespace {

std::string Fixture(const std::wstring& name) {
  return testsupport::ReadFileBytes(updatestest::FixturePath(L"www/orvian/" + name));
}

// The shipped program trusts only the key it was built with: neither half of the test
// key's point is anywhere in its file.
TEST(PackageSignature, TheProgramHoldsNoTestKey) {
  const std::string program = testsupport::ReadFileBytes(updatestest::BuildPath(L"shell/program/Kavrin.exe"));
  ASSERT_GT(program.size(), 100000u);
  const auto* pKey = reinterpret_cast<const char*>(testsupport::kTestUpdateKey.data());
  for (size_t nAt : {size_t{0}, kUpdateKeyBytes / 2})
    EXPECT_EQ(program.find(std::string(pKey + nAt, kUpdateKeyBytes / 2)), std::string::npos) << nAt;
}

TEST(PackageSignature, TheFileHoldsExactlyRAndS) {
  const std::string bytes(kSignatureBytes + 1, '\x5a');
  PackageSignature signature = {};
  for (size_t nSize : {size_t{0}, kSignatureBytes - 1, kSignatureBytes + 1})
    EXPECT_FALSE(ParseSignatureFile(bytes.data(), nSize, signature)) << nSize;
  EXPECT_FALSE(ParseSignatureFile(nullptr, kSignatureBytes, signature));
  ASSERT_TRUE(ParseSignatureFile(bytes.data(), kSignatureBytes, signature));
  EXPECT_EQ(signature[kSignatureBytes - 1], 0x5a);
}

// The package's bytes, as a file open for reading, against signatures.
TEST(PackageSignature, VerifiesOnlyTheSignedBytes) {
  testsupport::TempFolder folder;
  const std::wstring path = folder.File(L"p.zip");
  const std::string package = Fixture(L"Kavrin_de_1.2.3.5.zip");
  const std::string good = Fixture(L"Kavrin_de_1.2.3.5.zip.sig");
  std::string flipped = good;
  flipped[40] ^= 0x01;
  std::string changed = package;
  changed[changed.size() / 2] ^= 0x01;
  struct Case {
    const std::string* pPackage;
    std::string signature;
    SignatureCheck expected;
  };
  const Case cases[] = {
      {&package, good, SIGNATURE_GOOD},
      {&package, flipped, SIGNATURE_BAD},
      {&changed, good, SIGNATURE_BAD},
      {&package, good.substr(0, 63), SIGNATURE_MISSING},
      {&package, Fixture(L"Kavrin_otherkey_1.2.3.5.zip.sig"), SIGNATURE_BAD},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(testsupport::WriteFileBytes(path, *c.pPackage));
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(CheckPackageSignature(h, c.signature.data(), c.signature.size()), c.expected);
    EXPECT_EQ(::SetFilePointer(h, 0, nullptr, FILE_CURRENT), 0u) << "the next reader starts at the beginning";
    ::CloseHandle(h);
  }
}

}  // namespace
