#pragma once
// A set of files put onto a camera's card so that the card never holds half of it. Each new
// file is written under a temporary name beside its final one and checked against the size
// and CRC-32 its package records; only when all of them are there do the old files step
// aside and the new ones take their names. Anything that fails on the way removes only what
// this install wrote and puts the old files back, so the camera keeps its firmware.
#include <windows.h>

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
  };

  CCardInstall(const CString& strDriveRoot, const CMyFWLib& log) : m_strDriveRoot(strDriveRoot), m_pLog(&log) {}
  ~CCardInstall() { Discard(); }
  CCardInstall(const CCardInstall&) = delete;
  CCardInstall& operator=(const CCardInstall&) = delete;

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
  // The files to remove on commit that the card kept.
  const std::vector<CString>& Kept() const { return m_kept; }

  // Whether a file name (without folder) is one an install gives its new files until they
  // take their own names.
  static bool IsTemporaryName(const CString& strName);
  // Whether a file name (without folder) is one an old file steps aside to while the new
  // files take their names.
  static bool IsSetAsideName(const CString& strName);
  // Deletes the new files of an install cut short by a power loss or a pulled card in a
  // folder of a card (ending with a backslash); returns how many went. Old files set aside
  // stay: they are the camera's, and nothing else tells their names.
  static int RemoveLeftovers(const CString& strFolder);
  // The old files set aside in such a folder, with their paths.
  static std::vector<CString> SetAsideFiles(const CString& strFolder);

 private:
  struct File {
    CString strTemp;
    CString strFinal;
    CString strOld;  // where the old file of the final name stepped aside; empty: none
    bool bInPlace = false;
  };
  bool MakeFolderFor(const CString& strPath);
  // Notes in the log an old file that stays on the card under its temporary name.
  void LogStranded(const File& file) const;

  CString m_strDriveRoot;
  const CMyFWLib* m_pLog;  // borrowed: the library whose log tells what an install left behind
  std::vector<File> m_files;
  std::vector<CString> m_removals;
  std::vector<CString> m_kept;
  std::vector<CString> m_folders;  // made by this install, deepest last
  bool m_bCommitted = false;
};
