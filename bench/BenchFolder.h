#pragma once
// A folder of the benchmark's own in the temporary folder.
#include <windows.h>

#include "platform/CString.h"

// "kavrin_bench_<what>_<process id>"; empty when a folder of that name is already there, as
// it is not ours to fill and empty.
inline CString MakeBenchFolder(const wchar_t* pszWhat) {
  wchar_t base[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, base);
  CString folder;
  folder.Format(L"%skavrin_bench_%s_%lu", base, pszWhat, ::GetCurrentProcessId());
  return ::CreateDirectoryW(folder, nullptr) ? folder : CString();
}
