/*
 * Checks a package against a detached ECDSA P-256 signature over its SHA-256 digest. The three
 * CheckPackageSignature overloads stack: a path is opened to a handle, the handle is read into
 * bytes, and the bytes are parsed. The package is then hashed and the signature tried under each
 * key from TrustedUpdateKeys until one verifies. An absent or wrong-sized signature gives
 * SIGNATURE_MISSING; a hash failure or no verifying key gives SIGNATURE_BAD.
 */
#include "updates/PackageSignature.h"

#include <bcrypt.h>

#include <cstring>

#include "updates/ProgUpdateFiles.h"

namespace {

// One more than a signature, so that a longer file shows as such.
constexpr DWORD kSignatureReadCap = kSignatureBytes + 1;

bool VerifiesUnderKey(BCRYPT_ALG_HANDLE hAlg, const Sha256Digest& digest, const PackageSignature& signature,
                      const UpdateKey& key) {
  BYTE blob[sizeof(BCRYPT_ECCKEY_BLOB) + kUpdateKeyBytes] = {};
  // The blob is the header followed by the key bytes, X then Y, so cbKey is half the key length:
  // 32 for a 64-byte key.
  BCRYPT_ECCKEY_BLOB header = {BCRYPT_ECDSA_PUBLIC_P256_MAGIC, kUpdateKeyBytes / 2};
  memcpy(blob, &header, sizeof(header));
  memcpy(blob + sizeof(header), key.data(), kUpdateKeyBytes);
  BCRYPT_KEY_HANDLE hKey = nullptr;
  // A key that is no point of the curve does not import.
  if (!BCRYPT_SUCCESS(::BCryptImportKeyPair(hAlg, nullptr, BCRYPT_ECCPUBLIC_BLOB, &hKey, blob, sizeof(blob), 0)))
    return false;
  // The digest is verified with no padding information, since ECDSA takes none. The key handle is
  // destroyed before the result is returned.
  const NTSTATUS status =
      ::BCryptVerifySignature(hKey, nullptr, const_cast<PUCHAR>(digest.data()), static_cast<ULONG>(digest.size()),
                              const_cast<PUCHAR>(signature.data()), static_cast<ULONG>(signature.size()), 0);
  ::BCryptDestroyKey(hKey);
  return BCRYPT_SUCCESS(status);
}

}  // namespace

CString SignaturePath(const CString& strPackage) { return strPackage + kSignatureSuffix; }

bool ParseSignatureFile(const void* pData, size_t nSize, PackageSignature& signature) {
  // Only an exact-size buffer is accepted; null or any other length makes the caller report
  // SIGNATURE_MISSING.
  if (!pData || nSize != kSignatureBytes) return false;
  memcpy(signature.data(), pData, kSignatureBytes);
  return true;
}

bool SignatureVerifies(const Sha256Digest& digest, const PackageSignature& signature,
                       const std::vector<UpdateKey>& keys) {
  BCRYPT_ALG_HANDLE hAlg = nullptr;
  // A provider that fails to open counts as no key verifying, which gives SIGNATURE_BAD.
  if (!BCRYPT_SUCCESS(::BCryptOpenAlgorithmProvider(&hAlg, BCRYPT_ECDSA_P256_ALGORITHM, nullptr, 0))) return false;
  bool bGood = false;
  // The first key that verifies ends the search; an empty key list gives false.
  for (const UpdateKey& key : keys) {
    bGood = VerifiesUnderKey(hAlg, digest, signature, key);
    if (bGood) break;
  }
  ::BCryptCloseAlgorithmProvider(hAlg, 0);
  return bGood;
}

SignatureCheck CheckPackageSignature(HANDLE hPackage, const void* pSignature, size_t nSignature) {
  PackageSignature signature = {};
  if (!ParseSignatureFile(pSignature, nSignature, signature)) return SIGNATURE_MISSING;
  Sha256Digest digest = {};
  if (!HandleSha256Digest(hPackage, digest)) return SIGNATURE_BAD;
  return SignatureVerifies(digest, signature, TrustedUpdateKeys()) ? SIGNATURE_GOOD : SIGNATURE_BAD;
}

SignatureCheck CheckPackageSignature(HANDLE hPackage, HANDLE hSignature) {
  // Covers a CreateFileW failure in the path overload.
  if (hSignature == INVALID_HANDLE_VALUE) return SIGNATURE_MISSING;
  LARGE_INTEGER zero = {};
  // Rewound first, so a handle that was already read from is read from its start.
  if (!::SetFilePointerEx(hSignature, zero, nullptr, FILE_BEGIN)) return SIGNATURE_MISSING;
  BYTE bytes[kSignatureReadCap] = {};
  DWORD nTotal = 0, nRead = 0;
  // Stops at the cap, at end of file or on a read error. A file one byte too long reaches
  // kSignatureReadCap and fails the exact-size check.
  while (nTotal < kSignatureReadCap &&
         ::ReadFile(hSignature, bytes + nTotal, kSignatureReadCap - nTotal, &nRead, nullptr) && nRead > 0)
    nTotal += nRead;
  return CheckPackageSignature(hPackage, bytes, nTotal);
}

SignatureCheck CheckPackageSignature(HANDLE hPackage, const CString& strSignatureFile) {
  HANDLE hFile = ::CreateFileW(strSignatureFile, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  const SignatureCheck check = CheckPackageSignature(hPackage, hFile);
  if (hFile != INVALID_HANDLE_VALUE) ::CloseHandle(hFile);
  return check;
}
