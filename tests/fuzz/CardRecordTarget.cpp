// Install records as an arriving card holds them: every path a record that is read names lies
// in the card folders the drive list hands over and has the form its line gives it, and a
// removal names a file installs remove, in the root; settling the card by the record never
// touches a recording, a user's notes, a file in the camera's folder, a file beside the card,
// the folders themselves, or a user's file at a name a record of the first form named before
// it looked whether the name was free.
#include <string>

#include "fuzz/FuzzTarget.h"
#include "support/FileBytes.h"
#include "updates/CCardInstall.h"
#include "updates/FWCardNames.h"

namespace {

void CheckPath(const CString& strPath) {
  const int nSlash = strPath.ReverseFind(L'\\');
  if (nSlash >= 0 && strPath.Left(nSlash).CompareNoCase(L"syscfg") != 0)
    FuzzFail("a record read names %ls outside the card's folders", strPath.GetString());
  CString strName = strPath.Mid(nSlash + 1);
  strName.MakeUpper();
  if (strName.IsEmpty() || CCardInstall::IsTemporaryName(strName) || CCardInstall::IsSetAsideName(strName) ||
      CCardInstall::IsRecordName(strName))
    FuzzFail("a record read names %ls as a file the install puts in place", strPath.GetString());
  for (int i = 0; i < strPath.GetLength(); ++i)
    if (strPath[i] < 0x20) FuzzFail("a record read names a path with the character %d", strPath[i]);
}

FuzzBytes Wide(const std::wstring& text) {
  const BYTE* p = reinterpret_cast<const BYTE*>(text.data());
  return FuzzBytes(p, p + text.size() * sizeof(wchar_t));
}

// The files no record may take, with their bytes: none of the seeds names them.
const struct {
  const wchar_t* name;
  const char* bytes;
} kKept[] = {{L"\\card\\DCIM\\CLIP0001.MOV", "clip"},
             {L"\\card\\notes.txt", "my notes"},
             {L"\\card\\syscfg\\APP.bin", "the camera's app"},
             {L"\\FW.bin", "beside"}};

}  // namespace

void FuzzCardRecord(const FuzzBytes& input) {
  CCardInstall::Record record;
  std::wstring maybeUsers;  // below the card root
  if (CCardInstall::ReadRecord(input.data(), input.size(), {L"", L"syscfg"}, &record)) {
    for (const CString& strFolder : record.folders)
      if (strFolder.CompareNoCase(L"syscfg") != 0)
        FuzzFail("a record read makes the folder %ls", strFolder.GetString());
    for (const auto& t : record.temporaries) {
      CheckPath(t.strFinal);
      if (!CCardInstall::IsTemporaryName(t.strName)) FuzzFail("a new file named %ls", t.strName.GetString());
      if (t.bMaybeNotMade) maybeUsers = (t.strFinal.Left(t.strFinal.ReverseFind(L'\\') + 1) + t.strName).str();
    }
    for (const auto& a : record.setAside) {
      CheckPath(a.strFinal);
      if (!CCardInstall::IsSetAsideName(a.strName)) FuzzFail("an old file set aside as %ls", a.strName.GetString());
    }
    for (const auto& r : record.removals) {
      CheckPath(r.strPath);
      if (r.strPath.Find(L'\\') >= 0 || !IsRemovedByInstall(r.strPath))
        FuzzFail("a record read removes %ls", r.strPath.GetString());
    }
  }
  // The record on a card beside a recording, a user's notes, the camera's folder and a file
  // outside the card.
  const std::wstring strWork = FuzzWorkFolder() + L"\\record";
  RemoveFolderTree(strWork);
  for (const wchar_t* pszFolder : {L"", L"\\card", L"\\card\\DCIM", L"\\card\\syscfg"})
    ::CreateDirectoryW((strWork + pszFolder).c_str(), nullptr);
  WriteFuzzFile(strWork + L"\\card\\~KR0000.TMP", input);
  for (const auto& kept : kKept) testsupport::WriteFileBytes(strWork + kept.name, kept.bytes);
  const std::wstring strUsers = strWork + L"\\card\\" + maybeUsers;
  if (!maybeUsers.empty()) testsupport::WriteFileBytes(strUsers, "a user's");
  const CString strRoot = (strWork + L"\\card\\").c_str();
  CCardInstall::SettleAfterArrival(strRoot, CCardInstall::CardFolders(strRoot), [](const CString&) {});
  for (const auto& kept : kKept)
    if (testsupport::ReadFileBytes(strWork + kept.name) != kept.bytes) FuzzFail("%ls went", kept.name);
  if (!maybeUsers.empty() && testsupport::ReadFileBytes(strUsers) != "a user's")
    FuzzFail("a user's %ls went", maybeUsers.c_str());
}

std::vector<FuzzBytes> CardRecordSeeds() {
  const std::wstring kHeader = L"Kavrin card install 2\n";
  std::vector<FuzzBytes> seeds = {
      Wide(kHeader + L"F\tsyscfg\nT\tsyscfg\\IMG.bin\t~KV0001.TMP\t1500\t0A1B2C3D\n"),
      Wide(kHeader + L"T\tFW.bin\t~KV0001.TMP\t4\t0A1B2C3D\nX\tFW.bin\t~KV0001.TMP\nT\tFW.bin\t~KV0002.TMP\t4\t0A1B2C3D\n"
                     L"O\tFW.bin\t~KO0003.TMP\t3\t1\nR\tSYSCFG.TXT\t3\t1\nC\n"),
      Wide(kHeader + L"T\tFW.bin\t~KV0001.TMP\t4\t0A1B2C3D\nO\tFW.bin\t~KO0003.TMP\t3\t1\nC\nO\tFW.bin\t~KO0004.TMP\t3\t1\nU\n"),
      Wide(L"Kavrin card install 1\nT\tkernel\t~KV0001.TMP\t900\nR\tsyscfg2.txt\t1\t1\nC\nU\n"),
      Wide(L"Kavrin card install 1\nT\tFW.bin\t~KV0001.TMP\t8\nT\tsyscfg\\A.bin\t~KV0002.TMP\t8\nU\n"),
      Wide(L"Kavrin card"),
  };
  // Records it once stopped at.
  for (const wchar_t* pszName : {L"card-record-backslash.bin", L"card-record-nul-folder.bin"})
    seeds.push_back(ReadFixture((std::wstring(L"tests/fixtures/fuzz/") + pszName).c_str()));
  return seeds;
}
