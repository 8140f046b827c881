// Started by the platform tests from a folder that also holds a planted UxTheme.dll and
// winhttp.dll: loads one of them one way and tells by its exit code which copy it got.
#include <windows.h>

#include <winhttp.h>

#include <cstring>

#include "platform/SystemLibrary.h"
#include "controls/UxThemeApi.h"

namespace {

constexpr int kSystemCopy = 10;
constexpr int kPlantedCopy = 11;
constexpr int kNotLoaded = 12;
constexpr int kLoadedBefore = 13;

int WhichCopy(const wchar_t* pszLibrary = L"UxTheme.dll") {
  HMODULE h = ::GetModuleHandleW(pszLibrary);
  if (!h) return kNotLoaded;
  return ::GetProcAddress(h, "PlantedMarker") ? kPlantedCopy : kSystemCopy;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  if (::GetModuleHandleW(L"UxTheme.dll")) return kLoadedBefore;
  if (std::strcmp(argv[1], "winhttp") == 0) {
    // Linked to load on first use: nothing of it is there before the first call.
    if (::GetModuleHandleW(L"winhttp.dll")) return kLoadedBefore;
    ::WinHttpCheckPlatform();
    return WhichCopy(L"winhttp.dll");
  }
  if (std::strcmp(argv[1], "theme") == 0) {
    uxtheme::IsThemeActive();  // the program's own lookup
  } else if (std::strcmp(argv[1], "restricted") == 0) {
    if (!RestrictDllSearchToSystemFolder()) return 3;
    ::LoadLibraryW(L"UxTheme.dll");  // a bare-name load after the start-up restriction
  } else if (std::strcmp(argv[1], "bare") == 0) {
    ::LoadLibraryW(L"UxTheme.dll");  // what the program must not do: shows the plant works
  } else {
    return 2;
  }
  return WhichCopy();
}
