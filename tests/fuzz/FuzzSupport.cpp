// Files and folders of the fuzz targets, and the reader of input fields.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "fuzz/FuzzTarget.h"

namespace {

// A folder the build or the runner script names: Unix paths are below Z: under Wine.
std::wstring HostFolder(const std::string& strFolder) {
  std::wstring out = strFolder.empty() || strFolder[0] != '/' ? L"" : L"Z:";
  for (char c : strFolder) out += static_cast<wchar_t>(c == '/' ? '\\' : c);
  return out;
}

// The source tree: from the environment, else where it was at build time.
std::wstring SourceRoot() {
  const char* pszRoot = std::getenv("KAVRIN_SOURCE_DIR");
  return HostFolder(pszRoot ? pszRoot : KAVRIN_FUZZ_SOURCE_DIR);
}

// The runner script names a folder in memory where it can: the zip and settings targets
// flush every file they write.
std::wstring TempRoot() {
  if (const char* pszTemp = std::getenv("KAVRIN_FUZZ_TEMP")) return HostFolder(pszTemp) + L"\\";
  wchar_t szTemp[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, szTemp);
  return szTemp;
}

FuzzBytes ReadTreeFile(const std::wstring& strRoot, const wchar_t* pszRelative) {
  std::wstring path = strRoot + L"\\";
  for (const wchar_t* p = pszRelative; *p; ++p) path += *p == L'/' ? L'\\' : *p;
  return ReadFuzzFile(path);
}

// The build folder: from the environment, else where it was at build time.
std::wstring BuildRoot() {
  const char* pszRoot = std::getenv("KAVRIN_BINARY_DIR");
  return HostFolder(pszRoot ? pszRoot : KAVRIN_FUZZ_BINARY_DIR);
}

}  // namespace

FuzzBytes ReadFixture(const wchar_t* pszRelative) { return ReadTreeFile(SourceRoot(), pszRelative); }

FuzzBytes ReadBuildFixture(const wchar_t* pszRelative) { return ReadTreeFile(BuildRoot(), pszRelative); }

const std::wstring& FuzzWorkFolder() {
  static const std::wstring folder = [] {
    // A folder nobody else has: the temporary root may be shared by runs under other Wine
    // prefixes, whose process numbers repeat ours.
    const std::wstring base = TempRoot() + L"kavrin_fuzz_" + std::to_wstring(::GetCurrentProcessId()) + L"_";
    std::wstring path;
    for (DWORD n = ::GetTickCount(), i = 0; i < 1000; ++n, ++i) {
      path = base + std::to_wstring(n);
      if (::CreateDirectoryW(path.c_str(), nullptr) || ::GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    return path;
  }();
  return folder;
}

FuzzBytes ReadFuzzFile(const std::wstring& strPath) {
  FuzzBytes bytes;
  HANDLE h = ::CreateFileW(strPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return bytes;
  BYTE buffer[16384];
  DWORD n = 0;
  while (::ReadFile(h, buffer, sizeof(buffer), &n, nullptr) && n > 0) bytes.insert(bytes.end(), buffer, buffer + n);
  ::CloseHandle(h);
  return bytes;
}

bool WriteFuzzFile(const std::wstring& strPath, const FuzzBytes& bytes) {
  HANDLE h = ::CreateFileW(strPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD n = 0;
  const bool bOk = bytes.empty() ||
                   (::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr) && n == bytes.size());
  ::CloseHandle(h);
  return bOk;
}

void RemoveFolderTree(const std::wstring& strFolder, bool bKeepFolder) {
  WIN32_FIND_DATAW find;
  HANDLE h = ::FindFirstFileW((strFolder + L"\\*").c_str(), &find);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = find.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring path = strFolder + L"\\" + name;
      ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (find.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveFolderTree(path);
      else
        ::DeleteFileW(path.c_str());
    } while (::FindNextFileW(h, &find));
    ::FindClose(h);
  }
  if (!bKeepFolder) ::RemoveDirectoryW(strFolder.c_str());
}

void FuzzReader::Take(void* pOut, size_t n) {
  BYTE* p = static_cast<BYTE*>(pOut);
  memset(p, 0, n);
  const size_t nHave = m_nPos < m_input.size() ? std::min(n, m_input.size() - m_nPos) : 0;
  if (nHave) memcpy(p, m_input.data() + m_nPos, nHave);
  m_nPos += n;
}

FuzzBytes FuzzReader::Rest() {
  return m_nPos < m_input.size() ? FuzzBytes(m_input.begin() + m_nPos, m_input.end()) : FuzzBytes();
}
