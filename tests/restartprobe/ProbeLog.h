#pragma once
// The stand-in programs' notes: UTF-16 text appended to a file beside them.
#include <windows.h>

#include <string>

inline void AppendProbeNote(const std::wstring& file, const std::wstring& text) {
  HANDLE h = ::CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  DWORD nWritten = 0;
  ::WriteFile(h, text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &nWritten, nullptr);
  ::CloseHandle(h);
}
