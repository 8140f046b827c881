#pragma once
// The parameter records of the Orvian ActionCam from firmware 2000 on: eight layouts
// (numbers 9 to 16) chosen by the firmware number, every word's field and conversion, and
// the order and names in which a read-back is compared.
#include <windows.h>

#include <array>

#include "engines/vendorcmd/VendorCmdFrame.h"

struct CameraInfo;
struct ProfileRecord;

constexpr CamRecordVersion ORVIAN_FW2_FIRST_LAYOUT = 9;
constexpr CamRecordVersion ORVIAN_FW2_LAST_LAYOUT = 16;
constexpr int ORVIAN_FW2_MAX_WORDS = 64;

// The layout the camera's firmware number selects (9 without camera information).
CamRecordVersion OrvianFW2LayoutFor(const CameraInfo* pInfo);
// Words of a layout; numbers outside 9 to 16 count as 16.
int OrvianFW2WordCount(CamRecordVersion nLayout);

// Fixed 16-character texts: the target zeroed, then characters up to a NUL or 16.
void CopyFixedText16(const char* pszSource, char* pTarget /* 16 bytes */);
// The characters up to the first NUL, at most 16.
CString FixedTextToString(const char* pSource /* 16 bytes */);

class COrvianFW2Records {
 public:
  COrvianFW2Records();

  // Zeroes the layout's buffer (layouts 14 to 16 begin with "REC_" in word 43); its size.
  int ClearParamRecord(CamRecordVersion nLayout);
  // Builds the layout's record from the profile; its size in bytes.
  int ProfileToParams(const ProfileRecord* pProfile, CamRecordVersion nLayout);
  // Every field the layout carries, from the record; the others stay as they were.
  static void ParamsToProfile(const INT32* pRecord, ProfileRecord* pProfile, CamRecordVersion nLayout);
  // The record last built for the layout against a read-back copy; 1 when equal.
  int LogParamCompare(CamRecordVersion nLayout, const INT32* pRead, CString* pMismatch) const;

  INT32* Buffer(CamRecordVersion nLayout);
  const INT32* Buffer(CamRecordVersion nLayout) const;

 private:
  // One buffer per layout; 15 and 16 are the same record and share one.
  std::array<std::array<INT32, ORVIAN_FW2_MAX_WORDS>, 7> m_buffers;
};
