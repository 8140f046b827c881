// Settling an install that was cut short: by its record, finished or undone, taking only
// what the record proves is the install's.
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "core/CCrc32Dynamic.h"
#include "platform/system/CardFiles.h"
#include "updates/CCardInstall.h"
#include "updates/CMyFWLib.h"
#include "updates/CardInstallFiles.h"
#include "updates/FWCardNames.h"

using namespace cardinstall;

namespace {

using Record = CCardInstall::Record;

// The bytes of a card file up to the cap; false when it cannot be read whole.
bool ReadCardFile(const CString& strPath, std::vector<BYTE>* pBytes) {
  sys::ICardFiles& files = sys::CardFiles();
  HANDLE h = files.Open(strPath, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
  if (h == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size = {};
  bool bOk = files.Size(h, &size) && size.QuadPart >= 0 &&
             static_cast<ULONGLONG>(size.QuadPart) <= CCardInstall::kMaxRecordBytes;
  if (bOk) {
    pBytes->resize(static_cast<size_t>(size.QuadPart));
    size_t nDone = 0;
    while (bOk && nDone < pBytes->size()) {
      DWORD nRead = 0;
      bOk = files.Read(h, pBytes->data() + nDone, static_cast<DWORD>(pBytes->size() - nDone), &nRead) && nRead > 0;
      nDone += nRead;
    }
  }
  files.Close(h);
  return bOk;
}

// The CRC-32 of a card file of nSize bytes; false when it cannot be read or has another size.
bool CardFileCrc(const CString& strPath, ULONGLONG nSize, DWORD* pdwCrc) {
  sys::ICardFiles& files = sys::CardFiles();
  HANDLE h = files.Open(strPath, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN);
  if (h == INVALID_HANDLE_VALUE) return false;
  std::vector<BYTE> buffer(256 * 1024);
  DWORD dwCrc = 0;
  ULONGLONG nDone = 0;
  bool bOk = true;
  for (;;) {
    DWORD nRead = 0;
    if (!files.Read(h, buffer.data(), static_cast<DWORD>(buffer.size()), &nRead)) bOk = false;
    if (!bOk || nRead == 0) break;
    nDone += nRead;
    if (nDone > nSize) break;
    dwCrc = CCrc32Dynamic::Continue(dwCrc, buffer.data(), nRead);
  }
  files.Close(h);
  *pdwCrc = dwCrc;
  return bOk && nDone == nSize;
}

// A card keeps local times: read under another time-zone offset (a daylight-saving change,
// another PC) the same stored time moves by whole quarter hours, by 26 hours at most.
bool IsSameWriteTime(ULONGLONG nA, ULONGLONG nB) {
  constexpr ULONGLONG kQuarterHour = 15ull * 60 * 10000000;
  constexpr ULONGLONG kDay = 24ull * 60 * 60 * 10000000;
  const ULONGLONG nDiff = nA > nB ? nA - nB : nB - nA;
  return nDiff <= kDay + kQuarterHour * 8 && nDiff % kQuarterHour == 0;
}

// A temporary the record shows to be the install's: not one whose name was taken, nor one a
// cut first-form record may have named before the file was made.
bool IsOurs(const Record::Temporary& t) { return !t.bNotOurs && !t.bMaybeNotMade; }

// Settles one install by its record; how many files went, and whether the record is done.
// A card that does not answer a question leaves the record for a later arrival.
class CSettling {
 public:
  // *pnBudget: the bytes this arrival may still read to check new files.
  CSettling(const CString& strRoot, const Record& record, ULONGLONG* pnBudget)
      : m_strRoot(strRoot), m_record(record), m_pnBudget(pnBudget) {
    // The last temporary of each final name holds its new file; a later line for the same
    // old file names where it went.
    for (size_t i = 0; i < record.temporaries.size(); ++i)
      if (IsOurs(record.temporaries[i])) m_last[Key(record.temporaries[i].strFinal)] = i;
    for (const Record::SetAside& aside : record.setAside) m_aside[Key(aside.strFinal)] = &aside;
  }
  bool Finish();
  bool Undo();
  // Whether every new file of a committed install holds its final name, each proven by its
  // CRC-32: the camera has the whole new set then, and settling never gives it the old one
  // back. False also when the card did not say (Unsure) or the arrival read enough (Later).
  bool IsNewSetInPlace();
  int Deleted() const { return m_nDeleted; }
  // Files the record names that it does not show are the install's, kept where they are.
  const std::vector<CString>& Kept() const { return m_kept; }
  // Files a finished install removes that the card kept.
  const std::vector<CString>& KeptRemovals() const { return m_keptRemovals; }
  bool Unsure() const { return m_bUnsure; }
  // Finishing waits for a new file whose temporary has gone to be at its name before it
  // changes anything: the record stays, and is no reason for an install to write nothing.
  bool WaitsForTheNewFile() const { return m_bWaits; }
  // Finishing found, before it changed anything, that the install cannot be finished: an old
  // file never stepped aside as someone else's file took its name. No new file has taken its
  // name before that step, so the install is undone instead.
  bool CannotFinish() const { return m_bCannot; }
  // The arrival has read all it may: the record waits for a later one.
  bool Later() const { return m_bLater; }

 private:
  enum Proof { kNo, kYes, kLater };
  // A file's size and last-write time; false when there is none, or when the card does not
  // say (which is noted).
  bool Facts(const CString& strPath, ULONGLONG* pnSize, ULONGLONG* pnWritten) {
    const Found found = LookUp(strPath, pnSize, pnWritten);
    m_bUnsure = m_bUnsure || found == Found::kNoAnswer;
    return found == Found::kFile;
  }
  bool Has(const CString& strPath) {
    ULONGLONG nSize = 0, nWritten = 0;
    return Facts(strPath, &nSize, &nWritten);
  }
  // Whether a file is still the one a record saw: same size, same last-write time.
  bool IsSame(const CString& strPath, ULONGLONG nSize, ULONGLONG nWritten) {
    ULONGLONG nNowSize = 0, nNowWritten = 0;
    return Facts(strPath, &nNowSize, &nNowWritten) && nNowSize == nSize && IsSameWriteTime(nNowWritten, nWritten);
  }
  Proof IsNewFile(const CString& strPath, const Record::Temporary& t);
  // The same for a file whose size the card told already.
  Proof IsNewFile(const CString& strPath, ULONGLONG nSize, const Record::Temporary& t);
  CString Path(const CString& strBelow) const { return m_strRoot + strBelow; }
  CString Beside(const CString& strFinal, const CString& strName) const { return Path(FolderOf(strFinal) + strName); }
  CString TempPath(const Record::Temporary& t) const { return Beside(t.strFinal, t.strName); }
  CString AsidePath(const Record::SetAside& a) const { return Beside(a.strFinal, a.strName); }
  const Record::SetAside* AsideOf(const CString& strFinal) const {
    const auto it = m_aside.find(Key(strFinal));
    return it == m_aside.end() ? nullptr : it->second;
  }
  bool IsOldFileAside(const Record::SetAside* pAside) {
    return pAside && IsSame(AsidePath(*pAside), pAside->nSize, pAside->nWritten);
  }
  bool IsOldFileInPlace(const Record::SetAside* pAside) {
    return pAside && IsSame(Path(pAside->strFinal), pAside->nSize, pAside->nWritten);
  }
  // False when a set-aside name holds a file other than the old one the record saw, unless
  // the old file never moved: the card changed since, and neither finishing nor undoing may
  // then take a camera's file away.
  bool AsideNamesHoldTheOldFiles() {
    for (const auto& [key, pAside] : m_aside) {
      ULONGLONG nSize = 0, nWritten = 0;
      if (!Facts(AsidePath(*pAside), &nSize, &nWritten) ||
          (nSize == pAside->nSize && IsSameWriteTime(nWritten, pAside->nWritten)))
        continue;
      if (!IsOldFileInPlace(pAside)) return false;
      m_bAsideTaken = true;
    }
    return !m_bUnsure;
  }
  // Whether a new file under its temporary name can take its final name: the name is free,
  // or holds the old file the record saw (*pbOld), and that file's set-aside name is free.
  bool CanTakeName(const Record::Temporary& t, bool* pbOld) {
    ULONGLONG nSize = 0, nWritten = 0;
    const Found found = LookUp(Path(t.strFinal), &nSize, &nWritten);
    m_bUnsure = m_bUnsure || found == Found::kNoAnswer;
    *pbOld = found == Found::kFile;
    if (found != Found::kFile) return found == Found::kNone;
    const Record::SetAside* pAside = AsideOf(t.strFinal);
    return pAside && nSize == pAside->nSize && IsSameWriteTime(nWritten, pAside->nWritten) &&
           !Has(AsidePath(*pAside)) && !m_bUnsure;
  }
  // A file the record proves the install's goes, read-only or not; false when the card keeps it.
  bool Remove(const CString& strPath) {
    CMyFWLib::FileExists(strPath);  // clears a read-only attribute
    if (sys::CardFiles().Delete(strPath)) {
      ++m_nDeleted;
      return true;
    }
    return IsNoSuchFile() && IsGone(strPath);  // its folder may have gone before it
  }
  std::vector<const Record::Temporary*> NewFiles() const {
    std::vector<const Record::Temporary*> files;
    for (const auto& [key, i] : m_last) files.push_back(&m_record.temporaries[i]);
    return files;
  }
  bool PutInPlace(const Record::Temporary& t, bool bOld);

  CString m_strRoot;
  const Record& m_record;
  ULONGLONG* m_pnBudget;
  std::map<std::wstring, size_t> m_last;
  std::map<std::wstring, const Record::SetAside*> m_aside;
  int m_nDeleted = 0;
  bool m_bCannot = false;
  bool m_bAsideTaken = false;  // someone else's file has the name an old file still at its own was to take
  bool m_bLater = false;
  bool m_bUnsure = false;
  bool m_bWaits = false;
  std::vector<CString> m_kept;
  std::vector<CString> m_keptRemovals;
  std::map<std::wstring, Proof> m_proven;  // by file and the temporary's line it was checked against
};

// Whether a file is the new file its temporary's line announced: its size, and its CRC-32
// where the record gives one. A card that does not let it be read whole has not said no.
CSettling::Proof CSettling::IsNewFile(const CString& strPath, const Record::Temporary& t) {
  ULONGLONG nSize = 0, nWritten = 0;
  return Facts(strPath, &nSize, &nWritten) ? IsNewFile(strPath, nSize, t) : kNo;
}

CSettling::Proof CSettling::IsNewFile(const CString& strPath, ULONGLONG nSize, const Record::Temporary& t) {
  if (nSize != t.nSize) return kNo;
  if (!t.bCrc) return kYes;
  // A file is read once an arrival: what it looks at twice does not take its budget twice.
  const std::wstring key = Key(strPath) + L'\t' + Key(t.strFinal) + L'\t' + Key(t.strName);
  const auto known = m_proven.find(key);
  if (known != m_proven.end()) return known->second;
  if (nSize > *m_pnBudget) {
    m_bLater = true;
    return kLater;
  }
  *m_pnBudget -= nSize;
  DWORD dwCrc = 0;
  if (!CardFileCrc(strPath, nSize, &dwCrc)) {
    m_bUnsure = true;
    return kNo;
  }
  return m_proven[key] = dwCrc == t.dwCrc ? kYes : kNo;
}

// A new file under its temporary name takes its final name; the old file there (bOld) steps
// aside to the name its record gives.
bool CSettling::PutInPlace(const Record::Temporary& t, bool bOld) {
  const CString strFinal = Path(t.strFinal);
  const Record::SetAside* pAside = AsideOf(t.strFinal);
  if (bOld && (!pAside || !sys::CardFiles().Move(strFinal, AsidePath(*pAside), MOVEFILE_WRITE_THROUGH))) return false;
  return sys::CardFiles().Move(TempPath(t), strFinal, MOVEFILE_WRITE_THROUGH) != FALSE;
}

bool CSettling::Finish() {
  if (!AsideNamesHoldTheOldFiles()) return false;
  if (m_bAsideTaken) {
    m_bCannot = true;
    return false;
  }
  // Every new file must be whole, under its temporary name or at its final name already, and
  // able to take its name: once they are in place the old files go.
  std::vector<std::pair<const Record::Temporary*, bool>> toPlace;  // with whether an old file holds the name
  std::vector<const Record::Temporary*> spares;
  for (const Record::Temporary* pNew : NewFiles()) {
    ULONGLONG nSize = 0, nWritten = 0;
    const bool bUnderTemporary = Facts(TempPath(*pNew), &nSize, &nWritten);
    if (m_bUnsure) return false;
    if (!bUnderTemporary) {
      const Found found = LookUp(Path(pNew->strFinal), &nSize, &nWritten);
      m_bUnsure = m_bUnsure || found == Found::kNoAnswer;
      if (m_bUnsure) return false;
      if (found == Found::kNone) {
        const bool bOldAside = IsOldFileAside(AsideOf(pNew->strFinal));
        if (m_bUnsure) return false;
        // At neither name, with its old file back at its own or gone: it took its name and
        // went since, as a camera takes the image it installs.
        if (!bOldAside) continue;
      } else if (found == Found::kFile) {
        const Proof proof = IsNewFile(Path(pNew->strFinal), nSize, *pNew);
        if (proof == kYes) continue;
        if (proof == kLater || m_bUnsure) return false;
      }
      // Its temporary may have gone before it took its name, or another install put another
      // file there since: the record changes nothing until this new file is at its name.
      m_bWaits = true;
      return false;
    }
    if (IsNewFile(TempPath(*pNew), nSize, *pNew) != kYes) return false;
    bool bOld = false;
    if (CanTakeName(*pNew, &bOld)) {
      toPlace.emplace_back(pNew, bOld);
      continue;
    }
    // A whole retry may have put the same new file at its name since: the temporary is a
    // spare copy then.
    if (m_bUnsure || !pNew->bCrc || IsNewFile(Path(pNew->strFinal), *pNew) != kYes) return false;
    spares.push_back(pNew);
  }
  for (const auto& [pNew, bOld] : toPlace)
    if (!PutInPlace(*pNew, bOld)) return false;
  bool bWhole = true;
  for (const Record::Temporary* pSpare : spares)
    if (!Remove(TempPath(*pSpare))) bWhole = false;
  // Temporaries a later one replaced, the old files, and what the install removes.
  for (size_t i = 0; i < m_record.temporaries.size(); ++i) {
    const Record::Temporary& t = m_record.temporaries[i];
    if (IsOurs(t) && m_last.at(Key(t.strFinal)) != i && !Remove(TempPath(t))) bWhole = false;
  }
  for (const auto& [key, pAside] : m_aside)
    if (IsOldFileAside(pAside) && !Remove(AsidePath(*pAside))) bWhole = false;
  for (const Record::Removal& removal : m_record.removals) {
    if (IsSame(Path(removal.strPath), removal.nSize, removal.nWritten) && !Remove(Path(removal.strPath))) {
      m_keptRemovals.push_back(Path(removal.strPath));
      bWhole = false;
    }
  }
  return bWhole && !m_bUnsure;
}

bool CSettling::Undo() {
  if (m_record.bCommitted && !AsideNamesHoldTheOldFiles()) return false;
  // A new file that took its name goes first, while its temporary's absence still tells it
  // was put there, and only as the new file: with its old file set aside (so the name cannot
  // hold the old one), or, where there was none, by its CRC-32.
  std::vector<CString> placed;
  for (const Record::Temporary* pNew : m_record.bCommitted ? NewFiles() : std::vector<const Record::Temporary*>()) {
    const Record::SetAside* pAside = AsideOf(pNew->strFinal);
    if ((pAside ? !IsOldFileAside(pAside) : !pNew->bCrc) || Has(TempPath(*pNew))) continue;
    if (m_bUnsure) return false;
    const Proof proof = IsNewFile(Path(pNew->strFinal), *pNew);
    if (proof == kLater) return false;
    if (proof == kYes) placed.push_back(Path(pNew->strFinal));
  }
  bool bWhole = true;
  for (const CString& strPath : placed)
    if (!Remove(strPath)) bWhole = false;
  for (auto it = m_record.temporaries.rbegin(); it != m_record.temporaries.rend(); ++it) {
    if (it->bMaybeNotMade && Has(TempPath(*it))) m_kept.push_back(TempPath(*it));
    if (IsOurs(*it) && !Remove(TempPath(*it))) bWhole = false;
  }
  if (m_record.bCommitted) {
    for (const auto& [key, pAside] : m_aside) {
      if (!IsOldFileAside(pAside)) continue;
      if (Has(Path(pAside->strFinal)) ||
          !sys::CardFiles().Move(AsidePath(*pAside), Path(pAside->strFinal), MOVEFILE_WRITE_THROUGH))
        bWhole = false;
    }
  }
  for (auto it = m_record.folders.rbegin(); it != m_record.folders.rend(); ++it)
    if (!RemoveMadeFolder(Path(*it))) bWhole = false;
  return bWhole && !m_bUnsure;
}

bool CSettling::IsNewSetInPlace() {
  const std::vector<const Record::Temporary*> files = NewFiles();
  if (files.empty()) return false;
  for (const Record::Temporary* pNew : files) {
    ULONGLONG nSize = 0, nWritten = 0;
    // A size alone proves no file.
    if (!pNew->bCrc || !Facts(Path(pNew->strFinal), &nSize, &nWritten) ||
        IsNewFile(Path(pNew->strFinal), nSize, *pNew) != kYes)
      return false;
  }
  return !m_bUnsure;
}

// The lines a record acts on.
int LinesOf(const Record& record) {
  return static_cast<int>(record.folders.size() + record.temporaries.size() + record.setAside.size() +
                          record.removals.size());
}

}  // namespace

namespace {

// Finishes or undoes one install by its record, whose file is strPath, and deletes the
// record when that is done; whether the record stays for a later arrival to act on.
bool SettleOne(const CString& strRoot, const CString& strPath, const Record& record, ULONGLONG* pnBudget,
               const CCardInstall::LogLine& log, CCardInstall::Settled* pSettled) {
  CSettling settling(strRoot, record, pnBudget);
  bool bFinish = record.bCommitted && !record.bUndone;
  bool bDone = false;
  // An install that gave up after its new files took their names may have them all in
  // place; so may a retry of it.
  const bool bAsked = record.bCommitted && record.bUndone && !bFinish;
  if (bAsked && settling.IsNewSetInPlace()) bFinish = true;
  if (!bAsked || !(settling.Unsure() || settling.Later())) {
    bDone = bFinish ? settling.Finish() : settling.Undo();
    if (bFinish && settling.CannotFinish()) {
      bFinish = false;
      bDone = settling.Undo();
    }
  }
  pSettled->nDeleted += settling.Deleted();
  for (const CString& strKept : settling.KeptRemovals()) pSettled->kept.push_back(strKept);
  for (const CString& strKept : settling.Kept())
    log(strKept + L" may not be the firmware install's own file: its record does not show it was made; kept");
  const bool bGone = bDone && sys::CardFiles().Delete(strPath);
  if (bGone) ++pSettled->nDeleted;
  CString strLine;
  if (settling.Later())
    strLine.Format(
        L"a firmware install cut short is left for a later arrival, as this one has done enough; its "
        L"record %s stays",
        strPath.GetString());
  else
    strLine.Format(bDone ? L"a firmware install cut short was %s by its record %s"
                         : L"a firmware install cut short could not be %s yet; its record %s stays",
                   bFinish ? L"finished" : L"undone", strPath.GetString());
  log(strLine);
  return !bGone && !(bFinish && settling.WaitsForTheNewFile());
}

}  // namespace

std::vector<CString> CCardInstall::CardFolders(const CString& strRoot) {
  return {strRoot, strRoot + kCameraFolder + L"\\"};
}

int CCardInstall::SettleAfterArrival(const CString& strRoot, const std::vector<CString>& folders, const LogLine& log) {
  return Settle(strRoot, folders, log).nDeleted;
}

CCardInstall::Settled CCardInstall::Settle(const CString& strRoot, const std::vector<CString>& folders,
                                           const LogLine& log) {
  Settled settled;
  // The folders on this card, below its root and as searched.
  std::vector<CString> below, searched;
  for (const CString& strFolder : folders) {
    if (strFolder.GetLength() < strRoot.GetLength() || strFolder.Left(strRoot.GetLength()).CompareNoCase(strRoot) != 0)
      continue;
    CString strBelow = strFolder.Mid(strRoot.GetLength());
    if (!strBelow.IsEmpty() && strBelow[strBelow.GetLength() - 1] == L'\\') strBelow.Truncate(strBelow.GetLength() - 1);
    below.push_back(strBelow);
    searched.push_back(strBelow.IsEmpty() ? strRoot : strRoot + strBelow + L'\\');
  }
  std::set<std::wstring> named;
  ULONGLONG nBudget = kMaxCheckedBytesPerArrival;
  int nLinesLeft = kMaxLinesPerArrival;
  // One install leaves one record, the newest is the one a cut left last; a card of many is
  // not the program's, and an arrival must not read them all.
  bool bMore = false, bUnsure = false;
  std::vector<FoundFile> records = FilesOfForm(strRoot, kRecordStart, kMaxRecordNamesLookedAt, &bMore, &bUnsure);
  if (bUnsure) log(strRoot + L" did not answer the search for install records; they are settled later");
  std::stable_sort(records.begin(), records.end(),
                   [](const FoundFile& a, const FoundFile& b) { return a.nWritten > b.nWritten; });
  int nRead = 0;
  for (const FoundFile& found : records) {
    const CString& strPath = found.strPath;
    named.insert(Key(strPath));
    if (nRead == kMaxRecordsPerArrival) {
      bMore = true;
      continue;
    }
    ++nRead;
    std::vector<BYTE> bytes;
    Record record;
    if (found.nSize <= kMaxRecordBytes && !ReadCardFile(strPath, &bytes)) {
      // The card did not let it be read whole: it may well be a record.
      log(strPath + L" could not be read; kept");
      settled.bRecordsStay = true;
      continue;
    }
    if (found.nSize > kMaxRecordBytes || !ReadRecord(bytes.data(), bytes.size(), below, &record)) {
      log(strPath + L" is not an install record this program can act on; kept");
      continue;
    }
    for (const Record::Temporary& t : record.temporaries)
      if (!t.bNotOurs) named.insert(Key(strRoot + FolderOf(t.strFinal) + t.strName));
    for (const Record::SetAside& a : record.setAside) named.insert(Key(strRoot + FolderOf(a.strFinal) + a.strName));
    const int nLines = LinesOf(record);
    if (nLines > nLinesLeft) {
      log(L"a firmware install cut short is left for a later arrival, as this one has done enough; its record " +
          strPath + L" stays");
      settled.bRecordsStay = true;
      continue;
    }
    nLinesLeft -= nLines;
    if (SettleOne(strRoot, strPath, record, &nBudget, log, &settled)) settled.bRecordsStay = true;
  }
  if (bMore) log(strRoot + L" holds more install records than one arrival settles; the rest wait for a later one");
  settled.bRecordsStay = settled.bRecordsStay || bMore || bUnsure;
  // What no record names is not the program's to delete.
  for (const CString& strFolder : searched) {
    for (const wchar_t* pszStart : {kNewFileStart, kSetAsideStart}) {
      int nListed = 0;
      for (const FoundFile& found : FilesOfForm(strFolder, pszStart, kMaxLookedAt, &bMore)) {
        if (named.count(Key(found.strPath))) continue;
        if (nListed++ == kMaxUnnamedListed) {
          bMore = true;
          break;
        }
        log(found.strPath + (pszStart == kSetAsideStart
                                 ? L" was set aside by a firmware install that did not finish; kept"
                                 : L" is named by no install record; kept"));
      }
      if (bMore) log(strFolder + L" holds more files named like an install's; they are kept and not listed");
    }
  }
  return settled;
}
