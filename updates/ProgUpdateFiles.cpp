/*
 * Provides the file work of an update run: SHA-256 of open files through CNG, random names for
 * packages, work folders and the list's temporary file, a trial extraction that checks a package,
 * and writing and reading the update list. Every hash goes through Sha256Of with a reader lambda,
 * and HandleSha256Digest rewinds the handle before and after, so one open handle can be hashed and
 * then checked or unzipped. Random names are only probed for absence, and their users create them
 * with CREATE_NEW or CreateDirectoryW. Run packages and their signatures are removed through
 * handles opened before either goes.
 */
#include "updates/ProgUpdateFiles.h"

#include <bcrypt.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/DigitGroups.h"
#include "core/ZipArchive.h"
#include "updates/CMyProgUpdate.h"
#include "updates/FWPaths.h"
#include "updates/PackageSignature.h"

namespace {

// Bytes asked of each ReadFile call while hashing.
constexpr DWORD kHashBlock = 65536;
// 1 << 20 is 1,048,576 bytes; a longer list is reported as a read failure, not parsed.
constexpr size_t kMaxListBytes = 1 << 20;

// The digest of what read() delivers until it gives 0 bytes; false when a step fails.
template <typename Reader>
bool Sha256Of(Reader read, Sha256Digest& digest) {
  BCRYPT_ALG_HANDLE hAlg = nullptr;
  BCRYPT_HASH_HANDLE hHash = nullptr;
  // Nothing is open yet when the provider fails, so an early return leaks nothing.
  if (!BCRYPT_SUCCESS(::BCryptOpenAlgorithmProvider(&hAlg, BCRYPT_SHA256_ALGORITHM, nullptr, 0))) return false;
  bool bOk = BCRYPT_SUCCESS(::BCryptCreateHash(hAlg, &hHash, nullptr, 0, nullptr, 0, 0));
  std::vector<BYTE> block(kHashBlock);
  while (bOk) {
    DWORD nRead = 0;
    if (!read(block.data(), kHashBlock, nRead)) bOk = false;
    // A read of 0 bytes ends the loop with bOk still true, so an empty file gets the digest of no
    // bytes.
    if (!bOk || nRead == 0) break;
    bOk = BCRYPT_SUCCESS(::BCryptHashData(hHash, block.data(), nRead, 0));
  }
  // The hash is finished only when every step succeeded; after a failure the digest is not
  // written.
  bOk = bOk && BCRYPT_SUCCESS(::BCryptFinishHash(hHash, digest.data(), static_cast<ULONG>(digest.size()), 0));
  // hHash stays null when BCryptCreateHash failed.
  if (hHash) ::BCryptDestroyHash(hHash);
  ::BCryptCloseAlgorithmProvider(hAlg, 0);
  return bOk;
}

constexpr wchar_t kPackagePrefix[] = L"kUpd";
constexpr wchar_t kPackageSuffix[] = L".zip";
constexpr int kRandomDigits = 16;

// Exactly a name NewPackagePath makes: nothing else of the data folder is a run's package.
bool IsRunPackageName(const CString& strName) {
  const CString strPrefix(kPackagePrefix), strSuffix(kPackageSuffix);
  const int nPrefix = strPrefix.GetLength();
  // Length 4 + 16 + 4 = 24 characters for "kUpd", the digits and ".zip"; a length check first
  // keeps Left and Right from matching parts of a longer name.
  if (strName.GetLength() != nPrefix + kRandomDigits + strSuffix.GetLength()) return false;
  if (strName.Left(nPrefix) != strPrefix || strName.Right(strSuffix.GetLength()) != strSuffix) return false;
  // Only lower-case hex passes, matching what %016I64x in NewRandomName writes.
  for (int i = nPrefix; i < nPrefix + kRandomDigits; ++i)
    if (!IsLowerHexDigit(strName[i])) return false;
  return true;
}

bool SamePath(const CString& strPath, const std::vector<CString>& arrPaths) {
  for (const CString& str : arrPaths)
    if (Lower(str) == Lower(strPath)) return true;
  return false;
}

// A file opened for its removal, removed through that handle when asked.
struct Removable {
  HANDLE h;
  // The handle is opened at construction, so a package and its signature are both held before
  // either is removed.
  explicit Removable(const CString& strPath) : h(OpenRemovable(strPath)) {}
  ~Removable() {
    if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
  }
  void Remove() const {
    if (h != INVALID_HANDLE_VALUE) RemoveThroughHandle(h);
  }
};

// Closes a zip handle when it goes away.
struct ZipCloser {
  ZipHandle* h;
  ~ZipCloser() {
    if (h) CloseZipHandle(h);
  }
};

}  // namespace

bool HandleSha256Digest(HANDLE hFile, Sha256Digest& digest) {
  LARGE_INTEGER zero = {};
  // Rewinds first, so the hash covers the whole file whatever position earlier reads left.
  if (!::SetFilePointerEx(hFile, zero, nullptr, FILE_BEGIN)) return false;
  const bool bHashed = Sha256Of(
      [hFile](void* p, DWORD n, DWORD& nRead) { return ::ReadFile(hFile, p, n, &nRead, nullptr) != FALSE; }, digest);
  // The next reader starts at the beginning again.
  return ::SetFilePointerEx(hFile, zero, nullptr, FILE_BEGIN) && bHashed;
}

CString HandleSha256(HANDLE hFile) {
  Sha256Digest digest = {};
  CString strHex;
  if (!HandleSha256Digest(hFile, digest)) return strHex;
  // Each of the 32 bytes becomes two lower-case hex digits, 64 characters in all; a failed hash
  // returns an empty string.
  for (BYTE b : digest) strHex.AppendFormat(L"%02x", b);
  return strHex;
}

bool HashListed(const CString& strHash, const std::vector<CString>& arrHashes) {
  // An empty hash, as from an unreadable file, matches nothing, not even an empty list entry.
  if (strHash.IsEmpty()) return false;
  for (const CString& str : arrHashes)
    if (Lower(str) == strHash) return true;
  return false;
}

CString FileSha256(const CString& strPath) {
  HANDLE hFile =
      ::CreateFileW(strPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (hFile == INVALID_HANDLE_VALUE) return CString();
  CString strHash = HandleSha256(hFile);
  ::CloseHandle(hFile);
  return strHash;
}

CString FlattenedName(const CString& strItemName) {
  // ReverseFind gives -1 when a separator is absent, so the whole name stays; "a/b\\c.dll" gives
  // "c.dll".
  int nCut = std::max(strItemName.ReverseFind(L'/'), strItemName.ReverseFind(L'\\'));
  return strItemName.Mid(nCut + 1);
}

void RemoveFlatFolder(const CString& strFolder) {
  CString strBase(strFolder);
  if (strBase.Right(1) != L"\\") strBase += L"\\";
  WIN32_FIND_DATAW fd = {};
  HANDLE hFind = ::FindFirstFileW(strBase + L"*", &fd);
  if (hFind != INVALID_HANDLE_VALUE) {
    do {
      // Only files are deleted; a subfolder left inside makes the final RemoveDirectoryW fail.
      if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        ::SetFileAttributesW(strBase + fd.cFileName, FILE_ATTRIBUTE_NORMAL);
        ::DeleteFileW(strBase + fd.cFileName);
      }
    } while (::FindNextFileW(hFind, &fd));
    ::FindClose(hFind);
  }
  ::RemoveDirectoryW(strBase);
}

CString NewRandomName(const CString& strFolder, const wchar_t* pszPrefix, const wchar_t* pszSuffix) {
  // At most 8 names are tried; a failure of the random generator stops at once with an empty
  // result.
  for (int nTry = 0; nTry < 8; ++nTry) {
    ULONGLONG nRandom = 0;
    if (!BCRYPT_SUCCESS(::BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(&nRandom), sizeof(nRandom),
                                          BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
      break;
    CString strPath;
    // strFolder is joined as given, so it needs its trailing backslash; e.g. 0x1a gives
    // "000000000000001a".
    strPath.Format(L"%s%s%016I64x%s", strFolder.GetString(), pszPrefix, nRandom, pszSuffix);
    // The probe only shows the name free now; the caller's CREATE_NEW or CreateDirectoryW catches
    // a name taken meanwhile.
    if (::GetFileAttributesW(strPath) == INVALID_FILE_ATTRIBUTES) return strPath;
  }
  return CString();
}

CString NewPackagePath(const CString& strFolder) { return NewRandomName(strFolder, kPackagePrefix, kPackageSuffix); }

bool IsRunPackagePath(const CString& strPath, const CString& strFolder) {
  const int nFolder = strFolder.GetLength();
  // The folder must end with a backslash so "C:\\Data\\" cannot match "C:\\Database\\..."; the
  // prefix is compared without letter case.
  if (strFolder.Right(1) != L"\\" || Lower(strPath.Left(nFolder)) != Lower(strFolder)) return false;
  return IsRunPackageName(strPath.Mid(nFolder));
}

void RemoveRunPackages(const std::vector<CString>& arrPaths, const CString& strFolder,
                       const std::vector<CString>& arrKeep) {
  for (const CString& strPath : arrPaths) {
    if (!IsRunPackagePath(strPath, strFolder) || SamePath(strPath, arrKeep)) continue;
    const Removable package(strPath), signature(SignaturePath(strPath));
    package.Remove();
    signature.Remove();
  }
}

CString NewWorkFolder(const CString& strParent) {
  // CreateDirectoryW fails on a folder that already exists, so an existing one is never reused.
  const CString strFolder = NewRandomName(strParent, L"kUpd", L"");
  if (strFolder.IsEmpty() || !::CreateDirectoryW(strFolder, nullptr)) return CString();
  return strFolder + L"\\";
}

bool VerifyPackage(HANDLE hPackage, const CString& strWorkParent, const CString& strRequired,
                   const CString& strVersion) {
  const CString strScratch = NewWorkFolder(strWorkParent);
  if (strScratch.IsEmpty()) return false;
  // ZipCloser closes the archive on every way out of the function.
  ZipCloser zip{OpenZipHandle(hPackage, 0, kZipFileHandle)};
  bool bSound = zip.h != nullptr;
  bool bFound = false;
  ZipEntryInfo info = {};
  // Index -1 fills info whose nIndex is then used as the item count.
  if (bSound && GetZipItemInfo(zip.h, -1, &info) != kZipOk) bSound = false;
  const int nItems = bSound ? info.nIndex : 0;
  for (int i = 0; i < nItems && bSound; ++i) {
    bSound = GetZipItemInfo(zip.h, i, &info) == kZipOk;
    // Items of compressed size 0 are skipped; after a failure the loop condition ends the loop.
    if (!bSound || info.nCompressedSize <= 0) continue;
    const CString strName = FlattenedName(info.szName);
    const CString strTarget = strScratch + strName;
    // The name is checked before anything is written into the scratch folder.
    bSound = IsPlainFileName(strName) &&
             UnzipZipItem(zip.h, i, const_cast<wchar_t*>(strTarget.GetString()), 0, kZipFileName) == kZipOk;
    // A later item of the same flattened name overwrites the file and sets bFound again.
    if (bSound && Lower(strName) == Lower(strRequired))
      bFound = SameVersion(CMyProgUpdate::GetFileVersion(strTarget), strVersion);
  }
  // The scratch folder goes whatever the outcome.
  RemoveFlatFolder(strScratch);
  return bSound && bFound;
}

int WriteWholeFile(const CString& strPath, const void* pData, size_t nSize, DWORD dwCreation) {
  HANDLE hFile = ::CreateFileW(strPath, GENERIC_WRITE, 0, nullptr, dwCreation, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (hFile == INVALID_HANDLE_VALUE) return 0;
  DWORD nWritten = 0;
  // Success needs the full count written and flushed to disk.
  const bool bWritten = ::WriteFile(hFile, pData, static_cast<DWORD>(nSize), &nWritten, nullptr) && nWritten == nSize &&
                        ::FlushFileBuffers(hFile);
  ::CloseHandle(hFile);
  if (bWritten) return 1;
  ::DeleteFileW(strPath);
  return -1;
}

int WriteUpdateList(const CString& strPath, const std::vector<CString>& arrPaths) {
  std::string text;
  for (const CString& strLine : arrPaths) {
    // CR LF goes between lines only, not after the last.
    if (!text.empty()) text += "\r\n";
    text += strLine.ToAnsi();
  }
  // A new file first: an older list is replaced only by a whole new one.
  const CString strNew = NewRandomName(strPath.Left(strPath.ReverseFind(L'\\') + 1), L"kUpd", L".tmp");
  if (strNew.IsEmpty()) return PROGUPD_LIST_CREATE;
  const int nWritten = WriteWholeFile(strNew, text.data(), text.size(), CREATE_NEW);
  // 0 means the file could not be created, -1 that writing it failed.
  if (nWritten != 1) return nWritten == 0 ? PROGUPD_LIST_CREATE : PROGUPD_LIST_WRITE;
  if (::MoveFileExW(strNew, strPath, MOVEFILE_REPLACE_EXISTING)) return 1;
  ::DeleteFileW(strNew);
  return PROGUPD_LIST_CREATE;
}

HANDLE OpenRemovable(const CString& strPath) {
  // Sharing with readers only keeps others from writing or deleting the file while this handle is
  // open.
  return ::CreateFileW(strPath, GENERIC_READ | DELETE | FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool RemoveThroughHandle(HANDLE hFile) {
  FILE_BASIC_INFO basic = {};
  basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
  ::SetFileInformationByHandle(hFile, FileBasicInfo, &basic, sizeof(basic));
  FILE_DISPOSITION_INFO disposition = {TRUE};
  return ::SetFileInformationByHandle(hFile, FileDispositionInfo, &disposition, sizeof(disposition)) != FALSE;
}

int ReadUpdateListFile(const CString& strPath, std::vector<CString>& arrPackages) {
  arrPackages.clear();
  // A missing list is not an error and gives 0 with an empty vector.
  if (::GetFileAttributesW(strPath) == INVALID_FILE_ATTRIBUTES) return 0;
  // Nobody rewrites the list while it is read.
  HANDLE hList =
      ::CreateFileW(strPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (hList == INVALID_HANDLE_VALUE) return INSTALL_NO_OPEN;
  const int nResult = ReadUpdateListHandle(hList, arrPackages);
  ::CloseHandle(hList);
  return nResult;
}

int ReadUpdateListHandle(HANDLE hList, std::vector<CString>& arrPackages) {
  arrPackages.clear();
  if (::SetFilePointer(hList, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return INSTALL_NO_SEEK;
  std::string bytes;
  char block[4096];
  DWORD nRead = 0;
  bool bReadFailed = false;
  for (;;) {
    // The cap is checked before appending, so a list longer than 1 MiB is refused without ever
    // being held whole.
    if (!::ReadFile(hList, block, sizeof(block), &nRead, nullptr) || bytes.size() + nRead > kMaxListBytes) {
      bReadFailed = true;
      break;
    }
    // 0 bytes read marks the end of the file.
    if (nRead == 0) break;
    bytes.append(block, nRead);
  }
  if (bReadFailed) return INSTALL_NO_READ;
  arrPackages = ParseUpdateListBuffer(bytes.data(), bytes.size());
  return 1;
}

std::vector<CString> ParseUpdateListBuffer(const void* pData, size_t nSize) {
  std::vector<CString> lines;
  const char* p = static_cast<const char*>(pData);
  std::string line;
  auto flush = [&] {
    // Empty lines are dropped, so "a\r\n\r\nb" yields two entries.
    if (!line.empty()) lines.push_back(AnsiToWide(line.data(), static_cast<int>(line.size())));
    line.clear();
  };
  for (size_t i = 0; p && i < nSize; ++i) {
    if (p[i] == '\r' || p[i] == '\n')
      flush();
    else if (p[i] != 0)
      line += p[i];
  }
  // Adds a last line that has no line break after it.
  flush();
  return lines;
}
