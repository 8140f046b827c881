#pragma once
// Steps the downloads share over both transports.
#include <windows.h>

#include <functional>

#include "platform/CString.h"
#include "updates/CFWEntry.h"
#include "updates/ReplyReading.h"

class CMyFWLib;

// Whether a maker's package name is a plain file name ending in ".zip".
bool IsMakerPackageName(const CString& strFileName);

// The forum download's target: the folder and the name, with ".zip" added when the link is
// a plain ".zip" address (no "attachmentid") and the name lacks it.
CString ForumTargetPath(const CFWEntry& entry);

// The address of the text beside a direct Orvian2 package link: the link with its last
// ".zip", in any case, made ".txt"; empty when no ".zip" stands after its first character.
CString O2DescriptionAddress(const CString& strLink);

// A transfer counts when it reached the announced length; without one only when the
// caller accepts that (nLength 0xFFFFFFFF stands for "none").
bool ReachedLength(ULONGLONG nTotal, DWORD nLength, bool bAcceptNoLength);

// A file of the run's own: made in a folder under a name no file had (create-new), so that
// a download or an unpacked image never cuts or deletes a file of the user's. It is removed
// when the object goes, unless it was put in place under its final name.
class CRunFile {
 public:
  CRunFile() = default;
  ~CRunFile();
  CRunFile(const CRunFile&) = delete;
  CRunFile& operator=(const CRunFile&) = delete;

  // Makes the file in strFolder (which ends with a backslash), open for writing; false when
  // the folder takes no new file.
  bool Create(const CString& strFolder, const wchar_t* pszPrefix);
  bool IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }
  HANDLE Handle() const { return m_hFile; }
  const CString& Path() const { return m_strPath; }
  // Closes the file; it stays until the object goes or is put in place.
  void Close();
  // Closes the file and gives it the final name, in place of an older file of that name;
  // false when that fails, and then the file is removed.
  bool PutInPlace(const CString& strFinal);

 private:
  void Remove();
  CString m_strPath;  // empty: none made
  HANDLE m_hFile = INVALID_HANDLE_VALUE;
};

// Name prefixes of the run's files in the data folder.
constexpr wchar_t kDownloadPrefix[] = L"Kavrin-download-";
constexpr wchar_t kImagePrefix[] = L"Kavrin-image-";

// The first listed entry of the same file name (compared in lower case) becomes local.
void MarkListedAsLocal(CFWEntryArray& arrFW, const CString& strFileName);

// The copy of a page in the log folder when the library dumps pages, made at its first
// byte: "Kavrin.html", or "Kavrin-2.html" and on when a file of that name is there. The
// program holds the copy it made open for as long as it runs and writes each page over the
// one before, through that handle, while the copy bears its name; once it was renamed or
// removed, the next page makes a new copy. A file the program did not make is never
// written. The library's log names the copy of each page, or says that none was written.
class CPageCopy {
 public:
  explicit CPageCopy(const CMyFWLib& lib);
  ~CPageCopy();
  CPageCopy(const CPageCopy&) = delete;
  CPageCopy& operator=(const CPageCopy&) = delete;
  void Write(const void* p, UINT n);

 private:
  const CMyFWLib* m_pLib;  // borrowed: the library whose log names the copy
  bool m_bWanted;
  bool m_bTried = false;
  CString m_strFolder;
  HANDLE m_hFile = INVALID_HANDLE_VALUE;
};

// A listing or forum page: each piece to the copy (when given), each byte to onByte, whose
// false means a line over kCapLine. Never more than kCapPage.
ReplyRead ReadPage(const ResponseReader& read, DWORD nAnnounced, DWORD nPiece, CPageCopy* pCopy,
                   const std::function<bool(BYTE)>& onByte);
// The log line of a page that ReadPage refused for its size.
CString PageTooLargeText(const wchar_t* pszOperation, ReplyRead result);
