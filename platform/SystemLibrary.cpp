#include "platform/SystemLibrary.h"

#include <delayimp.h>

#include <cwchar>
#include <string>

namespace {

FARPROC KernelFunction(const char* pszName) { return ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), pszName); }

// The LOAD_LIBRARY_SEARCH_* flags came with the same loader update as AddDllDirectory.
bool HasSearchFlags() { return KernelFunction("AddDllDirectory") != nullptr; }

}  // namespace

HMODULE LoadSystemLibrary(const wchar_t* pszFileName) {
  if (!pszFileName || !*pszFileName || std::wcspbrk(pszFileName, L"\\/:")) return nullptr;
  if (HasSearchFlags()) return ::LoadLibraryExW(pszFileName, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  wchar_t szFolder[MAX_PATH] = {};
  UINT n = ::GetSystemDirectoryW(szFolder, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return nullptr;
  std::wstring strPath = std::wstring(szFolder) + L"\\" + pszFileName;
  return ::LoadLibraryExW(strPath.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

BOOL RestrictDllSearchToSystemFolder() {
  using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
  auto pfn = reinterpret_cast<SetDefaultDllDirectoriesFn>(
      reinterpret_cast<void*>(KernelFunction("SetDefaultDllDirectories")));
  return pfn && pfn(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

namespace {

// The libraries the program links for loading on first use (cmake/DelayImports.cmake) come
// from the system folder, also where the start-up could not restrict the search.
FARPROC WINAPI LoadDelayedFromSystemFolder(unsigned nNotify, PDelayLoadInfo pInfo) {
  if (nNotify != dliNotePreLoadLibrary || !pInfo || !pInfo->szDll) return nullptr;
  std::wstring strName;
  for (const char* p = pInfo->szDll; *p; ++p) strName += static_cast<wchar_t>(static_cast<unsigned char>(*p));
  return reinterpret_cast<FARPROC>(LoadSystemLibrary(strName.c_str()));
}

}  // namespace

// The import helper asks this before each load it makes.
PfnDliHook __pfnDliNotifyHook2 = LoadDelayedFromSystemFolder;
