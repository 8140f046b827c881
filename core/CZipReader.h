#pragma once
// Reader of single-disk zip archives (items stored or deflated) behind a ZipHandle.
#include <memory>
#include <string>

#include "core/CZipSource.h"
#include "core/ZipArchive.h"
#include "platform/CString.h"

class CZipItemStream;

class CZipReader {
 public:
  CZipReader();
  ~CZipReader();
  CZipReader(const CZipReader&) = delete;
  CZipReader& operator=(const CZipReader&) = delete;

  // kZipOk, or kZipErrHeader when the source fails to open or holds no readable archive.
  int Open(const void* pSource, unsigned nLength, int nSourceKind);
  void Close();

  int GetItem(int nIndex, ZipEntryInfo* pInfo, DWORD* pdwCrc32);
  // Extracts into a file handle (1), a file name (2) or a buffer of nLength bytes (3).
  int UnzipItem(int nIndex, void* pTarget, unsigned nLength, int nTargetKind);

  int GetItemCount() const { return static_cast<int>(m_nItems); }

  // One record of the central directory.
  struct CentralRecord {
    WORD nVersionMadeBy, nVersionNeeded, nFlags, nMethod, nDosTime, nDosDate;
    DWORD dwCrc32, nCompressedSize, nUncompressedSize;
    WORD nNameLength, nExtraLength, nCommentLength, nDiskStart, nInternalAttributes;
    DWORD dwExternalAttributes, nLocalHeaderOffset;
  };

 private:
  int FindCentralDirectory();
  int GoToItem(int nIndex);
  bool ReadCentralRecord();
  int CheckLocalHeader(ULONGLONG* pnDataPos, WORD* pnLocalExtraLength);
  int DescribeCurrent(int nIndex, ZipEntryInfo* pInfo);
  int OpenCurrentItem();
  void CloseItem();
  int UnzipToFile(int nIndex, void* pTarget, int nTargetKind);
  int UnzipDirectory(const ZipEntryInfo& info, int nTargetKind);
  int UnzipToMemory(int nIndex, void* pBuffer, unsigned nLength);
  int CopyItemTo(HANDLE hTarget, const ZipEntryInfo& info);
  CString ResolveTarget(const CString& strTarget) const;

  CZipSource m_source;
  bool m_bOpen = false;
  DWORD m_nItems = 0;
  ULONGLONG m_nCentralOffset = 0, m_nCentralSize = 0;
  ULONGLONG m_nBytesBefore = 0;  // data in front of the archive, e.g. a program stub

  int m_nCurrentIndex = -1;
  ULONGLONG m_nCurrentRecordPos = 0;
  CentralRecord m_current = {};
  std::string m_strCurrentName;
  bool m_bCurrentValid = false;

  std::unique_ptr<CZipItemStream> m_pItem;
  int m_nMemoryItem = -1;  // the item open for extraction to memory

  ZipEntryInfo m_cachedInfo = {};
  int m_nCachedIndex = -1;

  CString m_strBaseDir;  // the current directory at open time, with a trailing backslash
};
