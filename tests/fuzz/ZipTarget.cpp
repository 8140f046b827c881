// Zip archives as the update and vendor-list code meet them: opened from memory and from a
// file, every item listed, and every item extracted to memory and into a folder.
#include "core/ZipArchive.h"
#include "fuzz/FuzzTarget.h"

namespace {

constexpr unsigned kMemoryChunk = 4096;

// Every item described, and read to memory chunk by chunk.
void ListAndReadToMemory(ZipHandle* pHandle) {
  ZipEntryInfo count = {};
  if (GetZipItemInfo(pHandle, -1, &count) != kZipOk) FuzzFail("the item count could not be read");
  BYTE chunk[kMemoryChunk];
  for (int i = 0; i < count.nIndex; ++i) {
    ZipEntryInfo info = {};
    DWORD dwCrc = 0;
    GetZipItemInfo(pHandle, i, &info, &dwCrc);
    if (wcsnlen(info.szName, MAX_PATH) == MAX_PATH) FuzzFail("item %d has a name without an end", i);
    while (UnzipZipItem(pHandle, i, chunk, sizeof(chunk), kZipMemory) == kZipMoreData) {
    }
  }
}

// Every item extracted into the folder under its own name, as the update installer does.
void ExtractToFolder(ZipHandle* pHandle, const std::wstring& strFolder) {
  ZipEntryInfo count = {};
  GetZipItemInfo(pHandle, -1, &count);
  for (int i = 0; i < count.nIndex; ++i) {
    ZipEntryInfo info = {};
    if (GetZipItemInfo(pHandle, i, &info) != kZipOk) continue;
    std::wstring target = strFolder + L"\\" + info.szName;
    UnzipZipItem(pHandle, i, target.data(), 0, kZipFileName);
  }
}

// The only thing beside the extraction folder is the archive: anything else escaped.
void CheckNothingEscaped(const std::wstring& strBase) {
  WIN32_FIND_DATAW find;
  HANDLE h = ::FindFirstFileW((strBase + L"\\*").c_str(), &find);
  if (h == INVALID_HANDLE_VALUE) return;
  std::wstring escaped;
  do {
    const std::wstring name = find.cFileName;
    if (name != L"." && name != L".." && name != L"out" && name != L"input.zip") escaped = name;
  } while (::FindNextFileW(h, &find));
  ::FindClose(h);
  if (!escaped.empty()) FuzzFail("an item was written outside its folder: %ls", escaped.c_str());
}

}  // namespace

void FuzzZip(const FuzzBytes& input) {
  static const BYTE kEmpty = 0;
  const BYTE* pData = input.empty() ? &kEmpty : input.data();
  if (ZipHandle* pHandle = OpenZipHandle(pData, static_cast<unsigned>(input.size()), kZipMemory)) {
    ListAndReadToMemory(pHandle);
    CloseZipHandle(pHandle);
  }

  const std::wstring base = FuzzWorkFolder() + L"\\zip";
  const std::wstring archive = base + L"\\input.zip", out = base + L"\\out";
  ::CreateDirectoryW(base.c_str(), nullptr);
  ::CreateDirectoryW(out.c_str(), nullptr);
  if (!WriteFuzzFile(archive, input)) FuzzFail("the archive could not be written to a file");
  // Folder items are made below the current folder, as the installer sets it.
  wchar_t szPrevious[MAX_PATH] = {};
  ::GetCurrentDirectoryW(MAX_PATH, szPrevious);
  ::SetCurrentDirectoryW(out.c_str());
  if (ZipHandle* pHandle = OpenZipHandle(archive.c_str(), 0, kZipFileName)) {
    ExtractToFolder(pHandle, out);
    CloseZipHandle(pHandle);
  }
  ::SetCurrentDirectoryW(szPrevious);
  CheckNothingEscaped(base);
  RemoveFolderTree(out, true);
}

std::vector<FuzzBytes> ZipSeeds() {
  std::vector<FuzzBytes> seeds;
  for (const wchar_t* pszName : {L"basic.zip", L"sfx.zip", L"empty.zip", L"corrupt.zip", L"traversal.zip"})
    seeds.push_back(ReadFixture((std::wstring(L"tests/fixtures/zip/") + pszName).c_str()));
  for (const FuzzBytes& s : seeds)
    if (s.empty()) return {};
  return seeds;
}
