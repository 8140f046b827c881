/*
 * Reads single-disk zip archives from a file handle, a file name or a memory block through
 * CZipSource, and extracts their stored or deflated items to a handle, a file or a buffer. Open
 * finds the end record, which gives the central directory's position and the count of bytes in
 * front of the archive. GoToItem walks the directory one record at a time and keeps the current
 * record, its name and its index as state shared by GetItem and the extract calls.
 * CheckLocalHeader checks each item's local header against its central record, and then a
 * CZipItemStream inflates the data and checks its size and CRC. Extraction to memory keeps one
 * stream open across calls until a call returns kZipOk or an error.
 */
#include "core/CZipReader.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Chunk size for compressed input, for inflate output and for the copy buffer in CopyItemTo.
constexpr DWORD kChunk = 16384;
constexpr DWORD kEndRecordSize = 22;
constexpr DWORD kCentralRecordSize = 46;
constexpr DWORD kLocalHeaderSize = 30;
// The end record is searched for in at most this many trailing bytes, one step at a time.
constexpr DWORD kEndSearchLimit = 65535;
constexpr DWORD kEndSearchStep = 1024;
constexpr DWORD kSigEnd = 0x06054b50;
constexpr DWORD kSigCentral = 0x02014b50;
constexpr DWORD kSigLocal = 0x04034b50;
constexpr WORD kMethodStored = 0;
constexpr WORD kMethodDeflate = 8;
constexpr WORD kFlagDataDescriptor = 0x0008;

// Little-endian reads, as zip stores its numbers: the bytes 34 12 give 0x1234.
WORD Get16(const BYTE* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }
// The top byte is widened to DWORD before the shift by 24, so the shift never goes into the sign
// bit of an int.
DWORD Get32(const BYTE* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<DWORD>(p[3]) << 24); }

bool IsSeparator(wchar_t ch) { return ch == L'/' || ch == L'\\'; }

// Relative: starts with no separator and names no drive or stream.
bool IsRelativePath(const CString& str) { return str.IsEmpty() || (!IsSeparator(str[0]) && str.Find(L':') < 0); }

// True when any step of the path is "..".
bool HasParentStep(const CString& str) {
  // The loop runs one index past the end so that the last step is tested too: "a/../b" and "a\.."
  // return true, and "a..b" returns false.
  int nStart = 0;
  for (int i = 0; i <= str.GetLength(); ++i) {
    if (i == str.GetLength() || IsSeparator(str[i])) {
      if (str.Mid(nStart, i - nStart) == L"..") return true;
      nStart = i + 1;
    }
  }
  return false;
}

// Creates every folder of strRelative below strBase, level by level.
void CreateFoldersBelow(const CString& strBase, const CString& strRelative) {
  // Forward slashes are written as backslashes. A folder is created each time a separator closes a
  // level, so "x/y/" below "C:\out\" creates C:\out\x and then C:\out\x\y. A doubled separator is
  // skipped, because the path already ends in one.
  CString strPath = strBase;
  for (int i = 0; i < strRelative.GetLength(); ++i) {
    wchar_t ch = strRelative[i];
    if (IsSeparator(ch)) {
      if (strPath.GetLength() > strBase.GetLength() && !IsSeparator(strPath[strPath.GetLength() - 1]))
        ::CreateDirectoryW(strPath, nullptr);
      strPath += L'\\';
    } else {
      strPath += ch;
    }
  }
  // A last level with no closing separator is created as a folder too, so callers pass only folder
  // parts.
  if (strPath.GetLength() > strBase.GetLength() && !IsSeparator(strPath[strPath.GetLength() - 1]))
    ::CreateDirectoryW(strPath, nullptr);
}

// A new empty file of a unique name in the folder of strPath, or an empty text. Its name is
// made by the system when it is created, so it can be no file that an earlier item of the
// archive left there.
CString CreateTemporaryBeside(const CString& strPath) {
  // A path with no separator gets its temporary file in ".\".
  int nSlash = std::max(strPath.ReverseFind(L'/'), strPath.ReverseFind(L'\\'));
  CString strFolder = nSlash >= 0 ? strPath.Left(nSlash + 1) : CString(L".\\");
  wchar_t szTemp[MAX_PATH] = {};
  // With 0 as the unique number, GetTempFileNameW creates the file itself, which is why the caller
  // can open it with TRUNCATE_EXISTING.
  if (!::GetTempFileNameW(strFolder, L"kzp", 0, szTemp)) return CString();
  return CString(szTemp);
}

DWORD AttributesFromExternal(DWORD e) {
  // FILE_ATTRIBUTE_NORMAL stays in the result even next to other bits.
  DWORD a = FILE_ATTRIBUTE_NORMAL;
  if ((e & 0x40000000) || (e & 0x10)) a = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_NORMAL;
  if (e & 0x20) a |= FILE_ATTRIBUTE_ARCHIVE;
  if (e & 0x02) a |= FILE_ATTRIBUTE_HIDDEN;
  // The Unix owner-write bit decides; archives made on Windows leave it clear.
  if (!(e & 0x00800000) || (e & 0x01)) a |= FILE_ATTRIBUTE_READONLY;
  if (e & 0x04) a |= FILE_ATTRIBUTE_SYSTEM;
  return a;
}

FILETIME UnixTimeToFileTime(DWORD t) {
  // Adds the seconds from 1601 to 1970 and scales them to 100-nanosecond ticks: t = 0 gives
  // 116444736000000000.
  ULONGLONG n = (static_cast<ULONGLONG>(t) + 11644473600ULL) * 10000000ULL;
  FILETIME ft;
  ft.dwLowDateTime = static_cast<DWORD>(n);
  ft.dwHighDateTime = static_cast<DWORD>(n >> 32);
  return ft;
}

// The "UT" block of a local extra field carries Unix times in UTC.
void ApplyExtendedTimes(const std::vector<BYTE>& extra, ZipEntryInfo* pInfo) {
  size_t nPos = 0;
  // Each block has a 2-byte id and a size, then its data. Only the first "UT" block is used, and
  // the walk ends when fewer than five bytes remain.
  while (nPos + 4 < extra.size()) {  // a block size past the end stops the walk
    const BYTE* p = extra.data() + nPos;
    size_t nSize = p[2];
    if (p[0] == 'U' && p[1] == 'T') {
      size_t nEnd = std::min(extra.size(), nPos + 4 + nSize);
      size_t nAt = nPos + 5;
      // The flags byte says which times follow. Each time follows in the order modified, access,
      // creation, and only when its bit is set. Example: flags 1 with four more bytes sets only
      // ftModified. A time cut off by the block's end stops the reading.
      BYTE flags = nPos + 4 < nEnd ? p[4] : 0;
      FILETIME* targets[3] = {&pInfo->ftModified, &pInfo->ftAccess, &pInfo->ftCreation};
      for (int bit = 0; bit < 3; ++bit) {
        if (!(flags & (1 << bit))) continue;
        if (nAt + 4 > nEnd) break;
        *targets[bit] = UnixTimeToFileTime(Get32(extra.data() + nAt));
        nAt += 4;
      }
      return;
    }
    nPos += nSize + 4;
  }
}

}  // namespace

// The data of one item, stored or deflated, read in chunks and checked against the
// central directory's size and CRC-32 when its last byte has been delivered.
class CZipItemStream {
 public:
  // Sizes and CRC come from the central record, since a local header with a data descriptor may
  // hold no sizes.
  CZipItemStream(const CZipSource& source, ULONGLONG nDataPos, const CZipReader::CentralRecord& rec)
      : m_source(source),
        m_nPos(nDataPos),
        m_bDeflate(rec.nMethod == kMethodDeflate),
        m_nCompressedLeft(rec.nCompressedSize),
        m_nUncompressedLeft(rec.nUncompressedSize),
        m_dwExpectedCrc(rec.dwCrc32) {}
  // The zlib state is released only when Init set it up, so a stored item or a failed Init frees
  // nothing.
  ~CZipItemStream() {
    if (m_bZlibReady) inflateEnd(&m_zs);
  }

  bool Init() {
    if (!m_bDeflate) return true;
    std::memset(&m_zs, 0, sizeof(m_zs));
    // Negative window bits select raw deflate with no zlib header, which is how zip stores its
    // data.
    m_bZlibReady = inflateInit2(&m_zs, -MAX_WBITS) == Z_OK;
    return m_bZlibReady;
  }

  // Bytes delivered (0 at the end), or -1 on a read, inflate, size or checksum error.
  int Read(BYTE* pOut, DWORD nLength) {
    // A failure is sticky: every later Read returns -1.
    if (m_bFailed) return -1;
    DWORD nTotal = 0;
    bool bEnded = false;
    while (nTotal < nLength && m_nUncompressedLeft > 0) {
      // Reads never go past the declared uncompressed size, so a stream that holds more data is
      // cut at that size.
      DWORD nWant = std::min(nLength - nTotal, m_nUncompressedLeft);
      int nGot = m_bDeflate ? Inflate(pOut + nTotal, nWant) : ReadStored(pOut + nTotal, nWant);
      if (nGot < 0) return Fail();
      if (nGot == 0) {
        bEnded = true;
        break;
      }
      // The CRC is accumulated over exactly the bytes handed out.
      m_dwCrc = crc32(m_dwCrc, pOut + nTotal, static_cast<uInt>(nGot));
      nTotal += static_cast<DWORD>(nGot);
      m_nUncompressedLeft -= static_cast<DWORD>(nGot);
    }
    // The check runs once, when the data ends early or the declared size is reached. A short
    // stream or a CRC mismatch fails, even though its bytes were already copied out. Example: a
    // 10-byte item read with nLength 16384 returns 10 after the check, and the next call returns
    // 0.
    if (!m_bChecked && (bEnded || m_nUncompressedLeft == 0)) {
      m_bChecked = true;
      if (m_nUncompressedLeft != 0 || m_dwCrc != m_dwExpectedCrc) return Fail();
    }
    return static_cast<int>(nTotal);
  }

 private:
  int Fail() {
    m_bFailed = true;
    return -1;
  }

  int ReadStored(BYTE* pOut, DWORD nWant) {
    // For a stored item the compressed and uncompressed sizes are the same bytes, so the
    // compressed count left bounds the copy.
    DWORD nCount = std::min(nWant, m_nCompressedLeft);
    if (nCount == 0) return 0;
    if (!m_source.ReadAll(m_nPos, pOut, nCount)) return -1;
    m_nPos += nCount;
    m_nCompressedLeft -= nCount;
    return static_cast<int>(nCount);
  }

  int Inflate(BYTE* pOut, DWORD nWant) {
    // After Z_STREAM_END, 0 is returned, which Read treats as the end of the data.
    if (m_bStreamEnd) return 0;
    m_zs.next_out = pOut;
    m_zs.avail_out = nWant;
    while (m_zs.avail_out > 0) {
      // Input is refilled only when zlib has used all of it, at most kChunk bytes at a time,
      // advancing m_nPos.
      if (m_zs.avail_in == 0) {
        if (m_nCompressedLeft == 0) break;
        DWORD nCount = std::min(kChunk, m_nCompressedLeft);
        if (!m_source.ReadAll(m_nPos, m_input, nCount)) return -1;
        m_nPos += nCount;
        m_nCompressedLeft -= nCount;
        m_zs.next_in = m_input;
        m_zs.avail_in = nCount;
      }
      int z = inflate(&m_zs, Z_SYNC_FLUSH);
      if (z == Z_STREAM_END) {
        m_bStreamEnd = true;
        break;
      }
      if (z != Z_OK) return -1;
    }
    // The count produced may be 0 once the compressed bytes run out, which Read also takes as the
    // end.
    return static_cast<int>(nWant - m_zs.avail_out);
  }

  const CZipSource& m_source;
  ULONGLONG m_nPos;
  bool m_bDeflate;
  DWORD m_nCompressedLeft;
  DWORD m_nUncompressedLeft;
  DWORD m_dwExpectedCrc;
  uLong m_dwCrc = 0;
  z_stream m_zs = {};
  bool m_bZlibReady = false;
  bool m_bStreamEnd = false;
  bool m_bChecked = false;
  bool m_bFailed = false;
  // The 16 KB input buffer lives inside the object, which OpenCurrentItem allocates on the heap.
  BYTE m_input[kChunk];
};

CZipReader::CZipReader() = default;

CZipReader::~CZipReader() { Close(); }

int CZipReader::Open(const void* pSource, unsigned nLength, int nSourceKind) {
  // Any earlier archive and open item are closed first, so a failed Open leaves the reader closed.
  Close();
  bool bOpened = false;
  switch (nSourceKind) {
    case kZipFileHandle:
      bOpened = m_source.OpenHandle(const_cast<HANDLE>(pSource));
      break;
    case kZipFileName:
      bOpened = pSource && m_source.OpenFileName(static_cast<const wchar_t*>(pSource));
      break;
    case kZipMemory:
      bOpened = pSource != nullptr;
      if (bOpened) m_source.OpenMemory(pSource, nLength);
      break;
    default:
      return kZipErrArgs;
  }
  if (!bOpened) return kZipErrHeader;

  int nResult = FindCentralDirectory();
  if (nResult != kZipOk) {
    Close();
    return nResult;
  }
  // m_bOpen must be set before GoToItem, which refuses a closed reader.
  m_bOpen = true;
  GoToItem(0);  // an unreadable first record leaves the item invalid, not the archive closed

  wchar_t szDir[MAX_PATH] = {};
  DWORD n = ::GetCurrentDirectoryW(MAX_PATH, szDir);
  // A current directory that is too long leaves the base empty. ResolveTarget then passes relative
  // targets through unchanged.
  m_strBaseDir = (n > 0 && n < MAX_PATH) ? szDir : L"";
  if (!m_strBaseDir.IsEmpty() && !IsSeparator(m_strBaseDir[m_strBaseDir.GetLength() - 1])) m_strBaseDir += L'\\';
  return kZipOk;
}

void CZipReader::Close() {
  CloseItem();
  m_source.Close();
  m_bOpen = false;
  m_nItems = 0;
  m_nCurrentIndex = -1;
  m_bCurrentValid = false;
  m_nCachedIndex = -1;
}

// The end-of-central-directory record, searched backwards through the last 64 KB.
int CZipReader::FindCentralDirectory() {
  ULONGLONG nSize = m_source.Size();
  // Files smaller than the limit are searched from their first byte.
  DWORD nMaxBack = static_cast<DWORD>(std::min<ULONGLONG>(nSize, kEndSearchLimit));
  BYTE window[kEndSearchStep + 4];
  ULONGLONG nRecordPos = 0;
  // Each step reads kEndSearchStep bytes plus 4 that overlap the step before, so a signature split
  // between two steps is still found. Each window is scanned from its end, so the signature
  // nearest the end of the file wins. Example: for a 100-byte file the single read covers bytes 0
  // to 99, and i runs from 96 down to 0. A file of 4 bytes or fewer is never scanned.
  for (DWORD nBack = 4; nBack < nMaxBack && nRecordPos == 0;) {
    nBack = std::min(nBack + kEndSearchStep, nMaxBack);
    ULONGLONG nReadPos = nSize - nBack;
    DWORD nCount = static_cast<DWORD>(std::min<ULONGLONG>(kEndSearchStep + 4, nSize - nReadPos));
    if (!m_source.ReadAll(nReadPos, window, nCount)) return kZipErrHeader;
    for (int i = static_cast<int>(nCount) - 4; i >= 0; --i) {
      if (Get32(window + i) == kSigEnd) {
        nRecordPos = nReadPos + i;
        break;
      }
    }
  }
  if (nRecordPos == 0) return kZipErrHeader;

  BYTE rec[kEndRecordSize];
  if (!m_source.ReadAll(nRecordPos, rec, kEndRecordSize)) return kZipErrHeader;
  WORD nDisk = Get16(rec + 4), nCentralDisk = Get16(rec + 6);
  WORD nItemsHere = Get16(rec + 8), nItemsTotal = Get16(rec + 10);
  m_nCentralSize = Get32(rec + 12);
  m_nCentralOffset = Get32(rec + 16);
  // Only archives on a single disk are accepted.
  if (nDisk != 0 || nCentralDisk != 0 || nItemsHere != nItemsTotal) return kZipErrHeader;
  // A count the directory has no room for: listing it would walk the directory again from
  // its start for every missing item.
  if (static_cast<ULONGLONG>(nItemsTotal) * kCentralRecordSize > m_nCentralSize) return kZipErrHeader;
  if (nRecordPos < m_nCentralOffset + m_nCentralSize) return kZipErrHeader;
  // The directory really ends at the record, so any gap is data in front of the archive. Example:
  // an offset of 5000, a size of 460 and the record at 6460 give 1000 bytes before, and every
  // offset read later is shifted by that amount.
  m_nBytesBefore = nRecordPos - m_nCentralOffset - m_nCentralSize;
  m_nItems = nItemsTotal;
  return kZipOk;
}

bool CZipReader::ReadCentralRecord() {
  BYTE rec[kCentralRecordSize];
  // The record is marked invalid first, so any failure below leaves it invalid for GoToItem and
  // CheckLocalHeader.
  m_bCurrentValid = false;
  if (!m_source.ReadAll(m_nBytesBefore + m_nCurrentRecordPos, rec, kCentralRecordSize)) return false;
  if (Get32(rec) != kSigCentral) return false;
  CentralRecord& c = m_current;
  c.nVersionMadeBy = Get16(rec + 4);
  c.nVersionNeeded = Get16(rec + 6);
  c.nFlags = Get16(rec + 8);
  c.nMethod = Get16(rec + 10);
  c.nDosTime = Get16(rec + 12);
  c.nDosDate = Get16(rec + 14);
  c.dwCrc32 = Get32(rec + 16);
  c.nCompressedSize = Get32(rec + 20);
  c.nUncompressedSize = Get32(rec + 24);
  c.nNameLength = Get16(rec + 28);
  c.nExtraLength = Get16(rec + 30);
  c.nCommentLength = Get16(rec + 32);
  c.nDiskStart = Get16(rec + 34);
  c.nInternalAttributes = Get16(rec + 36);
  c.dwExternalAttributes = Get32(rec + 38);
  c.nLocalHeaderOffset = Get32(rec + 42);

  // At most MAX_PATH - 1 name bytes are kept. nNameLength keeps the full length, so the walk to
  // the next record still lands on it.
  DWORD nKeep = std::min<DWORD>(c.nNameLength, MAX_PATH - 1);
  m_strCurrentName.assign(nKeep, '\0');
  if (nKeep > 0 &&
      !m_source.ReadAll(m_nBytesBefore + m_nCurrentRecordPos + kCentralRecordSize, m_strCurrentName.data(), nKeep))
    return false;
  m_bCurrentValid = true;
  return true;
}

// Walks the central directory to item nIndex; backwards means from the first record again.
int CZipReader::GoToItem(int nIndex) {
  if (!m_bOpen) return kZipErrHeader;
  if (nIndex < 0 || static_cast<DWORD>(nIndex) >= m_nItems) return kZipErrArgs;
  // Going backwards, starting fresh or following a bad record all restart from the first record.
  if (m_nCurrentIndex < 0 || nIndex < m_nCurrentIndex || !m_bCurrentValid) {
    m_nCurrentIndex = 0;
    m_nCurrentRecordPos = m_nCentralOffset;
    if (!ReadCentralRecord()) return kZipErrHeader;
  }
  while (m_nCurrentIndex < nIndex) {
    // The next record follows the fixed part and the three variable fields: a record at 5000 with
    // a name of 8, an extra field of 24 and no comment puts the next one at 5078.
    m_nCurrentRecordPos +=
        kCentralRecordSize + m_current.nNameLength + m_current.nExtraLength + m_current.nCommentLength;
    ++m_nCurrentIndex;
    if (!ReadCentralRecord()) return kZipErrHeader;
  }
  return kZipOk;
}

int CZipReader::CheckLocalHeader(ULONGLONG* pnDataPos, WORD* pnLocalExtraLength) {
  BYTE h[kLocalHeaderSize];
  ULONGLONG nHeaderPos = m_nBytesBefore + m_current.nLocalHeaderOffset;
  if (!m_bCurrentValid || !m_source.ReadAll(nHeaderPos, h, kLocalHeaderSize)) return kZipErrHeader;
  WORD nFlags = Get16(h + 6), nMethod = Get16(h + 8);
  bool bSizesLater = (nFlags & kFlagDataDescriptor) != 0;
  if (Get32(h) != kSigLocal) return kZipErrHeader;
  if (nMethod != m_current.nMethod || (nMethod != kMethodStored && nMethod != kMethodDeflate)) return kZipErrHeader;
  // With the data-descriptor flag, the CRC and sizes come after the data, so only the central
  // values are used.
  if (!bSizesLater && (Get32(h + 14) != m_current.dwCrc32 || Get32(h + 18) != m_current.nCompressedSize ||
                       Get32(h + 22) != m_current.nUncompressedSize))
    return kZipErrHeader;
  // The local extra field may differ from the central one, so its own length places the data.
  if (Get16(h + 26) != m_current.nNameLength) return kZipErrHeader;
  *pnLocalExtraLength = Get16(h + 28);
  *pnDataPos = nHeaderPos + kLocalHeaderSize + m_current.nNameLength + *pnLocalExtraLength;
  return kZipOk;
}

int CZipReader::DescribeCurrent(int nIndex, ZipEntryInfo* pInfo) {
  ULONGLONG nDataPos = 0;
  WORD nExtraLength = 0;
  int nResult = CheckLocalHeader(&nDataPos, &nExtraLength);
  if (nResult != kZipOk) return nResult;
  std::vector<BYTE> extra(nExtraLength);
  // The local extra field sits just before the data.
  ULONGLONG nExtraPos = nDataPos - nExtraLength;
  if (nExtraLength > 0 && !m_source.ReadAll(nExtraPos, extra.data(), nExtraLength)) return kZipErrExtra;

  ZipEntryInfo info = {};
  info.nIndex = nIndex;
  CString strName(m_strCurrentName.c_str(), static_cast<int>(m_strCurrentName.size()));
  wcsncpy_s(info.szName, MAX_PATH, strName, _TRUNCATE);
  // bNameCut tells the caller that szName holds only the first MAX_PATH - 1 bytes of the name.
  info.bNameCut = m_current.nNameLength > m_strCurrentName.size();
  info.dwAttributes = AttributesFromExternal(m_current.dwExternalAttributes);
  // Many writers mark a folder item only by the separator that ends its name.
  if (!m_strCurrentName.empty() && IsSeparator(m_strCurrentName.back())) info.dwAttributes |= FILE_ATTRIBUTE_DIRECTORY;
  FILETIME ft = {};
  ::DosDateTimeToFileTime(m_current.nDosDate, m_current.nDosTime, &ft);
  // The DOS time fills all three times first, and a "UT" block then overrides those it carries.
  info.ftAccess = info.ftCreation = info.ftModified = ft;
  ApplyExtendedTimes(extra, &info);
  info.nCompressedSize = static_cast<long>(m_current.nCompressedSize);
  info.nUncompressedSize = static_cast<long>(m_current.nUncompressedSize);

  *pInfo = info;
  // The cache serves a repeated GetItem for the same index without reading the local header again.
  m_cachedInfo = info;
  m_nCachedIndex = nIndex;
  return kZipOk;
}

int CZipReader::GetItem(int nIndex, ZipEntryInfo* pInfo, DWORD* pdwCrc32) {
  if (!pInfo) return kZipErrArgs;
  // An index of -1 asks for the item count, which is returned in nIndex of an otherwise empty
  // entry.
  if (nIndex < -1 || (nIndex >= 0 && static_cast<DWORD>(nIndex) >= m_nItems)) return kZipErrArgs;
  // Any extraction to memory in progress is ended, so the next UnzipToMemory call starts that item
  // again.
  if (m_nMemoryItem >= 0) CloseItem();
  if (nIndex == -1) {
    *pInfo = ZipEntryInfo{};
    pInfo->nIndex = static_cast<int>(m_nItems);
    return kZipOk;
  }
  int nResult = GoToItem(nIndex);
  if (nResult != kZipOk) return nResult;
  // The CRC is reported from the central record even when the entry comes from the cache.
  if (pdwCrc32) *pdwCrc32 = m_current.dwCrc32;
  if (nIndex == m_nCachedIndex) {
    *pInfo = m_cachedInfo;
    return kZipOk;
  }
  return DescribeCurrent(nIndex, pInfo);
}

int CZipReader::OpenCurrentItem() {
  CloseItem();
  ULONGLONG nDataPos = 0;
  WORD nExtraLength = 0;
  int nResult = CheckLocalHeader(&nDataPos, &nExtraLength);
  if (nResult != kZipOk) return nResult;
  auto pItem = std::make_unique<CZipItemStream>(m_source, nDataPos, m_current);
  // The stream is kept only when zlib is set up, so m_pItem is null after a failure.
  if (!pItem->Init()) return kZipErrHeader;
  m_pItem = std::move(pItem);
  return kZipOk;
}

void CZipReader::CloseItem() {
  m_pItem.reset();
  m_nMemoryItem = -1;
}

int CZipReader::UnzipItem(int nIndex, void* pTarget, unsigned nLength, int nTargetKind) {
  switch (nTargetKind) {
    case kZipFileHandle:
    case kZipFileName:
      return UnzipToFile(nIndex, pTarget, nTargetKind);
    case kZipMemory:
      return UnzipToMemory(nIndex, pTarget, nLength);
    default:
      return kZipErrArgs;
  }
}

CString CZipReader::ResolveTarget(const CString& strTarget) const {
  return IsRelativePath(strTarget) ? m_strBaseDir + strTarget : strTarget;
}

// A folder item writes nothing but its folders below the base folder.
int CZipReader::UnzipDirectory(const ZipEntryInfo& info, int nTargetKind) {
  if (nTargetKind == kZipFileName) CreateFoldersBelow(m_strBaseDir, CString(info.szName));
  return kZipOk;
}

int CZipReader::UnzipToFile(int nIndex, void* pTarget, int nTargetKind) {
  CloseItem();
  if (!pTarget || nIndex < 0 || static_cast<DWORD>(nIndex) >= m_nItems) return kZipErrArgs;
  int nResult = GoToItem(nIndex);
  if (nResult != kZipOk) return nResult;
  // An item named to land outside the folder it is extracted into is refused, whatever
  // target the caller made of its name.
  CString strItemName(m_strCurrentName.c_str(), static_cast<int>(m_strCurrentName.size()));
  // Only name targets are checked. For a handle target the item's name places nothing on disk.
  if (nTargetKind == kZipFileName && (!IsRelativePath(strItemName) || HasParentStep(strItemName))) return kZipErrCreate;
  ZipEntryInfo info = {};
  // Its result is ignored; an unreadable header shows up again in OpenCurrentItem, before any byte
  // is written.
  GetItem(nIndex, &info, nullptr);  // a broken header shows when the item is opened
  if (info.dwAttributes & FILE_ATTRIBUTE_DIRECTORY) return UnzipDirectory(info, nTargetKind);

  nResult = OpenCurrentItem();
  if (nResult != kZipOk) return nResult;
  if (nTargetKind == kZipFileHandle) {
    nResult = CopyItemTo(static_cast<HANDLE>(pTarget), info);
    CloseItem();
    return nResult;
  }

  // The item goes into a temporary file beside the target, which replaces the target only
  // when every byte arrived intact: a failed extraction leaves an older file in place.
  CString strTarget(static_cast<const wchar_t*>(pTarget));
  // The caller's own target is refused too when it contains a ".." step.
  if (HasParentStep(strTarget)) {
    CloseItem();
    return kZipErrCreate;
  }
  int nSlash = std::max(strTarget.ReverseFind(L'/'), strTarget.ReverseFind(L'\\'));
  // Folders are created only for a relative target with a folder part; an absolute target's folder
  // must already exist.
  if (nSlash > 0 && IsRelativePath(strTarget)) CreateFoldersBelow(m_strBaseDir, strTarget.Left(nSlash));
  CString strFinal = ResolveTarget(strTarget);
  CString strTemp = CreateTemporaryBeside(strFinal);
  HANDLE hFile = strTemp.IsEmpty() ? INVALID_HANDLE_VALUE
                                   : ::CreateFileW(strTemp, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                                   FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
  // A temporary file that was created but could not be opened is deleted.
  if (hFile == INVALID_HANDLE_VALUE) {
    if (!strTemp.IsEmpty()) ::DeleteFileW(strTemp);
    CloseItem();
    return kZipErrCreate;
  }
  nResult = CopyItemTo(hFile, info);
  // The data is flushed before the rename, so the target is replaced only after the new bytes are
  // written out.
  if (nResult == kZipOk && !::FlushFileBuffers(hFile)) nResult = kZipErrWrite;
  ::CloseHandle(hFile);
  CloseItem();
  if (nResult == kZipOk && !::MoveFileExW(strTemp, strFinal, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    nResult = kZipErrCreate;
  // On any failure only the temporary file is removed; the target keeps its old content.
  if (nResult != kZipOk) ::DeleteFileW(strTemp);
  return nResult;
}

int CZipReader::CopyItemTo(HANDLE hTarget, const ZipEntryInfo& info) {
  std::vector<BYTE> buffer(kChunk);
  for (;;) {
    int nRead = m_pItem->Read(buffer.data(), kChunk);
    // A read or checksum failure of the item is reported as kZipErrWrite.
    if (nRead < 0) return kZipErrWrite;
    if (nRead == 0) break;
    DWORD nWritten = 0;
    if (!::WriteFile(hTarget, buffer.data(), static_cast<DWORD>(nRead), &nWritten, nullptr) ||
        nWritten != static_cast<DWORD>(nRead))
      return kZipErrWrite;
  }
  // Times are set only on disk files; a handle to a pipe or a console gets only the data.
  if (::GetFileType(hTarget) == FILE_TYPE_DISK)
    ::SetFileTime(hTarget, &info.ftCreation, &info.ftAccess, &info.ftModified);
  return kZipOk;
}

int CZipReader::UnzipToMemory(int nIndex, void* pBuffer, unsigned nLength) {
  if (!pBuffer) return kZipErrArgs;
  // A call for the same index with a stream open continues that stream; any other index starts a
  // new one. GoToItem range-checks nIndex.
  if (nIndex != m_nMemoryItem || !m_pItem) {
    CloseItem();
    int nResult = GoToItem(nIndex);
    if (nResult != kZipOk) return nResult;
    nResult = OpenCurrentItem();
    if (nResult != kZipOk) return nResult;
    m_nMemoryItem = nIndex;
  }
  int nRead = m_pItem->Read(static_cast<BYTE*>(pBuffer), nLength);
  // Example: a 40000-byte item read into 16384-byte buffers gives kZipMoreData for 16384, 16384
  // and 7232 bytes, and the fourth call reads 0, closes the stream and returns kZipOk.
  if (nRead > 0) return kZipMoreData;
  CloseItem();
  return nRead < 0 ? kZipErrMemoryRead : kZipOk;
}
