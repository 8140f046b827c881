// The program settings file as the main dialog meets it: read at start into fresh settings
// and profiles, written back at the end. A file the program wrote must read back to the
// same records and write again to the same file. The first write may still change records:
// a default FileName is read back lower case and an empty CustomID as sixteen "0"
// characters, as the file format has it; so the rule holds from the second write on.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "app/CProgramSettingsFile.h"
#include "app/ProfileBlock.h"
#include "fuzz/FuzzTarget.h"

namespace {

const wchar_t kProgVersion[] = L"v5.1.0.2";
constexpr int kSeedProfiles = 1;  // profile blocks per seed cut from the fixture

// What the main dialog owns, fresh, around one settings file object.
struct Settings {
  explicit Settings(const std::wstring& strFolder) {
    SetProgramDefaults(&settings, FALSE);
    file.m_strDataFolder = CString(strFolder.c_str()) + L"\\";
    file.m_strProgVersion = kProgVersion;
    file.m_pfnDiskError = [](const CFileException& error) {
      FuzzFail("the settings file reported disk error %ld", error.m_lOsError);
    };
  }

  // The profiles the file keeps (the live profile is never written), in list order.
  std::wstring StoredProfiles() const {
    std::wstring text;
    for (int i = 0; i < profiles.GetSize(); ++i) {
      const ProfileRecord* p = profiles.GetAt(i);
      if (p->Name != kProfileCameraValues) text += BuildProfileBlock(p).str();
    }
    return text;
  }

  ProgramSettings settings;
  BOOL bShowToolTips = TRUE;
  CProfileList profiles;
  CProgramSettingsFile file{&settings, &bShowToolTips, &profiles};
};

FuzzBytes ReadBytes(const std::wstring& strPath) {
  FuzzBytes bytes;
  HANDLE h = ::CreateFileW(strPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return bytes;
  LARGE_INTEGER size = {};
  ::GetFileSizeEx(h, &size);
  bytes.resize(static_cast<size_t>(size.QuadPart));
  DWORD n = 0;
  if (!bytes.empty() && !::ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr)) bytes.clear();
  ::CloseHandle(h);
  return bytes;
}

// Reads the file in the folder, then writes it back; returns what was written.
FuzzBytes ReadAndWrite(Settings& s, const wchar_t* pszStep) {
  if (s.file.ReadProgramSettings() != 1) FuzzFail("%ls: the settings file was not read", pszStep);
  const CString selection = s.settings.ProfileSelected;
  if (s.file.WriteProgramSettings(selection.IsEmpty() ? nullptr : selection.GetString()) != 1)
    FuzzFail("%ls: the settings file was not written", pszStep);
  return ReadBytes(s.file.GetFileName().str());
}

std::wstring WideText(const FuzzBytes& bytes) {
  return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
}

FuzzBytes Utf16File(const std::wstring& text) {
  // Sized once: growing a two-byte vector by insert trips a false bounds warning of GCC 12.
  FuzzBytes bytes(2 + text.size() * sizeof(wchar_t));
  bytes[0] = 0xFF;
  bytes[1] = 0xFE;
  if (!text.empty()) std::memcpy(bytes.data() + 2, text.data(), text.size() * sizeof(wchar_t));
  return bytes;
}

FuzzBytes AnsiFile(const std::wstring& text) {
  const std::string ansi = CString(text.c_str()).ToAnsi();
  return FuzzBytes(ansi.begin(), ansi.end());
}

}  // namespace

void FuzzSettingsFile(const FuzzBytes& input) {
  const std::wstring folder = FuzzWorkFolder() + L"\\settings";
  ::CreateDirectoryW(folder.c_str(), nullptr);
  Settings first(folder);
  if (!WriteFuzzFile(first.file.GetFileName().str(), input)) FuzzFail("the input could not be written to a file");
  ReadAndWrite(first, L"first read");

  Settings second(folder);
  const FuzzBytes written = ReadAndWrite(second, L"second read");
  Settings third(folder);
  const FuzzBytes rewritten = ReadAndWrite(third, L"third read");
  if (third.StoredProfiles() != second.StoredProfiles())
    FuzzFail("the profiles read back differ from those written (%d written, %d read back)", second.profiles.GetSize(),
             third.profiles.GetSize());
  if (rewritten != written) FuzzFail("writing what was read back gives another file");
  RemoveFolderTree(folder, true);
}

// The fixture is large: the seeds are its program keys with a few of its profile blocks
// each, in both encodings the reader takes.
std::vector<FuzzBytes> SettingsFileSeeds() {
  const FuzzBytes canonical = ReadFixture(L"tests/fixtures/app/canonical.cfg");
  if (canonical.size() < 4) return {};
  const std::wstring text = WideText(FuzzBytes(canonical.begin() + 2, canonical.end()));
  std::vector<size_t> blocks;  // where each profile block starts
  for (size_t at = text.find(L"\r\nProfile["); at != std::wstring::npos; at = text.find(L"\r\nProfile[", at + 2))
    blocks.push_back(at + 2);
  if (blocks.empty()) return {};
  blocks.push_back(text.size());
  const std::wstring programKeys = text.substr(0, blocks[0]);
  // Text values that hold "=" signs.
  std::vector<FuzzBytes> seeds = {
      Utf16File(L"PatchDestDir=D:\\Clips=2024\\slow;\r\n\r\nProfile[7]=Beach=2024\r\nCustomID=A=B\r\n")};
  for (size_t b = 0; b + 1 < blocks.size(); b += kSeedProfiles) {
    const size_t nEnd = blocks[std::min(b + kSeedProfiles, blocks.size() - 1)];
    const std::wstring piece = programKeys + text.substr(blocks[b], nEnd - blocks[b]);
    seeds.push_back(Utf16File(piece));
    seeds.push_back(AnsiFile(piece));
  }
  return seeds;
}
