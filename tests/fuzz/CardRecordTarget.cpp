// Install records as an arriving card holds them: every path a record that is read names lies
// in the card folders the drive list hands over and has the form its line gives it; settling
// the card by the record never touches a recording or a file beside the card.
#include <string>

#include "fuzz/FuzzTarget.h"
#include "support/FileBytes.h"
#include "updates/CCardInstall.h"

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
}

FuzzBytes Wide(const std::wstring& text) {
  const BYTE* p = reinterpret_cast<const BYTE*>(text.data());
  return FuzzBytes(p, p + text.size() * sizeof(wchar_t));
}

}  // namespace

void FuzzCardRecord(const FuzzBytes& input) {
  CCardInstall::Record record;
  if (CCardInstall::ReadRecord(input.data(), input.size(), {L"", L"syscfg"}, &record)) {
    for (const CString& strFolder : record.folders)
      if (strFolder.CompareNoCase(L"syscfg") != 0)
        FuzzFail("a record read makes the folder %ls", strFolder.GetString());
    for (const auto& t : record.temporaries) {
      CheckPath(t.strFinal);
      if (!CCardInstall::IsTemporaryName(t.strName)) FuzzFail("a new file named %ls", t.strName.GetString());
    }
    for (const auto& a : record.setAside) {
      CheckPath(a.strFinal);
      if (!CCardInstall::IsSetAsideName(a.strName)) FuzzFail("an old file set aside as %ls", a.strName.GetString());
    }
    for (const auto& r : record.removals) CheckPath(r.strPath);
  }
  // The record on a card beside a recording and a file outside the card.
  const std::wstring strWork = FuzzWorkFolder() + L"\\record";
  RemoveFolderTree(strWork);
  for (const wchar_t* pszFolder : {L"", L"\\card", L"\\card\\DCIM", L"\\card\\syscfg"})
    ::CreateDirectoryW((strWork + pszFolder).c_str(), nullptr);
  WriteFuzzFile(strWork + L"\\card\\~KR0000.TMP", input);
  testsupport::WriteFileBytes(strWork + L"\\card\\DCIM\\CLIP0001.MOV", "clip");
  testsupport::WriteFileBytes(strWork + L"\\FW.bin", "beside");
  const CString strRoot = (strWork + L"\\card\\").c_str();
  CCardInstall::SettleAfterArrival(strRoot, {strRoot, strRoot + L"syscfg\\"}, [](const CString&) {});
  if (testsupport::ReadFileBytes(strWork + L"\\card\\DCIM\\CLIP0001.MOV") != "clip") FuzzFail("the recording went");
  if (testsupport::ReadFileBytes(strWork + L"\\FW.bin") != "beside") FuzzFail("a file beside the card went");
}

std::vector<FuzzBytes> CardRecordSeeds() {
  const std::wstring kHeader = L"Kavrin card install 1\n";
  return {
      Wide(kHeader + L"F\tsyscfg\nT\tsyscfg\\IMG.bin\t~KV0001.TMP\t1500\n"),
      Wide(kHeader + L"T\tFW.bin\t~KV0001.TMP\t4\nX\tFW.bin\t~KV0001.TMP\nT\tFW.bin\t~KV0002.TMP\t4\n"
                     L"O\tFW.bin\t~KO0003.TMP\t3\t1\nR\tSYSCFG.TXT\t3\t1\nC\n"),
      Wide(kHeader + L"T\tFW.bin\t~KV0001.TMP\t4\nO\tFW.bin\t~KO0003.TMP\t3\t1\nC\nU\n"),
  };
}
