// Reading an install record back: only in the forms an install writes it.
#include <cstring>
#include <set>
#include <string>

#include "core/DigitGroups.h"
#include "updates/CCardInstall.h"
#include "updates/CardInstallFiles.h"
#include "updates/FWCardNames.h"
#include "updates/FWPaths.h"

using namespace cardinstall;

namespace {

using Record = CCardInstall::Record;

// A number as the install writes it: decimal digits, no leading zero.
bool ReadNumber(const std::wstring& text, ULONGLONG* pn) {
  if (text.empty() || text.size() > 20 || (text.size() > 1 && text[0] == L'0')) return false;
  ULONGLONG n = 0;
  for (wchar_t c : text) {
    if (!IsDigit(c)) return false;
    const ULONGLONG nDigit = static_cast<ULONGLONG>(c - L'0');
    if (n > (~0ULL - nDigit) / 10) return false;
    n = n * 10 + nDigit;
  }
  *pn = n;
  return true;
}

// A CRC-32 as the install writes it: eight upper-case hex digits.
bool ReadCrc(const std::wstring& text, DWORD* pdw) {
  if (text.size() != 8) return false;
  DWORD dw = 0;
  for (wchar_t c : text) {
    if (!IsUpperHexDigit(c)) return false;
    dw = dw << 4 | static_cast<DWORD>(IsDigit(c) ? c - L'0' : c - L'A' + 10);
  }
  *pdw = dw;
  return true;
}

std::vector<std::wstring> Split(const std::wstring& text, wchar_t cAt) {
  std::vector<std::wstring> parts;
  size_t nStart = 0;
  for (size_t n = text.find(cAt); n != std::wstring::npos; n = text.find(cAt, nStart)) {
    parts.push_back(text.substr(nStart, n - nStart));
    nStart = n + 1;
  }
  parts.push_back(text.substr(nStart));
  return parts;
}

bool IsListedFolder(const std::wstring& strFolder, const std::vector<CString>& folders) {
  for (const CString& strAllowed : folders)
    if (strAllowed.CompareNoCase(CString(strFolder)) == 0) return true;
  return false;
}

// A folder an install makes: one of the card's folders below the root, by its plain name.
bool IsMadeFolder(const std::wstring& strFolder, const std::vector<CString>& folders) {
  return !strFolder.empty() && IsPlainFileName(CString(strFolder)) && IsListedFolder(strFolder, folders);
}

// A path as the install writes it below the card root: a plain name in the root or in one of
// the folders ("folder\name"), never of the install's own forms (in any case: cards do not
// tell case apart).
bool IsRecordedPath(const std::wstring& strPath, const std::vector<CString>& folders) {
  const size_t nSlash = strPath.find(L'\\');
  if (nSlash == std::wstring::npos ? !IsListedFolder(L"", folders) : !IsMadeFolder(strPath.substr(0, nSlash), folders))
    return false;
  const CString strName(nSlash == std::wstring::npos ? strPath : strPath.substr(nSlash + 1));
  const CString strUpper = Upper(strName);
  return IsPlainFileName(strName) && !CCardInstall::IsTemporaryName(strUpper) &&
         !CCardInstall::IsSetAsideName(strUpper) && !CCardInstall::IsRecordName(strUpper);
}

// Reads a record's lines in the order an install writes them: folders and new files, then
// where the old files step aside and what goes, the commit mark, later set-aside names for
// old files that had one, and the undone mark last. Each folder, new file, set-aside name and
// removal is named once.
class CRecordReader {
 public:
  CRecordReader(const std::vector<CString>& folders, bool bCrc, Record* pRecord)
      : m_folders(folders), m_bCrc(bCrc), m_record(*pRecord) {}
  bool Read(const std::vector<std::wstring>& f);
  // Whether what the lines say together is an install's.
  bool End() const;
  // Whether a line follows the last temporary's that an install writes only once that
  // temporary was made: the next temporary's, or one of the commit.
  bool IsLastTemporaryShownMade() const { return m_bLastShownMade; }

 private:
  enum Phase { kFiles, kAside, kRemovals, kCommitted, kUndone };
  // Whether a path below the root is named for the first time (in any case).
  bool IsFirst(const std::wstring& strPath) { return m_named.insert(Key(CString(strPath))).second; }
  bool ReadFolder(const std::vector<std::wstring>& f);
  bool ReadTemporary(const std::vector<std::wstring>& f);
  bool ReadTaken(const std::vector<std::wstring>& f);
  bool ReadSetAside(const std::vector<std::wstring>& f);
  bool ReadRemoval(const std::vector<std::wstring>& f);

  const std::vector<CString>& m_folders;
  const bool m_bCrc;
  Record& m_record;
  Phase m_phase = kFiles;
  bool m_bAfterTemporary = false;
  bool m_bLastShownMade = true;
  std::set<std::wstring> m_named;              // folders, temporaries, set-aside names and removals
  std::set<std::wstring> m_asideBeforeCommit;  // the finals whose old files had a name before the mark
};

bool CRecordReader::Read(const std::vector<std::wstring>& f) {
  const bool bAfterTemporary = m_bAfterTemporary;
  m_bAfterTemporary = false;
  const std::wstring& kind = f[0];
  if (kind == L"F") return m_phase == kFiles && ReadFolder(f);
  if (kind == L"T") {
    m_bLastShownMade = false;
    return m_phase == kFiles && (m_bAfterTemporary = ReadTemporary(f));
  }
  if (kind == L"O" || kind == L"R" || kind == L"C") m_bLastShownMade = true;
  if (kind == L"X") return m_phase == kFiles && bAfterTemporary && ReadTaken(f);
  if (kind == L"O" && (m_phase == kFiles || m_phase == kAside || m_phase == kCommitted)) {
    if (m_phase == kFiles) m_phase = kAside;
    return ReadSetAside(f);
  }
  if (kind == L"R" && (m_phase == kFiles || m_phase == kAside || m_phase == kRemovals)) {
    m_phase = kRemovals;
    return ReadRemoval(f);
  }
  if (kind == L"C" && f.size() == 1 && m_phase != kCommitted && m_phase != kUndone) {
    m_phase = kCommitted;
    return m_record.bCommitted = true;
  }
  if (kind == L"U" && f.size() == 1 && m_phase != kUndone) {
    m_phase = kUndone;
    return m_record.bUndone = true;
  }
  return false;
}

bool CRecordReader::ReadFolder(const std::vector<std::wstring>& f) {
  if (f.size() != 2 || !IsMadeFolder(f[1], m_folders) || !IsFirst(f[1] + L"\\")) return false;
  m_record.folders.push_back(CString(f[1]));
  return true;
}

bool CRecordReader::ReadTemporary(const std::vector<std::wstring>& f) {
  Record::Temporary t;
  if (f.size() != (m_bCrc ? 5u : 4u) || !IsRecordedPath(f[1], m_folders) ||
      !CCardInstall::IsTemporaryName(CString(f[2])) || !ReadNumber(f[3], &t.nSize) ||
      (m_bCrc && !ReadCrc(f[4], &t.dwCrc)))
    return false;
  t.strFinal = CString(f[1]);
  t.strName = CString(f[2]);
  if (!IsFirst((FolderOf(t.strFinal) + t.strName).str())) return false;
  t.bCrc = m_bCrc;
  m_record.temporaries.push_back(t);
  return true;
}

// The install writes it right after the line of the temporary whose name was taken.
bool CRecordReader::ReadTaken(const std::vector<std::wstring>& f) {
  Record::Temporary& last = m_record.temporaries.back();
  if (f.size() != 3 || last.strFinal != CString(f[1]) || last.strName != CString(f[2])) return false;
  last.bNotOurs = true;
  return true;
}

bool CRecordReader::ReadSetAside(const std::vector<std::wstring>& f) {
  Record::SetAside aside;
  if (f.size() != 5 || !IsRecordedPath(f[1], m_folders) || !CCardInstall::IsSetAsideName(CString(f[2])) ||
      !ReadNumber(f[3], &aside.nSize) || !ReadNumber(f[4], &aside.nWritten))
    return false;
  aside.strFinal = CString(f[1]);
  aside.strName = CString(f[2]);
  // Before the mark each old file gets one name; after it only one that had a name gets another.
  const bool bBefore = m_phase != kCommitted;
  if (!IsFirst((FolderOf(aside.strFinal) + aside.strName).str()) ||
      (m_asideBeforeCommit.insert(Key(aside.strFinal)).second != bBefore))
    return false;
  m_record.setAside.push_back(aside);
  return true;
}

// Only a file that installs remove, in the root.
bool CRecordReader::ReadRemoval(const std::vector<std::wstring>& f) {
  Record::Removal removal;
  if (f.size() != 4 || f[1].find(L'\\') != std::wstring::npos || !IsRecordedPath(f[1], m_folders) ||
      !IsRemovedByInstall(CString(f[1])) || !ReadNumber(f[2], &removal.nSize) || !ReadNumber(f[3], &removal.nWritten) ||
      !IsFirst(f[1]))
    return false;
  removal.strPath = CString(f[1]);
  m_record.removals.push_back(removal);
  return true;
}

bool CRecordReader::End() const {
  // An old file steps aside only for a new file of its name, a file the install writes is
  // not one it removes, and the commit mark follows a new file.
  std::set<std::wstring> ours, written;
  for (const Record::Temporary& t : m_record.temporaries) {
    written.insert(Key(t.strFinal));
    if (!t.bNotOurs) ours.insert(Key(t.strFinal));
  }
  for (const Record::SetAside& aside : m_record.setAside)
    if (!ours.count(Key(aside.strFinal))) return false;
  for (const Record::Removal& removal : m_record.removals)
    if (written.count(Key(removal.strPath))) return false;
  return !m_record.bCommitted || !ours.empty();
}

}  // namespace

bool CCardInstall::ReadRecord(const BYTE* pBytes, size_t nBytes, const std::vector<CString>& folders, Record* pRecord) {
  *pRecord = Record();
  if (nBytes > kMaxRecordBytes) return false;
  // A cut write can leave part of a character: like an unfinished line, it announced nothing
  // that happened.
  std::wstring text(nBytes / sizeof(wchar_t), L'\0');
  if (!text.empty()) memcpy(&text[0], pBytes, text.size() * sizeof(wchar_t));
  // Cut before its first line was whole, the install had done nothing yet.
  for (const wchar_t* pszHeader : {kRecordHeader, kRecordHeaderFirst})
    if ((std::wstring(pszHeader) + L'\n').compare(0, text.size(), text) == 0) return true;
  std::vector<std::wstring> lines = Split(text, L'\n');
  lines.pop_back();
  const bool bFirstForm = !lines.empty() && lines[0] == kRecordHeaderFirst;
  if (lines.empty() || lines.size() > static_cast<size_t>(kMaxRecordLines) ||
      (!bFirstForm && lines[0] != kRecordHeader))
    return false;
  CRecordReader reader(folders, !bFirstForm, pRecord);
  for (size_t i = 1; i < lines.size(); ++i) {
    if (!reader.Read(Split(lines[i], L'\t'))) {
      *pRecord = Record();
      return false;
    }
  }
  if (!reader.End()) {
    *pRecord = Record();
    return false;
  }
  // The first form named a temporary before it looked whether the name was free: unless a
  // later line shows the install made it, its name may hold someone else's file.
  if (bFirstForm && !pRecord->temporaries.empty() && !reader.IsLastTemporaryShownMade())
    pRecord->temporaries.back().bMaybeNotMade = true;
  return true;
}
