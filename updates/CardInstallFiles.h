#pragma once
// What an install's writing, the reading of its record and the settling of a cut install
// share: the name forms of the install's own files, and how the card is asked about a name.
// A card can answer "no such file" for a file that is there (a flaky reader, a card that is
// going): such an answer counts only when a second look agrees and the card still answers
// for its root.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/CString.h"

namespace cardinstall {

// A new file is written under a name of the first form; an old file steps aside under one
// of the second; the record has the third. A clean-up after a cut-short install can so tell
// the install's own files from the camera's.
constexpr wchar_t kNewFileStart[] = L"~KV";
constexpr wchar_t kSetAsideStart[] = L"~KO";
constexpr wchar_t kRecordStart[] = L"~KR";
constexpr wchar_t kTemporaryEnd[] = L".TMP";
constexpr int kTemporaryDigits = 4;
// The first form gave no CRC-32 of the new files; a card may still hold such a record.
constexpr wchar_t kRecordHeader[] = L"Kavrin card install 2";
constexpr wchar_t kRecordHeaderFirst[] = L"Kavrin card install 1";
constexpr wchar_t kUndoneLine[] = L"U\n";

CString FolderOf(const CString& strPath);  // up to and with its last backslash
CString FileNameOf(const CString& strPath);
bool IsNameOfForm(const CString& strName, const wchar_t* pszStart);
// A path as the card tells names apart: in any case.
std::wstring Key(const CString& strPath);

// A file of one of the install's forms as a search of its folder gives it.
struct FoundFile {
  CString strPath;
  ULONGLONG nSize = 0;
  ULONGLONG nWritten = 0;
};
// The files of a folder whose names have the form, among the first nLookAt entries its
// search gives; *pbMore tells whether the search gives more. With pbUnsure, a search that
// finds nothing is looked at twice, and *pbUnsure tells whether the card did not answer it
// whole.
std::vector<FoundFile> FilesOfForm(const CString& strFolder, const wchar_t* pszStart, int nLookAt, bool* pbMore,
                                   bool* pbUnsure = nullptr);

// What the card says of a name: a file, with its size and last-write time; a folder; nothing;
// or no answer (also a "no such file" a second look does not agree with).
enum class Found { kFile, kFolder, kNone, kNoAnswer };
Found LookUp(const CString& strPath, ULONGLONG* pnSize = nullptr, ULONGLONG* pnWritten = nullptr);

// Whether the last call's error is "no such file" or "no such path".
bool IsNoSuchFile();
// After a call on the path answered "no such file" or "no such path": whether nothing has
// the name after all.
bool IsGone(const CString& strPath);

// A folder an install made goes when it is empty: what others put there since stays. False
// when the card keeps an empty one.
bool RemoveMadeFolder(const CString& strPath);

}  // namespace cardinstall
