#pragma once
// A set of files put onto a camera's card so that the card never holds half of it. Each new
// file is written under a temporary name beside its final one and checked against the size
// and CRC-32 its package records; only when all of them are there do the old files step
// aside and the new ones take their names. Anything that fails on the way removes only what
// this install wrote and puts the old files back, so the camera keeps its firmware.
//
// A card can be pulled at any moment, so before its first file the install settles what an
// earlier install left on the card by its record (an install writes nothing beside a record
// that stays) and makes a record
// in the card root (~KR####.TMP, created new) and writes each step into it before taking it:
// the folders it makes, each temporary with its final name, size and CRC-32, and, when every
// new file is checked, the old files' set-aside names and the files to remove, then a commit
// mark. A name goes into the record only while nothing on the card has it. An install that
// gives up marks the record as undone first. When the card arrives again, a record without
// the commit mark (or marked undone) is undone, one with it is finished, and then the record
// goes. A record is read back only in the forms an install writes, and a file is taken only
// on proof that it is the install's.
#include <windows.h>

#include <functional>
#include <vector>

#include "platform/CString.h"

struct ZipHandle;
class CMyFWLib;

class CCardInstall {
 public:
  // How writing one file went.
  enum Written {
    kWritten,    // the file is on the card under its temporary name, checked
    kNoItem,     // the package item could not be unzipped
    kDamaged,    // what arrived differs from the package's size or CRC-32
    kCardFault,  // the card refused the file (full, write-protected, gone)
    kTooMany,    // the package has more files than one install's record holds; none is written
  };

  CCardInstall(const CString& strDriveRoot, const CMyFWLib& log) : m_strDriveRoot(strDriveRoot), m_pLog(&log) {}
  ~CCardInstall() {
    Discard();
    CloseRecord();
  }
  CCardInstall(const CCardInstall&) = delete;
  CCardInstall& operator=(const CCardInstall&) = delete;

  // Settles what earlier installs left on the card by their records, once, before anything
  // is written or counted (their files free space as they go); false while a record stays,
  // and then this install writes nothing, and Kept names the files an earlier install that
  // was finished removes and the card keeps. Write does it when it was not done.
  bool SettleCard();
  // Whether files of these sizes, and nFolders new folders, fit beside what the card holds
  // now: each file takes whole clusters of the card, each folder one. A card that does not
  // answer is not checked.
  bool Fits(const std::vector<ULONGLONG>& sizes, int nFolders) const;

  // Writes package item nIndex for the card path strFinal (its folder is made when missing).
  Written Write(ZipHandle* pPackage, int nIndex, const CString& strFinal, ULONGLONG nSize, DWORD dwCrc);
  // A file removed from the card once the new files are in place.
  void RemoveOnCommit(const CString& strPath) { m_removals.push_back(strPath); }
  // Gives the written files their final names and removes the old files; false when the
  // card refused a step, and then the card is as it was.
  bool Commit();
  // Removes what this install wrote and made, unless it was committed.
  void Discard();

  int Files() const { return static_cast<int>(m_files.size()); }
  // The files to remove on commit that the card kept (or an earlier install's, see SettleCard).
  const std::vector<CString>& Kept() const { return m_kept; }

  // What one arrival reads and does at most, so that a card settles in a moment: the names of
  // the record form it looks at, and the records it reads (one install leaves one, a few
  // hundred bytes); the lines it acts on (an install writes no more into one record, so the
  // first record always fits: a package of a few dozen files); the bytes of the new files it
  // reads to check their CRC-32 (an install writes no more); and, per form and folder, the
  // files of the install's forms it looks at and the ones no record names that it logs.
  static constexpr int kMaxRecordNamesLookedAt = 512;
  static constexpr int kMaxRecordsPerArrival = 8;
  static constexpr int kMaxRecordLines = 128;
  static constexpr DWORD kMaxRecordBytes = kMaxRecordLines * 640;  // the longest lines
  static constexpr int kMaxLinesPerArrival = kMaxRecordLines;
  static constexpr ULONGLONG kMaxCheckedBytesPerArrival = 64ull << 20;
  static constexpr int kMaxLookedAt = 64;
  static constexpr int kMaxUnnamedListed = 16;

  // Whether a file name (without folder) is one an install gives its new files until they
  // take their own names.
  static bool IsTemporaryName(const CString& strName);
  // Whether a file name (without folder) is one an old file steps aside to while the new
  // files take their names.
  static bool IsSetAsideName(const CString& strName);
  // Whether a file name (without folder) is one an install gives its record.
  static bool IsRecordName(const CString& strName);

  // What an install record says, its paths below the card root ("name" or "folder\name").
  struct Record {
    struct Temporary {
      CString strFinal;
      CString strName;  // in the final name's folder
      ULONGLONG nSize = 0;
      DWORD dwCrc = 0;
      bool bCrc = false;      // records of the first form give no CRC-32
      bool bNotOurs = false;  // the name was taken when the install came to create it
      // The last temporary of a record of the first form, which named a file before it looked
      // whether the name was free, with no later line that shows the file was made.
      bool bMaybeNotMade = false;
    };
    struct SetAside {
      CString strFinal;
      CString strName;  // in the final name's folder; a later line for the same file wins
      ULONGLONG nSize = 0;
      ULONGLONG nWritten = 0;  // last-write time: the file is the old one only while both match
    };
    struct Removal {
      CString strPath;
      ULONGLONG nSize = 0;
      ULONGLONG nWritten = 0;
    };
    std::vector<CString> folders;  // made by the install, in order
    std::vector<Temporary> temporaries;
    std::vector<SetAside> setAside;
    std::vector<Removal> removals;
    bool bCommitted = false;  // every new file was complete
    bool bUndone = false;     // the install gave up
  };
  // Reads a record's bytes; false when they are not a record in the forms an install writes:
  // its lines in their order, a path outside the folders (relative to the card root, "" for
  // the root itself) or a file of another form than the install gives it, a removal of a file
  // no install removes. A record cut before its first line was whole names nothing, and a
  // last character or line the card did not get whole announced nothing that happened.
  static bool ReadRecord(const BYTE* pBytes, size_t nBytes, const std::vector<CString>& folders, Record* pRecord);

  // After a card arrived: install records in its root are finished or undone, deleting only
  // what the record names and proves the install's, and then go; a record that cannot be read
  // is kept. Files of the install's forms in the folders (each ending with a backslash, the
  // root first) that no record names stay and are named in the log. Returns how many files
  // were deleted.
  using LogLine = std::function<void(const CString&)>;
  static int SettleAfterArrival(const CString& strRoot, const std::vector<CString>& folders, const LogLine& log);
  // The same, with whether a record this program can act on stays (one that could not be
  // settled yet, or read, or that the card did not let be looked for): an install writes
  // nothing beside it. A finished install's record that waits for a new file the camera took
  // is none: it acts only once that file is back at its name.
  struct Settled {
    int nDeleted = 0;
    bool bRecordsStay = false;
    std::vector<CString> kept;  // files finished installs remove that the card kept
  };
  static Settled Settle(const CString& strRoot, const std::vector<CString>& folders, const LogLine& log);
  // The folders of a card whose root is strRoot that installs write into, the root first.
  static std::vector<CString> CardFolders(const CString& strRoot);

 private:
  struct File {
    CString strTemp;
    CString strFinal;
    CString strAside;  // where the old file of the final name steps aside; empty: none
    ULONGLONG nOldSize = 0;
    ULONGLONG nOldWritten = 0;
    bool bAside = false;  // the old file is there
    bool bInPlace = false;
  };
  bool MakeFolderFor(const CString& strPath);
  // Whether the record holds the lines of one more file to strFinal, with the lines every
  // file and removal still adds when the install commits or gives up.
  bool HasRoomFor(const CString& strFinal) const;
  CString CreateTemporary(const CString& strFinal, ULONGLONG nSize, DWORD dwCrc, HANDLE* phFile);
  bool StepAside(File& file);
  CString AsideLine(const File& file) const;
  // The record: made on the first file, each line written through before its step.
  bool OpenRecord();
  bool Note(const CString& strLines);
  void CloseRecord();
  CString BelowRoot(const CString& strPath) const;
  // Notes in the log an old file that stays on the card under its temporary name.
  void LogStranded(const File& file) const;

  CString m_strDriveRoot;
  const CMyFWLib* m_pLog;  // borrowed: the library whose log tells what an install left behind
  std::vector<File> m_files;
  std::vector<CString> m_removals;
  std::vector<CString> m_kept;
  std::vector<CString> m_folders;  // made by this install, deepest last
  bool m_bCommitted = false;
  bool m_bSettled = false;
  HANDLE m_hRecord = INVALID_HANDLE_VALUE;
  CString m_strRecord;
  int m_nRecordLines = 0;  // written whole
  DWORD m_nRecordBytes = 0;
  bool m_bRecordCut = false;  // a write failed: the record may end in part of a line
  ULONGLONG m_nNewBytes = 0;  // of the files written
  bool m_bLeftovers = false;  // the card kept a file this install meant to delete
};
