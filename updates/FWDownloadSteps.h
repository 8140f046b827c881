#pragma once
// Steps the downloads share over both transports.
#include <windows.h>

#include "platform/CFile.h"
#include "platform/CString.h"
#include "updates/CFWEntry.h"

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

constexpr DWORD kNoLength = 0xFFFFFFFF;
