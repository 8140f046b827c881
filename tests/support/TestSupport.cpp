/*
 * Pumps this thread's messages, makes a fresh temporary folder for each test, and maps source-tree
 * paths for fixtures. TempFolder builds its name from the process id and a counter shared by every
 * instance in the process, and its destructor deletes the whole tree.
 */
#include "support/TestSupport.h"

#include <shellapi.h>

#include <cstdlib>
#include <string>

namespace testsupport {

void PumpPending() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

TempFolder::TempFolder() {
  wchar_t base[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, base);
  // The process id keeps names apart across test programs running at once. A name already taken,
  // such as a leftover folder, is skipped by trying the next number.
  static unsigned counter = 0;
  for (;;) {
    std::wstring candidate = std::wstring(base) + L"kavrin_test_" + std::to_wstring(::GetCurrentProcessId()) + L"_" +
                             std::to_wstring(++counter);
    if (::CreateDirectoryW(candidate.c_str(), nullptr)) {
      m_path = candidate;
      return;
    }
    // Any other error leaves m_path empty, and the destructor then deletes nothing.
    if (::GetLastError() != ERROR_ALREADY_EXISTS) return;
  }
}

TempFolder::~TempFolder() {
  if (m_path.empty()) return;
  // SHFileOperationW expects pFrom to end with two nulls: the appended L'\0' plus the string's own
  // terminator supply them.
  std::wstring from = m_path + L'\0';  // double-terminated list of one item
  SHFILEOPSTRUCTW op = {};
  op.wFunc = FO_DELETE;
  op.pFrom = from.c_str();
  op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
  ::SHFileOperationW(&op);
}

std::wstring SourcePath(const std::wstring& relative) {
  const char* root = std::getenv("KAVRIN_SOURCE_DIR");
  std::wstring out;
  if (root) {
    // The build passes a Unix path; Wine maps the root file system to Z:.
    std::string r(root);
    out = L"Z:";
    for (char c : r) out += static_cast<wchar_t>(c == '/' ? '\\' : c);
    out += L"\\";
  }
  // Without KAVRIN_SOURCE_DIR, the result stays relative to the current folder, with slashes
  // turned into backslashes.
  for (wchar_t c : relative) out += c == L'/' ? L'\\' : c;
  return out;
}

}  // namespace testsupport
