#pragma once
// Steps the downloads share over both transports.
#include <windows.h>

#include <functional>

#include "platform/CFile.h"
#include "platform/CString.h"
#include "updates/CFWEntry.h"
#include "updates/ReplyReading.h"

class CMyFWLib;

// "%s.tmp" of a maker's package name without its ".zip"; false when the name is no plain
// file name ending in ".zip".
bool MakerTempName(const CString& strFileName, CString& strTempName);

// The forum download's target: the folder and the name, with ".zip" added when the link is
// a plain ".zip" address (no "attachmentid") and the name lacks it.
CString ForumTargetPath(const CFWEntry& entry);

// A transfer counts when it reached the announced length; without one only when the
// caller accepts that (nLength 0xFFFFFFFF stands for "none").
bool ReachedLength(ULONGLONG nTotal, DWORD nLength, bool bAcceptNoLength);

// Puts a complete download in place of an older file of the final name; the download is
// removed when that fails.
bool ReplaceWithDownload(const CString& strDownload, const CString& strFinal);

// The first listed entry of the same file name (compared in lower case) becomes local.
void MarkListedAsLocal(CFWEntryArray& arrFW, const CString& strFileName);

// "Kavrin.html" in the log folder when the library dumps pages; closed when it goes away.
class CPageCopy {
 public:
  explicit CPageCopy(const CMyFWLib& lib);
  void Write(const void* p, UINT n);

 private:
  CFile m_file;
};

// A listing or forum page: each piece to the copy (when given), each byte to onByte, whose
// false means a line over kCapLine. Never more than kCapPage.
ReplyRead ReadPage(const ResponseReader& read, DWORD nAnnounced, DWORD nPiece, CPageCopy* pCopy,
                   const std::function<bool(BYTE)>& onByte);
// The log line of a page that ReadPage refused for its size.
CString PageTooLargeText(const wchar_t* pszOperation, ReplyRead result);
