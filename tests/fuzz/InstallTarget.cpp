// Firmware packages installed onto a card folder: whatever a package holds, the install
// writes only into the card root or the folder its kind keeps, leaves no temporary file,
// removes no file but the old firmware's settings, never touches a recording, and a failed
// install leaves the card as it was.
#include <map>
#include <set>
#include <string>

#include "core/ZipArchive.h"
#include "fuzz/FuzzTarget.h"
#include "support/FileBytes.h"
#include "updates/CMyFWLib.h"

namespace {

using Tree = std::map<std::wstring, std::string>;

const int kKinds[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr int kKindCount = sizeof(kKinds) / sizeof(kKinds[0]);

// Every file below a folder, by its path below it, with its bytes.
void ReadTree(const std::wstring& strFolder, const std::wstring& strBelow, Tree& tree) {
  WIN32_FIND_DATAW find;
  HANDLE h = ::FindFirstFileW((strFolder + L"\\" + strBelow + L"*").c_str(), &find);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = find.cFileName;
    if (name == L"." || name == L"..") continue;
    if (find.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
      ReadTree(strFolder, strBelow + name + L"\\", tree);
    else
      tree[strBelow + name] = testsupport::ReadFileBytes(strFolder + L"\\" + strBelow + name);
  } while (::FindNextFileW(h, &find));
  ::FindClose(h);
}

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// Whether a text holds a part written in capitals, in any case.
bool ContainsNoCase(const std::wstring& text, const wchar_t* pszPart) {
  std::wstring upper(text);
  for (wchar_t& c : upper) c = static_cast<wchar_t>(towupper(c));
  return upper.find(pszPart) != std::wstring::npos;
}

FuzzBytes Bytes(const std::string& text) { return FuzzBytes(text.begin(), text.end()); }

std::wstring Upper(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(towupper(c));
  return text;
}

// The card's files before an install: a recording, old firmware of several kinds and the
// settings files that installs remove.
const wchar_t* const kCardFiles[] = {L"DCIM\\100MEDIA\\CLIP0001.MOV",
                                     L"FWTLCAM.BIN",
                                     L"kernel",
                                     L"notes.txt",
                                     L"SYSCFG.TXT",
                                     L"syscfg2.txt",
                                     L"ZXQ01Config.txt",
                                     L"O2SConfig.txt",
                                     L"changethis.txt"};

// What a successful install of a kind may remove from the card (upper case, below the card):
// the settings it resets, and for Orvian2 a selected part the package lacks.
const struct {
  int nKind;
  const wchar_t* pszNames[4];
} kRemovable[] = {
    {1, {L"SYSCFG.TXT"}},
    {2, {L"SYSCFG.TXT"}},
    {3, {L"SYSCFG2.TXT", L"KERNEL", L"ROOTFS", L"TLC.S001.MB00100000"}},
    {4, {L"SYSCFG.TXT"}},
    {5, {L"SYSCFG.TXT"}},
    {7, {L"TL808CONFIG.TXT"}},
    {8, {L"O2SCONFIG.TXT"}},
    {10, {L"CHANGETHIS.TXT"}},
    {11, {L"CHANGETHIS.TXT"}},
    {12, {L"OP02CONFIG.TXT"}},
    {13, {L"O1SCONFIG.TXT"}},
    {14, {L"ZXQ01CONFIG.TXT", L"ZXQ01CONFIG.BAK.TXT"}},
};

bool MayRemove(int nKind, const std::wstring& name) {
  for (const auto& row : kRemovable)
    if (row.nKind == nKind)
      for (const wchar_t* pszName : row.pszNames)
        if (pszName && name == pszName) return true;
  return false;
}

// The names of the package's items without their folders, upper case: a file of such a name
// on the card may be the package's own, not a temporary one left behind.
std::set<std::wstring> ItemNames(const std::wstring& strPackage) {
  std::set<std::wstring> names;
  ZipHandle* h = OpenZipHandle(strPackage.c_str(), 0, kZipFileName);
  if (!h) return names;
  ZipEntryInfo info = {};
  for (int i = 0; GetZipItemInfo(h, i, &info) == kZipOk; ++i) {
    std::wstring name = info.szName;
    const size_t nSlash = name.find_last_of(L"/\\");
    names.insert(Upper(nSlash == std::wstring::npos ? name : name.substr(nSlash + 1)));
  }
  CloseZipHandle(h);
  return names;
}

}  // namespace

// The first byte picks the kind and the Orvian2 install mode, the rest is the package.
void FuzzFirmwareInstall(const FuzzBytes& input) {
  const BYTE nPick = input.empty() ? 0 : input[0];
  const int nKind = kKinds[nPick % kKindCount];
  const int nMode = (nPick >> 4) & 7;
  const std::wstring strWork = FuzzWorkFolder() + L"\\install";
  RemoveFolderTree(strWork);
  ::CreateDirectoryW(strWork.c_str(), nullptr);
  for (const wchar_t* pszFolder : {L"\\card", L"\\card\\DCIM", L"\\card\\DCIM\\100MEDIA"})
    ::CreateDirectoryW((strWork + pszFolder).c_str(), nullptr);
  const FuzzBytes package(input.empty() ? input.begin() : input.begin() + 1, input.end());
  WriteFuzzFile(strWork + L"\\package.zip", package);
  for (const wchar_t* pszFile : kCardFiles)
    testsupport::WriteFileBytes(strWork + L"\\card\\" + pszFile, "old " + Narrow(pszFile));
  Tree before;
  ReadTree(strWork, L"", before);

  CMyFWLib lib;
  const int nResult =
      lib.CopyFirmwareToCamera((strWork + L"\\package.zip").c_str(), (strWork + L"\\card\\").c_str(), nKind, nMode);
  Tree after;
  ReadTree(strWork, L"", after);
  if (nResult < 1 && after != before) FuzzFail("kind %d: a failed install (%d) changed the card", nKind, nResult);
  const std::set<std::wstring> items = ItemNames(strWork + L"\\package.zip");
  std::set<std::wstring> present;
  for (const auto& entry : after) present.insert(Upper(entry.first));
  for (const auto& entry : before) {
    const std::wstring name = Upper(entry.first);
    if (!present.count(name) && !(name.rfind(L"CARD\\", 0) == 0 && MayRemove(nKind, name.substr(5))))
      FuzzFail("kind %d: the install removed %ls", nKind, entry.first.c_str());
  }
  for (const auto& [name, bytes] : after) {
    const std::wstring file = Upper(name.substr(name.find_last_of(L'\\') + 1));
    // New files wait as ~KV####.TMP, old ones step aside as ~KO####.TMP; neither stays.
    if ((ContainsNoCase(name, L"~KV") || ContainsNoCase(name, L"~KO")) && !before.count(name) && !items.count(file))
      FuzzFail("kind %d: a temporary file stayed: %ls", nKind, name.c_str());
    const auto old = before.find(name);
    if (old != before.end() && old->second == bytes) continue;
    const std::wstring below = name.rfind(L"card\\", 0) == 0 ? name.substr(5) : std::wstring();
    const size_t nSlash = below.find(L'\\');
    const bool bPlace = !below.empty() && (nSlash == std::wstring::npos ||
                                           ((nKind == 7 || nKind == 8) && below.substr(0, nSlash + 1) == L"syscfg\\" &&
                                            below.find(L'\\', nSlash + 1) == std::wstring::npos));
    if (!bPlace) FuzzFail("kind %d: the install wrote %ls", nKind, name.c_str());
  }
  if (after.count(L"card\\DCIM\\100MEDIA\\CLIP0001.MOV") == 0) FuzzFail("kind %d: the recording went", nKind);
}

std::vector<FuzzBytes> FirmwareInstallSeeds() {
  // Kind index and package: a ZXQ1 package, an item aimed at a recording, the Velk 5M folder,
  // Orvian2 parts, a single image in a folder and an image named like a temporary file.
  const std::pair<BYTE, const wchar_t*> kSeeds[] = {{12, L"zxq1.zip"},        {12, L"pkg_clip.zip"},
                                                    {6, L"pkg_folder.zip"},   {2, L"o2_parts.zip"},
                                                    {1, L"single_tlcam.zip"}, {12, L"pkg_kv_name.zip"}};
  std::vector<FuzzBytes> seeds;
  for (const auto& [nPick, pszName] : kSeeds) {
    FuzzBytes bytes = ReadBuildFixture((std::wstring(L"tests/updates/fixtures/packages/") + pszName).c_str());
    if (bytes.empty()) continue;
    bytes.insert(bytes.begin(), nPick);
    seeds.push_back(bytes);
  }
  if (seeds.empty()) seeds.push_back(Bytes(std::string(1, '\x0c') + "PK\x05\x06" + std::string(18, '\0')));
  return seeds;
}
