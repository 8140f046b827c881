#pragma once
// Detached signatures of update packages: ECDSA P-256 over the SHA-256 of the package's
// bytes, kept beside the package as "<package name>.sig" holding r and s (32 bytes each,
// big-endian). A package is unpacked, installed or run only when its signature verifies
// under a key the program trusts.
#include <windows.h>

#include <array>
#include <vector>

#include "platform/CString.h"

constexpr size_t kSignatureBytes = 64;
constexpr size_t kUpdateKeyBytes = 64;  // X and Y of the P-256 point, big-endian
constexpr size_t kSha256Bytes = 32;
constexpr wchar_t kSignatureSuffix[] = L".sig";

using PackageSignature = std::array<BYTE, kSignatureBytes>;
using UpdateKey = std::array<BYTE, kUpdateKeyBytes>;
using Sha256Digest = std::array<BYTE, kSha256Bytes>;

// The keys whose signatures make a package sound. The program links the key it was built
// with (updates/keys); test programs link a list of their own.
const std::vector<UpdateKey>& TrustedUpdateKeys();

// "<package>.sig".
CString SignaturePath(const CString& strPackage);

// A signature file's bytes: exactly the 64 bytes of r and s. The parsing entry point for
// outside input.
bool ParseSignatureFile(const void* pData, size_t nSize, PackageSignature& signature);

// The signature of the digest verifies under one of the keys (CNG, ECDSA P-256).
bool SignatureVerifies(const Sha256Digest& digest, const PackageSignature& signature,
                       const std::vector<UpdateKey>& keys);

enum SignatureCheck {
  SIGNATURE_GOOD,
  SIGNATURE_MISSING,  // no signature file, or one that is no signature
  SIGNATURE_BAD,      // it does not verify, or the package cannot be read
};

// The package open on hPackage (read from its start; left at its start) against a
// signature's bytes, the signature file open on hSignature (read from its start), or the
// signature file of that path.
SignatureCheck CheckPackageSignature(HANDLE hPackage, const void* pSignature, size_t nSignature);
SignatureCheck CheckPackageSignature(HANDLE hPackage, HANDLE hSignature);
SignatureCheck CheckPackageSignature(HANDLE hPackage, const CString& strSignatureFile);
