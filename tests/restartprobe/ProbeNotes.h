#pragma once
// What the tests read of the stand-ins' notes: the lines of started.txt in a folder.
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace probe {

// The restart stand-in's path as Wine sees it (the build passes a Unix path).
inline std::wstring ProbePath() {
  const char* psz = std::getenv("KAVRIN_RESTART_PROBE");
  std::wstring path = L"Z:";
  for (const char* p = psz ? psz : ""; *p; ++p) path += static_cast<wchar_t>(*p == '/' ? '\\' : *p);
  return path;
}

inline std::wstring ReadNotes(const std::wstring& file) {
  std::wstring text;
  HANDLE h = ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return text;
  wchar_t buffer[1024];
  DWORD nRead = 0;
  while (::ReadFile(h, buffer, sizeof(buffer), &nRead, nullptr) && nRead > 0)
    text.append(buffer, nRead / sizeof(wchar_t));
  ::CloseHandle(h);
  return text;
}

inline std::vector<std::wstring> NoteLines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  for (size_t pos = 0, end; (end = text.find(L"\r\n", pos)) != std::wstring::npos; pos = end + 2)
    lines.push_back(text.substr(pos, end - pos));
  return lines;
}

// The starts noted in started.txt of the folder, once n were noted or nMaxMs passed (a
// start takes Wine a moment), and a little later, so that a start too many shows.
inline std::vector<std::wstring> WaitForStarts(const std::wstring& folder, size_t n, DWORD nMaxMs = 20000) {
  const std::wstring file = folder + L"\\started.txt";
  for (DWORD nWaited = 0; nWaited < nMaxMs && NoteLines(ReadNotes(file)).size() < n; nWaited += 50) ::Sleep(50);
  ::Sleep(200);
  return NoteLines(ReadNotes(file));
}

}  // namespace probe
