#pragma once
// A folder of the benchmark's own in the temporary folder.
#include <windows.h>

#include "platform/CString.h"

// "kavrin_bench_<what>_<process id>", or with "_2", "_3", ... behind it when that name is
// taken: a run ended before it removed its folder leaves it, and Wine gives the next run the
// same process id. Each name is created new, so a folder that is not ours is never filled or
// emptied. Empty when every name is taken.
inline CString MakeBenchFolder(const wchar_t* pszWhat) {
  constexpr int kMaxTries = 100;
  wchar_t base[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, base);
  CString folder;
  folder.Format(L"%skavrin_bench_%s_%lu", base, pszWhat, ::GetCurrentProcessId());
  const CString first = folder;
  for (int n = 2; !::CreateDirectoryW(folder, nullptr); ++n) {
    if (n > kMaxTries || ::GetLastError() != ERROR_ALREADY_EXISTS) return CString();
    folder.Format(L"%s_%d", first.GetString(), n);
  }
  return folder;
}
