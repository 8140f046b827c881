// kavrin_bench settle [ROUNDS]: a camera's card that holds the most one arrival settles, and
// the time CCardInstall::SettleAfterArrival takes on it, which runs on the main window's
// thread. The card root holds, newest first (the order an arrival reads them in):
// - ~KR0000.TMP, a committed install of as many new files as a record acts on, each present
//   under its temporary name and whole, together as many bytes as an arrival checks: every
//   one is read, checked and moved;
// - as many more records as an arrival reads, each as long as a record may be, read and
//   parsed, then left for a later arrival as the lines are spent;
// - more records than an arrival looks at, which it does not read;
// and both folders hold twice as many files of each of the install's forms as an arrival looks
// at, named by no record.
// The first install is made again before each round, outside the time.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <iterator>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "bench/BenchFolder.h"
#include "core/CCrc32Dynamic.h"
#include "platform/system/CardFiles.h"
#include "support/FileBytes.h"
#include "updates/CCardInstall.h"

namespace {

constexpr int kLines = CCardInstall::kMaxRecordLines - 2;  // the header and the commit mark take two
// Every line is a new file: an old file of a new file's name (set aside, then removed) takes
// a line of its own and costs fewer card calls than a new file's check and move, and
// measured, a card with old files for a third or half of its lines took no longer.
constexpr int kNewFiles = kLines;
constexpr int kRecordsRead = CCardInstall::kMaxRecordsPerArrival;
constexpr int kRecordsNotRead = CCardInstall::kMaxRecordNamesLookedAt;
constexpr int kStraysPerFormAndFolder = 2 * CCardInstall::kMaxLookedAt;
// Temporaries' numbers: each record read has its own range, the stray files the one after.
constexpr int kFirstStray = kRecordsRead * kLines;
static_assert(kFirstStray + kStraysPerFormAndFolder <= 0x10000, "a name's four hex digits hold every number");
constexpr ULONGLONG kNewFileBytes = CCardInstall::kMaxCheckedBytesPerArrival / kNewFiles;
constexpr int kMaxFileName = 255;
constexpr wchar_t kNewFileForm[] = L"~KV";
const wchar_t* const kForms[] = {kNewFileForm, L"~KO"};
const wchar_t* const kFolders[] = {L"", L"syscfg\\"};

// Passes every card call on, counted, and the records opened.
class CountingCardFiles : public sys::ICardFiles {
 public:
  explicit CountingCardFiles(sys::ICardFiles& next) : m_next(next) {}
  size_t Calls() const { return m_nCalls; }
  size_t RecordsOpened() const { return m_nRecordsOpened; }

  HANDLE Open(const wchar_t* pszPath, DWORD dwAccess, DWORD dwShare, DWORD dwDisposition, DWORD dwFlags) override {
    ++m_nCalls;
    if (wcsstr(pszPath, L"\\~KR")) ++m_nRecordsOpened;
    return m_next.Open(pszPath, dwAccess, dwShare, dwDisposition, dwFlags);
  }
  BOOL Size(HANDLE hFile, LARGE_INTEGER* pSize) override {
    ++m_nCalls;
    return m_next.Size(hFile, pSize);
  }
  BOOL Seek(HANDLE hFile, LARGE_INTEGER nDistance, LARGE_INTEGER* pNew, DWORD nFrom) override {
    ++m_nCalls;
    return m_next.Seek(hFile, nDistance, pNew, nFrom);
  }
  BOOL Read(HANDLE hFile, void* pBuf, DWORD nCount, DWORD* pnRead) override {
    ++m_nCalls;
    return m_next.Read(hFile, pBuf, nCount, pnRead);
  }
  BOOL Write(HANDLE hFile, const void* pBuf, DWORD nCount, DWORD* pnWritten) override {
    ++m_nCalls;
    return m_next.Write(hFile, pBuf, nCount, pnWritten);
  }
  BOOL Flush(HANDLE hFile) override {
    ++m_nCalls;
    return m_next.Flush(hFile);
  }
  BOOL Close(HANDLE hFile) override {
    ++m_nCalls;
    return m_next.Close(hFile);
  }
  BOOL Delete(const wchar_t* pszPath) override {
    ++m_nCalls;
    return m_next.Delete(pszPath);
  }
  BOOL Move(const wchar_t* pszFrom, const wchar_t* pszTo, DWORD dwFlags) override {
    ++m_nCalls;
    return m_next.Move(pszFrom, pszTo, dwFlags);
  }
  HANDLE FindFirst(const wchar_t* pszPattern, WIN32_FIND_DATAW* pData) override {
    ++m_nCalls;
    return m_next.FindFirst(pszPattern, pData);
  }
  BOOL FindNext(HANDLE hFind, WIN32_FIND_DATAW* pData) override {
    ++m_nCalls;
    return m_next.FindNext(hFind, pData);
  }
  BOOL FindClose(HANDLE hFind) override {
    ++m_nCalls;
    return m_next.FindClose(hFind);
  }
  BOOL Attributes(const wchar_t* pszPath, WIN32_FILE_ATTRIBUTE_DATA* pData) override {
    ++m_nCalls;
    return m_next.Attributes(pszPath, pData);
  }
  BOOL MakeFolder(const wchar_t* pszPath) override {
    ++m_nCalls;
    return m_next.MakeFolder(pszPath);
  }
  BOOL RemoveFolder(const wchar_t* pszPath) override {
    ++m_nCalls;
    return m_next.RemoveFolder(pszPath);
  }

 private:
  sys::ICardFiles& m_next;
  size_t m_nCalls = 0;
  size_t m_nRecordsOpened = 0;
};

CString FormName(const wchar_t* pszForm, int nNumber) {
  CString strName;
  strName.Format(L"%s%04X.TMP", pszForm, nNumber);
  return strName;
}

CString RecordName(int nRecord) { return FormName(L"~KR", nRecord); }

CString NewFileName(int i) {
  CString strName;
  strName.Format(L"IMG%04d.bin", i + 1);
  return strName;
}

std::string TextBytes(const std::wstring& text) {
  return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

// A new file's line, as the install writes it.
std::wstring NewFileLine(const CString& strFinal, int nTemporary, ULONGLONG nSize, DWORD dwCrc) {
  CString strLine;
  strLine.Format(L"T\t%s\t%s\t%llu\t%08lX\n", strFinal.GetString(), FormName(kNewFileForm, nTemporary).GetString(),
                 nSize, static_cast<unsigned long>(dwCrc));
  return strLine.str();
}

const wchar_t kHeader[] = L"Kavrin card install 2\n";
const wchar_t kCommitted[] = L"C\n";

// A record that an arrival reads as an install's.
bool WriteRecord(const CString& strPath, const std::wstring& text) {
  const std::string bytes = TextBytes(text);
  CCardInstall::Record record;
  return CCardInstall::ReadRecord(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), {L"", L"syscfg"},
                                  &record) &&
         testsupport::WriteFileBytes(strPath.str(), bytes);
}

// The bytes of the first record's new file i.
std::string NewFileBytes(int i) { return testsupport::BytePattern(static_cast<size_t>(kNewFileBytes), 2 * i + 1); }

// The first record and its temporaries in the card root.
bool WriteFirstInstall(const CString& strCard) {
  std::wstring text = kHeader;
  for (int i = 0; i < kNewFiles; ++i) {
    const std::string bytes = NewFileBytes(i);
    text += NewFileLine(NewFileName(i), i, kNewFileBytes, CCrc32Dynamic::Continue(0, bytes.data(), bytes.size()));
  }
  text += kCommitted;
  if (!WriteRecord(strCard + RecordName(0), text)) return false;
  for (int i = 0; i < kNewFiles; ++i)
    if (!testsupport::WriteFileBytes((strCard + FormName(kNewFileForm, i)).str(), NewFileBytes(i))) return false;
  return true;
}

// Finished: each new file under its own name, whole, its temporary and the record gone.
bool IsFirstInstallFinished(const CString& strCard) {
  for (int i = 0; i < kNewFiles; ++i) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(strCard + NewFileName(i), GetFileExInfoStandard, &data) || data.nFileSizeHigh ||
        data.nFileSizeLow != kNewFileBytes ||
        ::GetFileAttributesW(strCard + FormName(kNewFileForm, i)) != INVALID_FILE_ATTRIBUTES)
      return false;
  }
  return ::GetFileAttributesW(strCard + RecordName(0)) == INVALID_FILE_ATTRIBUTES;
}

void RemoveFirstInstall(const CString& strCard) {
  ::DeleteFileW(strCard + RecordName(0));
  for (int i = 0; i < kNewFiles; ++i) {
    ::DeleteFileW(strCard + NewFileName(i));
    ::DeleteFileW(strCard + FormName(kNewFileForm, i));
  }
}

// A record of kLines new files in syscfg, each line as long as a new file's line gets (the
// longest name, the longest size) or as fills the record to its byte bound; its temporaries
// are not on the card, as it is never acted on.
std::wstring LongRecord(int nRecord) {
  constexpr ULONGLONG kLongestSize = ~0ULL;
  const size_t nFixed = NewFileLine(L"syscfg\\", 0, kLongestSize, 0).size();
  const size_t nRoom = CCardInstall::kMaxRecordBytes / sizeof(wchar_t) - wcslen(kHeader) - wcslen(kCommitted);
  const int nName = static_cast<int>(std::min<size_t>(nRoom / kLines - nFixed, kMaxFileName));
  std::wstring text = kHeader;
  for (int i = 0; i < kLines; ++i) {
    CString strName;
    strName.Format(L"%s%04d.bin", CString(L'v', nName - 8).GetString(), i);
    text += NewFileLine(L"syscfg\\" + strName, nRecord * kLines + i, kLongestSize, 0x1234ABCD);
  }
  return text + kCommitted;
}

// The records older than the first, those never read the oldest, and the stray files.
bool WriteTheRest(const CString& strCard) {
  // Never read, so what they say does not count.
  const std::wstring unread = std::wstring(kHeader) + NewFileLine(L"IMG.bin", 0, 1, 0) + kCommitted;
  for (int n = kRecordsRead + kRecordsNotRead - 1; n >= kRecordsRead; --n)
    if (!WriteRecord(strCard + RecordName(n), unread)) return false;
  for (int n = kRecordsRead - 1; n >= 1; --n)
    if (!WriteRecord(strCard + RecordName(n), LongRecord(n))) return false;
  for (const wchar_t* pszFolder : kFolders)
    for (const wchar_t* pszForm : kForms)
      for (int n = kFirstStray; n < kFirstStray + kStraysPerFormAndFolder; ++n)
        if (!testsupport::WriteFileBytes((strCard + pszFolder + FormName(pszForm, n)).str(), std::string()))
          return false;
  return true;
}

void RemoveTheRest(const CString& strCard) {
  for (int n = 1; n < kRecordsRead + kRecordsNotRead; ++n) ::DeleteFileW(strCard + RecordName(n));
  for (const wchar_t* pszFolder : kFolders)
    for (const wchar_t* pszForm : kForms)
      for (int n = kFirstStray; n < kFirstStray + kStraysPerFormAndFolder; ++n)
        ::DeleteFileW(strCard + pszFolder + FormName(pszForm, n));
}

struct Round {
  double dSeconds = 0;
  size_t nCalls = 0;
  size_t nRecordsOpened = 0;
  size_t nLogLines = 0;
};

Round Settle(const CString& strCard) {
  Round round;
  CountingCardFiles counting(sys::CardFiles());
  sys::ICardFiles* pPrevious = sys::SetCardFiles(&counting);
  const double t0 = Now();
  CCardInstall::SettleAfterArrival(strCard, {strCard, strCard + L"syscfg\\"},
                                   [&](const CString&) { ++round.nLogLines; });
  round.dSeconds = Now() - t0;
  sys::SetCardFiles(pPrevious);
  round.nCalls = counting.Calls();
  round.nRecordsOpened = counting.RecordsOpened();
  return round;
}

// The rounds, each on a card made anew; false with a message when one did not finish the
// first record.
bool RunRounds(const CString& strCard, int nRounds, std::vector<Round>* pRounds) {
  if (!WriteTheRest(strCard)) {
    std::fprintf(stderr, "the card could not be written, or an arrival would not take a record for an install's\n");
    return false;
  }
  for (int i = 0; i < nRounds; ++i) {
    RemoveFirstInstall(strCard);
    if (!WriteFirstInstall(strCard)) {
      std::fprintf(stderr, "the card's first install could not be written\n");
      return false;
    }
    pRounds->push_back(Settle(strCard));
    if (!IsFirstInstallFinished(strCard)) {
      std::fprintf(stderr, "the first record was not finished: the time is not that of a settled card\n");
      return false;
    }
  }
  return true;
}

}  // namespace

int BenchSettle(int nRounds) {
  const CString folder = MakeBenchFolder(L"settle");
  if (folder.IsEmpty()) {
    std::fprintf(stderr, "no folder of its own could be made\n");
    return 1;
  }
  const CString strCard = folder + L"\\card\\";
  std::vector<Round> rounds;
  const bool bMade = ::CreateDirectoryW(strCard, nullptr) && ::CreateDirectoryW(strCard + L"syscfg", nullptr);
  const bool bRun = bMade && RunRounds(strCard, nRounds, &rounds);
  RemoveFirstInstall(strCard);
  RemoveTheRest(strCard);
  ::RemoveDirectoryW(strCard + L"syscfg");
  ::RemoveDirectoryW(strCard);
  ::RemoveDirectoryW(folder);
  if (!bMade) std::fprintf(stderr, "the card's folders could not be made\n");
  if (!bRun) return 1;
  std::vector<double> times;
  for (const Round& round : rounds) times.push_back(round.dSeconds);
  std::printf(
      "card of %d records: the first of %d new files, %llu bytes to check; %d more read and left; %d not read\n",
      kRecordsRead + kRecordsNotRead, kNewFiles, kNewFileBytes * kNewFiles, kRecordsRead - 1, kRecordsNotRead);
  std::printf("%zu files of the install's forms that no record names, in the root and syscfg\n",
              kStraysPerFormAndFolder * std::size(kForms) * std::size(kFolders));
  std::printf("%zu rounds: median %.3f s, max %.3f s\n", rounds.size(), Median(times),
              *std::max_element(times.begin(), times.end()));
  std::printf("one round: %zu card calls (%zu records opened), %zu log lines\n", rounds.back().nCalls,
              rounds.back().nRecordsOpened, rounds.back().nLogLines);
  std::printf("card holding the most one arrival settles, settled in %.3f s (median)\n", Median(times));
  return 0;
}
