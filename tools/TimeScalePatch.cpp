/*
 * Finds the two 32-bit time-scale fields of a MOV or MP4 file by walking its box sizes, then
 * streams the file block by block into a new temporary file in the destination folder and
 * overwrites those four bytes on the way. The walk runs over a CBoxSource, so the same code reads
 * an open file (CFileBoxSource) or a memory buffer (CMemoryBoxSource, used by the fuzz entry).
 * Patch calls Copy first, and only a copy that holds every byte of the input reaches
 * PlaceInOtherFolder or PlaceInSameFolder. Those move an existing target or the input to a backup
 * name before the temporary file takes its name. Each failure maps to a PATCH_ code whose text
 * PatchStatusText loads.
 */
#include "tools/TimeScalePatch.h"

#include <cstring>
#include <cwchar>
#include <vector>

#include "platform/CFile.h"
#include "platform/system/TempNames.h"
#include "res/core_ids.h"
#include "res/tools_ids.h"

namespace {

constexpr ULONGLONG kKiB = 1024ULL;
constexpr ULONGLONG kMiB = kKiB * 1024;
constexpr ULONGLONG kGiB = kMiB * 1024;
constexpr ULONGLONG kTiB = kGiB * 1024;
constexpr int kSearchTail = 256;  // a type must leave this much of its block behind it

struct StatusEntry {
  int nResult;
  UINT nTextId;
};
// Maps each result code to its string resource. PATCH_NOT_PROCESSED has no entry, so its text is
// empty.
constexpr StatusEntry kStatusTexts[] = {
    {PATCH_OK, IDS_PATCH_OK},
    {PATCH_NO_DESTINATION, IDS_PATCH_NO_DESTINATION},
    {PATCH_NO_INPUT, IDS_PATCH_NO_INPUT},
    {PATCH_OPEN_INPUT_FAILED, IDS_PATCH_OPEN_INPUT_FAILED},
    {PATCH_OPEN_OUTPUT_FAILED, IDS_PATCH_OPEN_OUTPUT_FAILED},
    {PATCH_BOXES_NOT_FOUND, IDS_PATCH_BOXES_NOT_FOUND},
    {PATCH_FILE_ERROR, IDS_PATCH_FILE_ERROR},
    {PATCH_TOO_MANY_BACKUPS, IDS_PATCH_TOO_MANY_BACKUPS},
    {PATCH_RENAME_INPUT_FAILED, IDS_PATCH_RENAME_INPUT_FAILED},
    {PATCH_RENAME_TEMP_FAILED, IDS_PATCH_RENAME_TEMP_FAILED},
    {PATCH_ABORTED, IDS_PATCH_ABORTED},
};

// Big-endian unsigned value of nBytes bytes, for example {0x00,0x00,0x01,0x00} read as 4 bytes
// gives 256. Callers pass only 4 or 8, so the value fits in 64 bits.
ULONGLONG ReadBE(const BYTE* p, int nBytes) {
  ULONGLONG n = 0;
  for (int i = 0; i < nBytes; ++i) n = (n << 8) | p[i];
  return n;
}

struct BoxHeader {
  char type[4];
  ULONGLONG nPayload;  // first byte after the header
  ULONGLONG nEnd;      // first byte after the box
};

// The header of the box at nPos inside [.., nEnd); false when it does not fit there.
bool ReadHeader(CBoxSource& source, ULONGLONG nPos, ULONGLONG nEnd, BoxHeader* pBox) {
  BYTE b[16];
  // nEnd - nPos is unsigned, so it relies on nPos <= nEnd. FindChild stops once nPos reaches nEnd,
  // and every accepted box ends within nEnd.
  if (nEnd - nPos < 8 || !source.ReadAt(nPos, b, 8)) return false;
  ULONGLONG nSize = ReadBE(b, 4);
  ULONGLONG nHeader = 8;
  // A 32-bit size of 1 means a 64-bit size follows the type, which makes the header 16 bytes.
  if (nSize == 1) {
    if (nEnd - nPos < 16 || !source.ReadAt(nPos + 8, b + 8, 8)) return false;
    nSize = ReadBE(b + 8, 8);
    nHeader = 16;
  } else if (nSize == 0) {
    nSize = nEnd - nPos;
  }
  // Refuses a box that overruns its parent or is smaller than its own header. Because every
  // accepted size is at least 8, the next position always grows and the walk ends.
  if (nSize < nHeader || nSize > nEnd - nPos) return false;
  std::memcpy(pBox->type, b + 4, 4);
  pBox->nPayload = nPos + nHeader;
  pBox->nEnd = nPos + nSize;
  return true;
}

// Walks sibling boxes in [nBegin, nEnd) by their sizes and stops at the first one of the given
// four-character type. A header that does not fit ends the search with false.
bool FindChild(CBoxSource& source, ULONGLONG nBegin, ULONGLONG nEnd, const char* pszType, BoxHeader* pBox) {
  for (ULONGLONG nPos = nBegin; nPos < nEnd; nPos = pBox->nEnd) {
    if (!ReadHeader(source, nPos, nEnd, pBox)) return false;
    if (std::memcmp(pBox->type, pszType, 4) == 0) return true;
  }
  return false;
}

// The time scale follows the version, flags and the creation and modification times,
// which are 32-bit in version 0 and 64-bit in version 1.
bool TimeScaleFieldOf(CBoxSource& source, const BoxHeader& box, ULONGLONG* pField) {
  BYTE nVersion = 0;
  // The first payload byte is the version; an empty payload has none to read.
  if (box.nEnd == box.nPayload || !source.ReadAt(box.nPayload, &nVersion, 1)) return false;
  ULONGLONG nOffset = 0;
  // Version 0 has 1 version byte, 3 flag bytes and two 4-byte times before the field, so the field
  // is at payload + 12. Version 1 has two 8-byte times, so it is at payload + 20.
  if (nVersion == 0)
    nOffset = 12;
  else if (nVersion == 1)
    nOffset = 20;
  else
    return false;
  // The payload must hold all 4 bytes of the field, so a truncated header box is refused.
  if (box.nEnd - box.nPayload < nOffset + 4) return false;
  *pField = box.nPayload + nOffset;
  return true;
}

// Lets the box walk in Copy read an open CFile. Each ReadAt moves the file position, so Copy seeks
// back to the start after the walk.
class CFileBoxSource : public CBoxSource {
 public:
  CFileBoxSource(CFile& file, ULONGLONG nSize) : m_file(file), m_nSize(nSize) {}
  ULONGLONG Size() const override { return m_nSize; }
  bool ReadAt(ULONGLONG nOffset, void* pBuf, UINT nCount) override {
    m_file.Seek(static_cast<LONGLONG>(nOffset), CFile::begin);
    UINT nGot = 0;
    // Loops because one Read can return fewer bytes than asked. A read of 0 means the file ended
    // before nCount bytes.
    while (nGot < nCount) {
      UINT n = m_file.Read(static_cast<BYTE*>(pBuf) + nGot, nCount - nGot);
      if (n == 0) return false;
      nGot += n;
    }
    return true;
  }

 private:
  CFile& m_file;  // borrowed
  ULONGLONG m_nSize;
};

// Reads until the block is full or the file has no more: a short read is not the end.
UINT ReadBlock(CFile& file, BYTE* pBlock, UINT nSize) {
  UINT nGot = 0;
  while (nGot < nSize) {
    UINT n = file.Read(pBlock + nGot, nSize - nGot);
    if (n == 0) break;
    nGot += n;
  }
  // This is below nSize only at the end of the file, and 0 when nothing was left.
  return nGot;
}

// Writes nValue big-endian into those bytes of the field at file offset nField that fall inside
// this block, so a field split across two reads is completed over two calls. For example, with
// nField = 1023 and 1024-byte blocks, the high byte goes to index 1023 of the first block and the
// other three go to indices 0 to 2 of the next.
void PutField(BYTE* pBlock, ULONGLONG nBlockStart, UINT nCount, ULONGLONG nField, DWORD nValue) {
  for (int i = 0; i < 4; ++i) {
    ULONGLONG nPos = nField + i;
    if (nPos >= nBlockStart && nPos < nBlockStart + nCount)
      pBlock[nPos - nBlockStart] = static_cast<BYTE>(nValue >> (8 * (3 - i)));
  }
}

bool IsAllZero(const BYTE* p, UINT nCount) {
  for (UINT i = 0; i < nCount; ++i)
    if (p[i]) return false;
  return true;
}

// Identity of an existing file or folder; false when it cannot be opened.
bool FileIdOf(const CString& strPath, BY_HANDLE_FILE_INFORMATION* pInfo) {
  // Opens with no access rights, only to read the file's identity. Backup semantics lets a folder
  // open too.
  HANDLE h = ::CreateFileW(strPath, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  const BOOL bOk = ::GetFileInformationByHandle(h, pInfo);
  ::CloseHandle(h);
  return bOk != FALSE;
}

CString FullPathOf(const CString& strPath) {
  wchar_t szFull[MAX_PATH * 4];
  const DWORD n = ::GetFullPathNameW(strPath, MAX_PATH * 4, szFull, nullptr);
  // Falls back to the path as given when the full path cannot be built or does not fit the buffer.
  return (n == 0 || n >= MAX_PATH * 4) ? strPath : CString(szFull);
}

// Whether two paths name one file: the same full path in any case, or the same file
// reached another way (a second drive letter, a link).
bool IsSameFile(const CString& strA, const CString& strB) {
  const CString strFullA = FullPathOf(strA), strFullB = FullPathOf(strB);
  // Compares the full paths ordinally and without case first. Then, if both paths open, it
  // compares the volume serial and the file index, so a path that does not exist can match only by
  // name.
  if (::CompareStringOrdinal(strFullA, -1, strFullB, -1, TRUE) == CSTR_EQUAL) return true;
  BY_HANDLE_FILE_INFORMATION a, b;
  return FileIdOf(strA, &a) && FileIdOf(strB, &b) && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
         a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

bool FileExists(const CString& strPath) { return ::GetFileAttributesW(strPath) != INVALID_FILE_ATTRIBUTES; }

void DeleteIfThere(const CString& strPath) { ::DeleteFileW(strPath); }

// Returns the folder part with its trailing backslash, or an empty string for a path without a
// backslash.
CString FolderOf(const CString& strPath) { return strPath.Left(strPath.ReverseFind(L'\\') + 1); }

}  // namespace

CString FillDollar(const CString& strText, const CString& strValue) {
  CString str = strText;
  int i = str.Find(L'$');
  if (i < 0) return str + L" " + strValue;
  str.Delete(i);
  str.Insert(i, strValue);
  return str;
}

DWORD ParseTimeScale(const CString& strText, bool bDecimal) {
  return static_cast<DWORD>(std::wcstoul(strText, nullptr, bDecimal ? 10 : 16));
}

int CheckTimeScaleText(const CString& strText, bool bDecimal) {
  if (strText.IsEmpty()) return TIMESCALE_EMPTY;
  // The length cap keeps the 64-bit accumulator far from overflow: 10 decimal digits are at most
  // 9999999999, and 8 hex digits at most 0xFFFFFFFF.
  if (strText.GetLength() > (bDecimal ? 10 : 8)) return TIMESCALE_INVALID;
  ULONGLONG nValue = 0;
  for (int i = 0; i < strText.GetLength(); ++i) {
    const wchar_t c = strText[i];
    int nDigit = -1;
    if (c >= L'0' && c <= L'9') nDigit = c - L'0';
    if (!bDecimal && c >= L'a' && c <= L'f') nDigit = c - L'a' + 10;
    if (!bDecimal && c >= L'A' && c <= L'F') nDigit = c - L'A' + 10;
    if (nDigit < 0) return TIMESCALE_INVALID;
    nValue = nValue * (bDecimal ? 10 : 16) + nDigit;
  }
  // Zero is refused, and so is any value above 32 bits, such as 4294967296.
  return (nValue == 0 || nValue > 0xFFFFFFFFULL) ? TIMESCALE_INVALID : TIMESCALE_VALID;
}

CString PatchStatusText(int nResult) {
  CString str;
  // Loads the text of the matching entry; a code with no entry leaves the string empty.
  for (const StatusEntry& e : kStatusTexts)
    if (e.nResult == nResult) str.LoadString(e.nTextId);
  return str;
}

CString FormatByteSize(ULONGLONG nBytes) {
  // The float feeds the fractional formats, while below 1 KiB the exact integer is shown. For
  // example, 1572864 bytes is at least 1 MiB and below 1 GiB, so it shows as 1572864 / 1048576 =
  // 1.5 in the MB format.
  const float fBytes = static_cast<float>(nBytes);
  CString str;
  if (nBytes < kKiB)
    str.Format(IDS_SIZE_BYTES, static_cast<int>(nBytes));
  else if (nBytes < kMiB)
    str.Format(IDS_SIZE_KB, fBytes / kKiB);
  else if (nBytes < kGiB)
    str.Format(IDS_SIZE_MB, fBytes / kMiB);
  else if (nBytes < kTiB)
    str.Format(IDS_SIZE_GB, fBytes / kGiB);
  else
    str.Format(IDS_SIZE_TB, fBytes / kTiB);
  return str;
}

bool FindTimeScaleFields(CBoxSource& source, TimeScaleFields* pFields) {
  BoxHeader moov, mvhd, trak, mdia, mdhd;
  // The chain stops at the first failure. mvhd and the first trak are both searched from moov's
  // payload, mdhd is searched only inside that trak's mdia, and the fields are located only after
  // every box was found.
  return FindChild(source, 0, source.Size(), "moov", &moov) &&
         FindChild(source, moov.nPayload, moov.nEnd, "mvhd", &mvhd) &&
         FindChild(source, moov.nPayload, moov.nEnd, "trak", &trak) &&
         FindChild(source, trak.nPayload, trak.nEnd, "mdia", &mdia) &&
         FindChild(source, mdia.nPayload, mdia.nEnd, "mdhd", &mdhd) &&
         TimeScaleFieldOf(source, mvhd, &pFields->nMovie) && TimeScaleFieldOf(source, mdhd, &pFields->nMedia);
}

bool CMemoryBoxSource::ReadAt(ULONGLONG nOffset, void* pBuf, UINT nCount) {
  // Checks the offset before subtracting, so m_nSize - nOffset cannot wrap. A read that ends
  // exactly at the end of the buffer is allowed.
  if (nOffset > m_nSize || nCount > m_nSize - nOffset) return false;
  std::memcpy(pBuf, m_pData + nOffset, nCount);
  return true;
}

int FuzzMediaBoxes(const unsigned char* pData, size_t nSize) {
  CMemoryBoxSource source(pData, nSize);
  TimeScaleFields fields;
  if (!FindTimeScaleFields(source, &fields)) return 0;
  // Each located field must end inside the buffer; a 1 reports a walk result outside the bounds
  // that FindTimeScaleFields keeps.
  return (fields.nMovie + 4 > nSize || fields.nMedia + 4 > nSize) ? 1 : 0;
}

int CTimeScalePatcher::FindBoxTag(const BYTE* pBuffer, int nCount, int nType) {
  const char* pszType = nType == BOX_MVHD ? "mvhd" : nType == BOX_MDHD ? "mdhd" : nullptr;
  if (!pszType || nCount <= kSearchTail) return -1;
  // i stops at nCount - 257, so the 4-byte compare stays inside the buffer. For example, nCount
  // 300 searches offsets 0 to 43.
  for (int i = 0; i <= nCount - kSearchTail - 1; ++i)
    if (std::memcmp(pBuffer + i, pszType, 4) == 0) return i;
  return -1;
}

CString CTimeScalePatcher::FindBackupName(const CString& strPath) {
  CString strName = strPath + L".bak";
  // Tries name.bak, then name.bak1 upward while the candidate exists. Once name.bak998 is also
  // taken, n passes kMaxBackupNumber and an empty name is returned.
  for (int n = 1; FileExists(strName); ++n) {
    if (n > kMaxBackupNumber) return CString();
    strName.Format(L"%s.bak%d", strPath.GetString(), n);
  }
  return strName;
}

BOOL CTimeScalePatcher::MoveFile(const CString& strFrom, const CString& strTo) {
  // MOVEFILE_COPY_ALLOWED lets a move across volumes copy and delete. Without
  // MOVEFILE_REPLACE_EXISTING, an existing destination makes the move fail.
  return ::MoveFileExW(strFrom, strTo, MOVEFILE_COPY_ALLOWED);
}

int CTimeScalePatcher::Patch(const CString& strInput, const CString& strDestFolder, DWORD nTimeScale) {
  if (strDestFolder.IsEmpty()) return PATCH_NO_DESTINATION;
  CString strDest = strDestFolder;
  // Adds a trailing backslash so the folder compares with FolderOf and joins directly with the
  // file name.
  if (strDest[strDest.GetLength() - 1] != L'\\') strDest += L'\\';

  CFileStatus status;
  if (!CFile::GetStatus(strInput, status)) return PATCH_NO_INPUT;
  // The file name after the last backslash, or the whole input when it has none.
  const CString strName = strInput.Mid(strInput.ReverseFind(L'\\') + 1);
  // The input's folder however it is typed (other case, ".\", "sub\..\", another way to
  // the same folder) patches in place, with a backup.
  const bool bSameFolder = strDest == FolderOf(strInput) || IsSameFile(strDest, FolderOf(strInput));
  // Another folder keeps the input untouched: one whose target is still the input cannot.
  if (!bSameFolder && IsSameFile(strDest + strName, strInput)) return PATCH_NO_DESTINATION;

  CString strTemp;
  // The input stays untouched until the copy is complete; only the placement step renames files.
  int nResult = Copy(strInput, strDest, nTimeScale, &strTemp);
  if (nResult != PATCH_OK) return nResult;
  if (!bSameFolder) return PlaceInOtherFolder(strTemp, strDest + strName, strInput);
  return PlaceInSameFolder(strTemp, strInput);
}

int CTimeScalePatcher::Copy(const CString& strInput, const CString& strDest, DWORD nTimeScale, CString* pstrTemp) {
  CFile in;
  if (!in.Open(strInput, CFile::modeRead | CFile::shareDenyNone)) return PATCH_OPEN_INPUT_FAILED;
  TimeScaleFields fields;
  ULONGLONG nSize = 0;
  try {
    nSize = in.GetLength();
    CFileBoxSource source(in, nSize);
    // A file without both boxes gets no temporary file at all.
    if (!FindTimeScaleFields(source, &fields)) return PATCH_BOXES_NOT_FOUND;
    // The box walk left the file position elsewhere, and the copy must read from offset 0.
    in.SeekToBegin();
  } catch (const CFileException&) {
    return PATCH_FILE_ERROR;
  }

  // 102400 * 5 = 512000 bytes per read.
  constexpr UINT kReadSize = kBlockSize * kBlocksPerRead;
  std::vector<BYTE> buffer(kReadSize);
  BYTE* pBuffer = buffer.data();
  // A name that did not exist before: the patch never cuts or deletes a file of the user's.
  HANDLE hTemp = sys::CreateUniqueTempFile(strDest, kPatchTempPrefix, GENERIC_READ | GENERIC_WRITE,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE, pstrTemp);
  if (hTemp == INVALID_HANDLE_VALUE) return PATCH_OPEN_OUTPUT_FAILED;
  const CString& strTemp = *pstrTemp;
  CFile out(hTemp);  // Close and Abort close it
  ULONGLONG nDone = 0;
  bool bHoleAtEnd = false;
  try {
    for (;;) {
      const UINT n = ReadBlock(in, pBuffer, kReadSize);
      if (n == 0) break;
      // Counts blocks over all bytes read so far, rounded up. For example, 513000 bytes gives
      // (513000 + 102399) / 102400 = 6 blocks.
      const UINT nBlocks = static_cast<UINT>((nDone + n + kBlockSize - 1) / kBlockSize);
      // Cancelling closes both files and deletes the temporary copy; the input keeps its name.
      if (!OnBlockRead(nDone + n, nSize, nBlocks)) {
        in.Abort();
        out.Abort();
        DeleteIfThere(strTemp);
        return PATCH_ABORTED;
      }
      // Both field offsets are offsets in the whole file; PutField writes only the part that lies
      // in this block.
      PutField(pBuffer, nDone, n, fields.nMovie, nTimeScale);
      PutField(pBuffer, nDone, n, fields.nMedia, nTimeScale);
      // Zeros are skipped, so that a sparse input gives a sparse copy.
      bHoleAtEnd = IsAllZero(pBuffer, n);
      // An all-zero block is skipped with a seek, which leaves a hole in the output.
      if (bHoleAtEnd)
        out.Seek(n, CFile::current);
      else
        out.Write(pBuffer, n);
      nDone += n;
    }
    // Seeking past the end does not lengthen the file, so a zero block at the end needs SetLength
    // to reach the full size.
    if (bHoleAtEnd) out.SetLength(nDone);
    // A copy that lacks bytes of the file (cut or grown meanwhile) never takes its place.
    if (nDone != nSize) throw CFileException(CFileException::endOfFile, 0, strInput);
    in.Close();
    out.Close();
  } catch (const CFileException&) {
    // Any read, write or length failure, and a size mismatch, ends here: both files are closed and
    // the partial copy is deleted.
    in.Abort();
    out.Abort();
    DeleteIfThere(strTemp);
    return PATCH_FILE_ERROR;
  }
  return PATCH_OK;
}

// Shows the message with the input's path, then deletes the temporary copy.
void CTimeScalePatcher::RenameFailed(const CString& strTemp, const CString& strInput) {
  CString strText;
  strText.LoadString(IDS_PATCH_RENAME_TEMP_MESSAGE);
  ShowMessage(strText + L" " + strInput);
  DeleteIfThere(strTemp);
}

int CTimeScalePatcher::PlaceInOtherFolder(const CString& strTemp, const CString& strTarget, const CString& strInput) {
  CString strBackup;
  // An existing target is first moved to a backup name, because MoveFile does not replace files.
  if (FileExists(strTarget)) {
    strBackup = FindBackupName(strTarget);
    // When every backup name is taken, name.bak998 is used; since that name exists, the default
    // MoveFile fails and the patch ends with PATCH_RENAME_TEMP_FAILED.
    if (strBackup.IsEmpty()) strBackup.Format(L"%s.bak%d", strTarget.GetString(), static_cast<int>(kMaxBackupNumber));
    if (!MoveFile(strTarget, strBackup)) {
      RenameFailed(strTemp, strInput);
      return PATCH_RENAME_TEMP_FAILED;
    }
  }
  // If the temporary file cannot take the target name, the backup is moved back before the failure
  // is reported.
  if (!MoveFile(strTemp, strTarget)) {
    if (!strBackup.IsEmpty()) MoveFile(strBackup, strTarget);  // the earlier file gets its name back
    RenameFailed(strTemp, strInput);
    return PATCH_RENAME_TEMP_FAILED;
  }
  return PATCH_OK;
}

int CTimeScalePatcher::PlaceInSameFolder(const CString& strTemp, const CString& strInput) {
  CString strMessage;
  strMessage.LoadString(IDS_PATCH_RENAME_INPUT_MESSAGE);
  // The message naming the input is built before any rename, for the failure path.
  strMessage = FillDollar(strMessage, strInput);
  const CString strBackup = FindBackupName(strInput);
  // Without a free backup name, or when the input cannot be moved, the input keeps its name and
  // the temporary copy is deleted. The result code tells the two cases apart.
  if (strBackup.IsEmpty() || !MoveFile(strInput, strBackup)) {
    ShowMessage(strMessage);
    DeleteIfThere(strTemp);
    return strBackup.IsEmpty() ? PATCH_TOO_MANY_BACKUPS : PATCH_RENAME_INPUT_FAILED;
  }
  if (!MoveFile(strTemp, strInput)) {
    MoveFile(strBackup, strInput);  // the input gets its name back
    RenameFailed(strTemp, strInput);
    return PATCH_RENAME_TEMP_FAILED;
  }
  return PATCH_OK;
}
