// The libraries Kavrin.exe names in its import table are loaded before its first line runs,
// and so before the start-up restricts the library search to the system folder. The network,
// version and signature libraries must load on first use instead, and every program that
// links the platform library loads them through its hook, from the system folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "support/FileBytes.h"

namespace {

// A path of the build as Wine sees it (the build passes Unix paths).
std::wstring WinePath(const std::string& unixPath) {
  std::wstring path = L"Z:";
  for (char c : unixPath) path += static_cast<wchar_t>(c == '/' ? '\\' : c);
  return path;
}

std::wstring ProgramPath() {
  const char* psz = std::getenv("KAVRIN_PROGRAM");
  return WinePath(psz ? psz : "");
}

// The programs that link the platform library, as the build lists them.
std::vector<std::string> PlatformPrograms() {
  const char* psz = std::getenv("KAVRIN_PLATFORM_PROGRAMS");
  std::istringstream lines(testsupport::ReadFileBytes(WinePath(psz ? psz : "")));
  std::vector<std::string> programs;
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) programs.push_back(line);
  return programs;
}

template <class T>
const T* At(const std::string& file, size_t offset) {
  if (offset > file.size() || file.size() - offset < sizeof(T)) return nullptr;
  return reinterpret_cast<const T*>(file.data() + offset);
}

// The headers of a 64-bit program file; empty (nt null) when the file is none.
struct Image {
  explicit Image(const std::string& bytes) : file(bytes) {
    const auto* dos = At<IMAGE_DOS_HEADER>(file, 0);
    if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE || dos->e_lfanew < 0) return;
    nt = At<IMAGE_NT_HEADERS64>(file, static_cast<size_t>(dos->e_lfanew));
    if (!nt || nt->Signature != IMAGE_NT_SIGNATURE || nt->OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC) {
      nt = nullptr;
      return;
    }
    sections = static_cast<size_t>(dos->e_lfanew) + offsetof(IMAGE_NT_HEADERS64, OptionalHeader) +
               nt->FileHeader.SizeOfOptionalHeader;
  }
  // The section of a 1-based section number, or null.
  const IMAGE_SECTION_HEADER* Section(int nNumber) const {
    if (nNumber < 1 || nNumber > nt->FileHeader.NumberOfSections) return nullptr;
    return At<IMAGE_SECTION_HEADER>(file, sections + (nNumber - 1) * sizeof(IMAGE_SECTION_HEADER));
  }
  // The section that holds an address of the image, or null.
  const IMAGE_SECTION_HEADER* SectionOf(ULONGLONG rva) const {
    for (int i = 1; i <= nt->FileHeader.NumberOfSections; ++i) {
      const IMAGE_SECTION_HEADER* s = Section(i);
      if (s && rva >= s->VirtualAddress && rva - s->VirtualAddress < std::max(s->Misc.VirtualSize, s->SizeOfRawData))
        return s;
    }
    return nullptr;
  }
  // The file offset of an address in the image, or 0 when no section holds it.
  size_t FileOffset(DWORD rva) const {
    const IMAGE_SECTION_HEADER* s = SectionOf(rva);
    return s ? s->PointerToRawData + (rva - s->VirtualAddress) : 0;
  }

  const std::string& file;
  const IMAGE_NT_HEADERS64* nt = nullptr;
  size_t sections = 0;
};

// The library names of the regular import table, in lower case; empty when the file is no
// 64-bit program or its table cannot be read.
std::vector<std::string> ImportedLibraries(const std::string& file) {
  std::vector<std::string> names;
  const Image image(file);
  if (!image.nt) return names;
  const IMAGE_DATA_DIRECTORY& dir = image.nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  size_t offset = image.FileOffset(dir.VirtualAddress);
  for (const IMAGE_IMPORT_DESCRIPTOR* d; offset && (d = At<IMAGE_IMPORT_DESCRIPTOR>(file, offset)) && d->Name;
       offset += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    const size_t name = image.FileOffset(d->Name);
    const size_t end = name ? file.find('\0', name) : std::string::npos;
    if (end == std::string::npos) return {};
    std::string lib = file.substr(name, end - name);
    std::transform(lib.begin(), lib.end(), lib.begin(), [](unsigned char c) { return std::tolower(c); });
    names.push_back(lib);
  }
  return names;
}

// What the program's delay-load hook holds, found through the file's symbol table: the
// section of the code it points to, "null" for none, or why it could not be read.
std::string DelayHookTarget(const std::string& file) {
  const Image image(file);
  if (!image.nt) return "no 64-bit program";
  const IMAGE_FILE_HEADER& header = image.nt->FileHeader;
  const size_t strings = header.PointerToSymbolTable + size_t{header.NumberOfSymbols} * IMAGE_SIZEOF_SYMBOL;
  if (!header.PointerToSymbolTable || strings > file.size()) return "no symbol table";
  const char kHook[] = "__pfnDliNotifyHook2";
  for (DWORD i = 0; i < header.NumberOfSymbols; ++i) {
    const auto* symbol = At<IMAGE_SYMBOL>(file, header.PointerToSymbolTable + size_t{i} * IMAGE_SIZEOF_SYMBOL);
    if (!symbol) return "a cut symbol table";
    // The name is longer than eight characters, so it lies in the string table.
    const size_t name = strings + symbol->N.Name.Long;
    const bool bHook =
        symbol->N.Name.Short == 0 && name < file.size() && file.compare(name, sizeof(kHook), kHook, sizeof(kHook)) == 0;
    i += symbol->NumberOfAuxSymbols;
    if (!bHook) continue;
    const IMAGE_SECTION_HEADER* section = image.Section(symbol->SectionNumber);
    if (!section) return "no section";
    // A hook nobody set lies in the zero-filled data, which the file does not hold.
    if (section->Characteristics & IMAGE_SCN_CNT_UNINITIALIZED_DATA) return "null";
    const auto* pointer = At<ULONGLONG>(file, section->PointerToRawData + symbol->Value);
    if (!pointer || *pointer == 0) return "null";
    const IMAGE_SECTION_HEADER* target = image.SectionOf(*pointer - image.nt->OptionalHeader.ImageBase);
    if (!target || !(target->Characteristics & IMAGE_SCN_CNT_CODE)) return "no code";
    return std::string(reinterpret_cast<const char*>(target->Name),
                       strnlen(reinterpret_cast<const char*>(target->Name), 8));
  }
  return "no hook in the symbol table";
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

// The C runtime's hook is empty: a program that got only that one would load the libraries
// it links for first use by the default search order, the program folder first.
TEST(ProgramImports, EveryProgramOfThePlatformLibraryHasTheDelayLoadHook) {
  const std::vector<std::string> programs = PlatformPrograms();
  const auto listed = [&](const std::string& name) {
    return std::any_of(programs.begin(), programs.end(), [&](const std::string& path) {
      return path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0;
    });
  };
  // The list is the build's: the program, the tests, the benchmark and the fuzz driver.
  for (const char* name : {"/Kavrin.exe", "/test_app.exe", "/kavrin_bench.exe", "/kavrin_fuzz.exe"})
    ASSERT_TRUE(listed(name)) << name << " is not listed; KAVRIN_PLATFORM_PROGRAMS names the list";
  for (const std::string& program : programs) {
    const std::string file = testsupport::ReadFileBytes(WinePath(program));
    ASSERT_FALSE(file.empty()) << program << " not found";
    EXPECT_EQ(DelayHookTarget(file), ".text") << program;
  }
}
