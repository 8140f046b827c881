// Started by the platform tests from a folder that also holds a planted UxTheme.dll: loads the
// theme library one way and tells by its exit code which copy it got.
#include <windows.h>

#include <cstring>

#include "platform/SystemLibrary.h"
#include "ui/controls/UxThemeApi.h"

namespace {

constexpr int kSystemCopy = 10;
constexpr int kPlantedCopy = 11;
constexpr int kNotLoaded = 12;
constexpr int kLoadedBefore = 13;

int WhichCopy() {
  HMODULE h = ::GetModuleHandleW(L"UxTheme.dll");
  if (!h) return kNotLoaded;
  return ::GetProcAddress(h, "PlantedMarker") ? kPlantedCopy : kSystemCopy;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  if (::GetModuleHandleW(L"UxTheme.dll")) return kLoadedBefore;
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
