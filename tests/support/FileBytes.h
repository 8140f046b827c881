#pragma once
// Whole files and byte patterns for tests of every folder.
#include <windows.h>

#include <map>
#include <string>

#include "platform/system/TempNames.h"

namespace testsupport {

// The whole file, or nothing when it cannot be opened.
inline std::string ReadFileBytes(const std::wstring& path) {
  std::string bytes;
  HANDLE h =
      ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return bytes;
  char buf[65536];
  DWORD n = 0;
  while (::ReadFile(h, buf, sizeof(buf), &n, nullptr) && n > 0) bytes.append(buf, n);
  ::CloseHandle(h);
  return bytes;
}

// Creates or replaces the file with exactly these bytes.
inline bool WriteFileBytes(const std::wstring& path, const std::string& bytes) {
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD n = 0;
  bool ok = ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr) && n == bytes.size();
  ::CloseHandle(h);
  return ok;
}

// nSize bytes that repeat only every 256 / gcd(nStep, 256) bytes: byte i is i * nStep.
inline std::string BytePattern(size_t nSize, int nStep) {
  std::string s(nSize, '\0');
  for (size_t i = 0; i < nSize; ++i) s[i] = static_cast<char>((i * nStep) & 0xFF);
  return s;
}

// The temporary files in a folder named as sys::CreateUniqueTempFile names them with this
// prefix (a program's own, none after its work, good or failed).
inline int UniqueTempFiles(const std::wstring& folder, const wchar_t* pszPrefix) {
  WIN32_FIND_DATAW data;
  HANDLE h = ::FindFirstFileW((folder + L"\\*").c_str(), &data);
  if (h == INVALID_HANDLE_VALUE) return 0;
  int n = 0;
  do n += sys::IsUniqueTempName(data.cFileName, pszPrefix) ? 1 : 0;
  while (::FindNextFileW(h, &data));
  ::FindClose(h);
  return n;
}

// Every file below a folder, also in its folders, by its path below it, with its bytes.
inline std::map<std::wstring, std::string> FolderFiles(const std::wstring& folder, const std::wstring& below = L"") {
  std::map<std::wstring, std::string> files;
  WIN32_FIND_DATAW data;
  HANDLE h = ::FindFirstFileW((folder + L"\\" + below + L"*").c_str(), &data);
  if (h == INVALID_HANDLE_VALUE) return files;
  do {
    const std::wstring name = below + data.cFileName;
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      files[name] = ReadFileBytes(folder + L"\\" + name);
    else if (data.cFileName[0] != L'.')
      files.merge(FolderFiles(folder, name + L"\\"));
  } while (::FindNextFileW(h, &data));
  ::FindClose(h);
  return files;
}

}  // namespace testsupport
