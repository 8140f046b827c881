#pragma once
// The zip layer: a handle over an archive read from a file name, a file handle or a
// memory block; items are listed by index and extracted one at a time.
#include <windows.h>

class CZipReader;

// Result codes of the zip layer; 0 is success.
enum : int {
  kZipOk = 0,
  kZipErrCreate = 0x200,          // the target failed to be created (or its name was refused)
  kZipErrWrite = 0x400,           // read, decompression, checksum or write error while extracting to a file
  kZipMoreData = 0x600,           // extraction to memory delivered data; call again for more
  kZipErrHeader = 0x700,          // no archive, or an item's headers do not match
  kZipErrExtra = 0x800,           // the item's local extra field failed to be read
  kZipErrArgs = 0x10000,          // null handle, unknown kind, index out of range
  kZipErrKind = 0x80000,          // a handle of the wrong kind
  kZipErrMemoryRead = 0x5000000,  // extraction to memory failed
};

// Source kinds of OpenZipHandle and target kinds of UnzipZipItem.
enum { kZipFileHandle = 1, kZipFileName = 2, kZipMemory = 3 };

// Handle kinds.
enum { kZipHandleReader = 1, kZipHandleWriter = 2 };

struct ZipHandle {
  int nKind;
  CZipReader* pReader;
};

struct ZipEntryInfo {
  int nIndex;                // for index -1: the number of items
  wchar_t szName[MAX_PATH];  // the archive's 8-bit name in the ANSI code page, '/' between folders
  DWORD dwAttributes;        // FILE_ATTRIBUTE_* bits; a name ending in / or \ makes a folder item
  FILETIME ftAccess;
  FILETIME ftCreation;
  FILETIME ftModified;
  long nCompressedSize;
  long nUncompressedSize;
  bool bNameCut;  // the stored name was longer than szName holds: szName is only its start
};

// A new reader handle, or null when the archive fails to open. For kZipFileHandle pSource
// is a HANDLE of a disk file (the reader works on a duplicate), for kZipFileName a wide
// file name, for kZipMemory a block of nLength bytes that must outlive the handle.
ZipHandle* OpenZipHandle(const void* pSource, unsigned nLength, int nSourceKind);

// Describes item nIndex (0..count-1); index -1 gives only the number of items in nIndex.
// pdwCrc32 (may be null) receives the item's CRC-32 from the central directory.
int GetZipItemInfo(ZipHandle* pHandle, int nIndex, ZipEntryInfo* pInfo, DWORD* pdwCrc32 = nullptr);

// Extracts item nIndex into a file handle (written from its position, left open), a file
// name, or a buffer of nLength bytes (kZipMoreData while data comes; call again).
int UnzipZipItem(ZipHandle* pHandle, int nIndex, void* pTarget, unsigned nLength, int nTargetKind);

// Closes a reader handle and frees it.
int CloseZipHandle(ZipHandle* pHandle);
// Close operation of writer handles, of which the program creates none.
int CloseZipWriterHandle(ZipHandle* pHandle);

// The result of the last call of the functions above on this thread.
int GetLastZipResult();
