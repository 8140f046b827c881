// The libraries Kavrin.exe names in its import table are loaded before its first line runs,
// and so before the start-up restricts the library search to the system folder. The network,
// version and signature libraries must load on first use instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support/FileBytes.h"

namespace {

// Kavrin.exe as Wine sees it (the build passes a Unix path).
std::wstring ProgramPath() {
  const char* psz = std::getenv("KAVRIN_PROGRAM");
  std::wstring path = L"Z:";
  for (const char* p = psz ? psz : ""; *p; ++p) path += static_cast<wchar_t>(*p == '/' ? '\\' : *p);
  return path;
}

template <class T>
const T* At(const std::string& file, size_t offset) {
  if (offset > file.size() || file.size() - offset < sizeof(T)) return nullptr;
  return reinterpret_cast<const T*>(file.data() + offset);
}

// The file offset of an address in the image, or 0 when no section holds it.
size_t FileOffset(const std::string& file, const IMAGE_NT_HEADERS64& nt, size_t sections, DWORD rva) {
  for (WORD i = 0; i < nt.FileHeader.NumberOfSections; ++i) {
    const auto* s = At<IMAGE_SECTION_HEADER>(file, sections + i * sizeof(IMAGE_SECTION_HEADER));
    if (!s) return 0;
    if (rva >= s->VirtualAddress && rva - s->VirtualAddress < std::max(s->Misc.VirtualSize, s->SizeOfRawData))
      return s->PointerToRawData + (rva - s->VirtualAddress);
  }
  return 0;
}

// The library names of the regular import table, in lower case; empty when the file is no
// 64-bit program or its table cannot be read.
std::vector<std::string> ImportedLibraries(const std::string& file) {
  std::vector<std::string> names;
  const auto* dos = At<IMAGE_DOS_HEADER>(file, 0);
  if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE || dos->e_lfanew < 0) return names;
  const auto* nt = At<IMAGE_NT_HEADERS64>(file, static_cast<size_t>(dos->e_lfanew));
  if (!nt || nt->Signature != IMAGE_NT_SIGNATURE || nt->OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC)
    return names;
  const size_t sections = static_cast<size_t>(dos->e_lfanew) + offsetof(IMAGE_NT_HEADERS64, OptionalHeader) +
                          nt->FileHeader.SizeOfOptionalHeader;
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  size_t offset = FileOffset(file, *nt, sections, dir.VirtualAddress);
  for (const IMAGE_IMPORT_DESCRIPTOR* d; offset && (d = At<IMAGE_IMPORT_DESCRIPTOR>(file, offset)) && d->Name;
       offset += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    const size_t name = FileOffset(file, *nt, sections, d->Name);
    const size_t end = name ? file.find('\0', name) : std::string::npos;
    if (end == std::string::npos) return {};
    std::string lib = file.substr(name, end - name);
    std::transform(lib.begin(), lib.end(), lib.begin(), [](unsigned char c) { return std::tolower(c); });
    names.push_back(lib);
  }
  return names;
}

bool Holds(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

TEST(ProgramImports, NetworkVersionAndSignatureLibrariesLoadOnFirstUse) {
  const std::string file = testsupport::ReadFileBytes(ProgramPath());
  ASSERT_FALSE(file.empty()) << "Kavrin.exe not found; KAVRIN_PROGRAM names it";
  const std::vector<std::string> names = ImportedLibraries(file);
  // The table is read right: the program imports the kernel the ordinary way.
  ASSERT_TRUE(Holds(names, "kernel32.dll")) << testing::PrintToString(names);
  for (const char* lib : {"version.dll", "winhttp.dll", "wininet.dll", "bcrypt.dll"})
    EXPECT_FALSE(Holds(names, lib)) << lib << " is imported at process start";
}
