#pragma once
// Rewrites the time scale of a MOV or MP4 file's movie header and of its first track's
// media header, so that the unchanged sample durations play slower or faster. The file is
// copied through a temporary file of its own in the destination folder and then put in
// place; the original is always kept (as a backup in its own folder, or untouched beside a copy in
// another folder).
#include <windows.h>

#include "platform/CString.h"

// The temporary copy's name in the destination folder: this prefix, see sys::CreateUniqueTempFile.
constexpr wchar_t kPatchTempPrefix[] = L"KavrinPatch";

// Result codes of a patch (and the status of a file in the time-scale dialog).
enum : int {
  PATCH_OK = 1,
  PATCH_NOT_PROCESSED = 0,
  PATCH_NO_DESTINATION = -1,
  PATCH_NO_INPUT = -2,
  PATCH_OPEN_INPUT_FAILED = -3,
  PATCH_OPEN_OUTPUT_FAILED = -4,
  PATCH_BOXES_NOT_FOUND = -5,
  PATCH_FILE_ERROR = -9,
  PATCH_TOO_MANY_BACKUPS = -10,
  PATCH_RENAME_INPUT_FAILED = -11,
  PATCH_RENAME_TEMP_FAILED = -12,
  PATCH_ABORTED = -99,
};

// The status text of a result code (empty for 0 and for codes without one).
CString PatchStatusText(int nResult);

// The text with its first "$" replaced by the value; without one, a blank and the value appended.
CString FillDollar(const CString& strText, const CString& strValue);

// The time-scale text as an unsigned 32-bit number in base 10 or 16 (the standard
// conversion: it stops at the first character that is no digit of the base).
DWORD ParseTimeScale(const CString& strText, bool bDecimal);

// Whether a typed time scale can be written: not empty, at most 10 decimal or 8 hexadecimal
// digits and nothing else, and a value from 1 to 4294967295.
enum { TIMESCALE_VALID = 0, TIMESCALE_EMPTY, TIMESCALE_INVALID };
int CheckTimeScaleText(const CString& strText, bool bDecimal);

// "1.50 MB" and the like, from the program's size texts.
CString FormatByteSize(ULONGLONG nBytes);

// Where the two time-scale fields of a file lie (file offsets of their first byte).
struct TimeScaleFields {
  ULONGLONG nMovie = 0;  // in mvhd
  ULONGLONG nMedia = 0;  // in the mdhd of the first trak
};

// Random access to the bytes of a file or of a buffer, for the box walk.
class CBoxSource {
 public:
  virtual ~CBoxSource() = default;
  virtual ULONGLONG Size() const = 0;
  // Fills pBuf with nCount bytes from nOffset; false when they are not all there.
  virtual bool ReadAt(ULONGLONG nOffset, void* pBuf, UINT nCount) = 0;
};

class CMemoryBoxSource : public CBoxSource {
 public:
  CMemoryBoxSource(const unsigned char* pData, size_t nSize) : m_pData(pData), m_nSize(nSize) {}
  ULONGLONG Size() const override { return m_nSize; }
  bool ReadAt(ULONGLONG nOffset, void* pBuf, UINT nCount) override;

 private:
  const unsigned char* m_pData;  // borrowed
  size_t m_nSize;
};

// Follows the box sizes (32-bit, 64-bit, 0 = to the end) from the start to moov, its mvhd
// and the mdhd of its first trak. False when one is missing, a size is broken or a header
// has a version other than 0 and 1.
bool FindTimeScaleFields(CBoxSource& source, TimeScaleFields* pFields);

// Entry of the fuzz driver: walks the boxes of any buffer. 0, or 1 when a time-scale field
// that the walk found lies outside the buffer (a broken rule).
int FuzzMediaBoxes(const unsigned char* pData, size_t nSize);

class CTimeScalePatcher {
 public:
  // Blocks count the progress; reads take several at once (fewer, larger calls keep the
  // copy as fast as a plain file copy).
  enum { kBlockSize = 102400, kBlocksPerRead = 5, kMaxBackupNumber = 998, kProgressEveryBlocks = 100 };
  enum { BOX_MVHD = 1, BOX_MDHD = 2 };

  virtual ~CTimeScalePatcher() = default;

  // Patches strInput (a full path) with nTimeScale, the result going to strDestFolder (the
  // input's own folder, in any spelling, means in place; empty gives PATCH_NO_DESTINATION, and
  // so does another folder whose file of that name is the input itself, a second link to it).
  int Patch(const CString& strInput, const CString& strDestFolder, DWORD nTimeScale);

  // Offset of the first "mvhd" (BOX_MVHD) or "mdhd" (BOX_MDHD) that starts within
  // [0, nCount - 257], else -1 (also for other types and for nCount of 256 or less).
  static int FindBoxTag(const BYTE* pBuffer, int nCount, int nType);
  // The first of name.bak, name.bak1 ... name.bak998 that does not exist; empty when all do.
  static CString FindBackupName(const CString& strPath);

 protected:
  // After every read, with the bytes and blocks read so far: false aborts the patch.
  virtual bool OnBlockRead(ULONGLONG /*nDone*/, ULONGLONG /*nTotal*/, UINT /*nBlocks*/) { return true; }
  // A message for the user (the rename failures).
  virtual void ShowMessage(const CString& /*strText*/) {}
  // Every rename of the placement step; never replaces an existing file.
  virtual BOOL MoveFile(const CString& strFrom, const CString& strTo);

 private:
  // Copies into a new temporary file in strDest, whose path goes to *pstrTemp.
  int Copy(const CString& strInput, const CString& strDest, DWORD nTimeScale, CString* pstrTemp);
  int PlaceInOtherFolder(const CString& strTemp, const CString& strTarget, const CString& strInput);
  int PlaceInSameFolder(const CString& strTemp, const CString& strInput);
  void RenameFailed(const CString& strTemp, const CString& strInput);
};
