#pragma once
// The clips made at build time by tests/fixtures/media/make_media.py, and the folder the
// patched copies are left in for the ffprobe step that runs after the tests.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "support/FileBytes.h"
#include "tools/TimeScalePatch.h"
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

namespace media {

// A Unix path from the build's environment, as Wine sees it.
inline std::wstring WinePathFromEnv(const char* pszVariable, const wchar_t* pszFallback) {
  const char* p = std::getenv(pszVariable);
  if (!p) return pszFallback;
  std::wstring out = L"Z:";
  for (const char* c = p; *c; ++c) out += static_cast<wchar_t>(*c == '/' ? '\\' : *c);
  return out;
}

inline std::wstring Clip(const std::wstring& name) {
  return WinePathFromEnv("KAVRIN_MEDIA_DIR", L".\\media_fixtures") + L"\\" + name;
}

// Under the build folder; the ffprobe step reads every "*.expect" file in it.
inline std::wstring PatchedFolder() { return WinePathFromEnv("KAVRIN_BUILD_DIR", L".") + L"\\media_patched"; }

// The bytes [nOffset, nOffset + nCount) of a file (fewer at its end).
inline std::string ReadRange(const std::wstring& path, ULONGLONG nOffset, DWORD nCount) {
  std::string bytes(nCount, '\0');
  HANDLE h =
      ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return std::string();
  LARGE_INTEGER pos;
  pos.QuadPart = static_cast<LONGLONG>(nOffset);
  DWORD n = 0;
  ::SetFilePointerEx(h, pos, nullptr, FILE_BEGIN);
  ::ReadFile(h, bytes.data(), nCount, &n, nullptr);
  ::CloseHandle(h);
  bytes.resize(n);
  return bytes;
}

inline ULONGLONG FileSize(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  return (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

inline bool Exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The patcher's temporary files left in a folder: none after any patch, good or failed.
inline int PatchTempFiles(const std::wstring& folder) { return testsupport::UniqueTempFiles(folder, kPatchTempPrefix); }

inline unsigned ReadBE32(const std::string& bytes, size_t nOffset) {
  unsigned n = 0;
  for (size_t i = 0; i < 4; ++i) n = (n << 8) | static_cast<unsigned char>(bytes[nOffset + i]);
  return n;
}

// The time-scale field of the first box of this type, found by a plain search (the test's
// own way, independent of the patcher's box walk); npos when there is none.
inline size_t TimeScaleFieldBySearch(const std::string& bytes, const char* pszType) {
  size_t i = bytes.find(pszType);
  if (i == std::string::npos) return i;
  return i + (bytes[i + 4] == 1 ? 24 : 16);
}

}  // namespace media
