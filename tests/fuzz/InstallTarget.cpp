// Firmware packages installed onto a card folder: whatever a package holds, the install
// writes only into the card root or the folder its kind keeps, leaves no temporary file,
// never touches a recording, and a failed install leaves the card as it was.
#include <map>
#include <string>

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
  for (const wchar_t* pszFile : {L"DCIM\\100MEDIA\\CLIP0001.MOV", L"FWTLCAM.BIN", L"kernel", L"ZXQ01Config.txt"})
    testsupport::WriteFileBytes(strWork + L"\\card\\" + pszFile, "old " + Narrow(pszFile));
  Tree before;
  ReadTree(strWork, L"", before);

  CMyFWLib lib;
  const int nResult =
      lib.CopyFirmwareToCamera((strWork + L"\\package.zip").c_str(), (strWork + L"\\card\\").c_str(), nKind, nMode);
  Tree after;
  ReadTree(strWork, L"", after);
  if (nResult < 1 && after != before) FuzzFail("kind %d: a failed install (%d) changed the card", nKind, nResult);
  for (const auto& [name, bytes] : after) {
    if (ContainsNoCase(name, L"~KV")) FuzzFail("kind %d: a temporary file stayed: %ls", nKind, name.c_str());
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
  // Orvian2 parts and a single image in a folder.
  const std::pair<BYTE, const wchar_t*> kSeeds[] = {
      {12, L"zxq1.zip"}, {12, L"pkg_clip.zip"}, {6, L"pkg_folder.zip"}, {2, L"o2_parts.zip"}, {1, L"single_tlcam.zip"}};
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
